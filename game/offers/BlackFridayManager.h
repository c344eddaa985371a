#pragma once
// Least form of the black-friday offer's manager: no holiday window runs yet.
#include "game/offers/OfferCardState.h"

namespace game {

class BlackFridayManager : public OfferCardState<BlackFridayManager> {};

}  // namespace game
