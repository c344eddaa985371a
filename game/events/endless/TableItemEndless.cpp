/*
 * Loads the box table into class-wide statics and builds the run's list in Item; the returned
 * object itself carries no rows, and a second load replaces both statics.
 */
#include "game/events/endless/TableItemEndless.h"

#include "engine/io/Random.h"

namespace game {

TableItemEndless TableItemEndless::LoadLocalCfg() {
    dicEventEventenless = TableReader::RowLists<ItemEndlessData>(TABLE_NAME);
    Item.clear();
    for (const auto& [key, boxes] : dicEventEventenless) {
        // Holds copies, so the rows in dicEventEventenless stay as parsed and only those in Item
        // get Rewards.
        std::vector<ItemEndlessData> taken;
        if (key == 1 || key == 2) {
            if (boxes.empty())
                throw TableLoadError(TABLE_NAME, "key " + std::to_string(key) + " has no boxes to draw from");
            taken.push_back(
                boxes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(boxes.size())))]);
        } else {
            taken = boxes;
        }
        for (auto& row : taken) {
            row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.ListID, row.Num);
            Item.push_back(std::move(row));
        }
    }
    return TableItemEndless();
}

}  // namespace game
