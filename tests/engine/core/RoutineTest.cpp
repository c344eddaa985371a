/*
 * Runs coroutines on a component, steps the world frame by frame and checks when each wait
 * resumes, what ends a routine and that its frame is then destroyed. The fixture supplies the
 * object and its owner component; a test starts a body on the owner, steps frames and reads the
 * locals that the body wrote through reference captures or pointers. Those locals, and the lambda
 * a body comes from, must outlive each resume, because a coroutine lambda's captures stay in the
 * closure and are not copied to the coroutine frame. The table tests reset the world for each case
 * and rebuild what they need from it. The last test also brings in real threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "CoreTestKit.h"
#include "engine/core/Log.h"
#include "engine/core/OffThread.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace coretest;

namespace {

// Table tests call SetUp again by hand after World::Reset, so it has to leave both pointers on
// newly made objects.
class RoutineTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        holder = GameObject::Create("holder");
        owner = holder->AddComponent<Owner>();
    }
    GameObject* holder = nullptr;
    Owner* owner = nullptr;
};

// Counts its destruction, to show a stopped routine's frame is really torn down.
struct Guard {
    // Points at a counter in the test, which must still exist when the coroutine frame holding the
    // guard is destroyed.
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

// The wait is taken by value, so it lives in the coroutine frame for as long as the routine is
// suspended. The frame number goes through a pointer to the test's local, which stays 0 if the
// routine never resumes.
Routine WaitThenMark(RoutineAwaiter wait, std::int64_t* resumedAt) {
    co_await std::move(wait);
    *resumedAt = Time::frameCount();
}

// One row of the wait table. The wait is stored as a factory, so each awaiter is made only after
// the world has been reset and the time scale set.
struct WaitCase {
    const char* name;
    float timeScale;
    std::function<RoutineAwaiter()> wait;
    std::int64_t expectedFrame;  // 0: still waiting after 20 frames
};

// Frames of 0.1 s: frame n ends at n * 0.1 s of real time.
TEST_F(RoutineTest, EachWaitResumesOnItsFrameAndOnlyRealTimeWaitsRunWhilePaused) {
    bool flag = false;
    // Scaled waits count time multiplied by the scale: at half speed a 0.1 s frame adds 0.05 s, so
    // 0.5 s takes 10 frames, and at scale 0 it never passes. A zero wait needs no time to pass and
    // still ends in frame 1 while paused.
    const WaitCase cases[] = {
        {"seconds", 1, [] { return WaitForSeconds(0.5f); }, 5},
        {"seconds at half speed", 0.5f, [] { return WaitForSeconds(0.5f); }, 10},
        {"seconds while paused", 0, [] { return WaitForSeconds(0.5f); }, 0},
        {"zero seconds while paused", 0, [] { return WaitForSeconds(0); }, 1},
        {"realtime while paused", 0, [] { return WaitForSecondsRealtime(0.5f); }, 5},
        {"zero realtime is the next frame", 0, [] { return WaitForSecondsRealtime(0); }, 1},
        {"next frame while paused", 0, [] { return NextFrame(); }, 1},
        {"until a flag set in frame 3", 0, [&] { return WaitUntil([&] { return flag; }); }, 3},
        {"while a flag is clear", 0, [&] { return WaitWhile([&] { return !flag; }); }, 3},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        World::Reset();
        SetUp();
        // The previous case left the flag set, which would end a condition wait two frames early.
        flag = false;
        Time::SetTimeScale(tc.timeScale);
        std::int64_t resumedAt = 0;
        owner->StartRoutine(WaitThenMark(tc.wait(), &resumedAt));
        for (int frame = 1; frame <= 20; ++frame) {
            // Set before the step, so the condition is already true when frame 3 checks it.
            if (frame == 3) flag = true;
            World::Step(0.1f);
        }
        EXPECT_EQ(resumedAt, tc.expectedFrame);
    }
}

// A wait begun in the middle of a frame must not end later in that same frame, even when it asks
// for no time: started in frame 1, each of these resumes in frame 2.
TEST_F(RoutineTest, ZeroWaitsStartedDuringUpdateResumeOnTheNextFrame) {
    const std::function<RoutineAwaiter()> waits[] = {[] { return WaitForSecondsRealtime(0); },
                                                     [] { return WaitForSeconds(0); },
                                                     [] { return NextFrame(); }};
    for (const auto& wait : waits) {
        // SetUp is not repeated here, because the test builds its own starter object and uses
        // neither holder nor owner.
        World::Reset();
        std::int64_t resumedAt = 0;
        auto* probe = GameObject::Create("starter")->AddComponent<Probe>();
        probe->onUpdate = [&](Probe& self) {
            // The frame check starts just one routine. Without it, frame 2 would start another,
            // which would overwrite the recorded frame when it resumed.
            if (Time::frameCount() == 1) self.StartRoutine(WaitThenMark(wait(), &resumedAt));
        };
        Steps(3);
        EXPECT_EQ(resumedAt, 2);
    }
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndEndOfFrameFollowsRendering) {
    std::vector<std::string> order;
    auto render = World::hooks().render.Connect([&] { order.push_back("render"); });
    auto body = [&]() -> Routine {
        order.push_back("started");
        co_await EndOfFrame();
        order.push_back("end of frame " + std::to_string(Time::frameCount()));
        co_await NextFrame();
        order.push_back("next frame " + std::to_string(Time::frameCount()));
    };
    owner->StartRoutine(body());
    // No frame has been stepped yet, so the first part of the body ran inside StartRoutine itself.
    EXPECT_EQ(order, (std::vector<std::string>{"started"}));
    Steps(2);
    // The hook writes to a local of this test, so it must not stay connected after the test
    // returns.
    World::hooks().render.Disconnect(render);
    // In frame 1 the end-of-frame wait resumes after rendering; in frame 2 the next-frame wait
    // resumes before it.
    EXPECT_EQ(order,
              (std::vector<std::string>{"started", "render", "end of frame 1", "next frame 2", "render"}));
}

TEST_F(RoutineTest, NestedRoutineCompletesBeforeItsParentGoesOn) {
    std::vector<std::string> order;
    auto child = [&]() -> Routine {
        order.push_back("child begins");
        co_await NextFrame();
        order.push_back("child ends");
    };
    auto parent = [&]() -> Routine {
        order.push_back("parent begins");
        // Awaiting the child runs it at once up to its own first wait, so both have begun before
        // any frame is stepped.
        co_await child();
        order.push_back("parent resumes " + std::to_string(Time::frameCount()));
    };
    RoutineId id = owner->StartRoutine(parent());
    EXPECT_EQ(order, (std::vector<std::string>{"parent begins", "child begins"}));
    Steps(1);
    // The child ends in frame 1 and the parent goes on in that same frame, so nesting costs no
    // extra frame.
    EXPECT_EQ(order.back(), "parent resumes 1");
    EXPECT_FALSE(owner->IsRoutineRunning(id));
}

// The ways a routine can be ended; Self means from within its own body, while it is running.
enum class StopBy { Id, All, Deactivate, DestroyOwner, DestroyObject, Self };

struct StopCase {
    const char* name;
    StopBy how;
};

TEST_F(RoutineTest, StoppedRoutinesNeverResumeAndTheirFramesAreFreed) {
    const StopCase cases[] = {{"by id", StopBy::Id},
                              {"all at once", StopBy::All},
                              {"object deactivated", StopBy::Deactivate},
                              {"owner destroyed", StopBy::DestroyOwner},
                              {"object destroyed", StopBy::DestroyObject},
                              {"from inside", StopBy::Self}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        World::Reset();
        SetUp();
        int ticks = 0, destroyed = 0;
        bool stopSelf = false;
        auto body = [&]() -> Routine {
            // A local of the coroutine frame. The loop below has no exit, so only destroying the
            // frame can run this destructor.
            Guard guard{&destroyed};
            for (;;) {
                ++ticks;
                // Stopping itself does not cut the body short here: it runs on to the co_await
                // below and is not resumed from there.
                if (stopSelf) owner->StopAllRoutines();
                co_await NextFrame();
            }
        };
        RoutineId id = owner->StartRoutine(body());
        RoutineId other = owner->StartRoutine(body());
        Steps(1);
        // Each of the two routines ticks once when started and once in frame 1: 2 * 2 = 4.
        ASSERT_EQ(ticks, 4);
        switch (tc.how) {
            case StopBy::Id:
                owner->StopRoutine(id), owner->StopRoutine(other);
                break;
            case StopBy::All:
                owner->StopAllRoutines();
                break;
            case StopBy::Deactivate:
                holder->SetActive(false);
                break;
            case StopBy::DestroyOwner:
                Destroy(owner);
                break;
            case StopBy::DestroyObject:
                Destroy(holder);
                break;
            case StopBy::Self:
                stopSelf = true;
                break;
        }
        Steps(3);
        // With Self, the first routine resumed in frame 2 raises the count from 4 to 5 and stops
        // both, so the second never reaches its next tick.
        const int expected = tc.how == StopBy::Self ? 5 : 4;  // the first resumed one stops both
        EXPECT_EQ(ticks, expected);
        EXPECT_EQ(destroyed, 2);
        // Asked of the runner and not of the owner, since two of the cases have destroyed the
        // owner by now.
        EXPECT_FALSE(RoutineRunner::IsRunning(id));
        EXPECT_EQ(RoutineRunner::RunningCount(), 0);
        if (tc.how == StopBy::Deactivate) {
            holder->SetActive(true);
            Steps(2);
            EXPECT_EQ(ticks, 4) << "reactivation does not bring routines back";
        }
    }
}

// Passes skip waits that cannot end yet without looking at their owners; a deactivated owner still
// ends each kind of wait for good.
TEST_F(RoutineTest, EveryKindOfWaitEndsWithItsDeactivatedObject) {
    const std::pair<const char*, std::function<RoutineAwaiter()>> waits[] = {
        {"seconds", [] { return WaitForSeconds(0.5f); }},
        {"real seconds", [] { return WaitForSecondsRealtime(0.5f); }},
        {"end of frame", [] { return EndOfFrame(); }},
        {"next frame", [] { return NextFrame(); }},
        {"condition", [] { return WaitUntil([] { return true; }); }},
    };
    for (const auto& [what, wait] : waits) {
        SCOPED_TRACE(what);
        World::Reset();
        SetUp();
        int resumed = 0, destroyed = 0;
        // The awaiter is a parameter, so the coroutine frame keeps its own copy after the caller's
        // temporary is gone.
        auto body = [&](RoutineAwaiter w) -> Routine {
            Guard guard{&destroyed};
            co_await std::move(w);
            ++resumed;
        };
        RoutineId id = owner->StartRoutine(body(wait()));
        holder->SetActive(false);
        // 40 frames of 0.1 s make 4 s, far beyond the 0.5 s waits, so a wait that was still alive
        // would have ended.
        Steps(40, 0.1f);
        EXPECT_EQ(resumed, 0);
        EXPECT_EQ(destroyed, 1);
        EXPECT_FALSE(RoutineRunner::IsRunning(id));
        holder->SetActive(true);
        Steps(10, 0.1f);
        EXPECT_EQ(resumed, 0) << "reactivation does not bring it back";
    }
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesButInactiveObjectsRefuseNewOnes) {
    int ticks = 0;
    auto body = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    owner->SetEnabled(false);
    // The returned id converts to true when the routine was accepted and to false when it was
    // refused, as below for an inactive object.
    EXPECT_TRUE(owner->StartRoutine(body()));
    Steps(2);
    // One tick at the start and one in each of two frames, all with the component disabled.
    EXPECT_EQ(ticks, 3);

    LogCapture log;
    holder->SetActive(false);
    EXPECT_FALSE(owner->StartRoutine(body()));
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndStopped) {
    LogCapture log;
    auto body = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    RoutineId id = owner->StartRoutine(body());
    // The throw comes in frame 1 and does not escape the step. The second frame shows that the
    // routine is not resumed or reported again, so the error count stays 1.
    Steps(2);
    EXPECT_FALSE(owner->IsRoutineRunning(id));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("boom"));
}

// A real-time repeater (first run at once, then every second) keeps its beat through a pause.
TEST_F(RoutineTest, RealTimeRepeaterTicksThroughTimeScaleZero) {
    std::vector<float> at;
    auto repeater = [&](float first, float every) -> Routine {
        // Even a zero wait gives up the current frame, so the first tick falls at 0.1 s and not at
        // 0.
        co_await WaitForSecondsRealtime(first);
        for (;;) {
            at.push_back(Time::unscaledTime());
            co_await WaitForSecondsRealtime(every);
        }
    };
    Time::SetTimeScale(0);
    owner->StartRoutine(repeater(0, 1));
    // 25 frames reach 2.5 s of real time: ticks at 0.1, 1.1 and 2.1 fit, and the next would come
    // at 3.1.
    Steps(25, 0.1f);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 0.1f, 1e-4);
    EXPECT_NEAR(at[1], 1.1f, 1e-4);
    EXPECT_NEAR(at[2], 2.1f, 1e-4);
    EXPECT_EQ(Time::time(), 0.f);
}

}  // namespace

namespace {

// Work held on a latch: the frames go on while it runs, the routine takes its result on the main thread
// once it ends, and a routine stopped meanwhile waits for the work instead of leaving it its inputs.
TEST_F(RoutineTest, WorkOffTheThreadLetsFramesGoOnAndEndsInTheRoutine) {
    OffThreadPolicy::UseWorkerThreads(true);
    // Puts the policy back however the test is left, so later tests run their work inline again.
    struct Restore {
        ~Restore() { OffThreadPolicy::UseWorkerThreads(false); }
    } restore;
    // The work blocks on this promise, so the test decides when it may end and the 30 frames below
    // cannot race with it.
    std::promise<void> release;
    std::shared_future<void> latch = release.get_future().share();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id workThread;
    std::string got;
    std::thread::id gotOn;
    auto body = [&]() -> Routine {
        OffThread<std::string> work([&] {
            workThread = std::this_thread::get_id();
            latch.wait();
            return std::string("unpacked");
        });
        // The condition polls the work from the main thread and never blocks it. It may refer to
        // the work because both live in the same coroutine frame.
        co_await WaitUntil([&work] { return work.ready(); });
        got = work.get();
        gotOn = std::this_thread::get_id();
    };
    owner->StartRoutine(body());
    Steps(30);
    EXPECT_EQ(got, "");  // thirty frames ran while the work waited
    release.set_value();
    // The worker needs real time to finish after the release, so each try steps a frame and sleeps
    // 2 ms. The limit of 500 tries makes a lost result fail the test instead of hanging it.
    for (int i = 0; i < 500 && got.empty(); ++i) {
        Steps(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(got, "unpacked");
    EXPECT_EQ(gotOn, mainThread);
    EXPECT_NE(workThread, mainThread);

    // Atomic because the worker thread writes it and the main thread reads it.
    std::atomic<bool> finished = false;
    auto stopped = [&]() -> Routine {
        OffThread<int> work([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
            return 1;
        });
        co_await WaitUntil([&work] { return work.ready(); });
    };
    RoutineId id = owner->StartRoutine(stopped());
    // Destroying the frame destroys the work object, which waits out the 50 ms sleep. The flag is
    // therefore set by the time this call returns, and the work never writes to a local that is
    // gone.
    owner->StopRoutine(id);
    EXPECT_TRUE(finished);

    // Without worker threads (headless runs) the work is done before the routine's first wait.
    OffThreadPolicy::UseWorkerThreads(false);
    std::thread::id inlineOn;
    OffThread<int> inlineWork([&] {
        inlineOn = std::this_thread::get_id();
        return 2;
    });
    // True straight after construction, with no frame stepped, because the constructor ran the
    // work itself.
    EXPECT_TRUE(inlineWork.ready());
    EXPECT_EQ(inlineOn, mainThread);
    EXPECT_EQ(inlineWork.get(), 2);
}

}  // namespace
