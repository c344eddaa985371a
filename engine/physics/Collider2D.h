#pragma once
// Base of the 2D colliders: the shape that touches, triggers and takes taps. It attaches to the nearest
// Rigidbody2D on its object or above; without one it stands as static geometry of its own that follows
// its transform. Shapes follow the transform's world scale and are rebuilt lazily before the next step or
// query after any change. Lives while enabled on an active object.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// A sprite's extent in its object's local units: its rectangle and the outline a fitted collider takes.
struct SpriteOutline {
    Rect bounds;
    std::vector<Vec2> points;
};

// Convex pieces in the collider's local units (offset included): one circle, or polygons of 3..8 points.
struct ColliderGeometry {
    bool isCircle = false;
    Vec2 center;
    float radius = 0;
    std::vector<std::vector<Vec2>> polygons;
};

class Collider2D : public Component {
public:
    using OutlineProvider = std::function<std::optional<SpriteOutline>(const GameObject&)>;

    Collider2D() = default;
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    Rigidbody2D* attachedRigidbody() const;
    // World-space bounding rectangle of the built shape (empty when the collider is not in the world).
    Rect bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;

    // Who tells a collider about its object's sprite, for colliders that fit themselves to it.
    static void SetOutlineProvider(OutlineProvider provider);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The shape in local units; called at build time, so a first build may fit itself to the sprite.
    virtual ColliderGeometry Geometry() = 0;
    void MarkDirty();
    static std::optional<SpriteOutline> SpriteOutlineOf(const GameObject& object);

private:
    friend class PhysicsWorld2D;

    bool isTrigger_ = false;
    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;

    // Runtime only, never copied.
    std::vector<b2Fixture*> fixtures_;
    b2Body* body_ = nullptr;     // the body the fixtures hang on
    b2Body* ownBody_ = nullptr;  // static body of its own when no rigid body is attached
    Rigidbody2D* rigidbody_ = nullptr;
    bool dirty_ = true;
    // The pose the fixtures were built for: world scale and the place relative to the body.
    Vec2 builtScale_;
    Vec2 builtRelPosition_;
    float builtRelAngle_ = 0;
    Vec2 syncedPosition_;
    float syncedAngle_ = 0;
    // The change counts of its transform and every parent's, summed at the last sync; counts only grow,
    // so an equal sum over an unchanged chain means no placement on the chain was written since. The
    // chain's place version (World::PlaceVersion) at that sync says whether the chain is unchanged.
    std::uint64_t syncedMarks_ = ~std::uint64_t{0};
    std::uint64_t syncedPlace_ = 0;
};

}  // namespace engine
