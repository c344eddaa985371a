#pragma once
// Least form of the racing event's manager: the racing points gathered in the running level.
namespace game {

class EventRacingManager {
public:
    static inline int score = 0;
};

}  // namespace game
