#pragma once
// The speed-up pack's purchase popup: the pack's season points, its sale, price and the time left in
// the season. Opened from the season pass popup near the season's end; after a purchase the reward
// popup shows the points and hands this popup's hide callback on (the pass reopens). One live instance;
// owned by the popup opener; the countdown runs on real time, every second. Main thread only.
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"
#include "game/store/IAPController.h"
#include "game/store/StoreItemData.h"

namespace game {

class SpeedUpPackController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "SpeedUpPackController"; }
    static constexpr const char* kPointTerm = "SeasonPass/Point";

    static SpeedUpPackController* Instance();

    std::string locationInit;
    TYPE_POPUP typeShow = TYPE_POPUP::CLICK_OPEN;
    engine::Handle<engine::Text> txtHeader, txtPoint, txtSale, txtPrice, txtTimeCountdown;
    engine::Handle<engine::Button> btnBuy;
    engine::Handle<engine::Image> imgPoint;
    StoreItemData data;

    void SetUI();
    void SetTextCountdownTime();
    void OnCountdownTime();
    void RefreshPriceButton();
    void OnClickBtnBuy();

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateUI() override;
    void UpdateTopbar() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopCountdown();
    void SubscribePrices(bool on);
    engine::RoutineId countdown_{};
    bool subscribed_ = false;
};

}  // namespace game
