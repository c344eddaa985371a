#pragma once
// Least form of the emergency-rush event's manager: the hospital its running event is played in (0
// when none). The live-events subsystem replaces it with the schedule, scores and claims.
namespace game {

class EventEmergencyRushManager {
public:
    static inline int IDEvent = 0;
};

}  // namespace game
