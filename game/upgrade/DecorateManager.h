#pragma once
// The current hospital's decorations for the construction list: finished ones first, each group in
// table order, and the row the list scrolls to. Static, rebuilt by every sort; main thread only.
#include <vector>

#include "game/core/TableSharedRows.h"

namespace game {

class DecorateManager {
public:
    static inline std::vector<ItemDecorCfg> lstItemDecor;
    static inline int numItemDone = 0;

    static void SortListDecor();
};

}  // namespace game
