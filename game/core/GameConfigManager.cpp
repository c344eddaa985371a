#include "game/core/GameConfigManager.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"

namespace game {
namespace {

constexpr const char* kCategory = "GameConfigManager";

// The piggy bank's loader takes the player's user type; it is accepted and not used.
std::string UserType() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->Model().iap.UserType() : std::string();
}

}  // namespace

std::vector<std::function<void()>> GameConfigManager::LoadSteps() {
    return {
        [this] { tableGameConfig = TableGameConfig::LoadLocalCfg(); },
        [this] { tableAvatar = TableAvatar::LoadLocalCfg(); },
        [this] { tableDailyBonus = TableDailyBonus::LoadLocalCfg(); },
        [this] { tableStoreType = StoreTypeTable::LoadLocalCfg(); },
        [this] { tableStore = TableStore::LoadLocalCfg(); },
        [this] { tableAchievement = TableAchievement::LoadLocalCfg(); },
        [this] { tableMemory = TableMemory::LoadLocalCfg(); },
        [this] { tablePatient = TablePatient::LoadLocalCfg(); },
        [this] { tablePiggyBank = TablePiggyBank::LoadLocalCfg(UserType()); },
        [this] { tableHospitals = TableHospitals::LoadLocalCfg(); },
        [this] { tableFashions = TableFashions::LoadLocalCfg(); },
        [this] { tableConfigBoxReward = TableConfigBoxReward::LoadLocalCfg(); },
        [this] { tableLevelUnlockFeature = TableLevelUnlockFeature::LoadLocalCfg(); },
        [this] { tableDontGiveUp = TableDontGiveUp::LoadLocalCfg(); },
        [this] { tableRewardConfig = TableRewardConfig::LoadLocalCfg(); },
        [this] { tableUnlockPatient = TableUnlockPatient::LoadLocalCfg(); },
        [this] { tableIDPatient = TableIDPatient::LoadLocalCfg(); },
        [this] { tableSocial = TableSocial::LoadLocalCfg(); },
        [this] { tableSeasonPass = TableSeasonPass::LoadLocalCfg(); },
        [this] { tableSSPQuest = TableSeasonPassQuest::LoadLocalCfg(); },
        [this] { tableFashionConfigReward = TableFashionConfigReward::LoadLocalCfg(); },
        [this] { tableGreatDealsABTest = TableGreatDealsABTest::LoadLocalCfg(); },
        [this] { tableSSPReward = TableSeasonPassReward::LoadLocalCfg(); },
        [this] { tableSeasonpassIAP = TableSeasonPassIAP::LoadLocalCfg(); },
        [this] { tableLevelMinigame = TableItemMiniGame::LoadLocalCfg(); },
        [this] { tableLevelMinigameRun = TableItemMiniGameRun::LoadLocalCfg(); },
        [this] { tableGameDraw = TableGameDraw::LoadLocalCfg(); },
        [this] { tableGamePullPin = TableGamePullPin::LoadLocalCfg(); },
        [this] { tableGameMinigameEndLess = TableGameMinigameEndLess::LoadLocalCfg(); },
        [this] { tableRewardRate = TableRewardRate::LoadLocalCfg(); },
        [this] { tableItemWCB = TableItemWCB::LoadLocalCfg(); },
        [this] { tableItemGoalTaskWCB = TableItemGoalTaskWCB::LoadLocalCfg(); },
        [this] { tableRewardWCB = TableRewardWCB::LoadLocalCfg(); },
        [this] { tableEndless = TableItemEndless::LoadLocalCfg(); },
        [this] { tableIAPEndless = TableIAPEndless::LoadLocalCfg(); },
        [this] { tableEventRacingGoal = TableEventRacingGoal::LoadLocalCfg(); },
        [this] { tableEventRacingReward = TableEventRacingReward::LoadLocalCfg(); },
        [this] { tableHappinessTask = TableHappinessTask::LoadLocalCfg(); },
        [this] { tableHappinessConfig = TableHappinessConfig::LoadLocalCfg(); },
        [this] { tableRewardLevel = TableRewardLevel::LoadLocalCfg(); },
        [this] { tableRewardDontGiveUp = TableRewardDontGiveUp::LoadLocalCfg(); },
        [this] { tableOfferHoliday = TableOfferHoliday::LoadLocalCfg(); },
        [this] { tableFashionWeek = TableFashionWeek::LoadLocalCfg(); },
        [this] { tableFashionWeekReward = TableFashionWeekReward::LoadLocalCfg(); },
        [this] { tableFashionWeekIAP = TableFashionWeekIAP::LoadLocalCfg(); },
        [this] { tableFashionWeekIAPEmerald = TableFashionWeekIAPEmerald::LoadLocalCfg(); },
        [this] { tableEventEmergencyRushReward = TableEventEmergencyRushReward::LoadLocalCfg(); },
        [this] { tableRewardPickOneOffer = TablePickOneOffer::LoadLocalCfg(); },
        [this] { tableGameConfigABTest = TableGameConfigABTest::LoadLocalCfg(); },
        [this] { tableGameConfigTypeDatabase = TableGameConfigTypeDatabase::LoadLocalCfg(); },
        [this] { tableRewardSmile = TableRewardSmile::LoadLocalCfg(); },
    };
}

void GameConfigManager::LoadLocalConfig() {
    loaded_ = false;
    loadError_.clear();
    for (auto& step : LoadSteps()) step();
    loaded_ = true;
}

void GameConfigManager::Awake() {
    SingletonPersistent<GameConfigManager>::Awake();
    // A duplicate also reloads into itself before its object is removed at the end of the frame.
    try {
        LoadLocalConfig();
    } catch (const std::exception& e) {
        loadError_ = e.what();
        ENGINE_LOG_ERROR(kCategory, "the configuration could not be loaded: {}", loadError_);
    }
    engine::Log::Info(kCategory, "GameConfigManager LoadLocalConfig on create");
}

void GameConfigManager::Start() {
    engine::Log::Info(kCategory, "GameConfigManager LoadLocalConfig on start");
}

}  // namespace game
