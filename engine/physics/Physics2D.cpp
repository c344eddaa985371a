/*
 * Forwards each call to the single PhysicsWorld2D, created on first use; gravity is kept in its
 * b2World, not here.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

Vec2 Physics2D::gravity() { return PhysicsWorld2D::ToVec(PhysicsWorld2D::Get().world().GetGravity()); }
void Physics2D::SetGravity(Vec2 gravity) {
    PhysicsWorld2D::Get().world().SetGravity(PhysicsWorld2D::ToB2(gravity));
}
void Physics2D::Simulate(float seconds) { PhysicsWorld2D::Get().Simulate(seconds); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
    return PhysicsWorld2D::Get().OverlapPointAll(point);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) { return PhysicsWorld2D::Get().OverlapPoint(point); }

// Enabled components stay registered: rigid bodies are recreated at once, collider fixtures at the
// next step or query.
void Physics2D::Reset() { PhysicsWorld2D::Get().Reset(); }

}  // namespace engine
