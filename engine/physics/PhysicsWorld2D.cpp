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
// An absolute tolerance, used for world units, degrees and scale alike. From 16 upwards
// neighbouring floats lie further apart than this, so Near then amounts to equality.
constexpr float kPoseEpsilon = 1e-6f;

// Turns counter-clockwise: (1, 0) by a quarter turn gives (0, 1). Passing the negated body angle
// takes a world offset into the body's frame.
Vec2 Rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

bool Near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= kPoseEpsilon && std::abs(a.y - b.y) <= kPoseEpsilon;
}
bool Near(float a, float b) { return std::abs(a - b) <= kPoseEpsilon; }

b2BodyType BodyTypeOf(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the three enumerators.
    return b2_dynamicBody;
}

// Box2D rejects slivers; a piece thinner than this is dropped.
float TwiceArea(const std::vector<Vec2>& p) {
    // Shoelace sum, positive for counter-clockwise points and negative for clockwise, so callers
    // compare its absolute value. The unit square (0,0), (1,0), (1,1), (0,1) gives 2.
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

// A transform's world position, z rotation and scale from one walk up its parents, computed exactly as
// Transform's own position(), worldRotationZ() and lossyScale(): syncing asks all three of every
// collider at every step.
struct Pose {
    Vec3 position;
    float rotationZ;
    Vec3 scale;
};

Vec3 RotateZ(Vec3 v, float degrees) {
    // Skipping the trigonometry returns unrotated vectors bit for bit.
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Pose WorldPose(const Transform& t) {
    Pose pose{t.localPosition(), t.localEulerAngles().z, t.localScale()};
    // Each parent scales, then turns, then shifts the pose gathered so far. A child at (2, 0)
    // under a parent at (10, 0) with scale 2 and rotation 90 becomes (4, 0), then (0, 4), then
    // (10, 4). Rotations just add up and are not wrapped to 360.
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        const Vec3 s = p->localScale();
        const float z = p->localEulerAngles().z;
        const Vec3 scaled{pose.position.x * s.x, pose.position.y * s.y, pose.position.z * s.z};
        pose.position = p->localPosition() + RotateZ(scaled, z);
        pose.rotationZ += z;
        pose.scale = {pose.scale.x * s.x, pose.scale.y * s.y, pose.scale.z * s.z};
    }
    return pose;
}

// In one walk up the chain: the sum of its change marks, and when asked its place version (as
// World::PlaceVersion; reading it costs another load per object).
struct Chain {
    std::uint64_t marks = 0, place = 0;
};
Chain ChainOf(Transform& t, bool withPlace) {
    Chain chain;
    for (Transform* p = &t; p; p = p->parent()) {
        chain.marks += detail::markCounts[p->Mark()];
        if (const GameObject* g = p->gameObject(); g && withPlace)
            chain.place = std::max(chain.place, g->ownVersion());
    }
    return chain;
}

}  // namespace

PhysicsWorld2D& PhysicsWorld2D::Get() {
    // Never destroyed: components may unregister from static destructors at exit.
    static PhysicsWorld2D* instance = new PhysicsWorld2D;
    return *instance;
}

PhysicsWorld2D::PhysicsWorld2D() : world_(std::make_unique<b2World>(ToB2(kDefaultGravity))) {
    RegisterPhysicsTypes();  // also anchors the registration in any binary that uses physics
    world_->SetContactListener(this);
    world_->SetAllowSleeping(false);  // taps and moved static colliders must always wake contacts
    World::hooks().reset.Connect([] { Get().Reset(); });
}

void PhysicsWorld2D::Hook() {
    auto& signal = World::hooks().afterFixedStep;
    // A set hook_ with an empty signal means the connection was dropped from outside, so it
    // connects again.
    if (hook_ != 0 && !signal.Empty()) return;
    hook_ = signal.Connect([] { Get().Simulate(Time::fixedDeltaTime()); });
}

void PhysicsWorld2D::Unhook() {
    World::hooks().afterFixedStep.Disconnect(hook_);
    hook_ = 0;
}

void PhysicsWorld2D::Register(Rigidbody2D* rb) {
    // An existing body means it is already registered; going on would create a second one and list
    // the component twice.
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
    rb->ApplyMassData();  // Box2D leaves a body without shapes massless until its first fixture
    // Body and transform agree at this point. Recording that pose keeps the next SyncBody from
    // taking it for a move.
    rb->syncedPosition_ = {p.x, p.y};
    rb->syncedAngle_ = t.worldRotationZ();
    rb->hasMove_ = false;
    rb->forcePending_ = false;
    bodies_.push_back(rb);
    // Colliders on this object or below it may so far hang on another body or on a static one of
    // their own, so the attachments must be resolved again.
    attachmentsDirty_ = true;
    ++changes_;
}

void PhysicsWorld2D::Unregister(Rigidbody2D* rb) {
    std::erase(bodies_, rb);
    if (!rb->body_) return;
    // Velocities are saved on the component, where Register reads them, so a body that is switched
    // off and on again resumes its motion.
    rb->velocity_ = ToVec(rb->body_->GetLinearVelocity());
    rb->angularVelocity_ = rb->body_->GetAngularVelocity() / kDegToRad;
    // DestroyBody also frees the body's fixtures, so colliders must let go of theirs first or they
    // would keep dangling pointers.
    DetachCollidersOf(rb->body_);
    world_->DestroyBody(rb->body_);
    rb->body_ = nullptr;
    attachmentsDirty_ = true;
    ++changes_;
}

void PhysicsWorld2D::RebuildBody(Rigidbody2D* rb) {
    if (!rb->body_) return;
    rb->body_->SetType(BodyTypeOf(rb->type_));
    // Box2D's SetType recomputes the mass from the fixtures, so the component's own mass data has
    // to be applied again.
    rb->ApplyMassData();
    ++changes_;
}

void PhysicsWorld2D::Register(Collider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end()) return;
    Hook();
    colliders_.push_back(c);
    // No shape is built here; the next Sync finds the collider without a body, attaches it and
    // builds its fixtures.
    c->dirty_ = true;
    attachmentsDirty_ = true;
    ++changes_;
}

void PhysicsWorld2D::Unregister(Collider2D* c) {
    auto it = std::find(colliders_.begin(), colliders_.end(), c);
    if (it == colliders_.end()) return;
    DetachCollider(*c);
    colliders_.erase(it);
    ++changes_;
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
    // Walks from the collider's object upwards and takes the first component that has a Box2D
    // body, so a nearer one without a body is passed over.
    for (GameObject* g = c.gameObject(); g; g = g->parent())
        for (Rigidbody2D* rb : g->GetComponents<Rigidbody2D>())
            if (rb->body_) return rb;
    return nullptr;
}

void PhysicsWorld2D::AttachCollider(Collider2D& c) {
    Rigidbody2D* target = BodyFor(c);
    if (target) {
        // The fixtures are placed relative to the body: a body whose object was moved since the last
        // sync must stand there first, or the shape stays behind at the offset of the move.
        SyncBody(*target);
        c.rigidbody_ = target;
        c.body_ = target->body_;
    } else {
        Transform& t = c.transform();
        b2BodyDef def;
        // Without a Rigidbody2D the collider gets a private static body at its own pose, which
        // SyncCollider moves along with the transform.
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
    // Fixtures go first, while body_ and rigidbody_ are still set: one is needed to destroy them,
    // the other to update the mass.
    DestroyFixtures(c);  // marks the change
    if (c.ownBody_) world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
    c.body_ = nullptr;
    c.rigidbody_ = nullptr;
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
    ++changes_;
    if (c.body_)
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    c.fixtures_.clear();
    if (c.rigidbody_) c.rigidbody_->ApplyMassData();
}

void PhysicsWorld2D::BuildFixtures(Collider2D& c) {
    DestroyFixtures(c);  // marks the change
    c.dirty_ = false;
    Transform& t = c.transform();
    Vec3 scale = t.lossyScale();
    // Scale is baked into the shapes, so it is remembered to let SyncCollider notice a change and
    // rebuild.
    c.builtScale_ = {scale.x, scale.y};
    Vec2 bodyPos = ToVec(c.body_->GetPosition());
    float bodyAngle = c.body_->GetAngle();
    Vec3 origin = t.position();
    // The pose in the body's frame, later used to notice a child collider shifting against its
    // body. With the body at (5, 0) turned by 90 degrees and the collider at (5, 2), the offset
    // (0, 2) becomes (2, 0).
    c.builtRelPosition_ = Rotate(Vec2{origin.x, origin.y} - bodyPos, -bodyAngle);
    c.builtRelAngle_ = t.worldRotationZ() - bodyAngle / kDegToRad;

    // Takes a point from the collider's space through the world into the body's frame, where Box2D
    // expects shape coordinates.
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

    // A Box2D circle cannot become an ellipse, so the larger absolute scale is used: scale (2, -3)
    // turns radius 0.5 into 1.5.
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
        // The upper bound also protects the fixed-size pts array below. An oversized piece is
        // skipped, not split.
        if (piece.size() < 3 || piece.size() > b2_maxPolygonVertices) continue;
        std::vector<Vec2> mapped;
        b2Vec2 pts[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < piece.size(); ++i) {
            pts[i] = toBody(piece[i]);
            mapped.push_back(ToVec(pts[i]));
        }
        // Measured after mapping, so a sound piece flattened by a near-zero scale is dropped as
        // well.
        if (std::abs(TwiceArea(mapped)) < 1e-5f) continue;
        b2PolygonShape shape;
        shape.Set(pts, static_cast<int32>(piece.size()));
        def.shape = &shape;
        // CreateFixture clones the shape, so a local one is enough.
        c.fixtures_.push_back(c.body_->CreateFixture(&def));
    }
}

void PhysicsWorld2D::ResolveAttachments() {
    attachmentsDirty_ = false;
    for (Collider2D* c : colliders_) {
        Rigidbody2D* target = BodyFor(*c);
        // A collider cut loose by DetachCollidersOf has no body and is attached again even if its
        // target is unchanged; one whose target is the same keeps its fixtures.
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
    // Compares the transform with the last agreed pose rather than with the body, so only writes
    // made on the engine side are pushed into Box2D.
    if (!Near(Vec2{p.x, p.y}, rb.syncedPosition_) || !Near(angle, rb.syncedAngle_)) {
        rb.body_->SetTransform({p.x, p.y}, angle * kDegToRad);
        rb.syncedPosition_ = {p.x, p.y};
        rb.syncedAngle_ = angle;
        ++changes_;
    }
}

void PhysicsWorld2D::SyncCollider(Collider2D& c, bool sameAttachments, bool sameTree) {
    // A collider whose chain saw no write and no change of parents keeps its pose, whatever changed
    // elsewhere in the tree; one placed relative to a body on another object also follows that body,
    // so it is always measured. The place is read only when the tree changed: every sync after a
    // change of the tree brings each collider's kept place up to date, and none can change without one.
    const Chain chain = ChainOf(c.transform(), !sameTree);
    const bool ownPlace = !c.rigidbody_ || c.gameObject() == c.rigidbody_->gameObject();
    if (sameAttachments && ownPlace && !c.dirty_ && chain.marks == c.syncedMarks_ &&
        (sameTree || chain.place == c.syncedPlace_))
        return;
    c.syncedMarks_ = chain.marks;
    if (!sameTree) c.syncedPlace_ = chain.place;
    const Pose pose = WorldPose(c.transform());
    const Vec2 at{pose.position.x, pose.position.y};
    if (c.ownBody_) {
        if (!Near(at, c.syncedPosition_) || !Near(pose.rotationZ, c.syncedAngle_)) {
            c.ownBody_->SetTransform({at.x, at.y}, pose.rotationZ * kDegToRad);
            c.syncedPosition_ = at;
            c.syncedAngle_ = pose.rotationZ;
            ++changes_;
        }
    }
    bool rebuild = c.dirty_ || !Near(Vec2{pose.scale.x, pose.scale.y}, c.builtScale_);
    if (!rebuild && c.rigidbody_ && c.gameObject() != c.rigidbody_->gameObject()) {
        Vec2 bodyPos = ToVec(c.body_->GetPosition());
        float bodyAngle = c.body_->GetAngle();
        Vec2 rel = Rotate(at - bodyPos, -bodyAngle);
        float relAngle = pose.rotationZ - bodyAngle / kDegToRad;
        rebuild = !Near(rel, c.builtRelPosition_) || !Near(relAngle, c.builtRelAngle_);
    }
    if (rebuild) BuildFixtures(c);
}

void PhysicsWorld2D::Sync() {
    if (stepping_) return;
    // Asked several times a frame: nothing to bring over while no transform was written, no object
    // moved in the tree and no shape changed since the last time.
    const std::uint64_t writes = detail::transformWrites, tree = World::TreeVersion();
    if (!attachmentsDirty_ && !shapesDirty_ && writes == syncedWrites_ && tree == syncedTree_) return;
    const bool sameAttachments = !attachmentsDirty_, sameTree = tree == syncedTree_;
    if (attachmentsDirty_) ResolveAttachments();
    shapesDirty_ = false;
    for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
    for (Collider2D* c : colliders_)
        if (c->body_) SyncCollider(*c, sameAttachments, sameTree);
    syncedWrites_ = detail::transformWrites;
    syncedTree_ = World::TreeVersion();
}

void PhysicsWorld2D::BeforeStep(float seconds) {
    for (Rigidbody2D* rb : bodies_) {
        // A requested move becomes the velocity that reaches the target in one step: from (1, 0)
        // to (2, 0) in 0.02 s takes 50 units per second. A zero step is left out, as it would
        // divide by zero.
        if (!rb->hasMove_ || seconds <= 0) continue;
        rb->velocityBeforeMove_ = ToVec(rb->body_->GetLinearVelocity());
        Vec2 from = ToVec(rb->body_->GetPosition());
        rb->body_->SetLinearVelocity(ToB2((rb->moveTarget_ - from) / seconds));
    }
}

bool PhysicsWorld2D::AfterStep() {
    bool moved = false;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        rb->forcePending_ = false;
        if (rb->hasMove_) {
            moved = true;
            rb->hasMove_ = false;
            // Sets the exact target, whatever contacts or Box2D's limits left short, then puts
            // back the velocity the body had before the move.
            body->SetTransform(ToB2(rb->moveTarget_), body->GetAngle());
            body->SetLinearVelocity(ToB2(rb->velocityBeforeMove_));
        }
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        Transform& t = rb->transform();
        Vec2 p = ToVec(body->GetPosition());
        float angle = body->GetAngle() / kDegToRad;
        if (!Near(p, rb->syncedPosition_)) {
            Vec3 old = t.position();
            // Only x and y belong to physics; the object's z is kept because it decides draw depth
            // in point queries.
            t.SetPosition({p.x, p.y, old.z});
            moved = true;
        }
        if (!Near(angle, rb->syncedAngle_)) {
            moved = true;
            Transform* parent = t.parent();
            Vec3 e = t.localEulerAngles();
            // The body's angle is in world terms, so the parent's rotation is taken off: 90 under
            // a parent at 30 is stored as 60.
            e.z = angle - (parent ? parent->worldRotationZ() : 0.f);
            t.SetLocalEulerAngles(e);
        }
        // Reads the pose back instead of reusing p, since converting through the parent can round
        // it. SyncBody compares against this same reading and so sees no false move.
        Vec3 now = t.position();
        rb->syncedPosition_ = {now.x, now.y};
        rb->syncedAngle_ = t.worldRotationZ();
    }
    return moved;
}

// Whether a step would change nothing and report nothing: no body moves, is pushed or falls, and no
// solid contact can exist, because every awake dynamic body has only trigger shapes (Box2D makes no
// contacts between two non-dynamic bodies). Then the step is skipped, and with it Box2D's own timing.
bool PhysicsWorld2D::StepWouldDoNothing() const {
    const b2Vec2 gravity = world_->GetGravity();
    const bool falls = gravity.x != 0 || gravity.y != 0;
    for (const Rigidbody2D* rb : bodies_) {
        if (rb->hasMove_) return false;
        const b2Body* body = rb->body_;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        const b2Vec2 v = body->GetLinearVelocity();
        if (v.x != 0 || v.y != 0 || body->GetAngularVelocity() != 0) return false;
        if (body->GetType() == b2_kinematicBody) continue;
        // Gravity counts only if the body's own scale lets it act, so a floating trigger at rest
        // does not force a step.
        if (rb->forcePending_ || (falls && body->GetGravityScale() != 0)) return false;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            if (!f->IsSensor()) return false;
    }
    return true;
}

void PhysicsWorld2D::Simulate(float seconds) {
    Sync();
    if (!StepWouldDoNothing()) {
        BeforeStep(seconds);
        stepping_ = true;
        // 8 velocity iterations and 3 position iterations.
        world_->Step(seconds, 8, 3);
        stepping_ = false;
        ++changes_;
        // Child colliders follow their moved parents before triggers are measured.
        if (AfterStep()) Sync();
    }
    // Runs even when the step was skipped, because objects moved from code can enter or leave
    // triggers without one.
    QueueTriggerChanges();
    Deliver();
}

void PhysicsWorld2D::CollidersAt(Vec2 point) {
    Sync();
    // The pointer asks every frame: Box2D's tree of shape bounds names the few fixtures near the point
    // (fixtures of disabled bodies are not in it), and only those are tested.
    struct Query final : b2QueryCallback {
        b2Vec2 at;
        std::vector<ObjectId>* ids;
        bool ReportFixture(b2Fixture* f) override {
            if (f->TestPoint(at)) ids->push_back(static_cast<ObjectId>(f->GetUserData().pointer));
            return true;
        }
    } query;
    pointIds_.clear();
    query.ids = &pointIds_;
    query.at = ToB2(point);
    world_->QueryAABB(&query, b2AABB{query.at, query.at});
    // In enable order, once each (a collider may have several pieces).
    pointFound_.clear();
    for (ObjectId id : pointIds_) {
        const Object* o = Object::Find(id);
        const auto it = std::find(colliders_.begin(), colliders_.end(), o);
        if (o && it != colliders_.end())
            pointFound_.push_back({static_cast<std::size_t>(it - colliders_.begin()), *it});
    }
    std::sort(pointFound_.begin(), pointFound_.end());
    pointFound_.erase(std::unique(pointFound_.begin(), pointFound_.end()), pointFound_.end());
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vec2 point) {
    CollidersAt(point);
    std::vector<Collider2D*> hits;
    hits.reserve(pointFound_.size());
    for (const auto& [index, c] : pointFound_) hits.push_back(c);
    // Later-enabled first, then nearest the camera (stable keeps that order among equal z).
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return hits;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vec2 point) {
    CollidersAt(point);
    // The nearest the camera, the later-enabled among equals: what the sort above puts first.
    Collider2D* first = nullptr;
    float firstZ = 0;
    for (auto it = pointFound_.rbegin(); it != pointFound_.rend(); ++it) {
        const float z = it->second->transform().position().z;
        if (!first || z < firstZ) {
            first = it->second;
            firstZ = z;
        }
    }
    return first;
}

void PhysicsWorld2D::Reset() {
    for (Collider2D* c : colliders_) {
        // Pointers are only dropped here, not destroyed one by one, because the whole world that
        // owns them is replaced below.
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->body_ = nullptr;
        c->rigidbody_ = nullptr;
        c->dirty_ = true;
    }
    // Register returns early for a component that still has a body, so this must be cleared before
    // the loop below.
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
    // Dropped without exit reports; pairs that still overlap are reported as enters after the next
    // simulate.
    triggerPairs_.clear();
    events_.clear();
    attachmentsDirty_ = true;
    shapesDirty_ = true;
    ++changes_;
    // Connects afresh, and only if a component is left to simulate.
    Unhook();
    if (!bodies_.empty() || !colliders_.empty()) Hook();
}

}  // namespace engine
