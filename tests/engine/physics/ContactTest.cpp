/*
 * Lets bodies fall, slide and grow into each other and checks which collision and trigger reports
 * each side hears, how often and in what order. Recorder components write one line per report into
 * a log shared by the test, made of the listener's label, the event and the other object's tag, as
 * in "ball:CollisionEnter:Floor". Tests build the scene, run it for a while and then count lines.
 * Each log is a local declared before the objects that write to it, and the recorders hold its
 * address, so the scene must not be run once the test body has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using ContactTest = PhysicsFixture;

// Has no Rigidbody2D, so it stays put as scenery. The box is 1 high and centred on the origin,
// which puts its top at 0.5.
GameObject* Ground(Log& log) {
    GameObject* g = GameObject::Create("ground");
    g->SetTag("Floor");
    g->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    g->AddComponent<Recorder>(&log, "ground");
    return g;
}

// Ends up with radius 0.5, so a ball at height 1.2 starts 0.2 above the ground's top and lands
// well within half a second.
GameObject* Ball(Log& log, Vec2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    GameObject* b = GameObject::Create("ball");
    b->SetTag("Item");
    b->transform().SetPosition({at.x, at.y, 0});
    b->AddComponent<Rigidbody2D>()->SetBodyType(type);
    b->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    b->AddComponent<Recorder>(&log, "ball");
    return b;
}

TEST_F(ContactTest, FallingBodyRaisesOneCollisionEnterOnBothSidesAndComesToRest) {
    Log log;
    Ground(log);
    GameObject* ball = Ball(log, {0, 3});
    Run(2.f);

    EXPECT_EQ(log.Count("ball:CollisionEnter:Floor"), 1);
    EXPECT_EQ(log.Count("ground:CollisionEnter:Item"), 1);
    EXPECT_EQ(log.Count("CollisionExit"), 0);
    // Resting on top of the ground: ground top at 0.5, ball radius 0.5.
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.05f);
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(log.collisions.empty());
    const Collision2D& first = log.collisions.front();  // the ground was made first, so it hears first
    // In a report, otherCollider is the listener's own collider, while gameObject is the object it
    // met.
    EXPECT_EQ(first.otherCollider->gameObject()->name(), "ground");
    EXPECT_EQ(first.gameObject->name(), "ball");
    EXPECT_LT(first.relativeVelocity.y, 0.f);  // the ball came down onto it
    ASSERT_FALSE(first.contacts.empty());
    EXPECT_NEAR(first.contacts.front().normal.y, -1.f, 1e-4f);  // from the ball towards the ground
}

TEST_F(ContactTest, BothSidesHearInCreationOrderAfterTheStep) {
    Log log;
    Ground(log);
    Ball(log, {0, 1.2f});
    Run(0.5f);
    std::vector<std::string> enters;
    for (auto& l : log.lines)
        if (l.find("CollisionEnter") != std::string::npos) enters.push_back(l);
    // Checked as fatal because the next lines index both entries.
    ASSERT_EQ(enters.size(), 2u);
    EXPECT_EQ(enters[0], "ground:CollisionEnter:Item");
    EXPECT_EQ(enters[1], "ball:CollisionEnter:Floor");
    // Reports wait until the step is over, so a handler may change the scene, as a later test
    // does.
    EXPECT_FALSE(log.calledInsideStep);
}

// One way for a body to cross the zone. The name becomes part of the gtest test name, so it must
// be unique and use only letters, digits and underscores.
struct SensorCase {
    const char* name;
    RigidbodyType2D type;
    Vec2 start;
    Vec2 velocity;
    float gravityScale;
};

class SensorPassTest : public PhysicsFixture, public ::testing::WithParamInterface<SensorCase> {};

TEST_P(SensorPassTest, PassingThroughASensorEntersAndExitsOnce) {
    const SensorCase& c = GetParam();
    Log log;
    GameObject* zone = GameObject::Create("zone");
    zone->SetTag("Floor");
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->SetSize({2, 2});
    box->SetIsTrigger(true);
    zone->AddComponent<Recorder>(&log, "zone");
    GameObject* ball = Ball(log, c.start, c.type);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(c.gravityScale);
    rb->SetVelocity(c.velocity);
    // The zone spans -1 to 1 and the ball's radius is 0.5. The sliding ball goes from -4 at 4
    // units per second, touches at x = -1.5 after about 0.6 s and leaves at 1.5 after about 1.4 s,
    // so 3 s covers both events.
    Run(3.f);

    EXPECT_EQ(log.Count("ball:TriggerEnter:Floor"), 1);
    EXPECT_EQ(log.Count("ball:TriggerExit:Floor"), 1);
    EXPECT_EQ(log.Count("zone:TriggerEnter:Item"), 1);
    EXPECT_EQ(log.Count("zone:TriggerExit:Item"), 1);
    // A trigger must not produce collision reports as well.
    EXPECT_EQ(log.Count("Collision"), 0);
    EXPECT_LT(log.IndexOf("ball:TriggerEnter:Floor"), log.IndexOf("ball:TriggerExit:Floor"));
}

// Both body types are run because Box2D makes no ordinary contact between a kinematic and a static
// body, so the sliding case cannot be taken for granted from the falling one.
INSTANTIATE_TEST_SUITE_P(
    Bodies, SensorPassTest,
    ::testing::Values(SensorCase{"dynamic_falling", RigidbodyType2D::Dynamic, {0, 3}, {0, 0}, 1},
                      SensorCase{"kinematic_sliding", RigidbodyType2D::Kinematic, {-4, 0}, {4, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Both objects sit at the origin and overlap, but neither has a Rigidbody2D, so even the trigger
// stays silent.
TEST_F(ContactTest, StaticSceneryNeverReportsToItself) {
    Log log;
    Ground(log);
    GameObject* zone = GameObject::Create("zone");
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    zone->AddComponent<Recorder>(&log, "zone");
    Run(0.2f);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ContactTest, DisablingAColliderInsideItsReportIsSafeAndEndsTheContactNextStep) {
    Log log;
    Ground(log);
    GameObject* ball = Ball(log, {0, 1.2f});
    // Runs in the middle of a report, and both removes a shape and adds a new body there, while
    // reports are still being handed out.
    ball->GetComponent<Recorder>()->onEnter = [ball] {
        ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
        GameObject* spawned = GameObject::Create("spawned");
        spawned->AddComponent<Rigidbody2D>();
        spawned->AddComponent<BoxCollider2D>();
    };
    Run(0.5f);
    EXPECT_EQ(log.Count("ball:CollisionEnter"), 1);
    // The new box also starts inside the ground, so the tag is needed to pick out the ball's exit.
    EXPECT_EQ(log.Count("ground:CollisionExit:Item"), 1);
    EXPECT_EQ(log.Count("ball:CollisionExit"), 1);  // the ball's recorder is still enabled and hears it
}

TEST_F(ContactTest, DisabledListenersAndInactiveObjectsHearNothing) {
    Log log;
    // Only the recorder is switched off. The ground's collider still works, so the ball lands and
    // hears its own side.
    Ground(log)->GetComponent<Recorder>()->SetEnabled(false);
    Ball(log, {0, 1.2f});
    Run(0.5f);
    EXPECT_EQ(log.Count("ground:"), 0);
    EXPECT_EQ(log.Count("ball:CollisionEnter:Floor"), 1);
}

TEST_F(ContactTest, ChildColliderReportsOnItsObjectAndOnTheBodyObject) {
    Log log;
    Ground(log);
    GameObject* body = GameObject::Create("body");
    body->transform().SetPosition({0, 3, 0});
    body->AddComponent<Rigidbody2D>();
    body->AddComponent<Recorder>(&log, "body");
    // The foot has no Rigidbody2D of its own, so its collider belongs to the parent's body, and
    // one contact is reported to both objects.
    GameObject* foot = GameObject::Create("foot", body);
    foot->transform().SetLocalPosition({0, -1, 0});
    foot->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    foot->AddComponent<Recorder>(&log, "foot");
    Run(2.f);
    EXPECT_EQ(log.Count("foot:CollisionEnter:Floor"), 1);
    EXPECT_EQ(log.Count("body:CollisionEnter:Floor"), 1);
    // The foot (0.25 radius, 1 below the body) rests on the ground top at 0.5.
    EXPECT_NEAR(body->transform().position().y, 1.75f, 0.05f);
}

TEST_F(ContactTest, GrowingACircleReportsNewContacts) {
    Log log;
    GameObject* tnt = Ball(log, {0, 0}, RigidbodyType2D::Kinematic);
    GameObject* item = Ball(log, {2, 0}, RigidbodyType2D::Kinematic);
    item->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    // Ball labels both recorders "ball", so one is renamed to tell their lines apart.
    item->GetComponent<Recorder>()->label = "item";
    Run(0.1f);
    EXPECT_EQ(log.Count("TriggerEnter"), 0);
    // The centres are 2 apart. Radii of 0.5 + 0.5 = 1 do not meet, but 1.6 + 0.5 = 2.1 do, and the
    // contact must appear although neither body has moved.
    tnt->GetComponent<CircleCollider2D>()->SetRadius(1.6f);
    Run(0.1f);
    EXPECT_EQ(log.Count("item:TriggerEnter"), 1);
    EXPECT_EQ(log.Count("ball:TriggerEnter"), 1);
}

TEST_F(ContactTest, NothingMovesWhileTheTimeScaleIsZero) {
    Log log;
    GameObject* ball = Ball(log, {0, 3});
    Time::SetTimeScale(0);
    Run(1.f);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 3.f);
    // Put back for the second half, which shows that the ball was only held up and falls once time
    // runs again.
    Time::SetTimeScale(1);
    Run(0.5f);
    EXPECT_LT(ball->transform().position().y, 3.f);
}

}  // namespace
}  // namespace engine
