// What a tutorial tap does by idAction: the game's own operation, then the tutorial moves on (or not),
// and what becomes of the finish callback.
#include <algorithm>
#include <vector>

#include "game/popups/PopWindowsBase.h"
#include "game/popups/UIController.h"
#include "game/store/StoreController.h"
#include "tests/game/tutorial/TutorialKit.h"

namespace tutorial {
namespace {

// Puts the action under test on the first of two steps, so the outcome can be read from the
// manager: idStep 1 means the tap moved on, 0 means the step stayed, and hasTutorial false means
// the tutorial stopped. Run replaces the whole map with one record under the key "Act", then waits
// until its first step is shown.
class Actions : public TutorialTest {
protected:
    // Two steps, the first answered by a tap anywhere with `action`.
    void Run(int action, std::function<void()> finished = nullptr) {
        ItemStepTutorial s = TapAnywhere(1);
        s.idAction = action;
        TutorialManage::TutorialMap = {Make(1, 2, "Act", {s, TapAnywhere(2)})};
        manager().InitStepTutorial(true, 2, std::move(finished));
        ASSERT_TRUE(UntilShown());
    }
};

TEST_F(Actions, IdsOutsideTheTableOnlyAdvance) {
    // 126 and 1000 lie above the range that DataTest accepts for authored steps and -1 below it.
    // 21 lies inside that range, yet it must behave the same way.
    for (int action : {126, 1000, -1, 21}) {
        SCOPED_TRACE(action);
        // The previous round left its tutorial on step 1, so it is stopped and its saved mark put
        // back to 0 before the same key runs again.
        manager().StopOnTutorials();
        TutorialManage::SetTutorial("Act", 0);
        Run(action);
        manager().OnClick();
        EXPECT_EQ(manager().idStep, 1);
        EXPECT_TRUE(manager().hasTutorial);
    }
}

TEST_F(Actions, DeviceTapsQueueTheNurseJobOfTheirDevice) {
    Build(testsupport::BenchHospital::Small());
    struct Case {
        int action, device;
    };
    for (const Case c : {Case{8, 3}, Case{6, 12}, Case{3, 15}}) {
        SCOPED_TRACE(c.action);
        manager().StopOnTutorials();
        TutorialManage::SetTutorial("Act", 0);
        // Emptied so that a device found after the tap can only have been queued in this round.
        nurse.queue.clear();
        Run(c.action);
        manager().OnClick();
        EXPECT_NE(std::find(nurse.queue.begin(), nurse.queue.end(), c.device), nurse.queue.end());
        EXPECT_EQ(manager().idStep, 1);
    }
}

// Unlike an unknown id, which advances, this action holds the tutorial: with no goal popup the tap
// leaves step 0 up and waiting.
TEST_F(Actions, TheGoalPlayWithoutTheGoalPopupDoesNothing) {
    Run(121);
    manager().OnClick();
    EXPECT_EQ(manager().idStep, 0);
    EXPECT_TRUE(manager().IsStepShown());
}

TEST_F(Actions, AnActionWhoseObjectIsGoneStopsTheTutorialAndFreesTheScreen) {
    int finished = 0;
    Run(1, [&] { ++finished; });  // taps the first patient: there is none
    manager().OnClick();
    EXPECT_FALSE(manager().hasTutorial);
    EXPECT_FALSE(manager().objBlock.Get()->activeSelf());
    // Stopping early still runs the callback, exactly once, so whoever waits on it is not left
    // hanging. The key is not marked done, though.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Done("Act"));
}

TEST_F(Actions, TheRewardBoxActionDropsTheCallbackAndTheStoreActionHandsItToTheStore) {
    engine::GameObject::Create("UIController")->AddComponent<game::UIController>();
    int dropped = 0;
    Run(55, [&] { ++dropped; });
    manager().OnClick();
    ASSERT_TRUE(UntilShown());
    // The first tap ran the action and moved to the second step; this one ends the tutorial. The
    // key is then done, but the callback has not run.
    manager().OnClick();
    EXPECT_EQ(dropped, 0);
    EXPECT_TRUE(Done("Act"));

    TutorialManage::SetTutorial("Act", 0);
    int handed = 0;
    Run(68, [&] { ++handed; });
    manager().OnClick();
    // The store does not have to appear at once, so up to 120 frames are allowed before the
    // assertion below gives up.
    for (int i = 0; i < 120 && !game::StoreController::Instance(); ++i) Frame();
    ASSERT_TRUE(game::StoreController::Instance());
    ASSERT_TRUE(UntilShown());
    manager().OnClick();
    EXPECT_EQ(handed, 0) << "the tutorial's end does not run it";
    game::StoreController::Instance()->OnHide(true);
    RunFor(1);
    EXPECT_EQ(handed, 1) << "the store's closing does";
}

}  // namespace
}  // namespace tutorial
