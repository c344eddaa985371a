/*
 * Checks single tweens from creation to their end: delays, clocks, loops, completion, killing and
 * the loss of their target. A test sets up a tween, advances the world with Steps, each a frame of
 * 0.125 s, and compares the transform or counters raised by callbacks with values worked out for
 * that time. Many expectations are exact because 0.125 s is a power of two and adds up without
 * rounding. Tests that loop over cases call Tweens::Clear after each one, so that no tween
 * outlives the locals its callbacks capture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/tween/TweenTestWorld.h"

using namespace engine;

namespace {

float LocalX(GameObject* g) { return g->transform().localPosition().x; }

}  // namespace

TEST_F(TweenWorld, MoveEasesFromWhereTheObjectIsWhenItsDelayEnds) {
    GameObject* go = GameObject::Create("box");
    // The delay takes two steps; the move then lasts one second.
    Tweens::MoveLocal(go, {8, 4, 0}, 1).SetEase(Ease::InQuad).SetDelay(0.25f);
    Steps(1);
    go->transform().SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    Steps(1);
    // The second step only uses up the delay, so the object stands where it was put.
    EXPECT_EQ(go->transform().localPosition(), (Vec3{4, 0, 0}));
    Steps(4);  // half of the move, in-quad: a quarter of the way
    // The start is (4, 0) and the end (8, 4), so a quarter of the way is (5, 1). Starting from the
    // position at creation would give (2, 1).
    EXPECT_NEAR(LocalX(go), 5, 1e-5f);
    EXPECT_NEAR(go->transform().localPosition().y, 1, 1e-5f);
    Steps(4);
    EXPECT_EQ(go->transform().localPosition(), (Vec3{8, 4, 0}));
}

TEST_F(TweenWorld, RealTimeTweenRunsWhileTheGameIsPausedAndGameTimeTweenWaits) {
    GameObject* real = GameObject::Create("real");
    GameObject* game = GameObject::Create("game");
    bool realDone = false;
    bool gameDone = false;
    Tweens::Scale(real, 2.f, 0.5f).SetClock(Clock::Real).OnComplete([&] { realDone = true; });
    Tweens::Scale(game, 2.f, 0.5f).OnComplete([&] { gameDone = true; });
    Time::SetTimeScale(0);
    // One second of frames, twice what the real-time tween needs, while game time stands still.
    Steps(8);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(real->transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_FALSE(gameDone);
    EXPECT_EQ(game->transform().localScale(), Vec3::One());
    Time::SetTimeScale(1);
    // Exactly the full half second: paused frames haven't counted towards the game-time tween.
    Steps(4);
    EXPECT_TRUE(gameDone);
}

TEST_F(TweenWorld, ZeroDurationAppliesTheEndValueOnTheFirstStepEvenWhenPaused) {
    GameObject* go = GameObject::Create("box");
    int completions = 0;
    Tweens::MoveLocalY(go, 7, 0).OnComplete([&] { ++completions; });
    Time::SetTimeScale(0);
    // Game time doesn't advance in this step, so the tween can't depend on elapsed time to finish.
    Steps(1);
    EXPECT_EQ(go->transform().localPosition(), (Vec3{0, 7, 0}));
    Steps(3);
    // The tween has finished and been removed, so later steps don't complete it again.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenWorld, TweenMadeByACallbackFirstAdvancesOnTheNextFrame) {
    std::vector<float> seen;
    Tweens::DelayedCall(
        0.125f, [&] { Tweens::Float(0, 1, 1, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear); });
    Steps(1);  // the call runs and makes the value tween, which must not move yet
    EXPECT_TRUE(seen.empty());
    Steps(2);
    // Two steps give two values, 0.125 and 0.25. Had the tween shared the frame that created it,
    // the first value would have come a step earlier.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 0.125f);
    EXPECT_FLOAT_EQ(seen[1], 0.25f);
}

TEST_F(TweenWorld, KillingATargetsTweensStopsTheirCallbacks) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "with complete" : "without complete");
        GameObject* go = GameObject::Create("box");
        int updates = 0;
        int completions = 0;
        Tweens::MoveLocalX(go, 10, 1).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] {
            ++completions;
        });
        Tweens::Scale(go, 3.f, 1).OnComplete([&] { ++completions; });
        Steps(2);
        // Kept so the check below counts only the updates caused by the kill.
        const int updatesBefore = updates;
        // Both the move and the scale belong to this target, so the count is 2.
        EXPECT_EQ(Tweens::Kill(go, complete), 2);
        EXPECT_FALSE(Tweens::IsTweening(go));
        const float x = LocalX(go);
        Steps(10);
        EXPECT_EQ(completions, complete ? 2 : 0);
        EXPECT_EQ(updates, updatesBefore + (complete ? 1 : 0));  // completing makes one last step
        // After two steps a linear move over 10 units is at 2.5, and a plain kill leaves it there;
        // completing writes the end value first.
        EXPECT_FLOAT_EQ(x, complete ? 10.f : 2.5f);
        // Ten more steps change nothing, which shows that the tween has really stopped and not
        // only dropped its callbacks.
        EXPECT_FLOAT_EQ(LocalX(go), x);
        Tweens::Clear();
    }
}

TEST_F(TweenWorld, KillingFromItsOwnCallbackIsSafe) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "with complete" : "without complete");
        GameObject* go = GameObject::Create("box");
        int updates = 0;
        int completions = 0;
        // Declared before the tween is made because the update callback captures this handle by
        // reference and uses it to kill its own tween.
        Tween t;
        Tween other = Tweens::Scale(go, 2.f, 1);
        t = Tweens::MoveLocalX(go, 10, 1).OnUpdate([&] {
            // Only the second update kills. With complete set, the kill makes one last update from
            // inside this callback; the counter is then 3, so the branch isn't entered again.
            if (++updates == 2) {
                t.Kill(complete);
                Tweens::KillAll();  // also kills the other tween, and this one again
            }
        });
        t.OnComplete([&] { ++completions; });
        Steps(6);
        EXPECT_EQ(updates, complete ? 3 : 2);
        // KillAll reaches this tween after it was already completed, and that must not raise a
        // second completion.
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(other.IsActive());
        // A plain kill leaves the value from the second update, at 0.25 s, shaped by the default
        // ease as no other was set.
        EXPECT_FLOAT_EQ(LocalX(go), complete ? 10.f : 10 * EaseValue(kDefaultEase, 0.25f));
        Tweens::Clear();
    }
}

TEST_F(TweenWorld, KillByIdTouchesOnlyThatId) {
    GameObject* go = GameObject::Create("box");
    Tween a = Tweens::MoveLocalX(go, 10, 1).SetId("slide");
    Tween b = Tweens::Scale(go, 2.f, 1).SetId("grow");
    // Both tweens share a target, so only the id tells them apart.
    EXPECT_EQ(Tweens::KillById("slide"), 1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
}

TEST_F(TweenWorld, LoopsEndWhereTheirKindSays) {
    struct Case {
        LoopType type;
        int loops;
        int steps;  // of 0.125 s, on a 1 s linear move from 0 to 8
        float expectedX;
    };
    // Ten steps are 1.25 s, a quarter into the second loop: a yoyo has come back from 8 to 6, a
    // restart has gone from 0 to 2. Three yoyo loops end at the far side because the last one runs
    // forwards. The row with 40 steps runs long past the end to show that the value stays and
    // completion isn't repeated.
    const Case cases[] = {
        {LoopType::Yoyo, 2, 16, 0},    {LoopType::Yoyo, 3, 24, 8},    {LoopType::Yoyo, 2, 10, 6},
        {LoopType::Restart, 2, 16, 8}, {LoopType::Restart, 2, 10, 2}, {LoopType::Yoyo, 2, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "loops " << c.loops << " steps " << c.steps);
        GameObject* go = GameObject::Create("box");
        int completions = 0;
        Tweens::MoveLocalX(go, 8, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        Steps(c.steps);
        EXPECT_NEAR(LocalX(go), c.expectedX, 1e-5f);
        // One loop takes 8 steps, so the rows that stop after 10 of their 16 steps must not have
        // completed.
        EXPECT_EQ(completions, c.steps >= 8 * c.loops ? 1 : 0);
        Tweens::Clear();
    }
}

TEST_F(TweenWorld, EndlessYoyoKeepsSwinging) {
    GameObject* go = GameObject::Create("box");
    Tween t = Tweens::Scale(go, 2.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Steps(400);  // 50 s: an even number of half-second legs, back at the start
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(go->transform().localScale().x, 1, 1e-4f);
    // A quarter of a second is half a leg, from 1 towards 2.
    Steps(2);
    EXPECT_NEAR(go->transform().localScale().x, 1.5f, 1e-4f);
}

TEST_F(TweenWorld, DestroyedTargetStopsItsTweenWithoutCallbacks) {
    GameObject* go = GameObject::Create("box");
    int updates = 0;
    int completions = 0;
    Tween t = Tweens::MoveLocalX(go, 10, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    Steps(2);
    // From here the tween has no object to write to. It ends on its own, with neither another
    // update nor a completion.
    Destroy(go);
    Steps(10);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenWorld, DelayedCallOnATargetDoesNotRunOnceTheTargetIsGone) {
    GameObject* owner = GameObject::Create("owner");
    bool ran = false;
    // A delayed call has no object of its own; setting a target ties it to the owner's life.
    Tweens::DelayedCall(0.5f, [&] { ran = true; }).SetTarget(owner);
    Steps(2);
    Destroy(owner);
    // The total is 0.75 s, past the moment when the call would have run.
    Steps(4);
    EXPECT_FALSE(ran);
}

TEST_F(TweenWorld, IntTweenCountsInWholeNumbersOnRealTime) {
    std::vector<int> seen;
    bool done = false;
    // The range is 4 and the tween takes four steps, so each step adds exactly one. The start
    // value 10 isn't reported, as the first write happens after the first step.
    Tweens::Int(10, 14, 0.5f, [&](int v) { seen.push_back(v); })
        .SetEase(Ease::Linear)
        .SetClock(Clock::Real)
        .OnComplete([&] { done = true; });
    // With game time stopped, the values can advance only through the real clock.
    Time::SetTimeScale(0);
    Steps(4);
    EXPECT_EQ(seen, (std::vector<int>{11, 12, 13, 14}));
    EXPECT_TRUE(done);
}

TEST_F(TweenWorld, RotationTakesTheShortWayUnlessToldOtherwise) {
    struct Case {
        RotateMode mode;
        float from, to, halfway;
    };
    // Shortest turns by at most half a circle: 350 to 10 goes up by 20 degrees and passes 360, and
    // 10 to 350 goes down by 20 and passes 0. Full uses the plain numbers, so 350 to 10 goes down
    // through 180 and 0 to 720 makes two turns. The angles read back aren't wrapped into 0 to 360.
    const Case cases[] = {
        {RotateMode::Shortest, 350, 10, 360},
        {RotateMode::Shortest, 10, 350, 0},
        {RotateMode::Full, 350, 10, 180},
        {RotateMode::Full, 0, 720, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        GameObject* go = GameObject::Create("dial");
        go->transform().SetLocalEulerAngles({0, 0, c.from});
        Tweens::RotateLocal(go, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
        Steps(4);
        EXPECT_NEAR(go->transform().localEulerAngles().z, c.halfway, 1e-3f);
        Tweens::Clear();
    }
}

TEST_F(TweenWorld, SnappingWritesWholeUnits) {
    GameObject* go = GameObject::Create("icon");
    Tweens::MoveLocal(go, {10, 3, 0}, 1).SetEase(Ease::Linear).SetSnapping(true);
    Steps(3);  // 3.75 and 1.125 before snapping
    EXPECT_EQ(go->transform().localPosition(), (Vec3{4, 1, 0}));
}

TEST_F(TweenWorld, WithoutAutoKillATweenStaysToBeRestarted) {
    GameObject* go = GameObject::Create("box");
    int completions = 0;
    Tween t = Tweens::MoveLocalX(go, 4, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
        ++completions;
    });
    // 0.75 s, beyond the end of the half-second move: it completes once and then rests without
    // being removed.
    Steps(6);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completions, 1);
    t.Restart();
    // Restart puts the start value back at once, before any step.
    EXPECT_FLOAT_EQ(LocalX(go), 0);
    Steps(2);
    EXPECT_FLOAT_EQ(LocalX(go), 2);
    Steps(2);
    // A restarted tween reports completion again, so the counter covers both runs.
    EXPECT_EQ(completions, 2);
    // With automatic removal off, the tween lasts until it is killed by hand.
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenWorld, AlphaTweenChangesOnlyTheAlphaThroughTheSetter) {
    GameObject* owner = GameObject::Create("sprite");
    Color colour{0.2f, 0.4f, 0.6f, 1};
    // The tween knows the colour only through this getter and setter, so it has to read the whole
    // colour and write it back with just the alpha changed.
    Tweens::Alpha(
        owner, [&] { return colour; }, [&](Color c) { colour = c; }, 0, 0.5f)
        .SetEase(Ease::Linear);
    Steps(2);
    // Halfway from 1 to 0; the other three channels must be exactly as before.
    EXPECT_EQ(colour, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    Steps(2);
    EXPECT_EQ(colour.a, 0);
}

TEST_F(TweenWorld, WorldResetEndsEveryTweenWithTheObjects) {
    int writes = 0;
    bool called = false;
    // Neither tween has a target object, so clearing the objects alone wouldn't end them.
    Tweens::Float(0, 1, 1, [&](float) { ++writes; });
    Tweens::DelayedCall(0.5f, [&] { called = true; });
    Steps(1);
    // Makes sure the tween really ran before the reset; otherwise the later check on writes would
    // prove little.
    ASSERT_EQ(writes, 1);
    World::Reset();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Steps(8);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(called);
}

TEST_F(TweenWorld, SpeedMoveTakesDistanceOverSpeedAndEndsExactlyOnTheTarget) {
    GameObject* go = GameObject::Create("walker");
    bool done = false;
    Tweens::MoveSpeed(go, {4, 5, 0}, 2).SetDelay(0.25f).OnComplete([&] { done = true; });
    Steps(1);
    // The offset to the target is (3, 4), so the distance is 5 and the move takes 5 / 2 = 2.5 s.
    // The duration can't be fixed at creation, when the object was still elsewhere.
    go->transform().SetPosition({1, 1, 0});  // moved during the delay: 5 units from here at 2 a second
    Steps(1);
    Steps(8);  // one second: 2 units along the line, at a constant speed
    EXPECT_NEAR(Distance(Vec3{1, 1, 0}, go->transform().position()), 2, 1e-4f);
    // The direction is (0.6, 0.8), so 2 units along it add 1.2 to x.
    EXPECT_NEAR(go->transform().position().x, 1 + 2 * 0.6f, 1e-4f);
    // 19 steps since the delay make 2.375 s, one frame short of the end.
    Steps(11);
    EXPECT_FALSE(done);
    Steps(1);  // 2.5 s after the delay
    EXPECT_TRUE(done);
    EXPECT_EQ(go->transform().position(), (Vec3{4, 5, 0}));

    // A leg whose length is no whole number of steps still stops on the exact point.
    const Vec3 bed{0.1f, 0.7f, 0};
    Tweens::MoveSpeed(go, bed, 3);
    // The leg is about 5.8 units, which takes about 1.94 s at speed 3 and ends between two frames;
    // 40 steps leave ample time.
    Steps(40);
    EXPECT_EQ(go->transform().position(), bed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenWorld, SpeedMoveRefusesASpeedOfZero) {
    GameObject* go = GameObject::Create("walker");
    // Neither speed could ever give a usable duration for a distance of 1: zero would divide by
    // zero, and a negative one would give a negative time. The returned handle is inactive from
    // the start, and the object doesn't move.
    for (float speed : {0.f, -1.f}) {
        EXPECT_FALSE(Tweens::MoveLocalSpeed(go, {1, 0, 0}, speed).IsActive()) << speed;
    }
    Steps(2);
    EXPECT_EQ(go->transform().localPosition(), Vec3{});
}
