#pragma once
// A trail left behind a moving object: it drops a point whenever the object has moved minVertexDistance
// and forgets points older than `time` seconds of game time, drawn from the object (width startWidth,
// gradient start) to the oldest point (endWidth, gradient end). Clear() wipes it; while not emitting
// it adds no points and the old ones run out. Sorting from Renderer2D.
#include <vector>

#include "engine/core/Component.h"
#include "engine/fx/Gradient.h"
#include "engine/scene2d/Renderer2D.h"

namespace engine {

class TrailRenderer final : public ComponentOf<TrailRenderer>, public Renderer2D {
public:
    const char* TypeName() const override { return "TrailRenderer"; }

    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds > 0 ? seconds : 0; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    const Gradient& colorGradient() const { return gradient_; }
    void SetColorGradient(Gradient g) { gradient_ = std::move(g); }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void Draw(const WorldDraw& draw) const override;

protected:
    void Awake() override;
    void OnEnable() override { Clear(); }
    void LateUpdate() override;

private:
    struct Point {
        Vec3 position;
        double born = 0;
    };
    float time_ = 0.5f;
    float minVertexDistance_ = 0.1f;
    float startWidth_ = 0.2f;
    float endWidth_ = 0;
    Gradient gradient_;
    bool emitting_ = true;
    std::vector<Point> points_;  // oldest first
};

}  // namespace engine
