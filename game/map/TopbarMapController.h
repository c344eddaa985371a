#pragma once
// The top bar's view. Built: the lives clock (TopbarMapHeart.cpp), whose check, refill and unlimited
// repeaters tick once a second of real time while the bar lives. Least form for the rest: its presence,
// the card count and the closing of its key/card info panel.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/startup/DateTimeUtils.h"

namespace engine {
class Text;
}

namespace game {

class TopbarMapController final : public engine::ComponentOf<TopbarMapController> {
public:
    const char* TypeName() const override { return "TopbarMapController"; }
    static TopbarMapController* Instance() { return instance_.Get(); }

    bool infoKeyCardShown = false;
    void HideInfoKeyCard() { infoKeyCardShown = false; }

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
