#pragma once
// Goes round the game's loop as a person would, through taps on the screen only: on the map it taps
// the HUD's Play, in the level popup its Play, in the goal popup outside it, in the level the
// autoplayer plays, in the win or lose popup its continue (the close of a popup that has none), in the
// decoration offered on arrival its unlock, in the doctor chooser a doctor, in the key box its tap to
// go on, on a sandbox ad its close once the ad has run, and any other popup that covers the way is closed. A tap is a pointer press and release at the centre of
// the button, so a button covered by another popup is not reached. Used by the executable's --autoplay
// and the loop tests; needs no test framework. Main thread only, stepped once a frame.
#include <string>

#include "engine/ads/AdService.h"
#include "engine/ads/SandboxAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/GameSetting.h"
#include "game/level/GameController.h"
#include "game/level/GoalController.h"
#include "game/level/SellectLevel.h"
#include "game/levelend/GameLoseController.h"
#include "game/levelend/GameWinController.h"
#include "game/map/AutoPopupChain.h"
#include "game/map/MapButtonController.h"
#include "game/popups/BoxReward2020.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/UIController.h"
#include "game/upgrade/SelectOptionController.h"
#include "game/upgrade/UIChooseDoctor.h"

namespace testsupport {

class LoopPlayer {
public:
    // Seconds a person looks at a screen before tapping on.
    float look = 0.6f;
    AutoPlayer level;
    int mapPlays = 0, levelPopupPlays = 0, goalTaps = 0, continues = 0, closes = 0, decorations = 0, doctors = 0;

    // A press and release at a point of the object's rectangle (by default its centre; fractions from
    // its bottom-left corner), delivered to whatever is on top there.
    static bool TapUi(const engine::GameObject* object, float fx = 0.5f, float fy = 0.5f) {
        auto* rect = object ? engine::RectTransform::Of(const_cast<engine::GameObject*>(object)) : nullptr;
        if (!rect || !object->activeInHierarchy()) return false;
        engine::Vec2 corners[4];
        rect->GetScreenCorners(corners);
        const engine::Vec2 centre{corners[0].x + (corners[2].x - corners[0].x) * fx,
                                  corners[0].y + (corners[2].y - corners[0].y) * fy};
        engine::EventSystem::Dispatch({0, engine::PointerPhase::Down, centre});
        engine::EventSystem::Dispatch({0, engine::PointerPhase::Up, centre});
        return true;
    }

    // The popup's button by its field name (the object it names, below the popup), or null.
    static engine::Button* ButtonField(engine::Component* popup, const char* field) {
        if (!popup) return nullptr;
        const engine::TypeInfo* info = engine::TypeRegistry::FindFor(*popup);
        const engine::MemberInfo* member = info ? info->FindMember(field) : nullptr;
        if (!member || !member->get) return nullptr;
        const engine::Json name = member->get(*popup);
        if (!name.is_string()) return nullptr;
        engine::GameObject* root = popup->gameObject();
        engine::GameObject* object = root->name() == name.get<std::string>() ? root : root->FindDeep(name.get<std::string>());
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }

    static bool Usable(const engine::Button* button) {
        return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
    }

    // From the map of a scene already loaded: taps through the HUD's Play, the level popup and the goal
    // popup, stepping `frame` (one frame each call), until the level runs; false after `seconds` of
    // frames without it.
    template <class Frame>
    static bool PlayFromMap(Frame frame, float seconds = 20, float frameSeconds = 1.f / 60.f) {
        LoopPlayer road;
        road.look = 0.1f;
        for (float t = 0; t < seconds; t += frameSeconds) {
            if (Running()) return true;
            road.Step();
            frame();
        }
        if (!Running())
            engine::Log::Warning("LoopPlayer", "no level after " + std::to_string(seconds) + " s: map " +
                                                   std::to_string(road.mapPlays) + ", level popup " +
                                                   std::to_string(road.levelPopupPlays) + ", goal " +
                                                   std::to_string(road.goalTaps) + ", closes " +
                                                   std::to_string(road.closes) + ", popups open " +
                                                   std::to_string(game::UIController::Instance() &&
                                                                  !game::UIController::Instance()->IsNoActivePopup()));
        return Running();
    }

    // From the arrival on a map: taps through what the arrival's queue shows, stepping `frame`, until the
    // queue is past its last row; false after `seconds` of frames without it.
    template <class Frame>
    static bool PassArrival(Frame frame, float seconds = 30, float frameSeconds = 1.f / 60.f) {
        LoopPlayer road;
        road.look = 0.1f;
        road.playFromMap = false;
        for (float t = 0; t < seconds; t += frameSeconds) {
            if (ArrivalDone()) return true;
            road.Step();
            frame();
        }
        if (!ArrivalDone())
            engine::Log::Warning("LoopPlayer", "the arrival's queue still runs after " + std::to_string(seconds) +
                                                   " s: decorations " + std::to_string(road.decorations) +
                                                   ", doctors " + std::to_string(road.doctors) + ", closes " +
                                                   std::to_string(road.closes));
        return ArrivalDone();
    }

    // The map's arrival routines are through and so is the queue they built.
    static bool ArrivalDone() { return !game::AutoPopupChain::Arriving(); }

    // Whether the HUD's Play may be tapped; off while only the arrival is being passed.
    bool playFromMap = true;

    void Step() {
        const float dt = engine::Time::unscaledDeltaTime();
        if (Running()) {
            waited_ = 0;
            shown_ = nullptr;
            level.Step();
            return;
        }
        // A person looks at each new thing on screen before tapping it.
        const Target target = Next();
        if (target.button != shown_) {
            shown_ = target.button;
            waited_ = 0;
        }
        waited_ += dt;
        if (!target.button || waited_ < look) return;
        const bool outside = target.counter == &goalTaps;
        if (TapUi(target.button->gameObject(), outside ? 0.05f : 0.5f, outside ? 0.05f : 0.5f)) {
            ++*target.counter;
            waited_ = 0;
        }
    }

private:
    struct Target {
        engine::Button* button = nullptr;
        int* counter = nullptr;
    };

    static bool Running() {
        return game::GameController::Instance() && game::GameSetting::isPlayGame && !game::GameSetting::isEndGame &&
               !game::GameSetting::isPauseGame;
    }

    Target Use(engine::Button* button, int& counter) {
        return Usable(button) ? Target{button, &counter} : Target{};
    }

    // The end popups: their continue by its field name, else their close.
    Target EndPopup(engine::Component* popup, const char* continueField) {
        if (!popup) return {};
        if (Target t = Use(ButtonField(popup, continueField), continues); t.button) return t;
        if (Target t = Use(ButtonField(popup, "btnContinueWinStreak"), continues); t.button) return t;
        auto* base = dynamic_cast<game::PopWindowsBase*>(popup);
        return base ? Use(base->btnClose.Get(), closes) : Target{};
    }

    // What a person would tap next; a backdrop (the goal popup's) is tapped near its corner, where the
    // popup's panel does not cover it.
    Target Next() {
        if (Target t = SandboxAd(); t.button || SandboxAdOpen()) return t;
        if (Target t = EndPopup(game::GameWinController::Instance(), "btnContinue"); t.button) return t;
        if (Target t = EndPopup(game::GameLoseController::Instance(), "btnTryAgain"); t.button) return t;
        if (game::SellectLevel* popup = game::SellectLevel::Instance()) return Use(popup->btnPlay.Get(), levelPopupPlays);
        if (game::GoalController* goal = game::GoalController::Instance())
            return goal->started() ? Target{} : Use(goal->btnOutside.Get(), goalTaps);
        // The decoration offered on arrival: take it (its popup has no close); wait while it unlocks.
        if (game::SelectOptionController* choice = game::SelectOptionController::Instance())
            return Use(choice->btnChange.Get(), decorations);
        if (game::UIChooseDoctor* chooser = game::UIChooseDoctor::Instance()) return ChooseDoctor(*chooser);
        // The key reward box: its tap to claim, then its tap to go on.
        if (game::BoxReward2020* box = game::BoxReward2020::Instance())
            return Use(box->btnTaptocontinue.Get(), continues);
        if (game::UIController* opener = game::UIController::Instance(); opener && !opener->IsNoActivePopup()) {
            // Something else covers the way (an offer, a notice): close it as a person would.
            game::PopWindowsBase* top = TopPopup();
            return top ? Use(top->btnClose.Get(), closes) : Target{};
        }
        // Play once the arrival's queue is through, as its popups come one after another.
        game::MapButtonController* hud = game::MapButtonController::Instance();
        if (playFromMap && hud && hud->isActiveAndEnabled() && !game::GameController::Instance() && ArrivalDone())
            return Use(hud->btnPlay.Get(), mapPlays);
        return {};
    }

    // The sandbox ad on screen: watched to its end, as a person wanting the reward would, then closed.
    static engine::GameObject* SandboxAdPanel() {
        auto* sandbox = dynamic_cast<engine::SandboxAds*>(&engine::Ads::Service());
        return sandbox ? sandbox->panel() : nullptr;
    }
    static bool SandboxAdOpen() { return SandboxAdPanel() != nullptr; }
    Target SandboxAd() {
        engine::GameObject* panel = SandboxAdPanel();
        engine::GameObject* close = panel ? panel->Find("Panel/BtnClose") : nullptr;
        engine::GameObject* caption = close ? close->Find("Text") : nullptr;
        const engine::Text* text = caption ? caption->GetComponent<engine::Text>() : nullptr;
        if (!text || text->text() != "Close") return {};
        return Use(close->GetComponent<engine::Button>(), closes);
    }

    // The doctor chooser: the first specialty card offered, then the confirmation of the man or woman
    // (the close when nothing is offered).
    Target ChooseDoctor(game::UIChooseDoctor& chooser) {
        if (Target t = Use(chooser.btnSetGenderDoctor.Get(), doctors); t.button) return t;
        for (const auto& card : chooser.gr_DoctorSetSick)
            if (engine::Image* image = card.Get())
                if (Target t = Use(image->gameObject()->GetComponent<engine::Button>(), doctors); t.button) return t;
        return Use(chooser.btnClose.Get(), closes);
    }

    static game::PopWindowsBase* TopPopup() {
        game::UIController* opener = game::UIController::Instance();
        if (!opener) return nullptr;
        for (auto it = opener->lstPopupShow.rbegin(); it != opener->lstPopupShow.rend(); ++it)
            if (engine::GameObject* object = it->Get())
                if (auto* popup = object->GetComponent<game::PopWindowsBase>()) return popup;
        return nullptr;
    }

    float waited_ = 0;
    const engine::Button* shown_ = nullptr;
};

}  // namespace testsupport
