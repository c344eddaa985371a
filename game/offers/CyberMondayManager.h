#pragma once
// Least form of the offer's manager: a purchase is recorded as "CyberMonday_purchased" = 1 in the
// purchase store.
#include "game/store/StoreItemData.h"

namespace game {

class CyberMondayManager {
public:
    // What the store cards read: not running, no end time (-1), an empty catalogue row.
    static inline bool running = false;
    static inline int timeLeft = -1;
    static inline StoreItemData data;
    static int GetTimeCountDown() { return timeLeft; }
    static bool CanShowButton() { return running; }
    // The arrival queue asks whether it is due; no offer schedule runs yet, so never.
    static bool CanAutoShowPopup() { return false; }
    static void SaveData();
};

}  // namespace game
