#include "game/daily/AchievementController.h"

#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/upgrade/DecorateManager.h"
#include "game/upgrade/GameData.h"

namespace game {

bool AchievementController::CheckShowNotiDeco() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return false;
    const int level = GameData::OnGetLevel();
    const int hospital = GameSetting::IDHospital();
    for (const ItemDecorCfg& item : DecorateManager::lstItemDecor)
        if (level >= item.LevelUnlock && !data->GetItemDecorUnlock(hospital, item.ID)) return true;
    return false;
}

}  // namespace game
