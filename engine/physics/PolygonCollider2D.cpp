/*
 * Holds one outline and hands it to the collider build as convex pieces. Both ways of choosing the
 * outline end in SetPoints, which sets shaped_, so Geometry fits to the sprite only if neither ran
 * before it.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ConvexPieces.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shaped_ = true;
    MarkDirty();
}

void PolygonCollider2D::FitToSprite() {
    auto outline = gameObject() ? SpriteOutlineOf(*gameObject()) : std::nullopt;
    // Fewer than three points enclose no area, so the sprite's bounds stand in as a rectangle.
    if (outline && outline->points.size() >= 3)
        SetPoints(outline->points);
    else if (outline)
        SetPoints({{outline->bounds.x, outline->bounds.y},
                   {outline->bounds.x + outline->bounds.width, outline->bounds.y},
                   {outline->bounds.x + outline->bounds.width, outline->bounds.y + outline->bounds.height},
                   {outline->bounds.x, outline->bounds.y + outline->bounds.height}});
    else
        SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

ColliderGeometry PolygonCollider2D::Geometry() {
    if (!shaped_) FitToSprite();
    std::vector<Vec2> moved;
    moved.reserve(points_.size());
    // The offset goes into a copy, so repeated builds do not add it to points_ twice.
    for (Vec2 p : points_) moved.push_back(p + offset());
    ColliderGeometry g;
    g.polygons = ConvexPieces(moved);
    return g;
}

}  // namespace engine
