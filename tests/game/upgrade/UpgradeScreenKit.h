#pragma once
// The upgrade test world with the shipped upgrade screen over hospital 1's own table, the A/B switch
// and the feature level given by the test, and helpers to open the screen, tap its buttons and name
// the popup on top.
#include <optional>
#include <string>

#include "engine/net/Reachability.h"
#include "game/core/GameSetting.h"
#include "game/popups/PopWindowsBase.h"
#include "game/services/MaxController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/upgrade/UpgradeButtonAds.h"
#include "game/upgrade/UpgradeController.h"
#include "tests/game/upgrade/UpgradeTestKit.h"

namespace upgradetest {

// The root of the level popup's template (at UIConstants::UISellectLevelNew).
inline constexpr const char* kLevelPopup = "UISellectLevel_1";

// Whether the game sees internet: online is the default game's sandbox world, offline is scripted
// (the reachability watcher is created on first use).
inline void Online(bool online) {
    if (!game::SkeletonIRVExample::Instance())
        engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
    engine::Reachability::SetOverride(online ? std::nullopt : std::optional<bool>(false));
}

class ScreenTest : public UpgradeTest {
public:
    void SetUp() override {
        UpgradeTest::SetUp();
        game::UpgradeController::CurrentHos = 0;
        config().upgradeData = game::UpgradeData::ReadTable(1);
        game::MaxController::Reset();
        game::GameSetting::IsEndLess = false;
        game::GameSetting::isMiniEndLess = false;
        game::GameSetting::isBuyPlaysMini = false;
        game::GameSetting::isFreePlaysMini = false;
        game::GameSetting::isEmergencyRush = false;
        config().tableLevelUnlockFeature.Level_unlock_Upgrade = 5;
        config().tableGameConfig.ControlUpgrade_ABTest = 1;
        config().tableGameConfig.Control_ABTest_AdsUpgrade = 1;
    }
    void TearDown() override {
        game::MaxController::Reset();
        game::UpgradeController::CurrentHos = 0;
        engine::Reachability::SetOverride(std::nullopt);
        UpgradeTest::TearDown();
    }

    // Opens the screen as the opener does and waits until its buttons answer.
    game::UpgradeController* Open() {
        opener().InitUIUpgrade();
        Wait(0.6f);
        return game::UpgradeController::Instance();
    }
    static game::UpgradeController& screen() { return *game::UpgradeController::Instance(); }
    static game::ManageItemUpgrade* list() { return screen().m_ItemUpgrade.Get(); }
    static game::UpgradeButtonAds* Boost(int id) { return screen().upgradeButtonAds[id].Get(); }
    static bool Shown(const engine::Handle<engine::Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    static bool Shown(game::UpgradeButtonAds* boost) {
        return boost && boost->gameObject()->activeInHierarchy();
    }
    static void Press(const engine::Handle<engine::Button>& button) { button->onClick.Emit(); }
    std::string TopName() const {
        game::PopWindowsBase* top = Top();
        return top ? top->gameObject()->name() : std::string();
    }
    bool ScreenShown() const { return screen().gameObject()->activeInHierarchy(); }
};

}  // namespace upgradetest
