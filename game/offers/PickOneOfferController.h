#pragma once
// The pick-one popup: four cards, packs 1 to 3 with their own rewards and the all-in-one card whose
// rewards are drawn in its template; each card's price follows the store's price refresh. The cards
// open one after another with a small overshoot. Owned by the popup opener.
#include <vector>

#include "game/core/SceneInstance.h"
#include "game/offers/OfferPopup.h"
#include "game/offers/TablePickOneOffer.h"

namespace game {

class PickOneOfferController final : public OfferPopup {
public:
    const char* TypeName() const override { return "PickOneOfferController"; }
    static PickOneOfferController* Instance() { return instance_.Get(); }

    // Index 0 to 2 are packs 1 to 3, index 3 the all-in-one card.
    std::vector<engine::Handle<engine::GameObject>> groupCoinGem, groupBoost, itemCoinGem, itemBoost, Sale;
    std::vector<engine::Handle<engine::Text>> txtCoinGem, txtBoost, txtPrice, txtSale;
    std::vector<engine::Handle<engine::Image>> imgCoinGem, imgBoost;
    std::vector<engine::Handle<engine::Button>> btnBuy;
    engine::Handle<engine::Text> txtCountime;
    std::vector<engine::Handle<engine::GameObject>> lstPack;
    ItemPickOneOffer pack;  // the row being bought

    void OnClickBtnBuy(int idPack);
    void SetUIReward();
    void RefreshPriceButton() override;
    void PlayShowPopupAnimation(const std::vector<engine::Handle<engine::GameObject>>& list);
    void HidePopup() { PopWindowsBase::OnHide(false); }

protected:
    void Awake() override;
    void OnEnable() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    const OfferNames& Names() const override { return names_; }
    int SecondsLeft() const override;
    void Fill() override { SetUIReward(); }
    std::function<void(std::function<void()>)> Grant() const override;
    bool HandsOverToMoreGems() const override { return !isBuy; }

private:
    std::string location_ = "PickOneOffer";
    OfferNames names_{"PickOneOffer", "PickOneOffer", "PickOneOffer", "PickOneOffer"};
    std::vector<engine::Handle<engine::GameObject>> cells_;
    static inline SceneInstance<PickOneOfferController> instance_;
};

}  // namespace game
