#pragma once
// Least form of the special offer's manager: only its daily reset.
namespace game {

class SpecialOfferManager {
public:
    // Zeroes the IAP store's "SpecialOffer_showed1" and "SpecialOffer_showed2".
    static void ResetData();
};

}  // namespace game
