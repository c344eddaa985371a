/*
 * Gives a text label a named look, made of font, colour, outline and shadow, from a fixed table. A
 * style travels from its table row into the component's fields and from there to the widgets; only
 * the font goes straight to the label. The style is applied at Start, and again when the language
 * changes or another style name is set. Colours can also be set directly, which turns the named
 * style off so that a later language change does not undo them.
 */
#include "game/popups/TextStyle.h"

#include <optional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/core/UIUtils.h"

namespace game {

namespace {

// Style gives way to the component's custom flag; Always ignores that flag.
enum class Offset { Style, Always };

// When the custom flag is set and customOffset is empty, the distance already in the component's
// field is kept.
struct Effect {
    const char* color = nullptr;  // null: the effect is off
    engine::Vec2 offset{0, 0};
    Offset use = Offset::Style;
    std::optional<engine::Vec2> customOffset;  // the offset while the custom flag is set
};

// The name is compared exactly, including case, with typeText.
struct Row {
    const char* name;
    const char* font;
    const char* color;
    Effect outline;
    Effect shadow;
};

constexpr const char* kUpgrade = "FontUpgrade";
const Effect kOff{};

// The usual effect: its offset applies unless the custom flag is set, and then the component's own
// distance stands.
Effect Fx(const char* color, engine::Vec2 offset) { return {color, offset, Offset::Style, std::nullopt}; }

// Built on the first call and kept for the whole run. LoadStyle takes the first row with a
// matching name, so names must be unique, and renaming one breaks every typeText that uses it.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"ButtonPinkUpgrade", kUpgrade, "FFFFFF", Fx("9a00bb", {2, -2}), Fx("9a00bb", {0, 0})},
        {"ButtonYellowUpgrade", kUpgrade, "FFFFFF", Fx("bd7600", {2, -2}), Fx("bd7600", {0, 0})},
        {"ButtonGreenUpgrade", kUpgrade, "FFFFFF", Fx("028712", {2, -2}), Fx("028712", {0, 0})},
        {"ButtonGreyUpgrade", kUpgrade, "FFFFFF", Fx("737373", {2, -2}), Fx("737373", {0, 0})},
        {"ButtonPinkUpgrade1", kUpgrade, "FFFFFF", Fx("a52314", {2, -2}), Fx("a52314", {0, 0})},
        {"ButtonBlueUpgrade", kUpgrade, "FFFFFF", Fx("3066a5", {2, -2}), Fx("3066a5", {0, 0})},
        {"ButtonRedUpgrade", kUpgrade, "FFFFFF", Fx("AF1218", {2, -2}), Fx("AF1218", {0, 0})},
        {"TextFontIAPUpgrade", kUpgrade, "FDF84C", Fx("AF3621", {2, -2}), Fx("AF3621", {0, 0})},
        {"InforSale", kUpgrade, "FFFFFF", Fx("AF1218", {1, -1}), Fx("AF1218", {0, 0})},
        {"ButtonYellow", kUpgrade, "FFFFFF", Fx("ae4700", {0.5f, -0.5f}), Fx("ae4700", {0, -2.5f})},
        {"ButtonPink", kUpgrade, "FFFFFF", Fx("9a00bb", {0.5f, -0.5f}), Fx("9a00bb", {0, -2.5f})},
        {"ButtonGrey", kUpgrade, "FFFFFF", Fx("737373", {0.5f, -0.5f}), Fx("737373", {0, -2.5f})},
        {"TextFontYellow", kUpgrade, "fffa05", Fx("a3452e", {0.5f, -0.5f}), Fx("a3452e", {0, -2.5f})},
        {"ButtonPink_1", kUpgrade, "FFFFFF", Fx("a52314", {0.5f, 0.5f}), Fx("a52314", {0, -2.5f})},
        {"ButtonRed", kUpgrade, "FFFFFF", Fx("AF1218", {0.5f, 0.5f}), Fx("AF1218", {0, -1})},
        {"ButtonGreen", kUpgrade, "FFFFFF", Fx("035902", {1.5f, -1.5f}), Fx("035902", {0, -1})},
        {"ButtonBlue", kUpgrade, "FFFFFF", Fx("033A89", {1.5f, -1.5f}), Fx("033A89", {0, -1})},
        {"HeaderBlue", kUpgrade, "FFFFFF", Fx("10329D", {1.5f, -1.5f}), Fx("10329D", {0, -2.5f})},
        {"HeaderPink", kUpgrade, "FFFFFF", Fx("7563acD", {1.5f, -1.5f}), Fx("7563acD", {0, -2.5f})},
        {"TextFontIAP",
         kUpgrade,
         "FDF84C",
         {"C66219", {2.5f, -2.5f}, Offset::Style, engine::Vec2{1, -1}},
         {"C66219", {2.5f, -2.5f}, Offset::Style, engine::Vec2{1, -1}}},
        {"TextBuleOffer", kUpgrade, "2F5BB7", {"3E3ECA", {0.2f, -0.2f}, Offset::Always, std::nullopt}, kOff},
        {"TextUpgradered", kUpgrade, "a3130e", kOff, kOff},
        {"TextGray", "ARIAL", "292929", kOff, kOff},
        {"TextPink", kUpgrade, "BA00E5", kOff, kOff},
        {"TextWhiteUpgrade", kUpgrade, "FFFFFF", kOff, kOff},
        {"TextTutorial", kUpgrade, "025D82", kOff, kOff},
        {"TextUpgradeyellow", kUpgrade, "a38111", kOff, kOff},
        {"TextUpgradegreen", kUpgrade, "0c9508", kOff, kOff},
        {"TextUpgradepurple", kUpgrade, "b92ca7", kOff, kOff},
        {"TextContentPink", kUpgrade, "a698ce", kOff, kOff},
        {"TextBlue", kUpgrade, "3760b5", kOff, kOff},
        {"TextBlueUpgrade", kUpgrade, "3760b5", kOff, kOff},
        {"TextUpgradeblue", kUpgrade, "3760b5", kOff, kOff},
        {"TextContentGrey", kUpgrade, "4f7599", kOff, kOff},
        {"TextContentGreyUpgrade", "FontUpgradeMedium", "4f7599", kOff, kOff},
        {"TextBlue2", kUpgrade, "4f7599", kOff, kOff},
        {"TextBlue2Upgrade", kUpgrade, "4f7599", kOff, kOff},
    };
    return rows;
}

// Applies one effect row to the flag, colour and offset fields.
void Load(const Effect& effect, bool custom, bool& has, std::string& color, engine::Vec2& offset) {
    // Switching an effect off leaves its colour and offset fields as they were.
    if (!effect.color) {
        has = false;
        return;
    }
    has = true;
    color = effect.color;
    // TextFontIAP gets (2.5, -2.5) normally and (1, -1) with the custom flag. ButtonRed's outline
    // gets (0.5, 0.5) normally and keeps the component's distance with the flag. TextBuleOffer's
    // outline gets (0.2, -0.2) either way.
    if (effect.use == Offset::Always)
        offset = effect.offset;
    else if (!custom)
        offset = effect.offset;
    else if (effect.customOffset)
        offset = *effect.customOffset;
}

// Six hex digits to an opaque colour; none for a text that is not one.
std::optional<engine::Color> Hex(const std::string& text) {
    // An empty text means no colour given. Callers skip the colour when none comes back, so the
    // widget keeps its present one.
    if (text.empty()) return std::nullopt;
    try {
        return UIUtils::HexToColor(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// An effect that is off is only disabled. When it is on, the distance is set even if the colour
// text could not be read.
void Apply(engine::TextEffect* effect, bool on, const std::string& color, engine::Vec2 offset) {
    if (!effect) return;
    effect->SetEnabled(on);
    if (!on) return;
    if (auto c = Hex(color)) effect->SetEffectColor(*c);
    effect->SetEffectDistance(offset);
}

}  // namespace

// The views point at the string literals of the table, so they stay valid for the whole run. The
// names come in table order.
const std::vector<std::string_view>& TextStyle::StyleNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const Row& row : Rows()) out.emplace_back(row.name);
        return out;
    }();
    return names;
}

// Fills only empty handles, so effects assigned in the template win over those found on the
// object.
void TextStyle::Awake() {
    if (!outline) outline = gameObject()->GetComponent<engine::Outline>();
    if (!shadow) shadow = gameObject()->GetComponent<engine::Shadow>();
}

void TextStyle::Start() {
    SetBitmapOrNomalText();
    EventDispatcher::Instance().AddListener(
        EventName::ChangeLanguage, EventDispatcher::Handler(this, &TextStyle::ChangeBitMapSource), 0);
}

// Must name the same object and method as the registration in Start; otherwise the dispatcher
// would keep a handler to a destroyed component.
void TextStyle::OnDestroy() {
    EventDispatcher::Instance().RemoveListener(
        EventName::ChangeLanguage, EventDispatcher::Handler(this, &TextStyle::ChangeBitMapSource));
}

void TextStyle::ChangeBitMapSource(EventName, std::any) { SetBitmapOrNomalText(); }

// A name missing from the table is kept too, and the current fields are then applied as they
// stand. An empty name or "None" leaves colours and effects alone.
void TextStyle::ChangeStyleText(const std::string& styleName) {
    typeText = styleName;
    SetBitmapOrNomalText();
}

void TextStyle::SetBitmapOrNomalText() {
    // Looked up afresh each time, and before SetStyleText, which works through this handle.
    text = gameObject()->GetComponent<engine::Text>();
    SetStyleText();
}

// Changes nothing and returns false for an unknown name. Colour and effects only reach the fields
// here; ApplyFields must follow to show them.
bool TextStyle::LoadStyle(std::string_view name) {
    for (const Row& row : Rows()) {
        if (name != row.name) continue;
        if (engine::Text* label = text.Get()) label->SetFont(row.font);
        colorText = row.color;
        Load(row.outline, customOutline, hasOutline, effectColorOutline, effectDistanceOutline);
        Load(row.shadow, customShadow, hasShadow, effectColorShadow, effectDistanceShadow);
        return true;
    }
    return false;
}

void TextStyle::SetStyleText() {
    engine::Text* label = text.Get();
    if (label) {
        label->SetLineSpacing(lineSpacing);
        label->alignByGeometry = false;
    }
    // Line spacing and alignment above are set even when no style is chosen.
    if (typeText.empty() || typeText == "None") return;
    // LoadStyle stands first because it has to run for every style; behind the other tests it
    // would be skipped. Only TextFontYellow with isYellowText also moves the object: from (35, 10,
    // 5) it goes to (35, 420, 0).
    if (LoadStyle(typeText) && typeText == "TextFontYellow" && isYellowText) {
        const engine::Vec3 p = transform().localPosition();
        transform().SetLocalPosition({p.x, 420, 0});
    }
    // Also reached when the name was not found, so the component's own field values are shown.
    ApplyFields();
}

void TextStyle::ApplyFields() {
    engine::Text* label = text.Get();
    if (label)
        if (auto c = Hex(colorText)) label->SetColor(*c);
    Apply(outline.Get(), hasOutline, effectColorOutline, effectDistanceOutline);
    Apply(shadow.Get(), hasShadow, effectColorShadow, effectDistanceShadow);
    // Best fit is only ever switched on here; clearing hasBestFit later does not switch it off on
    // the label.
    if (hasBestFit && label) {
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(resizeTextMinSize);
        label->SetResizeTextMaxSize(resizeTextMaxSize);
    }
}

// An empty outline or shadow colour disables that effect, while an empty text colour leaves the
// label's colour unchanged. The values go straight to the widgets and not into the style fields.
void TextStyle::ChangeTextColor(const std::string& textColor, const std::string& outlineColor,
                                const std::string& shadowColor) {
    // Makes SetStyleText stop before ApplyFields, so the next language change keeps these colours.
    typeText = "None";
    // The handle is empty until Start or ChangeStyleText has run, so the label is looked up
    // directly in that case.
    engine::Text* label = text ? text.Get() : gameObject()->GetComponent<engine::Text>();
    if (label)
        if (auto c = Hex(textColor)) label->SetColor(*c);
    if (engine::Outline* effect = outline.Get()) {
        effect->SetEnabled(!outlineColor.empty());
        if (auto c = Hex(outlineColor)) effect->SetEffectColor(*c);
    }
    if (engine::Shadow* effect = shadow.Get()) {
        effect->SetEnabled(!shadowColor.empty());
        if (auto c = Hex(shadowColor)) effect->SetEffectColor(*c);
    }
}

}  // namespace game
