#pragma once
// The store's unlimited-lives cell: a period of unlimited lives sold for gems. Created by the full store
// from its template and owned by it; main thread only.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/store/StoreItemData.h"

namespace game {

class StoreHeartItemController final : public engine::ComponentOf<StoreHeartItemController> {
public:
    const char* TypeName() const override { return "StoreHeartItemController"; }

    engine::Handle<engine::Image> imgItem, imgPrice;
    engine::Handle<engine::Text> txtPrice, txtRewardQuantity, txtReward;
    engine::Handle<engine::Button> btnBuy;
    StoreItemData itemData;
    GameRewardItem _rewardItem;
    engine::Handle<engine::GameObject> objAnimBuy;

    void Init(const StoreItemData& data);
    void ClickBuy();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
