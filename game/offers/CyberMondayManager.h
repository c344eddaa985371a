#pragma once
// Least form of the offer's manager: a purchase is recorded as "CyberMonday_purchased" = 1 in the
// purchase store.
#include "game/offers/OfferCardState.h"

namespace game {

class CyberMondayManager : public OfferCardState<CyberMondayManager> {
public:
    static void SaveData();
};

}  // namespace game
