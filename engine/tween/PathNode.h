#pragma once
// A move along a smooth curve through points. The curve is a Catmull-Rom spline through the start
// (the target's position when the tween is first reached) and the given points; progress is measured
// along its length, sampled `resolution` times per segment, so the speed stays even.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class CatmullRomPath {
public:
    // Repeated neighbouring points are dropped: a zero-length segment would make the curve loop.
    CatmullRomPath(std::vector<Vec3> points, int resolution);
    // The point at `fraction` of the length, clamped to [0,1].
    Vec3 At(float fraction) const;
    float Length() const { return lengths_.empty() ? 0.f : lengths_.back(); }

private:
    Vec3 OnSegment(std::size_t segment, float u) const;

    std::vector<Vec3> points_;
    std::vector<float> lengths_;  // length from the start at each sample
    int resolution_;
};

class PathNode final : public TweenNode {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    PathNode(Getter getter, Setter setter, std::vector<Vec3> points, float duration, int resolution);

protected:
    void Startup() override;
    bool Apply(float eased, std::int64_t loop) override;

private:
    Getter getter_;
    Setter setter_;
    std::vector<Vec3> points_;
    int resolution_;
    CatmullRomPath path_;
};

}  // namespace engine
