/*
 * Maps a store product id to the offer that sells it and runs that offer's own grant. Three
 * sources are tried in a fixed order: the catalogue lists, through a table pairing each list with
 * a tracking name and a grant; then the piggy bank's product; then pick-one packs 1 to 4. The name
 * lookup and the grant walk the same order, so the name returned for a product belongs to the
 * offer that would grant it. Each grant gets a null hide callback, since no popup is waiting on
 * it.
 */
#include "game/offers/OfferProducts.h"

#include "engine/core/Log.h"
#include "game/core/GameConfigManager.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/NeverGiveUpManager.h"
#include "game/offers/NewBeginningManager.h"
#include "game/offers/NoAdsManager.h"
#include "game/offers/PickOneOfferManager.h"
#include "game/offers/PiggyBankManager.h"
#include "game/offers/SaveMePack.h"
#include "game/offers/SpecialOfferManager.h"
#include "game/offers/StarterPackManager.h"

namespace game {
namespace {

// The list is a pointer to member, so it is applied to the catalogue the config holds at lookup
// time and no rows are kept here. The grants are lambdas without captures, which is what lets them
// convert to plain function pointers.
struct Owner {
    std::vector<StoreItemData> TableStore::*list;
    const char* tracking;
    void (*grant)(const StoreItemData& row);
};

// Every offer that sells through the purchase path; a later offer joins with its list and grant.
const Owner kOwners[] = {
    {&TableStore::StarterPack, StarterPackManager::kNames.tracking,
     [](const StoreItemData& row) { StarterPackManager::GrantRow(row, nullptr); }},
    {&TableStore::NewBeginning, NewBeginningManager::kNames.tracking,
     [](const StoreItemData& row) { NewBeginningManager::GrantRow(row, nullptr); }},
    {&TableStore::SpecialOffer, SpecialOfferManager::kNames.tracking,
     [](const StoreItemData& row) { SpecialOfferManager::GrantRow(row, nullptr); }},
    {&TableStore::DontGiveUp, DontGiveUpManager::kNames.tracking,
     [](const StoreItemData& row) { DontGiveUpManager::GrantRow(row, nullptr); }},
    {&TableStore::NeverGiveUp, NeverGiveUpManager::kNames.tracking,
     [](const StoreItemData& row) { NeverGiveUpManager::GrantRow(row, nullptr); }},
    {&TableStore::GreatDeals, GreatDealsManager::kNames.tracking,
     [](const StoreItemData& row) { GreatDealsManager::SetPurchasedPackItem(row, "", nullptr); }},
    {&TableStore::PickOne, PickOneOfferManager::kNames.tracking,
     [](const StoreItemData& row) { PickOneOfferManager::GrantRow(row, nullptr); }},
    {&TableStore::NoAds, NoAdsManager::kNames.tracking,
     [](const StoreItemData& row) { NoAdsManager::SetPurchased("Restored", row, nullptr); }},
    {&TableStore::SaveMe, SaveMePack::kNames.tracking,
     [](const StoreItemData& row) { SaveMePack::GrantRow(row, 0, nullptr); }},
};

// The piggy bank sells from its own table, not the catalogue.
bool IsPiggyBank(const std::string& productId) {
    // The empty test keeps an empty id from matching a piggy bank row that has no product set.
    return !productId.empty() && PiggyBankManager::Usable() && PiggyBankManager::data().Bundle == productId;
}

// The first match wins, in table order and then row order, so a product listed by two offers goes
// to the one earlier in kOwners. `owner` is written only on a match, and the result points into
// the catalogue itself.
const StoreItemData* Find(const std::string& productId, const Owner** owner) {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config || productId.empty()) return nullptr;
    for (const Owner& candidate : kOwners)
        for (const StoreItemData& row : config->tableStore.*candidate.list)
            if (row.Bundle == productId) {
                *owner = &candidate;
                return &row;
            }
    return nullptr;
}

}  // namespace

// The pick-one popup's packs live in their own table, not in the catalogue: pack id 1 to 4, or 0.
int PickOnePack(const std::string& productId) {
    // The id test sits in the loop condition, so an empty id skips the loop and gives 0 instead of
    // matching a pack without a product.
    for (int id = 1; !productId.empty() && id <= 4; ++id)
        if (const ItemPickOneOffer* pack = PickOneOfferManager::Pack(id);
            pack && pack->BundlePack == productId)
            return id;
    return 0;
}

const char* OfferProducts::OwnerOf(const std::string& productId) {
    const Owner* owner = nullptr;
    if (Find(productId, &owner)) return owner->tracking;
    if (IsPiggyBank(productId)) return PiggyBankManager::kNames.tracking;
    return PickOnePack(productId) ? PickOneOfferManager::kNames.tracking : nullptr;
}

bool OfferProducts::GrantByProductId(const std::string& productId) {
    const Owner* owner = nullptr;
    const StoreItemData* found = Find(productId, &owner);
    // No catalogue list holds the product here, so `owner` is still null and must not be read in
    // this branch or the next.
    if (!found && IsPiggyBank(productId)) {
        engine::Log::Info("Offers",
                          "a purchase of " + productId + " with no buy waiting goes to the piggy bank");
        PiggyBankManager::SetPurchased(nullptr);
        return true;
    }
    if (!found) {
        const int pack = PickOnePack(productId);
        if (!pack) return false;
        engine::Log::Info("Offers", "a purchase of " + productId + " with no buy waiting is pick-one pack " +
                                        std::to_string(pack));
        PickOneOfferManager::GrantPack(pack, nullptr);
        return true;
    }
    engine::Log::Info("Offers",
                      "a purchase of " + productId + " with no buy waiting goes to " + owner->tracking);
    // The copy lives until the grant returns, so the reference the grant receives does not depend
    // on the catalogue row staying in place.
    owner->grant(StoreItemData(*found));
    return true;
}

}  // namespace game
