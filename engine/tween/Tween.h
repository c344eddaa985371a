#pragma once
// Handles to tweens. A Tween (or Sequence) names its tween by id, so game code may keep one across
// frames: once the tween is killed, or completed and auto-killed, the handle reads as inactive and
// every call on it does nothing. The setters return the handle for a fluent style:
//   engine::Tweens::MoveLocal(go, to, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([h] { ... });
// Timing setters (delay, loops) are meant for before the tween starts; a tween runs on game time unless
// SetClock(Clock::Real) says otherwise. Parts of a sequence follow the sequence and cannot be killed alone.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class TweenRef {
public:
    // Alive and not killed (a finished tween with auto-kill off stays active).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Stops it where it stands, or first runs it to its end (callbacks included) when `complete`.
    void Kill(bool complete = false);
    // Runs it to its end now; it is then removed unless auto-kill is off.
    void Complete();
    // Back to its start values and the beginning of its delay (for tweens kept with auto-kill off).
    void Restart();
    std::uint64_t Id() const { return id_; }
    bool operator==(const TweenRef& o) const { return id_ == o.id_; }

protected:
    TweenRef() = default;
    explicit TweenRef(std::uint64_t id) : id_(id) {}
    TweenNode* Node() const;      // null once killed
    TweenNode* RootNode() const;  // null for a part of a sequence
    static void WarnTimingOnPart();

private:
    std::uint64_t id_ = 0;
};

template <class Self>
class TweenBuilder : public TweenRef {
public:
    Self& SetEase(Ease ease) {
        return Set([&](TweenOptions& o) { o.ease = ease; });
    }
    Self& SetDelay(float seconds) {
        return SetTiming([&](TweenOptions& o) { o.delay = seconds; });
    }
    // loops < 0: forever (not inside a sequence).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return SetTiming([&](TweenOptions& o) {
            o.loops = loops;
            o.loopType = type;
        });
    }
    Self& SetClock(Clock clock) {
        return Set([&](TweenOptions& o) { o.clock = clock; });
    }
    Self& SetId(std::string id) {
        return Set([&](TweenOptions& o) { o.id = std::move(id); });
    }
    // The object whose end stops the tween and that Tweens::Kill(target) finds it by.
    Self& SetTarget(const Object* target) {
        return Set([&](TweenOptions& o) { o.target = target ? target->Id() : 0; });
    }
    Self& SetAutoKill(bool autoKill) {
        return Set([&](TweenOptions& o) { o.autoKill = autoKill; });
    }
    Self& SetSnapping(bool snapping) {
        return Set([&](TweenOptions& o) { o.snapping = snapping; });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Set([&](TweenOptions& o) { o.onComplete = std::move(fn); });
    }
    Self& OnUpdate(std::function<void()> fn) {
        return Set([&](TweenOptions& o) { o.onUpdate = std::move(fn); });
    }

protected:
    using TweenRef::TweenRef;

private:
    template <class F>
    Self& Set(F&& f) {
        if (TweenNode* n = Node()) f(n->options());
        return static_cast<Self&>(*this);
    }
    // A part's place in its sequence is fixed when it is added.
    template <class F>
    Self& SetTiming(F&& f) {
        if (TweenNode* n = Node()) {
            if (n->parent())
                WarnTimingOnPart();
            else
                f(n->options());
        }
        return static_cast<Self&>(*this);
    }
};

class Tween final : public TweenBuilder<Tween> {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : TweenBuilder(id) {}
    // A Sequence handle converts, so a member `Tween tween1` can keep either.
    Tween(const TweenRef& other) : TweenBuilder(other.Id()) {}
};

}  // namespace engine
