/*
 * Plays named skeleton animations on numbered tracks and reports what happens to them. Replacing
 * an entry and advancing time in Update both only append notes to one shared queue; Drain then
 * emits them, so handlers run once the tracks are consistent again. Replaced entries wait in a
 * retired list until that queue is done, because its notes hold raw pointers to them. Apply is the
 * separate last step that copies each track's name and time into a skeleton.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>
#include <exception>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Bounds the passes reported per update, not the time played: a 1 second step over a 0.01 second
// loop reports 64 passes and drops the rest, while trackTime still advances by the full second.
constexpr int kMaxLoopsPerUpdate = 64;
}

// At trackTime 2.5 with a duration of 1, a loop gives 0.5 and a one-shot gives 1.
float TrackEntry::animationTime() const {
    const float d = duration();
    if (d <= 0) return 0;
    if (loop) return std::fmod(trackTime, d);
    return std::min(trackTime, d);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= trackCount()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].get();
}

// A null entry just empties the slot. End of the old entry is queued before Start of the new one,
// so handlers hear them in that order. The slot reference must not be used after Drain, since a
// handler may resize tracks_.
TrackEntry* AnimationState::Replace(int track, std::unique_ptr<TrackEntry> entry) {
    if (track < 0) return nullptr;
    if (track >= trackCount()) tracks_.resize(static_cast<std::size_t>(track) + 1);
    auto& slot = tracks_[static_cast<std::size_t>(track)];
    if (slot) {
        queue_.push_back({Note::Kind::End, slot.get()});
        retired_.push_back(std::move(slot));
    }
    TrackEntry* raw = nullptr;
    if (entry) {
        entry->track_ = track;
        raw = entry.get();
        slot = std::move(entry);
        queue_.push_back({Note::Kind::Start, raw});
    }
    Drain();
    return raw;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimationData* animation = data_->FindAnimation(name);
    if (!animation) {
        static auto* warned = new std::set<std::string, std::less<>>;
        if (warned->insert(data_->name + "/" + std::string(name)).second)
            ENGINE_LOG_WARNING("Anim", "skeleton '{}' has no animation '{}'", data_->name, name);
        return nullptr;
    }
    auto entry = std::make_unique<TrackEntry>();
    entry->name_ = animation->name;
    entry->animation_ = animation;
    entry->loop = loop;
    return Replace(track, std::move(entry));
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto entry = std::make_unique<TrackEntry>();
    // animation_ stays null, which makes UpdateEntry skip this entry and Apply show nothing for
    // its track.
    entry->name_ = "<empty>";
    entry->mixDuration = mixDuration;
    return Replace(track, std::move(entry));
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    for (int i = 0; i < trackCount(); ++i)
        if (tracks_[static_cast<std::size_t>(i)]) SetEmptyAnimation(i, mixDuration);
}

void AnimationState::ClearTrack(int track) {
    if (GetCurrent(track)) Replace(track, nullptr);
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
    tracks_.clear();
}

void AnimationState::NoteEvents(TrackEntry& e, float from, float to, bool inclusive) {
    for (const auto& ev : e.animation_->events)
        if ((inclusive ? ev.time >= from : ev.time > from) && ev.time <= to)
            queue_.push_back({Note::Kind::Event, &e, &ev});
}

void AnimationState::UpdateEntry(TrackEntry& e, float delta) {
    const float step = delta * timeScale_ * e.timeScale;
    const bool fresh = e.fresh_;
    e.fresh_ = false;
    // A fresh entry passes even with a zero step, so its events at time 0 go out on the first
    // update.
    if (e.isEmpty() || (step <= 0 && !fresh)) return;
    const float d = e.duration();
    const float from = e.trackTime;
    const float to = from + std::max(step, 0.f);
    e.trackTime = to;
    if (!e.loop || d <= 0) {
        // Once a one-shot is past its end both bounds clamp to d, leaving an empty range that
        // reports nothing more.
        NoteEvents(e, std::min(from, d), std::min(to, d), fresh);
        if (!e.completed_ && to >= d && (step > 0 || d == 0)) {
            e.completed_ = !e.loop;
            queue_.push_back({Note::Kind::Complete, &e});
        }
        return;
    }
    // A loop: the events of every pass the step covers, and a completion at each pass end.
    long pass = static_cast<long>(std::floor(from / d));
    // With d = 1, a step from 0.75 to 2.25 covers passes 0, 1 and 2, and completes the first two.
    const long last = static_cast<long>(std::floor(to / d));
    for (int n = 0; n < kMaxLoopsPerUpdate && pass <= last; ++n, ++pass) {
        const float base = static_cast<float>(pass) * d;
        // A pass that began before this step already had its start events.
        const bool startsPass = from < base || (fresh && from == base);
        NoteEvents(e, std::max(from - base, 0.f), std::min(to - base, d), startsPass);
        if (to >= base + d && from < base + d) queue_.push_back({Note::Kind::Complete, &e});
    }
}

void AnimationState::Update(float delta) {
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i]) UpdateEntry(*tracks_[i], delta);
    Drain();
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Written in place every frame: the names keep their storage, and a track still showing the same
    // entry keeps its name (an entry's name never changes).
    skeleton.shown_.resize(tracks_.size());
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        Skeleton::Shown& shown = skeleton.shown_[i];
        if (const TrackEntry* e = tracks_[i].get(); e && !e->isEmpty()) {
            if (shown.entry != e->serial_) {
                shown.animation.assign(e->animationName());
                shown.entry = e->serial_;
            }
            shown.time = e->animationTime();
        } else {
            shown.animation.clear();
            shown.time = 0;
            // Serials start at 1, so 0 matches no entry and the next one shown writes its name.
            shown.entry = 0;
        }
    }
}

void AnimationState::Drain() {
    if (draining_) return;  // the outer drain reaches what handlers queue
    draining_ = true;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        // Copied, because a handler can append to queue_ and move its storage.
        Note note = queue_[i];
        TrackEntry& e = *note.entry;
        if (e.ended_ && note.kind != Note::Kind::End) continue;  // replaced before its reports went out
        // Set when End is sent, not on replacement: notes queued ahead of End still go out.
        if (note.kind == Note::Kind::End) e.ended_ = true;
        try {
            switch (note.kind) {
                case Note::Kind::Start:
                    e.Start.Emit(e);
                    Start.Emit(e);
                    break;
                case Note::Kind::End:
                    e.End.Emit(e);
                    End.Emit(e);
                    break;
                case Note::Kind::Complete:
                    e.Complete.Emit(e);
                    Complete.Emit(e);
                    break;
                case Note::Kind::Event:
                    e.Event.Emit(e, *note.event);
                    Event.Emit(e, *note.event);
                    break;
            }
        } catch (const std::exception& ex) {
            ENGINE_LOG_ERROR("Anim", "skeleton '{}' report handler threw: {}", data_->name, ex.what());
        }
    }
    queue_.clear();
    retired_.clear();
    draining_ = false;
}

}  // namespace engine
