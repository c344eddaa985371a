// The play button's road into a level: the endless route past the hospital's last level, the lives
// check, the level tables, the early route straight into play and the A/B route to the level popup or
// the upgrade screen; and the loaders of the endless minigame and the emergency rush.
#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/HospitalTraits.h"
#include "game/data/DataManager.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/level/TableRewardLevel.h"
#include "game/map/HeartController.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapController.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/startup/DownloadBundle.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {
namespace {

constexpr const char* kCategory = "Map";

// Replaces the upgrade table held by the config manager. Without a manager nothing is read at all.
void LoadUpgradeTable(int hospital) {
    if (GameConfigManager* config = GameConfigManager::Instance())
        config->upgradeData = UpgradeData::LoadLocalCfg(hospital);
}

// Keeps the level inside the current hospital, for modes that need a real level's tables even
// after the player has passed the last one. With 40 levels, level 55 gives 40 and level 12 stays
// 12.
int LevelCappedAtHospital() {
    return std::min(GameData::OnGetLevel(), GameSetting::TotalLevelHos(GameSetting::IDHospital()));
}

// The A/B switch of a level that is not early: the level popup first, or the upgrade screen whose
// Play leads on to it.
void OpenLevelRoad() {
    UIController* opener = UIController::Instance();
    if (!opener) return;
    if (GameUtils::IsControlUpgrade())
        opener->InitUISellectLevel();
    else
        opener->InitUIUpgrade();
}

}  // namespace

// Catches nothing itself: an exception from a table leaves the later ones unread and reaches the
// caller, which has to give up entering the level. LoadGroup comes last, after the tables are in.
void MapButtonController::LoadLevelTables(int level) {
    const int hospital = GameSetting::IDHospital();
    ConnectDB::LoadInfoLevel(level);
    ConnectDB::LoadInfoItem(hospital);
    ConnectDB::LoadInfoDoctor(hospital);
    LoadUpgradeTable(hospital);
    GameSetting::LoadGroup();
}

void MapButtonController::ClickBtnPlay() {
    // The minigame gets the first say. Only if it reports that it took the tap does the method
    // end; otherwise the tap goes on as normal play.
    if (isPlayMiniGame && MapController::ClickPlayMiniGame()) return;
    Sound(&AudioManager::PlaySoundClickPlay);
    // Both flags may still be set by LoadDBMinigameEndless or LoadDBEmergencyRush, so they are
    // cleared before a normal level is prepared.
    GameSetting::isMiniEndLess = false;
    GameSetting::isEmergencyRush = false;
    const int level = GameData::OnGetLevel();
    // The last level still counts as normal: with 40 levels, level 40 is played as a level and 41
    // goes endless. The endless road leaves before the lives check below.
    GameSetting::IsEndLess = level > GameSetting::TotalLevelHos(GameSetting::IDHospital());
    if (GameUtils::IsEndLess()) {
        ClickBtnPlayEndLessLevel();
        return;
    }
    UIController* opener = UIController::Instance();
    // Unlimited lives win over the heart count, so a player with 0 hearts still gets in while that
    // time runs. The check comes before any table is loaded.
    if (!HeartController::CheckHasTimeInfinity() && HeartController::GetCurrentHeart() <= 0) {
        if (opener) opener->InitUILostHeart();
        return;
    }
    GameSetting::Num_Levels = level;
    try {
        LoadLevelTables(level);
    } catch (const std::exception& e) {
        // A level whose tables cannot be read is not entered; the player stays on the map and is told.
        engine::Log::Error(kCategory, std::string("level ") + std::to_string(level) + ": " + e.what());
        if (opener) opener->ShowWarning(WarningController::WARNING_TYPE::Try_Again1);
        return;
    }
    GameSetting::collectedKey = 0;
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without a config the threshold is 0, so no level from 0 up counts as early and the play tap
    // takes the A/B road.
    const int unlockUpgrade = config ? config->tableLevelUnlockFeature.Level_unlock_Upgrade : 0;
    // With an unlock level of 5, level 4 goes straight to the gameplay loading screen, while level
    // 5 goes through OpenLevelRoad.
    if (level < unlockUpgrade) {
        GameSetting::GoalLevel = GameSetting::Goal1;
        GameSetting::STATE_GAME = StateGame::GAMEPLAY;
        GameSetting::isPlayGame = false;
        if (opener)
            opener->CreatLoadingSceneGameplay([] {
                // The callback looks up its managers itself instead of capturing pointers from the
                // tap. The empty test is needed because front() on an empty list is undefined.
                const GameConfigManager* c = GameConfigManager::Instance();
                if (c && !c->tableRewardLevel.datas.empty())
                    TableRewardLevel::AddRewardLevel(c->tableRewardLevel.datas.front());
                if (UIController* ui = UIController::Instance()) ui->InitUISellectLevel();
                EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
            });
        checkShowHand = false;
    } else {
        OpenLevelRoad();
    }
    // Both roads meet here, so a start is tracked once the tables are loaded, even if the player
    // then only sees the popup or the upgrade screen. Endless play, lack of lives and failed
    // tables have all returned earlier.
    MyFirebaseTracking::TrackLevelStart(GameSetting::Num_Levels, 1);
    ByteBrewTracking::CustomEventTracking("ClickBtnPlayMap",
                                          {{"Level", std::to_string(GameSetting::Num_Levels)},
                                           {"Hospital", std::to_string(GameSetting::IDHospital())}});
    engine::Log::Info(kCategory, "play level " + std::to_string(level) + " of hospital " +
                                     std::to_string(GameSetting::IDHospital()));
}

void MapButtonController::ClickBtnPlayEndLessLevel() {
    Sound(&AudioManager::PlaySoundClickPlay);
    const int hospital = GameSetting::IDHospital();
    try {
        // The player's level lies past the hospital's last one and has no tables to load, so
        // endless play always builds on those of level 1.
        ConnectDB::LoadInfoLevel(1);
        ConnectDB::LoadInfoItem(hospital);
        ConnectDB::LoadInfoDoctor(hospital);
        ConnectDB::LoadDataAdsInterEndLess();
        GameSetting::LoadGroup();
        LoadUpgradeTable(hospital);
    } catch (const std::exception& e) {
        // Returning here keeps the level popup or upgrade screen from opening on tables that are
        // only partly loaded.
        engine::Log::Error(kCategory, std::string("endless level: ") + e.what());
        return;
    }
    // The endless details are set once the tables are in and before either screen opens.
    if (UIController* opener = UIController::Instance()) opener->SetInforEndLessLevel();
    OpenLevelRoad();
}

// onHide is handed on only with the popup. If a table fails or there is no UI controller, it is
// not called from here, so a caller must not rely on it for cleanup.
void MapButtonController::OnClickUpgrade(std::function<void()> onHide) {
    ClickSound();
    const int hospital = GameSetting::IDHospital();
    // The same limit as in ClickBtnPlay, so the upgrade screen and the play button agree on when
    // the hospital has gone endless.
    const bool beyond = GameData::OnGetLevel() > GameSetting::TotalLevelHos(hospital);
    GameSetting::IsEndLess = beyond;
    UIController* opener = UIController::Instance();
    try {
        ConnectDB::LoadInfoLevel(beyond ? 1 : GameData::OnGetLevel());
        if (beyond && opener) opener->SetInforEndLessLevel();
        ConnectDB::LoadInfoItem(hospital);
        ConnectDB::LoadInfoDoctor(hospital);
    } catch (const std::exception& e) {
        engine::Log::Error(kCategory, std::string("upgrade screen: ") + e.what());
        return;
    }
    if (opener)
        // One screen layout serves every hospital; the hospital id names this hospital's screen.
        opener->OpenPopupWindows(std::string(UIConstants::UIUpgrade), nullptr, {}, nullptr, std::move(onHide),
                                 std::to_string(hospital));
}

// Exceptions are not caught here, and the flags are set before the first load, so they stay
// changed if a table fails.
void MapButtonController::LoadDBMinigameEndless() {
    GameSetting::IsEndLess = false;
    GameSetting::isMiniEndLess = true;
    const int hospital = GameSetting::IDHospital();
    ConnectDB::LoadInfoLevel(LevelCappedAtHospital());
    ConnectDB::LoadInfoItem(hospital);
    ConnectDB::LoadInfoDoctor(hospital);
    ConnectDB::LoadInfoMiniGameEndless(hospital);
    // The M_ values are copied after the last ConnectDB load, so they are what remains in the
    // general fields, and LoadGroup runs with them in place.
    GameSetting::Mode = GameSetting::M_Mode;
    GameSetting::Type = GameSetting::M_Type;
    GameSetting::Condition1 = GameSetting::M_Condition1;
    GameSetting::Condition2 = GameSetting::M_Condition2;
    GameSetting::Goal1 = GameSetting::M_Goal1;
    GameSetting::Goal2 = GameSetting::M_Goal2;
    GameSetting::Goal3 = GameSetting::M_Goal3;
    GameSetting::Time = static_cast<float>(GameSetting::M_Time);
    LoadUpgradeTable(hospital);
    GameSetting::LoadGroup();
}

void MapButtonController::LoadDBEmergencyRush() {
    GameSetting::IsEndLess = false;
    GameSetting::isMiniEndLess = false;
    GameSetting::isEmergencyRush = true;
    const int hospital = GameSetting::IDHospital();
    ConnectDB::LoadInfoLevel(LevelCappedAtHospital());
    ConnectDB::LoadInfoItem(hospital);
    ConnectDB::LoadInfoDoctor(hospital);
    ConnectDB::LoadInfoEmergencyRush(hospital);
    // Only mode, type and conditions are taken from the event; unlike in the endless minigame,
    // goals and time are not copied here.
    GameSetting::Mode = GameSetting::Event_Mode;
    GameSetting::Type = GameSetting::Event_Type;
    GameSetting::Condition1 = GameSetting::Event_Condition1;
    GameSetting::Condition2 = GameSetting::Event_Condition2;
    LoadUpgradeTable(hospital);
    GameSetting::ControlPlus = 0;
    if (DataModel* model = DataManager::GetDataModel()) {
        // The current difficulty is also the default, so a hospital with no stored value changes
        // nothing. The larger one wins: current 3 and stored 5 give 5, current 3 and stored 2 stay
        // 3.
        const int stored = model->tableEndLess.GetInt("Difficulty_EndLess" + std::to_string(hospital),
                                                      GameSetting::Difficulty);
        GameSetting::Difficulty = std::max(GameSetting::Difficulty, stored);
    }
    // Comes after the difficulty has been settled, so the group is loaded with the final value in
    // place.
    GameSetting::LoadGroup();
}

bool MapButtonController::StartEmergencyRush() {
    // Whether the event's hospital can be entered is known before anything is loaded, so a rush that
    // cannot start leaves the flags and the scene name as they were.
    const int id = EventEmergencyRushManager::IDEvent();
    UIController* opener = UIController::Instance();
    // A download is required only for another hospital that comes as a bundle; the current
    // hospital and unbundled ones pass without the stored mark.
    const bool missing = id != GameSetting::IDHospital() && HospitalTraits::IsBundled(id) &&
                         !engine::Prefs::HasKey("DownloadBundleHos" + std::to_string(id));
    if (id < 1 || missing) {
        engine::Log::Warning(kCategory,
                             "emergency rush: hospital " + std::to_string(id) + " is not downloaded");
        if (opener) opener->ShowWarning(WarningController::WARNING_TYPE::SERVER_ERROR_EmergencyRush);
        return false;
    }
    LoadDBEmergencyRush();
    GameSetting::CurrentSceneMap = "MapHos" + std::to_string(id);
    // Must be compared before IDHospital(id) is set below; afterwards the ids would be equal and
    // the bundle would never be loaded.
    if (id != GameSetting::IDHospital() && HospitalTraits::IsBundled(id)) {
        // The old bundle and data are let go first, so these fields do not hold on to them while
        // the new bundle loads.
        GameSetting::assetBundleHos.reset();
        GameSetting::assetDataHos.reset();
        GameSetting::assetBundleHos =
            DownloadBundle::LoadBundle(DownloadBundle::kHospitalBundle + std::to_string(id));
    }
    GameSetting::IDHospital(id);
    if (opener)
        opener->CreatLoadingScene(GameSetting::CurrentSceneMap, [] {
            // Set only when the callback runs, not at the tap, and before the upgrade screen is
            // opened.
            GameSetting::isCheckAutoShowPopup = true;
            if (UIController* ui = UIController::Instance()) ui->InitUIUpgrade();
        });
    return true;
}

}  // namespace game
