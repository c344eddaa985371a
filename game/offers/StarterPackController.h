#pragma once
// The starter pack's popup: header with the sale, coin and gem cells first, the other rewards in a
// second group, the live countdown (stopped when the popup is disabled) and the buy button. Owned by
// the popup opener.
#include "game/core/SceneInstance.h"
#include "game/offers/OfferPopup.h"

namespace game {

class StarterPackController final : public OfferPopup {
public:
    const char* TypeName() const override { return "StarterPackController"; }
    static StarterPackController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Text> txtCoinGem, txtBoost;
    engine::Handle<engine::Image> imgCoinGem, imgBoost;
    engine::Handle<engine::GameObject> groupCoinGem, groupBoost, groupReward1, groupReward2;

protected:
    void Awake() override;
    const OfferNames& Names() const override;
    int SecondsLeft() const override;
    void Fill() override;
    std::function<void(std::function<void()>)> Grant() const override;
    bool StopCountdownOnDisable() const override { return true; }

private:
    static inline SceneInstance<StarterPackController> instance_;
};

}  // namespace game
