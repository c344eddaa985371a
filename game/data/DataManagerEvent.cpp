/*
 * Picks the one event that tells listeners a reward type's stored value changed. Several types
 * share an event, so a listener learns only that something in the group moved and must re-read the
 * whole group.
 */
#include "game/data/DataManagerEvent.h"

namespace game {

void DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::COIN:
        case REWARD_TYPE::GEM:
            onCurrencyChange.Raise();
            break;
        case REWARD_TYPE::HEART:
            onHeartChange.Raise();
            break;
        case REWARD_TYPE::INFINITY_HEART:
            onInfinityHeartChange.Raise();
            break;
        case REWARD_TYPE::FREEZE:
        case REWARD_TYPE::ROCKET:
        case REWARD_TYPE::ROBOTSERVICE:
        case REWARD_TYPE::NMT:
        case REWARD_TYPE::NMC:
        case REWARD_TYPE::PATIENCE:
        case REWARD_TYPE::NSC:
            onBoostChange.Raise();
            break;
        case REWARD_TYPE::POINT_SSP:
            onSSPPointChange.Raise();
            break;
        case REWARD_TYPE::RANK_SSP:
            onSSPLevelChange.Raise();
            break;
        // A reward type without its own case ends here silently, so screens showing it get no
        // signal from this call.
        default:
            break;
    }
}

}  // namespace game
