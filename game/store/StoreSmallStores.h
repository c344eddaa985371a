#pragma once
// Least forms of the two small shortage stores. StoreSmallController (gem shortage) keeps the missing
// gems it was given; StoreAISmallController (out of coins, over the upgrade screen) keeps the gem
// price, the upgrade's coin price, the missing coins and the action that completes the upgrade; it
// never runs the action (nothing is sold or converted yet). Owned by the popup opener like any popup.
#include <functional>

#include "game/popups/LeastPopup.h"
#include "game/store/IAPController.h"

namespace game {

class StoreSmallController final : public LeastPopupOf<StoreSmallController> {
public:
    const char* TypeName() const override { return "StoreSmallController"; }
    void SetData(int gem) { this->gem = gem; }
    int gem = 0;
};

class StoreAISmallController final : public LeastPopupOf<StoreAISmallController> {
public:
    const char* TypeName() const override { return "StoreAISmallController"; }
    void OutOfGem(int gem, int price, int insufficientCurrency, std::function<void()> action) {
        _Gem = gem;
        currentPrice = price;
        _insufficientCurrency = insufficientCurrency;
        actionRepeat = std::move(action);
    }
    int _Gem = 0;
    int currentPrice = 0;
    int _insufficientCurrency = 0;
    std::function<void()> actionRepeat;
};

}  // namespace game
