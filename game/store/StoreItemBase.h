#pragma once
// What every store cell shares: the catalogue row it shows, its kind, its price button and the buy
// flow, both for rows sold for gems (coins, boosters, dollars) and for rows sold for real money through
// the purchasing wrapper, whose grant doubles the first purchase where the configuration says so.
// Created by a store from a template and owned by it; main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ShowObject.h"
#include "game/store/StoreItemData.h"

namespace game {

class StoreItemBase : public engine::Component {
public:
    enum class STORE_ITEM_TYPE : int {
        COIN = 1,
        GEM = 2,
        BOOST = 3,
        PACK = 4,
        SSP_POINT = 5,
        USD = 6,
        PACKCOIN = 7
    };

    StoreItemData data;
    STORE_ITEM_TYPE itemType = STORE_ITEM_TYPE::GEM;
    engine::Handle<engine::Image> imgBg, imgPackIcon, imgLightMask, imgReward;
    engine::Handle<engine::Text> txtPrice, txtRewardQuantity, txtPriceGemOld;
    engine::Handle<engine::Button> btnBuy;
    engine::Handle<engine::GameObject> objReward, objGemOld;
    std::string locationDetail;

    virtual void RefreshPriceButton();
    virtual void InitData(const StoreItemData& data, STORE_ITEM_TYPE type);
    virtual void OnClickBtnBuy();
    virtual void PlayAnimBuy() {}
    virtual void SetPurchased() {}
    void SetUI();

    static const char* KindName(STORE_ITEM_TYPE type);
    // The sprite of a row's art, "StoreIcon/" + its name.
    static engine::Sprite PackSprite(const StoreItemData& row);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuyForGems();
    void BuyForMoney(bool coinPack);
};

// Registers the shared cell fields with the template factory (idempotent).
void RegisterStoreItemBase();

inline void SetLabel(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace game
