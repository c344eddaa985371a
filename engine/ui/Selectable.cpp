#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = gameObject()->GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    for (const GameObject* g = gameObject(); g; g = g->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::LateUpdate() { ApplyTransition(); }

void Selectable::ApplyTransition() {
    const bool usable = IsInteractable();
    const bool pressed = pressed_ && usable;
    if (transition == Transition::ColorTint) {
        if (Graphic* g = targetGraphic()) {
            const Color base = !usable   ? colors.disabledColor
                               : pressed ? colors.pressedColor
                                         : colors.normalColor;
            const float m = colors.colorMultiplier;
            g->SetTransitionTint({base.r * m, base.g * m, base.b * m, base.a * m});
        }
    } else if (transition == Transition::Scale) {
        Transform& t = gameObject()->transform();
        if (pressed && !scaled_) {
            restScale_ = t.localScale();
            t.SetLocalScale(restScale_ * pressedScale);
            scaled_ = true;
        } else if (!pressed && scaled_) {
            t.SetLocalScale(restScale_);
            scaled_ = false;
        }
    }
    OnStateChanged();
}

}  // namespace engine
