#pragma once
// The out-of-coins store's conversion panel: the missing coins and their gem price (or, once no coin is
// missing, the upgrade's own price) on one button that completes the waiting upgrade, or sends the
// player to the full store when the gems fall short. A component in the store's template; main thread.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class CoinConvert final : public engine::ComponentOf<CoinConvert> {
public:
    const char* TypeName() const override { return "CoinConvert"; }

    engine::Handle<engine::Text> txtCurrency;
    engine::Handle<engine::GameObject> txtContent;
    engine::Handle<engine::Text> txtGemConvert;
    engine::Handle<engine::Button> btnConvert;
    engine::Handle<engine::Image> imgGem;
    engine::Handle<engine::GameObject> grPriceGem, grUpgrade;

    void SetUI(int insufficientCurrency, std::function<void()> action, int currentPrice);

    // Gems for missing coins at `coinsPerGem`: at least 1 for any shortage, else the quotient rounded
    // half to even; 0 for none. A rate below 1 (bad data) prices one gem per coin.
    static int GemPrice(int missingCoins, int coinsPerGem);
    // The same at the configuration's rate.
    static int GemPrice(int missingCoins);
    // Opens the full store on its full view, handing it the out-of-coins store's hide callback, and
    // closes the out-of-coins store. gemTab: also the gem tab look.
    static void GoToStore(bool gemTab);

private:
    void Bind(std::function<void()> onClick);
};

}  // namespace game
