#pragma once
// Puts the timed offers in the states their rules read, the way the game stores them: open feature
// gates, catalogue rows, end times on the game clock and bought marks. For tests of the screens that
// show offers (map buttons, store cards) as well as the offers' own.
#include <string>
#include <vector>

#include "game/core/GameConfigManager.h"
#include "game/offers/OfferKeys.h"
#include "game/offers/OfferTime.h"
#include "game/store/StoreItemData.h"

namespace offertest {

inline game::GameConfigManager& Config() { return *game::GameConfigManager::Instance(); }

// Every timed offer's unlock level is 0, and hospital 1's starter pack no longer waits for great deals
// (the special offer still does: once it may run, it arms itself at its first question).
inline void OpenGates() {
    auto& unlock = Config().tableLevelUnlockFeature;
    unlock.Level_unlock_Starting = unlock.Level_unlock_NewBegin = unlock.Level_unlock_SpecialOffer = 0;
    unlock.Level_unlock_DontGiveUp = unlock.Level_unlock_NeverGiveUp = 0;
    game::OfferKeys::Set("GreatDeals_purchased_2", 1);
}

// The offer's period ends `seconds` from now.
inline void EndIn(const char* timeKey, int seconds) {
    game::OfferTime::Set(timeKey, std::to_string(seconds));
}

// An offer runs for `seconds` more, or (running false) is closed by its bought mark.
inline void Running(const char* timeKey, const char* boughtKey, bool running, int seconds = 3600) {
    OpenGates();
    if (running)
        EndIn(timeKey, seconds);
    else
        game::OfferKeys::Set(boughtKey, 1);
}
inline void StarterPack(bool running, int seconds = 3600) {
    Running("StarterPack_time", "StarterPack_purchased", running, seconds);
}
inline void NewBeginning(bool running, int seconds = 3600) {
    Running("NewBeginning_time", "NewBeginning_purchased", running, seconds);
}
inline void SpecialOffer(bool running, int seconds = 3600) {
    game::OfferKeys::Set("GreatDeals_purchased_3", 1);
    Running("SpecialOffer_time", "SpecialOffer_purchased", running, seconds);
}
// The don't-give-up button only reads its period.
inline void DontGiveUp(bool running, int seconds = 3600) {
    OpenGates();
    if (running)
        EndIn("DontGiveUp_time", seconds);
    else
        game::OfferTime::Clear("DontGiveUp_time");
}

}  // namespace offertest
