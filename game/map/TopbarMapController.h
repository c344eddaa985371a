#pragma once
// Least form of the top bar's view: its presence, the closing of its key/card info panel, the anchors
// the reward flights aim at with the images whose size the flying icons take, the reward-box icon that
// stands in for every other reward, and the counter refreshes the flights and boxes ask for.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class TopbarMapController final : public engine::ComponentOf<TopbarMapController> {
public:
    const char* TypeName() const override { return "TopbarMapController"; }
    static TopbarMapController* Instance() { return instance_.Get(); }

    bool infoKeyCardShown = false;
    void HideInfoKeyCard() { infoKeyCardShown = false; }

    // Shows the current world map's decoration-card count in the card text (TopbarMapController.cpp).
    void UpdateCard();
    engine::Handle<engine::Text> txtCard;

    engine::Handle<engine::GameObject> transformHeart, transformCoin, transformGem;
    engine::Handle<engine::Image> imgHeart, imgCoin, imgGem;
    engine::Handle<engine::GameObject> objbox;
    engine::Handle<engine::Text> txtKey;

    // Re-reads the counters it shows (here the card count) and hides objbox; counted so a caller can
    // see that it happened.
    void UpdateFullTopbar();
    int fullRefreshes = 0;
    // The key counter: keys of the current world map "/" the goal of the key box.
    void UpdateKey();
    // The layout asked for, in argument order (coin, gem, heart, usd, card, blockClick, key, smile).
    void ShowTopbarCustom(bool showCoin, bool showGem, bool showHeart, bool showUsd, bool showCard,
                          bool blockClick, bool showKey, bool showSmile);
    std::vector<bool> customLayout;

protected:
    void Awake() override {
        if (!instance_) instance_ = this;
    }

private:
    static inline engine::Handle<TopbarMapController> instance_;
};

}  // namespace game
