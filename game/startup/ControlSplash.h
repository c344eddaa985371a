#pragma once
// Lays the start-up splash out for the screen's shape and shows one loading tip (tip 1 on the very
// first run). A component of the start-up loading screen; no clock.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Text;
class GameObject;
}  // namespace engine

namespace game {

class ControlSplash final : public engine::Component {
public:
    static constexpr const char* kFirstTipKey = "FisrtTip";

    const char* TypeName() const override { return "ControlSplash"; }

    engine::Handle<engine::RectTransform> character, logo, bg, plant1, plant2;
    engine::Handle<engine::Text> txtTip;
    engine::Handle<engine::GameObject> tipRoot;

    void ShowTips(bool active);
    // The tip number to show: 1 on the first run, else one of the beginner tips.
    static int DrawTip();

protected:
    void Start() override;
};

}  // namespace game
