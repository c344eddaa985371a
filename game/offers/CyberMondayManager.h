#pragma once
// Least form of the offer's manager: a purchase is recorded as "CyberMonday_purchased" = 1 in the
// purchase store.
#include "game/offers/OfferCardState.h"

namespace game {

class CyberMondayManager : public OfferCardState<CyberMondayManager> {
public:
    // The arrival queue asks whether it is due; no offer schedule runs yet, so never.
    static bool CanAutoShowPopup() { return false; }
    static void SaveData();
};

}  // namespace game
