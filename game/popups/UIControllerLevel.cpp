// UIController's level replay (back to the start of the current level without leaving the hospital
// scene) and the endless level's values, which step up once per new endless level reached.
#include <exception>

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/ManagerHospital.h"
#include "game/level/TableRewardLevel.h"
#include "game/map/TopbarManager.h"
#include "game/popups/UIController.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {

namespace {

// The goal step for levels of type 1; type 2 goals rise by 1 instead.
constexpr int kEndlessGoalStepCoins = 100;
// Difficulty rises at endless levels 5, 10, 15 and so on.
constexpr int kEndlessDifficultyEvery = 5;

// Endless progress is stored per hospital: Num_EndLess for hospital 3 is saved as Num_EndLess3.
// Changing a name, even its spelling, would cut players off from their saved values.
std::string Key(const char* name, int hospital) { return name + std::to_string(hospital); }

}  // namespace

// Run as a routine because the replay may have to wait over several frames for the level to exist.
void UIController::InitSellectGamePlay() { StartRoutine(ReplayLevel()); }

engine::Routine UIController::ReplayLevel() {
    // The order lists are static and outlive a level, so entries from the last run would carry
    // over into the replay.
    GameSetting::List_ID_OrderCheckUp.clear();
    GameSetting::Group1.clear();
    GameSetting::Group2.clear();
    GameSetting::Group3.clear();
    GameSetting::List_ID_OrderMedicineStore.clear();
    // The hospital is created only when no GameController exists. The loop below then waits frame
    // by frame, with no time limit, and loading starts once the instance is there.
    if (!GameController::Instance())
        if (ManagerHospital* hospitals = ManagerHospital::Instance()) hospitals->InsHos();
    TopbarManager::HideTopbarMap();
    while (!GameController::Instance()) co_await engine::NextFrame();
    LoadSellectGameLose();
}

void UIController::OpenLevelStartWithClose() {
    InitUISellectLevel([](PopWindowsBase* popup) {
        if (!popup) return;
        // The close button is switched on explicitly, so the start popup can be dismissed whatever
        // state its template or pooled copy was in.
        if (engine::Button* close = popup->btnClose.Get()) close->gameObject()->SetActive(true);
    });
}

void UIController::LoadSellectGameLose() {
    const int level = GameData::OnGetLevel();
    const int hospital = GameSetting::IDHospital();
    // With 30 levels in the hospital, level 30 is still ordinary and level 31 is endless. The flag
    // is set ahead of the IsEndLess() test that picks the branch.
    GameSetting::IsEndLess = GameSetting::TotalLevelHos(hospital) < level;
    try {
        if (GameUtils::IsEndLess()) {
            Sound(&AudioManager::PlaySoundClickPlay);
            // Endless play starts from the data of level 1. It must be loaded before
            // SetInforEndLessLevel, which uses the loaded values as defaults and then replaces
            // them.
            ConnectDB::LoadInfoLevel(1);
            ConnectDB::LoadInfoItem(hospital);
            ConnectDB::LoadInfoDoctor(hospital);
            ConnectDB::LoadDataAdsInterEndLess();
            if (GameConfigManager* config = GameConfigManager::Instance())
                config->upgradeData = UpgradeData::LoadLocalCfg(hospital);
            SetInforEndLessLevel();
            OpenLevelStartWithClose();
            return;
        }
        GameSetting::Num_Levels = level;
        ConnectDB::LoadInfoLevel(level);
        ConnectDB::LoadInfoItem(hospital);
        ConnectDB::LoadInfoDoctor(hospital);
    } catch (const std::exception& e) {
        // The replay hid the top bar; without it and a notice the player would face an empty screen.
        engine::Log::Error("Popup", std::string("level replay: ") + e.what());
        TopbarManager::ShowTopbarMap(1);
        ShowWarning(WarningController::WARNING_TYPE::Try_Again1);
        return;
    }
    GameSetting::collectedKey = 0;
    if (level >= 2) {
        OpenLevelStartWithClose();
        return;
    }
    StartLevelOne();
}

// The first level switches to play at once and starts with the first reward row in its counters.
void UIController::StartLevelOne() {
    GameSetting::isPlayGame = false;
    // Goal1 is valid here because LoadSellectGameLose has already loaded the level's data.
    GameSetting::GoalLevel = GameSetting::Goal1;
    CreatLoadingSceneGameplay([this] {
        GameConfigManager* config = GameConfigManager::Instance();
        // The empty test guards front(), which is undefined on an empty vector.
        if (config && !config->tableRewardLevel.datas.empty())
            TableRewardLevel::AddRewardLevel(config->tableRewardLevel.datas.front());
        OpenLevelStartWithClose();
    });
}

void UIController::SetInforEndLessLevel() {
    DataModel* model = DataManager::GetDataModel();
    // Without saved data the values loaded for level 1 stay in force.
    if (!model) return;
    TableEndLess& store = model->tableEndLess;
    const int h = GameSetting::IDHospital();
    // Both levels default to 1, so a first visit counts as no new level and starts from the loaded
    // values.
    GameSetting::LvEndLessNew = store.GetInt(Key("Level_EndLessNew", h), 1);
    GameSetting::LvEndLessOld = store.GetInt(Key("Level_EndLessOld", h), 1);
    _cusEndLess = store.GetInt(Key("Cus_EndLess", h), GameSetting::Cus);
    _goalEndLess = store.GetInt(Key("Goal_EndLess", h), GameSetting::Goal3);
    _dEndLess = store.GetInt(Key("Difficulty_EndLess", h), GameSetting::Difficulty);
    _numEndLess = store.GetInt(Key("Num_EndLess", h), GameSetting::Num);

    // Replaying a level already reached restores the saved values and writes nothing, so retries
    // do not make it harder.
    if (GameSetting::LvEndLessOld >= GameSetting::LvEndLessNew) {
        GameSetting::AllCus = GameSetting::Cus = _cusEndLess;
        GameSetting::Goal1 = GameSetting::Goal2 = GameSetting::Goal3 = _goalEndLess;
        GameSetting::Num = _numEndLess;
        GameSetting::Difficulty = _dEndLess;
        return;
    }
    GameSetting::AllCus = GameSetting::Cus = _cusEndLess + 1;
    // Goals of any other type keep the loaded values. For a saved goal of 500, type 1 gives 600
    // and type 2 gives 501.
    if (GameSetting::Type == 2)
        GameSetting::Goal1 = GameSetting::Goal2 = GameSetting::Goal3 = _goalEndLess + 1;
    else if (GameSetting::Type == 1)
        GameSetting::Goal1 = GameSetting::Goal2 = GameSetting::Goal3 = _goalEndLess + kEndlessGoalStepCoins;
    GameSetting::Num = _numEndLess + 1;
    GameSetting::Difficulty = _dEndLess;
    // Level 10 raises the difficulty and saves it; level 11 keeps the saved value, so there is
    // nothing to write.
    if (GameSetting::LvEndLessNew % kEndlessDifficultyEvery == 0) {
        GameSetting::Difficulty = _dEndLess + 1;
        store.SetInt(Key("Difficulty_EndLess", h), GameSetting::Difficulty);
    }
    // The old level catches up with the new one, so the next call takes the replay branch. A jump
    // from 3 to 6 therefore gives one step, not three.
    store.SetInt(Key("Level_EndLessOld", h), GameSetting::LvEndLessNew);
    store.SetInt(Key("Cus_EndLess", h), GameSetting::Cus);
    store.SetInt(Key("Goal_EndLess", h), GameSetting::Goal3);
    store.SetInt(Key("Num_EndLess", h), GameSetting::Num);
}

}  // namespace game
