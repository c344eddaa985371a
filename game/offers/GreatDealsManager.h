#pragma once
// Least form of the great deals' manager: its daily reset and the current pack's tier. The reset does
// not set the deal's new end time ("GreatDeals_time"), which needs the current pack's duration.
namespace game {

class GreatDealsManager {
public:
    // What the store cards read of the offer. No offer schedule runs yet: it is not running and has no
    // end time (-1); a purchase is recorded as "GreatDeals_purchased" = 1 in the purchase store.
    static inline bool running = false;
    static inline int timeLeft = -1;
    static int GetTimeCountDown() { return timeLeft; }
    static bool CanShowButton() { return running; }
    // The arrival queue asks whether it is due; no offer schedule runs yet, so never. The real test makes
    // a one-shot record, so the questions are counted.
    static bool CanAutoShowPopup() {
        ++autoShowAsked;
        return false;
    }
    static inline int autoShowAsked = 0;
    static void SaveData();
    static void ResetData();
    // The current pack's tier as stored, the IAP store's "IDPackGreatDeal" (1 when unset); the
    // purchase history does not raise it here.
    static int data();
};

}  // namespace game
