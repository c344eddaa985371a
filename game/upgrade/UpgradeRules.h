#pragma once
// The arithmetic of upgrades, apart from any store: a row's usable rank, the price of its next rank,
// the gems that stand in for missing coins, and the values a purchase writes. The upgrade rows and the
// tests use them; the saved values stay with GameData. Stateless.
#include <utility>

#include "game/upgrade/UpgradeData.h"

namespace game {

class UpgradeRules {
public:
    // The stored rank as the rows use it: truncated, kept within 1..MaxRank.
    static int RowRank(float stored, int maxRank);
    // Price of going from rank r to r + 1 with the steps of PlusPrice beyond the list (nurse, doctor,
    // device and revenue rows).
    static int NextPrice(const UpgradeItemData& row, int rank);
    // Price of rank r from the list alone (patience and automatic-device rows); 0 past the list.
    static int ListPrice(const UpgradeItemData& row, int rank);
    // Gems for `missing` coins at `coinsPerGem`: at least 1, else rounded halves to even.
    static int GemsForCoins(int missing, int coinsPerGem);
    // Slot count and work time of a device row after a purchase reached `newRank`, from the values
    // before it.
    static std::pair<float, float> DeviceAfter(const UpgradeItemData& row, int newRank, float slot,
                                               float time);
    // Coins of a revenue row after a purchase reached `newRank`, compounding on the stored coins.
    static float RevenueAfter(const UpgradeItemData& row, int newRank, float coins);
    // Patience value at `rank`, from the first list for the chairs and rows that read it.
    static float PatienceAt(const UpgradeItemData& row, int rank, bool firstList);
    // A doctor's healing seconds at `rank` for a level of difficulty `difficulty`.
    static int HealingTime(int rank, int difficulty, int base, int shortest);
};

}  // namespace game
