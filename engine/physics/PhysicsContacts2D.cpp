// Contact gathering and delivery of PhysicsWorld2D: collisions come from Box2D's listener during the step
// and are only recorded; triggers are measured after the step by overlap tests, so kinematic and static
// pairs report too; everything is delivered once the step is over.
#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// The user data holds the collider's id stored as a number by BuildFixtures, not an address, so it
// must not be dereferenced.
ObjectId ColliderIdOf(b2Fixture* f) { return static_cast<ObjectId>(f->GetUserData().pointer); }

class AabbCollector final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // Returning true keeps the query going; false would end it at the first fixture.
        return true;
    }
    std::vector<b2Fixture*> found;
};

// A collider that is still there and not on its way out.
Collider2D* LiveCollider(ObjectId id) {
    // Reports carry ids because a collider can be destroyed between recording and delivery; the
    // lookup then gives null instead of a dangling pointer.
    Object* o = Object::Find(id);
    if (!o || o->IsDestroying()) return nullptr;
    return dynamic_cast<Collider2D*>(o);
}

}  // namespace

void PhysicsWorld2D::BeginContact(b2Contact* contact) { RecordContact(contact, true); }
void PhysicsWorld2D::EndContact(b2Contact* contact) { RecordContact(contact, false); }

void PhysicsWorld2D::RecordContact(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;  // triggers are measured after the step
    ObjectId a = ColliderIdOf(fa), b = ColliderIdOf(fb);
    if (a == b) return;
    // The smaller id goes first, so a pair has one key whichever way round Box2D names its
    // fixtures. With A = 9 and B = 4 the key is {4, 9} and swapped is true.
    bool swapped = b < a;
    Pair key = swapped ? Pair{b, a} : Pair{a, b};
    // A collider can own several fixtures, so contacts are counted per collider pair. Two pieces
    // touching the same floor count 1, then 2, and only the first reports an enter; on leaving,
    // the count falls to 1, then 0, and only the last reports an exit.
    int& count = touching_[key];
    if (begin) {
        if (++count != 1) return;
    } else {
        if (count > 0) --count;
        if (count != 0) return;
        touching_.erase(key);
    }
    Event e{begin ? EventKind::CollisionEnter : EventKind::CollisionExit, key.first, key.second, {}, {}, {}};
    b2Body* first = (swapped ? fb : fa)->GetBody();
    b2Body* second = (swapped ? fa : fb)->GetBody();
    // Velocities are copied now because the solver may change them before the report is delivered.
    e.velocityFirst = ToVec(first->GetLinearVelocity());
    e.velocitySecond = ToVec(second->GetLinearVelocity());
    if (begin) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D's normal points from A to B; keep it pointing from `first` to `second`.
        Vec2 normal = ToVec(wm.normal) * (swapped ? -1.f : 1.f);
        int n = contact->GetManifold()->pointCount;
        for (int i = 0; i < n; ++i) e.points.push_back({ToVec(wm.points[i]), normal});
    }
    events_.push_back(std::move(e));
}

// Pairs each enabled trigger with what it overlaps. The tree query gives candidates by bounds and
// b2TestOverlap decides on the real shapes. Ids are stored smaller first in a set, so several
// pieces, or two triggers that find each other, still make one pair.
std::set<PhysicsWorld2D::Pair> PhysicsWorld2D::FindTriggerPairs() {
    std::set<Pair> pairs;
    for (Collider2D* c : colliders_) {
        // A disabled body has no proxies in Box2D's tree, so GetAABB(0) would have nothing to
        // read.
        if (!c->isTrigger_ || !c->body_ || !c->body_->IsEnabled()) continue;
        for (b2Fixture* f : c->fixtures_) {
            AabbCollector query;
            world_->QueryAABB(&query, f->GetAABB(0));
            for (b2Fixture* g : query.found) {
                b2Body* bodyA = f->GetBody();
                b2Body* bodyB = g->GetBody();
                // This drops the fixture finding itself, and also keeps colliders attached to the
                // same body from reporting each other.
                if (bodyA == bodyB) continue;
                // Two pieces of static scenery never report; a moving body must take part.
                if (bodyA->GetType() == b2_staticBody && bodyB->GetType() == b2_staticBody) continue;
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, bodyA->GetTransform(),
                                   bodyB->GetTransform()))
                    continue;
                ObjectId a = c->Id(), b = ColliderIdOf(g);
                pairs.insert(a < b ? Pair{a, b} : Pair{b, a});
            }
        }
    }
    return pairs;
}

void PhysicsWorld2D::QueueTriggerChanges() {
    // The measured mark starts at UINT64_MAX while the change count starts at 0, so the first call
    // measures.
    if (triggersMeasuredAt_ == changes_) return;
    triggersMeasuredAt_ = changes_;
    std::set<Pair> now = FindTriggerPairs();
    // Reports are the difference between the old and new sets. If {1,2} and {1,3} overlapped
    // before and {1,3} and {1,4} do now, {1,2} exits, {1,4} enters and {1,3} stays silent.
    for (const Pair& p : triggerPairs_)
        if (!now.contains(p)) events_.push_back({EventKind::TriggerExit, p.first, p.second, {}, {}, {}});
    for (const Pair& p : now)
        if (!triggerPairs_.contains(p))
            events_.push_back({EventKind::TriggerEnter, p.first, p.second, {}, {}, {}});
    triggerPairs_ = std::move(now);
}

void PhysicsWorld2D::Deliver() {
    // Reports raised while delivering (a listener disables a collider) wait for the next step.
    std::vector<Event> events = std::move(events_);
    // A moved-from vector has no guaranteed content, so it is emptied before listeners can cause
    // new reports.
    events_.clear();
    // Collisions keep their step order; trigger exits were queued before trigger enters.
    std::stable_partition(events.begin(), events.end(), [](const Event& e) {
        return e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionExit;
    });
    for (const Event& e : events) {
        DeliverTo(e, true);
        DeliverTo(e, false);
    }
}

void PhysicsWorld2D::DeliverTo(const Event& e, bool toFirst) {
    // Both sides are looked up again for each delivery, since an earlier listener may have
    // destroyed one. A missing receiver ends the delivery; a missing other side is still reported,
    // as null.
    Collider2D* own = LiveCollider(toFirst ? e.first : e.second);
    Collider2D* other = LiveCollider(toFirst ? e.second : e.first);
    if (!own) return;
    GameObject* ownObject = own->gameObject();
    if (!ownObject) return;

    Collision2D collision;
    bool isCollision = e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionExit;
    if (isCollision) {
        collision.collider = other;
        collision.otherCollider = own;
        collision.rigidbody = other ? other->attachedRigidbody() : nullptr;
        if (other)
            collision.gameObject =
                collision.rigidbody ? collision.rigidbody->gameObject() : other->gameObject();
        Vec2 vOwn = toFirst ? e.velocityFirst : e.velocitySecond;
        Vec2 vOther = toFirst ? e.velocitySecond : e.velocityFirst;
        // Velocity of the other side as seen from the receiver: if it moves at (3, 0) towards a
        // resting wall, it is told (-3, 0).
        collision.relativeVelocity = vOther - vOwn;
        // Stored normals run from first to second, so they are flipped for the first collider.
        // Either receiver thus gets normals pointing from the other collider towards itself.
        for (const ContactPoint2D& p : e.points)
            collision.contacts.push_back({p.point, toFirst ? p.normal * -1.f : p.normal});
    }

    // Listeners on the collider's own object are told first, then those on its body's object; the
    // check keeps a shared object from being told twice.
    std::vector<GameObject*> targets{ownObject};
    if (Rigidbody2D* rb = own->attachedRigidbody(); rb && rb->gameObject() != ownObject)
        targets.push_back(rb->gameObject());
    for (GameObject* target : targets) {
        for (ContactListener2D* listener : target->GetComponents<ContactListener2D>()) {
            auto* component = dynamic_cast<Component*>(listener);
            if (!component || !component->isActiveAndEnabled()) continue;
            // Catching per listener lets the remaining listeners and events still be delivered
            // after one throws.
            try {
                switch (e.kind) {
                    case EventKind::CollisionEnter:
                        listener->OnCollisionEnter2D(collision);
                        break;
                    case EventKind::CollisionExit:
                        listener->OnCollisionExit2D(collision);
                        break;
                    case EventKind::TriggerEnter:
                        listener->OnTriggerEnter2D(other);
                        break;
                    case EventKind::TriggerExit:
                        listener->OnTriggerExit2D(other);
                        break;
                }
            } catch (const std::exception& ex) {
                ENGINE_LOG_ERROR("Physics", "contact report to {} on '{}' threw: {}", component->TypeName(),
                                 component->name(), ex.what());
            }
        }
    }
}

}  // namespace engine
