#pragma once
// The boost tab's cell: one booster sold for gems, locked below its unlock level (the rocket also until
// the map's booster tutorial is done), the first rocket free until it is bought, and the number owned.
// Created by the full store from its template and owned by it; main thread only.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/core/TableSharedRows.h"

namespace game {

class StoreBoostItem final : public engine::ComponentOf<StoreBoostItem> {
public:
    const char* TypeName() const override { return "StoreBoostItem"; }

    static constexpr const char* kTutorialRocketMap = "Boost1_Map";
    static constexpr const char* kTutorialFreeRocket = "ShopAI";

    engine::Handle<engine::Image> imgItem, imgPrice, imgRewardAnim;
    engine::Handle<engine::Text> txtPrice, txtRewardQuantityAnim, txtRewardQuantity, txtNameBoost,
        txtNumBoost, txtUnlock;
    engine::Handle<engine::GameObject> objAnimBuy, objNumboost;
    engine::Handle<engine::Button> btnBuy, btninforBoost;
    BoostItemData itemData;
    GameRewardItem _rewardItem;

    void Init(const BoostItemData& data);
    void ClickBuy();
    void ClickInfor();
    void LoadNumBoost();
    bool Locked() const;
    // The rocket while its first purchase is still free.
    bool FreeRocket() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowGemPrice();
    void PlayAnimBuy();
};

}  // namespace game
