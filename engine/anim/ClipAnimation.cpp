/*
 * Controls an object's clips by name and runs them through a ClipPlayer, which holds their times
 * and playing flags. The play calls only mark a clip; the object is posed when Update feeds the
 * player time from the chosen clock, or at once by Sample. An unknown name is logged by Play
 * alone, while the other lookups answer null or 0, or do nothing.
 */
#include "engine/anim/ClipAnimation.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void ClipAnimation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    player_.Add(std::move(clip), std::move(name));
}

const AnimationClip* ClipAnimation::GetClip(std::string_view name) const {
    const ClipState* s = player_.Find(name);
    return s ? s->clip.get() : nullptr;
}

std::vector<std::string> ClipAnimation::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& s : player_.states()) names.push_back(s.name);
    return names;
}

const AnimationClip* ClipAnimation::defaultClip() const {
    // A default name that matches no clip gives null; there is no fallback to the first clip.
    if (!defaultClip_.empty()) return GetClip(defaultClip_);
    return player_.states().empty() ? nullptr : player_.states().front().clip.get();
}

bool ClipAnimation::Play() {
    const AnimationClip* c = defaultClip();
    if (!c) return false;
    // Takes the state's name, as AddClip may have given the clip a name other than its own.
    return Play(defaultClip_.empty() ? player_.states().front().name : defaultClip_);
}

bool ClipAnimation::Play(std::string_view name) {
    if (player_.Play(name)) return true;
    static auto* warned = new std::set<std::string, std::less<>>;
    if (warned->insert(std::string(name)).second)
        ENGINE_LOG_WARNING("Anim", "'{}' has no clip '{}'", gameObject() ? gameObject()->name() : "?", name);
    return false;
}

void ClipAnimation::Stop() { player_.Stop(); }
void ClipAnimation::Stop(std::string_view name) { player_.Stop(name); }

void ClipAnimation::Sample() {
    if (gameObject()) player_.Sample(*gameObject());
}

void ClipAnimation::SetSpeed(std::string_view name, float speed) {
    if (ClipState* s = player_.Find(name)) s->speed = speed;
}

float ClipAnimation::GetSpeed(std::string_view name) const {
    const ClipState* s = player_.Find(name);
    return s ? s->speed : 0.f;
}

float ClipAnimation::GetClipLength(std::string_view name) const {
    const AnimationClip* c = GetClip(name);
    return c ? c->length : 0.f;
}

void ClipAnimation::OnEnable() {
    if (playAutomatically_) Play();
}

// Clip times return to 0 but nothing is posed, so the object keeps its last pose and the next Play
// starts over.
void ClipAnimation::OnDisable() { player_.Stop(); }

void ClipAnimation::Update() {
    if (!player_.AnyPlaying()) return;
    float delta = clock_ == Clock::Game ? Time::deltaTime() : Time::unscaledDeltaTime();
    player_.Advance(delta, *gameObject());
}

}  // namespace engine
