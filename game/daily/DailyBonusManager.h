#pragma once
// Least form of the daily bonus: no bonus calendar runs yet, so it is never due. Static; main thread only.

namespace game {

class DailyBonusManager {
public:
    static bool CanAutoShowPopup() { return false; }
};

}  // namespace game
