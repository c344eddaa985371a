#pragma once
// A small state machine over clips, for objects the game drives by a bool parameter: each transition
// names a parameter, the value that fires it and the clip to play; setting a parameter to a new value
// plays the first matching transition's clip. The entry clip plays when first enabled. While disabled nothing
// advances (the pose holds). Runs in Update on game time, scaled by `speed`.
// Template: {"type": "Animator", "clips": [...], "entry": "DoorClosed",
//            "transitions": [{"when": "IsBool", "is": true, "play": "DoorOpen"},
//                            {"when": "IsBool", "is": false, "play": "DoorClose"}]}.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

namespace engine {

class Animator final : public ComponentOf<Animator> {
public:
    struct Transition {
        std::string parameter;
        bool value = true;
        std::string clip;
    };

    const char* TypeName() const override { return "Animator"; }

    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    void AddTransition(Transition t) { transitions_.push_back(std::move(t)); }
    const std::vector<Transition>& transitions() const { return transitions_; }
    const std::string& entry() const { return entry_; }
    void SetEntry(std::string clip) { entry_ = std::move(clip); }
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    bool GetBool(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value);
    // The clip now playing (or last played), empty before any.
    const std::string& currentClip() const { return current_; }
    bool IsPlaying(std::string_view clip) const { return player_.IsPlaying(clip); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void PlayClip(const std::string& clip);

    ClipPlayer player_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool, std::less<>> bools_;
    std::string entry_;
    std::string current_;
    float speed_ = 1;
};

}  // namespace engine
