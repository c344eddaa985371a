/*
 * Keeps a collider's settings and answers queries about the shape that PhysicsWorld2D builds from
 * them. Enabling registers the collider with the world; disabling or destroying it unregisters it.
 * Setters that alter the shape mark it dirty, and the queries on body and shape call Sync first,
 * so that they see pending changes applied.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

namespace {
Collider2D::OutlineProvider& Provider() {
    // Built on first use, so a provider can be set even during static initialisation.
    static Collider2D::OutlineProvider provider;
    return provider;
}
}  // namespace

// Copies settings only; the copy starts dirty with no fixtures and gets its own when it is built.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o),
      isTrigger_(o.isTrigger_),
      offset_(o.offset_),
      friction_(o.friction_),
      bounciness_(o.bounciness_) {}

Collider2D::~Collider2D() { PhysicsWorld2D::Get().Unregister(this); }

void Collider2D::OnEnable() { PhysicsWorld2D::Get().Register(this); }
void Collider2D::OnDisable() { PhysicsWorld2D::Get().Unregister(this); }

void Collider2D::MarkDirty() {
    dirty_ = true;
    PhysicsWorld2D::Get().MarkShapesDirty();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    MarkDirty();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    MarkDirty();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    // Applied to the live fixtures directly, with no rebuild. Box2D keeps the old friction on
    // contacts that already exist.
    for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

const std::string& Collider2D::tag() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return gameObject() ? gameObject()->tag() : none;
}

bool Collider2D::CompareTag(std::string_view tag) const {
    return gameObject() && gameObject()->CompareTag(tag);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    PhysicsWorld2D::Get().Sync();
    return rigidbody_;
}

Rect Collider2D::bounds() const {
    PhysicsWorld2D::Get().Sync();
    if (fixtures_.empty() || !body_ || !body_->IsEnabled()) return {};
    // Circles and polygons have a single child shape, so index 0 covers each fixture; the boxes
    // are merged into one.
    b2AABB box = fixtures_.front()->GetAABB(0);
    for (b2Fixture* f : fixtures_) box.Combine(f->GetAABB(0));
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    PhysicsWorld2D::Get().Sync();
    if (!body_ || !body_->IsEnabled()) return false;
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](b2Fixture* f) { return f->TestPoint(PhysicsWorld2D::ToB2(worldPoint)); });
}

void Collider2D::SetOutlineProvider(OutlineProvider provider) { Provider() = std::move(provider); }

std::optional<SpriteOutline> Collider2D::SpriteOutlineOf(const GameObject& object) {
    if (!Provider()) return std::nullopt;
    return Provider()(object);
}

}  // namespace engine
