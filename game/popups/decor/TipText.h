#pragma once
// A floating tooltip: a localised text shown at a UI element that drifts a short way in one direction
// and then removes itself. Built from "Moulds/UI/Social/UITips"; nothing keeps it. Game time.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

enum class TipDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

struct TipData {
    TipDirection direction = TipDirection::Up;
    std::string msg;
};

class TipText final : public engine::ComponentOf<TipText> {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kTemplate = "Moulds/UI/Social/UITips";
    const char* TypeName() const override { return "TipText"; }

    float deltaPos = 40;
    float timeTween = 1;
    engine::Handle<engine::Text> txtMsg;
    engine::Handle<engine::Canvas> canvasRenderer;

    // textWidth or textHeight -1 keeps the template's; outlineColor recolours the text's shadows and
    // outlines. onInit is never called.
    static void Create(engine::GameObject* worldPoint, TipDirection direction, const std::string& msg,
                       Callback onInit = nullptr, Callback onEnd = nullptr,
                       const engine::TermParams& textParams = {}, float textWidth = -1, float textHeight = -1,
                       float marginPosX = 0, float marginPosY = 0, bool disableBestFit = true,
                       float timeFly = 1, const std::optional<std::string>& outlineColor = std::nullopt,
                       bool destroyOtherBeforeCreateNew = false);
    void Init(engine::GameObject* worldPoint, TipDirection direction, const std::string& msg, Callback onInit,
              Callback onEnd, const engine::TermParams& textParams, float textWidth, float textHeight,
              float marginPosX, float marginPosY, bool disableBestFit, float timeFly,
              const std::optional<std::string>& outlineColor);
    // "#RRGGBB", "0xRRGGBB" or "RRGGBBAA"; alpha only from an eight-digit text.
    static engine::Color HexToColor(std::string hex);
};

}  // namespace game
