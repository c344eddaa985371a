#pragma once
// Least form of the pick-one offer's manager: only its daily reset.
#include "game/store/StoreItemData.h"

namespace game {

class PickOneOfferManager {
public:
    // What the store cards read of the offer. No offer schedule runs yet: it is not running and has no
    // end time (-1); a purchase is recorded as "PickOne_purchased" = 1 in the purchase store.
    static inline bool running = false;
    static inline int timeLeft = -1;
    // The catalogue row of the offer's current pack (empty until an offer schedule sets it).
    static inline StoreItemData data;
    static int GetTimeCountDown() { return timeLeft; }
    static bool CanShowButton() { return running; }
    // The arrival queue asks whether it is due; no offer schedule runs yet, so never.
    static bool CanAutoShowPopup() { return false; }
    static void SaveData(int idPack);  // 4 = every pack
    static void ResetData();
    // Wins counted for the offer: the IAP store's "AutoShowPickOneLV".
    static int CoutWinLevel();
    static void CoutWinLevel(int value);
};

}  // namespace game
