#pragma once
// A tween of one value from a start to an end, read and written through functions, so any module can
// tween its own properties (sprites, materials, counters). With a getter the start is read when the
// tween is first reached, after its delay; without one the given start is used.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine {

namespace tweenmath {

inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline int Mix(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color Mix(Color a, Color b, float t) { return Lerp(a, b, t); }

inline float Snap(float v) { return std::round(v); }
inline int Snap(int v) { return v; }
inline Vec2 Snap(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }
inline Vec3 Snap(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
inline Color Snap(Color v) { return v; }

}  // namespace tweenmath

template <class T>
class ValueNode final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Adjusts start and end once the start is known (a rotation picks the short way round).
    using Prepare = std::function<void(T& from, T& to)>;

    ValueNode(Getter getter, Setter setter, T from, T to, float duration)
        : TweenNode(duration), getter_(std::move(getter)), setter_(std::move(setter)), from_(from), to_(to) {}

    void SetPrepare(Prepare prepare) { prepare_ = std::move(prepare); }

protected:
    void Startup() override {
        if (getter_) from_ = getter_();
        if (prepare_) prepare_(from_, to_);
    }
    bool Apply(float eased, std::int64_t) override {
        T v = tweenmath::Mix(from_, to_, eased);
        if (options().snapping) v = tweenmath::Snap(v);
        if (setter_) setter_(v);
        return true;
    }

private:
    Getter getter_;
    Setter setter_;
    Prepare prepare_;
    T from_;
    T to_;
};

}  // namespace engine
