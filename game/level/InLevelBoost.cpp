/*
 * Turns one booster press into a stock check, an effect, a payment and a tracking report. Press is
 * the entry: with stock it runs Use and, when that returns true, Report; without stock it pauses
 * the level and opens the purchase popup. The running effect is handed over through static fields
 * of GameSetting, written before the HUD is told to show it. Use does not look at the stock
 * itself, so a direct caller has to check it first.
 */
#include "game/level/InLevelBoost.h"

#include <vector>

#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/daily/DataHappinessTask.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/UIGameplay.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/store/BuyBoostController.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// The strings one booster type is reported with; they go to the tracking service as they stand, so
// an edit here changes the reported data.
struct Kind {
    BOOST_TYPE type;
    const char* changeType;
    const char* detail;
    const char* name;
};
constexpr Kind kKinds[] = {
    {BOOST_TYPE::Freeze, "Boost_FREEZE", "Using Gameplay", "FREEZE"},
    {BOOST_TYPE::RobotService, "Boost_Instant_Care", "Using_Gameplay", "Instant_Care"},
    {BOOST_TYPE::CleanMachine, "Boost_CleanMachine", "Using_Gameplay", "CleanMachine"},
};

// Null for a type without a row in the table; Report then sends nothing and adds no task score.
const Kind* KindOf(BOOST_TYPE type) {
    for (const Kind& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}

// A type without a table row gives 0 seconds, since TableId answers 0 for types it does not know.
float EffectSeconds(BOOST_TYPE type) {
    const BoostItemData* row = ConnectDB::dictBooster.Find(InLevelBoost::TableId(type));
    return row ? static_cast<float>(row->TimeOfEffect) : 0.f;
}

// The stock texts are refreshed at each spend: the store raises no booster change for in-level use.
void Spend(BOOST_TYPE type) {
    if (DataModel* model = DataManager::GetDataModel())
        model->currency.MinusBoost(type, "Using_Gameplay", "", 1, true);
    if (UIGameplay* hud = UIGameplay::Instance()) hud->UpdateBoostQuantity();
}

// Both counts must be 1: the spawner's list and the driver's own NumCus. Without a driver or a
// spawner the answer is false.
bool LastPatientLeft(GameController* driver) {
    auto* spawner = driver ? driver->_CusController.Get() : nullptr;
    return spawner && spawner->CountCus() == 1 && driver->NumCus == 1;
}

}  // namespace

// The enum's integer value is the index, so the list must keep the order of BOOST_TYPE: value 5
// gives row 12, while -1 or 11 falls outside and gives 0.
int InLevelBoost::TableId(BOOST_TYPE type) {
    static constexpr int kIds[] = {7, 6, 8, 10, 9, 12, 11, 1, 2, 4, 3};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 11 ? kIds[i] : 0;
}

// True only on the exact unlock level while the tutorial is not recorded; on a later level Freeze
// can be used even without it.
bool InLevelBoost::UnlockTutBoost(BOOST_TYPE type) {
    if (type != BOOST_TYPE::Freeze || TutorialManage::HasTutorial("UseBoost_Freeze")) return false;
    const BoostItemData* row = ConnectDB::dictBooster.Find(TableId(type));
    return row && GameData::OnGetLevel() == row->LevelUnlock;
}

void InLevelBoost::Press(BOOST_TYPE type, engine::Vec3 buttonPosition) {
    if (GameSetting::isEndGame || UnlockTutBoost(type)) return;
    if (GameUtils::CheckEnoughBoost(type)) {
        if (Use(type, buttonPosition)) Report(type);
    } else if (UIController* opener = UIController::Instance()) {
        // Pausing only once an opener is known matters: the resume hangs on the popup's second
        // callback, so without a popup nothing here would start the level again.
        if (GameController* driver = GameController::Instance()) driver->PauseGame();
        // Both callbacks may run after this function has returned, so the type is captured by
        // value and the driver is looked up afresh.
        opener->InitUIBuyBoost(
            [type](PopWindowsBase* popup) {
                if (auto* buy = dynamic_cast<BuyBoostController*>(popup)) {
                    buy->location = "BoostInGame";
                    buy->SetUIAndData(type);
                }
            },
            [] {
                if (GameController* driver = GameController::Instance()) driver->ResumeGame();
            });
    }
    ClickSound();
}

bool InLevelBoost::Use(BOOST_TYPE type, engine::Vec3 buttonPosition) {
    GameController* driver = GameController::Instance();
    UIGameplay* hud = UIGameplay::Instance();
    switch (type) {
        case BOOST_TYPE::Freeze:
            Spend(type);
            GameSetting::isUsingFreeze = true;
            ++GameController::numUsingFreeze;
            GameSetting::TimeBoostFreeze = EffectSeconds(type);
            // Read after the spend but independent of it; the achievement counts a freeze used
            // while a single patient remains.
            if (LastPatientLeft(driver))
                if (DataModel* model = DataManager::GetDataModel())
                    model->achievement.UseFreezeOnTheLastPatient(1);
            if (hud) hud->UsingBoostFreeze();
            return true;
        case BOOST_TYPE::RobotService: {
            auto* cus = driver ? driver->_CusController.Get() : nullptr;
            if (!cus) return false;
            bool spent = false;
            // The callback writes to a local by reference, so it is valid only during this call.
            // The spawner runs it before serving the orders, and not at all when no order is open;
            // spent then stays false and the press costs nothing.
            cus->UseBootRobotService(buttonPosition, [&spent, type] {
                Spend(type);
                spent = true;
                GameSetting::isUsingRobotService = true;
                GameSetting::TimeBoostRobotService = EffectSeconds(type);
                ++GameController::numUsingInstantCare;
                if (UIGameplay* h = UIGameplay::Instance()) h->UsingBoostRobotService();
            });
            return spent;
        }
        case BOOST_TYPE::CleanMachine: {
            auto* devices = driver ? driver->_DevicesController.Get() : nullptr;
            if (!devices) return false;
            // The flag is up only while the beds are cleaned and the flights are started; it is
            // cleared again before the booster is paid for.
            GameSetting::isUsingCleanMachine = true;
            std::vector<engine::Vec3> beds;
            // Cleaning comes before paying because the count decides the price: three dirty beds
            // cost one booster, none cost nothing. The positions collected here are the targets of
            // the flying icons, one flight per bed.
            const int cleaned = devices->CleanDirtyBeds(&beds);
            if (cleaned > 0 && hud) {
                hud->UsingBoostCleanMachine();
                EffectController* effects = EffectController::Instance();
                if (engine::GameObject* fly = hud->objBoostCleanMachine.Get(); fly && effects)
                    for (const engine::Vec3& bed : beds)
                        effects->MoveObject(fly, buttonPosition, bed, 1, 0.5f, 0, {});
            }
            GameSetting::isUsingCleanMachine = false;
            if (cleaned > 0) {
                Spend(type);
                ++GameController::numUsingClearMachine;
            } else if (hud) {
                hud->UpdateBoostQuantity();  // nothing to clean: nothing spent, the count shown again
            }
            // Runs with the flag already cleared, also when no bed was cleaned, so the HUD is
            // called after the use has ended as well.
            if (hud) hud->UsingBoostCleanMachine();
            return cleaned > 0;
        }
        default:
            return false;
    }
}

// Must follow the spend: the stock read here is already reduced, and the earlier value is rebuilt
// by adding 1. With 4 left it reports 5 before, 4 after and a change of 1.
void InLevelBoost::Report(BOOST_TYPE type) {
    const Kind* kind = KindOf(type);
    DataModel* model = DataManager::GetDataModel();
    if (!kind || !model) return;
    const int after = model->currency.GetBoost(type);
    ByteBrewTracking::Instance()->TrackBoostChange(kind->changeType, kind->detail, TYPE_ECONOMY::SPENT,
                                                   {{"valueBefor", std::to_string(after + 1)},
                                                    {"valueAfter", std::to_string(after)},
                                                    {"valueChange", "1"},
                                                    {"BoostName", kind->name}});
    ByteBrewTracking::Instance()->TrackEventEmergencyRush(ByteBrewTracking::Params{}, "", "", "", "", "",
                                                          kind->changeType, "", "");
    model->happiness.AddTaskScore(3, 4, 1);
}

}  // namespace game
