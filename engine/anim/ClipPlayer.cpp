/*
 * Keeps a playback state per named clip and moves the playing ones through time. Advance picks the
 * clamped or the wrapped path for each state; both store the new time, pose the object through
 * ClipSampler and then send the events passed on the way through FireBetween. Event handlers may
 * call back into the player, so states are found again by index after events go out. Play and Stop
 * change session_, which tells an advance in progress to give up its remaining events.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/ClipSampler.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
constexpr int kMaxWrapsPerStep = 64;  // a tiny clip at a huge step: fire a bounded number of loops
}

void ClipPlayer::Add(std::shared_ptr<const AnimationClip> clip, std::string name) {
    RegisterAnimTypes();  // anchors the registration in any binary that plays clips
    if (!clip) return;
    if (name.empty()) name = clip->name;
    ClipState s;
    s.name = name;
    s.wrap = clip->wrap;
    s.clip = std::move(clip);
    // Replacing in place keeps the clip's position in states_ and its speed; the rest of the old
    // state is overwritten.
    if (ClipState* old = Find(name)) {
        s.speed = old->speed;
        *old = std::move(s);
        return;
    }
    states_.push_back(std::move(s));
}

// The pointer leads into states_, so an Add of a new name may invalidate it.
ClipState* ClipPlayer::Find(std::string_view name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const ClipState* ClipPlayer::Find(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
    ClipState* target = Find(name);
    if (!target) return false;
    ++session_;
    for (auto& s : states_)
        if (&s != target) s.playing = false, s.time = 0;
    // A clip that is already playing goes on from its current time. A new start with negative
    // speed begins at the clip's end.
    if (!target->playing) {
        target->playing = true;
        target->fresh = true;
        target->time = target->speed < 0 ? target->length() : 0.f;
        target->pingBack = false;
    }
    return true;
}

void ClipPlayer::Stop() {
    ++session_;
    for (auto& s : states_) s.playing = false, s.time = 0;
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* s = Find(name)) {
        ++session_;
        s->playing = false;
        s->time = 0;
    }
}

void ClipPlayer::Rewind(std::string_view name) {
    // Setting fresh lets events at time 0 fire again, but only for a clip that is playing.
    if (ClipState* s = Find(name)) s->time = 0, s->fresh = s->playing;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const ClipState* s = Find(name);
    return s && s->playing;
}

bool ClipPlayer::AnyPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const ClipState& s) { return s.playing; });
}

void ClipPlayer::Sample(GameObject& root) {
    for (const auto& s : states_)
        if (s.playing && s.clip) ClipSampler::Apply(*s.clip, s.time, root);
}

void ClipPlayer::Advance(float delta, GameObject& root) {
    // A clip an event handler starts begins with the next advance.
    std::vector<bool> wasPlaying;
    for (const auto& s : states_) wasPlaying.push_back(s.playing);
    // The second playing check skips a clip that an earlier clip's handler has stopped.
    for (std::size_t i = 0; i < states_.size() && i < wasPlaying.size(); ++i)
        if (wasPlaying[i] && states_[i].playing) AdvanceState(i, delta, root);
}

bool ClipPlayer::FireBetween(const ClipState& s, float from, float to, bool inclusiveStart,
                             GameObject& root) {
    const unsigned session = session_;
    const bool forward = to >= from;
    const auto& events = s.clip->events;
    auto inRange = [&](float t) {
        if (forward) return (inclusiveStart ? t >= from : t > from) && t <= to;
        return (inclusiveStart ? t <= from : t < from) && t >= to;
    };
    std::vector<ClipEvent> due;
    for (const auto& e : events)
        if (inRange(e.time)) due.push_back(e);
    if (!forward) std::reverse(due.begin(), due.end());
    Handle<GameObject> alive(&root);
    for (const auto& e : due) {
        AnimationEvents::Send(root, e);
        if (session != session_ || !alive) return false;
    }
    return true;
}

void ClipPlayer::AdvanceState(std::size_t index, float delta, GameObject& root) {
    ClipState& s = states_[index];
    const float step = delta * s.speed;
    const bool inclusive = s.fresh;
    s.fresh = false;
    std::shared_ptr<const AnimationClip> clip = s.clip;  // kept alive while handlers run
    // Zero-length clips take the clamped path whatever their wrap, because wrapped passes would
    // use up no time and repeat until the cap.
    if (s.wrap == WrapMode::Once || s.wrap == WrapMode::ClampForever || clip->length <= 0)
        AdvanceClamped(index, step, inclusive, root);
    else
        AdvanceWrapped(index, step, inclusive, root);
}

void ClipPlayer::AdvanceClamped(std::size_t index, float step, bool inclusive, GameObject& root) {
    ClipState* s = &states_[index];
    std::shared_ptr<const AnimationClip> clip = s->clip;
    const float from = s->time;
    const float unclamped = from + step;
    const bool ends = unclamped >= clip->length || unclamped <= 0;
    const float to = std::clamp(unclamped, 0.f, clip->length);
    // Time and pose are set before events go out, so handlers see the new pose.
    s->time = to;
    ClipSampler::Apply(*clip, to, root);
    // A paused clip is still posed but sends nothing, except for the start events of a fresh one.
    if (step == 0 && !inclusive) return;
    if (!FireBetween(*s, from, to, inclusive, root)) return;
    // A handler may have added a clip and moved the storage of states_.
    s = &states_[index];
    // A fresh clip at time 0 with a zero step also counts as ending, hence the step test. Time
    // goes back to 0 without a new pose, so the object keeps the end pose; ClampForever goes on
    // playing there.
    if (ends && step != 0 && s->wrap == WrapMode::Once) s->playing = false, s->time = 0;
}

// Loop and PingPong: find the passes the step covers, pose at the end, then call each pass's events.
void ClipPlayer::AdvanceWrapped(std::size_t index, float step, bool inclusive, GameObject& root) {
    ClipState* s = &states_[index];
    std::shared_ptr<const AnimationClip> clip = s->clip;
    const float length = clip->length;
    struct Pass {
        float from, to;
        bool inclusive;
    };
    std::vector<Pass> passes;
    float t = s->time;
    // While pingBack is set the step is negated, so time remains a position in the clip and runs
    // back towards 0.
    float remaining = s->wrap == WrapMode::PingPong && s->pingBack ? -step : step;
    bool first = inclusive;
    // With length 1, time 0.8 and step 0.5, Loop records 0.8 to 1 and 0 to 0.3, while PingPong
    // records 0.8 to 1 and 1 to 0.7. Testing first as well gives a fresh clip its start events on
    // a zero step.
    for (int wraps = 0; wraps < kMaxWrapsPerStep && (remaining != 0 || first); ++wraps) {
        const float target = t + remaining;
        const bool passEnds = remaining >= 0 ? target >= length : target <= 0;
        const float reached = passEnds ? (remaining >= 0 ? length : 0.f) : target;
        passes.push_back({t, reached, first});
        first = false;
        remaining = target - reached;
        t = reached;
        if (!passEnds) break;
        if (s->wrap == WrapMode::Loop) {
            t = remaining >= 0 ? 0.f : length;
            // A new loop pass includes its start, so landing exactly on the end also fires events
            // at time 0 now. A PingPong turn does not, or an event at the turning point would fire
            // twice.
            first = true;
        } else {
            remaining = -remaining;  // turn round at the end
            s->pingBack = !s->pingBack;
        }
    }
    s->time = std::clamp(t, 0.f, length);
    ClipSampler::Apply(*clip, s->time, root);
    Handle<GameObject> alive(&root);
    // The state is looked up anew for each pass, as handlers can grow states_; a false result
    // drops the later passes too.
    for (const Pass& p : passes) {
        if (!FireBetween(states_[index], p.from, p.to, p.inclusive, root) || !alive) return;
    }
}

}  // namespace engine
