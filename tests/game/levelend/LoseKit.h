#pragma once
// The level test world with what the end popups ask of it: internet on or off, the ads and purchases
// scripted, and a level lost straight into the lose popup.
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/levelend/GameLoseController.h"
#include "game/services/MaxController.h"
#include "game/services/SkeletonIRVExample.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/RacingStage.h"

namespace losetest {

class EndPopupTest : public leveltest::LevelTest {
public:
    void SetUp() override {
        LevelTest::SetUp();
        game::MaxController::Reset();
        game::GameLoseController::isReopenAfterAds = false;
        game::GameSetting::MoreAdsCoinEarning = 0;
        game::GameSetting::_typeUser = game::TYPE_USER::ORGANIC;
        game::GameSetting::LevelStreakLose = 0;
        game::GameSetting::streakLoseDontGiveUp1 = game::GameSetting::streakLoseDontGiveUp2 = 0;
        game::GameSetting::streakLoseNeverGiveUp = game::GameSetting::streakLoseMysteriousGift = 0;
        game::GameSetting::watchedAdsClose = false;
        game::GameController::numUsingPatience = game::GameController::numUsingNMT = 0;
        game::GameController::numUsingNMC = game::GameController::numUsingChance = 0;
        watcher = engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
        Internet(true);
        auto& lose = config().tableConfigBoxReward.GameLose;
        lose.LevelUnlock = 3;
        lose.Num = 2;
        lose.NumPlusAds = 3;
        lose.ResetTime = 60;
        lose.ControlCoin = 3;
        lose.IndexOganic = 40;
        lose.IndexIAA = 50;
        lose.IndexIAP = 20;
        config().tableLevelUnlockFeature.Level_unlock_Upgrade = 1;
        config().tableGameConfig.ControlStreakreward = 0;
    }
    void TearDown() override {
        game::MaxController::Reset();
        LevelTest::TearDown();
    }

    // Online is the default game's sandbox world; offline is scripted.
    void Internet(bool on) {
        engine::Reachability::SetOverride(on ? std::nullopt : std::optional<bool>(false));
    }
    static int Coins() { return model().GetDataWorldmap(1).CurrentCoin(); }
    static int Common(const char* key) { return model().common.GetInt(key, 0); }

    // A mode-0 level below every rescue's unlock level, lost as soon as it runs: the lose popup opens.
    game::GameLoseController* LoseLevel(int coinsEarned = 20) {
        PlayerLevel(4);
        game::GameSetting::Cus = 1;
        game::GameSetting::_CusOutOrder = 1;
        Level(0, 1, 100);
        game::GameSetting::_CoinCusFinish = coinsEarned;
        Wait(1.5f);
        return game::GameLoseController::Instance();
    }

    // The four rescue offers of the don't-give-up table, their tutorials seen, no racing event running.
    void ArmRescueOffers() {
        auto& table = config().tableDontGiveUp;
        table.NMT = {"NMT", 30, 15, 10, 3, 2, "NMT", 5};
        table.NMC = {"NMC", 30, 3, 2, 3, 2, "NMC", 5};
        table.Patient = {"Patient", 30, 50, 30, 3, 2, "Patient", 5};
        table.NSC = {"NSC", 30, 50, 30, 3, 2, "NSC", 5};
        game::DataManager::GetInstance()->SetTutorial("NeedMoreCus", 1);
        game::DataManager::GetInstance()->SetTutorial("NeedMoreTime", 1);
        racingstage::Clear();
    }

    game::SkeletonIRVExample* watcher = nullptr;
};

}  // namespace losetest
