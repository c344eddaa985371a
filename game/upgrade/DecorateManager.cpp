/*
 * Rebuilds a shared list of decoration rows, each a copy of a table row with its finished flag
 * filled in, and derives a scroll row from the first unfinished one.
 */
#include "game/upgrade/DecorateManager.h"

#include <algorithm>

#include "game/core/ConnectDB.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/DecorateSupport.h"

namespace game {

void DecorateManager::SortListDecor() {
    lstItemDecor.clear();
    numItemDone = 0;
    const int hospital = decor::Hospital();
    DecorateController::MigrateDecorate(hospital);
    const int level = decor::Level();
    int p = 0;
    for (const auto& [id, source] : ConnectDB::dictDecorate) {
        ++p;
        ItemDecorCfg row = source;
        row.isDone = decor::IsFinished(hospital, row.ID) ? 1 : 0;
        if (row.isDone == 0 && numItemDone == 0) {
            // If the sixth row is unfinished this gives 5 / 2 = 2; a seventh gives 3, or 2 when
            // its level is not reached yet.
            numItemDone = (p - 1) / 2;
            if (level < row.LevelUnlock) numItemDone = p / 2 - 1;
        }
        lstItemDecor.push_back(row);
    }
    std::stable_sort(lstItemDecor.begin(), lstItemDecor.end(),
                     [](const ItemDecorCfg& a, const ItemDecorCfg& b) { return a.isDone > b.isDone; });
}

}  // namespace game
