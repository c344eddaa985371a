/*
 * Loads the achievement rows into datas, moving each one out of the reader's result.
 */
#include "game/daily/TableAchievement.h"

namespace game {

TableAchievement TableAchievement::LoadLocalCfg() {
    TableAchievement table;
    for (auto& [key, row] : TableReader::Rows<AchievementItemData>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
