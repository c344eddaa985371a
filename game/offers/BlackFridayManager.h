#pragma once
// Least form of the offer's manager: what the map's arrival queue asks of it. No offer schedule runs
// yet, so it is never due.

namespace game {

class BlackFridayManager {
public:
    static bool CanAutoShowPopup() { return false; }
};

}  // namespace game
