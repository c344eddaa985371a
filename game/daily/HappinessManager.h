#pragma once
// Least form of the happiness tasks' manager: only the daily reset.
namespace game {

class HappinessManager {
public:
    static void ResetData();
};

}  // namespace game
