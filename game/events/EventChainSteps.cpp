// The arrival queue's live-event rows: the fashion week and its two offers, the emergency rush, the
// racing event's popup (its introduction until joined, then once per run) and its reward.
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/map/AutoPopupSteps.h"
#include "game/map/MapController.h"
#include "game/popups/UIController.h"

namespace game {
namespace {

using Opener = void (UIController::*)(UIController::LoadedCallback, std::any, UIController::Callback,
                                      UIController::Callback);

// Builds one queue step from a test and a popup opener. `due` may set a once-a-run flag or a
// stored mark as it answers, so it must not be called as a mere query beforehand. `name` is kept
// as a bare pointer, so pass a literal or other text that outlives the step.
ChainStep FashionWeekStep(bool (*due)(), Opener open, const char* name, ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        due,
        [open, name](UIController& opener, ChainStep next) {
            (opener.*open)(AutoPopupChain::Loaded("Click_ButtonMap"), {}, nullptr, std::move(next));
            AutoPopupChain::Report(name, AutoPopupChain::kTypeAutoShow, "Map");
        },
        std::move(nextStep));
}

// Read when a step runs rather than when the queue is built, so a later change of the setting
// still counts.
bool RacingOn() { return GameSetting::Open_event_Racing != 0; }

}  // namespace

// The pack offer marks itself as shown inside its own test, so a second pass of the queue in the
// same run goes past it.
ChainStep AutoPopupSteps::CanAutoShowFashionWeekIAP(ChainStep nextStep) {
    return FashionWeekStep(&DataFashionWeek::CanAutoShowPopupIAP, &UIController::InitUIFashionWeekIAP,
                           "FashionWeekIAP", std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowFashionWeekIAPEmerald(ChainStep nextStep) {
    return FashionWeekStep(&DataFashionWeek::CanAutoShowPopupIAPEmerald,
                           &UIController::InitUIFashionWeekIAPEmerald, "FashionWeekIAPEmerald",
                           std::move(nextStep));
}

// Can open on each pass while a reached level waits to be claimed, not just the first time in an
// event.
ChainStep AutoPopupSteps::CanAutoShowFashionWeek(ChainStep nextStep) {
    return FashionWeekStep(&DataFashionWeek::CanAutoShowPopupFashionWeek, &UIController::InitUIFashionWeek,
                           "FashionWeekController", std::move(nextStep));
}

// The queue's continuation goes in as the popup's last callback, so the steps behind wait for the
// popup to run it.
ChainStep AutoPopupSteps::CanAutoShowRewardEmergencyRush(ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        &EventEmergencyRushManager::CanAutoShowPopupEmergencyRushManager,
        [](UIController& opener, ChainStep next) {
            opener.InitUIEventEmergencyRush([](PopWindowsBase*) {}, {}, nullptr, std::move(next));
            AutoPopupChain::Report("EmergencyRushController", AutoPopupChain::kTypeAutoShow, "Map");
        },
        std::move(nextStep));
}

// Written out instead of using PopupStep because it chooses between two popups. Each path must
// pass `nextStep` on, either by running it or by giving it to the popup; a path that did neither
// would stall the queue.
ChainStep AutoPopupSteps::CanShowEventPopupEventRacing(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] {
        UIController* opener = UIController::Instance();
        if (!opener || !EventRacingManager::CanShowEventPopup() || !RacingOn()) {
            AutoPopupChain::Run(nextStep);
            return;
        }
        // A player who has not joined gets the introduction, and this neither reads nor sets
        // `ShowEventPopup`; after joining, the event popup can therefore still open in the same
        // run.
        if (!EventRacingManager::JoinEvent()) {
            opener->InitUIEventRacingIntro(nullptr, {}, nullptr, AutoPopupChain::Once(nextStep));
            return;
        }
        if (GameUtils::CheckHasInternet() && MapController::ShowEventPopup == 0 &&
            EventRacingManager::CanPlayEvent()) {
            // Set before opening, so a later pass finds 1 and goes straight on to the next step.
            MapController::ShowEventPopup = 1;
            opener->InitUIEventRacing(nullptr, {}, nullptr, AutoPopupChain::Once(nextStep));
            return;
        }
        AutoPopupChain::Run(nextStep);
    };
}

ChainStep AutoPopupSteps::CanShowRewardEventRacing(ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        [] {
            // The ranking entry must be there before the claim tests are asked. `ShowEventPopup`
            // plays no part, so a waiting reward opens the racing popup even if it was already
            // shown in this run.
            return GameUtils::CheckHasInternet() && EventRacingManager::_itemRanking.has_value() &&
                   EventRacingManager::ClaimBoxRankTop() == 0 && EventRacingManager::CanClaimGift() &&
                   RacingOn();
        },
        [](UIController& opener, ChainStep next) { opener.InitUIEventRacing(nullptr, {}, nullptr, next); },
        std::move(nextStep));
}

}  // namespace game
