#pragma once
// Least form of the great deals' manager: its daily reset and the current pack's tier. The deal's new
// end time ("GreatDeals_time") needs the current pack's duration and is left to the offers subsystem.
namespace game {

class GreatDealsManager {
public:
    static void ResetData();
    // The current pack's tier, the IAP store's "IDPackGreatDeal" (1 when unset). The offers subsystem
    // raises the tier by the purchase history before returning the pack's row.
    static int data();
};

}  // namespace game
