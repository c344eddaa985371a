// GameUtils' tests: which kind of level runs, which scene state is current, the screen's shape,
// feature unlocks, balances, connectivity and the full-upgrade test.
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/TableReader.h"
#include "game/data/DataManager.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {
namespace {

// Answers yes-or-no questions about the running level, the scene, the screen, the player's
// balances, the connection and finished upgrades. The level and scene tests read GameSetting's
// shared flags, and balances come from the data manager's stores. Missing data counts as zero or
// as a refusal instead of failing. The full-upgrade test is the heavy one, since it reads upgrade
// tables hospital by hospital.
constexpr const char* kCategory = "core";

// The cast comes before the division because integer division would turn 1920 / 1080 into 1
// instead of about 1.78. That ratio is neither iPad nor Max; 2048 x 1536 gives 1.33 (iPad) and
// 2400 x 1080 gives 2.22 (Max).
float ScreenRatio() {
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

// Every item of the list at its maximum rank in hospital `h`. A rank is saved under the row's number
// in its list, which is its ID in a table without gaps.
bool AllAtMaxRank(const std::vector<UpgradeItemData>& items, const char* rankKey, int h) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Rows count from 1 in the saved keys, so index 0 asks for row 1. An empty list passes, as
        // there is nothing left to upgrade.
        const std::string key = GameData::RankKey(rankKey, h, static_cast<int>(i) + 1);
        if (static_cast<int>(GameData::GetRankUpgrade(key, 1, h)) < items[i].MaxRank) return false;
    }
    return true;
}

}  // namespace

bool GameUtils::IsEndLess() {
    // The other two flags must be clear as well. With two flags set at once, all four level-kind
    // tests return false, including IsLevelNormal, so a false answer here does not prove another
    // kind.
    return GameSetting::IsEndLess && !GameSetting::isMiniEndLess && !GameSetting::isEmergencyRush;
}

bool GameUtils::IsMinigameEndless() {
    return GameSetting::isMiniEndLess && !GameSetting::IsEndLess && !GameSetting::isEmergencyRush;
}

bool GameUtils::IsEventEmergencyRush() {
    return GameSetting::isEmergencyRush && !GameSetting::IsEndLess && !GameSetting::isMiniEndLess;
}

bool GameUtils::IsLevelNormal() {
    return !GameSetting::IsEndLess && !GameSetting::isMiniEndLess && !GameSetting::isEmergencyRush;
}

bool GameUtils::IsControlUpgrade() {
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without a configuration the group is 0, the same as the control group. A running endless
    // event does not change the answer; the mini endless and emergency rush levels do.
    const int abTest = config ? config->tableGameConfig.ControlUpgrade_ABTest : 0;
    return abTest == 0 && !GameSetting::isMiniEndLess && !GameSetting::isEmergencyRush;
}

std::string GameUtils::GetCurrentScene() { return engine::SceneManager::GetActiveScene()->name(); }

// Follows the game's own state value, whereas IsSceneMiniGame compares the name of the engine's
// active scene.
bool GameUtils::InSceneMap() { return GameSetting::STATE_GAME == StateGame::MAP; }

bool GameUtils::InSceneGameplay() { return GameSetting::STATE_GAME == StateGame::GAMEPLAY; }

bool GameUtils::IsSceneMiniGame() { return GetCurrentScene() == "MiniGameRun"; }

bool GameUtils::IsScreenIpad() { return ScreenRatio() < 1.65f; }

bool GameUtils::IsScreenMax() { return ScreenRatio() >= 2.0f; }

bool GameUtils::IPhoneX() { return false; }

bool GameUtils::CheckUnlockFeature(int level) { return GameData::OnGetLevel() >= level; }

bool GameUtils::CheckEnoughCoin(int price, int& shortfall) {
    DataManager* data = DataManager::GetInstance();
    const int coins = data ? data->GetWorldmapCoin(GameSetting::IDWorldMap) : 0;
    // With 70 coins and a price of 100 the shortfall is 30; with 100 or more it is 0. The output
    // is written on both outcomes, so callers need not preset it.
    shortfall = coins >= price ? 0 : price - coins;
    return coins >= price;
}

bool GameUtils::CheckEnoughCoin(int price) {
    int shortfall = 0;
    return CheckEnoughCoin(price, shortfall);
}

bool GameUtils::CheckEnoughGem(int price, int& shortfall) {
    DataModel* model = DataManager::GetDataModel();
    const int gems = model ? model->currency.CurrentGem() : 0;
    shortfall = gems >= price ? 0 : price - gems;
    return gems >= price;
}

bool GameUtils::CheckEnoughGem(int price) {
    int shortfall = 0;
    return CheckEnoughGem(price, shortfall);
}

bool GameUtils::CheckEnoughBoost(BOOST_TYPE type) {
    DataModel* model = DataManager::GetDataModel();
    return model && model->currency.GetBoost(type) >= 1;
}

bool GameUtils::CheckHasInternet() {
    try {
        // No watcher, or a query that throws, is reported as offline, so callers need no handling
        // of their own.
        const SkeletonIRVExample* watcher = SkeletonIRVExample::Instance();
        return watcher && watcher->HasInternet();
    } catch (const std::exception& e) {
        engine::Log::Warning(kCategory, std::string("reachability query failed: ") + e.what());
        return false;
    }
}

bool GameUtils::CheckFullUpgrade() {
    // During an endless-event level IDHospital returns the event's hospital, so the range checked
    // follows that one and not the stored choice.
    const int current = GameSetting::IDHospital();
    for (int h = 1; h <= current; ++h) {
        UpgradeData table;
        try {
            // Read aside: the current hospital's lists in GameSetting stay as the level loaded them.
            table = UpgradeData::ReadTable(h);
        } catch (const TableLoadError& e) {
            // Without the table nothing proves the hospital is done.
            engine::Log::Error(kCategory, std::string("full-upgrade test: ") + e.what());
            return false;
        }
        // The first item below its maximum ends the whole test, and tables of later hospitals are
        // then not read. The key strings are part of the saved rank keys, so renaming one would
        // make it look up different saved ranks.
        if (!AllAtMaxRank(table.Nurse, "RankNurseItem", h) ||
            !AllAtMaxRank(table.Doctor, "RankDoctorItem", h) ||
            !AllAtMaxRank(table.AutoDevice, "RankAutoDeviceItem", h) ||
            !AllAtMaxRank(table.Device, "RankDeviceItem", h) ||
            !AllAtMaxRank(table.Revenue, "RankRevenueItem", h) ||
            !AllAtMaxRank(table.Patience, "RankPatienceItem", h))
            return false;
    }
    return true;
}

}  // namespace game
