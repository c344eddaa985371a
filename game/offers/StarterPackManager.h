#pragma once
// Least form of the offer's manager: a purchase is recorded as "StarterPack_purchased" = 1 in the
// purchase store.
#include "game/offers/OfferCardState.h"

namespace game {

class StarterPackManager : public OfferCardState<StarterPackManager> {
public:
    static void SaveData();
    // Starts the offer over: not bought, not shown yet, no end time.
    static void ResetData();
};

}  // namespace game
