#pragma once
// Least form of the offer's manager: what the store cards read of it. No offer schedule runs yet, so it
// is not running and has no end time (-1); a purchase is recorded as
// "StarterPack_purchased" = 1 in the purchase store.
#include "game/store/StoreItemData.h"

namespace game {

class StarterPackManager {
public:
    static inline bool running = false;
    static inline int timeLeft = -1;
    // The catalogue row of the offer's current pack (empty until an offer schedule sets it).
    static inline StoreItemData data;
    static int GetTimeCountDown() { return timeLeft; }
    static bool CanShowButton() { return running; }
    static void SaveData();
    // Starts the offer over: not bought, not shown yet, no end time.
    static void ResetData();
};

}  // namespace game
