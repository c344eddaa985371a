#pragma once
// The special offer's popup: header with the sale, each coin or gem reward in a cell with its own icon,
// the other rewards in a second group, the live countdown and the buy button; the top bar shows coins
// and gems only. Owned by the popup opener.
#include "engine/render/Sprite.h"
#include "game/core/SceneInstance.h"
#include "game/offers/OfferPopup.h"

namespace game {

class SpecialOfferController final : public OfferPopup {
public:
    const char* TypeName() const override { return "SpecialOfferController"; }
    static SpecialOfferController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Text> txtCoinGem, txtBoost;
    engine::Handle<engine::Image> imgCoinGem, imgBoost;
    engine::Handle<engine::GameObject> groupCoinGem, groupReward1, groupBoost, groupReward2;
    engine::Sprite sprCoin, sprGem;

protected:
    void Awake() override;
    const OfferNames& Names() const override;
    int SecondsLeft() const override;
    void Fill() override;
    std::function<void(std::function<void()>)> Grant() const override;
    bool ShowsLives() const override { return false; }

private:
    static inline SceneInstance<SpecialOfferController> instance_;
};

}  // namespace game
