#pragma once
// A circle collider. Its radius scales with the larger of the object's world x and y scale. Unless the
// radius is set, the first build fits it to the sprite (half its larger side; 0.5 without one).
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public ComponentOf<CircleCollider2D, Collider2D> {
public:
    const char* TypeName() const override { return "CircleCollider2D"; }
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    ColliderGeometry Geometry() override;

private:
    float radius_ = 0.5f;
    bool sized_ = false;
};

}  // namespace engine
