/*
 * Keeps a body's settings in fields and passes them on to a Box2D body while there is one. The
 * setters store first and then forward, so they also work before the component is enabled.
 * Velocity, position and rotation read the live body and fall back to the stored field or the
 * transform. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
}

// Velocities are read through the accessors, so a copy of a moving body starts with its live
// speed. body_ and the step state keep their defaults, so two components never share one body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : ComponentOf<Rigidbody2D>(o),
      type_(o.type_),
      simulated_(o.simulated_),
      gravityScale_(o.gravityScale_),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      freezeRotation_(o.freezeRotation_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}

Rigidbody2D::~Rigidbody2D() { PhysicsWorld2D::Get().Unregister(this); }

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Get().Register(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld2D::Get().Unregister(this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    PhysicsWorld2D::Get().RebuildBody(this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
    PhysicsWorld2D::Get().MarkChanged();
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? PhysicsWorld2D::ToVec(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(PhysicsWorld2D::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    // Divides by radians per degree: pi radians per second reads as 180.
    return body_ ? body_->GetAngularVelocity() / kDegToRad : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    // Zero and negative masses become 0.0001, so the stored mass stays positive.
    mass_ = mass > 0 ? mass : 0.0001f;
    ApplyMassData();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}

Vec2 Rigidbody2D::position() const {
    if (body_) return PhysicsWorld2D::ToVec(body_->GetPosition());
    Vec3 p = transform().position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() / kDegToRad : transform().worldRotationZ();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) {
        body_->ApplyForceToCenter(PhysicsWorld2D::ToB2(force), true);
        // Only a non-zero Force is flagged as waiting; an impulse has already changed the
        // velocity.
        if (force.x != 0 || force.y != 0) forcePending_ = true;
    } else {
        body_->ApplyLinearImpulseToCenter(PhysicsWorld2D::ToB2(force), true);
    }
}

void Rigidbody2D::MovePosition(Vec2 target) {
    // Without a body the transform moves at once and keeps its z. With one, only the target is
    // recorded, and a later call before the step replaces it.
    if (!body_) {
        Vec3 p = transform().position();
        transform().SetPosition({target.x, target.y, p.z});
        return;
    }
    hasMove_ = true;
    moveTarget_ = target;
}

// Box2D derives mass from the shapes' areas; the body keeps the mass it was given, as authored.
void Rigidbody2D::ApplyMassData() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Starts again from the shapes' own mass, so the ratio is not taken from an earlier override.
    // With shape mass 4, inertia 2 and mass_ 1, k is 0.25 and the inertia becomes 0.5.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass > 0) {
        float k = mass_ / md.mass;
        md.I *= k;
        md.mass = mass_;
    } else {
        // There is no shape mass to divide by, so the inertia cannot be scaled and is set to zero.
        md.mass = mass_;
        md.I = 0;
    }
    body_->SetMassData(&md);
}

}  // namespace engine
