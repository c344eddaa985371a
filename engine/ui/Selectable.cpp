/*
 * Works out whether a widget can be used and shows that state through its graphic's tint or its
 * scale. Pointer and disable events change the pressed flag, and ApplyTransition derives the look
 * from it and IsInteractable. LateUpdate applies it again, so a canvas group switched elsewhere
 * shows without an event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/TreeChange.h"
#include "engine/core/World.h"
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

// A group attached, destroyed or moved on the chain moves its place, and a component leaves its
// object's list before it is deleted: the kept group pointers are alive while the place holds.
const Selectable::GroupChain& Selectable::Groups() const {
    // The global version is the cheap test. When it moved but this object's place did not, the
    // list still holds, and the stored version makes the next call leave here.
    if (kept_.valid && kept_.tree == detail::treeVersion) return kept_.groups;
    kept_.tree = detail::treeVersion;
    const std::uint64_t place = World::PlaceVersion(*gameObject());
    if (kept_.valid && kept_.place == place) return kept_.groups;
    kept_.place = place;
    kept_.groups.clear();
    int depth = 0;
    for (const GameObject* g = gameObject(); g; g = g->parent(), ++depth)
        for (const auto& c : g->components())
            if (const auto* group = ComponentCast<const CanvasGroup>(c.get()))
                kept_.groups.emplace_back(group, depth);
    kept_.valid = true;
    return kept_.groups;
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // A group that ignores its parents' groups stops the search above its own object.
    int stopAbove = -1;
    for (const auto& [group, depth] : Groups()) {
        // Depth 0 is this object. With groups at depths 1, 1 and 3, the first ignoring its
        // parents, the second is still checked and depth 3 ends the loop.
        if (stopAbove >= 0 && depth > stopAbove) break;
        if (group->IsDestroying() || !group->enabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) stopAbove = depth;
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Cleared without asking IsInteractable, so a press also ends on a widget that was blocked
    // meanwhile.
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
        // The flag lets the rest scale be taken once per press; without it each frame would shrink
        // further: 1, 0.95, 0.9025.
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
