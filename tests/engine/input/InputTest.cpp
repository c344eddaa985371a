// Injected input takes effect at the next frame start and "this frame" flags last one frame.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::Key;

// Input is static, so each test begins with a world reset, which also drops held keys and buttons.
// Frame advances the world by one step, and that is when injected events take effect.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    static void Frame() { engine::World::Step(1.f / 60.f); }
};

TEST_F(InputTest, KeysGoDownForOneFrameAndStayHeld) {
    Input::KeyDown(Key::Escape);
    EXPECT_FALSE(Input::GetKey(Key::Escape));  // not before the frame starts
    Frame();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    Frame();
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    Input::KeyUp(Key::Escape);
    // In the frame of the release GetKeyUp is true while GetKey is already false.
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

// A button or key held when a test ends is not still held in the next one.
TEST_F(InputTest, AWorldResetReleasesWhatWasHeld) {
    Input::PointerDown({10, 20});
    Input::KeyDown(Key::Escape);
    Frame();
    ASSERT_TRUE(Input::GetMouseButton(0));
    engine::World::Reset();
    // Held state is looked at after a new frame, so input that had survived the reset in a queue
    // would show up here too.
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST_F(InputTest, PointerEventsKeepTheirOrderWithinAFrame) {
    Input::PointerDown({10, 20});
    Input::PointerMove({15, 20});
    Input::PointerUp({15, 25});
    Frame();
    const auto& events = Input::framePointerEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, engine::PointerPhase::Down);
    EXPECT_EQ(events[2].phase, engine::PointerPhase::Up);
    // A press and a release within one frame set both flags, so a quick click is not lost. The
    // position is that of the last event, {15, 25}.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (engine::Vec2{15, 25}));
    Frame();
    EXPECT_TRUE(Input::framePointerEvents().empty());
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, TwoFingersAreTwoTouches) {
    // The second argument is the pointer's id. Ids 1 and 2 appear as touch indices 0 and 1.
    Input::PointerDown({100, 100}, 1);
    Input::PointerDown({200, 100}, 2);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    Input::PointerMove({220, 100}, 2);
    Frame();
    // Finger 1 had no event in this frame, so it is Stationary. Finger 2 went from x 200 to 220,
    // hence the delta of 20.
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (engine::Vec2{20, 0}));
    Input::PointerUp({220, 100}, 2);
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);  // released this frame still counts, as Ended
    EXPECT_EQ(Input::GetTouch(1).phase, engine::TouchPhase::Ended);
    // An ended touch leaves the list one frame later, and only finger 1 remains.
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TypedTextAndWheelLastOneFrame) {
    Input::TextInput("Xin ");
    Input::TextInput("chào");
    Input::Scroll({0, 1});
    // Scrolls within a frame add up, 1 + 2 = 3, and typed pieces are joined in the order they
    // came.
    Input::Scroll({0, 2});
    Frame();
    EXPECT_EQ(Input::inputString(), "Xin chào");
    EXPECT_EQ(Input::mouseScrollDelta(), (engine::Vec2{0, 3}));
    Frame();
    EXPECT_TRUE(Input::inputString().empty());
}

}  // namespace
