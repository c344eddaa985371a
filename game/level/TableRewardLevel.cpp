/*
 * Pairs each configured row's reward types with their amounts once at load, so a finished level
 * can add a row to the counters in GameSetting without touching the raw lists again.
 */
#include "game/level/TableRewardLevel.h"

#include "game/core/Enums.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"

namespace game {

TableRewardLevel TableRewardLevel::LoadLocalCfg() {
    TableRewardLevel table;
    for (auto& [key, row] : TableReader::Rows<ItemRewardLevel>(TABLE_NAME)) {
        // Built before the push below, because the row is moved into the table there and must not
        // be read afterwards.
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.ListIDreward, row.NunReward);
        table.datas.push_back(std::move(row));
    }
    return table;
}

void TableRewardLevel::AddRewardLevel(const ItemRewardLevel& row) {
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without a configuration manager this is false, so coins and gems still count and keys are
    // passed over.
    const bool keys = config && config->tableGameConfig.ControlObjDifficult == 1;
    for (const GameRewardItem& reward : row.Rewards) {
        switch (static_cast<REWARD_TYPE>(reward.type)) {
            case REWARD_TYPE::COIN:
                GameSetting::rewardCoin += reward.quantity;
                break;
            case REWARD_TYPE::GEM:
                GameSetting::rewardGem += reward.quantity;
                break;
            case REWARD_TYPE::KEY:
                if (keys) GameSetting::collectedKey += reward.quantity;
                break;
            default:
                break;
        }
    }
}

}  // namespace game
