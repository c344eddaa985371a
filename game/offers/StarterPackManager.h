#pragma once
// Least form of the offer's manager: a purchase is recorded as "StarterPack_purchased" = 1 in the
// purchase store.
#include "game/offers/OfferCardState.h"

namespace game {

class StarterPackManager : public OfferCardState<StarterPackManager> {
public:
    // The arrival queue asks whether it is due; no offer schedule runs yet, so never.
    static bool CanAutoShowPopup() { return false; }
    static void SaveData();
    // Starts the offer over: not bought, not shown yet, no end time.
    static void ResetData();
};

}  // namespace game
