// UpgradeController's ad boosts for the next level: one boost per level, each earned by a rewarded ad
// and limited per day, and the unlimited nurse-speed and patience boosts bought elsewhere, shown taken.
#include <chrono>
#include <exception>

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/services/MaxController.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeButtonAds.h"
#include "game/upgrade/UpgradeController.h"

namespace game {

namespace {

constexpr int kBoosts = 4;
constexpr int kNurseSpeed = 1;
constexpr int kPatience = 3;
constexpr const char* kTaken = "AdsUpgrade";
constexpr const char* kLocation = "AdsUpgrade";
const char* const kPlacement[] = {"", "AdsNurseSpeed", "AdsDoctorSpeed", "AdsCusPatience", "AdsCoinEarning"};
// Entry 0 is a blank so that a boost id is its own index. The strings are keys of saved counters,
// so respelling one would make its count read as 0 again.
const char* const kCounter[] = {"", "CountAdsNurseSpeed", "CountAdsDoctorSpeed", "CointAdsCusPatience",
                                "CointAdsCoinEarning"};

DataCommon* Common() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->common : nullptr;
}

void LoadTable() {
    try {
        ConnectDB::LoadInfoAdsUpgrade();
    } catch (const std::exception& e) {
        engine::Log::Error("Upgrade", std::string("ad boosts: ") + e.what());
    }
}

void ClearLevelValues() {
    GameSetting::MoreAdsNurseSpeed = GameSetting::MoreAdsDoctorSpeed = GameSetting::MoreAdsCusPatience = 0;
}

// The win-streak panel stands where the boosts would.
bool WinStreakTakesPlace() {
    // LoadShowWinStreak decides by the same conditions whether the panel shows; the two have to
    // change together, or boosts and panel could show at once.
    DataModel* model = DataManager::GetDataModel();
    return model && model->currency.IsCheckClaimWinStreakReward() == 2 && !GameUtils::IsMinigameEndless() &&
           !GameUtils::IsEventEmergencyRush();
}

bool BoostOpen(int i) {
    // A boost without a row is closed. With LevelUnlock at 10, level 9 is refused and level 10
    // accepted.
    const auto row = GameSetting::_LoadInfoAdsUpgrade.find(i);
    return row != GameSetting::_LoadInfoAdsUpgrade.end() && row->second.Open != 0 &&
           GameData::OnGetLevel() >= row->second.LevelUnlock;
}

}  // namespace

int UpgradeController::CountTime(const std::string& time) {
    DateTime end;
    // Gives the seconds left by the server's clock: 90 for an end a minute and a half away, 0 or
    // less once it has passed. Empty or unreadable text gives -1, so callers that test for more
    // than 0 treat it as not running.
    if (time.empty() || !DateTimeUtils::TryParseExactFormat(time, end)) return -1;
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(end - TimeUtils::GetStableServerTime()).count());
}

void UpgradeController::LoadInfiAds() {
    LoadTable();
    DataModel* model = DataManager::GetDataModel();
    const bool nurse = model && CountTime(model->currency.Move_Speed_infi()) > 0;
    const bool patience = model && CountTime(model->currency.Patient_patience_infi()) > 0;
    if (nurse && patience) {
        for (int i = 1; i <= kBoosts; ++i)
            if (UpgradeButtonAds* button = ButtonAds(i)) button->gameObject()->SetActive(false);
    } else {
        // Has to come before the loop below, since an offered button zeroes all four level values
        // in LoadUiButton and would wipe the unlimited boosts written there.
        SetUiButtonAds();
    }
    // Each running unlimited boost shows taken, and so reaches the level, whether or not the other runs.
    for (int id : {kNurseSpeed, kPatience}) {
        if (!(id == kNurseSpeed ? nurse : patience)) continue;
        UpgradeButtonAds* button = ButtonAds(id);
        if (!button) continue;
        button->gameObject()->SetActive(true);
        button->LoadUiSelect();
        if (objButtonads && !WinStreakTakesPlace()) objButtonads->SetActive(true);
    }
}

void UpgradeController::SetUiButtonAds() {
    // Hidden before the tests, so the early return leaves no button showing.
    for (int i = 1; i <= kBoosts; ++i)
        if (UpgradeButtonAds* button = ButtonAds(i)) button->gameObject()->SetActive(false);
    const GameConfigManager* config = GameConfigManager::Instance();
    if ((config && config->tableGameConfig.Control_ABTest_AdsUpgrade == 0) ||
        GameUtils::IsEventEmergencyRush())
        return;
    LoadTable();
    DataCommon* common = Common();
    const int taken = common ? common->GetInt(kTaken, 0) : 0;
    // Cleared before the taken boost writes its value; done afterwards, this would wipe a nurse
    // speed just set.
    ClearLevelValues();
    if (taken != 0) {
        for (int i = 1; i <= kBoosts; ++i) {
            UpgradeButtonAds* button = ButtonAds(i);
            if (!button) continue;
            button->gameObject()->SetActive(i == taken);
            if (i == taken) button->LoadUiSelect();
        }
        return;
    }
    bool anyOpen = false;
    for (int i = 1; i <= kBoosts; ++i) {
        LoadCLickAds(i);
        anyOpen = anyOpen || BoostOpen(i);
    }
    // Shown whenever any boost is on offer, not only when the last one is.
    const bool show = anyOpen && !WinStreakTakesPlace();
    if (objButtonads) objButtonads->SetActive(show);
    if (btninfoadsUpgrade) btninfoadsUpgrade->gameObject()->SetActive(show);
}

void UpgradeController::LoadCLickAds(int i) {
    UpgradeButtonAds* button = ButtonAds(i);
    if (!button) return;
    button->gameObject()->SetActive(false);
    if (!BoostOpen(i)) return;
    DataCommon* common = Common();
    const int seen = common ? common->GetInt(kCounter[i], 0) : 0;
    // With a Limit of 3, a count of 2 still offers the boost and 3 does not. The [] lookup adds no
    // row, because BoostOpen has already found this one.
    if (seen >= GameSetting::_LoadInfoAdsUpgrade[i].Limit) return;
    button->gameObject()->SetActive(true);
    button->LoadUiButton();
}

void UpgradeController::BtnAdsUpgrade(int id) {
    DataCommon* common = Common();
    // Keeps to one boost per level, and keeps id within the bounds of kPlacement and kCounter.
    if (id < 1 || id > kBoosts || (common && common->GetInt(kTaken, 0) != 0)) return;
    ClickSound();
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    // The ad ends some time later, when the screen may be gone; the handle then tests false and
    // the callback does nothing.
    const engine::Handle<UpgradeController> self(this);
    MaxController::ShowRewardedAd(kPlacement[id], kLocation, [self, id](bool completed) {
        if (completed && self) self->StartRoutine(self->AfterRewardedAd(id));
    });
}

engine::Routine UpgradeController::AfterRewardedAd(int id) {
    co_await engine::WaitForSecondsRealtime(0.1f);
    co_await engine::WaitForSeconds(0.1f);
    GrantBoost(id);
}

void UpgradeController::GrantBoost(int id) {
    ClearLevelValues();
    DataCommon* common = Common();
    for (int i = 1; i <= kBoosts; ++i) {
        UpgradeButtonAds* button = ButtonAds(i);
        if (i != id) {
            if (button) button->gameObject()->SetActive(false);
            continue;
        }
        if (button) {
            button->gameObject()->SetActive(true);
            // This writes the value belonging to the button's own id field, so the button in slot
            // 2 must carry id 2, or the boost saved and the boost applied would differ.
            button->LoadUiSelect();
        }
        if (common) {
            // Saving the id makes the choice outlast this showing: SetUiButtonAds reads it and
            // draws that boost as taken, and BtnAdsUpgrade refuses another until it is 0 again.
            common->SetInt(kTaken, id);
            common->SetInt(kCounter[id], common->GetInt(kCounter[id], 0) + 1);
        }
    }
}

// Records a boost as taken without an ad and touches no button; the look and the level value
// follow when SetUiButtonAds next reads the saved id.
void UpgradeController::AdsUpgradeTutorial4(int id) {
    ClickSound();
    LoadTable();
    ClearLevelValues();
    if (DataCommon* common = Common()) {
        common->SetInt(kTaken, id);
        common->SetInt(kCounter[kNurseSpeed], common->GetInt(kCounter[kNurseSpeed], 0) + 1);
    }
}

void UpgradeController::ShowInfoBtnadsUpgrade() {
    ClickSound();
    engine::Button* panel = btnCloseInfoadsUpgrade.Get();
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    // Cleared before connecting, so opening the panel twice does not make one tap run the closing
    // twice.
    panel->onClick.Clear();
    panel->onClick.Connect([this] { CloseInforboost(); });
}

void UpgradeController::CloseInforboost() {
    ClickSound();
    engine::Button* panel = btnCloseInfoadsUpgrade.Get();
    if (!panel) return;
    panel->gameObject()->SetActive(false);
    panel->onClick.Clear();
}

bool UpgradeController::OnInfoPanelOpen() const {
    return btnCloseInfoadsUpgrade && btnCloseInfoadsUpgrade->gameObject()->activeSelf();
}

}  // namespace game
