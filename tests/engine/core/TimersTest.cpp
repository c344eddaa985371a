/*
 * Checks in which frame scheduled calls run, in what order, and what ends them. The tests schedule
 * through Timers, a component's named invocations or a delayed Destroy, step the world by fixed
 * amounts, then compare what the callbacks recorded. Even a call with no delay waits for a step,
 * which advances the clocks and runs what has come due. The time scale slows, stops or speeds up
 * the game clock but not the real one.
 */
#include <gtest/gtest.h>

#include "CoreTestKit.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"

using namespace engine;
using namespace coretest;

namespace {

using Frames = std::vector<std::int64_t>;

// A period of 0 makes a one-shot. With dt 0.25, delay 0 and period 1 the calls are due at 0, 1 and
// 2, which frames 1, 4 and 8 reach: the next due time counts from the last one, not from the frame
// that ran it, which would give 1, 5 and 9.
struct RepeatCase {
    const char* name;
    Clock clock;
    float delay, period, timeScale, dt;
    int frames;
    Frames expected;  // the frame of each call, repeated when a frame catches up several
};

class TimersTest : public CoreTest {};

TEST_F(TimersTest, RepeatingCallFirstRunsAfterItsDelayThenEveryPeriodOnItsClock) {
    const RepeatCase cases[] = {
        {"at once, then every second", Clock::Game, 0, 1, 1, 0.25f, 9, {1, 4, 8}},
        {"after half a second", Clock::Game, 0.5f, 1, 1, 0.25f, 9, {2, 6}},
        {"game clock stands still while paused", Clock::Game, 0.5f, 1, 0, 0.25f, 9, {}},
        {"at once even while paused", Clock::Game, 0, 1, 0, 0.25f, 9, {1}},
        {"real clock runs while paused", Clock::Real, 0, 1, 0, 0.25f, 9, {1, 4, 8}},
        {"double speed", Clock::Game, 0, 1, 2, 0.25f, 9, {1, 2, 4, 6, 8}},
        {"a long frame catches up", Clock::Game, 0, 0.25f, 1, 0.75f, 2, {1, 1, 1, 1, 2, 2, 2}},
        {"one-shot", Clock::Game, 1, 0, 1, 0.25f, 9, {4}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        World::Reset();
        Time::SetTimeScale(tc.timeScale);
        Frames calls;
        Timers::Schedule(tc.clock, tc.delay, tc.period, [&] { calls.push_back(Time::frameCount()); });
        Steps(tc.frames, tc.dt);
        EXPECT_EQ(calls, tc.expected);
    }
}

TEST_F(TimersTest, DueCallsRunInOrderOfDueTimeThenSchedulingOrder) {
    std::vector<std::string> order;
    auto log = [&](std::string what) { return [&order, what] { order.push_back(what); }; };
    Timers::Every(Clock::Game, 0, 0.5f, log("A"));
    Timers::Every(Clock::Game, 0, 0.75f, log("B"));
    Timers::After(Clock::Game, 0.25f, log("C"));
    Timers::After(Clock::Real, 0, log("real"));
    // One long frame makes eight game calls due together. At 1.5 A and B tie, and A goes first
    // because it was scheduled first.
    World::Step(1.5f);
    // Game clock first, by (due, order): A0 B0 C.25 A.5 B.75 A1 A1.5 B1.5; then the real clock.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "A", "B", "A", "A", "B", "real"}));
}

TEST_F(TimersTest, HandlesCancelAndCallsMadeDuringATickWaitForTheNext) {
    int repeats = 0, nested = 0;
    TimerHandle repeat;
    repeat = Timers::Every(Clock::Game, 0, 0.1f, [&] {
        if (++repeats == 2) repeat.Cancel();  // cancelling itself from inside its call
    });
    TimerHandle never = Timers::After(Clock::Game, 0.05f, [] { FAIL() << "cancelled call ran"; });
    TimerHandle copy = never;
    copy.Cancel();
    EXPECT_FALSE(never.Active());
    // The outer call runs in the first step, but the one it schedules with no delay is held for
    // the next, so a call that keeps rescheduling itself cannot trap a frame.
    Timers::After(Clock::Game, 0, [&] { Timers::After(Clock::Game, 0, [&] { ++nested; }); });

    World::Step(1.f);  // the repeat would run 11 times in this frame
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(nested, 0);
    World::Step(0.1f);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(Timers::PendingCount(), 0);
}

TEST_F(TimersTest, NamedInvocationsBelongToTheirComponent) {
    GameObject* holder = GameObject::Create("holder");
    auto* owner = holder->AddComponent<Owner>();
    int spins = 0, once = 0;
    // Due at 0.5, 1.5 and 2.5, so three steps of one second run it three times.
    owner->InvokeRepeating(
        "Spin", [&] { ++spins; }, 0.5f, 1);
    owner->Invoke(
        "Once", [&] { ++once; }, 2);
    EXPECT_TRUE(owner->IsInvoking("Spin"));
    EXPECT_TRUE(owner->IsInvoking("Once"));
    EXPECT_FALSE(owner->IsInvoking("Other"));

    owner->SetEnabled(false);  // disabled components keep their invocations
    holder->SetActive(false);
    Steps(3, 1.f);
    EXPECT_EQ(spins, 3);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(owner->IsInvoking("Once"));

    owner->CancelInvoke("Spin");
    EXPECT_FALSE(owner->IsInvoking());
    Steps(2, 1.f);
    EXPECT_EQ(spins, 3);

    owner->InvokeRepeating(
        "Spin", [&] { ++spins; }, 0, 1);
    // The count is read before any step, so the pending repeat ends with Destroy itself, not in a
    // later frame.
    Destroy(owner);  // destruction ends them
    EXPECT_EQ(Timers::PendingCount(), 0);
    Steps(2, 1.f);
    EXPECT_EQ(spins, 3);
}

TEST_F(TimersTest, DelayedDestroyRunsOnGameTime) {
    GameObject* doomed = GameObject::Create("doomed");
    Handle<GameObject> h(doomed);
    Destroy(doomed, 1.f);
    Time::SetTimeScale(0);
    Steps(5, 1.f);
    EXPECT_TRUE(h);
    Time::SetTimeScale(1);
    Steps(1, 1.f);
    EXPECT_FALSE(h);
}

}  // namespace
