/*
 * Drives the timer queue frame by frame and checks which calls ran, in what order, and how many
 * are left pending. Calls enter through Timers or a component's Invoke methods and wait until
 * World::Step or Steps moves the clocks, so a test schedules first, steps next and compares last.
 * The game clock follows the time scale and the real clock does not. Queue, clocks and frame count
 * are global state, so the table-driven tests call World::Reset before each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreTestKit.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"

using namespace engine;
using namespace coretest;

namespace {

using Frames = std::vector<std::int64_t>;

struct RepeatCase {
    const char* name;
    Clock clock;
    // In seconds; the game clock moves by dt * timeScale per frame, the real clock by dt. A period
    // of 0 makes a one-shot.
    float delay, period, timeScale, dt;
    int frames;
    Frames expected;  // the frame of each call, repeated when a frame catches up several
};

class TimersTest : public CoreTest {};

TEST_F(TimersTest, RepeatingCallFirstRunsAfterItsDelayThenEveryPeriodOnItsClock) {
    // A call runs in the first frame whose clock has reached its due time, equality included, and
    // the next due time is counted from the previous due time, not from the frame that ran it.
    // With delay 0, period 1 and dt 0.25 the first call runs in frame 1, at 0.25, and the next is
    // due at 1, in frame 4; counting from 0.25 would give frame 5. In the catch-up row frame 1
    // ends at 0.75 and covers 0, 0.25, 0.5 and 0.75, and frame 2 covers 1, 1.25 and 1.5.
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
        // Restarts the frame count the expected numbers rely on and drops the repeats of the
        // previous case, whose lambda refers to a vector that is gone.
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
    // Both repeats are due again at 1.5. B was moved there by its run at 0.75 and A by its later
    // run at 1, yet A goes first: a repeat keeps the place it got when first scheduled.
    World::Step(1.5f);
    // Game clock first, by (due, order): A0 B0 C.25 A.5 B.75 A1 A1.5 B1.5; then the real clock.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "A", "B", "A", "A", "B", "real"}));
}

TEST_F(TimersTest, HandlesCancelAndCallsMadeDuringATickWaitForTheNext) {
    int repeats = 0, nested = 0;
    TimerHandle repeat;
    // The lambda reads `repeat` by reference, which works because Every returns the handle before
    // the first call runs, even with a delay of 0.
    repeat = Timers::Every(Clock::Game, 0, 0.1f, [&] {
        if (++repeats == 2) repeat.Cancel();  // cancelling itself from inside its call
    });
    TimerHandle never = Timers::After(Clock::Game, 0.05f, [] { FAIL() << "cancelled call ran"; });
    TimerHandle copy = never;
    copy.Cancel();
    EXPECT_FALSE(never.Active());
    // The inner call is due at once but made during the tick. If the same tick took it, a call
    // that keeps rescheduling itself with delay 0 would never let the frame end.
    Timers::After(Clock::Game, 0, [&] { Timers::After(Clock::Game, 0, [&] { ++nested; }); });

    World::Step(1.f);  // the repeat would run 11 times in this frame
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(nested, 0);
    World::Step(0.1f);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(Timers::PendingCount(), 0);
}

// Calls taken out of the queue in every way, among calls that stay: the ones left run in order of
// (due time, scheduling order), once each, and the count of pending calls agrees.
TEST_F(TimersTest, CallsTakenOutOfTheQueueLeaveTheRestInOrder) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> make;
        std::vector<std::string> expected;  // over two frames of one second
        int pending;                        // the repeats left after them
    };
    auto log = [](std::vector<std::string>& order, std::string what) {
        return [&order, what] { order.push_back(what); };
    };
    const Case cases[] = {
        {"one of two at the same time cancelled",
         [&](auto& order) {
             // Cancelling through the temporary handle removes A, while B's handle is simply
             // dropped: letting go of a handle does not cancel its call.
             Timers::After(Clock::Game, 0.5f, log(order, "A")).Cancel();
             Timers::After(Clock::Game, 0.5f, log(order, "B"));
         },
         {"B"},
         0},
        {"cancelled by a call earlier in the same tick",
         [&](auto& order) {
             // B's handle does not exist yet when A is scheduled, and `make` returns before the
             // first step, so the handle is shared on the heap and filled in afterwards.
             auto later = std::make_shared<TimerHandle>();
             Timers::After(Clock::Game, 0.1f, [&order, later] {
                 order.push_back("A");
                 later->Cancel();
             });
             *later = Timers::After(Clock::Game, 0.2f, log(order, "B"));
             Timers::After(Clock::Game, 0.3f, log(order, "C"));
         },
         {"A", "C"},
         0},
        {"cancelled and made again for the same time goes after the others made for it",
         [&](auto& order) {
             TimerHandle old = Timers::After(Clock::Game, 0.5f, log(order, "old"));
             Timers::After(Clock::Game, 0.5f, log(order, "other"));
             old.Cancel();
             Timers::After(Clock::Game, 0.5f, log(order, "new"));
         },
         {"other", "new"},
         0},
        {"a repeat cancelled by another call between its runs",
         [&](auto& order) {
             auto repeat = std::make_shared<TimerHandle>();
             *repeat = Timers::Every(Clock::Game, 0, 0.4f, log(order, "R"));
             // The repeat runs at 0 and 0.4; its run due at 0.8, in the same frame, must no longer
             // happen.
             Timers::After(Clock::Game, 0.5f, [&order, repeat] {
                 order.push_back("stop");
                 repeat->Cancel();
             });
         },
         {"R", "R", "stop"},
         0},
        {"many far calls cancelled around near ones",
         [&](auto& order) {
             // The cancelled calls are due from 100 to 399 seconds. The five that stay come
             // earlier as i grows, from 1.5 for i = 0 to 1.5 - 0.4 = 1.1 for i = 240, so the
             // second frame runs them in reverse.
             for (int i = 0; i < 300; ++i) {
                 Timers::After(Clock::Game, 100.f + static_cast<float>(i), log(order, "far")).Cancel();
                 if (i % 60 == 0)
                     Timers::After(Clock::Game, 1.5f - static_cast<float>(i) / 600,
                                   log(order, std::to_string(i)));
             }
         },
         {"240", "180", "120", "60", "0"},
         0},
        {"cancelled far calls on both clocks, then a repeat on each",
         [&](auto& order) {
             for (int i = 0; i < 100; ++i) {
                 Timers::After(Clock::Game, 50, log(order, "far")).Cancel();
                 Timers::After(Clock::Real, 50, log(order, "far")).Cancel();
             }
             // The first frame runs the game repeat at 0.5, then the real one at 0 and 1; the
             // second runs them at 1.5 and 2.
             Timers::Every(Clock::Real, 0, 1, log(order, "real"));
             Timers::Every(Clock::Game, 0.5f, 1, log(order, "game"));
         },
         {"game", "real", "real", "game", "real"},
         2},
        {"the owner destroyed while its calls wait",
         [&](auto& order) {
             auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
             // The last argument ties a call to a component, and its destruction drops the
             // one-shot and the repeat alike.
             Timers::After(Clock::Game, 0.5f, log(order, "owned"), owner);
             Timers::Every(Clock::Game, 0.2f, 0.2f, log(order, "owned"), owner);
             Timers::After(Clock::Game, 0.6f, log(order, "free"));
             Destroy(owner->gameObject());
         },
         {"free"},
         0},
        {"everything cleared, then new calls",
         [&](auto& order) {
             for (int i = 0; i < 80; ++i) Timers::After(Clock::Game, 0.5f, log(order, "cleared"));
             Timers::Clear();
             Timers::After(Clock::Game, 0.5f, log(order, "after"));
         },
         {"after"},
         0},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        World::Reset();
        std::vector<std::string> order;
        tc.make(order);
        World::Step(1.f);
        World::Step(1.f);
        EXPECT_EQ(order, tc.expected);
        EXPECT_EQ(Timers::PendingCount(), tc.pending);
    }
}

// A cancelled call's captures go when it is cancelled, not when its time would have come.
TEST_F(TimersTest, ACancelledCallReleasesItsCapturesAtOnce) {
    auto held = std::make_shared<int>(0);
    TimerHandle one = Timers::After(Clock::Game, 30, [held] {});
    Timers::Every(Clock::Real, 30, 1, [held] {});
    // One reference here and one in each queued lambda. Both delays are 30 seconds, so no drop in
    // the count can come from a call having run.
    EXPECT_EQ(held.use_count(), 3);
    one.Cancel();
    EXPECT_EQ(held.use_count(), 2);
    Timers::Clear();
    EXPECT_EQ(held.use_count(), 1);
    World::Step(1.f);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TimersTest, NamedInvocationsBelongToTheirComponent) {
    GameObject* holder = GameObject::Create("holder");
    auto* owner = holder->AddComponent<Owner>();
    int spins = 0, once = 0;
    owner->InvokeRepeating(
        "Spin", [&] { ++spins; }, 0.5f, 1);
    owner->Invoke(
        "Once", [&] { ++once; }, 2);
    EXPECT_TRUE(owner->IsInvoking("Spin"));
    EXPECT_TRUE(owner->IsInvoking("Once"));
    EXPECT_FALSE(owner->IsInvoking("Other"));

    owner->SetEnabled(false);  // disabled components keep their invocations
    holder->SetActive(false);
    // Spin is due at 0.5, 1.5 and 2.5 and Once at 2, all within these three seconds.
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
    // The pending count is checked before any step, so the invocation has to leave the queue at
    // once.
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
    // Five real seconds pass while the game clock stands still, so the one-second delay is
    // untouched until the scale is 1 again.
    Steps(5, 1.f);
    EXPECT_TRUE(h);
    Time::SetTimeScale(1);
    Steps(1, 1.f);
    EXPECT_FALSE(h);
}

}  // namespace
