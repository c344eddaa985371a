/*
 * Holds the arithmetic of the upgrade table: ranks, prices, the gem exchange and the values a
 * purchase leads to. The functions keep no state and work only on the row and numbers passed in.
 * Ranks count from 1 and lists from 0, so list reads use rank - 1 and go through At, which logs
 * and gives 0 outside the list.
 */
#include "game/upgrade/UpgradeRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr const char* kCategory = "Upgrade";

// Entry i of a list; 0 (logged) past its end, which a table checked at load never reaches.
int At(const std::vector<int>& list, int i, const char* field, const UpgradeItemData& row) {
    if (i >= 0 && i < static_cast<int>(list.size())) return list[static_cast<std::size_t>(i)];
    engine::Log::Error(kCategory, row.Group + " row " + std::to_string(row.ID) + ": no " + field + "[" +
                                      std::to_string(i) + "]");
    return 0;
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
float RoundHalfEven(double v) { return static_cast<float>(std::nearbyint(v)); }

}  // namespace

int UpgradeRules::RowRank(float stored, int maxRank) {
    // The cast drops any fraction. The inner max keeps the upper bound at 1 or more, because
    // std::clamp is undefined when its bounds cross.
    return std::clamp(static_cast<int>(stored), 1, std::max(1, maxRank));
}

// With Price {100, 200, 300} and PlusPrice 50, rank 2 costs 200 and rank 5 costs 300 + 2 * 50 =
// 400.
int UpgradeRules::NextPrice(const UpgradeItemData& row, int rank) {
    const int n = static_cast<int>(row.Price.size());
    if (n == 0) return 0;
    if (rank <= n) return At(row.Price, rank - 1, "Price", row);
    // 32-bit arithmetic, wrapping as the stored format's ints do.
    const auto steps = static_cast<std::uint32_t>(rank - n);
    return static_cast<int>(static_cast<std::uint32_t>(row.Price.back()) +
                            static_cast<std::uint32_t>(row.PlusPrice) * steps);
}

// Unlike NextPrice, a rank past the list is an error here and gives 0.
int UpgradeRules::ListPrice(const UpgradeItemData& row, int rank) {
    return At(row.Price, rank - 1, "Price", row);
}

int UpgradeRules::GemsForCoins(int missing, int coinsPerGem) {
    if (coinsPerGem <= 0) {
        engine::Log::Error(kCategory, "no coins-per-gem rate: one gem per missing coin");
        return missing;
    }
    const float a = static_cast<float>(missing) / static_cast<float>(coinsPerGem);
    // Keeps a small shortage from rounding down to no gems: 30 missing at 100 per gem costs 1,
    // while 250 gives 2.5 and costs 2.
    if (a > 0 && a < 1) return 1;
    return static_cast<int>(RoundHalfEven(static_cast<double>(a)));
}

// Returns the slot and time values, of which one changes. With Property1 {2, 3} and Property2 {10,
// 20}, r = 2 sets the slot value to 3, and r = 3 moves on to Property2[0], cutting a time of 10 to
// 9.
std::pair<float, float> UpgradeRules::DeviceAfter(const UpgradeItemData& row, int r, float slot, float time) {
    const int a = static_cast<int>(row.Property1.size());
    const int b = static_cast<int>(row.Property2.size());
    auto cut = [&](int i) {
        return time * (1.f - static_cast<float>(At(row.Property2, i, "Property2", row)) / 100.f);
    };
    if (a < 2 && b > 1) return {slot, cut(r - 1)};
    if (a >= 2 && b <= 1) return {static_cast<float>(At(row.Property1, r - 1, "Property1", row)), time};
    if (r > a) return {slot, cut(r - a)};
    return {static_cast<float>(At(row.Property1, r - 1, "Property1", row)), time};
}

// 50 coins with a Property1 entry of 25 give 62.5, which rounds to 62.
float UpgradeRules::RevenueAfter(const UpgradeItemData& row, int r, float coins) {
    const float rise = static_cast<float>(At(row.Property1, r - 1, "Property1", row)) / 100.f + 1.f;
    return RoundHalfEven(static_cast<double>(coins * rise));
}

float UpgradeRules::PatienceAt(const UpgradeItemData& row, int rank, bool firstList) {
    // The row with ID 1 reads Property1 whatever the caller asks for.
    const bool first = firstList || row.ID == 1;
    return static_cast<float>(
        At(first ? row.Property1 : row.Property2, rank - 1, first ? "Property1" : "Property2", row));
}

// With d = 3, B = 10 and M = 4, r = 1 gives 30, r = 3 gives 10, r = 5 gives 8, and r = 12 stops at
// the floor of 4.
int UpgradeRules::HealingTime(int r, int d, int B, int M) {
    if (r < d) return (d - r + 1) * B;
    if (r == d) return B;
    return std::max(B + d - r, M);
}

}  // namespace game
