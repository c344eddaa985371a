#pragma once
// A rectangle collider. Unless its size is set, the first build fits it to its object's sprite (1 x 1
// without one).
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    const char* TypeName() const override { return "BoxCollider2D"; }
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    ColliderGeometry Geometry() override;

private:
    Vec2 size_{1, 1};
    bool sized_ = false;
};

}  // namespace engine
