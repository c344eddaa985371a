/*
 * Reads the outfit table as rows under integer keys, not one record.
 */
#include "game/profile/TableFashionConfigReward.h"

namespace game {

TableMap<int, FashionConfigRewardData> TableFashionConfigReward::LoadLocalCfg() {
    return TableReader::Rows<FashionConfigRewardData>(TABLE_NAME);
}

}  // namespace game
