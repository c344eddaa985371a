/*
 * Pins down what one World::Step does: the order of its stages, how many fixed steps a frame
 * yields, how the clocks move, and what happens when a hook throws. Components, routines, timers
 * and hook signals append names to one vector, so the sequence can be compared as a whole. The
 * hooks are global, so callbacks that write into a test's local vector are disconnected when that
 * test ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreTestKit.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"

using namespace engine;
using namespace coretest;

namespace {

class FrameLoopTest : public CoreTest {
protected:
    void TearDown() override {
        // The test body's vectors are gone by now, so the hooks pointing at them are cut before
        // the base class touches the world again.
        for (auto& [signal, id] : connections_) signal->Disconnect(id);
        CoreTest::TearDown();
    }
    void Hook(Signal<>& signal, std::vector<std::string>& out, std::string what) {
        // The callback holds the vector by reference, so it must outlive the connection; the label
        // is copied into the callback.
        connections_.emplace_back(&signal, signal.Connect([&out, what] { out.push_back(what); }));
    }

private:
    std::vector<std::pair<Signal<>*, ConnectionId>> connections_;
};

class Stepper : public Component {
public:
    std::vector<std::string>* out = nullptr;
    int fixedSteps = 0;
    bool fixedDeltaSeen = true;

protected:
    void Start() override { out->push_back("Start"); }
    void FixedUpdate() override {
        ++fixedSteps;
        // Once false it stays false, so a single fixed step with the wrong delta is still visible
        // after many frames.
        fixedDeltaSeen = fixedDeltaSeen && Time::deltaTime() == Time::fixedDeltaTime();
        out->push_back("FixedUpdate");
    }
    void Update() override { out->push_back("Update"); }
    void LateUpdate() override { out->push_back("LateUpdate"); }
};

TEST_F(FrameLoopTest, OneFrameRunsItsStagesInTheDocumentedOrder) {
    std::vector<std::string> order;
    auto* stepper = GameObject::Create("stepper")->AddComponent<Stepper>();
    stepper->out = &order;
    // The coroutine uses the lambda's captures after each suspension, so the lambda is kept in a
    // local that outlives the Step; a temporary would leave it dangling. The parameters are copied
    // into the coroutine itself.
    auto routine = [&](RoutineAwaiter (*wait)(), std::string what) -> Routine {
        for (;;) {
            co_await wait();
            order.push_back(what);
        }
    };
    stepper->StartRoutine(routine([] { return NextFrame(); }, "routine"));
    stepper->StartRoutine(routine([] { return EndOfFrame(); }, "end-of-frame routine"));
    Timers::After(Clock::Game, 0, [&] { order.push_back("timed call"); });
    Hook(World::hooks().beforeUpdate, order, "input");
    Hook(World::hooks().afterFixedStep, order, "physics");
    Hook(World::hooks().lateFrame, order, "tweens");
    Hook(World::hooks().render, order, "render");
    Hook(World::hooks().endOfFrame, order, "end of frame");

    // A frame of exactly one fixed delta yields exactly one FixedUpdate, so each stage appears
    // once in the list.
    World::Step(Time::fixedDeltaTime());
    EXPECT_EQ(order, (std::vector<std::string>{"input", "Start", "FixedUpdate", "physics", "Update",
                                               "routine", "timed call", "LateUpdate", "tweens", "render",
                                               "end-of-frame routine", "end of frame"}));
}

struct FixedCase {
    float fixed, dt, timeScale;
    int frames, expectedSteps;
};

TEST_F(FrameLoopTest, FixedStepsFollowGameTime) {
    // Expected steps are the whole fixed deltas in frames × dt × scale. Three frames of 0.01 make
    // 0.03, which holds one step of 0.02 with the rest carried over; four of 0.1 at half speed
    // make 0.2, two steps of 0.1.
    const FixedCase cases[] = {
        {0.02f, 1.f / 60, 1, 60, 50},  // a second of display frames
        {0.02f, 0.05f, 1, 2, 5},       // several steps in one frame
        {0.02f, 0.01f, 1, 3, 1},       // frames shorter than a step
        {0.02f, 0.1f, 0, 10, 0},       // paused
        {0.1f, 0.1f, 0.5f, 4, 2},      // slow motion
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message()
                     << "fixed " << tc.fixed << " dt " << tc.dt << " scale " << tc.timeScale);
        // Reset also restores the time settings, so it has to come before this case's fixed delta
        // and scale are applied.
        World::Reset();
        std::vector<std::string> ignored;
        auto* stepper = GameObject::Create("stepper")->AddComponent<Stepper>();
        stepper->out = &ignored;
        Time::SetFixedDeltaTime(tc.fixed);
        Time::SetTimeScale(tc.timeScale);
        Steps(tc.frames, tc.dt);
        EXPECT_EQ(stepper->fixedSteps, tc.expectedSteps);
        EXPECT_TRUE(stepper->fixedDeltaSeen);
        EXPECT_FALSE(Time::inFixedTimeStep());
    }
}

TEST_F(FrameLoopTest, ClocksAdvanceScaledAndUnscaledAndResetClearsThem) {
    Time::SetTimeScale(0.5f);
    Steps(4, 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.4f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.4f);
    EXPECT_EQ(Time::frameCount(), 4);
    // A negative scale is clamped to 0, so game time can stop but not run backwards.
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0.f);

    World::Reset();
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(Time::time(), 0.f);
    EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace

TEST_F(FrameLoopTest, AThrowingHookIsLoggedAndLaterFramesStillRun) {
    LogCapture log;
    std::vector<std::string> order;
    // Connected without Hook, so the fixture does not know of it and the test must disconnect it
    // itself.
    const ConnectionId thrower =
        World::hooks().lateFrame.Connect([] { throw std::runtime_error("tween callback failed"); });
    Hook(World::hooks().render, order, "render");
    EXPECT_NO_THROW(World::Step(0.1f));
    World::hooks().lateFrame.Disconnect(thrower);
    EXPECT_TRUE(log.Contains("tween callback failed"));
    World::Step(0.1f);
    EXPECT_EQ(Time::frameCount(), 2);
    // The first entry comes from the very frame whose earlier lateFrame hook threw: the exception
    // costs that stage, not the render after it.
    EXPECT_EQ(order, (std::vector<std::string>{"render", "render"}));
}
