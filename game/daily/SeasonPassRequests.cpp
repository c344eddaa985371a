// Least forms of the login's schedule calls of the season pass (see the header).
#include "game/daily/SeasonPassManager.h"

#include <ctime>

#include "game/core/GameConfigManager.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"

namespace game {

void SeasonPassManager::GetDataSSP() {
    if (APIServerManager* client = APIServerManager::Instance())
        client->SendPostAPI(APIBase::New<APIGetSeasonPass>(), nullptr, nullptr);
}

void SeasonPassManager::GetIDFashion(int) {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return;
    const TableGameConfig& c = config->tableGameConfig;
    const int byMonth[12] = {c.IDFashionT1, c.IDFashionT2, c.IDFashionT3, c.IDFashionT4,  c.IDFashionT5,  c.IDFashionT6,
                             c.IDFashionT7, c.IDFashionT8, c.IDFashionT9, c.IDFashionT10, c.IDFashionT11, c.IDFashionT12};
    IDFashion = byMonth[local.tm_mon];
}

}  // namespace game
