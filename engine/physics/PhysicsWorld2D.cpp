#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr Vec2 kDefaultGravity{0, -9.81f};
constexpr float kPoseEpsilon = 1e-6f;

Vec2 Rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) <= kPoseEpsilon && std::abs(a.y - b.y) <= kPoseEpsilon; }
bool Near(float a, float b) { return std::abs(a - b) <= kPoseEpsilon; }

b2BodyType BodyTypeOf(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Box2D rejects slivers; a piece thinner than this is dropped.
float TwiceArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

}  // namespace

PhysicsWorld2D& PhysicsWorld2D::Get() {
    // Never destroyed: components may unregister from static destructors at exit.
    static PhysicsWorld2D* instance = new PhysicsWorld2D;
    return *instance;
}

PhysicsWorld2D::PhysicsWorld2D() : world_(std::make_unique<b2World>(ToB2(kDefaultGravity))) {
    RegisterPhysicsTypes();   // also anchors the registration in any binary that uses physics
    world_->SetContactListener(this);
    world_->SetAllowSleeping(false);   // taps and moved static colliders must always wake contacts
    World::hooks().reset.Connect([] { Get().Reset(); });
}

void PhysicsWorld2D::Hook() {
    auto& signal = World::hooks().afterFixedStep;
    if (hook_ != 0 && !signal.Empty()) return;
    hook_ = signal.Connect([] { Get().Simulate(Time::fixedDeltaTime()); });
}

void PhysicsWorld2D::Unhook() {
    World::hooks().afterFixedStep.Disconnect(hook_);
    hook_ = 0;
}

void PhysicsWorld2D::Register(Rigidbody2D* rb) {
    if (rb->body_) return;
    Hook();
    Transform& t = rb->transform();
    b2BodyDef def;
    def.type = BodyTypeOf(rb->type_);
    Vec3 p = t.position();
    def.position = {p.x, p.y};
    def.angle = t.worldRotationZ() * kDegToRad;
    def.linearVelocity = ToB2(rb->velocity_);
    def.angularVelocity = rb->angularVelocity_ * kDegToRad;
    def.gravityScale = rb->gravityScale_;
    def.linearDamping = rb->drag_;
    def.angularDamping = rb->angularDrag_;
    def.fixedRotation = rb->freezeRotation_;
    def.enabled = rb->simulated_;
    def.userData.pointer = static_cast<uintptr_t>(rb->Id());
    rb->body_ = world_->CreateBody(&def);
    rb->ApplyMassData();   // Box2D leaves a body without shapes massless until its first fixture
    rb->syncedPosition_ = {p.x, p.y};
    rb->syncedAngle_ = t.worldRotationZ();
    rb->hasMove_ = false;
    bodies_.push_back(rb);
    attachmentsDirty_ = true;
}

void PhysicsWorld2D::Unregister(Rigidbody2D* rb) {
    std::erase(bodies_, rb);
    if (!rb->body_) return;
    rb->velocity_ = ToVec(rb->body_->GetLinearVelocity());
    rb->angularVelocity_ = rb->body_->GetAngularVelocity() / kDegToRad;
    DetachCollidersOf(rb->body_);
    world_->DestroyBody(rb->body_);
    rb->body_ = nullptr;
    attachmentsDirty_ = true;
}

void PhysicsWorld2D::RebuildBody(Rigidbody2D* rb) {
    if (!rb->body_) return;
    rb->body_->SetType(BodyTypeOf(rb->type_));
    rb->ApplyMassData();
}

void PhysicsWorld2D::Register(Collider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end()) return;
    Hook();
    colliders_.push_back(c);
    c->dirty_ = true;
    attachmentsDirty_ = true;
}

void PhysicsWorld2D::Unregister(Collider2D* c) {
    auto it = std::find(colliders_.begin(), colliders_.end(), c);
    if (it == colliders_.end()) return;
    DetachCollider(*c);
    colliders_.erase(it);
}

void PhysicsWorld2D::DetachCollidersOf(b2Body* body) {
    for (Collider2D* c : colliders_)
        if (c->body_ == body) {
            DestroyFixtures(*c);
            c->body_ = nullptr;
            c->rigidbody_ = nullptr;
        }
}

// The nearest enabled body on the collider's object or above it.
Rigidbody2D* PhysicsWorld2D::BodyFor(Collider2D& c) {
    for (GameObject* g = c.gameObject(); g; g = g->parent())
        for (Rigidbody2D* rb : g->GetComponents<Rigidbody2D>())
            if (rb->body_) return rb;
    return nullptr;
}

void PhysicsWorld2D::AttachCollider(Collider2D& c) {
    Rigidbody2D* target = BodyFor(c);
    if (target) {
        c.rigidbody_ = target;
        c.body_ = target->body_;
    } else {
        Transform& t = c.transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        Vec3 p = t.position();
        def.position = {p.x, p.y};
        def.angle = t.worldRotationZ() * kDegToRad;
        c.ownBody_ = world_->CreateBody(&def);
        c.body_ = c.ownBody_;
        c.syncedPosition_ = {p.x, p.y};
        c.syncedAngle_ = t.worldRotationZ();
    }
    BuildFixtures(c);
}

void PhysicsWorld2D::DetachCollider(Collider2D& c) {
    DestroyFixtures(c);
    if (c.ownBody_) world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
    c.body_ = nullptr;
    c.rigidbody_ = nullptr;
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
    if (c.body_)
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    c.fixtures_.clear();
    if (c.rigidbody_) c.rigidbody_->ApplyMassData();
}

void PhysicsWorld2D::BuildFixtures(Collider2D& c) {
    DestroyFixtures(c);
    c.dirty_ = false;
    Transform& t = c.transform();
    Vec3 scale = t.lossyScale();
    c.builtScale_ = {scale.x, scale.y};
    Vec2 bodyPos = ToVec(c.body_->GetPosition());
    float bodyAngle = c.body_->GetAngle();
    Vec3 origin = t.position();
    c.builtRelPosition_ = Rotate(Vec2{origin.x, origin.y} - bodyPos, -bodyAngle);
    c.builtRelAngle_ = t.worldRotationZ() - bodyAngle / kDegToRad;

    auto toBody = [&](Vec2 local) {
        Vec3 w = t.TransformPoint(Vec3(local));
        return ToB2(Rotate(Vec2{w.x, w.y} - bodyPos, -bodyAngle));
    };
    b2FixtureDef def;
    def.isSensor = c.isTrigger_;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.density = 1;
    def.userData.pointer = static_cast<uintptr_t>(c.Id());

    AddShapes(c, c.Geometry(), def, toBody, std::max(std::abs(scale.x), std::abs(scale.y)));
    if (c.rigidbody_) c.rigidbody_->ApplyMassData();
}

void PhysicsWorld2D::AddShapes(Collider2D& c, const ColliderGeometry& g, b2FixtureDef& def,
                               const std::function<b2Vec2(Vec2)>& toBody, float radiusScale) {
    if (g.isCircle) {
        const float r = g.radius * radiusScale;
        if (r <= 0) return;
        b2CircleShape shape;
        shape.m_p = toBody(g.center);
        shape.m_radius = r;
        def.shape = &shape;
        c.fixtures_.push_back(c.body_->CreateFixture(&def));
        return;
    }
    for (const auto& piece : g.polygons) {
        if (piece.size() < 3 || piece.size() > b2_maxPolygonVertices) continue;
        std::vector<Vec2> mapped;
        b2Vec2 pts[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < piece.size(); ++i) {
            pts[i] = toBody(piece[i]);
            mapped.push_back(ToVec(pts[i]));
        }
        if (std::abs(TwiceArea(mapped)) < 1e-5f) continue;
        b2PolygonShape shape;
        shape.Set(pts, static_cast<int32>(piece.size()));
        def.shape = &shape;
        c.fixtures_.push_back(c.body_->CreateFixture(&def));
    }
}

void PhysicsWorld2D::ResolveAttachments() {
    attachmentsDirty_ = false;
    for (Collider2D* c : colliders_) {
        Rigidbody2D* target = BodyFor(*c);
        bool attached = c->body_ != nullptr;
        if (!attached || target != c->rigidbody_) {
            DetachCollider(*c);
            AttachCollider(*c);
        }
    }
}

void PhysicsWorld2D::SyncBody(Rigidbody2D& rb) {
    Transform& t = rb.transform();
    Vec3 p = t.position();
    float angle = t.worldRotationZ();
    if (!Near(Vec2{p.x, p.y}, rb.syncedPosition_) || !Near(angle, rb.syncedAngle_)) {
        rb.body_->SetTransform({p.x, p.y}, angle * kDegToRad);
        rb.syncedPosition_ = {p.x, p.y};
        rb.syncedAngle_ = angle;
    }
}

void PhysicsWorld2D::SyncCollider(Collider2D& c) {
    Transform& t = c.transform();
    if (c.ownBody_) {
        Vec3 p = t.position();
        float angle = t.worldRotationZ();
        if (!Near(Vec2{p.x, p.y}, c.syncedPosition_) || !Near(angle, c.syncedAngle_)) {
            c.ownBody_->SetTransform({p.x, p.y}, angle * kDegToRad);
            c.syncedPosition_ = {p.x, p.y};
            c.syncedAngle_ = angle;
        }
    }
    Vec3 scale = t.lossyScale();
    bool rebuild = c.dirty_ || !Near(Vec2{scale.x, scale.y}, c.builtScale_);
    if (!rebuild && c.rigidbody_ && c.gameObject() != c.rigidbody_->gameObject()) {
        Vec2 bodyPos = ToVec(c.body_->GetPosition());
        float bodyAngle = c.body_->GetAngle();
        Vec3 origin = t.position();
        Vec2 rel = Rotate(Vec2{origin.x, origin.y} - bodyPos, -bodyAngle);
        float relAngle = t.worldRotationZ() - bodyAngle / kDegToRad;
        rebuild = !Near(rel, c.builtRelPosition_) || !Near(relAngle, c.builtRelAngle_);
    }
    if (rebuild) BuildFixtures(c);
}

void PhysicsWorld2D::Sync() {
    if (stepping_) return;
    if (attachmentsDirty_) ResolveAttachments();
    for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
    for (Collider2D* c : colliders_)
        if (c->body_) SyncCollider(*c);
}

void PhysicsWorld2D::BeforeStep(float seconds) {
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->hasMove_ || seconds <= 0) continue;
        rb->velocityBeforeMove_ = ToVec(rb->body_->GetLinearVelocity());
        Vec2 from = ToVec(rb->body_->GetPosition());
        rb->body_->SetLinearVelocity(ToB2((rb->moveTarget_ - from) / seconds));
    }
}

void PhysicsWorld2D::AfterStep() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (rb->hasMove_) {
            rb->hasMove_ = false;
            body->SetTransform(ToB2(rb->moveTarget_), body->GetAngle());
            body->SetLinearVelocity(ToB2(rb->velocityBeforeMove_));
        }
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        Transform& t = rb->transform();
        Vec2 p = ToVec(body->GetPosition());
        float angle = body->GetAngle() / kDegToRad;
        if (!Near(p, rb->syncedPosition_)) {
            Vec3 old = t.position();
            t.SetPosition({p.x, p.y, old.z});
        }
        if (!Near(angle, rb->syncedAngle_)) {
            Transform* parent = t.parent();
            Vec3 e = t.localEulerAngles();
            e.z = angle - (parent ? parent->worldRotationZ() : 0.f);
            t.SetLocalEulerAngles(e);
        }
        Vec3 now = t.position();
        rb->syncedPosition_ = {now.x, now.y};
        rb->syncedAngle_ = t.worldRotationZ();
    }
}

void PhysicsWorld2D::Simulate(float seconds) {
    Sync();
    BeforeStep(seconds);
    stepping_ = true;
    world_->Step(seconds, 8, 3);
    stepping_ = false;
    AfterStep();
    Sync();   // child colliders follow their moved parents before triggers are measured
    QueueTriggerChanges();
    Deliver();
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vec2 point) {
    Sync();
    std::vector<Collider2D*> hits;
    for (Collider2D* c : colliders_) {
        if (!c->body_ || !c->body_->IsEnabled()) continue;
        for (b2Fixture* f : c->fixtures_)
            if (f->TestPoint(ToB2(point))) {
                hits.push_back(c);
                break;
            }
    }
    // Later-enabled first, then nearest the camera (stable keeps that order among equal z).
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(),
                     [](Collider2D* a, Collider2D* b) { return a->transform().position().z < b->transform().position().z; });
    return hits;
}

void PhysicsWorld2D::Reset() {
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->body_ = nullptr;
        c->rigidbody_ = nullptr;
        c->dirty_ = true;
    }
    for (Rigidbody2D* rb : bodies_) rb->body_ = nullptr;
    world_->SetContactListener(nullptr);
    world_ = std::make_unique<b2World>(ToB2(kDefaultGravity));
    world_->SetContactListener(this);
    world_->SetAllowSleeping(false);
    // Components still enabled get fresh bodies on the next sync.
    std::vector<Rigidbody2D*> bodies = std::move(bodies_);
    bodies_.clear();
    for (Rigidbody2D* rb : bodies) Register(rb);
    touching_.clear();
    triggerPairs_.clear();
    events_.clear();
    attachmentsDirty_ = true;
    Unhook();
    if (!bodies_.empty() || !colliders_.empty()) Hook();
}

}  // namespace engine
