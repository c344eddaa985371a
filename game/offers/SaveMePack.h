#pragma once
// The save-me cell of the lose popup: sells skip-lose charges with coins, gems or boosts from one of
// the three `SaveMe` rows. The row climbs one step after the row's `TimeUp` purchases and falls one
// step after its `TimeDown` refusals (a lose popup closed without buying); the counters live in the
// common store. Filled once per lose popup. A component on the lose popup's cell; main thread.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/offers/OfferPurchase.h"
#include "game/store/StoreItemData.h"

namespace game {

class SaveMePack final : public engine::ComponentOf<SaveMePack> {
public:
    const char* TypeName() const override { return "SaveMePack"; }

    static constexpr const char* kRowKey = "IDPackSaveMe";
    static constexpr const char* kBuyKey = "CountTimeBuyPack";
    static constexpr const char* kShowKey = "CountTimeShowPack";
    static constexpr int kLastRow = 2;
    static constexpr OfferNames kNames{"SaveMePack", "SaveMe", "Buy_SaveMe", "SaveMePack"};
    static constexpr float kHeightWithBoosts = 850, kHeight = 700;

    engine::Handle<engine::Image> imgCoinGem, imgBoost;
    engine::Handle<engine::Text> txtPrice, txtSale, txtCoinGem, txtBoost, txtContent;
    engine::Handle<engine::Button> btnBuy;
    engine::Handle<engine::GameObject> groupCoinGem, groupBoost, groupReward1, groupRewardBoot1;
    std::string locationInit;
    int typeShow = 0;
    StoreItemData data;
    bool isSetUI = false;
    bool isBuy = false;

    // The row on offer, null (logged once) when `SaveMe` lacks it.
    static const StoreItemData* Row();
    // A delivered purchase of `row`: the grant, the counters, the reports; `onHide` after the reward popups.
    static void GrantRow(const StoreItemData& row, int typeShow, std::function<void()> onHide);
    void OnClickBtnBuy();
    void RefreshPriceButton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUI();
};

}  // namespace game
