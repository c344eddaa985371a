#pragma once
// Least form of the device book's decoration test: whether the current hospital's sorted decoration
// list holds an item the player's level has unlocked but that is not built yet (the map's device dot
// asks it). Static; main thread only.

namespace game {

class AchievementController {
public:
    static bool CheckShowNotiDeco();
};

}  // namespace game
