#pragma once
// The tables a level of one hospital reads, loaded as entering it would: the hospital becomes the
// current one, then its unlock rows, its upgrade table and the order groups drawn from them.
#include "engine/io/Prefs.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/upgrade/UpgradeData.h"

namespace testsupport {

// Needs a GameConfigManager in the world.
inline void LoadHospitalTables(int hospitalId) {
    engine::Prefs::SetInt("CurrentHosp", hospitalId);
    game::ConnectDB::LoadInfoItem(hospitalId);
    game::GameConfigManager::Instance()->upgradeData = game::UpgradeData::LoadLocalCfg(hospitalId);
    game::GameSetting::LoadGroup();
}

}  // namespace testsupport
