#pragma once
// Least form of the happiness-task store (prefix "Happiness"; task records in the preference entry
// "Happiness"). Owned by the data model.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class DataHappinessTask : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "Happiness"; }
};

}  // namespace game
