#pragma once
// The level each device showed last, per hospital (prefix "Level_Devices"), so a level-up animates
// once. Owned by the data model; main thread only.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class TableDevices : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "Level_Devices"; }
};

}  // namespace game
