/*
 * Checks sequences, which place tweens, pauses, callbacks and other sequences on one timeline and
 * then play them as a single tween. A test builds the timeline, advances the world by frames of
 * 0.125 s through Steps, and compares transforms or recorded calls with values worked out from the
 * time reached. Once added, a part is driven by its sequence: it can't be killed alone, while
 * killing or destroying its target ends the whole sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestWorld.h"

using namespace engine;

TEST_F(TweenWorld, SequenceWithJoinAndIntervalEndsAtTheSummedTime) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int completions = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveLocalX(a, 4, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::MoveLocalX(b, 4, 0.25f).SetEase(Ease::Linear))  // runs beside the first
        .AppendInterval(0.25f)
        .Append(Tweens::Scale(a, 2.f, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { ++completions; });
    // The joined move runs inside the first half second and adds nothing: 0.5 + 0.25 + 0.5 = 1.25.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    // At 0.25 s the first move is half done, at 2 of 4, and the shorter joined one has just ended.
    Steps(2);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 2);
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, 4);
    Steps(4);  // 0.75 s: in the interval, the scale not begun
    EXPECT_EQ(a->transform().localScale(), Vec3::One());
    // Nine steps reach 1.125 s, one frame before the end; the tenth completes the sequence.
    Steps(3);
    EXPECT_EQ(completions, 0);
    Steps(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a->transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenWorld, SequenceRunsItsCallsInTimeOrderOnceEvenInOneLongStep) {
    std::vector<std::string> order;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([&] { order.push_back("start"); })
        .Append(Tweens::Float(0, 1, 0.5f, [](float) {}).OnComplete([&] { order.push_back("tween"); }))
        .InsertCallback(0.25f, [&] { order.push_back("quarter"); })
        .AppendCallback([&] { order.push_back("end"); })
        .OnComplete([&] { order.push_back("done"); });
    // A single step of 2 s passes the whole half-second timeline. The calls must still come in
    // order of time, with "quarter" in its place although it was added after the tween. At 0.5 s
    // the tween's own completion comes before the callback appended behind it.
    engine::World::Step(2);
    // Further steps would expose a call that runs twice.
    Steps(4);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "quarter", "tween", "end", "done"}));
}

TEST_F(TweenWorld, SequenceStepsOnOneValueEndOnTheLastStep) {
    GameObject* go = GameObject::Create("icon");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(go, 1.25f, 0.125f))
        .Append(Tweens::Scale(go, 0.8f, 0.25f))
        .Append(Tweens::Scale(go, 1.f, 0.125f));
    Steps(1);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.25f);
    Steps(2);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.8f);  // the second step starts from the first's end
    // At 0.375 s the last part is still to run, and this step jumps far past the end. The result
    // must be the last part's end value, not one written by an earlier part.
    engine::World::Step(1);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.f);
}

TEST_F(TweenWorld, SequenceLoopsReplayOrRetraceTheirParts) {
    struct Case {
        LoopType type;
        float expectedX;
        int calls;
    };
    // After two loops a restart ends at the far end, 8, having passed the callback forwards twice.
    // A yoyo is back at 0 and has passed it forwards once.
    const Case cases[] = {{LoopType::Restart, 8, 2}, {LoopType::Yoyo, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Restart ? "restart" : "yoyo");
        GameObject* go = GameObject::Create("box");
        int calls = 0;
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::MoveLocalX(go, 4, 0.5f).SetEase(Ease::Linear))
            .Append(Tweens::MoveLocalX(go, 8, 0.5f).SetEase(Ease::Linear))
            .InsertCallback(0.75f, [&] { ++calls; })  // passed backwards by the yoyo, which does not call
            .SetLoops(2, c.type);
        // 0.875 s is three quarters into the second move: 4 + 0.75 * 4 = 7. Both kinds agree
        // during the first loop.
        Steps(7);
        EXPECT_FLOAT_EQ(go->transform().localPosition().x, 7);
        Steps(3);  // a quarter into the second loop
        // At 1.25 s a restart is 0.25 s into the timeline, at 2, while a yoyo has gone back to
        // 0.75 s, at 6.
        EXPECT_FLOAT_EQ(go->transform().localPosition().x, c.type == LoopType::Restart ? 2.f : 6.f);
        Steps(6);
        EXPECT_FLOAT_EQ(go->transform().localPosition().x, c.expectedX);
        EXPECT_EQ(calls, c.calls);
        // Ends the pass's tweens before calls, which the callback captures by reference, goes out
        // of scope.
        Tweens::Clear();
    }
}

TEST_F(TweenWorld, KillingAPartsTargetKillsItsSequence) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "with complete" : "without complete");
        GameObject* go = GameObject::Create("box");
        int calls = 0;
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::MoveLocalX(go, 4, 0.5f)).AppendCallback([&] { ++calls; }).OnComplete([&] {
            ++calls;
        });
        Steps(1);
        EXPECT_TRUE(Tweens::IsTweening(go));
        // The count is 1 because the sequence is killed as a whole; its part isn't counted
        // separately.
        EXPECT_EQ(Tweens::Kill(go, complete), 1);
        Steps(8);
        // Completing runs both the appended callback, which lay ahead on the timeline, and the
        // completion handler. A plain kill runs neither.
        EXPECT_EQ(calls, complete ? 2 : 0);
        EXPECT_FALSE(s.IsActive());
        Tweens::Clear();
    }
}

TEST_F(TweenWorld, SequenceStopsWhenAPartsTargetIsDestroyed) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    bool called = false;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveLocalX(a, 4, 0.25f)).Append(Tweens::MoveLocalX(b, 4, 0.25f)).AppendCallback([&] {
        called = true;
    });
    Steps(1);
    // b's move would begin only at 0.25 s, but losing its target at 0.125 s already stops the
    // sequence, although a still exists.
    Destroy(b);
    Steps(6);
    EXPECT_FALSE(called);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenWorld, SequenceRefusesTweensItCannotOwn) {
    GameObject* go = GameObject::Create("box");
    Tween running = Tweens::MoveLocalX(go, 4, 1);
    Steps(1);
    Sequence s = Tweens::NewSequence();
    // Neither is accepted: the first is already running by itself, and a sequence can't contain
    // itself. The duration of 0 shows that nothing was added.
    s.Append(running).Append(s);
    EXPECT_FLOAT_EQ(s.Duration(), 0);
    EXPECT_TRUE(running.IsActive());  // still a tween of its own
    Tween part = Tweens::Scale(go, 2.f, 0.5f);
    // This tween is accepted because it hasn't been stepped yet.
    s.Append(part);
    part.Kill();  // parts follow their sequence
    EXPECT_TRUE(part.IsActive());
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
}

TEST_F(TweenWorld, NestedSequenceFollowsItsParentBothWays) {
    GameObject* go = GameObject::Create("box");
    Sequence inner = Tweens::NewSequence();
    inner.Append(Tweens::MoveLocalX(go, 4, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::MoveLocalX(go, 8, 0.25f).SetEase(Ease::Linear));
    Sequence outer = Tweens::NewSequence();
    outer.AppendInterval(0.25f).Append(inner).SetLoops(2, LoopType::Yoyo);
    EXPECT_FLOAT_EQ(outer.Duration(), 0.75f);
    // 0.625 s less the leading interval is 0.375 s in the inner sequence, halfway through its
    // second move: 4 + 2 = 6.
    Steps(5);  // 0.625 s: the inner sequence's second half, half way
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 6);
    Steps(2);  // 0.875 s: on the way back, 0.625 s into the outer timeline again
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 6);
    // 1.125 s on a 1.5 s round trip is 0.375 s on the outer timeline and 0.125 s on the inner one,
    // so x is 2.
    Steps(2);  // 1.125 s: back in the inner sequence's first half
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 2);
    Steps(3);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 0);
    EXPECT_FALSE(outer.IsActive());
}
