#pragma once
// One of the game's 37 named label looks (font, text colour, outline and shadow with their colours
// and offsets) on the text widget of its object, applied when the component starts and again on
// every language change (the event bus), or switched by name or by free colours. A component on the
// label's object; no clock.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "game/core/Enums.h"

namespace game {

class TextStyle final : public engine::ComponentOf<TextStyle> {
public:
    const char* TypeName() const override { return "TextStyle"; }

    std::string typeText;
    bool hasFont = false;
    float lineSpacing = 1;
    engine::Handle<engine::Outline> outline;
    bool customOutline = false;
    engine::Vec2 effectDistanceOutline{0, 0};
    engine::Handle<engine::Shadow> shadow;
    bool customShadow = false;
    bool usingBitMap = false;
    bool hasBestFit = false;
    engine::Vec2 effectDistanceShadow{0, 0};
    engine::Handle<engine::Text> text;
    bool isYellowText = false;
    int FontSizeBitMap = 0;
    int FontSizeTextNormal = 50;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 50;
    std::string colorText;
    bool hasOutline = false;
    std::string effectColorOutline;
    bool hasShadow = false;
    std::string effectColorShadow;

    void ChangeStyleText(const std::string& styleName);
    // Free colours (six hex digits; empty = none); the style becomes "None".
    void ChangeTextColor(const std::string& textColor, const std::string& outlineColor,
                         const std::string& shadowColor);
    void SetStyleText();
    void SetBitmapOrNomalText();
    void ChangeBitMapSource(EventName eventName, std::any payload);

    // The style names of the table, in its order.
    static const std::vector<std::string_view>& StyleNames();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Loads the named row into the fields; false for a name not in the table.
    bool LoadStyle(std::string_view name);
    void ApplyFields();
};

}  // namespace game
