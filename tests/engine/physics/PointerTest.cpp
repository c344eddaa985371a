/*
 * Drives ColliderPointer with hand-made samples and checks which objects hear which pointer
 * callbacks, in what order. Most tests pass samples straight to Process; two install a source and
 * let World::Step poll it. The pointer remembers the pressed and hovered colliders from one sample
 * to the next, so the order of samples within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using PointerTest = PhysicsFixture;

// The name doubles as the Recorder's label, so a pad called "bed" writes lines such as
// "bed:Enter". The z of its position is the depth used to choose between overlapping pads.
GameObject* Pad(Log& log, const char* name, Vec3 at) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    g->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    g->AddComponent<Recorder>(&log, name);
    return g;
}

// The three flags after the position read as: went down in this sample, is held, went up in this
// sample. A press sets the first two together.
PointerSample Press(Vec2 at) { return {at, true, true, false}; }
PointerSample Hold(Vec2 at) { return {at, false, true, false}; }
PointerSample Release(Vec2 at) { return {at, false, false, true}; }
PointerSample Hover(Vec2 at) { return {at, false, false, false}; }

TEST_F(PointerTest, TapOnAColliderReportsEnterDownUpAndUpAsButton) {
    Log log;
    Pad(log, "bed", {0, 0, 0});
    ColliderPointer::Process(Press({0.1f, 0.1f}));
    ColliderPointer::Process(Hold({0.2f, 0.1f}));
    ColliderPointer::Process(Release({0.2f, 0.1f}));
    ColliderPointer::Process(std::nullopt);  // the finger left the screen
    EXPECT_EQ(log.lines, (std::vector<std::string>{"bed:Enter", "bed:Down", "bed:Drag", "bed:Up",
                                                   "bed:UpAsButton", "bed:Exit"}));
}

TEST_F(PointerTest, ReleaseElsewhereReportsUpToWhereThePressBeganOnly) {
    Log log;
    Pad(log, "device", {0, 0, 0});
    Pad(log, "other", {3, 0, 0});
    ColliderPointer::Process(Press({0, 0}));
    // Device covers x from -0.5 to 0.5 and other from 2.5 to 3.5, so 1.5 lies over neither: device
    // hears Exit, yet still gets Drag because the press began there. At x = 3 other hears only
    // Enter, while Drag and Up keep going to device. UpAsButton is absent since the release is not
    // over device.
    ColliderPointer::Process(Hold({1.5f, 0}));
    ColliderPointer::Process(Hold({3, 0}));
    ColliderPointer::Process(Release({3, 0}));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"device:Enter", "device:Down", "device:Exit", "device:Drag",
                                        "other:Enter", "device:Drag", "device:Up"}));
    EXPECT_EQ(ColliderPointer::pressed(), nullptr);
}

// A source set by one test must not be polled by the next: the world's reset drops it.
TEST_F(PointerTest, AWorldResetDropsTheInstalledSource) {
    int polls = 0;
    ColliderPointer::SetSource([&polls]() -> std::optional<PointerSample> {
        ++polls;
        return std::nullopt;
    });
    World::Step(1.f / 60);
    // Shows the source was live before the reset; without it, an unchanged count afterwards would
    // prove nothing.
    ASSERT_EQ(polls, 1);
    World::Reset();
    World::Step(1.f / 60);
    EXPECT_EQ(polls, 1);
}

TEST_F(PointerTest, PressAndReleaseInOneFrameStillTaps) {
    Log log;
    Pad(log, "pin", {0, 0, 0});
    // Down and up are both set while held is false, as when a tap is shorter than a frame.
    ColliderPointer::Process(PointerSample{{0, 0}, true, false, true});
    EXPECT_EQ(log.Count("pin:UpAsButton"), 1);
}

TEST_F(PointerTest, TheColliderNearestTheCameraTakesThePress) {
    Log log;
    Pad(log, "back", {0, 0, 1});
    // The smaller z is nearer the camera. This pad is neither the first nor the last created, so
    // creation order can't be what picks it.
    Pad(log, "front", {0, 0, -1});
    Pad(log, "middle", {0, 0, 0});
    ColliderPointer::Process(Press({0, 0}));
    EXPECT_EQ(log.Count("front:Down"), 1);
    // The bare fragment matches any label, so a count of 1 means no other pad heard the press.
    EXPECT_EQ(log.Count("Down"), 1);
}

TEST_F(PointerTest, AmongEqualDepthsTheLastEnabledWins) {
    Log log;
    Pad(log, "first", {0, 0, 0});
    GameObject* second = Pad(log, "second", {0, 0, 0});
    ColliderPointer::Process(Press({0, 0}));
    ColliderPointer::Process(Release({0, 0}));
    // With the top collider off, the same point reaches the pad beneath. The count for "second"
    // stays at 1 from the first press.
    second->GetComponent<BoxCollider2D>()->SetEnabled(false);
    ColliderPointer::Process(Press({0, 0}));
    EXPECT_EQ(log.Count("second:Down"), 1);
    EXPECT_EQ(log.Count("first:Down"), 1);
}

TEST_F(PointerTest, DisabledListenersIgnoreTouchesAndHoverNeedsNoPress) {
    Log log;
    GameObject* point = Pad(log, "point", {0, 0, 0});
    // Only the listener is off; the collider stays enabled, so the pointer goes on tracking it
    // without a line being written.
    point->GetComponent<Recorder>()->SetEnabled(false);
    ColliderPointer::Process(Press({0, 0}));
    ColliderPointer::Process(Release({0, 0}));
    EXPECT_TRUE(log.lines.empty());
    point->GetComponent<Recorder>()->SetEnabled(true);
    ColliderPointer::Process(Hover({2, 0}));
    ColliderPointer::Process(Hover({0, 0}));
    // The pointer was still over it after the release, so moving away is an exit.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"point:Exit", "point:Enter"}));
}

TEST_F(PointerTest, ADestroyedPressTargetIsForgotten) {
    Log log;
    GameObject* pin = Pad(log, "pin", {0, 0, 0});
    ColliderPointer::Process(Press({0, 0}));
    Destroy(pin);
    // The step lets the destruction take effect before the release arrives.
    World::Step(1.f / 60);
    ColliderPointer::Process(Release({0, 0}));
    // As a substring this also covers "pin:UpAsButton", so neither report may appear.
    EXPECT_EQ(log.Count("pin:Up"), 0);
}

TEST_F(PointerTest, TheInstalledSourceIsPolledEachFrameBeforeUpdate) {
    Log log;
    Pad(log, "lane", {0, 0, 0});
    std::vector<PointerSample> samples{Press({0, 0}), Release({0, 0})};
    std::size_t next = 0;
    ColliderPointer::SetSource([&]() -> std::optional<PointerSample> {
        // Once the samples run out the source reports no pointer, which keeps the index within the
        // vector.
        if (next >= samples.size()) return std::nullopt;
        return samples[next++];
    });
    // Each step polls once: the press goes in on the first frame and the release on the second.
    World::Step(1.f / 60);
    World::Step(1.f / 60);
    EXPECT_EQ(log.Count("lane:UpAsButton"), 1);
}

}  // namespace
}  // namespace engine
