#pragma once
// Showing and hiding scene objects by checked handle, and playing their authored clips: an absent
// object (never set or destroyed) is skipped, so callers need no guard. A component handle shows or
// hides the component's object.
#include <concepts>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

inline void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void Show(const engine::Handle<engine::GameObject>& object, bool shown) { Show(object.Get(), shown); }

template <std::derived_from<engine::Component> T>
void Show(T* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

template <std::derived_from<engine::Component> T>
void Show(const engine::Handle<T>& component, bool shown) {
    Show(component.Get(), shown);
}

// Plays `clip` on the object's clip player when it has that clip; art without it stays still.
inline void PlayAuthoredClip(engine::GameObject* object, const char* clip) {
    if (auto* clips = object ? object->GetComponent<engine::ClipAnimation>() : nullptr;
        clips && clips->GetClip(clip))
        clips->Play(clip);
}

}  // namespace game
