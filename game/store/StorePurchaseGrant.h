#pragma once
// What a real-money purchase of a catalogue row grants, shared by the store cells and by purchases that
// arrive with no buy waiting: the row's rewards (doubled on the first purchase where the configuration
// says so) granted with the change events off, the reward popup whose flights raise them, the spend
// totals and the purchase count. Static; main thread only.
#include <functional>
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/store/StoreItemData.h"

namespace game {

class StorePurchaseGrant {
public:
    // No purchase yet and the first-purchase bonus switched on: rows without a discount double, and
    // coin packs double when the A/B switch extends it to them (whatever their discount).
    static bool NoPurchaseYet();
    static bool Doubling(const StoreItemData& row);
    static bool CoinPackDoubling();
    // The row's rewards as new items, each quantity doubled when `doubled`.
    static std::vector<GameRewardItem> Rewards(const StoreItemData& row, bool doubled);

    // Grants a bought row; `coinPack` picks the coin-pack rule and sources. setPurchased runs after the
    // grant, before the reward popup opens. Returns whether the first-purchase doubling applied.
    static bool Grant(const StoreItemData& row, bool coinPack, const std::function<void()>& setPurchased);

    // The catalogue row sold under a product id (store lists in load order, then the season pass), or
    // null; coinPack tells whether it is a coin pack.
    static const StoreItemData* FindRow(const std::string& productId, bool* coinPack = nullptr);
    // Grants a purchase no buy waited for, as the row its product id sells, and records the sale of
    // the offer that row belongs to; false when no row sells that product.
    static bool GrantByProductId(const std::string& productId);
    // A feature that sells products of its own and grants a restored purchase of one (true when it did);
    // asked before the offers and the catalogue.
    using ProductOwner = bool (*)(const std::string& productId);
    static void AddProductOwner(ProductOwner owner);
};

}  // namespace game
