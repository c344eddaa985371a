/*
 * Describes one circle centred on the offset, fitted to the sprite at most once.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    sized_ = true;
    MarkDirty();
}

ColliderGeometry CircleCollider2D::Geometry() {
    if (!sized_) {
        sized_ = true;
        if (auto outline = SpriteOutlineOf(*gameObject())) {
            // A 4 x 2 sprite gives radius 2, so the circle covers the longer side and overhangs
            // the shorter.
            radius_ = std::max(outline->bounds.width, outline->bounds.height) / 2;
            SetOffset(outline->bounds.Center());
        }
    }
    ColliderGeometry g;
    g.isCircle = true;
    g.center = offset();
    g.radius = radius_;
    return g;
}

}  // namespace engine
