#pragma once
// The large store card of packs and running offers: title and art, the coin and gem rewards in one
// group and the others in a grid, the sale or bonus badge, and for timed offers a countdown read from
// the offer each second of real time until it ends. A purchase records the offer's sale and removes
// the card once the offer stops showing. Created by a store from a template; main thread only.
#include <string>
#include <vector>

#include "engine/core/Timers.h"
#include "game/store/StoreItemBase.h"

namespace game {

class StoreBigItemController final : public engine::ComponentOf<StoreBigItemController, StoreItemBase> {
public:
    const char* TypeName() const override { return "StoreBigItemController"; }

    engine::Handle<engine::Image> imgRewardBg, imgBoost, imgHeader;
    engine::Handle<engine::Text> txtTitle, txtBoost, txtSale, txtCountdownTime, txtRewardIH;
    engine::Handle<engine::GameObject> groupBoost, groupReward1, groupReward2, objSale, objTime, rewardIH;
    int remainingTime = 0;
    std::vector<engine::Handle<engine::GameObject>> lstReward1, lstReward2;

    void Init(const StoreItemData& row, STORE_ITEM_TYPE type);
    void OnCountdownTime();
    void StopCountdownTime();
    void SetPurchased() override;
    // Records the sale of the offer a row of this name belongs to; false when it is no such offer.
    static bool SaveOfferPurchase(const std::string& name);
    void RefreshTypeUser();
    void RefreshGreatdeal();
    bool CountdownRunning() const { return countdown_.Active(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ClearRewards();
    void AddReward(const GameRewardItem& reward, bool doubled, bool greatDeals, size_t count);
    engine::TimerHandle countdown_;
};

}  // namespace game
