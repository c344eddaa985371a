#pragma once
// A tween made of other tweens and calls placed on one timeline. It owns its parts; its position
// drives theirs, forwards in time order and backwards (yoyo) in reverse order, so the latest part
// wins when several touch the same value. Built only before it starts; runs on its root's clock.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class SequenceNode final : public TweenNode {
public:
    SequenceNode();

    // Why `child` cannot be added, or null when it can (a fresh root tween, not this sequence's own).
    const char* RefusalFor(const TweenNode* child) const;
    void Add(std::unique_ptr<TweenNode> child, double start);
    void AddCall(double time, std::function<void()> fn);
    void Extend(double seconds) { length_ += seconds; }
    double length() const { return length_; }
    double lastStart() const { return lastStart_; }

    double LoopDuration() const override { return length_; }
    bool Rewind() override;
    bool HasTarget(ObjectId target) const override;

protected:
    void Startup() override;
    bool Apply(float eased, std::int64_t loop) override;

private:
    struct Item {
        std::unique_ptr<TweenNode> node;  // null for a call
        std::function<void()> call;
        double start = 0;
        bool fired = false;
    };
    bool Seek(double to);
    bool SeekForward(double to);
    bool PassTo(double to);
    bool SeekBackward(double to);
    bool RewindItems();

    std::vector<Item> items_;
    double length_ = 0;
    double lastStart_ = 0;
    double cursor_ = 0;
    std::int64_t loop_ = 0;
};

}  // namespace engine
