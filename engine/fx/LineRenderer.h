#pragma once
// A line through points, drawn as a band whose width runs from startWidth to endWidth and whose colour
// follows a gradient over its length (startColor/endColor set a two-key gradient). Points are world
// positions, or local to the object when useWorldSpace is off. Sorting layer and order from Renderer2D.
#include <vector>

#include "engine/core/Component.h"
#include "engine/fx/Gradient.h"
#include "engine/scene2d/Renderer2D.h"

namespace engine {

class LineRenderer final : public ComponentOf<LineRenderer>, public Renderer2D {
public:
    const char* TypeName() const override { return "LineRenderer"; }

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);  // new points start at the last one (or the origin)
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);  // ignored out of range
    const std::vector<Vec3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    void SetWidth(float w) { startWidth_ = endWidth_ = w; }

    const Gradient& colorGradient() const { return gradient_; }
    void SetColorGradient(Gradient g) { gradient_ = std::move(g); }
    Color startColor() const { return gradient_.Evaluate(0); }
    void SetStartColor(Color c) { gradient_ = Gradient::Between(c, endColor()); }
    Color endColor() const { return gradient_.Evaluate(1); }
    void SetEndColor(Color c) { gradient_ = Gradient::Between(startColor(), c); }

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

    void Draw(const WorldDraw& draw) const override;

protected:
    void Awake() override;

private:
    std::vector<Vec3> positions_{{0, 0, 0}, {0, 0, 1}};
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Gradient gradient_;
    bool useWorldSpace_ = true;
};

}  // namespace engine
