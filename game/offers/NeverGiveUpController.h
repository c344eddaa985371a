#pragma once
// The never-give-up popup, opened from its map button: header in capitals, coins, gems and unlimited
// lives as small cells in the first group, the other rewards as large cells in the second, the live
// countdown and the buy button. Owned by the popup opener.
#include "game/core/SceneInstance.h"
#include "game/offers/OfferPopup.h"

namespace game {

class NeverGiveUpController final : public OfferPopup {
public:
    const char* TypeName() const override { return "NeverGiveUpController"; }
    static NeverGiveUpController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Text> txtCoinGem, txtBoost;
    engine::Handle<engine::Image> imgCoinGem, imgBoost;
    engine::Handle<engine::GameObject> groupCoinGem, groupBoost, groupReward1, groupReward2;

protected:
    void Awake() override;
    const OfferNames& Names() const override;
    int SecondsLeft() const override;
    void Fill() override;
    std::function<void(std::function<void()>)> Grant() const override;

private:
    static inline SceneInstance<NeverGiveUpController> instance_;
};

}  // namespace game
