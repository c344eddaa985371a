#pragma once
// The daily bonus calendar's store (prefix "daily_bonus"); no keys of its own. Owned by the data model.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class DataDailyBonus : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "daily_bonus"; }
};

}  // namespace game
