// A world where nothing moves skips its steps, its syncs and its trigger measurements; each way of
// waking it must still show at once, as if every step had run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using QuietWorldTest = PhysicsFixture;

// A dynamic body with only a trigger shape, weightless and still: the only body of the world.
struct Quiet {
    GameObject* object;
    Rigidbody2D* body;
    BoxCollider2D* shape;
};

// With no weight, no speed and a trigger for a shape, nothing disturbs this body until a test
// does. The Recorder's name starts its log entries and the other object's tag ends them, as in
// "view:TriggerEnter:Wall".
Quiet QuietBody(Log& log) {
    GameObject* g = GameObject::Create("view");
    g->SetTag("View");
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetIsTrigger(true);
    g->AddComponent<Recorder>(&log, "view");
    return {g, rb, box};
}

// A collider without a rigidbody, so adding a wall leaves the quiet body the one body in the
// world.
GameObject* Wall(Log& log, Vec2 at) {
    GameObject* g = GameObject::Create("wall");
    g->SetTag("Wall");
    g->transform().SetPosition({at.x, at.y, 0});
    g->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    g->AddComponent<Recorder>(&log, "wall");
    return g;
}

// One way to disturb the resting body, with the place it must reach if no step is lost after the
// wake.
struct Wake {
    const char* what;
    std::function<void(Quiet&)> wake;
    Vec2 after;  // where the body is half a second later
};

TEST_F(QuietWorldTest, AStillBodyMovesAsSoonAsSomethingPushesIt) {
    const std::vector<Wake> wakes = {
        // A speed of 100 * 0.02 s per unit of mass from one step's force, kept for the rest.
        {"a force",
         [](Quiet& q) {
             // One step gives 100 * 0.02 = 2 units per second, and half a second at that speed
             // covers 1 unit.
             q.body->AddForce({100, 0});
         },
         {1, 0}},
        {"an impulse",
         [](Quiet& q) {
             // Mass 1 turns the impulse straight into a speed of 1, so 0.5 units in half a second.
             q.body->AddForce({1, 0}, ForceMode2D::Impulse);
         },
         {0.5f, 0}},
        {"a velocity",
         [](Quiet& q) {
             q.body->SetVelocity({0, 2});
         },
         {0, 1}},
        {"its weight back", [](Quiet& q) { q.body->SetGravityScale(1); }, {0, -1.3f}},
        {"a move",
         [](Quiet& q) {
             // The target is reached in one step and kept: a body that went on with the speed of
             // the move would be far past 3 by the end.
             q.body->MovePosition({3, 0});
         },
         {3, 0}},
        {"a kinematic body with a speed",
         [](Quiet& q) {
             // Forces do not drive a kinematic body, yet its velocity must still carry it: -2 *
             // 0.5 = -1.
             q.body->SetBodyType(RigidbodyType2D::Kinematic);
             q.body->SetVelocity({-2, 0});
         },
         {-1, 0}},
    };
    for (const Wake& w : wakes) {
        SCOPED_TRACE(w.what);
        // Clears the case before, so its body cannot keep this world awake.
        Clean();
        Log log;
        Quiet q = QuietBody(log);
        // Half a second of rest first, so the wake acts on a world that has gone quiet. The exact
        // comparison after it shows that resting adds no drift.
        Run(0.5f);
        EXPECT_EQ(q.object->transform().position(), (Vec3{0, 0, 0}));
        w.wake(q);
        Run(0.5f);
        // The margin of 0.1 absorbs a step more or less: at 2 units per second one step is 0.04.
        EXPECT_NEAR(q.object->transform().position().x, w.after.x, 0.1f);
        EXPECT_NEAR(q.object->transform().position().y, w.after.y, 0.1f);
    }
}

// The quiet body's trigger, and what reaches it or leaves it without any step moving a body.
struct Reach {
    // A pair of changes: reach makes wall and trigger overlap, leave ends that. Both receive body
    // and wall, so either side can be the one that changes.
    const char* what;
    std::function<void(Quiet&, GameObject* wall)> reach;
    std::function<void(Quiet&, GameObject* wall)> leave;
};

TEST_F(QuietWorldTest, TriggersOfAStillBodySeeWhatComesAndGoes) {
    const std::vector<Reach> cases = {
        {"the wall moved by hand",
         [](Quiet&, GameObject* w) {
             // The wall now spans 0 to 1 and the trigger -0.5 to 0.5, so they share half a unit.
             // Back at 3 the wall starts at 2.5, well clear.
             w->transform().SetPosition({0.5f, 0, 0});
         },
         [](Quiet&, GameObject* w) {
             w->transform().SetPosition({3, 0, 0});
         }},
        {"the trigger grown and shrunk",
         [](Quiet& q, GameObject*) {
             // A width of 6 reaches x = 3, past the wall's near edge at 2.5, while neither object
             // moves.
             q.shape->SetSize({6, 1});
         },
         [](Quiet& q, GameObject*) {
             q.shape->SetSize({1, 1});
         }},
        {"the wall moved under a parent placed over the body",
         [](Quiet&, GameObject* w) {
             // The wall's own transform is not written in this case. Its world place becomes -3 +
             // 3 = 0 through the parent, and returns to 3 when the parent is taken away.
             GameObject* holder = GameObject::Create("holder");
             holder->transform().SetPosition({-3, 0, 0});  // the wall keeps its local place, (3, 0)
             w->SetParent(holder);
         },
         [](Quiet&, GameObject* w) { w->SetParent(nullptr); }},
        {"the wall's collider switched off",
         [](Quiet&, GameObject* w) {
             // The wall stays over the body when its collider is switched off, so the exit has to
             // come from the switch and not from distance.
             w->transform().SetPosition({0, 0, 0});
         },
         [](Quiet&, GameObject* w) { w->GetComponent<BoxCollider2D>()->SetEnabled(false); }},
        {"the body stopped being simulated",
         [](Quiet&, GameObject* w) {
             w->transform().SetPosition({0, 0, 0});
         },
         [](Quiet& q, GameObject*) { q.body->SetSimulated(false); }},
    };
    for (const Reach& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        Log log;
        Quiet q = QuietBody(log);
        GameObject* wall = Wall(log, {3, 0});
        Run(0.2f);
        // Confirms that the two start apart, so the enter counted next belongs to the reach.
        EXPECT_EQ(log.Count("view:TriggerEnter"), 0);
        c.reach(q, wall);
        Run(0.2f);
        // The overlap lasts for 0.2 s of steps, but the enter is reported once.
        EXPECT_EQ(log.Count("view:TriggerEnter:Wall"), 1);
        c.leave(q, wall);
        Run(0.2f);
        EXPECT_EQ(log.Count("view:TriggerExit:Wall"), 1);
        EXPECT_EQ(log.Count("Collision"), 0);
    }
}

TEST_F(QuietWorldTest, AStillBodyThatTurnsSolidCollidesWithWhatItOverlaps) {
    Log log;
    Quiet q = QuietBody(log);
    // The wall spans 0.3 to 1.3 and overlaps the body's right edge at 0.5 by 0.2. While the shape
    // is a trigger, that overlap must not count as a collision.
    Wall(log, {0.8f, 0});
    Run(0.2f);
    EXPECT_EQ(log.Count("Collision"), 0);
    // Neither object moves here. The overlap is old, and the change of kind alone must start a
    // contact.
    q.shape->SetIsTrigger(false);
    Run(0.2f);
    EXPECT_EQ(log.Count("view:CollisionEnter:Wall"), 1);
    // The wall has no body to give way and lies to the right, so the quiet body is pushed towards
    // negative x.
    EXPECT_LT(q.object->transform().position().x, 0.f);  // pushed out of the wall
}

TEST_F(QuietWorldTest, APointerFindsACollidersNewPlaceWithoutAStep) {
    GameObject* holder = GameObject::Create("holder");
    holder->transform().SetPosition({4, 0, 0});
    GameObject* g = GameObject::Create("button");
    g->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    Run(0.1f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), g->GetComponent<CircleCollider2D>());
    // The button keeps its local place (0, 0), which under the holder is (4, 0) in the world. The
    // queries follow with no step in between.
    g->SetParent(holder);  // a move in the tree, no transform written
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), g->GetComponent<CircleCollider2D>());
    g->GetComponent<CircleCollider2D>()->SetRadius(2);
    // 1.5 from the centre at 4: outside the old radius of 0.5, inside the new one of 2.
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0}), g->GetComponent<CircleCollider2D>());
}

// After each change, alone or with changes elsewhere in the tree, a pointer finds the collider where
// its transform says it is now, and no longer where it was.
TEST_F(QuietWorldTest, AColliderIsWhereItsChainPutsItAfterEveryChange) {
    struct Scene {
        GameObject *child, *parent, *other;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}},
        {"an object made elsewhere", [](Scene&) { GameObject::Create("elsewhere"); }},
        {"another moved and one made",
         [](Scene& s) {
             s.other->transform().SetPosition({9, 9, 0});
             GameObject::Create("elsewhere");
         }},
        {"its own place",
         [](Scene& s) {
             // From world (4, 2) to (5, 2), a move of 1. That is too short for the check of the
             // old place, so this case tests the new place alone.
             s.child->transform().SetLocalPosition({1, 2, 0});
         }},
        {"its parent moved",
         [](Scene& s) {
             s.parent->transform().SetPosition({-3, 1, 0});
         }},
        {"its parent turned",
         [](Scene& s) {
             // A quarter turn takes the local (0, 2) to (-2, 0), so the child goes from (4, 2) to
             // (2, 0).
             s.parent->transform().SetLocalEulerAngles({0, 0, 90});
         }},
        {"its parent scaled",
         [](Scene& s) {
             // Scale changes place and size together: the child goes to (4, 6) and its radius
             // grows to 1.5.
             s.parent->transform().SetLocalScale({3, 3, 1});
         }},
        {"moved under a parent as often written", [](Scene& s) { s.child->SetParent(s.other); }},
        {"moved to the top", [](Scene& s) { s.child->SetParent(nullptr); }},
        {"moved away and back",
         [](Scene& s) {
             // Two changes of parent that cancel out: the collider must be found at (4, 2) again,
             // not under the other parent.
             s.child->SetParent(s.other);
             s.child->SetParent(s.parent);
         }},
    };
    for (const Case& k : cases) {
        Scene s{GameObject::Create("child"), GameObject::Create("parent"), GameObject::Create("other")};
        s.parent->transform().SetPosition({4, 0, 0});
        // Written once, just as the parent is. A move between the two therefore cannot be noticed
        // by comparing how often a parent was written.
        s.other->transform().SetPosition({-4, -4, 0});
        s.child->SetParent(s.parent);
        s.child->transform().SetLocalPosition({0, 2, 0});
        auto* circle = s.child->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.5f);
        Run(0.1f);
        const Vec3 before = s.child->transform().position();
        // Stops the test if the starting place is already wrong, since the later checks would then
        // say nothing about the change.
        ASSERT_EQ(Physics2D::OverlapPoint({before.x, before.y}), circle) << k.name;
        k.change(s);
        const Vec3 now = s.child->transform().position();
        EXPECT_EQ(Physics2D::OverlapPoint({now.x, now.y}), circle) << k.name;
        const Vec3 gap = now - before;
        // Compares squares, so the gap must exceed 2 units. That is more than the largest radius
        // here, 1.5, so a circle that moved so far cannot still cover its old centre.
        if (gap.x * gap.x + gap.y * gap.y > 4) {
            EXPECT_EQ(Physics2D::OverlapPoint({before.x, before.y}), nullptr) << k.name;
        }
        Run(0.1f);
        // Asked again after steps have run, so an answer right at the moment of the change must
        // also survive the next sync.
        EXPECT_EQ(Physics2D::OverlapPoint({now.x, now.y}), circle) << k.name << ", a frame later";
        // The cases share one world. Removing these three and running on keeps an old circle from
        // answering the next case; objects left by the "elsewhere" cases have no collider.
        for (GameObject* g : {s.child, s.parent, s.other}) Destroy(g);
        Run(0.1f);
    }
}

}  // namespace
}  // namespace engine
