// Faults of the tutorial's first form that must stay mended: a show-type-1 tutorial in the arrival
// queue hands the queue on, a followed patient that leaves does not drag the overlay along, and the
// nurse hold follows its steps.
#include "game/map/AutoPopupChain.h"
#include "game/map/AutoPopupSteps.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusObject.h"
#include "tests/game/tutorial/TutorialKit.h"

namespace tutorial {
namespace {

TEST_F(TutorialTest, AShowTypeOneTutorialOfTheArrivalQueueHandsTheQueueOnOnce) {
    game::GameSetting::STATE_GAME = game::StateGame::MAP;
    engine::Prefs::SetInt(TutorialManage::kSkipMiniLevel1, 1);
    TutorialManage::TutorialMap = {Make(1, 1, "TutorialsMap11", {TapAnywhere()})};
    int next = 0;
    game::AutoPopupSteps::CheckShowTutorialType1([&] { ++next; })();
    ASSERT_TRUE(UntilShown());
    EXPECT_EQ(next, 0);
    manager().OnClick();
    RunFor(0.2f);
    EXPECT_EQ(next, 1) << "the queue goes on when the tutorial ends";
    manager().StopOnTutorials();
    EXPECT_EQ(next, 1);
}

TEST_F(TutorialTest, AFollowedPatientThatIsGoneStopsTheFollowing) {
    game::CusObject* cus = OneWaitingPatient();
    game::Target follow;
    follow.idTarget = 0;
    follow.Pos = 1;
    follow.numPos = 1;
    follow.Scale = {1, 1};
    ItemStepTutorial s = TapAnywhere();
    s.numTypeTarget = 1;
    s.LstTarget = {follow};
    TutorialManage::TutorialMap = {Make(1, 2, "Follow", {s, TapAnywhere(2)})};
    manager().InitStepTutorial(true, 2, nullptr);
    ASSERT_TRUE(UntilShown());
    ASSERT_TRUE(target().isRealtimeTarget);
    EXPECT_EQ(target().Followed(), cus->gameObject());
    engine::Destroy(cus->gameObject());
    RunFor(0.1f);
    EXPECT_FALSE(target().isRealtimeTarget);
    manager().OnClick();
    ASSERT_TRUE(UntilShown());
    EXPECT_FALSE(target().isRealtimeTarget) << "a step without targets follows nothing";
}

TEST_F(TutorialTest, TheNurseIsHeldFromTheSecondHoldingStepAndReleasedByTheFirstStepWithout) {
    // The nurse as the level's controller holds her; the hold only sets her busy flag.
    engine::GameObject* holder = engine::GameObject::Create("NurseController");
    holder->SetActive(false);
    auto* nurses = holder->AddComponent<game::NurseController>();
    // Her own routines stay asleep: only the tutorial writes the flag here.
    engine::GameObject* figure = engine::GameObject::Create("Nurse", holder);
    figure->SetActive(false);
    game::NurseMovement& nurse = *figure->AddComponent<game::NurseMovement>();
    holder->SetActive(true);
    Frame();
    nurses->nurseMovement = &nurse;
    ASSERT_EQ(game::NurseController::Instance(), nurses);
    ItemStepTutorial hold = TapAnywhere();
    hold.isMoveNurse = true;
    TutorialManage::TutorialMap = {Make(1, 2, "Hold", {hold, hold, TapAnywhere()})};
    manager().InitStepTutorial(true, 2, nullptr);
    std::vector<bool> busy;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(UntilShown());
        busy.push_back(nurse.isNurseBusy);
        manager().OnClick();
    }
    EXPECT_EQ(busy, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(nurse.isNurseBusy);
}

}  // namespace
}  // namespace tutorial
