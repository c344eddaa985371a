#pragma once
// The upgrade subsystem's table in the configuration manager: the current hospital's upgrade table (not
// loaded at start), set by the level choices and read under the manager's field name.
#include "game/upgrade/UpgradeData.h"

namespace game {

struct UpgradeConfigTables {
    UpgradeData upgradeData;
};

}  // namespace game
