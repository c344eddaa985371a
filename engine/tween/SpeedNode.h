#pragma once
// A move at a fixed speed (units per second) instead of over a fixed time: the duration is the distance
// from where the target stands when the move starts, over the speed. Before it starts the duration is
// read from the current position, so a sequence or a delay sees the length it will have.
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class SpeedNode final : public TweenNode {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    // speed must be above 0 (Tweens::MoveSpeed checks it).
    SpeedNode(Getter getter, Setter setter, Vec3 to, float speed)
        : TweenNode(0), getter_(std::move(getter)), setter_(std::move(setter)), to_(to), speed_(speed) {}

    double LoopDuration() const override { return started() ? length_ : Distance(getter_(), to_) / speed_; }

protected:
    void Startup() override {
        from_ = getter_();
        length_ = Distance(from_, to_) / speed_;
    }
    bool Apply(float eased, std::int64_t) override {
        // The end is the target point itself, so arrival can be tested with ==.
        setter_(eased >= 1 ? to_ : Lerp(from_, to_, eased));
        return true;
    }

private:
    Getter getter_;
    Setter setter_;
    Vec3 from_;
    Vec3 to_;
    float speed_;
    double length_ = 0;  // seconds, fixed when the move starts
};

}  // namespace engine
