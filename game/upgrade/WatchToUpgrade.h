#pragma once
// Coins for a rewarded ad, offered in the small out-of-coins store: the number of coins by the player's
// segment, and the button that plays the ad, greyed once today's views reach the limit. A scene
// component in the store's layout, owned with it; the grant waits for the end of the frame.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/TextStyle.h"

namespace game {

class WatchToUpgrade final : public engine::ComponentOf<WatchToUpgrade> {
public:
    const char* TypeName() const override { return "WatchToUpgrade"; }
    static constexpr const char* kCountKey = "UpgradeAdsCoinCount";
    static constexpr const char* kLocation = "Click_BtnWatchAds_Upgrade";

    engine::Handle<engine::Text> txtSale, txtCoin;
    engine::Handle<engine::Button> btnConvert;
    std::string btnDeActive;
    engine::Handle<TextStyle> txtWatchAds;
    float index = 0;

    void SetUI();

private:
    void OnClickConvert();
    engine::Routine GrantAtEndOfFrame();
};

}  // namespace game
