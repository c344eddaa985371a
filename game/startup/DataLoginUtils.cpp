#include "game/startup/DataLoginUtils.h"

#include "game/data/DataUtils.h"

namespace game {

std::string DataLoginUtils::SyncLastTime() { return DataUtils::GetString("SyncLastTime", ""); }
int DataLoginUtils::SyncUserId() { return DataUtils::GetInt("SyncUserId", 0); }
std::string DataLoginUtils::PlayerCountryCode() { return DataUtils::GetString("countryCode", ""); }

}  // namespace game
