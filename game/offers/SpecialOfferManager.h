#pragma once
// Least form of the special offer's manager: only its daily reset.
#include "game/store/StoreItemData.h"

namespace game {

class SpecialOfferManager {
public:
    // What the store cards read of the offer. No offer schedule runs yet: it is not running and has no
    // end time (-1); a purchase is recorded as "SpecialOffer_purchased" = 1 in the purchase store.
    static inline bool running = false;
    static inline int timeLeft = -1;
    // The catalogue row of the offer's current pack (empty until an offer schedule sets it).
    static inline StoreItemData data;
    static int GetTimeCountDown() { return timeLeft; }
    static bool CanShowButton() { return running; }
    static void SaveData();
    // Zeroes the IAP store's "SpecialOffer_showed1" and "SpecialOffer_showed2".
    static void ResetData();
};

}  // namespace game
