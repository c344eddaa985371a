// The rating request's rule on arrival at the map and its two panels, and the quit confirmation that
// the back key offers on the map.
#include <gtest/gtest.h>

#include "engine/io/Device.h"
#include "game/core/GameUtils.h"
#include "game/data/DataCurrency.h"
#include "game/map/AutoPopupSteps.h"
#include "game/map/MapButtonController.h"
#include "game/profile/QuitGameController.h"
#include "game/profile/RateController.h"
#include "game/profile/SettingController.h"
#include "game/profile/TableRewardRate.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/UIUpdateVersion.h"
#include "game/upgrade/GameData.h"
#include "tests/game/popups/PopupTestKit.h"

namespace game {
namespace {

// Runs the rating step of the map's arrival chain and the map's back key, and checks which popup
// results. For the rating, the level, the stored flags and the win streak are set first; Arrive()
// then runs the step, which either shows the popup or passes control to the next step, and
// CloseRate() checks that closing passes it on too. The watcher created in SetUp makes the game
// count as online, which the store and support buttons need.
class Rate : public popuptest::PopupTest {
protected:
    // The reachability watcher the first scene starts: the default game sees itself online.
    void SetUp() override {
        PopupTest::SetUp();
        engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        Frame();
    }
    // Level and streak limits come from the loaded config, so the cases are written relative to
    // them and survive a change of its numbers.
    int UnlockLevel() const {
        return GameConfigManager::Instance()->tableLevelUnlockFeature.Level_unlock_RateInMap;
    }
    int Streak() const { return GameConfigManager::Instance()->tableGameConfig.StreakWinLevelRate; }
    DataCommon& Common() { return DataManager::GetDataModel()->common; }
    // Also checks that the level reads back through GameData.
    void SetLevel(int level) {
        DataManager::Instance()->GetDataWorldmap(GameSetting::IDWorldMap).Level(level);
        ASSERT_EQ(GameData::OnGetLevel(), level);
    }
    // The arrival chain's rate row, then the step after it.
    bool Arrive() {
        // The flag is a member and may still be true from an earlier arrival in the same test.
        chainWentOn = false;
        AutoPopupSteps::CanAutoShowRate([this] { chainWentOn = true; })();
        Wait(0.6f);
        const bool shown = RateController::Instance() != nullptr;
        EXPECT_NE(shown, chainWentOn);  // the chain goes on at once only when nothing shows
        return shown;
    }
    // Does nothing when no popup is open, so the case loop can call it after every case.
    void CloseRate() {
        RateController* rate = RateController::Instance();
        if (!rate) return;
        rate->OnClickBtnClose();
        Wait(0.6f);
        EXPECT_TRUE(chainWentOn);  // closing carries the chain on
    }
    bool chainWentOn = false;
};

TEST_F(Rate, ShowsByTheUnlockLevelAndTheWinStreak) {
    struct Case {
        const char* name;
        int levelOffset;
        std::string rateTime;
        int streak;
        int rated;
        bool shown;
    };
    const int streak = Streak();
    // At the unlock level the first show needs no wins, and the stored "OK" marks it as used; from
    // then on a full streak is required. Above that level the streak alone decides, even with an
    // empty mark, and one win short is not enough. A stored rating blocks the popup whatever the
    // streak.
    const Case cases[] = {
        {"below the unlock level", -1, "", streak, 0, false},
        {"at it, first time, no wins", 0, "", 0, 0, true},
        {"at it again, no streak", 0, "OK", 0, 0, false},
        {"at it again, with the streak", 0, "OK", streak, 0, true},
        {"above it, never shown, no streak", 3, "", streak - 1, 0, false},
        {"above it, with the streak", 3, "", streak, 0, true},
        {"rated for good", 0, "", streak, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(UnlockLevel() + c.levelOffset);
        Common().SetString(RateController::kRateTime, c.rateTime);
        Common().SetInt(RateController::kRate, c.rated);
        GameSetting::streakWinRate(c.streak);
        EXPECT_EQ(Arrive(), c.shown);
        if (c.shown) {
            EXPECT_EQ(GameSetting::streakWinRate(), 0);  // a show starts the count again
            // Only a show at exactly the unlock level writes the mark; three levels above, it
            // stays as it was.
            EXPECT_EQ(RateController::Time(), c.levelOffset == 0 ? "OK" : c.rateTime);
        } else {
            // An arrival without a show must not use up the wins counted so far.
            EXPECT_EQ(GameSetting::streakWinRate(), c.streak);
        }
        CloseRate();
    }
}

TEST_F(Rate, TheFreeRewardIsPaidOnceThenTheRatePanelShows) {
    SetLevel(UnlockLevel());
    DataCurrency& currency = DataManager::Instance()->m_DataCurrency();
    // The balance is taken before the popup opens, so the two taps together must add exactly one
    // reward to it.
    const int gems = currency.CurrentGem();
    ASSERT_TRUE(Arrive());
    RateController* rate = RateController::Instance();
    EXPECT_TRUE(rate->objRewardRate->activeSelf());
    EXPECT_FALSE(rate->objRate->activeSelf());
    EXPECT_EQ(rate->txtReward1->text(),
              std::to_string(GameConfigManager::Instance()->tableRewardRate.RewardID[0]));
    rate->ClickClaimReward();
    rate->ClickClaimReward();  // a second tap pays nothing more
    EXPECT_EQ(Common().GetInt(RateController::kRewardRateFree, 0), 1);
    EXPECT_EQ(currency.CurrentGem(), gems + GameConfigManager::Instance()->tableRewardRate.RewardID[0]);
    // The rate panel replaces the reward panel only after a delay.
    Wait(3.f);
    EXPECT_TRUE(rate->objRate->activeSelf());
    CloseRate();

    // The next show goes straight to the rate panel.
    GameSetting::streakWinRate(Streak());
    // The first show left its mark and reset the count, so at the same level only the full streak
    // set above brings the popup back.
    ASSERT_TRUE(Arrive());
    rate = RateController::Instance();
    EXPECT_TRUE(rate->objRate->activeSelf());
    EXPECT_FALSE(rate->objRewardRate->activeSelf());
}

TEST_F(Rate, OfflineRateAndLaterWarnAndStay) {
    SetLevel(UnlockLevel());
    ASSERT_TRUE(Arrive());
    engine::Destroy(SkeletonIRVExample::Instance()->gameObject());
    // Destroy takes effect at the end of the frame, so the game goes offline only after this one.
    Frame();
    ASSERT_FALSE(GameUtils::CheckHasInternet());
    RateController::Instance()->OnClickBtnYes();
    Wait(0.6f);
    EXPECT_NE(WarningController::Instance(), nullptr);
    ASSERT_NE(RateController::Instance(), nullptr);
    // The failed attempt is not stored as a rating, so the popup can still come back on a later
    // arrival.
    EXPECT_EQ(Common().GetInt(RateController::kRate, 0), 0);
}

TEST_F(Rate, RateOpensTheStorePageForGoodAndLaterOpensSupport) {
    SetLevel(UnlockLevel());
    ASSERT_TRUE(Arrive());
    // The record is static; clearing it ensures that a value found below comes from this tap.
    AIHelpServiceManager::lastOpened.clear();
    RateController::Instance()->OnClickBtnLater();
    Wait(0.6f);
    EXPECT_EQ(RateController::Instance(), nullptr);
    EXPECT_EQ(Common().GetInt(RateController::kRate, 0), 0);
    EXPECT_FALSE(AIHelpServiceManager::lastOpened.empty());

    // The previous show set the streak to 0, so it has to be filled again.
    GameSetting::streakWinRate(Streak());
    ASSERT_TRUE(Arrive());
    RateController::Instance()->OnClickBtnYes();
    Wait(0.6f);
    EXPECT_EQ(Common().GetInt(RateController::kRate, 0), 1);
    EXPECT_EQ(engine::Device::LastOpenedURL(), UIUpdateVersion::StorePageUrl);
    // Even twice the needed streak no longer brings the popup up once the rating is stored.
    GameSetting::streakWinRate(Streak() * 2);
    EXPECT_FALSE(Arrive());
}

// Needs no reachability watcher, so it uses the popup fixture as it is, under a suite name of its
// own.
class Quit : public popuptest::PopupTest {};

TEST_F(Quit, EscapeOnTheMapAsksAndQuitEndsTheGame) {
    auto* map = engine::GameObject::Create("MapHud")->AddComponent<MapButtonController>();
    ASSERT_NE(map, nullptr);
    // Gives the map's controller a frame to start before the key arrives.
    Frame();
    BackKey();
    Wait(0.6f);
    auto* quit = dynamic_cast<QuitGameController*>(Top());
    ASSERT_NE(quit, nullptr);
    quit->OnClickBtnCancel();
    Wait(0.6f);
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_FALSE(engine::Device::QuitRequested());

    // Cancelling must leave the map ready to ask again, so the second press has to open a new
    // popup.
    BackKey();
    Wait(0.6f);
    quit = dynamic_cast<QuitGameController*>(Top());
    ASSERT_NE(quit, nullptr);
    quit->OnClickBtnQuit();
    EXPECT_TRUE(engine::Device::QuitRequested());
    // The request is kept outside the fixture, so it is cleared for the tests that follow.
    engine::Device::ClearQuitRequest();
}

TEST_F(Quit, EscapeWithAPopupOpenClosesItInstead) {
    engine::GameObject::Create("MapHud")->AddComponent<MapButtonController>();
    Frame();
    opener().InitUISetting();
    Wait(0.6f);
    ASSERT_NE(SettingController::Instance(), nullptr);
    BackKey();
    Wait(0.6f);
    EXPECT_EQ(SettingController::Instance(), nullptr);
    // One key press does one thing: it closes the settings and does not also reach the map's quit
    // question.
    EXPECT_EQ(dynamic_cast<QuitGameController*>(Top()), nullptr);
}

}  // namespace
}  // namespace game
