#pragma once
// The offers' flags and counters in the IAP store, read as 0 (or the given default) before the stores
// exist; and the shared questions the offers' rules ask. Static; main thread.
#include "game/core/TableLevelUnlockFeature.h"
#include "game/offers/OfferTime.h"

namespace game {

class OfferKeys {
public:
    static int Get(const char* key, int defaultValue = 0);
    static void Set(const char* key, int value);
    // The player's current level is at least the feature's unlock level (closed without the table).
    static bool Unlocked(int TableLevelUnlockFeature::*level);
};

// An offer's `Time` and `GetTimeCountDown` over its end-time key `Offer::kTimeKey`.
template <class Offer>
class OfferTimer {
public:
    static std::string Time() { return OfferTime::Get(Offer::kTimeKey); }
    // `seconds` from now, a number as text.
    static void Time(const std::string& seconds) { OfferTime::Set(Offer::kTimeKey, seconds); }
    static int GetTimeCountDown() { return OfferTime::CountDown(Offer::kTimeKey); }
};

}  // namespace game
