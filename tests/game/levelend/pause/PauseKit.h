#pragma once
// A running level of the level test world with the pause popup's neighbours: the four pre-level
// boosters unlocked, internet on or off, a hospital template so a restart can rebuild the level, and
// counters of the booster events the popup raises.
#include "engine/core/GameObject.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/ManagerHospital.h"
#include "game/levelend/GamePauseController.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/RacingStage.h"

namespace pausetest {

inline int rocketEvents = 0;
inline int superMachineEvents = 0;
inline void OnRocket() { ++rocketEvents; }
inline void OnSuperMachine() { ++superMachineEvents; }

class PauseTest : public leveltest::LevelTest {
public:
    void SetUp() override {
        LevelTest::SetUp();
        hospitals = std::make_unique<leveltest::HospitalResources>(std::vector<int>{1});
        for (int id : {6, 9, 10, 11}) {
            game::BoostItemData row;
            row.ID = id;
            row.LevelUnlock = 1;
            game::ConnectDB::dictBooster.Set(id, row);
        }
        watcher = engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
        game::AIHelpServiceManager::hasNewMessage = false;
        game::AIHelpServiceManager::lastOpened.clear();
        racingstage::Clear();
        rocketEvents = superMachineEvents = 0;
        game::EventManager::onUsingBoostRocket += game::Delegate<>(&OnRocket);
        game::EventManager::onUsingBoostSuperMachine += game::Delegate<>(&OnSuperMachine);
        config().tableLevelUnlockFeature.Level_unlock_Upgrade = 5;
        config().tableGameConfig.ControlUpgrade_ABTest = 0;
        game::GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    }
    void TearDown() override {
        game::EventManager::onUsingBoostRocket -= game::Delegate<>(&OnRocket);
        game::EventManager::onUsingBoostSuperMachine -= game::Delegate<>(&OnSuperMachine);
        racingstage::Clear();
        LevelTest::TearDown();
        hospitals.reset();
    }

    // A running level with the hospital builder the restart uses, paused into the pause popup.
    game::GamePauseController* Pause() {
        if (!game::ManagerHospital::Instance())
            engine::GameObject::Create("ManagerHospital")->AddComponent<game::ManagerHospital>();
        game::GameSetting::Cus = 20;  // a level that keeps running once resumed
        Level(0, 1, 100);
        driver->PauseGame();
        opener().InitUIGamePause();
        Wait(1.f);
        return game::GamePauseController::Instance();
    }
    void SetUnlimited(const char* key) {
        model().currency.SetString(key, game::DateTimeUtils::ToStringFormatExact(
                                            game::TimeUtils::GetStableServerTime() + std::chrono::hours(1)));
    }
    static int Stock(game::BOOST_TYPE type) { return model().currency.GetBoost(type); }

    std::unique_ptr<leveltest::HospitalResources> hospitals;
    game::SkeletonIRVExample* watcher = nullptr;
};

}  // namespace pausetest
