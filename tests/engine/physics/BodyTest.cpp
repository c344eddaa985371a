/*
 * Builds small scenes of boxes, circles and polygons, lets physics run, and checks where bodies
 * stand, how fast they go and what a point query finds. Much of it turns on when a change shows:
 * some checks step the world after a change, others query straight after it to prove that no step
 * is needed. Helper and recorder objects feed the tests: Body() makes a unit box on a body, and a
 * Recorder writes trigger events into a Log that is counted afterwards. The convex splitting that
 * concave polygons depend on is tested on its own, without a world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ConvexPieces.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using BodyTest = PhysicsFixture;

// The place is written before the components are added, so they join an object that already stands
// there. The box spans half a unit to each side of the given point. A test that wants a move after
// creation has to write the transform itself.
GameObject* Body(const char* name, Vec2 at, RigidbodyType2D type) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition({at.x, at.y, 0});
    g->AddComponent<Rigidbody2D>()->SetBodyType(type);
    g->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    return g;
}

TEST_F(BodyTest, MovePositionArrivesExactlyAfterOneStepAndKeepsTheVelocity) {
    GameObject* g = Body("drag", {0, 0}, RigidbodyType2D::Kinematic);
    auto* rb = g->GetComponent<Rigidbody2D>();
    // Covering (3, -2) in one step of 0.02 s amounts to a speed of (150, -100). The velocity check
    // below proves that no such speed is left on the body once it has arrived.
    rb->MovePosition({3, -2});
    Physics2D::Simulate(0.02f);
    EXPECT_FLOAT_EQ(g->transform().position().x, 3.f);
    EXPECT_FLOAT_EQ(g->transform().position().y, -2.f);
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
}

// The target has no rigidbody and does not move, so the event has to come from the mover landing
// on it. Both stand at (3, 0) after the step.
TEST_F(BodyTest, MovePositionReportsTheTriggerItLandsIn) {
    Log log;
    GameObject* target = GameObject::Create("target");
    target->transform().SetPosition({3, 0, 0});
    auto* box = target->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    target->AddComponent<Recorder>(&log, "target");
    GameObject* g = Body("drag", {0, 0}, RigidbodyType2D::Dynamic);
    // Without weight the requested move is the one thing that displaces the body during the step.
    g->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    g->GetComponent<Rigidbody2D>()->MovePosition({3, 0});
    Physics2D::Simulate(0.02f);
    // Exactly one: a missed landing would give 0, an enter reported twice would give 2.
    EXPECT_EQ(log.Count("target:TriggerEnter"), 1);
}

TEST_F(BodyTest, MovingTheTransformByHandTeleportsTheBody) {
    GameObject* g = Body("b", {0, 0}, RigidbodyType2D::Kinematic);
    // This step runs with the body at the origin, so the write after it must replace a place that
    // physics has already used, not merely supply a starting one.
    Physics2D::Simulate(0.02f);
    g->transform().SetPosition({5, 5, 1});
    Physics2D::Simulate(0.02f);
    // Read from the rigidbody and not from the transform, which would hold (5, 5) even if physics
    // had missed the move.
    EXPECT_EQ(g->GetComponent<Rigidbody2D>()->position(), (Vec2{5, 5}));
    EXPECT_FLOAT_EQ(g->transform().position().z, 1.f);  // z is the game's, physics leaves it
}

TEST_F(BodyTest, ABodyMovedByHandBeforeItsFirstStepKeepsItsColliderOnIt) {
    // Made at the origin and moved at once, as a spawned copy is: the shape must travel with the body.
    GameObject* g = Body("spawned", {0, 0}, RigidbodyType2D::Dynamic);
    // A gravity of about 10 would shift the box by 10 * 0.02 * 0.02 = 0.004 in this one step, more
    // than the 0.001 allowed below.
    g->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    g->transform().SetPosition({4, 3, 0});
    Physics2D::Simulate(0.02f);
    const Rect box = g->GetComponent<BoxCollider2D>()->bounds();
    // The centre is compared rather than an edge, so an equal margin on both sides of the bounds
    // cancels out.
    EXPECT_NEAR(box.x + box.width / 2, 4, 1e-3f);
    EXPECT_NEAR(box.y + box.height / 2, 3, 1e-3f);
}

// The first collider under a point is the one the list of all of them starts with, through every
// change of which colliders are there, their order and their depth.
TEST_F(BodyTest, TheColliderUnderAPointIsTheFirstOfAllUnderIt) {
    // Boxes from here share one place and size and differ in depth alone, so the order of the
    // answer is decided by z and by when the collider was enabled.
    auto box = [](const char* name, float z) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition({0, 0, z});
        g->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        return g;
    };
    GameObject* a = box("a", 0);
    GameObject* b = box("b", 0);
    // The probe at (5.5, 1.5) is (0.5, 1.5) in the polygon's own space, inside its upright arm.
    GameObject* corner = GameObject::Create("corner");
    corner->transform().SetPosition({5, 0, 0});
    // Concave, so it is made of several pieces that all name it.
    corner->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // Asks the single query and the full list about the same point and requires them to agree, so
    // each probe checks the rule as well as the expected name. An empty place gives "-", which
    // lets the table state it like a name. EXPECT is used because ASSERT cannot stand in a lambda
    // that returns a value.
    auto nameAt = [](Vec2 p) {
        Collider2D* one = Physics2D::OverlapPoint(p);
        const std::vector<Collider2D*> all = Physics2D::OverlapPointAll(p);
        EXPECT_EQ(one, all.empty() ? nullptr : all.front());
        return one ? one->gameObject()->name() : std::string("-");
    };
    // One change and the names expected at the two probes after it. Steps build on each other:
    // every row starts from the scene the row before it left, so rows cannot be reordered or
    // dropped alone.
    struct Step {
        const char* name;
        std::function<void()> make;
        std::string atCentre, atCorner;
    };
    const Step steps[] = {
        {"two at one depth: the later enabled", [] {}, "b", "corner"},
        {"the first moved nearer the camera",
         [&] {
             // A smaller z is nearer and wins, although b was enabled later.
             a->transform().SetPosition({0, 0, -1});
         },
         "a", "corner"},
        {"the nearer one moved back behind",
         [&] {
             a->transform().SetPosition({0, 0, 1});
         },
         "b", "corner"},
        {"back to one depth, then enabled again, so later",
         [&] {
             // Equal depth alone would hand the point back to b, as in the first row. Switching
             // the collider off and on makes a the later enabled of the two, so a wins.
             a->transform().SetPosition({0, 0, 0});
             a->GetComponent<BoxCollider2D>()->SetEnabled(false);
             a->GetComponent<BoxCollider2D>()->SetEnabled(true);
         },
         "a", "corner"},
        {"the later one deactivated", [&] { a->SetActive(false); }, "b", "corner"},
        {"it comes back", [&] { a->SetActive(true); }, "a", "corner"},
        {"one destroyed", [&] { Destroy(a); }, "b", "corner"},
        {"the corner moved over the centre, nearer",
         [&] {
             // The centre is now (0.5, 0.5) in the polygon's space, where its arms meet, and z =
             // -2 puts it before b. Its old place is left empty.
             corner->transform().SetPosition({-0.5f, -0.5f, -2});
         },
         "corner", "-"},
        {"everything destroyed",
         [&] {
             // The object a was destroyed two rows earlier and must not be touched here.
             Destroy(b);
             Destroy(corner);
         },
         "-", "-"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.make();
        // A whole frame passes between change and probe, so the table checks the settled order.
        // Queries made straight after a change are covered further down.
        World::Step(1.f / 60);
        EXPECT_EQ(nameAt({0, 0}), step.atCentre);
        EXPECT_EQ(nameAt({5.5f, 1.5f}), step.atCorner);
        // Nothing in the table reaches (9, 9), so a hit there would mean the query ignores shape
        // and place.
        EXPECT_EQ(nameAt({9, 9}), "-");
    }
}

// Switching simulation off must stop both motion and point queries. Switching it on again must
// restore the fall, which shows that the body was suspended and not lost.
TEST_F(BodyTest, AnUnsimulatedBodyNeitherFallsNorTakesTaps) {
    GameObject* g = Body("b", {0, 3}, RigidbodyType2D::Dynamic);
    auto* rb = g->GetComponent<Rigidbody2D>();
    rb->SetSimulated(false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(g->transform().position().y, 3.f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
    rb->SetSimulated(true);
    Run(0.5f);
    EXPECT_LT(g->transform().position().y, 3.f);
}

TEST_F(BodyTest, ForcesActOverOneStepAndImpulsesAtOnce) {
    GameObject* a = Body("a", {0, 0}, RigidbodyType2D::Dynamic);
    // Five units apart, so the two bodies cannot touch while their speeds are compared.
    GameObject* b = Body("b", {5, 0}, RigidbodyType2D::Dynamic);
    for (GameObject* g : {a, b}) g->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    a->GetComponent<Rigidbody2D>()->AddForce({50, 0});
    // An impulse of 1 on mass 1 gives a speed of 1 whatever the step length, while the force of 50
    // needs the 0.02 s of a step to reach the same: 50 * 0.02 = 1.
    b->GetComponent<Rigidbody2D>()->AddForce({1, 0}, ForceMode2D::Impulse);
    Physics2D::Simulate(0.02f);
    EXPECT_NEAR(a->GetComponent<Rigidbody2D>()->velocity().x, 1.f, 1e-4f);  // F/m * dt with mass 1
    EXPECT_NEAR(b->GetComponent<Rigidbody2D>()->velocity().x, 1.f, 1e-4f);
    // Had the force stayed on, this second step would bring the speed to 2.
    Physics2D::Simulate(0.02f);
    EXPECT_NEAR(a->GetComponent<Rigidbody2D>()->velocity().x, 1.f, 1e-4f);  // the force is spent
}

TEST_F(BodyTest, ColliderFollowsItsObjectScaleAndTransform) {
    GameObject* g = GameObject::Create("point");
    g->transform().SetPosition({10, 0, 0});
    g->transform().SetLocalScale({0.01f, 0.01f, 1});
    g->AddComponent<CircleCollider2D>()->SetRadius(100);  // 1 world unit
    // 0.9 from the centre is inside the scaled radius of 100 * 0.01 = 1, and 1.1 is outside it.
    EXPECT_TRUE(g->GetComponent<CircleCollider2D>()->OverlapPoint({10.9f, 0}));
    EXPECT_FALSE(g->GetComponent<CircleCollider2D>()->OverlapPoint({11.1f, 0}));
    // No step runs between this move and the query, so the collider has to take its place from the
    // transform when asked.
    g->transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(g->GetComponent<CircleCollider2D>()->OverlapPoint({0.5f, 0}));
}

TEST_F(BodyTest, ConcavePolygonKeepsItsNotch) {
    GameObject* g = GameObject::Create("L");
    // An L: the square (1..2, 1..2) is cut away.
    g->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    auto* c = g->GetComponent<PolygonCollider2D>();
    // One point in each arm, then one in the notch. The notch point lies within the bounds, so a
    // test against the rectangle or the convex hull's box would wrongly accept it.
    EXPECT_TRUE(c->OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(c->OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(c->OverlapPoint({1.5f, 1.5f}));
    Rect r = c->bounds();
    EXPECT_NEAR(r.width, 2.f, 0.05f);
}

TEST(ConvexPiecesTest, SplitsWhatBox2DCannotTake) {
    std::vector<Vec2> circle;
    // Twenty points spaced by a twentieth of a turn, 2 * pi / 20 = 0.314159.
    for (int i = 0; i < 20; ++i) circle.push_back({std::cos(i * 0.314159f), std::sin(i * 0.314159f)});
    auto pieces = ConvexPieces(circle);
    // A polygon of 20 corners holds 18 triangles, and a piece of at most 8 corners covers 6 of
    // them, so fewer than 3 pieces cannot be enough.
    ASSERT_GE(pieces.size(), 3u);
    for (auto& p : pieces) EXPECT_LE(p.size(), 8u);
    // Clockwise input, repeated points and a collinear point still give one square.
    auto square = ConvexPieces({{0, 0}, {0, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {1, 0}});
    // Of the six points, the second (1, 0) and the midpoint (1, 0.5) add no corner, which leaves
    // four.
    ASSERT_EQ(square.size(), 1u);
    EXPECT_EQ(square[0].size(), 4u);
    // Points on one line enclose no area. The result is then an empty list, which callers have to
    // expect.
    EXPECT_TRUE(ConvexPieces({{0, 0}, {1, 1}, {2, 2}}).empty());
}

// The point query goes through Box2D's tree of shape bounds: it must see shapes where they are now and
// name a collider of several pieces once.
TEST_F(BodyTest, APointFindsEachColliderUnderItOnceWhereItIsNow) {
    GameObject* ell = GameObject::Create("ell");
    auto* concave = ell->AddComponent<PolygonCollider2D>();
    concave->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});  // an L: several pieces
    GameObject* mover = GameObject::Create("mover");
    mover->transform().SetPosition({20, 0, 0});
    mover->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    GameObject* far = GameObject::Create("far");
    far->transform().SetPosition({-20, 0, 0});
    far->AddComponent<CircleCollider2D>();
    // Lets the shapes settle at their first places, so the moves below must update what is already
    // there.
    Run(0.05f);
    // Comparing with a list of one also fails if the L is named once per piece.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0.5f}), (std::vector<Collider2D*>{concave}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({2, 2}).empty()) << "inside the bounds, outside the L";
    mover->transform().SetPosition({0.5f, 0.5f, 0});
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0.5f}).size(), 2u) << "moved since the last step";
    EXPECT_TRUE(Physics2D::OverlapPointAll({20, 0}).empty()) << "gone from where it was";
    far->transform().SetLocalScale({0.1f, 0.1f, 1});
    // The probes lie 0.2 and 0.02 from the centre and so bracket the shrunk radius.
    EXPECT_EQ(Physics2D::OverlapPoint({-20.2f, 0}), nullptr) << "shrunk";
    EXPECT_NE(Physics2D::OverlapPoint({-20.02f, 0}), nullptr);
}

TEST_F(BodyTest, FittedCollidersTakeTheSpriteOutline) {
    // Set before the components are added, so the outline is there when they take their size.
    // Objects with another name get no outline and exercise the fallback.
    Collider2D::SetOutlineProvider([](const GameObject& g) -> std::optional<SpriteOutline> {
        if (g.name() != "sprite") return std::nullopt;
        // The rectangle is x, y, width, height and encloses the triangle listed after it. The box
        // and the polygon are expected to follow one each.
        return SpriteOutline{{-1, -0.5f, 2, 1}, {{-1, -0.5f}, {1, -0.5f}, {0, 0.5f}}};
    });
    GameObject* g = GameObject::Create("sprite");
    auto* poly = g->AddComponent<PolygonCollider2D>();
    auto* box = g->AddComponent<BoxCollider2D>();
    auto* circle = g->AddComponent<CircleCollider2D>();
    EXPECT_TRUE(poly->OverlapPoint({0, 0}));
    // At y = 0.4 the triangle is just 0.1 wide to either side of its axis, so x = 0.9 is well
    // outside.
    EXPECT_FALSE(poly->OverlapPoint({0.9f, 0.4f}));  // outside the triangle, inside the rectangle
    EXPECT_TRUE(box->OverlapPoint({0.9f, 0.4f}));
    EXPECT_EQ(box->size(), (Vec2{2, 1}));
    // Half the longer side of the 2 by 1 rectangle, not half its diagonal, which would be about
    // 1.118.
    EXPECT_FLOAT_EQ(circle->radius(), 1.f);
    GameObject* plain = GameObject::Create("plain");
    // Without an outline the polygon still gets a usable shape, about one unit wide.
    EXPECT_NEAR(plain->AddComponent<PolygonCollider2D>()->bounds().width, 1.f, 0.05f);
}

}  // namespace
}  // namespace engine
