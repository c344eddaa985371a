#pragma once
// One node of the tween tree: a root owned by the TweenManager, or a part of the Sequence that holds
// it. A node maps its position on its own timeline (delay, then `loops` rounds of its duration) to t
// in [0,1], eases t and applies it. Game code reaches nodes only through Tween and Sequence handles.
// Roots advance on their own clock in the frame's late hook; parts follow their sequence.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class SequenceNode;

struct TweenOptions {
    Ease ease = kDefaultEase;
    float delay = 0;
    int loops = 1;  // below 0: forever (roots only)
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    bool autoKill = true;   // removed once complete; otherwise kept until killed
    bool snapping = false;  // values rounded to whole units
    ObjectId target = 0;    // the tween ends when this object is gone
    std::string id;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
};

class TweenNode {
public:
    explicit TweenNode(float duration);
    virtual ~TweenNode();
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    std::uint64_t Id() const { return id_; }
    TweenOptions& options() { return options_; }
    const TweenOptions& options() const { return options_; }

    // Length of one loop; FullDuration adds the delay and every loop (infinite when looping forever).
    virtual double LoopDuration() const { return duration_; }
    double FullDuration() const;

    // Moves to `position` on this node's timeline and applies it, running update and completion
    // callbacks. Returns false when a target is gone (the root then dies without further callbacks).
    bool Goto(double position);
    // Back to the state before the first step (start values applied when it had started).
    virtual bool Rewind();
    // Jumps to the end (root only); nothing happens for a tween that loops forever.
    bool Complete();

    virtual bool HasTarget(ObjectId target) const;
    bool TargetAlive() const;

    double position() const { return position_; }
    bool started() const { return started_; }
    bool completed() const { return completed_; }

    SequenceNode* parent() const { return parent_; }
    void SetParent(SequenceNode* parent) { parent_ = parent; }
    bool IsAncestorOf(const TweenNode* node) const;
    // Killed state lives on the root; parts read their root's.
    bool RootKilled() const;
    void MarkKilled() { killed_ = true; }

protected:
    // Captures start values, when the node is first reached.
    virtual void Startup() {}
    // Applies eased progress of loop number `loop`; false when the target is gone.
    virtual bool Apply(float eased, std::int64_t loop) = 0;
    void ResetProgress();

private:
    struct LoopPoint {
        std::int64_t loop;
        float t;
    };
    LoopPoint PointAt(double local) const;
    int EffectiveLoops() const;
    bool RunCallback(const std::function<void()>& fn);

    std::uint64_t id_;
    float duration_;
    TweenOptions options_;
    SequenceNode* parent_ = nullptr;
    double position_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
};

}  // namespace engine
