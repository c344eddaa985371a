/*
 * Gives press feedback with one shared flow: the base class handles the pointer events, while the
 * virtual Scaled and PressScale choose the target and the amount. Awake stores the resting scale
 * that both press and release work from.
 */
#include "game/popups/decor/ClickZoomButton.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/UIUtils.h"

namespace game {

void ClickZoomButton::Awake() {
    if (engine::GameObject* g = Scaled()) originalScale = g->transform().localScale();
}

engine::GameObject* ClickZoomButton::Scaled() const { return gameObject(); }

// An empty list gives null, which the callers take as nothing to scale.
engine::GameObject* ClickZoomOutButton::Scaled() const {
    return objImg.empty() ? nullptr : objImg.front().Get();
}

// Release writes plain white, not a remembered colour.
void ClickZoomButton::Tint(bool pressed) const {
    const engine::Color colour = UIUtils::HexToColor(pressed ? "C8C8C8" : "FFFFFF");
    for (const auto& h : objImg)
        if (engine::GameObject* g = h.Get())
            if (auto* image = g->GetComponent<engine::Image>()) image->SetColor(colour);
}

void ClickZoomButton::OnPointerDown(engine::PointerEventData&) {
    Tint(true);
    // Based on originalScale, not the current scale, so quick repeated presses don't add up: 1
    // goes to 0.9, or to 1.05 for ClickZoomOutButton.
    if (engine::GameObject* g = Scaled())
        tween2 = engine::Tweens::Scale(g, originalScale * PressScale(), 0.2f);
}

void ClickZoomButton::OnPointerUp(engine::PointerEventData&) {
    Tint(false);
    if (engine::GameObject* g = Scaled()) tween1 = engine::Tweens::Scale(g, originalScale, 0.2f);
}

void ClickZoomButton::OnDestroy() {
    tween1.Kill();
    tween2.Kill();
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ClickZoomButton>("ClickZoomButton")
        .Field("objImg", &ClickZoomButton::objImg);
    engine::TypeRegistry::Register<ClickZoomOutButton>("ClickZoomOutButton").Base<ClickZoomButton>();
    return true;
}();
}  // namespace

}  // namespace game
