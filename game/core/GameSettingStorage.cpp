// GameSetting's properties kept in storage: device-local values straight in the preference store
// (never synchronised), the rewarded-ads count in the common store and the purchase total in the
// purchase store (both saved and logged for the server by the stores themselves).
#include <string>

#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/data/DataUtils.h"

namespace game {
namespace {

constexpr int kSkinCount = 5;

}  // namespace

#define GAME_SETTING_PREF_INT(name, key, def)                       \
    int GameSetting::name() { return DataUtils::GetInt(key, def); } \
    void GameSetting::name(int value) { DataUtils::SetInt(key, value); }

GAME_SETTING_PREF_INT(RankMinigameRun, "RankMinigameRun", 0)
GAME_SETTING_PREF_INT(BackGroundMiniGameRunner, "BackGroundMiniGameRunner", 1)
GAME_SETTING_PREF_INT(TutDraw, "TutDraw", 0)
GAME_SETTING_PREF_INT(Open_Avatar, "Open_Avatar", 0)
GAME_SETTING_PREF_INT(DifficultLevel, "DifficultLevel", 1)
GAME_SETTING_PREF_INT(DifficultLevelComplete, "DifficultLevelComplete", 1)
GAME_SETTING_PREF_INT(streakWinRate, "streakWinRate", 0)

#undef GAME_SETTING_PREF_INT

int GameSetting::idMC() { return DataUtils::GetInt("SkinMC", 1); }

void GameSetting::idMC(int value) { DataUtils::SetInt("SkinMC", value <= kSkinCount ? value : 1); }

int GameSetting::CountAdsReward() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->common.GetInt("CountAdsReward", 0) : 0;
}

void GameSetting::CountAdsReward(int value) {
    if (DataModel* model = DataManager::GetDataModel()) model->common.SetInt("CountAdsReward", value);
}

float GameSetting::TotalBuyIAP() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.TotalBuyIAP() : 0.0f;
}

void GameSetting::TotalBuyIAP(float value) {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    model->iap.TotalBuyIAP(value);
    DataManagerEvent::RaiseOnTypeUserChange();
}

}  // namespace game
