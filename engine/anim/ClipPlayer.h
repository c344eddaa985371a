#pragma once
// Plays clips by name on one object tree: the engine of ClipAnimation and Animator. Playing a clip stops
// the others; playing one that already plays goes on without rewinding. Each advance moves the playing
// clip by delta x speed, poses the tree, then calls the events whose times were passed (an event at 0
// fires when the clip starts). A Once clip ends on its last frame's values and stops; ClampForever
// holds there and keeps playing; Loop and PingPong run on. Owned by its component; its clock is theirs.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

struct ClipState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;
    float speed = 1;
    WrapMode wrap = WrapMode::Once;
    bool playing = false;
    bool fresh = false;     // started and not yet advanced: events at its start time are due
    bool pingBack = false;  // PingPong: on the way back

    float length() const { return clip ? clip->length : 0.f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.f; }
};

class ClipPlayer {
public:
    // Adds a clip under its own name (or `name`), replacing one of that name and keeping its speed.
    void Add(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    ClipState* Find(std::string_view name);
    const ClipState* Find(std::string_view name) const;
    const std::vector<ClipState>& states() const { return states_; }

    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool AnyPlaying() const;

    void Advance(float delta, GameObject& root);
    // Poses the tree with every playing clip at its current time.
    void Sample(GameObject& root);

private:
    void AdvanceState(std::size_t index, float delta, GameObject& root);
    void AdvanceClamped(std::size_t index, float step, bool inclusive, GameObject& root);
    void AdvanceWrapped(std::size_t index, float step, bool inclusive, GameObject& root);
    // Calls events in (from, to] going forward or [to, from) going back; false when a handler replayed,
    // stopped or destroyed something and the rest must not run.
    bool FireBetween(const ClipState& s, float from, float to, bool inclusiveStart, GameObject& root);

    std::vector<ClipState> states_;
    unsigned session_ = 0;  // bumped by every Play/Stop, so an event handler's replay ends the old pass
};

}  // namespace engine
