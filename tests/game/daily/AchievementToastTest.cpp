// The achievement toast: queued achievements shown in turn, the last one staying, and a tap handing
// the arrival queue's follow-up to the achievement book.
#include <gtest/gtest.h>

#include "game/core/GameConfigManager.h"
#include "game/core/I18nExtension.h"
#include "game/daily/AchievementController.h"
#include "game/daily/AchievementManager.h"
#include "game/daily/AchievementNotiController.h"
#include "game/popups/UIConstants.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

// Follows the toast popup from a queue of three achievements to the callback it was opened with.
// Each toast stays for the configured time and then gives way to the next id, while the last waits
// for the player. Closing it runs the callback, whereas tapping through hands the callback to the
// book, which runs it on closing. The chain counter shows when that happens and that it happens
// once.
class AchievementToast : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // A fixed two seconds per toast, which the waits of 2.2 seconds in the tests just exceed.
        GameConfigManager::Instance()->tableGameConfig.TimeShowNotiAchivement = 2.f;
        AchievementManager::listIDRecomment = {4, 6, 20};
        // Gives the play time achievement two hours of score, in seconds.
        DataManager::GetDataModel()->achievement.SetScore(20, 7200);
    }
    AchievementNotiController* Open() {
        opener().InitUIAchievementNoti(nullptr, {}, nullptr, [this] { ++chain; });
        Frame();
        return AchievementNotiController::Instance();
    }
    // Reads the singleton without a test, so the toast must still be open.
    static int Shown() { return AchievementNotiController::Instance()->shownID; }
    int chain = 0;
};

TEST_F(AchievementToast, QueuedAchievementsShowInTurnAndTheLastStays) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(AchievementNotiController::Instance()->timeDelay, 2.f);
    EXPECT_EQ(AchievementNotiController::Instance()->txtContent->text(),
              AchievementNotiController::NotiText(4));
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "achievement_toast", [] { Frame(); }, 1920, 1080)
                     .empty());
    // Passes one delay but not two, so exactly one step through the queue is expected: 4 gives way
    // to 6.
    Wait(2.2f);
    ASSERT_NE(AchievementNotiController::Instance(), nullptr);
    EXPECT_EQ(Shown(), 6);
    EXPECT_EQ(chain, 0) << "the follow-up waits for the last toast";
    Wait(2.2f);
    ASSERT_NE(AchievementNotiController::Instance(), nullptr);
    EXPECT_EQ(Shown(), 20);
    const AchievementItemData* row = AchievementManager::FindRow(20);
    ASSERT_NE(row, nullptr);
    // The text names the threshold of the level being announced, here the first, turned from
    // seconds to hours by dividing by 3600.
    EXPECT_EQ(AchievementNotiController::NotiText(20),
              I18nExtension::GetTextI18n("Achievement/Content20_Noti",
                                         {{"0", std::to_string(row->ListLevel[0] / 3600)}}))
        << "play time reads in hours";
    // Longer than two full delays, so a timer still running on the last toast would show itself.
    Wait(5.f);
    EXPECT_EQ(Shown(), 20) << "the last one stays";
    AchievementNotiController::Instance()->OnClickBtnClose();
    Wait(1.f);
    EXPECT_EQ(chain, 1);
    EXPECT_TRUE(AchievementManager::listIDRecomment.empty());
}

TEST_F(AchievementToast, ATapOpensTheBookWhichTakesOverTheFollowUp) {
    ASSERT_NE(Open(), nullptr);
    AchievementNotiController::Instance()->OnClickBtnOpenAchievement();
    Wait(1.f);
    EXPECT_EQ(AchievementNotiController::Instance(), nullptr);
    EXPECT_TRUE(opener().IsActivePopup(UIConstants::UIAchievement));
    ASSERT_NE(AchievementController::Instance(), nullptr);
    EXPECT_EQ(AchievementController::Instance()->openingTabID, AchievementController::kTabAchievement);
    // The toast is gone but its callback has not run: the book now holds it, so whatever was
    // queued behind the toast keeps waiting.
    EXPECT_EQ(chain, 0);
    EXPECT_TRUE(AchievementManager::listIDRecomment.empty()) << "what the player now sees needs no toast";
    Top()->OnClickBtnClose();
    Wait(1.f);
    EXPECT_EQ(chain, 1);
}

}  // namespace
}  // namespace game
