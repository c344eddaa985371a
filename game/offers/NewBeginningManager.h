#pragma once
// Least form of the offer's manager: a purchase is recorded as "NewBeginning_purchased" = 1 in the
// purchase store.
#include "game/offers/OfferCardState.h"

namespace game {

class NewBeginningManager : public OfferCardState<NewBeginningManager> {
public:
    static void SaveData();
    // Starts the offer over: no end time, not bought, not renewed.
    static void ResetData();
};

}  // namespace game
