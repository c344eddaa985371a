#pragma once
// The small store cell of gem packs, coin rows, coin packs, boosters, season-pass points and dollars:
// its art, reward and price by kind, the doubled quantity beside the single one on a first purchase,
// and a short buy animation. Created by a store from a template; main thread only.
#include <vector>

#include "engine/render/Sprite.h"
#include "game/store/StoreItemBase.h"

namespace game {

class StoreSmallItemController final : public engine::ComponentOf<StoreSmallItemController, StoreItemBase> {
public:
    const char* TypeName() const override { return "StoreSmallItemController"; }

    engine::Handle<engine::Image> imgPrice, imgRewardAnim;
    engine::Handle<engine::Text> txtPriceGem, txtRewardQuantityAnim, txtSale;
    engine::Handle<engine::GameObject> objPriceGem, objAnimBuy, objSale, objNoAds;
    std::vector<engine::Sprite> _sprite;  // backgrounds: [0] coin rows, [1] gem rows

    void Init(const StoreItemData& row, STORE_ITEM_TYPE type);
    void PlayAnimBuy() override;

private:
    void ShowArt();
    void ShowGemPrice();
    void ShowRealPrice();
    void ShowDoubled(int quantity);
    void ShowSingle();
};

}  // namespace game
