// The racing popups as a player meets them: the coming-soon panel turning into the board, the warning
// offline without a board, the rows' ranks, boxes and the pinned copy of the player's row, the plane run
// that grants the milestones, the list following each board's length, the previews' boxes, the intro
// with its first-time rules page and its close, and the leave-level warning's points.
#include <gtest/gtest.h>

#include "engine/net/Reachability.h"
#include "game/core/I18nExtension.h"
#include "game/events/racing/EventRacingController.h"
#include "game/events/racing/EventRacingIntro.h"
#include "game/events/racing/EventRacingWarning.h"
#include "game/popups/WarningController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/DataLoginUtils.h"
#include "game/store/IAPRewardController.h"
#include "tests/game/offers/OfferTestKit.h"
#include "tests/support/RacingStage.h"

namespace game {
namespace {

using Racing = EventRacingManager;
// The tests put the race's stage, times, scores and board straight into EventRacingManager's
// shared state, open a popup through the opener, and let frames pass with Wait before reading the
// widgets. Reachability is forced offline, so a popup can draw only the board a test has placed.
// Waits are part of the checks, since openings, the plane run and the bubbles take time. The
// player's id lies clear of the rivals' ids, which start at 101.
constexpr int kMe = 1001;

// Clears the racing state before and after each test because it is static and would leak into the
// next one. The small helpers build boards, open the popup and reach its rows.
class RacingPopup : public offertest::OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        racingstage::Clear();
        DataLoginUtils::SyncUserId(kMe);
        GameSetting::Open_event_Racing = 1;
        // The service may already exist from the base fixture, so a second instance is not added.
        if (!SkeletonIRVExample::Instance())
            engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        engine::Reachability::SetOverride(false);  // no server here: boards are put in place
    }
    void TearDown() override {
        racingstage::Clear();
        // Gives reachability back to its normal source, or later tests in the same process would
        // stay offline.
        engine::Reachability::SetOverride(std::nullopt);
        OfferTest::TearDown();
    }
    // Formats a moment relative to the stable server time, so stage times are offsets from now; a
    // negative value lies in the past.
    static std::string In(int seconds) {
        return DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() +
                                                  std::chrono::seconds(seconds));
    }
    // A held board of `size` rows, scores falling from 19, the player at `place` (0: absent).
    static void Board(int size, int place) {
        // Row i scores 20 - i, so place 12 holds 8. Rivals get 100 + i, and since i starts at 1,
        // place 0 matches no row.
        Racing::ListItemLeaderBoard.clear();
        for (int i = 1; i <= size; ++i) {
            DataItemLeaderBoard row;
            row.user_id = i == place ? kMe : 100 + i;
            row.score = 20 - i;
            row.avatar_id = row.avatar_frame = 1;
            Racing::ListItemLeaderBoard.push_back(row);
        }
    }
    // Half a second lets the popup open. The result can still be null after the failed EXPECT, so
    // callers assert it before use.
    EventRacingController* Open() {
        opener().InitUIEventRacing();
        Wait(0.5f);
        EventRacingController* popup = EventRacingController::Instance();
        EXPECT_TRUE(popup);
        return popup;
    }
    // Only rows the list currently shows have an item; null means the index is out of sight.
    // Scroll there first.
    static EventRacingItemController* RowAt(EventRacingController& popup, int index) {
        engine::ListItem* item = popup.ListViewLeaderBoard->GetShownItem(index);
        return item ? item->gameObject()->GetComponent<EventRacingItemController>() : nullptr;
    }
    static bool Active(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    template <class T>
    static bool Active(const engine::Handle<T>& h) {
        // A handle to a GameObject is tested directly, one to a component through its object; a
        // null handle counts as inactive.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return Active(h.Get());
        else
            return h.Get() && h.Get()->gameObject()->activeInHierarchy();
    }
    int Coins() { return model().GetDataWorldmap(1).CurrentCoin(); }
};

TEST_F(RacingPopup, ComingSoonTurnsIntoTheBoardAtTheStart) {
    racingstage::Stage(1, true);
    // The race starts two seconds from now. Open uses half a second, so the first checks see the
    // panel, and the three seconds after them pass the start.
    racingstage::Times(In(-60), In(2), In(3600), In(7200));
    Board(3, 2);
    EventRacingController* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Active(popup->objComingSoon));
    EXPECT_FALSE(Active(popup->objEvent));
    EXPECT_EQ(popup->txtButton->text(), I18nExtension::GetTextI18n("OK"));
    Wait(3.f);
    EXPECT_FALSE(Active(popup->objComingSoon));
    EXPECT_TRUE(Active(popup->objEvent)) << "without reopening";
    EXPECT_FALSE(Active(popup->loadSocial)) << "the held board is drawn";
}

TEST_F(RacingPopup, OfflineWithoutABoardWarnsOverThePopup) {
    racingstage::Stage(1, true);
    // No board was placed and the device is offline, so the popup has nothing to draw.
    EventRacingController* popup = Open();
    ASSERT_TRUE(popup);
    Wait(0.5f);
    ASSERT_NE(WarningController::Instance(), nullptr);
    EXPECT_EQ(WarningController::Instance()->_warningType, WarningController::WARNING_TYPE::NO_INTERNET);
}

TEST_F(RacingPopup, RowsShowTheirRankBoxesAndThePinnedCopyWhileThePlayerIsOutOfSight) {
    racingstage::Stage(1, true);
    Board(14, 12);
    Racing::ScoreERCurrent(8);  // the player's own score keeps place 12 when the held board is redrawn
    EventRacingController* popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowLeaderBoard();
    Wait(0.3f);
    EventRacingItemController* first = RowAt(*popup, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(Active(first->imgRank));
    EXPECT_FALSE(Active(first->txtRank));
    EXPECT_EQ(first->txtUserName->text(), "Guest101") << "plain text of the id without a name";
    EXPECT_TRUE(Active(popup->itemMe)) << "the player's row is out of sight";

    // Index 3 is rank 4, the first rank written as text instead of a picture.
    popup->ListViewLeaderBoard->MoveToItemIndex(3);
    Wait(0.3f);
    EventRacingItemController* fourth = RowAt(*popup, 3);
    ASSERT_TRUE(fourth);
    EXPECT_FALSE(Active(fourth->imgRank));
    EXPECT_EQ(fourth->txtRank->text(), "4");
    EXPECT_TRUE(Active(fourth->goFinishReward));

    // Index 10 is rank 11, the first without a box. Scrolling here also brings index 11, the
    // player's row, into view, which must hide the pinned copy.
    popup->ListViewLeaderBoard->MoveToItemIndex(10);
    Wait(0.3f);
    EventRacingItemController* eleventh = RowAt(*popup, 10);
    ASSERT_TRUE(eleventh);
    EXPECT_FALSE(Active(eleventh->goFinishReward)) << "no box from rank 11 on";
    ASSERT_TRUE(RowAt(*popup, 11));
    EXPECT_FALSE(Active(popup->itemMe)) << "in sight: the copy hides within 0.1 s";
}

TEST_F(RacingPopup, ThePlaneRunGrantsOneMilestoneAndTheNextRunCountsOn) {
    racingstage::Stage(1, true);
    auto& goal = offertest::Config().tableEventRacingGoal.datas[0];
    // Fixed milestones make the run predictable: a score of 25 passes 10 but not 30, so exactly
    // one box is due.
    goal.Milestones_1 = 10;
    goal.Milestones_2 = 30;
    goal.Milestones_3 = 60;
    Racing::ScoreERCurrent(25);
    Board(2, 1);
    // Taken before the popup opens, because the run pays the box into this balance.
    const int coins = Coins();
    EventRacingController* popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowLeaderBoard();
    // Long enough for the first run to finish. It stops at the milestone it grants, so ScoreOld
    // holds 10 rather than 25.
    Wait(2.5f);
    EXPECT_EQ(Racing::ClaimState(), 1);
    EXPECT_EQ(Racing::ScoreOld(), 10);
    const auto& box1 = Racing::GetRewardMilestonesData()[0].Rewards;
    ASSERT_EQ(box1.size(), 1u);
    EXPECT_EQ(Coins(), coins + box1[0].quantity) << "box 1, once";
    // The popup must be closed and opened again, since the second run starts from the stored
    // ScoreOld of 10.
    opener().ClearAllPopWindows();
    Wait(0.2f);

    popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowLeaderBoard();
    EventRacingItemController* mine = RowAt(*popup, 0);
    ASSERT_TRUE(mine);
    // Read while the plane still flies: the label counts between the old score and the new one, so
    // it must lie strictly between 10 and 25.
    Wait(0.9f);
    const int midway = std::stoi(mine->txtScore->text());
    EXPECT_GT(midway, 10);
    EXPECT_LT(midway, 25);
    Wait(1.5f);
    EXPECT_EQ(mine->txtScore->text(), "25");
    // The track is 540 wide and centred on 0, and the next milestone is 30: 25 / 30 * 540 = 450,
    // minus 270 gives 180. The share counts from zero, not from the milestone already passed.
    EXPECT_NEAR(mine->controlPlane->transform().localPosition().x, 25.f / 30.f * 540.f - 270.f, 0.5f);
    EXPECT_EQ(Racing::ScoreOld(), 25);
    EXPECT_EQ(Racing::ClaimState(), 1);
    // The second run passes no milestone, so ClaimState stays at 1 and the coins show that box 1
    // was not paid again.
    EXPECT_EQ(Coins(), coins + box1[0].quantity);
}

TEST_F(RacingPopup, TheListFollowsEachBoardsLength) {
    racingstage::Stage(1, true);
    Board(3, 1);
    EventRacingController* popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowLeaderBoard();
    EXPECT_EQ(popup->ListViewLeaderBoard->count(), 3);
    // The same open popup is redrawn with a longer board and then a shorter one, so the count must
    // both grow and shrink.
    Board(8, 1);
    popup->ShowLeaderBoard();
    EXPECT_EQ(popup->ListViewLeaderBoard->count(), 8);
    Board(2, 1);
    popup->ShowLeaderBoard();
    EXPECT_EQ(popup->ListViewLeaderBoard->count(), 2);
}

TEST_F(RacingPopup, ABoxPreviewedWhileAnotherBubbleShowsIsEnabledAgain) {
    racingstage::Stage(1, true);
    Racing::ScoreOld(0);
    Board(2, 1);
    EventRacingController* popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowLeaderBoard();
    EventRacingItemController* other = RowAt(*popup, 1);
    ASSERT_TRUE(other);
    // The first bubble disables its own button while it shows; the second preview is asked for
    // during that time and has to wait.
    other->OnClickBtnChestRanking();
    EXPECT_FALSE(other->btnChestRanking->interactable());
    EventRacingItemController* mine = RowAt(*popup, 0);
    ASSERT_TRUE(mine);
    mine->OnClickBtnChestMilestones();
    EXPECT_FALSE(mine->btnChestMilestones->interactable());
    // Covers both bubbles one after the other, so each button must have been enabled again by the
    // end.
    Wait(11.f);
    EXPECT_TRUE(other->btnChestRanking->interactable());
    EXPECT_TRUE(mine->btnChestMilestones->interactable()) << "the waiting request showed and hid";
}

TEST_F(RacingPopup, TheIntroOpensTheRulesOnceAndItsCloseIsItsPlay) {
    racingstage::Stage(2, false);
    bool chainGoesOn = false;
    // The last argument is the callback that lets the arrival chain go on; the flag shows when it
    // runs.
    opener().InitUIEventRacingIntro(nullptr, {}, nullptr, [&] { chainGoesOn = true; });
    Wait(0.5f);
    ASSERT_NE(EventRacingIntroController::Instance(), nullptr);
    EXPECT_EQ(Racing::FirstTimeShowIntro(), 1);
    // Half a second after the intro opened the rules page is not due yet; the next wait takes the
    // total past its one-second delay.
    EXPECT_EQ(EventRacingInfoController::Instance(), nullptr);
    Wait(1.f);
    ASSERT_NE(EventRacingInfoController::Instance(), nullptr) << "a second after the first show";
    EventRacingInfoController::Instance()->OnClickBtnClose();
    Wait(0.5f);

    // Offline and not joined, the close (like Play) hands the chain to the no-internet warning.
    EventRacingIntroController::Instance()->OnClickBtnClose();
    Wait(0.6f);
    ASSERT_NE(WarningController::Instance(), nullptr);
    EXPECT_EQ(WarningController::Instance()->_warningType, WarningController::WARNING_TYPE::NO_INTERNET);
    // The chain is held until the warning itself is closed, not when the intro closes.
    EXPECT_FALSE(chainGoesOn);
    WarningController::Instance()->OnClickBtnClose();
    Wait(0.6f);
    EXPECT_TRUE(chainGoesOn);

    opener().InitUIEventRacingIntro();
    // Well beyond the one-second delay, so a rules page opening a second time would be seen.
    Wait(2.5f);
    EXPECT_EQ(EventRacingInfoController::Instance(), nullptr) << "once per event";
}

TEST_F(RacingPopup, TheWarningTellsThePendingPointsWithTheKindsIcon) {
    // Both kinds go through the same steps; the trace names the kind in a failure.
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        racingstage::Stage(kind, true);
        // These are the points still pending from the level, separate from ScoreERCurrent.
        Racing::score = 3;
        opener().InitUIWarningEventRacing();
        Wait(0.5f);
        EventRacingWarning* warning = EventRacingWarning::Instance();
        ASSERT_TRUE(warning);
        EXPECT_TRUE(Active(warning->objEventRacing));
        EXPECT_EQ(warning->txtScoreEventRacing->text(), "3");
        // Kind 2 draws its icon at twice the scale, kind 1 at its plain size.
        EXPECT_FLOAT_EQ(warning->iconEventRacing->transform().localScale().x, kind == 2 ? 2.f : 1.f);
        warning->OnClickBtnOK();
        Wait(0.5f);
        EXPECT_EQ(Racing::score, 3) << "OK keeps the points";
        // Closes the remaining windows so the next kind opens its own warning instead of finding
        // this one.
        opener().ClearAllPopWindows();
        Wait(0.2f);
    }
}

}  // namespace
}  // namespace game
