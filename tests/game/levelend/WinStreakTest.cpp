/*
 * Checks the win streak from its counting rules to the popups that show it. ApplyWin and ApplyLoss
 * change the streak, its bonus and the announcement state held in the currency model, and the
 * popups read that state when they open. The tests therefore set or earn a streak first, then open
 * a popup, run a frame and read its labels. Both calls return an empty result when the streak does
 * not count, either below the unlock level or in a minigame or rush.
 */
#include <gtest/gtest.h>

#include "game/core/GameUtils.h"
#include "game/levelend/WinStreak.h"
#include "game/levelend/WinStreakController.h"
#include "game/levelend/WinStreakInfoController.h"
#include "game/levelend/WinStreakReward.h"
#include "tests/game/levelend/WinTestKit.h"

namespace {

using game::GameSetting;
using game::WinStreak;

class WinStreakTest : public wintest::WinTest {};

// The bonus begins with the third win at 10, grows by 10 to 30 at the fifth and stays there. The
// third win also sets the level-three claim and the announcement to 1, and further wins leave both
// alone.
TEST_F(WinStreakTest, BonusRunsZeroZeroTenTwentyThirtyThenStaysAndTheAnnouncementFollows) {
    struct Step {
        float bonus;
        int third, announcement;
    };
    const Step expected[] = {{0, 0, 0}, {0, 0, 0}, {10, 1, 1}, {20, 1, 1}, {30, 1, 1}, {30, 1, 1}};
    for (int win = 1; win <= 6; ++win) {
        ASSERT_EQ(WinStreak::ApplyWin(), win);
        // Wins are counted from 1 and the table from 0, so win 3 reads entry 2 with its bonus of
        // 10.
        const Step& e = expected[win - 1];
        EXPECT_FLOAT_EQ(currency().Streakreward(), e.bonus) << "win " << win;
        EXPECT_EQ(currency().ClaimWinStreakLv3(), e.third) << "win " << win;
        EXPECT_EQ(currency().IsCheckClaimWinStreakReward(), e.announcement) << "win " << win;
    }
}

// The announcement is 0 when nothing is due, 1 when it is waiting and 2 once its popup has opened.
// Without the separate value 2 a fourth win could not tell a shown announcement from one still
// due. A loss brings it back to 0, so a new streak can announce again.
TEST_F(WinStreakTest, AnnouncementGoesZeroOneTwoZero) {
    EXPECT_EQ(currency().IsCheckClaimWinStreakReward(), 0);
    for (int i = 0; i < 3; ++i) WinStreak::ApplyWin();
    EXPECT_EQ(currency().IsCheckClaimWinStreakReward(), 1);
    EXPECT_TRUE(GameSetting::CanShowPopupWinStreakReward());

    opener().UIWinStreakReward();
    Frame();
    ASSERT_NE(game::WinStreakReward::Instance(), nullptr);
    EXPECT_EQ(currency().IsCheckClaimWinStreakReward(), 2);
    WinStreak::ApplyWin();
    EXPECT_EQ(currency().IsCheckClaimWinStreakReward(), 2) << "a shown announcement stays shown";

    // After four wins the loss returns 3 and 4, values it has to hand back because the stored
    // streak is already 0.
    EXPECT_EQ(WinStreak::ApplyLoss(), (std::pair{3, 4}));
    EXPECT_EQ(currency().WinStreak(), 0);
    EXPECT_FLOAT_EQ(currency().Streakreward(), 0);
    EXPECT_EQ(currency().ClaimWinStreakLv3(), 0);
    EXPECT_EQ(currency().IsCheckClaimWinStreakReward(), 0);
}

TEST_F(WinStreakTest, TheAnnouncementsClaimFliesItsIconsAndCloses) {
    for (int i = 0; i < 3; ++i) WinStreak::ApplyWin();
    opener().UIWinStreakReward();
    Frame();
    game::WinStreakReward* popup = game::WinStreakReward::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->btnClaim->gameObject()->activeSelf());
    // The claim button is hidden at first and comes after kClaimDelay; the extra 0.6 s leaves room
    // for it to appear before it is tapped.
    Wait(game::WinStreakReward::kClaimDelay + 0.6f);
    ASSERT_TRUE(popup->btnClaim->gameObject()->activeSelf());
    Tap(popup->btnClaim->gameObject());
    Wait(2.f);
    EXPECT_EQ(game::WinStreakReward::Instance(), nullptr);
    EXPECT_EQ(currency().WinStreak(), 3) << "the announcement grants and takes nothing";
}

TEST_F(WinStreakTest, ALossClearsNormalAndEndlessStreaksOnly) {
    struct Case {
        const char* kind;
        bool endless, minigame, rush;
        int streakAfter;
    };
    const Case cases[] = {{"normal", false, false, false, 0},
                          {"endless", true, false, false, 0},
                          {"endless minigame", false, true, false, 4},
                          {"emergency rush", false, false, true, 4}};
    // The cases share one fixture, so each writes the streak and all three mode flags again
    // instead of relying on what the last case left.
    for (const Case& c : cases) {
        currency().WinStreak(4);
        GameSetting::IsEndLess = c.endless;
        GameSetting::isMiniEndLess = c.minigame;
        GameSetting::isEmergencyRush = c.rush;
        WinStreak::ApplyLoss();
        EXPECT_EQ(currency().WinStreak(), c.streakAfter) << c.kind;
        // The modes that keep the streak on a loss do not count a win either. The win added here
        // for the other modes is overwritten at the top of the next case.
        EXPECT_EQ(WinStreak::ApplyWin().has_value(), c.streakAfter == 0) << c.kind;
    }
}

// With the unlock level at 20, above the player's, both calls return empty and the streak of 2 is
// left as it was.
TEST_F(WinStreakTest, BelowTheUnlockLevelNeitherWinsNorLossesCount) {
    config().tableLevelUnlockFeature.LevelUnlockWinStreak = 20;
    currency().WinStreak(2);
    EXPECT_FALSE(WinStreak::ApplyWin());
    EXPECT_FALSE(WinStreak::ApplyLoss());
    EXPECT_EQ(currency().WinStreak(), 2);
}

TEST_F(WinStreakTest, AnExpiredWindowClearsTheStreakAndOpensADay) {
    for (int i = 0; i < 4; ++i) WinStreak::ApplyWin();
    // The first check runs inside the window and must change nothing; only after the clock moves
    // past the deadline does the same call clear the streak.
    game::DataManager::GetInstance()->CheckResetNewDay();
    EXPECT_EQ(currency().WinStreak(), 4) << "the window is still open";
    game::TimeUtils::SyncServerTime(wintest::At("2024/03/11 12:00:01"));
    game::DataManager::GetInstance()->CheckResetNewDay();
    EXPECT_EQ(currency().WinStreak(), 0);
    EXPECT_FLOAT_EQ(currency().Streakreward(), 0);
    EXPECT_EQ(currency().ClaimWinStreakLv3(), 0);
    // The new deadline is counted from the moment of the reset, one day later to the second.
    EXPECT_EQ(GameSetting::timeinStreak(), "2024/03/12 12:00:01");
}

// The labels stay at 1, 2, 3 until the streak passes three, then end on the streak itself: 5 gives
// 3, 4, 5. The lit steps equal the streak up to three, and the third icon changes its sprite only
// when all three are lit.
TEST_F(WinStreakTest, StreakPopupLightsTheStepsAroundTheStreak) {
    struct Case {
        int streak;
        const char* old;
        const char* mid;
        const char* next;
        int lit;
    };
    for (const Case& c : {Case{0, "1", "2", "3", 0}, Case{2, "1", "2", "3", 2}, Case{5, "3", "4", "5", 3}}) {
        currency().WinStreak(c.streak);
        opener().InitUIWinStreak();
        Frame();
        // The cast gives null if some other popup is on top, which the assertion below reports.
        auto* popup = dynamic_cast<game::WinStreakController*>(Top());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->txtWinStreakOLD->text(), c.old) << c.streak;
        EXPECT_EQ(popup->txtWinStreak->text(), c.mid) << c.streak;
        EXPECT_EQ(popup->txtWinStreakNew->text(), c.next) << c.streak;
        int lit = 0;
        for (const auto& step : popup->_anirank) lit += step->activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.lit) << c.streak;
        EXPECT_EQ(popup->imgrank3->sprite().name, popup->_sprrank[c.lit == 3 ? 1 : 0].name);
        // Hidden without leaving it for the next case, whose popup must be the top one and must
        // fill from the new streak.
        popup->OnHide(true);
        Frame();
    }
}

// The first label is one less than the streak: 1 gives 0 and 4 gives 3.
TEST_F(WinStreakTest, RulesPopupLabelsTheStreak) {
    for (auto [streak, first] : {std::pair{1, "0"}, std::pair{4, "3"}}) {
        currency().WinStreak(streak);
        opener().InitUIWinStreakInfo();
        Frame();
        game::WinStreakInfoController* info = game::WinStreakInfoController::Instance();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->txtWinStreakOLD->text(), first) << streak;
        info->OnHide(true);
        Frame();
    }
}

}  // namespace
