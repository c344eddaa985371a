#pragma once
// Least form of the offer's manager: a purchase is recorded as "NewBeginning_purchased" = 1 in the
// purchase store.
#include <string>

#include "game/offers/OfferCardState.h"

namespace game {

class NewBeginningManager : public OfferCardState<NewBeginningManager> {
public:
    // The arrival queue asks whether it is due; no offer schedule runs yet, so never.
    static bool CanAutoShowPopup() { return false; }
    // The sale shown on the offer's map button, in percent.
    static std::string Sale() { return std::to_string(data.Sale); }
    static void SaveData();
    // Starts the offer over: no end time, not bought, not renewed.
    static void ResetData();
};

}  // namespace game
