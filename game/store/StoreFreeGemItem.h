#pragma once
// The store's free-gem cell: one free claim, then one rewarded ad per cooldown of the row's Time
// seconds. The claim flag and the cooldown's end live in the purchase store, so the cooldown runs on
// the game clock and survives restarts. Created by the full store from its template and owned by it;
// the countdown ticks once a second of real time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/store/StoreItemData.h"

namespace game {

class StoreFreeGemItem final : public engine::ComponentOf<StoreFreeGemItem> {
public:
    const char* TypeName() const override { return "StoreFreeGemItem"; }
    static constexpr const char* kAdPlacement = "ADS_FREE_GEM";

    engine::Handle<engine::Image> imgItem;
    engine::Handle<engine::Text> txtPrice, txtRewardQuantityAnim, txtRewardQuantity, txtTime;
    engine::Handle<engine::GameObject> objAnimBuy, objTime;
    engine::Handle<engine::Button> btnBuy, btnBuyAds;
    StoreItemData itemData;
    GameRewardItem _rewardItem;
    bool isClickAds = false;

    // The cooldown's end in the stored-time format ("TimeCountDownFreeGem" of the purchase store).
    static std::string TimeCountDown();
    static void TimeCountDown(const std::string& value);
    // Seconds left of the cooldown by the game clock; -1 when none is stored or it does not parse.
    static int GetTimeCountDown();

    void Init(const StoreItemData& data);
    void ClickBuy();
    void OnClickBtnWatchAds();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CountDown();
    engine::Routine GrantAd();
    void StartCountDown();
    void FlyGems();
    engine::RoutineId countdown_{};
};

}  // namespace game
