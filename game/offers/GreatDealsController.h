#pragma once
// The great-deals popup: up to three pack cells side by side, filled from the stored tier's A/B row (the
// default pack in the first cell for layout 0, a cell hidden where the row's pack id is 0), with the
// header, the live countdown and each cell's buy button. Every purchase is granted as a great-deals pack.
// Owned by the popup opener.
#include <vector>

#include "game/core/SceneInstance.h"
#include "game/offers/OfferPopup.h"

namespace game {

class GreatDealsPackItem;

class GreatDealsController final : public OfferPopup {
public:
    const char* TypeName() const override { return "GreatDealsController"; }
    static GreatDealsController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Image> imgHeader;
    std::vector<engine::Sprite> lstText;
    std::vector<engine::Handle<GreatDealsPackItem>> ListPack;
    std::vector<StoreItemData> lstStorePack;
    std::vector<int> LstIDPack;
    int typeOffer = 0;

    void RefreshPriceButton() override;
    void OnClickBtnBuyItem(const StoreItemData& dataPack);
    void OnClickBtnClose() override;
    void HidePopup() { PopWindowsBase::OnHide(false); }
    // What cell `index` sells, or null when it is hidden.
    const StoreItemData* CellPack(size_t index) const;

protected:
    void Awake() override;
    const OfferNames& Names() const override;
    int SecondsLeft() const override;
    void Fill() override;
    std::function<void(std::function<void()>)> Grant() const override;
    // A press of Buy, even one stopped for want of a connection, keeps the more-gems hook away.
    bool HandsOverToMoreGems() const override { return !isBuy; }

private:
    // Shows or hides each cell, binds its buy button to its pack and writes its price (and, when
    // `fill`, its rewards).
    void BindCells(bool fill);
    static inline SceneInstance<GreatDealsController> instance_;
};

// One pack cell of the great-deals popup: sale, price (with the struck-through original when the cell
// has one) and the pack's rewards, coins and gems in the first group, the others in the second.
class GreatDealsPackItem final : public engine::Component {
public:
    const char* TypeName() const override { return "GreatDealsPackItem"; }

    engine::Handle<engine::Text> txtSalePack, txtPricePack, txtCoinGemPack, txtBoostPack,
        txtOriginalPricePack;
    engine::Handle<engine::Image> imgCoinGemPack, imgBoostPack;
    engine::Handle<engine::GameObject> groupCoinGemPack, groupReward2Pack, groupReward1Pack, groupBoostPack;
    engine::Handle<engine::Button> btnBuy;

    void SetUIOffer(const StoreItemData& data);
    void RefreshPrice(const StoreItemData& data);
    size_t RewardCells() const { return cells_.size(); }

private:
    std::vector<engine::Handle<engine::GameObject>> cells_;
};

}  // namespace game
