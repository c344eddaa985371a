/*
 * Turns changes of bool parameters into clip playback. SetBool stores the value, then PlayClip
 * starts the clip of the first matching transition in the order added. Update moves the player on
 * by scaled game time.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    player_.Add(std::move(clip), std::move(name));
}

bool Animator::GetBool(std::string_view parameter) const {
    auto it = bools_.find(parameter);
    return it != bools_.end() && it->second;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    const bool changed = GetBool(parameter) != value;  // a parameter never set reads false
    bools_[std::string(parameter)] = value;
    if (!changed) return;
    for (const auto& t : transitions_)
        if (t.parameter == parameter && t.value == value) {
            PlayClip(t.clip);
            return;
        }
}

void Animator::PlayClip(const std::string& clip) {
    if (!player_.Play(clip)) {
        ENGINE_LOG_WARNING("Anim", "animator on '{}' has no clip '{}'",
                           gameObject() ? gameObject()->name() : "?", clip);
        return;
    }
    current_ = clip;
}

void Animator::OnEnable() {
    // Nothing clears current_, so enabling again does not replay the entry clip, nor does it
    // override a clip that SetBool started earlier.
    if (!entry_.empty() && current_.empty()) PlayClip(entry_);
}

void Animator::Update() {
    if (player_.AnyPlaying()) player_.Advance(Time::deltaTime() * speed_, *gameObject());
}

}  // namespace engine
