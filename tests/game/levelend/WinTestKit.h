/*
 * Gives win popup tests one known starting point and wraps the popup's opening and closing. SetUp
 * lets the base fixture go first, then resets the level flags, pins the clock and writes the
 * config values, while TearDown undoes the clock, ads and level state before the base goes. Win is
 * the whole path in one call: it puts the coins in place, makes sure a driver exists, opens the
 * popup, copies its coin figure into lastCoins and destroys it. Much of the state sits in statics
 * of the game classes, which outlive a single test, so both ends reset them.
 */
#pragma once
// The win popup's test world: the popup test world with a fixed game clock, the win streak unlocked
// from level 1 with steps of 10 up to 25, a known win-ad row, the level driver on its own object and
// helpers to open the win popup and read the stores.
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/levelend/GameWinController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/ConfigAdsInter.h"
#include "game/services/MaxController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/popups/PopupTestKit.h"

namespace wintest {

// A text that does not parse fails the test and shows the text, but the function still returns the
// default-constructed time: ASSERT cannot be used in a function that returns a value.
inline game::DateTime At(const char* text) {
    game::DateTime t;
    EXPECT_TRUE(game::DateTimeUtils::TryParseExactFormat(text, t)) << text;
    return t;
}

class WinTest : public popuptest::PopupTest {
public:
    void SetUp() override {
        PopupTest::SetUp();
        ResetLevelState();
        game::TimeUtils::SyncServerTime(At("2024/03/10 12:00:00"));
        game::MaxController::Reset();
        game::ConfigAdsInter::allowForTest = false;
        game::GameConfigManager& c = config();
        c.tableGameConfig.ControlStreakreward = 1;
        c.tableGameConfig.ControlPlusStreakreward = 10;
        c.tableGameConfig.ControlMaxStreakreward = 25;
        c.tableGameConfig.ControlGameWin_ABTest = 0;
        c.tableGameConfig.Endlessconvertcoin = 3;
        c.tableLevelUnlockFeature.LevelUnlockWinStreak = 1;
        c.tableConfigBoxReward.GameWin = {};
        c.tableConfigBoxReward.GameWin.LevelUnlock = 1;
        c.tableConfigBoxReward.GameWin.Status = 1;
        c.tableConfigBoxReward.GameWin.Num = 2;
        c.tableConfigBoxReward.GameWin.ResetTime = 60;
        c.tableConfigBoxReward.GameWin.IndexOganic = 50;
        c.tableConfigBoxReward.KeyGameWin.Goal = {3, 5};
        PlayerLevel(10);
        game::GameSetting::timeinStreak("86400");
    }
    void TearDown() override {
        game::MaxController::Reset();
        game::ConfigAdsInter::allowForTest = false;
        game::TimeUtils::ResetSync();
        ResetLevelState();
        PopupTest::TearDown();
    }

    // Runs at both ends of a test, so neither an earlier test's flags nor this one's carry over
    // through the statics.
    static void ResetLevelState() {
        using game::GameSetting;
        GameSetting::IsEndLess = GameSetting::isMiniEndLess = GameSetting::isEmergencyRush = false;
        GameSetting::_CoinCusFinish = 0;
        GameSetting::rewardGem = GameSetting::collectedKey = 0;
        GameSetting::MoreAdsCoinEarning = 0;
        GameSetting::isAddCoinGemMinigame = 0;
        GameSetting::hadCusOut = false;
        GameSetting::isUsingRocket = false;
        GameSetting::_typeUser = game::TYPE_USER::ORGANIC;
    }

    game::GameConfigManager& config() { return *game::GameConfigManager::Instance(); }
    game::DataModel& model() { return *game::DataManager::GetDataModel(); }
    game::DataCurrency& currency() { return model().currency; }
    game::DataWorldmap& worldmap() { return model().GetDataWorldmap(1); }
    void PlayerLevel(int level) { worldmap().Level(level); }
    int Coins() { return worldmap().CurrentCoin(); }

    // Offline forces the answer to false, while online passes no value, which lifts an earlier
    // override. The watcher is created once and then kept.
    static void Online(bool online) {
        game::SkeletonIRVExample* watcher = game::SkeletonIRVExample::Instance();
        if (!watcher) engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
        engine::Reachability::SetOverride(online ? std::nullopt : std::optional<bool>(false));
    }
    // Repeated calls give the same driver, so a test may fetch it before Win does.
    game::GameController* Driver() {
        if (!game::GameController::Instance())
            engine::GameObject::Create("Hospital")->AddComponent<game::GameController>();
        return game::GameController::Instance();
    }
    // The won level's popup after its first frame.
    game::GameWinController* OpenWin() {
        opener().InitUIGameWin();
        Frame();
        return game::GameWinController::Instance();
    }
    // Opens, then closes the popup at once, as one whole win.
    void Win(int coins) {
        game::GameSetting::_CoinCusFinish = coins;
        Driver();
        game::GameWinController* popup = OpenWin();
        // A failed ASSERT leaves Win but not the calling test, and lastCoins then keeps the figure
        // of the win before.
        ASSERT_NE(popup, nullptr);
        // Copied while the popup still exists; after the destroy and the frame below, the pointer
        // must not be used.
        lastCoins = popup->_AddCoin;
        engine::Destroy(popup->gameObject());
        Frame();
    }
    int lastCoins = 0;
};

}  // namespace wintest
