#pragma once
// The don't-give-up popup: its pack is its own copy, built when the popup is created from the offer's
// row and the lose-kind rewards of the last loss, and that copy is what a purchase grants (the shared
// catalogue row is never written). Only the lose-kind rewards are drawn. Owned by the popup opener.
#include <vector>

#include "game/core/SceneInstance.h"
#include "game/offers/OfferPopup.h"
#include "game/offers/TableRewardDontGiveUp.h"

namespace game {

class DontGiveUpController final : public OfferPopup {
public:
    const char* TypeName() const override { return "DontGiveUpController"; }
    static DontGiveUpController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Text> txtCoin, txtGem, txtBoost;
    engine::Handle<engine::Image> imgBoost;
    engine::Handle<engine::GameObject> itemboost, contentBoost;
    ItemRewardDontGiveUp datareward;
    // The pack this popup sells.
    const std::vector<GameRewardItem>& pack() const { return pack_; }

    // Refreshes the map's button, then hides the popup.
    void Close();

protected:
    void Awake() override;
    const OfferNames& Names() const override;
    int SecondsLeft() const override;
    void Fill() override;
    std::function<void(std::function<void()>)> Grant() const override;

private:
    std::vector<GameRewardItem> pack_;
    static inline SceneInstance<DontGiveUpController> instance_;
};

}  // namespace game
