#pragma once
// Least form of the emergency-rush event's store (prefix "EventEmergencyRush"). Its event records, kept by
// the live-events subsystem, are cached there and dropped on every reload. Owned by the data model; main
// thread only.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class DataEmergencyRush : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "EventEmergencyRush"; }
};

}  // namespace game
