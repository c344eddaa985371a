#pragma once
// The no-ads popup: two cards (NoAdsItem) side by side, each selling its own no-ads pack; no countdown.
// Each opening is counted in the device-local preference "numshowNoAds" (cleared by a purchase) and in
// the happiness task that asks for it. Owned by the popup opener.
#include "game/core/SceneInstance.h"
#include "game/offers/OfferPopup.h"

namespace game {

class NoAdsController final : public OfferPopup {
public:
    const char* TypeName() const override { return "NoAdsController"; }
    static NoAdsController* Instance() { return instance_.Get(); }
    static constexpr const char* kShowsKey = "numshowNoAds";

    int numshowNoAds = 0;

    // A card's buy button: buys the card's row through the popup.
    void BuyCard(const StoreItemData& row);
    // Hides without running the hide callback.
    void OnHide() { PopWindowsBase::OnHide(false); }
    using PopWindowsBase::OnHide;

protected:
    void Awake() override;
    const OfferNames& Names() const override;
    int SecondsLeft() const override { return -1; }
    void Fill() override {}
    std::function<void(std::function<void()>)> Grant() const override;

private:
    static inline SceneInstance<NoAdsController> instance_;
};

// One no-ads card: its pack (`idPack` 1 or 2 picks the manager's first or second row), price, sale,
// rewards and buy button. A component inside the no-ads popup.
class NoAdsItem final : public engine::Component {
public:
    const char* TypeName() const override { return "NoAdsItem"; }

    int idPack = 1;
    engine::Handle<engine::Text> txtSale, txtCoinGem, txtBoost, txtPrice, txtOriginalPricePack;
    engine::Handle<engine::Image> imgCoinGem, imgBoost;
    engine::Handle<engine::GameObject> groupCoinGem, groupBoost, groupReward1, groupReward2;
    engine::Handle<engine::Button> btnBuy;
    StoreItemData data;

    void RefreshPriceButton();
    void OnClickBtnBuy();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace game
