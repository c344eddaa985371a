/*
 * Checks how cameras turn world points into screen points and back, and how one of several becomes
 * the main camera. The mapping tests use a 320 by 240 screen, with y growing upwards, and compare
 * against positions worked out by hand. One test changes the camera, its holder or the screen
 * after a first mapping, so a stale result would be seen. The selection tests add, tag, disable
 * and destroy cameras and read Camera::main and Camera::allCameras after each step, as both depend
 * on tag, depth and the order of enabling.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Ray.h"
#include "tests/engine/scene2d/SceneFixture.h"

namespace engine {
namespace {

using CameraTest = SceneFixture;

void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(CameraTest, WorldAndScreenMapBothWaysAroundTheCameraPosition) {
    Camera* camera = MainCamera(3.75f);  // 7.5 units high; 320 x 240 gives 10 wide
    camera->transform().SetPosition({2, 1, -10});
    EXPECT_FLOAT_EQ(camera->aspect(), 320.f / 240.f);
    ExpectNear(camera->viewSize(), {10, 7.5f});
    struct Case {
        Vec3 world;
        Vec2 screen;
    };
    // One world unit is 320 / 10 = 32 pixels. The camera's position (2, 1) maps to the centre
    // (160, 120), so x = 3 gives 160 + 32 = 192. The corners lie 5 units to the side and 3.75 up
    // or down, and the point at z = 5 shows that depth does not shift the result.
    for (const Case& c : {Case{{2, 1, 0}, {160, 120}}, Case{{-3, -2.75f, 0}, {0, 0}},
                          Case{{7, 4.75f, 5}, {320, 240}}, Case{{3, 1, 0}, {192, 120}}}) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen).xy(), c.world.xy());
    }
    // A Vec2 lands on the z = 0 plane, while the z of a Vec3 is a distance in front of the camera.
    EXPECT_FLOAT_EQ(camera->ScreenToWorldPoint(Vec2{10, 10}).z, 0.f);
    EXPECT_FLOAT_EQ(camera->ScreenToWorldPoint(Vec3{10, 10, 10}).z, 0.f);  // 10 in front of z = -10
}

// Each case starts from a new world, maps a point once, makes a change and maps again. The first
// mapping matters: anything the camera keeps from it is out of date after the change.
TEST_F(CameraTest, MappingFollowsEveryChangeOfTheCamera) {
    struct Case {
        const char* what;
        std::function<void(Camera&, GameObject& holder)> change;
        bool moves = true;  // what the camera shows
    };
    const std::vector<Case> cases = {
        {"moved",
         [](Camera& c, GameObject&) {
             c.transform().SetPosition({3, -1, -10});
         }},
        {"holder moved",
         [](Camera&, GameObject& holder) {
             holder.transform().SetPosition({-2, 2, 0});
         }},
        {"taken out of its holder", [](Camera& c, GameObject&) { c.gameObject()->SetParent(nullptr); }},
        {"zoomed", [](Camera& c, GameObject&) { c.SetOrthographicSize(2); }},
        {"viewport",
         [](Camera& c, GameObject&) {
             c.SetRect({0.5f, 0, 0.5f, 1});
         }},
        {"screen resized", [](Camera&, GameObject&) { Screen::SetSize(640, 240); }},
        {"another camera asked",
         [](Camera& c, GameObject&) {
             // The second camera has the same zoom and differs only in position, so a mapping
             // shared between cameras would give the first one wrong results. Here the first
             // camera's picture must stay put, hence moves is false.
             GameObject* g = GameObject::Create("Other");
             g->transform().SetPosition({50, 50, -10});
             auto* other = g->AddComponent<Camera>();
             other->SetOrthographicSize(c.orthographicSize());  // alike but for where it stands
             other->WorldToScreenPoint({0, 0, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        Screen::SetSize(320, 240);
        GameObject* holder = GameObject::Create("holder");
        holder->transform().SetPosition({1, 1, 0});
        Camera* camera = MainCamera();
        camera->gameObject()->SetParent(holder, true);
        const Vec2 screen{200, 50};
        const Vec3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen);
        c.change(*camera, *holder);
        // The way back, worked out afresh, must meet the mapping.
        ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen);
        if (c.moves) {
            // The old world point must land more than a pixel away, or the case would pass without
            // testing anything.
            EXPECT_GT((camera->WorldToScreenPoint(world) - screen).Length(), 1.f)
                << "the change moves nothing";
        }
    }
}

// The viewport is the right half, 160 to 320 pixels. A size of 2 shows 4 units in 240 pixels, 60
// pixels a unit, so the camera's position lands at (240, 120) and the top edge is y = 2. Viewport
// coordinates count within the camera's own rectangle, so its centre is 0.5, 0.5.
TEST_F(CameraTest, ASecondCameraMapsIntoItsViewport) {
    MainCamera();
    GameObject* g = GameObject::Create("Mini");
    g->transform().SetPosition({100, 0, -10});
    auto* mini = g->AddComponent<Camera>();
    mini->SetRect({0.5f, 0, 0.5f, 1});
    mini->SetOrthographicSize(2);
    mini->SetDepth(1);
    EXPECT_EQ(mini->pixelRect(), (Rect{160, 0, 160, 240}));
    ExpectNear(mini->WorldToScreenPoint({100, 0, 0}), {240, 120});
    ExpectNear(mini->ScreenToWorldPoint(Vec2{240, 240}).xy(), {100, 2});
    ExpectNear(mini->WorldToViewportPoint({100, 0, 0}), {0.5f, 0.5f});
    ASSERT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras().back(), mini);
}

// Without a tag the lower depth wins, so the second camera beats the one at depth 5. The tag then
// outweighs depth, but only while its object is active.
TEST_F(CameraTest, TheMainCameraIsTheTaggedOneElseTheFirstByDepth) {
    GameObject* a = GameObject::Create("A");
    auto* first = a->AddComponent<Camera>();
    first->SetDepth(5);
    GameObject* b = GameObject::Create("B");
    auto* second = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), second);
    a->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    a->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    // The destroyed camera is gone after the step, and the other is still inactive, so no main
    // camera remains.
    Destroy(b);
    World::Step(0.02f);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AmongEqualDepthsTheMainCameraIsTheFirstEnabled) {
    auto camera = [](const char* name, float depth, bool tagged) {
        GameObject* g = GameObject::Create(name);
        if (tagged) g->SetTag("MainCamera");
        auto* c = g->AddComponent<Camera>();
        c->SetDepth(depth);
        return c;
    };
    // Depth 3 would put this camera last, but the tag makes it main until it is taken away.
    Camera* deep = camera("Deep", 3, true);
    Camera* first = camera("First", 1, false);
    Camera* second = camera("Second", 1, false);
    EXPECT_EQ(Camera::main(), deep);
    deep->gameObject()->SetTag("Untagged");
    EXPECT_EQ(Camera::main(), first);
    second->gameObject()->SetTag("MainCamera");
    Camera* third = camera("Third", 1, true);
    EXPECT_EQ(Camera::main(), second);
    // Disabling takes the camera out of the running, and enabling it again puts it behind the
    // third one, so being created first does not help it.
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), third);
    second->SetEnabled(true);  // enabled again, so now after the third
    EXPECT_EQ(Camera::main(), third);
}

TEST_F(CameraTest, CamerasComeInDepthOrderAndEqualDepthsInEnableOrder) {
    std::vector<Camera*> made;
    for (float depth : {2.f, 0.f, 1.f, 0.f, 2.f, -1.f}) {
        auto* c = GameObject::Create("Camera")->AddComponent<Camera>();
        c->SetDepth(depth);
        made.push_back(c);
    }
    // By depth the order is -1, then the two at 0, then 1, then the two at 2. Cameras of equal
    // depth stay in the order they were made, which here is the order they were enabled.
    EXPECT_EQ(Camera::allCameras(),
              (std::vector<Camera*>{made[5], made[1], made[3], made[2], made[0], made[4]}));
    made[1]->SetEnabled(false);
    made[1]->SetEnabled(true);  // now after the other camera of its depth
    EXPECT_EQ(Camera::allCameras(),
              (std::vector<Camera*>{made[5], made[3], made[1], made[2], made[0], made[4]}));
}

TEST_F(CameraTest, AScreenRayLandsOnAPlane) {
    Camera* camera = MainCamera();
    Ray ray = camera->ScreenPointToRay({192, 120});
    EXPECT_FLOAT_EQ(ray.origin.z, -10.f);
    float enter = 0;
    // The plane is given by its normal and a point on it, here at z = 2. From z = -10 the ray
    // travels 12 units to reach it, and 32 pixels right of centre is one world unit.
    Plane floor = Plane::Through({0, 0, -1}, {0, 0, 2});
    ASSERT_TRUE(floor.Raycast(ray, enter));
    EXPECT_FLOAT_EQ(enter, 12.f);
    ExpectNear(ray.GetPoint(enter).xy(), {1, 0});
    EXPECT_FALSE(Plane::Through({1, 0, 0}, {0, 0, 0}).Raycast(ray, enter));    // parallel to the ray
    EXPECT_FALSE(Plane::Through({0, 0, 1}, {0, 0, -20}).Raycast(ray, enter));  // behind the camera
}

}  // namespace
}  // namespace engine
