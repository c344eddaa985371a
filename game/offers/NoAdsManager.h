#pragma once
// The no-ads offer: two packs side by side that remove interstitial ads. No timer: its button shows
// once an interstitial has been counted and stays until a no-ads pack is bought; from level 10 the
// map's chain opens it by one of three schedules counted in interstitials (`TypeAutoShowNoAds`).
// State in the IAP store, the interstitial counter in GameSetting (memory only); static, main thread.
#include <functional>
#include <string>

#include "game/offers/OfferKeys.h"
#include "game/offers/OfferPurchase.h"
#include "game/offers/OfferRow.h"

namespace game {

class NoAdsManager {
public:
    static constexpr OfferNames kNames{"NoAds", "NoAds", "Buy_NoAds_", "NoAds"};
    static constexpr int kAutoShowLevel = 10;
    // Catalogue items that are no-ads packages (the great-deals opener reads "NoAdsPackageNo_ads").
    static constexpr int kFirstPackage = 42, kLastPackage = 44;

    // The first card: row 1 of `NoAds` before any spend, else row 3.
    static const StoreItemData* Row1();
    // The second card: row 4 after any spend; before, row 5 for ad-monetised players, else row 2.
    static const StoreItemData* Row2();
    struct Data1 {
        static const StoreItemData* Row() { return Row1(); }
    };
    struct Data2 {
        static const StoreItemData* Row() { return Row2(); }
    };
    static inline const OfferRow<Data1> data1{};
    static inline const OfferRow<Data2> data2{};

    static bool CanShowButton();
    static bool CanAutoShowPopup();
    // Grants the bought row with a removal-of-ads item shown first.
    static void SetPurchased(const std::string& location, const StoreItemData& data,
                             std::function<void()> onHideCallBack);
    static void SaveData();
};

}  // namespace game
