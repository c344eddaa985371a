/*
 * Builds a single four-corner polygon around the offset, counter-clockwise from the lower left.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/GameObject.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    sized_ = true;
    MarkDirty();
}

ColliderGeometry BoxCollider2D::Geometry() {
    if (!sized_) {
        // Set even when no outline is found, so the fit is tried only once and later builds keep
        // this size.
        sized_ = true;
        if (auto outline = SpriteOutlineOf(*gameObject())) {
            size_ = {outline->bounds.width, outline->bounds.height};
            SetOffset(outline->bounds.Center());
        }
    }
    Vec2 h = size_ / 2, o = offset();
    ColliderGeometry g;
    g.polygons.push_back(
        {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}});
    return g;
}

}  // namespace engine
