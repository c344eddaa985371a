#include "engine/ui/Selectable.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// The canvas groups on an object and its parents, nearest first, each with the depth of its object.
struct GroupChain {
    std::vector<std::pair<const CanvasGroup*, int>> groups;
};

// Every selectable asks for its chain each frame, and the tree rarely changes between frames: the
// chains are kept per object until it does. The groups' own settings are read fresh at each ask.
const GroupChain& ChainOf(const GameObject* object) {
    static std::unordered_map<const GameObject*, GroupChain> chains;
    static std::uint64_t version = 0;
    if (version != World::TreeVersion()) {
        chains.clear();
        version = World::TreeVersion();
    }
    auto [it, made] = chains.try_emplace(object);
    if (made) {
        int depth = 0;
        for (const GameObject* g = object; g; g = g->parent(), ++depth)
            for (const auto& c : g->components())
                if (const auto* group = ComponentCast<const CanvasGroup>(c.get()))
                    it->second.groups.emplace_back(group, depth);
    }
    return it->second;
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

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // A group that ignores its parents' groups stops the search above its own object.
    int stopAbove = -1;
    for (const auto& [group, depth] : ChainOf(gameObject()).groups) {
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
