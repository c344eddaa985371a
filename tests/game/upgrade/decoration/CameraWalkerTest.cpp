// The map camera (pinch and wheel limits, zoom in and out paired, the first level's framing, nothing
// during level play) and the map's walkers pacing their routes.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/upgrade/CusAIMap.h"
#include "tests/game/upgrade/decoration/DecorTestKit.h"

namespace decortest {
namespace {

using game::CameraController;

// Gestures are played through engine::Input as a player would make them, so the controller is
// tested along with its input reading.
class MapCamera : public DecorTest {
public:
    // Two fingers `before` apart, then `after` apart, across one frame.
    static void Pinch(float before, float after) {
        // The fingers sit half the distance either side of the centre, so the midpoint stays put.
        // Press, move and release each get their own frame: the controller needs one frame at the
        // old distance to measure the change, and the last one leaves no finger down for the next
        // pinch.
        const engine::Vec2 c{960, 540};
        engine::Input::PointerDown({c.x - before / 2, c.y}, 1);
        engine::Input::PointerDown({c.x + before / 2, c.y}, 2);
        Frame();
        engine::Input::PointerMove({c.x - after / 2, c.y}, 1);
        engine::Input::PointerMove({c.x + after / 2, c.y}, 2);
        Frame();
        engine::Input::PointerUp({c.x - after / 2, c.y}, 1);
        engine::Input::PointerUp({c.x + after / 2, c.y}, 2);
        Frame();
    }
};

// `size` is the expected result; the distances are in the pointer's screen units.
struct PinchCase {
    float startSize, before, after, size;
};

class PinchZoom : public MapCamera, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(PinchZoom, SpreadingZoomsInAndTheSizeStaysWithinItsLimits) {
    const PinchCase& c = GetParam();
    // Step and limits are set here so the expected sizes don't hang on the controller's defaults.
    cameraController->zoomStep = 0.01f;
    cameraController->minCamsize = 3;
    cameraController->maxCamSize = 5.4f;
    camera->SetOrthographicSize(c.startSize);
    Pinch(c.before, c.after);
    EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4f);
}

// The size changes by (before - after) * 0.01. Spreading 200 to 300 takes 5 to 4, but 3.5 would
// reach 2.5 and stops at 3; closing 300 to 200 would take 5 to 6 and stops at 5.4.
INSTANTIATE_TEST_SUITE_P(Gestures, PinchZoom,
                         ::testing::Values(PinchCase{5, 200, 300, 4}, PinchCase{3.5f, 200, 300, 3},
                                           PinchCase{5, 300, 200, 5.4f}, PinchCase{4, 300, 250, 4.5f}));

TEST_F(MapCamera, DuringLevelPlayTwoFingersAndTheWheelDoNothing) {
    game::GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    camera->SetOrthographicSize(5);
    // Spreading and this wheel direction both zoom in, so one can't hide the other by cancelling
    // it.
    Pinch(200, 300);
    engine::Input::Scroll({0, 1});
    Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
}

TEST_F(MapCamera, TheWheelZoomsTheMap) {
    camera->SetOrthographicSize(5);
    engine::Input::Scroll({0, 1});
    Frame();
    EXPECT_LT(camera->orthographicSize(), 5);
}

TEST_F(MapCamera, TheWheelAndAPinchOverTheUiLeaveTheZoom) {
    auto* canvas = engine::GameObject::Create("Over")->AddComponent<engine::Canvas>();
    engine::RectTransform* cover =
        engine::RectTransform::Ensure(engine::GameObject::Create("Cover", canvas->gameObject()));
    cover->Stretch();
    engine::Image* image = cover->gameObject()->AddComponent<engine::Image>();
    // The pass with raycastTarget off shows that the same gestures do work at this spot, so the
    // blocked pass can't succeed merely because the input missed.
    for (const bool over : {true, false}) {
        SCOPED_TRACE(over ? "over the UI" : "off the UI");
        image->raycastTarget = over;
        camera->SetOrthographicSize(5);
        engine::Input::PointerMove({960, 540});
        engine::Input::Scroll({0, 1});
        Frame();
        EXPECT_EQ(camera->orthographicSize() < 5, !over) << "the wheel";
        // A fresh size keeps the wheel's result out of the pinch check, which zooms the other way.
        camera->SetOrthographicSize(4);
        Pinch(300, 200);
        EXPECT_EQ(camera->orthographicSize() > 4, !over) << "a pinch";
    }
}

// `inSize` is the zoomed-in size expected at `level`, `outPosition` where the camera rests after
// zooming out.
struct ZoomCase {
    int level;
    float inSize;
    engine::Vec3 outPosition;
};

class ZoomPairs : public MapCamera, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomPairs, EachZoomInPairsWithOneZoomOut) {
    const ZoomCase& c = GetParam();
    world().Level(c.level);
    int arrived = 0;
    cameraController->ZoomInCam(2, 1, 0, [&] { ++arrived; });
    Wait(1.1f);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(camera->orthographicSize(), c.inSize, 1e-3f);
    EXPECT_NEAR(camera->transform().localPosition().y, 1.75f, 1e-3f) << "a little above the decoration";
    EXPECT_FLOAT_EQ(camera->transform().localPosition().z, -10);

    cameraController->ZoomOutCam();
    Wait(0.2f);
    cameraController->ZoomOutCam();  // a second caller during the same unlock: no second move
    Wait(0.5f);
    EXPECT_NEAR(camera->orthographicSize(), game::CameraController::kMapSize, 1e-3f) << "the map's framing";
    const engine::Vec3 p = camera->transform().localPosition();
    EXPECT_NEAR(p.x, c.outPosition.x, 1e-3f);
    EXPECT_NEAR(p.y, c.outPosition.y, 1e-3f);
    EXPECT_FALSE(cameraController->isZoomInCam);

    // The camera is displaced by hand while isZoomInCam is false, so a zoom out that ignored the
    // flag would pull x away from 3.
    camera->transform().SetLocalPosition({3, 3, -10});
    cameraController->ZoomOutCam();
    Wait(0.6f);
    EXPECT_FLOAT_EQ(camera->transform().localPosition().x, 3) << "not zoomed in: nothing moves";
}

INSTANTIATE_TEST_SUITE_P(Levels, ZoomPairs,
                         ::testing::Values(ZoomCase{1, 3.5f, {0, 0, -10}}, ZoomCase{5, 2.5f, {0, 0, -10}}));

TEST_F(MapCamera, ADecorationAtTheMapsEdgeIsLookedAtWithoutShowingPastTheGrounds) {
    world().Level(5);
    cameraController->ZoomInCam(9, -5, 0, nullptr);
    Wait(1.1f);
    const engine::Vec3 p = camera->transform().localPosition();
    // Orthographic size is half the view's height, so at 2.5 the centre stops at -2.9 to keep the
    // lower edge on -5.4. Sideways the half width is 2.5 * aspect, measured from 9.6.
    EXPECT_NEAR(p.y, -5.4f + 2.5f, 1e-3f);
    EXPECT_NEAR(p.x, 9.6f - 2.5f * camera->aspect(), 1e-3f);
}

TEST_F(MapCamera, TheZoomKeepsRunningWhileTheGameIsPaused) {
    world().Level(5);
    engine::Time::SetTimeScale(0);
    cameraController->ZoomInCam(0, 0, 0, nullptr);
    Wait(1.1f);
    // Time scale is global, so it is restored before the check and doesn't leak into later tests.
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(camera->orthographicSize(), 2.5f, 1e-3f);
}

TEST_F(MapCamera, TheTutorialFramingStaysWithinItsBoundsAroundTheLayer) {
    // Player comes before Table, which copies the current hospital id into ConnectDB, and both
    // come before the layer is built from them.
    Player(5, 0);
    Table({});
    game::DecorateController* layer = Layer();
    layer->transform().SetLocalPosition({1, 0.5f, 0});
    cameraController->tdXMin = -2;
    cameraController->tdXMax = 2;
    cameraController->tdYMin = -1;
    cameraController->tdYMax = 1;
    camera->transform().SetLocalPosition({9, -9, -10});
    // The bounds are offsets from the layer at (1, 0.5): x may run from -1 to 3 and y from -0.5 to
    // 1.5, so a camera at (9, -9) gives (3, -0.5), with z kept.
    const engine::Vec3 p = cameraController->GetPosCam();
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, -0.5f);
    EXPECT_FLOAT_EQ(p.z, -10);
}

// A walker on a route of the test's own.
class Walker : public DecorTest {
public:
    // `route` needs at least one point. The object stays inactive until position and route are
    // set, so the walker doesn't start without them; route[0] is read before the vector is moved
    // away.
    game::CusAIMap* Make(std::vector<engine::Vec3> route) {
        auto* object = engine::GameObject::Create("Walker");
        object->SetActive(false);
        object->transform().SetLocalPosition(route[0]);
        auto* walker = object->AddComponent<game::CusAIMap>();
        walker->posMove = std::move(route);
        object->SetActive(true);
        return walker;
    }
};

TEST_F(Walker, AWalkerWalksItsWholeRouteAndStartsOverPausingAtEachPoint) {
    game::CusAIMap* walker = Make({{0, 0, 0}, {-1, 0, 0}, {-1, 1, 0}});
    std::vector<int> reached;
    int last = walker->_index;
    for (int frame = 0; frame < 60 * 18; ++frame) {
        Frame();
        if (walker->_index != last) {
            // _index is the point being walked to and changes on arrival, so its previous value is
            // the point just reached. Starting on point 0, the first one recorded is 1.
            reached.push_back(last);
            last = walker->_index;
        }
    }
    // Fewer than four entries must stop the test here, as begin() + 4 would run past the end.
    ASSERT_GE(reached.size(), 4u);
    EXPECT_EQ(std::vector<int>(reached.begin(), reached.begin() + 4), (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(Walker, ATwoPointRouteGoesBackAndForth) {
    game::CusAIMap* walker = Make({{0, 0, 0}, {-0.5f, 0, 0}});
    Wait(1.05f);
    EXPECT_NEAR(walker->transform().localPosition().x, -0.5f, 1e-4f);
    // Already the next target: after point 1 the index wraps to 0 while the walker still pauses.
    EXPECT_EQ(walker->_index, 0);
    EXPECT_FALSE(walker->isMoving);
    Wait(1.5f);
    EXPECT_NEAR(walker->transform().localPosition().x, -0.5f, 1e-4f) << "pausing 2 s at the point";
    // About 4.15 s in all: roughly 1 s out, 2 s of pause and 1 s back.
    Wait(1.6f);
    EXPECT_NEAR(walker->transform().localPosition().x, 0, 1e-4f);
}

}  // namespace
}  // namespace decortest
