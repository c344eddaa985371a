#pragma once
// Change events of the stores, without arguments: they tell the screens to re-read a value (coins and
// gems, boost counts, lives, the unlimited-lives period, season-pass points and level, the player
// segment, a finished happiness task). Raised after the store has written the new value; the listener
// reads the stores itself. Static; raises run synchronously in the caller's frame, oldest subscriber
// first. Independent of the event bus.
#include "game/core/Enums.h"
#include "game/core/MulticastEvent.h"

namespace game {

class DataManagerEvent {
public:
    using OnCurrencyChange = Delegate<>;
    using OnBoostChange = Delegate<>;
    using OnHeartChange = Delegate<>;
    using OnInfinityHeartChange = Delegate<>;
    using OnSSPPointChange = Delegate<>;
    using OnSSPLevelChange = Delegate<>;
    using OnTypeUserChange = Delegate<>;
    using OnHappinessTaskComplete = Delegate<>;

    static inline MulticastEvent<> onCurrencyChange;
    static inline MulticastEvent<> onBoostChange;
    static inline MulticastEvent<> onHeartChange;
    static inline MulticastEvent<> onInfinityHeartChange;
    static inline MulticastEvent<> onSSPPointChange;
    static inline MulticastEvent<> onSSPLevelChange;
    static inline MulticastEvent<> onTypeUserChange;
    static inline MulticastEvent<> onHappinessTaskComplete;

    // The event of a reward type: coins and gems, lives, the unlimited period, the boosts kept as
    // counts (5 to 7 and 16 to 19; the timed boosts 12 to 15 raise nothing), season-pass points and
    // level. Every other type raises nothing.
    static void RaiseCurrencyEvents(REWARD_TYPE type);
    static void RaiseOnTypeUserChange() { onTypeUserChange.Raise(); }
    static void RaiseOnHappinessTaskComplete() { onHappinessTaskComplete.Raise(); }
};

}  // namespace game
