#pragma once
// The top bar's view. Built: the lives clock (TopbarMapHeart.cpp), whose check, refill and unlimited
// repeaters tick once a second of real time while the bar lives. Least form for the rest: its presence,
// the card count, the closing of its key/card info panel, the anchors the reward flights aim at with
// the images whose size the flying icons take, the reward-box icon that stands in for every other
// reward, and the counter refreshes the flights and boxes ask for.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/startup/DateTimeUtils.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class TopbarMapController final : public engine::ComponentOf<TopbarMapController> {
public:
    const char* TypeName() const override { return "TopbarMapController"; }
    static TopbarMapController* Instance() { return instance_.Get(); }

    bool infoKeyCardShown = false;
    void HideInfoKeyCard() { infoKeyCardShown = false; }
    // Least form of the key box: no key reward is played yet, so the next step runs at once.
    void CheckShowRewardKey(std::function<void()> nextStep) { if (nextStep) nextStep(); }

    // Shows the current world map's decoration-card count in the card text (TopbarMapController.cpp).
    void UpdateCard();
    engine::Handle<engine::Text> txtCard;

    // --- Lives ---
    enum class HeartState { None, Normal, Infinity, Full };
    engine::Handle<engine::Text> txtHeart;
    engine::Handle<engine::Image> imgHeart;
    engine::Handle<engine::GameObject> objAddHeart;
    engine::Handle<engine::Button> btnHeart;
    HeartState heartState = HeartState::None;

    // Starts the check repeater unless it runs.
    void UpdateHeartTime();
    void OnCheckInfinityHeart();
    void SetStatusHeartNormal();
    void SetStatusHeartInfinity();
    void SetStatusFullHeart();
    void OnCountDownTimeHeart();
    void OnCountDownTimeInfinity();
    void UpdateHeartQuantity();
    static bool CanShowAddHeartButton();
    // A data refresh or full rebuild: folds the parked unlimited seconds, then runs the clock when a
    // period is due, else shows the lives.
    void RefreshHeart();
    void OnHeartChange();
    void OnInfinityHeartChange();

    engine::Handle<engine::GameObject> transformHeart, transformCoin, transformGem;
    engine::Handle<engine::Image> imgCoin, imgGem;
    engine::Handle<engine::GameObject> objbox;
    engine::Handle<engine::Text> txtKey;

    // Re-reads the counters it shows (here the card count) and hides objbox; counted so a caller can
    // see that it happened.
    void UpdateFullTopbar();
    int fullRefreshes = 0;
    // The key counter: keys of the current world map "/" the goal of the key box.
    void UpdateKey();
    // The layout asked for, in argument order (coin, gem, heart, usd, card, blockClick, key, smile).
    void ShowTopbarCustom(bool showCoin, bool showGem, bool showHeart, bool showUsd, bool showCard,
                          bool blockClick, bool showKey, bool showSmile);
    std::vector<bool> customLayout;

protected:
    void Awake() override {
        if (!instance_) instance_ = this;
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    // Starts a one-second real-time repeater that fires at once, unless it already runs.
    void StartRepeater(engine::RoutineId& id, void (TopbarMapController::*step)());
    void RefreshAddHeartMark();
    static void FoldParkedInfinity();
    engine::RoutineId checkRepeater_, refillRepeater_, infinityRepeater_;
    DateTime periodStart_{};

    static inline engine::Handle<TopbarMapController> instance_;
};

}  // namespace game
