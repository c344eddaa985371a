#pragma once
// Least form of the black-friday offer's manager: no holiday window runs yet, so its button never shows
// and the map's arrival queue never finds it due.
#include "game/store/StoreItemData.h"

namespace game {

class BlackFridayManager {
public:
    // What the store cards read: not running, no end time (-1), an empty catalogue row.
    static inline bool running = false;
    static inline int timeLeft = -1;
    static inline StoreItemData data;
    static int GetTimeCountDown() { return timeLeft; }
    static bool CanShowButton() { return running; }
    static bool CanAutoShowPopup() { return false; }
};

}  // namespace game
