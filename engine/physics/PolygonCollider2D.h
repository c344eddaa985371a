#pragma once
// A collider of one closed outline, convex or not (split into convex pieces when built). Unless points are
// set, the first build takes the outline of the object's sprite, so a collider added after the sprite was
// chosen fits it; without a sprite it is a unit square.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public ComponentOf<PolygonCollider2D, Collider2D> {
public:
    const char* TypeName() const override { return "PolygonCollider2D"; }
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    // Takes the current sprite's outline now.
    void FitToSprite();

protected:
    ColliderGeometry Geometry() override;

private:
    std::vector<Vec2> points_;
    bool shaped_ = false;
};

}  // namespace engine
