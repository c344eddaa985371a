// GameSetting's win streak: its one-day window on the game clock, after which the streak starts over, and
// when its button and popups may show.
#include <chrono>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"

namespace game {

// Runs the win streak on a stored end time. The setter takes a length in seconds as text, while
// this getter returns the end moment as a formatted date, so what is written does not read back
// the same. GetTimeCountDownWinStreak turns that date into seconds left, and ResetDataWinStreak
// uses the result to decide whether a new window begins and the streak values go back to zero. The
// button and popup tests look at configuration, level and the claim flag, not at the countdown.
std::string GameSetting::timeinStreak() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.GetString("timeinStreak") : std::string();
}

void GameSetting::timeinStreak(const std::string& seconds) {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    double value = 0;
    try {
        value = std::stod(seconds);
    } catch (const std::exception&) {
        engine::Log::Error("core", "timeinStreak: not a number of seconds: \"" + seconds + "\"");
        return;
    }
    const auto end = TimeUtils::GetStableServerTime() + std::chrono::duration_cast<std::chrono::milliseconds>(
                                                            std::chrono::duration<double>(value));
    model->iap.SetString("timeinStreak", DateTimeUtils::ToStringFormatExact(end));
}

int GameSetting::GetTimeCountDownWinStreak() {
    const std::string text = timeinStreak();
    DateTime end;
    // A missing or unreadable end time gives -1, which ResetDataWinStreak treats like an expired
    // window, so a first run also starts one.
    if (text.empty() || !DateTimeUtils::TryParseExactFormat(text, end)) return -1;
    const std::chrono::duration<double> left = end - TimeUtils::GetStableServerTime();
    // Truncation goes toward zero: 0.9 s left already counts as 0, and 90.7 s as 90.
    return static_cast<int>(std::trunc(left.count()));
}

void GameSetting::ResetDataWinStreak() {
    if (GetTimeCountDownWinStreak() > 0) return;
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    // 86400 s is 24 hours from now. Once stored, the countdown is positive and further calls
    // return early.
    timeinStreak("86400");
    model->currency.WinStreak(0);
    model->currency.Streakreward(0);
    model->currency.ClaimWinStreakLv3(0);
    model->currency.IsCheckClaimWinStreakReward(0);
}

bool GameSetting::CanShowButtonWinStreak() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config && config->tableGameConfig.ControlStreakreward != 0 &&
           GameData::OnGetLevel() >= config->tableLevelUnlockFeature.LevelUnlockWinStreak;
}

bool GameSetting::CanShowPopupWinStreak() { return CanShowButtonWinStreak(); }

bool GameSetting::CanShowPopupWinStreakReward() {
    DataModel* model = DataManager::GetDataModel();
    return CanShowButtonWinStreak() && model && model->currency.IsCheckClaimWinStreakReward() == 1;
}

void GameSetting::SetTextRewardWinStreakReward(engine::Text* text) {
    if (!text) return;
    DataModel* model = DataManager::GetDataModel();
    const float bonus = model ? model->currency.Streakreward() : 0.0f;
    text->SetText(bonus > 0 ? "+" + engine::FloatToString(bonus) + "%" : "+?%");
}

}  // namespace game
