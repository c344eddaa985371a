#pragma once
// Least form of the black-friday offer's manager: no holiday window runs yet, so its button never shows
// and the map's arrival queue never finds it due.
#include "game/offers/OfferCardState.h"

namespace game {

class BlackFridayManager : public OfferCardState<BlackFridayManager> {
public:
    static bool CanAutoShowPopup() { return false; }
};

}  // namespace game
