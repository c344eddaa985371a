#include "game/startup/DataLoginUtils.h"

#include "game/data/DataUtils.h"
#include "engine/io/Prefs.h"

namespace game {

std::string DataLoginUtils::SyncLastTime() { return DataUtils::GetString("SyncLastTime", ""); }

int DataLoginUtils::SyncUserId() { return engine::Prefs::GetInt("SyncUserId", 0); }

}  // namespace game
