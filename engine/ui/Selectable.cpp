#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/TreeChange.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// The link type is the selectable's own (private); it is named where this is called.
template <class Link>
Link LinkOf(const GameObject* g) {
    const auto& list = g->components();
    return {g->Id(), list.size(), list.empty() ? 0 : list.back()->Id()};
}

}  // namespace

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = gameObject()->GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyTransition();
}

// A component leaves its object's list before it is deleted, and an object goes with its parents, so
// the kept group pointers are alive while the links hold.
const Selectable::GroupChain& Selectable::Groups() const {
    if (kept_.valid && kept_.tree == detail::treeVersion) return kept_.groups;
    kept_.tree = detail::treeVersion;
    std::size_t i = 0;
    bool same = kept_.valid;
    for (const GameObject* g = gameObject(); same && g; g = g->parent(), ++i)
        same = i < kept_.links.size() && kept_.links[i] == LinkOf<ChainLink>(g);
    if (same && i == kept_.links.size()) return kept_.groups;
    kept_.links.clear();
    kept_.groups.clear();
    int depth = 0;
    for (const GameObject* g = gameObject(); g; g = g->parent(), ++depth) {
        kept_.links.push_back(LinkOf<ChainLink>(g));
        for (const auto& c : g->components())
            if (const auto* group = ComponentCast<const CanvasGroup>(c.get()))
                kept_.groups.emplace_back(group, depth);
    }
    kept_.valid = true;
    return kept_.groups;
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // A group that ignores its parents' groups stops the search above its own object.
    int stopAbove = -1;
    for (const auto& [group, depth] : Groups()) {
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
