#pragma once
// The tracks of a skeleton stand-in: each track plays one named animation, looping or once, at its own
// time scale under the state's global one. Entries report start, end, completion (each time a loop
// ends, or once when a one-shot reaches its duration, which it then holds) and the animation's named
// events, on the entry and on the state. Reports are queued and sent after the state changed, so a
// handler may set animations again. An entry pointer stays valid until the entry is replaced or
// cleared and the report of that has gone out; do not keep it across frames. Owned by its
// SkeletonAnimation; time is whatever its owner feeds to Update.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Signal.h"

namespace engine {

class TrackEntry {
public:
    const std::string& animationName() const { return name_; }
    const SkeletonAnimationData* animation() const { return animation_; }
    bool isEmpty() const { return animation_ == nullptr; }
    int trackIndex() const { return track_; }
    float duration() const { return animation_ ? animation_->duration : 0.f; }

    bool loop = false;
    float timeScale = 1;
    float mixDuration = 0;  // kept for callers; the stand-in does not blend
    float trackTime = 0;    // seconds played, scaled
    // Time within the animation: wrapped for loops, held at the end for one-shots.
    float animationTime() const;
    bool isComplete() const { return trackTime >= duration(); }

    Signal<TrackEntry&> Start;
    Signal<TrackEntry&> End;
    Signal<TrackEntry&> Complete;
    Signal<TrackEntry&, const SkeletonEventData&> Event;

private:
    friend class AnimationState;
    std::string name_;
    // Unique over the process: tells an entry's name apart from that of one made later at its address.
    std::uint64_t serial_ = ++serials_;
    static inline std::uint64_t serials_ = 0;
    const SkeletonAnimationData* animation_ = nullptr;
    int track_ = 0;
    bool completed_ = false;
    bool fresh_ = true;
    bool ended_ = false;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Null (logged once per name) when the data has no such animation; the track is then unchanged.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    void SetEmptyAnimations(float mixDuration);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }
    bool HasAnimation(std::string_view name) const { return data_->FindAnimation(name) != nullptr; }

    void Update(float delta);
    // Writes what each track shows into the skeleton.
    void Apply(Skeleton& skeleton) const;

    Signal<TrackEntry&> Start;
    Signal<TrackEntry&> End;
    Signal<TrackEntry&> Complete;
    Signal<TrackEntry&, const SkeletonEventData&> Event;

private:
    struct Note {
        enum class Kind { Start, End, Complete, Event } kind;
        TrackEntry* entry;
        const SkeletonEventData* event = nullptr;
    };
    TrackEntry* Replace(int track, std::unique_ptr<TrackEntry> entry);
    void UpdateEntry(TrackEntry& e, float delta);
    void NoteEvents(TrackEntry& e, float from, float to, bool inclusive);
    void Drain();

    std::shared_ptr<const SkeletonData> data_;
    float timeScale_ = 1;
    std::vector<std::unique_ptr<TrackEntry>> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> retired_;  // freed once their reports are out
    std::vector<Note> queue_;
    bool draining_ = false;
};

}  // namespace engine
