#pragma once
// Least form of the great deals' manager: its daily reset and the current pack's tier. The reset does
// not set the deal's new end time ("GreatDeals_time"), which needs the current pack's duration.
namespace game {

class GreatDealsManager {
public:
    static void ResetData();
    // The current pack's tier as stored, the IAP store's "IDPackGreatDeal" (1 when unset); the
    // purchase history does not raise it here.
    static int data();
    // Whether the deals' map button may show; always false until the deals are built.
    static bool CanShowButton() { return false; }
};

}  // namespace game
