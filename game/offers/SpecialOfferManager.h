#pragma once
// Least form of the special offer's manager: its purchase record ("SpecialOffer_purchased" = 1 in the
// purchase store) and its daily reset.
#include "game/offers/OfferCardState.h"

namespace game {

class SpecialOfferManager : public OfferCardState<SpecialOfferManager> {
public:
    static void SaveData();
    // Zeroes the IAP store's "SpecialOffer_showed1" and "SpecialOffer_showed2".
    static void ResetData();
};

}  // namespace game
