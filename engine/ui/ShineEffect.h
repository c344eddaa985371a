#pragma once
// A gleam over the graphic on the same object: a bright band across its rectangle, drawn above it.
// location 0..1 moves the band across (from one side to the other along the rotation), width 0..1
// is the band's share of the rectangle, softness 0.01..1 blurs its edges, brightness 0..1 its
// strength, rotation (degrees) its angle, highlight 0..1 a brighter core. Values are clamped on write.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct GraphicMesh;

class ShineEffect final : public ComponentOf<ShineEffect> {
public:
    const char* TypeName() const override { return "ShineEffect"; }

    float location() const { return location_; }
    void SetLocation(float v);
    float width() const { return width_; }
    void SetWidth(float v);
    float softness() const { return softness_; }
    void SetSoftness(float v);
    float brightness() const { return brightness_; }
    void SetBrightness(float v);
    float rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    float highlight() const { return highlight_; }
    void SetHighlight(float v);

    // Adds the band, clipped to the rectangle, in local coordinates.
    void AppendBand(GraphicMesh& mesh, Rect rect, float alpha) const;

private:
    float location_ = 0;
    float width_ = 0.25f;
    float softness_ = 1;
    float brightness_ = 1;
    float rotation_ = 135;
    float highlight_ = 1;
};

}  // namespace engine
