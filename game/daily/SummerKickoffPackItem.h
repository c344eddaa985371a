#pragma once
// One pack cell of the summer kickoff popup: the pack's goods, its price button and, over the second
// pack, the lock until the first is bought. Bought packs grey their button. The cell redraws each time
// it is enabled; it lives in the popup's template and calls the live popup to buy. Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/store/StoreItemData.h"

namespace game {

class SummerKickoffPackItem final : public engine::ComponentOf<SummerKickoffPackItem> {
public:
    const char* TypeName() const override { return "SummerKickoffPackItem"; }

    int idPack = 1;  // 1 the first pack; any other value the second
    StoreItemData data;
    engine::Handle<engine::Button> btnBuy;
    engine::Handle<engine::GameObject> goLock;
    engine::Sprite sprBtnGreen, sprBtnGray;
    engine::Handle<engine::Text> txtPrice;
    engine::Handle<engine::Image> imgCoinGem, imgBoost;
    engine::Handle<engine::Text> txtCoinGem, txtBoost;
    engine::Handle<engine::GameObject> groupCoinGem, groupReward1, groupBoost, groupReward2;

    void SetUI();
    void RefreshPriceButton();
    void OnClickBtnBuy();
    // The reward cells made by the last SetUI.
    const std::vector<engine::Handle<engine::GameObject>>& cells() const { return cells_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawRewards();
    std::vector<engine::Handle<engine::GameObject>> cells_;
    bool subscribed_ = false;
};

}  // namespace game
