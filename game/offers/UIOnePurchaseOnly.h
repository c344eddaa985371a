#pragma once
// Least form of the one-purchase offer popup: only its first-session-of-the-day flag, a device-local
// preference entry ("FirstSessionOfDay") that is never synchronised.
namespace game {

class UIOnePurchaseOnly {
public:
    static bool isFirstSessionOfDay();
    static void isFirstSessionOfDay(bool value);
    // The arrival queue asks whether the offer is due; it has no schedule yet, so never.
    static bool CanShowPopup() { return false; }
};

}  // namespace game
