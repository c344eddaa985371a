#pragma once
// Inside of Physics2D: the Box2D world, the enabled bodies and colliders, and the contact reports waiting
// for delivery. Components register while enabled and always unregister (also from their destructor), so
// the raw pointers held here never outlive their targets. Contacts are recorded by ids during the step.
#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/physics/Contact2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
struct ColliderGeometry;

class PhysicsWorld2D final : public b2ContactListener {
public:
    static PhysicsWorld2D& Get();

    b2World& world() { return *world_; }
    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    void RebuildBody(Rigidbody2D* body);  // after a type change
    void MarkAttachmentsDirty() { attachmentsDirty_ = true; }
    void MarkShapesDirty() { shapesDirty_ = true; }
    // Something that decides which triggers overlap changed outside these functions (a body switched
    // on or off).
    void MarkChanged() { ++changes_; }

    // Brings Box2D up to date with the transforms and the colliders' settings.
    void Sync();
    void Simulate(float seconds);
    std::vector<Collider2D*> OverlapPointAll(Vec2 point);
    // OverlapPointAll's first, without building the list (the pointer asks every frame).
    Collider2D* OverlapPoint(Vec2 point);
    void Reset();

    static Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }
    static b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

private:
    enum class EventKind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
    struct Event {
        EventKind kind;
        ObjectId first, second;              // collider ids, first created first
        std::vector<ContactPoint2D> points;  // normals from first towards second
        Vec2 velocityFirst, velocitySecond;
    };
    using Pair = std::pair<ObjectId, ObjectId>;

    PhysicsWorld2D();
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void RecordContact(b2Contact* contact, bool begin);

    void Hook();
    void Unhook();
    void ResolveAttachments();
    void SyncBody(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c, bool sameAttachments, bool sameTree);
    void BuildFixtures(Collider2D& c);
    void AddShapes(Collider2D& c, const ColliderGeometry& g, b2FixtureDef& def,
                   const std::function<b2Vec2(Vec2)>& toBody, float radiusScale);
    static Rigidbody2D* BodyFor(Collider2D& c);
    void DestroyFixtures(Collider2D& c);
    void AttachCollider(Collider2D& c);
    void DetachCollider(Collider2D& c);
    void DetachCollidersOf(b2Body* body);
    void BeforeStep(float seconds);
    bool AfterStep();  // true when it moved a transform
    bool StepWouldDoNothing() const;
    std::set<Pair> FindTriggerPairs();
    void QueueTriggerChanges();
    void Deliver();
    void DeliverTo(const Event& e, bool toFirst);

    std::unique_ptr<b2World> world_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;  // in enable order
    // The colliders under a point, by enable order, once each; kept storage for the pointer's query.
    void CollidersAt(Vec2 point);
    std::vector<ObjectId> pointIds_;
    std::vector<std::pair<std::size_t, Collider2D*>> pointFound_;
    std::map<Pair, int> touching_;  // non-trigger fixture contacts per collider pair
    std::set<Pair> triggerPairs_;
    std::vector<Event> events_;
    bool attachmentsDirty_ = false;
    bool shapesDirty_ = false;  // a collider's shape or settings changed since the last sync
    // The transform writes and tree version the last sync saw.
    std::uint64_t syncedWrites_ = 0;
    std::uint64_t syncedTree_ = 0;
    // Counts what can change which triggers overlap (moves, shapes, bodies, steps): the pairs are
    // measured again only when it moved.
    std::uint64_t changes_ = 0;
    std::uint64_t triggersMeasuredAt_ = UINT64_MAX;
    bool stepping_ = false;
    ConnectionId hook_ = 0;
};

}  // namespace engine
