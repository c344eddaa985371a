#pragma once
// Goes round the game's loop as a person would, through taps on the screen only: on the map it taps
// the HUD's Play, in the level popup its Play, in the goal popup outside it, in the level the
// autoplayer plays, in the win or lose popup its continue (the close of a popup that has none), in the
// decoration offered on arrival its unlock, in the doctor chooser a doctor, in the key box its tap to
// go on, a tutorial's shown step on its target or its cover, on a sandbox ad its close once the ad has
// run, on the map's minigame offer its Skip, and any other popup that covers the way is closed. A tap is
// a pointer press and release at the centre of the button, so a button covered by another popup is not
// reached. Used by the executable's --autoplay and the loop tests; needs no test framework. Main thread
// only, stepped once a frame.
#include <algorithm>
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
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/GoalController.h"
#include "game/level/SellectLevel.h"
#include "game/levelend/GameLoseController.h"
#include "game/levelend/GameWinController.h"
#include "game/map/AutoPopupChain.h"
#include "game/map/MapButtonController.h"
#include "game/minigames/UIInfoMinigame.h"
#include "game/popups/BoxReward2020.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/UIController.h"
#include "game/profile/PrivacyPolicyController.h"
#include "game/tutorial/TutorialManage.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/ManageItemUpgrade.h"
#include "game/upgrade/SelectOptionController.h"
#include "game/upgrade/UIChooseDoctor.h"
#include "game/upgrade/UpgradeController.h"
#include "game/upgrade/UpgradeItemBase.h"

namespace game {

class LoopPlayer {
public:
    // Seconds a person looks at a screen before tapping on.
    float look = 0.6f;
    AutoPlayer level;
    int mapPlays = 0, levelPopupPlays = 0, goalTaps = 0, continues = 0, closes = 0, decorations = 0,
        doctors = 0;
    int upgrades = 0;
    // Whether the coins are spent on upgrades before each level, as a player between levels would (off
    // where a test counts the coins).
    bool shop = false;
    // Tutorial steps answered (a tap on the cover or on the step's target).
    int tutorialTaps = 0;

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
        engine::GameObject* object =
            root->name() == name.get<std::string>() ? root : root->FindDeep(name.get<std::string>());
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
            engine::Log::Warning(
                "LoopPlayer", "no level after " + std::to_string(seconds) + " s: map " +
                                  std::to_string(road.mapPlays) + ", level popup " +
                                  std::to_string(road.levelPopupPlays) + ", goal " +
                                  std::to_string(road.goalTaps) + ", closes " + std::to_string(road.closes) +
                                  ", popups open " +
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
            engine::Log::Warning(
                "LoopPlayer", "the arrival's queue still runs after " + std::to_string(seconds) +
                                  " s: decorations " + std::to_string(road.decorations) + ", doctors " +
                                  std::to_string(road.doctors) + ", closes " + std::to_string(road.closes));
        return ArrivalDone();
    }

    // The map's arrival routines are through and so is the queue they built.
    static bool ArrivalDone() { return !game::AutoPopupChain::Arriving(); }

    // Whether the HUD's Play may be tapped; off while only the arrival is being passed.
    bool playFromMap = true;

    void Step() {
        const float dt = engine::Time::unscaledDeltaTime();
        // A running tutorial has the screen: its shown step is answered as it asks, and nothing else is
        // tapped while it waits for the game.
        if (game::TutorialManage* tutorial = game::TutorialManage::Instance();
            tutorial && tutorial->hasTutorial) {
            AnswerTutorial(*tutorial, dt);
            return;
        }
        if (Running()) {
            waited_ = 0;
            shown_ = nullptr;
            shopped_ = false;
            tabs_ = scrolls_ = busy_ = 0;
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
        const bool outside = target.counter == &goalTaps || target.corner;
        if (TapUi(target.button->gameObject(), outside ? 0.05f : 0.5f, outside ? 0.05f : 0.5f)) {
            ++*target.counter;
            waited_ = 0;
            if (target.opensShop) shopped_ = true;
        }
    }

private:
    // Taps what the shown step asks for once a person would have read it: the target's tap area for an
    // answer on the target, the cover for a tap anywhere; a step without an answer is waited out.
    void AnswerTutorial(game::TutorialManage& tutorial, float dt) {
        const game::ItemStepTutorial* step = tutorial.CurrentStep();
        if (!tutorial.IsStepShown() || !step || step->TypeClick == 0) {
            tutorialWait_ = 0;
            return;
        }
        tutorialWait_ += dt;
        if (tutorialWait_ < look) return;
        const engine::GameObject* at = nullptr;
        if (step->TypeClick == 2 || step->TypeClick == 3)
            if (game::TutorialTarget* target = tutorial.tutorialTarget.Get())
                for (const auto& area : target->onClick)
                    if (area.Get() && area.Get()->activeInHierarchy()) {
                        at = area.Get();
                        break;
                    }
        if (!at && step->TypeClick != 2) at = tutorial.objBlock.Get();
        if (at && TapUi(at)) {
            ++tutorialTaps;
            tutorialWait_ = 0;
        }
    }

    struct Target {
        engine::Button* button = nullptr;
        int* counter = nullptr;
        bool opensShop = false;
        bool corner = false;  // a backdrop: tapped near its corner
    };

    static bool Running() {
        return game::GameController::Instance() && game::GameSetting::isPlayGame &&
               !game::GameSetting::isEndGame && !game::GameSetting::isPauseGame;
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
        // A first start asks for the privacy consent before it loads anything.
        if (game::PrivacyPolicyController* consent = game::PrivacyPolicyController::Instance())
            return Use(consent->btnAgree.Get(), closes);
        if (Target t = EndPopup(game::GameWinController::Instance(), "btnContinue"); t.button) return t;
        if (Target t = EndPopup(game::GameLoseController::Instance(), "btnTryAgain"); t.button) return t;
        if (game::SellectLevel* popup = game::SellectLevel::Instance()) {
            // The reward panel a first difficulty opens over the popup closes by its backdrop.
            if (engine::GameObject* info = popup->InforReward.Get(); info && info->activeInHierarchy()) {
                Target t = Use(info->GetComponent<engine::Button>(), closes);
                t.corner = true;
                return t;
            }
            // The upgrades first, while the coins are still to be spent.
            if (shop && !shopped_)
                if (Target t = Use(popup->btnUpgrade.Get(), upgrades); t.button) {
                    t.opensShop = true;
                    return t;
                }
            return Use(popup->btnPlay.Get(), levelPopupPlays);
        }
        if (game::GoalController* goal = game::GoalController::Instance())
            return goal->started() ? Target{} : Use(goal->btnOutside.Get(), goalTaps);
        // The decoration offered on arrival: take it (its popup has no close); wait while it unlocks.
        if (game::SelectOptionController* choice = game::SelectOptionController::Instance())
            return Use(choice->btnChange.Get(), decorations);
        if (game::UIChooseDoctor* chooser = game::UIChooseDoctor::Instance()) return ChooseDoctor(*chooser);
        // The key reward box: its tap to claim, then its tap to go on.
        if (game::BoxReward2020* box = game::BoxReward2020::Instance())
            return Use(box->btnTaptocontinue.Get(), continues);
        if (game::UpgradeController* screen = game::UpgradeController::Instance();
            screen && screen->gameObject()->activeInHierarchy())
            return Shop(*screen);
        // The map's minigame offer: declined, so the next Play starts the level (closing would offer it
        // again).
        if (game::UIInfoMinigame* offer = game::UIInfoMinigame::Instance())
            return Use(offer->btnSkip.Get(), closes);
        if (game::UIController* opener = game::UIController::Instance();
            opener && !opener->IsNoActivePopup()) {
            // Something else covers the way (an offer, a notice): close it as a person would.
            game::PopWindowsBase* top = TopPopup();
            return top ? Use(top->btnClose.Get(), closes) : Target{};
        }
        // Play once the arrival's queue is through, as its popups come one after another.
        game::MapButtonController* hud = game::MapButtonController::Instance();
        if (playFromMap && hud && hud->isActiveAndEnabled() && !game::GameController::Instance() &&
            ArrivalDone()) {
            return Use(hud->btnPlay.Get(), mapPlays);
        }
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
                if (Target t = Use(image->gameObject()->GetComponent<engine::Button>(), doctors); t.button)
                    return t;
        return Use(chooser.btnClose.Get(), closes);
    }

    // The price of a row's next rank in coins, or -1 when it cannot be bought with coins now.
    static int CoinPrice(const game::UpgradeItemBase& row) {
        if (row.IsGemPrice || row.currentRank >= row.data.MaxRank ||
            row.data.LevelUnlock > game::GameData::OnGetLevel())
            return -1;
        const std::size_t at = static_cast<std::size_t>(row.currentRank - 1);
        return at < row.data.Price.size() ? row.data.Price[at] : -1;
    }

    // Whether the object's centre lies inside the rectangle on screen.
    static bool Inside(const engine::GameObject* object, engine::RectTransform* area) {
        auto* rect = object ? engine::RectTransform::Of(const_cast<engine::GameObject*>(object)) : nullptr;
        if (!rect || !area) return false;
        engine::Vec2 a[4], b[4];
        rect->GetScreenCorners(a);
        area->GetScreenCorners(b);
        const float x = (a[0].x + a[2].x) / 2, y = (a[0].y + a[2].y) / 2;
        return x >= std::min(b[0].x, b[2].x) && x <= std::max(b[0].x, b[2].x) &&
               y >= std::min(b[0].y, b[2].y) && y <= std::max(b[0].y, b[2].y);
    }

    static bool FirstBought(const std::string& row) {
        return row == "Beds" || row == "NurseTray" || row == "NurseSpeed";
    }

    // The upgrade screen: the beds and the nurse's tray and speed first, then the cheapest rank the coins
    // pay for among the rows in view; a tab brings other rows into view; the close once nothing more is
    // bought. The nurse's rows lie past the first view: bought by price alone, the coins went to the
    // rows in view and a busy level met her with the first tray and speed.
    Target Shop(game::UpgradeController& screen) {
        game::ManageItemUpgrade* rows = screen.m_ItemUpgrade.Get();
        game::DataManager* data = game::DataManager::GetInstance();
        if (!rows || !data) return Use(screen.btnClose.Get(), closes);
        const int coins = data->GetWorldmapCoin(game::GameSetting::IDWorldMap);
        engine::RectTransform* view = rows->scrollRect ? rows->scrollRect->viewport() : nullptr;
        engine::Button* best = nullptr;
        int bestKey = 0;
        bool elsewhere = false, firstElsewhere = false, firstBusy = false;
        for (const auto& handle : rows->allItem) {
            game::UpgradeItemBase* row = handle.Get();
            if (!row) continue;
            const int price = CoinPrice(*row);
            if (price < 0 || price > coins) continue;
            const bool first = FirstBought(row->data.NameKey);
            if (!Usable(row->btnUpgrade.Get())) {
                // A row just bought takes taps again once its rank-up has played.
                firstBusy = firstBusy ||
                            (first && row->btnUpgrade && row->btnUpgrade->gameObject()->activeInHierarchy());
                continue;
            }
            if (!Inside(row->btnUpgrade->gameObject(), view)) {
                elsewhere = true;
                firstElsewhere = firstElsewhere || first;
                continue;
            }
            const int key = (first ? 0 : 1000000) + price;
            if (!best || key < bestKey) best = row->btnUpgrade.Get(), bestKey = key;
        }
        // Waited for a while at most: a button kept off for good must not hold the screen.
        if (firstBusy && !(best && bestKey < 1000000) && busy_ < kBusyFrames) {
            ++busy_;
            return Target{};
        }
        if (best && (bestKey < 1000000 || !firstElsewhere || scrolls_ >= kScrolls)) {
            busy_ = 0;
            return Target{best, &upgrades};
        }
        // The list is swiped along before another tab is tried: rows past its edge (the first-bought
        // among them) come into view.
        if (engine::ScrollRect* scroll = rows->scrollRect.Get(); scroll && elsewhere && scrolls_ < kScrolls) {
            const float at = static_cast<float>(++scrolls_) / kScrolls;
            scroll->StopMovement();
            scroll->SetNormalizedPosition({at, 1 - at});
            return Target{};
        }
        scrolls_ = kScrolls;
        if (best) return Target{best, &upgrades};
        engine::Button* tabs[] = {screen.btnDevice.Get(), screen.btnStaff.Get(), screen.btnRevenue.Get(),
                                  screen.btnPatient.Get()};
        while (elsewhere && tabs_ < 4)
            if (Target t = Use(tabs[tabs_++], upgrades); t.button) {
                scrolls_ = 0;
                return t;
            }
        return Use(screen.btnClose.Get(), closes);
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
    float tutorialWait_ = 0;
    const engine::Button* shown_ = nullptr;
    bool shopped_ = false;
    int tabs_ = 0;
    static constexpr int kScrolls = 4;
    int scrolls_ = 0;
    static constexpr int kBusyFrames = 120;
    int busy_ = 0;
};

}  // namespace game
