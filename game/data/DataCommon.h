#pragma once
// The catch-all store (prefix "common") of the features' counters, flags, times, profile and sound
// settings; the features own its keys. Owned by the data model; main thread only.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class DataCommon : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "common"; }
};

}  // namespace game
