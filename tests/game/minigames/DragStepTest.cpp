// The drag step in the minigame scene: the hint hand's loop and its stop on a grab, a drag by mouse
// bounded by the host's drag area, and the contact with the target reporting the step (and the end)
// with its clip's length, while other contacts do nothing to it (a contact trigger plays its own clip).
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene2d/Camera.h"
#include "game/minigames/care/CareController.h"
#include "game/minigames/care/CareManager.h"
#include "game/minigames/care/DragStep.h"
#include "tests/game/minigames/PullPinTestKit.h"

namespace pullpintest {
namespace {

// Plays one draggable object with real pointer input and checks the hint hand, the drag limits and
// the report of a finished step. SetUp wires a controller with a hand and a focus frame, a towel
// at x -3 that carries the step, its target at x 3 and an unrelated trigger at y 3. DragThrough
// leaves the pointer down, so a second call with press set to false carries on the same drag until
// Release ends it. The outcome is read from the step's flags, the controller's counter and the
// saved preference.
class DragStepTest : public PullPinTest {
protected:
    void SetUp() override {
        PullPinTest::SetUp();
        ASSERT_NE(Enter({0, 0, 6}), nullptr);
        engine::GameObject* holder = engine::GameObject::Create("Controller");
        // The holder stays inactive until the controller's fields, the target and the step are
        // filled in, so that switching it on below finds a complete setup.
        holder->SetActive(false);
        controller_ = holder->AddComponent<game::MiniGamePlayController>();
        // This number ends up in the preference key "MiniGame9" that the target test reads back.
        controller_->idMinigame = 9;
        controller_->objHand = engine::GameObject::Create("Hand", holder);
        controller_->objFocus = engine::GameObject::Create("Focus", holder);
        // Switched off here on purpose: the first test expects the focus frame active right after
        // SetUp, so the controller itself has to turn it on.
        controller_->objFocus->SetActive(false);
        target_ = Body("Target", {3, 0}, true);
        other_ = Body("Other", {0, 3}, true);
        engine::GameObject* object = Body("Towel", {-3, 0}, false);
        step_ = object->AddComponent<game::ActionMinigame>();
        step_->rb = object->GetComponent<engine::Rigidbody2D>();
        step_->objCollider = target_;
        step_->anim = object->AddComponent<engine::ClipAnimation>();
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "Dry", clip->length = 0.7f;
        step_->anim->AddClip(clip, "Dry");
        // With automatic play off, a playing "Dry" clip later proves that the contact started it.
        step_->anim->SetPlayAutomatically(false);
        step_->AnimationName = "Dry";
        holder->SetActive(true);
        Frame();
        Frame();
    }
    // Only a solid body gets a Rigidbody2D, which is what the step's rb field is filled from; the
    // two triggers have none. Gravity is zero so that the towel stays where the pointer leaves it
    // instead of falling out of a drag.
    static engine::GameObject* Body(const char* name, engine::Vec2 at, bool trigger) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform().SetPosition({at.x, at.y, 0});
        o->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        o->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(trigger);
        if (!trigger) o->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        return o;
    }
    // Pointer input is in screen coordinates while the tests think in world units, so positions
    // pass through the main camera first.
    static engine::Vec2 ScreenAt(engine::Vec2 world) {
        return engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    }
    // Presses on the step, nudges it (the first drag frame takes the grab offset), then moves the
    // pointer so that the object would stand at each world point in turn, over a few frames.
    void DragThrough(std::initializer_list<engine::Vec2> points, bool press = true) {
        // Skipped when the pointer is still down from an earlier call; pressing again would start
        // a new grab and not continue the old one.
        if (press) {
            const engine::Vec2 at = At();
            engine::Input::PointerDown(ScreenAt(at));
            Frame();
            for (float nudge : {0.02f, 0.04f}) {
                engine::Input::PointerMove(ScreenAt({at.x + nudge, at.y}));
                Frame();
            }
        }
        for (engine::Vec2 p : points)
            for (int i = 0; i < 3; ++i) {
                // The object stands at the pointer minus the grab offset, so the offset is added
                // back. With deltaX 0.02, the pointer goes to 3.02 to bring the object to x 3.
                // Three frames per point give the drag and the contacts time to take effect.
                engine::Input::PointerMove(ScreenAt({p.x + step_->deltaX, p.y + step_->deltaY}));
                Frame();
            }
    }
    void Release() {
        // Releasing at the current pointer position keeps the release itself from being one more
        // move.
        engine::Input::PointerUp(engine::Input::mousePosition());
        Frame();
        Frame();
    }
    engine::Vec2 At() const {
        const engine::Vec3 p = step_->transform().position();
        return {p.x, p.y};
    }

    game::MiniGamePlayController* controller_ = nullptr;
    game::ActionMinigame* step_ = nullptr;
    engine::GameObject* target_ = nullptr;
    engine::GameObject* other_ = nullptr;
};

// The waits sample a loop of one second from x -3 to 3. At a steady pace the hand would stand near
// -3 + 6 * 0.85 = 2.1 after the first wait, and after 1.1 seconds in total it is back near the
// start of its second slide.
TEST_F(DragStepTest, TheHintSlidesToTheTargetEverySecondAndAGrabHidesItAtOnce) {
    EXPECT_TRUE(controller_->objFocus->activeSelf());
    EXPECT_EQ(controller_->objFocus->transform().position().x, 3.f) << "the focus frame on the target";
    engine::GameObject* hand = controller_->objHand.Get();
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_LT(hand->transform().position().x, -2.5f) << "starting from the object";
    Wait(0.85f);
    EXPECT_GT(hand->transform().position().x, 2.f) << "toward the target";
    Wait(0.25f);
    EXPECT_LT(hand->transform().position().x, 0.f) << "and again from the object";
    Wait(0.2f);
    const float midway = hand->transform().position().x;
    // The point is only half a unit from the start and well short of the target, so the drag hides
    // the hand without finishing the step.
    DragThrough({{-2.5f, 0}});
    EXPECT_FALSE(hand->activeSelf());
    // Longer than one whole slide, so a loop still running, or one jumped to its end at x 3, would
    // not be expected to rest near midway. The tolerance of 0.3 leaves room for a little movement
    // before the press is noticed.
    Wait(1.2f);
    EXPECT_NEAR(hand->transform().position().x, midway, 0.3f) << "stopped where it was, not completed";
    EXPECT_FALSE(hand->activeSelf());
    Release();
    EXPECT_TRUE(hand->activeSelf()) << "the hint starts again once the pointer is up";
    EXPECT_NEAR(hand->transform().position().x, At().x, 0.2f) << "from where the object now is";
}

// An outside position is refused and not clamped: the request for x 2.5 leaves the object at 0.5,
// the last place accepted, although the area reaches to x 1.
TEST_F(DragStepTest, ADragFollowsThePointerInsideTheAreaAndStopsAtItsEdge) {
    engine::GameObject* area = engine::GameObject::Create("Area");
    engine::RectTransform::Ensure(area)->SetSizeDelta({6, 10});
    area->transform().SetPosition({-2, 0, 0});  // x from -5 to 1
    Host()._canvasScaler = engine::RectTransform::Of(area);
    DragThrough({{-1, 1}, {0.5f, 1}, {2.5f, 1}});
    EXPECT_NEAR(At().x, 0.5f, 0.05f) << "a place outside is refused";
    EXPECT_NEAR(At().y, 1.f, 0.05f);
    // The pointer was never lifted, so this shows that a refused position does not end the grab.
    DragThrough({{-4, -2}}, false);
    EXPECT_NEAR(At().x, -4.f, 0.05f) << "follows again inside";
    Release();
    // The target's box begins at x 2.5 and the towel's right edge got no further than 1, so no
    // contact can have happened.
    EXPECT_FALSE(step_->isTriggerStart);
}

// Runs a middle step and a finishing step through the same drag. Both must raise the counter by
// one, but only the finishing one sets the win flag.
TEST_F(DragStepTest, TouchingTheTargetReportsTheStepOnceWithItsClipLength) {
    struct Case {
        int step;
        bool finish;
        const char* saved;
    };
    for (const Case& c : {Case{0, false, ""}, Case{3, true, "[1]"}}) {
        SCOPED_TRACE(c.step);
        // The framework has already run SetUp once, so a round first closes the previous scene and
        // then builds its own. The framework's final TearDown closes the last one.
        TearDown();
        SetUp();
        // Must follow SetUp, which creates a new step object and would drop values set earlier.
        step_->step = c.step, step_->isFinish = c.finish;
        auto* wiggle = other_->AddComponent<game::TriggerObject>();
        wiggle->anim = other_->AddComponent<engine::ClipAnimation>();
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "Wiggle", clip->length = 1;
        wiggle->anim->AddClip(clip, "Wiggle");
        wiggle->anim->SetPlayAutomatically(false);
        wiggle->AnimationName = "Wiggle";
        DragThrough({{0, 3}});  // over another trigger: it plays its own clip, the step does nothing
        // Proves that the towel really reached the other trigger; without it, the two checks below
        // would also pass if the contact had never happened.
        EXPECT_TRUE(wiggle->anim->IsPlaying("Wiggle"));
        EXPECT_FALSE(step_->isTriggerStart);
        EXPECT_EQ(controller_->idStepComplete, 0);
        // Continues the same grab from the other trigger to the target, so the earlier contact
        // must not have used up the step.
        DragThrough({{3, 0}}, false);
        Release();
        EXPECT_TRUE(step_->isTriggerStart);
        EXPECT_TRUE(step_->anim->IsPlaying("Dry"));
        // The value is 1 for step 0 as well as for step 3, so it counts completions and is not the
        // step's own number.
        EXPECT_EQ(controller_->idStepComplete, 1);
        EXPECT_EQ(engine::Prefs::GetString("MiniGame9"), c.saved);
        EXPECT_EQ(controller_->isGameWin, c.finish);
        EXPECT_FALSE(controller_->objFocus->activeSelf());
        const engine::Vec2 done = At();
        // A fresh press on the finished object, pulled back to its starting place. The comparison
        // is exact, so even a small shift from the nudges would fail.
        DragThrough({{-3, 0}});
        EXPECT_EQ(At(), done) << "a finished step no longer moves";
        Release();
        EXPECT_EQ(controller_->idStepComplete, 1);
    }
}

}  // namespace
}  // namespace pullpintest
