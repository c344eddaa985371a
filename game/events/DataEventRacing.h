#pragma once
// Least form of the racing event's store (prefix "event_racing"). Its event records, kept by the live-events
// subsystem, are cached there and dropped on every reload. Owned by the data model; main thread only.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class DataEventRacing : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "event_racing"; }
};

}  // namespace game
