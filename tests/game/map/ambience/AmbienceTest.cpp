// The map's scripted figures and ambulances stepped at fixed frame times: path stepping with walking
// and stationary steps, depth lists, the end of a path, the doctors' loop, the ambulances' stops,
// restart pause and direction clips, the spawner's limit and depths, and culling by the camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/templates/Template.h"
#include "game/map/AnimCarMap.h"
#include "game/map/AnimCusMap.h"
#include "game/map/AnimDoctorMap.h"
#include "game/map/CameraViewTrigger.h"
#include "game/map/ItemControlPerformance.h"
#include "game/map/SpawnCusAnim.h"

namespace ambiencetest {
namespace {

using engine::Vec3;

constexpr float kFrame = 0.1f;  // fixed frame time: one step of 0.1 units at speed 1

class AmbienceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is shared by all tests, so it is cleared both before and after each one; a
        // leftover figure would go on moving and colliding in the next test.
        engine::World::Reset();
        engine::Random::Seed(11);
    }
    void TearDown() override { engine::World::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Step(kFrame);
    }
    // A figure whose skeleton knows these clips and skins, with a renderer at draw order 100.
    static engine::GameObject* Figure(const std::vector<std::string>& clips,
                                      const std::vector<std::string>& skins = {}) {
        engine::Json animations = engine::Json::object();
        // Tests pick which clips a figure knows; each one lasts a second, longer than the steps of
        // the path that play it.
        for (const auto& clip : clips) animations[clip] = {{"duration", 1.0}};
        engine::Json skinList =
            engine::Json::array({{{"name", "default"}, {"attachments", engine::Json::object()}}});
        // The named skins come on top of "default", which the figure starts with, so a random
        // choice is visible as a change of name.
        for (const auto& skin : skins)
            skinList.push_back({{"name", skin}, {"attachments", engine::Json::object()}});
        const engine::Json data = {{"name", "Fig"},     {"size", {0.5, 0.9}},
                                   {"bones", {"root"}}, {"slots", engine::Json::array()},
                                   {"skins", skinList}, {"animations", animations}};
        // The template is inactive so that a test can add a component and set its path before
        // anything starts; SetActive(true) then begins the run with those values.
        const engine::Json root = {{"name", "Figure"},
                                   {"active", false},
                                   {"components",
                                    {{{"type", "SkeletonAnimation"},
                                      {"skeletonData", data},
                                      {"initialSkin", "default"},
                                      {"sortingOrder", 100}}}}};
        return engine::Templates::FromJson(root)->Instantiate();
    }
    static std::string Playing(engine::GameObject* g) {
        auto* anim = g->GetComponent<engine::SkeletonAnimation>();
        const engine::TrackEntry* entry = anim && anim->state() ? anim->state()->GetCurrent(0) : nullptr;
        // An empty string stands for no skeleton, no state and an empty track alike, so tests can
        // poll this from the first frame on.
        return entry ? entry->animationName() : "";
    }
    static int Order(engine::GameObject* g) {
        // Unlike Playing, this needs a figure that has a skeleton, since the component is not
        // checked.
        return g->GetComponent<engine::SkeletonAnimation>()->sortingOrder();
    }
    static Vec3 At(engine::GameObject* g) { return g->transform().localPosition(); }
};

// From (0,0): walk right to (0.3,0), sit there 0.5 s, walk up to (0.3,0.2), cheer there 0.2 s.
game::AnimCusMap* Patient(engine::GameObject* g) {
    auto* cus = g->AddComponent<game::AnimCusMap>();
    // Without this the speed would be drawn at random on activation and the frame counts in the
    // tests would not hold.
    cus->ranDomSpeed = false;
    cus->_speedCus = 1;
    // A point given twice in a row is what makes a step stationary: the figure is already there,
    // so the step lasts for its time instead of a distance.
    cus->lstPosMove = {{0.3f, 0, 0}, {0.3f, 0, 0}, {0.3f, 0.2f, 0}, {0.3f, 0.2f, 0}};
    // One clip code per step. The tests read them back as 11 for "walkRight", 8 for "sit" and 13
    // for "walkUp".
    cus->ListAnimCus = {11, 8, 13, 2};
    // Walking steps have 0 because they end on arrival; only the stationary ones use their time.
    cus->DurationAnim = {0, 0.5f, 0, 0.2f};
    // One depth per step, all different, so that a test can tell which step's depth was applied.
    // The list counts only if it is as long as the path.
    cus->ToadoZ = {0.1f, 0.2f, 0.3f, 0.4f};
    return cus;
}

// Frames until `done` holds (at most `limit`); the count.
template <class F>
int Until(F done, int limit = 200) {
    // The condition is tested before each step, so one that already holds gives 0. One that is not
    // met gives the limit, which fails the exact counts expected by the tests instead of hanging.
    int n = 0;
    while (!done() && n < limit) {
        engine::World::Step(kFrame);
        ++n;
    }
    return n;
}

TEST_F(AmbienceTest, APatientWalksSitsForItsTimeWalksOnAndIsGoneAtTheEnd) {
    engine::GameObject* g = Figure({"walkRight", "sit", "walkUp", "happy"});
    game::AnimCusMap* cus = Patient(g);
    // The figure destroys itself at the end of its path. The handle then turns false, whereas the
    // raw pointer must not be used any more.
    const engine::Handle<engine::GameObject> alive(g);
    g->SetActive(true);
    Until([&] { return Playing(g) == "walkRight"; });
    EXPECT_FLOAT_EQ(At(g).z, 0.1f) << "a walking step takes its own depth";
    // A depth of 0.1 moves the draw order down by one from the renderer's 100, so a greater z
    // falls behind.
    EXPECT_EQ(Order(g), 99) << "nearer draws in front";
    // The walk takes three frames, and the first of them has passed by the time the clip is seen
    // playing.
    EXPECT_EQ(Until([&] { return cus->index == 1; }), 2) << "0.3 at 0.1 a frame: two more frames";
    EXPECT_NEAR(At(g).x, 0.3f, 1e-5f);
    Until([&] { return Playing(g) == "sit"; });
    // The sitting step's own entry is 0.2; reading 0.3 shows that the entry of the walk after it
    // was used.
    EXPECT_FLOAT_EQ(At(g).z, 0.3f) << "a stationary step takes the depth of the step after it";
    EXPECT_EQ(Until([&] { return cus->index == 2; }), 5) << "sits 0.5 s";
    Until([&] { return Playing(g) == "walkUp"; });
    EXPECT_FLOAT_EQ(At(g).z, 0.3f);
    // Two frames of walking 0.2 and two of cheering for 0.2 s, with a little to spare.
    Frames(6);
    EXPECT_FALSE(alive) << "destroyed after its last step";
}

TEST_F(AmbienceTest, APatientOnIdleStaysAndOneThatIsNotDestroyedLoopsFromItsStart) {
    {
        engine::GameObject* g = Figure({"walkRight"});
        auto* cus = Patient(g);
        // Code 14 in second place is the idle step. It holds the figure even though the step has a
        // time of 0.5 s, so the 6 s run below must not move it on.
        cus->ListAnimCus = {11, 14, 13, 2};
        g->SetActive(true);
        Frames(60);
        EXPECT_EQ(cus->index, 1);
        EXPECT_NEAR(At(g).x, 0.3f, 1e-5f);
    }
    engine::GameObject* g = Figure({"walkRight", "sit", "walkUp", "happy"});
    // The start is not one of the path's points, so a figure found there again must have been put
    // back and cannot just be passing a point.
    g->transform().SetLocalPosition({-0.1f, 0, 0});
    auto* cus = Patient(g);
    cus->isDestroy = false;
    g->SetActive(true);
    bool back = false;
    for (int i = 0; i < 40 && !back; ++i) {
        Frames(1);
        back = cus->index == 0 && At(g).x == -0.1f && At(g).y == 0;
    }
    EXPECT_TRUE(back) << "jumps back to where it started";
    // One round takes about 13 frames: 4 to walk 0.4, 5 to sit, 2 up and 2 to cheer. Thirty more
    // frames cover further rounds, any of which would expose a destroy.
    Frames(30);
    EXPECT_FALSE(g->IsDestroying());
}

TEST_F(AmbienceTest, ADepthListOfTheWrongLengthIsIgnored) {
    engine::GameObject* g = Figure({"walkRight", "sit", "walkUp", "happy"});
    auto* cus = Patient(g);
    // One depth for four steps. The whole list is dropped, so neither z nor the draw order
    // changes, not even on the first step.
    cus->ToadoZ = {0.5f};
    g->SetActive(true);
    Frames(8);
    EXPECT_FLOAT_EQ(At(g).z, 0);
    EXPECT_EQ(Order(g), 100);
}

TEST_F(AmbienceTest, RandomSkinsAndSpeedsStayInTheirRanges) {
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* g = Figure({"walkLeft"}, {"Skin1", "Skin2", "Skin3", "Skin4"});
        auto* cus = g->AddComponent<game::AnimCusMap>();
        cus->isRandomSkin = true;
        // Skin and speed are chosen during activation, so they can be checked without stepping a
        // frame.
        g->SetActive(true);
        EXPECT_GE(cus->_speedCus, 0.4f);
        EXPECT_LE(cus->_speedCus, 0.8f);
        const std::string skin = g->GetComponent<engine::SkeletonAnimation>()->skeleton()->skinName();
        EXPECT_TRUE(skin == "Skin1" || skin == "Skin2" || skin == "Skin3" || skin == "Skin4") << skin;
        auto* doc = Figure({"walkLeft"})->AddComponent<game::AnimDoctorMap>();
        doc->gameObject()->SetActive(true);
        // Doctors have a higher lower bound than patients, 0.5 against 0.4, with the same upper
        // one.
        EXPECT_GE(doc->_speedCus, 0.5f);
        EXPECT_LE(doc->_speedCus, 0.8f);
    }
}

TEST_F(AmbienceTest, ALoopingDoctorWalksForItsTimeAndWalksOnFromTheEndToTheFirstPoint) {
    engine::GameObject* g = Figure({"walkLeft", "workLeft", "walkRight"});
    auto* doc = g->AddComponent<game::AnimDoctorMap>();
    doc->lstPosMove = {{1, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    doc->ListAnim = {4, 7, 5};
    // The first step has a time although it walks, so it can end before arrival: at speed 1 the
    // doctor covers about half of the way to (1, 0) in 0.45 s.
    doc->DurationAnim = {0.45f, 0.3f, 0};
    doc->isLoop = true;
    doc->isDestroy = false;
    g->SetActive(true);
    // Set after activation because that is when the random speed is drawn; an earlier value would
    // be overwritten.
    doc->_speedCus = 1;
    Frames(2);
    EXPECT_EQ(Playing(g), "walkLeft");
    Frames(4);  // walked 0.5 s, past its 0.45 s: the work step starts short of its point
    EXPECT_EQ(doc->index, 1);
    EXPECT_LT(At(g).x, 1);
    Frames(5);  // reaches (1, 0), then works 0.3 s
    EXPECT_EQ(Playing(g), "workLeft");
    // Three frames make up the 0.3 s of work, and the fourth is enough to move on to the walk
    // back.
    Frames(4);
    EXPECT_EQ(doc->index, 2);
    Frames(12);  // back at (0, 0): the path starts again from there, not by a jump
    EXPECT_EQ(doc->index, 0);
    // The position is kept so that the next frame can be measured: a walk adds at most 0.1, while
    // a jump to the first point would add nearly 1.
    const float x = At(g).x;
    Frames(1);
    EXPECT_GT(At(g).x, x) << "walks on toward the first point";
    EXPECT_LE(At(g).x - x, 0.1f + 1e-5f);
}

TEST_F(AmbienceTest, AnAmbulanceStopsAtEachPointTurnsItsClipAndRestartsAtItsStart) {
    engine::GameObject* car = engine::GameObject::Create("Ambulance");
    car->SetActive(false);
    auto* clips = car->AddComponent<engine::ClipAnimation>();
    for (const char* name : {"xecuuthuong", "xecuuthuong2", "xecuuthuong3", "xecuuthuong4"}) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = 1;
        clips->AddClip(clip);
    }
    auto* amb = car->AddComponent<game::AnimCarMap>();
    amb->_speedCus = 1;
    // The start at (0, 0) is not in the list, so coming back to it later is a restart and not a
    // stop on the path.
    amb->lstPosMove = {{0.2f, 0.2f, 0}, {0.4f, 0, 0}};
    amb->DurationAnim = {0.25f, 0.25f};
    amb->_AniLight = clips;
    car->SetActive(true);
    Frames(3);  // 0.28 of diagonal: arrives on the third frame
    EXPECT_TRUE(amb->isAnim);
    // Two frames are 0.2 s, still under the wait of 0.25 s; the third brings it to 0.3 s and lets
    // the ambulance go on.
    Frames(2);
    EXPECT_TRUE(amb->isAnim) << "waits more than 0.25 s";
    Frames(1);
    EXPECT_EQ(amb->index, 1);
    EXPECT_TRUE(clips->IsPlaying("xecuuthuong4")) << "left of its next point and above it";
    // The second leg is again 0.28 long, three frames, and its stop takes three more, so the
    // restart falls well within ten.
    EXPECT_LT(Until([&] { return amb->index == 0; }), 10);
    EXPECT_EQ(At(car), (Vec3{0, 0, 0})) << "back at its start";

    // The direction rule of each kind of ambulance, corner by corner.
    struct Dir {
        Vec3 car, target;
        // Expected clip for AnimCarMap, and in the next field for CarMoveInMap. They are kept
        // apart so that each class is checked against its own value, even where the two agree.
        const char* stops;
        const char* loop;
    };
    // In order, the car is right of and below its target, right and above, left and below, left
    // and above. In the last case both have the same x, so there is no side to turn to and no clip
    // is named.
    for (const Dir& d :
         {Dir{{1, 0, 0}, {0, 1, 0}, "xecuuthuong", "xecuuthuong"},
          Dir{{1, 1, 0}, {0, 0, 0}, "xecuuthuong2", "xecuuthuong2"},
          Dir{{0, 0, 0}, {1, 1, 0}, "xecuuthuong3", "xecuuthuong3"},
          Dir{{0, 1, 0}, {1, 0, 0}, "xecuuthuong4", "xecuuthuong4"}, Dir{{0, 0, 0}, {0, 1, 0}, "", ""}}) {
        EXPECT_EQ(game::AnimCarMap::DirectionClip(d.car, d.target), d.stops);
        EXPECT_EQ(game::CarMoveInMap::DirectionClip(d.car, d.target), d.loop);
    }
}

TEST_F(AmbienceTest, AnAmbulanceLoopPausesAtItsLastPointThenReappearsAtTheFirst) {
    engine::GameObject* car = engine::GameObject::Create("Ambulance");
    car->SetActive(false);
    auto* loop = car->AddComponent<game::CarMoveInMap>();
    loop->_speedCus = 1;
    loop->lstPosMove = {{0, 0, 0}, {0.3f, 0, 0}};
    // Each point has its own depth: 0.5 applies while the ambulance drives off from the first
    // point and 0.7 once it stands at the last.
    loop->ToadoZ = {0.5f, 0.7f};
    loop->delayRestart = 1;
    car->SetActive(true);
    Frames(1);
    Frames(1);
    EXPECT_FLOAT_EQ(At(car).z, 0.5f);
    Frames(3);
    EXPECT_FALSE(loop->isMoving);
    EXPECT_NEAR(At(car).x, 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(At(car).z, 0.7f);
    // Seven frames are 0.7 s of the one-second pause; the four after them bring it to 1.1 s and
    // past its end.
    Frames(7);
    EXPECT_NEAR(At(car).x, 0.3f, 1e-5f) << "still pausing";
    Frames(4);
    EXPECT_TRUE(loop->isMoving);
    // Only "short of the last point" is checked, since the ambulance may already have driven a
    // little way from the first one.
    EXPECT_LT(At(car).x, 0.3f) << "reappeared at the first point";
}

TEST_F(AmbienceTest, TheSpawnerStopsAfterSevenEachNearerByAFifth) {
    engine::GameObject* spawner = engine::GameObject::Create("Spawner");
    spawner->SetActive(false);
    auto* spawn = spawner->AddComponent<game::SpawnCusAnim>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* templ = Figure({"walkLeft"});
        // The figures to copy are inactive children of the spawner, so they do not walk
        // themselves; the copies have to be switched on, which is checked below.
        templ->SetParent(spawner);
        spawn->lstCus.emplace_back(templ);
    }
    // At most 0.4 s lies between two figures, so seven need no more than 2.8 s. The 10 s run
    // leaves time for many more, and only the limit can keep the count at seven.
    spawn->timeMin = 0.2f;
    spawn->timeMax = 0.4f;
    spawn->tdZStart = 1;
    spawner->SetActive(true);
    Frames(100);
    ASSERT_EQ(spawn->lstObj.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        // The handle gives null for a figure that has been destroyed, so this also shows that the
        // first ones are still there when the last has come.
        engine::GameObject* g = spawn->lstObj[i].Get();
        ASSERT_NE(g, nullptr);
        // The depths run 1, 0.8, 0.6 and so on down to -0.2 for the seventh.
        EXPECT_NEAR(At(g).z, 1 - 0.2f * static_cast<float>(i), 1e-5f);
        EXPECT_FLOAT_EQ(g->transform().localScale().x, 0.5f);
        EXPECT_TRUE(g->activeSelf());
        if (i > 0) {
            EXPECT_GT(Order(g), Order(spawn->lstObj[i - 1].Get())) << "drawn in front of the one before";
        }
    }
    // The depth for the next figure is lowered after each spawn, the last included, so it ends at
    // 1 - 1.4 = -0.4.
    EXPECT_NEAR(spawn->nextTdZ, 1 - 0.2f * 7, 1e-5f);
}

TEST_F(AmbienceTest, ADecorationDrawsAndAnimatesOnlyWhileTheCameraSeesIt) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    // Ten units to the side, with a view of size 1, neither decoration at x = 0 can be seen at
    // first.
    camera->transform().SetPosition({10, 0, -10});
    camera->AddComponent<game::CameraViewTrigger>()->SetView(1, 1);

    engine::GameObject* tree = engine::GameObject::Create("Tree");
    auto* sprite = tree->AddComponent<engine::SpriteRenderer>();
    tree->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    tree->AddComponent<game::ItemControlPerformance>();
    engine::GameObject* fountain = Figure({"splash"});
    // Placed above the tree so that the tap tested further down, at y = -0.3, can meet only the
    // tree's collider among the decorations.
    fountain->transform().SetPosition({0, 0.8f, 0});
    fountain->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    auto* spine = fountain->AddComponent<game::ItemSpinePerformance>();
    spine->_animation = fountain->GetComponent<engine::SkeletonAnimation>();
    spine->animName = "splash";
    spine->loop = true;
    fountain->SetActive(true);
    Frames(10);  // long enough for the camera's body to fall asleep if nothing kept it awake
    // Both renderers are switched off by hand, so finding them on later proves that the camera's
    // arrival did it.
    sprite->SetEnabled(false);
    fountain->GetComponent<engine::SkeletonAnimation>()->SetEnabled(false);

    camera->transform().SetPosition({0, 0, -10});
    // Overlaps are reported by the physics step, so a moved camera needs frames before the
    // decorations react.
    Frames(2);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(fountain->GetComponent<engine::SkeletonAnimation>()->enabled());
    EXPECT_EQ(Playing(fountain), "splash");
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0, -0.3f}), tree->GetComponent<engine::BoxCollider2D>())
        << "a tap lands on the decoration, not on the camera's view in front of it";
    camera->transform().SetPosition({10, 0, -10});
    Frames(2);
    EXPECT_FALSE(sprite->enabled());
    EXPECT_FALSE(fountain->GetComponent<engine::SkeletonAnimation>()->enabled());
}

}  // namespace
}  // namespace ambiencetest
