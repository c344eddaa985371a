#pragma once
// The rating request of the map's arrival chain: once at the feature's unlock level, then after every
// run of wins the configuration asks for, until the player goes to the store page. Its first panel
// pays a one-time free reward and leads to the rate panel; Later opens the support chat's rating
// message instead. Opened by the popup opener from its template; one instance at a time. The rate
// panel's entrance runs on game time.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class RateController final : public PopWindowsBase {
public:
    static constexpr const char* kRate = "rate";
    static constexpr const char* kRateTime = "rate_time";
    static constexpr const char* kRewardRateFree = "RewardRateFree";
    const char* TypeName() const override { return "RateController"; }
    static RateController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnLater, btnYes, btnClaim;
    engine::Handle<engine::GameObject> objRate, objRewardRate, IconReward1, IconReward2;
    engine::Handle<engine::Text> txtReward1, txtReward2, txtRate1, txtRate2;

    // Whether the chain shows the request now; a yes also restarts the win count.
    static bool CanAutoShowPopup();
    static void SaveData();
    // "OK" once the request was shown at the unlock level.
    static std::string Time();
    static void Time(const std::string& value);

    void TrackingRate(const std::string& state);
    void OnClickBtnYes();
    void OnClickBtnLater();
    void ClickClaimReward();

    void OnShow() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnHide(bool close) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ChoosePanel();
    void Close();
    engine::Routine DelayShowrate();
    int landed_ = 0;
    static inline SceneInstance<RateController> instance_;
};

}  // namespace game
