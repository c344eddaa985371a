#pragma once
// What the store cards read of an offer whose schedule is not run yet: it is not running and has no end
// time (-1). One copy of these fields per offer manager (the template parameter keeps them apart).
#include "game/store/StoreItemData.h"

namespace game {

template <class Offer>
class OfferCardState {
public:
    static inline bool running = false;
    static inline int timeLeft = -1;
    // The catalogue row of the offer's current pack (empty until an offer schedule sets it).
    static inline StoreItemData data;
    static int GetTimeCountDown() { return timeLeft; }
    static bool CanShowButton() { return running; }
};

}  // namespace game
