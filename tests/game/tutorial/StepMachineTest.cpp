// A selected tutorial's road: prologue, wait, delay, show, answer, finish, stop and skip, with the flags
// other subsystems read at each phase.
#include <string>
#include <vector>

#include "game/core/GameConfigManager.h"
#include "game/popups/UIController.h"
#include "game/popups/UIRewardBox.h"
#include "tests/game/tutorial/TutorialKit.h"

namespace tutorial {
namespace {

using game::GameSetting;

// The three flags are gathered in one value, so that a single comparison checks a whole phase and
// a failure in one cannot hide behind the others.
struct Flags {
    bool has, holds, any;
    bool operator==(const Flags&) const = default;
};

// The first two flags belong to the manager passed in; the third is static and shared by all
// managers.
Flags Read(const TutorialManage& m) { return {m.hasTutorial, m.isTutorial, TutorialManage::HaveTutorials}; }

TEST_F(TutorialTest, FlagsFollowTheRoadFromRequestThroughWaitShowAndFinish) {
    BusProbe bus;
    ItemStepTutorial first = Waiting();
    // Waiting() sets only the wait. The click type and action are those of TapAnywhere, so a tap
    // on this step moves on to the next one.
    first.TypeClick = 1;
    first.idAction = 21;
    first.timeWaitShowStep = 0.5f;
    TutorialManage::TutorialMap = {Make(1, 2, "Road", {first, TapAnywhere(2)})};
    int finished = 0;
    manager().InitStepTutorial(true, 2, [&] { ++finished; });
    EXPECT_EQ(bus.hideHand, 1);
    EXPECT_EQ(Read(manager()), (Flags{true, true, true})) << "kind 1 holds the game while it waits";
    // A full second is twice the step's delay of 0.5, so the step is held back by its condition
    // and not by the delay.
    RunFor(1);
    EXPECT_FALSE(manager().IsStepShown());
    // This ends the wait, but the half second is counted only from here, so one frame is not
    // enough to show the step.
    GameSetting::Condition1 = 1;
    Frame();
    EXPECT_FALSE(manager().IsStepShown()) << "the delay follows the wait";
    ASSERT_TRUE(UntilShown());
    EXPECT_EQ(Read(manager()), (Flags{true, true, true}));
    EXPECT_TRUE(manager().objBlock.Get()->activeSelf());
    manager().OnClick();
    ASSERT_TRUE(UntilShown());
    // Steps are counted from 0, so 1 is the second and last step, and the next click finishes the
    // tutorial.
    EXPECT_EQ(manager().idStep, 1);
    manager().OnClick();
    EXPECT_EQ(Read(manager()), (Flags{false, false, false}));
    EXPECT_TRUE(Done("Road"));
    EXPECT_EQ(finished, 1);
    // The hand is hidden once at the request and shown once at the finish, however many steps lie
    // between.
    EXPECT_EQ(bus.showHand, 1);
    EXPECT_FALSE(manager().objBlock.Get()->activeSelf()) << "the player is not left under the cover";
    // One report per step started, the last again at the finish.
    EXPECT_EQ(TutorialReports(), 3);
}

TEST_F(TutorialTest, AZeroDelayShowsTheStepOnTheNextFrame) {
    TutorialManage::TutorialMap = {Make(1, 2, "Quick", {TapAnywhere()})};
    manager().InitStepTutorial(true, 2, nullptr);
    // The request only starts the routine. Even without a delay the step needs one frame to
    // appear, so code that reads IsStepShown right after a request gets false.
    EXPECT_FALSE(manager().IsStepShown());
    Frame();
    EXPECT_TRUE(manager().IsStepShown());
}

TEST_F(TutorialTest, StopEndsWithoutMarkingDoneReleasesTheWeatherAndRunsTheCallbackOnce) {
    TutorialManage::TutorialMap = {Make(1, 2, "Stopped", {Waiting()})};
    int finished = 0;
    manager().InitStepTutorial(true, 2, [&] { ++finished; });
    ASSERT_TRUE(TutorialManage::HaveTutorials);
    manager().StopOnTutorials();
    // The second stop finds nothing running and must not call the callback again.
    manager().StopOnTutorials();
    EXPECT_EQ(Read(manager()), (Flags{false, false, false}));
    EXPECT_FALSE(Done("Stopped"));
    EXPECT_EQ(finished, 1);
    // Turning the condition on would end the wait of a routine that had survived the stop, and
    // half a second is ample for its step to show.
    GameSetting::Condition1 = 1;
    RunFor(0.5f);
    EXPECT_FALSE(manager().IsStepShown()) << "the stopped routine does not come back";
}

TEST_F(TutorialTest, AStepMarkedFinishCountsAsDoneForTheNextRun) {
    ItemStepTutorial marks = TapAnywhere(1);
    marks.isFinish = true;
    TutorialManage::TutorialMap = {Make(1, 2, "Early", {marks, Waiting()})};
    manager().InitStepTutorial(true, 2, nullptr);
    ASSERT_TRUE(UntilShown());
    // The mark is set when the step shows, before any tap, and although a second step is still to
    // come.
    EXPECT_TRUE(Done("Early"));
    // The app restarts: a new screen, the same save.
    engine::Destroy(manager().gameObject());
    // Destruction takes effect with the frame; only then is the instance gone and a new screen can
    // be made.
    Frame();
    EXPECT_FALSE(TutorialManage::Instance());
    auto* again = engine::Templates::Instantiate(TutorialManage::kTemplate)->GetComponent<TutorialManage>();
    // The fixture's manager() still refers to the destroyed screen, so the new one is reached
    // through its own pointer.
    again->InitStepTutorial(true, 2, nullptr);
    EXPECT_FALSE(again->hasTutorial);
}

// The newer screen has taken over the instance while the older one still lives. When the older
// goes, it may clear the instance only if it still holds it, or the newer screen could no longer
// be found.
TEST_F(TutorialTest, ADestroyedManagerClearsOnlyItsOwnInstance) {
    auto* newer = engine::Templates::Instantiate(TutorialManage::kTemplate)->GetComponent<TutorialManage>();
    Frame();
    ASSERT_EQ(TutorialManage::Instance(), newer);
    engine::Destroy(manager().gameObject());
    Frame();
    EXPECT_EQ(TutorialManage::Instance(), newer);
}

TEST_F(TutorialTest, ShowTypeOneChainsTheNextPendingTutorialAndHandsItTheCallback) {
    // On the map the chained tutorial is looked for in the map list.
    game::GameSetting::STATE_GAME = game::StateGame::MAP;
    TutorialManage::TutorialMap = {Make(1, 1, "One", {TapAnywhere()}), Make(1, 1, "Two", {TapAnywhere()})};
    int finished = 0;
    manager().InitStepTutorial(true, 1, [&] { ++finished; });
    ASSERT_TRUE(UntilShown());
    // One click both finishes One and starts Two: the key and the flag are read below without a
    // frame between. The callback is passed along and runs only when no pending record of the type
    // is left.
    manager().OnClick();
    EXPECT_EQ(finished, 0) << "the chained tutorial holds the callback";
    EXPECT_EQ(manager().KeySaveTut, "Two");
    EXPECT_TRUE(manager().hasTutorial);
    ASSERT_TRUE(UntilShown());
    manager().OnClick();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(manager().hasTutorial);
}

TEST_F(TutorialTest, SkipMarksDoneAndAtLevelTwoGrantsTheTutorialBox) {
    engine::GameObject::Create("UIController")->AddComponent<game::UIController>();
    SetLevel(2);
    game::GameSetting::STATE_GAME = game::StateGame::MAP;
    TutorialManage::SetTutorial(TutorialManage::kTutorialsMap12, 1);
    ItemStepTutorial skippable = TapAnywhere();
    skippable.isSkip = true;
    TutorialManage::TutorialMap = {Make(2, 5, "Skippable", {skippable})};
    game::DataWorldmap& world = game::DataManager::GetInstance()->GetDataWorldmap(1);
    // Taken before the skip, because the reward is checked as a difference and not as a total.
    const int coins = world.CurrentCoin();
    manager().InitStepTutorial(true, 5, nullptr);
    ASSERT_TRUE(UntilShown());
    ASSERT_TRUE(manager().btnSkip.Get()->gameObject()->activeSelf());
    manager().SkipTutorial();
    // The box opens some frames after the skip. The loop leaves as soon as it is there and gives
    // up after 120 frames, so a missing box fails the check below instead of hanging the test.
    for (int i = 0; i < 120 && !game::UIRewardBox::Instance(); ++i) Frame();
    EXPECT_TRUE(Done("Skippable"));
    ASSERT_TRUE(game::UIRewardBox::Instance());
    const auto& table = game::GameConfigManager::Instance()->tableGameConfig;
    // Guards the read of entry 0 on the next line.
    ASSERT_GE(table.rewardsTutorialReward.size(), 1u);
    EXPECT_EQ(world.CurrentCoin() - coins, table.rewardsTutorialReward[0]) << "granted when the box opens";
    EXPECT_EQ(game::AnalyticsRecorder::CallsOf("TrackCustomEvent").size(), 1u);
}

}  // namespace
}  // namespace tutorial
