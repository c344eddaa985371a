#pragma once
// A store of the data model (prefix "Unlock_Feature") that holds no keys in use; it is still saved,
// pushed and reloaded with the others.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class TableBoost : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "Unlock_Feature"; }
};

}  // namespace game
