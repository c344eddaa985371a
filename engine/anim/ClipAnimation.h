#pragma once
// Clip animation on an object: a set of clips by name, one default clip that plays each time the
// component is enabled (when playAutomatically), and per-clip speed (0 pauses, 1 resumes) and length.
// Disabling stops every clip where it is. Runs in Update on game time unless told to use real time.
// Template: {"type": "ClipAnimation", "clips": ["Anim/DoorOpen", {...inline clip...}], "clip": "DoorOpen",
//            "playAutomatically": true, "clock": "Real"}.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

class ClipAnimation final : public ComponentOf<ClipAnimation> {
public:
    const char* TypeName() const override { return "ClipAnimation"; }

    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    const AnimationClip* GetClip(std::string_view name) const;
    int clipCount() const { return static_cast<int>(player_.states().size()); }
    std::vector<std::string> ClipNames() const;

    // The default clip: the one Play() and enabling play. Empty means the first clip added.
    const std::string& clip() const { return defaultClip_; }
    void SetClip(std::string name) { defaultClip_ = std::move(name); }
    const AnimationClip* defaultClip() const;
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }
    Clock clock() const { return clock_; }
    void SetClock(Clock clock) { clock_ = clock; }

    bool Play();                       // the default clip
    bool Play(std::string_view name);  // false (logged once) for an unknown clip
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name) { player_.Rewind(name); }
    bool IsPlaying(std::string_view name) const { return player_.IsPlaying(name); }
    bool isPlaying() const { return player_.AnyPlaying(); }
    // Poses the object at the playing clips' current times, without advancing.
    void Sample();

    // The state of a clip (speed, time, length, wrap), null when it has no such clip.
    ClipState* GetState(std::string_view name) { return player_.Find(name); }
    void SetSpeed(std::string_view name, float speed);
    float GetSpeed(std::string_view name) const;
    float GetClipLength(std::string_view name) const;  // 0 for an unknown clip

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ClipPlayer player_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    Clock clock_ = Clock::Game;
};

}  // namespace engine
