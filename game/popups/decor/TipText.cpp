/*
 * Shows a short message that flies a little way in one direction and then removes itself. Create
 * makes the tip from its template and hands it to Init, which attaches it to the given object or
 * else to the popup canvas, fills in the text and starts the flight. The end of that flight drives
 * the rest: it calls the end callback and destroys the tip.
 */
#include "game/popups/decor/TipText.h"

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextEffect.h"
#include "game/core/I18nExtension.h"
#include "game/core/UIUtils.h"
#include "game/popups/UIController.h"

namespace game {

using engine::GameObject;

namespace {

// Reads two hex digits starting at the given index, so "1F" gives 31. A pair that runs past the
// end gives 0, and a character that is not a hex digit counts as 0.
int HexByte(const std::string& s, std::size_t at) {
    if (at + 2 > s.size()) return 0;
    int value = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        const char c = s[i];
        int d = 0;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        value = value * 16 + d;
    }
    return value;
}

// Searches from the start after each removal, so matches formed by joining the two sides go as
// well. The text to remove must not be empty: it would be found forever and the loop would not
// end.
void EraseAll(std::string& s, const std::string& what) {
    for (std::size_t at; (at = s.find(what)) != std::string::npos;) s.erase(at, what.size());
}

}  // namespace

engine::Color TipText::HexToColor(std::string hex) {
    EraseAll(hex, "0x");
    EraseAll(hex, "#");
    // Alpha is read only from a full eight digits; any other length is opaque. "#FF8000" becomes
    // red 1, green 0.5, blue 0, alpha 1.
    const float a = hex.size() == 8 ? static_cast<float>(HexByte(hex, 6)) : 255.f;
    return {HexByte(hex, 0) / 255.f, HexByte(hex, 2) / 255.f, HexByte(hex, 4) / 255.f, a / 255.f};
}

void TipText::Create(GameObject* worldPoint, TipDirection direction, const std::string& msg, Callback onInit,
                     Callback onEnd, const engine::TermParams& textParams, float textWidth, float textHeight,
                     float marginPosX, float marginPosY, bool disableBestFit, float timeFly,
                     const std::optional<std::string>& outlineColor, bool destroyOtherBeforeCreateNew) {
    // Done before the new tip exists, so it cannot remove itself. Only tips below worldPoint are
    // cleared; without a worldPoint none are.
    if (destroyOtherBeforeCreateNew && worldPoint)
        for (TipText* other : worldPoint->GetComponentsInChildren<TipText>())
            engine::Destroy(other->gameObject());
    GameObject* tip = engine::Templates::Instantiate(kTemplate, nullptr);
    if (!tip) return;
    TipText* text = tip->GetComponent<TipText>();
    engine::Log::Error("Popup", std::string("component ") + (text ? tip->name() + " (TipText)" : "null"));
    if (!text) return;
    engine::Log::Error("Popup", "component 1 " + tip->name() + " (TipText)");
    text->Init(worldPoint, direction, msg, std::move(onInit), std::move(onEnd), textParams, textWidth,
               textHeight, marginPosX, marginPosY, disableBestFit, timeFly, outlineColor);
}

void TipText::Init(GameObject* worldPoint, TipDirection direction, const std::string& msg, Callback,
                   Callback onEnd, const engine::TermParams& textParams, float textWidth, float textHeight,
                   float marginPosX, float marginPosY, bool, float timeFly,
                   const std::optional<std::string>& outlineColor) {
    engine::Text* label = txtMsg.Get();
    if (outlineColor && label)
        for (auto* effect : label->gameObject()->GetComponents<engine::TextEffect>())
            effect->SetEffectColor(HexToColor(*outlineColor));
    UIController* opener = UIController::Instance();
    GameObject* parent = worldPoint ? worldPoint : (opener ? opener->canvasObject() : nullptr);
    if (parent) gameObject()->SetParent(parent, false);
    // One above the popups' order, so the tip is drawn over them.
    if (engine::Canvas* canvas = canvasRenderer.Get())
        canvas->SetSortingOrder(UIController::popupOrderInLayer() + 1);
    UIUtils::Reset(transform());
    // At the element, moved by the margins.
    transform().SetLocalPosition({marginPosX, marginPosY, 0});
    I18nExtension::SetTextI18n(label, msg, textParams);
    engine::RectTransform* rect = label ? engine::RectTransform::Ensure(label->gameObject()) : nullptr;
    if (!rect) return;
    // A width or height of -1 keeps the template's size on that axis.
    if (textWidth != -1) rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, textWidth);
    if (textHeight != -1) rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, textHeight);
    // The flight moves the label, not the tip's root, so it starts from the label's own place and
    // adds to the margins set above.
    engine::Vec2 to = rect->anchoredPosition();
    switch (direction) {
        case TipDirection::Up:
            to.y += deltaPos;
            break;
        case TipDirection::Down:
            to.y -= deltaPos;
            break;
        case TipDirection::Right:
            to.x += deltaPos;
            break;
        default:
            to.x -= deltaPos;
            break;
    }
    engine::Handle<GameObject> self(gameObject());
    // The tip may be destroyed before this runs, by a later Create or by onEnd itself, so it is
    // held by handle and looked up only after the callback. The callback is copied because Init
    // has long returned by then.
    engine::UiTweens::AnchorPos(rect, to, timeFly).OnComplete([self, onEnd] {
        if (onEnd) onEnd();
        if (GameObject* g = self.Get()) engine::Destroy(g);
    });
}

namespace {
// Registers the type during static initialisation; the strings are the field names that templates
// use.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<TipText>("TipText")
        .Field("deltaPos", &TipText::deltaPos)
        .Field("timeTween", &TipText::timeTween)
        .Field("txtMsg", &TipText::txtMsg)
        .Field("canvasRenderer", &TipText::canvasRenderer);
    return true;
}();
}  // namespace

}  // namespace game
