// Assembles the configuration manager from the tables each subsystem owns. It sits above every
// game folder, so the core manager itself includes none of them.
#include <memory>

#include "game/core/GameConfigManager.h"
#include "game/daily/DailyConfigTables.h"
#include "game/events/EventConfigTables.h"
#include "game/level/LevelConfigTables.h"
#include "game/levelend/LevelEndConfigTables.h"
#include "game/map/MapConfigTables.h"
#include "game/minigames/MinigameConfigTables.h"
#include "game/offers/OfferConfigTables.h"
#include "game/profile/ProfileConfigTables.h"
#include "game/social/SocialConfigTables.h"
#include "game/store/StoreConfigTables.h"
#include "game/upgrade/UpgradeConfigTables.h"

namespace game {

// Defined here and not in the manager's header, which needs only the name, so code that includes
// the manager does not pull in every subsystem's tables. A new subsystem needs a member here and,
// if it has tables to load, a call in AddSubsystemLoads; a table that callers reach directly
// through the manager needs an entry in the constructor as well.
struct GameConfigManager::SubsystemTables {
    DailyConfigTables daily;
    EventConfigTables events;
    LevelConfigTables level;
    LevelEndConfigTables levelend;
    MapConfigTables map;
    MinigameConfigTables minigames;
    OfferConfigTables offers;
    ProfileConfigTables profile;
    SocialConfigTables social;
    StoreConfigTables store;
    UpgradeConfigTables upgrade;
};

// subsystems_ must be declared before the table members in the class: members are initialised in
// declaration order, not in the order written here, and every entry after the first reads through
// that pointer. The owner of a table does not always follow from its name: tableDontGiveUp belongs
// to levelend but tableRewardDontGiveUp to offers, and tableSeasonPass belongs to daily but
// tableSeasonpassIAP to store.
GameConfigManager::GameConfigManager()
    : subsystems_(std::make_unique<SubsystemTables>()),
      tableAvatar(subsystems_->profile.tableAvatar),
      tableDailyBonus(subsystems_->daily.tableDailyBonus),
      tableStoreType(subsystems_->store.tableStoreType),
      tableStore(subsystems_->store.tableStore),
      tableAchievement(subsystems_->daily.tableAchievement),
      tableMemory(subsystems_->daily.tableMemory),
      tablePatient(subsystems_->daily.tablePatient),
      tablePiggyBank(subsystems_->offers.tablePiggyBank),
      tableHospitals(subsystems_->map.tableHospitals),
      tableFashions(subsystems_->profile.tableFashions),
      tableDontGiveUp(subsystems_->levelend.tableDontGiveUp),
      tableUnlockPatient(subsystems_->daily.tableUnlockPatient),
      tableIDPatient(subsystems_->daily.tableIDPatient),
      tableSocial(subsystems_->social.tableSocial),
      tableSeasonPass(subsystems_->daily.tableSeasonPass),
      tableSSPQuest(subsystems_->daily.tableSSPQuest),
      tableFashionConfigReward(subsystems_->profile.tableFashionConfigReward),
      tableGreatDealsABTest(subsystems_->offers.tableGreatDealsABTest),
      tableSSPReward(subsystems_->daily.tableSSPReward),
      tableSeasonpassIAP(subsystems_->store.tableSeasonpassIAP),
      tableLevelMinigame(subsystems_->minigames.tableLevelMinigame),
      tableLevelMinigameRun(subsystems_->minigames.tableLevelMinigameRun),
      tableGameDraw(subsystems_->minigames.tableGameDraw),
      tableGamePullPin(subsystems_->minigames.tableGamePullPin),
      tableGameMinigameEndLess(subsystems_->minigames.tableGameMinigameEndLess),
      tableRewardRate(subsystems_->profile.tableRewardRate),
      tableItemWCB(subsystems_->daily.tableItemWCB),
      tableItemGoalTaskWCB(subsystems_->daily.tableItemGoalTaskWCB),
      tableRewardWCB(subsystems_->daily.tableRewardWCB),
      tableEndless(subsystems_->events.tableEndless),
      tableIAPEndless(subsystems_->events.tableIAPEndless),
      tableEventRacingGoal(subsystems_->events.tableEventRacingGoal),
      tableEventRacingReward(subsystems_->events.tableEventRacingReward),
      tableHappinessTask(subsystems_->daily.tableHappinessTask),
      tableHappinessConfig(subsystems_->daily.tableHappinessConfig),
      tableRewardLevel(subsystems_->level.tableRewardLevel),
      tableRewardDontGiveUp(subsystems_->offers.tableRewardDontGiveUp),
      tableOfferHoliday(subsystems_->offers.tableOfferHoliday),
      tableFashionWeek(subsystems_->events.tableFashionWeek),
      tableFashionWeekReward(subsystems_->events.tableFashionWeekReward),
      tableFashionWeekIAP(subsystems_->events.tableFashionWeekIAP),
      tableFashionWeekIAPEmerald(subsystems_->events.tableFashionWeekIAPEmerald),
      tableEventEmergencyRushReward(subsystems_->events.tableEventEmergencyRushReward),
      tableRewardPickOneOffer(subsystems_->offers.tableRewardPickOneOffer),
      upgradeData(subsystems_->upgrade.upgradeData) {}

// Has to be defined in this file, although defaulted: destroying the unique_ptr needs the complete
// SubsystemTables, which only this file has. Defaulting it in the header would not compile for the
// code that includes it.
GameConfigManager::~GameConfigManager() = default;

// Passes the caller's one list through the subsystems in turn, and each adds its own loads. Which
// tables those are is settled in the subsystem's AddLoads, so adding a table to an existing
// subsystem needs no change here.
void GameConfigManager::AddSubsystemLoads(ConfigLoads& loads) {
    subsystems_->daily.AddLoads(loads);
    subsystems_->events.AddLoads(loads);
    subsystems_->level.AddLoads(loads);
    subsystems_->levelend.AddLoads(loads);
    subsystems_->map.AddLoads(loads);
    subsystems_->minigames.AddLoads(loads);
    subsystems_->offers.AddLoads(loads);
    subsystems_->profile.AddLoads(loads);
    subsystems_->social.AddLoads(loads);
    subsystems_->store.AddLoads(loads);
}

}  // namespace game
