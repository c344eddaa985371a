/*
 * Runs particle systems, lines and trails through simulated frames and checks their counts,
 * colours and the vertices they hand to the renderer. The fixture gives its tests a fresh world, a
 * seeded random source and a camera with a known scale, so that expected pixels can be worked out
 * by hand. Most frames last 0.125 s, which floats hold exactly, so ages and burst times add up
 * without drift. The gradient and template tests at the end do without the fixture, and the latter
 * resets the world itself.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/fx/Gradient.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/io/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene2d/Camera.h"

namespace engine {
namespace {

class FxTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Random::Seed(7);
        Screen::SetSize(320, 240);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        // The size is half the view's height in units: 240 pixels over 7.5 units give the 32.
        cam->AddComponent<Camera>()->SetOrthographicSize(3.75f);  // 32 pixels per unit
    }
    void TearDown() override { World::Reset(); }
    // Rounds to the nearest whole number of frames, since a quotient just under a whole number
    // would otherwise lose a frame. At the default frame, 0.5 s is 4 steps.
    static void Run(float seconds, float frame = 0.125f) {
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i) World::Step(frame);
    }
    // Returns a system on an inactive object that emits nothing by itself, so a test can finish
    // its settings first. The caller has to activate the object and then call Play or Emit.
    static ParticleSystem* System(const char* name, GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->SetActive(false);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->playOnAwake = false;
        return ps;
    }
};

TEST_F(FxTest, BurstsFireOnTimeAndAOneShotSystemEndsWhenItsParticlesDie) {
    ParticleSystem* ps = System("burst");
    ps->loop = false;
    ps->duration = 1;
    ps->startLifetime = 0.5f;
    // The second burst emits 3 at 0.5 s and 3 more at 0.75 s. With a lifetime of 0.5 s the first
    // three live until 1 s, so both groups are counted at 0.875 s.
    ps->bursts = {{0, 5, 1, 0.01f}, {0.5f, 3, 2, 0.25f}};
    ps->gameObject()->SetActive(true);
    ps->Play();
    World::Step(0.125f);
    EXPECT_EQ(ps->particleCount(), 5);
    Run(0.5f);  // t = 0.625: the first burst has died, the second's first cycle fired
    EXPECT_EQ(ps->particleCount(), 3);
    Run(0.25f);  // t = 0.875: its second cycle
    EXPECT_EQ(ps->particleCount(), 6);
    EXPECT_TRUE(ps->isPlaying());
    Run(0.5f);  // emitting ended at 1 s; the last die at 1.25 s
    EXPECT_FALSE(ps->isEmitting());
    Run(0.25f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(FxTest, RateEmitsOverTimeAndTheCapHolds) {
    ParticleSystem* ps = System("rate");
    ps->rateOverTime = 8;
    ps->startLifetime = 10;
    // Two seconds at 8 per second would make 16. The lifetime of 10 s lets none die meanwhile, so
    // the 12 seen below is the cap at work.
    ps->maxParticles = 12;
    ps->gameObject()->SetActive(true);
    ps->Play();
    Run(1.f);
    EXPECT_EQ(ps->particleCount(), 8);
    Run(1.f);
    EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(FxTest, PlayAndStopReachChildSystemsAndAStoppedLoopDiesOut) {
    ParticleSystem* root = System("trail");
    ParticleSystem* child = System("sparks", root->gameObject());
    for (ParticleSystem* ps : {root, child}) {
        ps->rateOverTime = 4;
        ps->startLifetime = 0.5f;
    }
    child->gameObject()->SetActive(true);
    root->gameObject()->SetActive(true);
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    Run(1.f);
    EXPECT_GT(child->particleCount(), 0);
    root->loop = false;  // finish the cycle, then stop emitting
    // The second already played counts towards the new duration: emission ends at 2 s and the last
    // particles are gone by 2.5 s, when the root is checked. The child keeps its own loop and
    // plays on.
    root->duration = 2;
    Run(1.5f);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    // The root has already ended by itself, but its Stop still reaches the child.
    root->Stop();
    EXPECT_FALSE(child->isEmitting());
    Run(1.f);
    EXPECT_EQ(child->particleCount(), 0);
    root->Play();
    root->Stop(true, true);
    EXPECT_EQ(root->particleCount() + child->particleCount(), 0);
}

TEST_F(FxTest, ParticlesTakeTheirStartColourTimesTheLifetimeGradient) {
    ParticleSystem* ps = System("c");
    ps->startColor = {1, 0.5f, 1, 1};
    ps->startLifetime = 1;
    // Halfway through its life the gradient gives (0.5, 1, 0.5, 0.5); multiplied channel by
    // channel with the start colour (1, 0.5, 1, 1), that is 0.5 in all four.
    ps->colorOverLifetime = Gradient::Between({1, 1, 1, 1}, {0, 1, 0, 0});
    ps->gameObject()->SetActive(true);
    // Emit adds the particle at once and needs no Play; it then ages with the frames.
    ps->Emit(1);
    EXPECT_EQ(ps->ColorOf(ps->particles()[0]), (Color{1, 0.5f, 1, 1}));
    Run(0.5f);
    EXPECT_EQ(ps->ColorOf(ps->particles()[0]), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(FxTest, LocalParticlesMoveWithTheirSystemAndWorldOnesStayBehind) {
    ParticleSystem* local = System("local");
    ParticleSystem* world = System("world");
    world->simulationSpace = SimulationSpace::World;
    for (ParticleSystem* ps : {local, world}) {
        ps->startSpeed = 0;
        ps->startLifetime = 5;
        ps->gameObject()->SetActive(true);
        ps->Emit(1);
        // Moved after emitting, so the two spaces differ: a local position is kept relative to the
        // system, a world one is not.
        ps->gameObject()->transform().SetPosition({2, 0, 0});
    }
    EXPECT_EQ(local->particles()[0].position, (Vec3{0, 0, 0}));  // relative: now at x = 2 in the world
    EXPECT_EQ(world->particles()[0].position, (Vec3{0, 0, 0}));  // absolute: still at the origin
    // The lower order puts the local system first in the frame, so that items()[0] below is known
    // to be its square.
    local->SetSortingOrder(-4);
    DrawList frame = Renderer::BuildFrame();
    ASSERT_EQ(frame.items().size(), 2u);
    EXPECT_EQ(frame.items()[0].key.order, -4);
    // The local particle's square is centred on the system's new place: 2 units right of the centre.
    const auto& v = frame.items()[0].vertices;
    // The mean of the corners is the centre, whatever size the particle has.
    float cx = 0;
    for (const auto& vertex : v) cx += vertex.position.x / static_cast<float>(v.size());
    EXPECT_NEAR(cx, 160 + 64, 1e-3f);
}

TEST_F(FxTest, ALineOfTwoPointsIsABandWithItsWidthsAndEndColours) {
    GameObject* g = GameObject::Create("segment");
    auto* line = g->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {2, 0, 0}});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.25f);
    line->SetStartColor({1, 0, 0, 1});
    line->SetEndColor({0, 0, 1, 0.5f});
    line->SetPosition(5, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line->positionCount(), 2);
    DrawList frame = Renderer::BuildFrame();
    ASSERT_EQ(frame.items().size(), 1u);
    const auto& v = frame.items()[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // The first two vertices are the band's edges at the start point and the last two those at the
    // end point.
    EXPECT_FLOAT_EQ(v[0].position.y - v[1].position.y, 16.f);  // 0.5 units at 32 pixels per unit
    EXPECT_FLOAT_EQ(v[2].position.y - v[3].position.y, 8.f);
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(v[3].color, (Color{0, 0, 1, 0.5f}));
    // A point added by growing the count repeats the last one instead of starting at the origin.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), (Vec3{2, 0, 0}));
}

TEST_F(FxTest, ATrailDropsPointsAsItMovesAndForgetsOldOnes) {
    GameObject* g = GameObject::Create("icon");
    auto* trail = g->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.1f);
    for (int i = 0; i < 4; ++i) {
        // A move of 0.5 exceeds the minimum distance of 0.1, so these four frames leave four
        // points.
        g->transform().SetPosition({i * 0.5f, 0, 0});
        World::Step(0.125f);
    }
    EXPECT_EQ(trail->positionCount(), 4);
    World::Step(0.125f);  // standing still adds nothing
    EXPECT_EQ(trail->positionCount(), 4);
    Run(0.5f);
    EXPECT_EQ(trail->positionCount(), 1);  // the old points expired; the one where it stands is kept fresh
    // Without emission the point under the object is no longer refreshed, so it expires as well.
    trail->SetEmitting(false);
    Run(1.f);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->SetEmitting(true);
    World::Step(0.125f);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(GradientTest, BlendsKeysAndHoldsBeyondThem) {
    // Colours and alphas are separate tracks of [time, value] keys. At 0.75 the colour is halfway
    // from red to blue and alpha has fallen to 0.25; at 0 the first colour key, set at 0.5,
    // already holds.
    auto g = Gradient::FromJson(
        Json::parse(R"({"colors": [[0.5, "FF0000"], [1, "0000FF"]], "alphas": [[0, 1], [1, 0]]})"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Evaluate(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g->Evaluate(0.75f), (Color{0.5f, 0, 0.5f, 0.25f}));
    EXPECT_EQ(g->Evaluate(2), (Color{0, 0, 1, 0}));
    EXPECT_EQ(Gradient{}.Evaluate(0.3f), Color::White());
    // A key with a time but no colour makes the whole parse fail.
    EXPECT_FALSE(Gradient::FromJson(Json::parse(R"({"colors": [[0]]})")));
    auto back = Gradient::FromJson(g->ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Evaluate(0.75f), g->Evaluate(0.75f));
}

TEST(FxTypesTest, ParticleSettingsComeFromTemplateValues) {
    World::Reset();
    GameObject* g = GameObject::Create("fx");
    Component* c = TypeRegistry::Create("ParticleSystem", *g);
    ASSERT_TRUE(c);
    EXPECT_TRUE(TypeRegistry::Set(*c, "startSize", Json::array({0.1, 0.3})));
    EXPECT_TRUE(TypeRegistry::Set(*c, "bursts", Json::parse(R"([{"time": 0.2, "count": 4}])")));
    EXPECT_TRUE(TypeRegistry::Set(*c, "simulationSpace", "World"));
    // Tried after the valid name so that the last check shows the refused one left the setting at
    // World.
    EXPECT_FALSE(TypeRegistry::Set(*c, "simulationSpace", "Sideways"));
    auto* ps = static_cast<ParticleSystem*>(c);
    EXPECT_FLOAT_EQ(ps->startSize.max, 0.3f);
    ASSERT_EQ(ps->bursts.size(), 1u);
    EXPECT_EQ(ps->bursts[0].count, 4);
    EXPECT_EQ(ps->simulationSpace, SimulationSpace::World);
    World::Reset();
}

}  // namespace
}  // namespace engine
