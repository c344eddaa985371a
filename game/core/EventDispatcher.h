#pragma once
// The game's one event bus: a priority dispatcher keyed by EventName whose data is any single value
// (nothing, an int, a scene object, or a pair of an int and a scene object; each event fixes its own).
// Everyone registers with priority 0, so the listeners of an event run newest first. Created on first
// use, before any registration, and kept for the life of the process. Main thread only.
#include <any>

#include "game/core/Enums.h"
#include "game/core/PriorityEventDispatcher.h"

namespace game {

// Compares and hashes event names as plain integers.
struct EventTypeComparer {
    bool Equals(EventName x, EventName y) const { return x == y; }
    int GetHashCode(EventName t) const { return static_cast<int>(t); }
};

class EventDispatcher : public PriorityEventDispatcher<EventName, std::any, EventTypeComparer> {
public:
    static EventDispatcher& Instance();

private:
    EventDispatcher() = default;
};

}  // namespace game
