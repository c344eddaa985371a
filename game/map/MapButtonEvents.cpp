// The map HUD's feature and event buttons: the fixed buttons (minigames, wardrobe, social, daily
// reward, win streak) and the left column (happiness, season pass, racing, fashion week, emergency
// rush), each with its show rule, dot or rank, countdown and tap.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/daily/DailyRewardManager.h"
#include "game/daily/HappinessManager.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/EventEndLessController.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/levelend/WinStreakController.h"
#include "game/map/MapButtonBase.h"
#include "game/map/MapButtonController.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/social/SocialDataManager.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Decides which feature buttons the map HUD shows and what a tap on them opens. The check methods
// record their name in checksRun, ask a manager, the config or the player's level whether the
// feature is due, and switch the button accordingly. Timed features also keep a repeating
// countdown in a tcd member; its expiry re-runs the check, resets data or moves the button into a
// result phase, so a check can be entered again from its own tick. BindFeatureTaps connects the
// views to the tap methods, which ask UIController for the matching popup and do nothing more when
// there is none.
std::string Term(const std::string& term) { return I18nExtension::GetTextI18n(term); }

}  // namespace

// --- fixed buttons ---

void MapButtonController::CheckShowBtnDailyReward() {
    // The name is appended on each run, including the re-runs made by a countdown's expiry, so one
    // name can occur several times.
    checksRun.push_back("DailyReward");
    const bool show = DailyRewardManager::CanShowButton();
    ShowFeature(btnDailyReward, true, show);
    MapButtonBase* view = btnDailyReward.Get();
    if (!show || !view) return;
    view->SetAnimBtnWatchAds();
    // When the time runs out the whole check runs again; if the reward may still be shown, that
    // run replaces this countdown with a fresh one.
    StartCountdown(
        tcdDailyReward, btnDailyReward, [] { return DailyRewardManager::GetTimeCountDown(); },
        [this] { CheckShowBtnDailyReward(); });
    // Only the time display is switched off. The countdown itself must keep ticking, because its
    // expiry is what re-runs this check.
    view->SetActiveGoTimeCountdown(false);
}

// Needs both a nonzero config switch and a high enough level, the unlock level itself included:
// with LevelUnlock_Fashion at 10, level 10 opens it and level 9 does not. Without a config the
// answer is false, so the button stays hidden.
bool MapButtonController::CheckOpenFashion() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config && config->tableGameConfig.Open_Fashion != 0 &&
           GameData::OnGetLevel() >= config->tableGameConfig.LevelUnlock_Fashion;
}

void MapButtonController::CheckShowBtnFashion() {
    checksRun.push_back("Fashion");
    if (btnFashion) btnFashion->gameObject()->SetActive(CheckOpenFashion());
}

void MapButtonController::CheckShowBtnSocial() {
    checksRun.push_back("Social");
    const bool show = GameData::OnGetLevel() >= GameSetting::LevelUnlock_Social;
    if (btnSocial) btnSocial->gameObject()->SetActive(show);
    // The dot is refreshed only while the button is shown; below the unlock level it keeps its
    // last state. OnChatRedDot asks the same question when the dot must change between checks.
    if (show)
        if (engine::GameObject* dot = imgNoticeSocial.Get())
            dot->SetActive(SocialDataManager::HasNewMessage());
}

void MapButtonController::CheckShowBtnMiniGame() {
    checksRun.push_back("MiniGame");
    // The first entry of row 1's Level list is the unlock level: with a list of 12 and 20, the
    // button appears from level 12 on. The empty test has to come before front(), which is
    // undefined on an empty list; a missing row or an empty list hides the button.
    const LevelUnlockMiniGame* row = ConnectDB::dictUnlockMiniGame.Find(1);
    const bool show = row && !row->Level.empty() && GameData::OnGetLevel() >= row->Level.front();
    if (btnMiniGame) btnMiniGame->gameObject()->SetActive(show);
}

// --- the left column ---

void MapButtonController::CheckShowBtnHappiness() {
    checksRun.push_back("Happiness");
    ShowFeature(btnHappiness, true, HappinessManager::CanShowButton());
    // Runs whether or not the button is shown, so the dot is already right when the button next
    // appears.
    CheckShowHappinessNoti();
}

void MapButtonController::CheckShowHappinessNoti() {
    if (MapButtonBase* view = btnHappiness.Get()) view->SetActiveGoNoti(HappinessManager::CanShowNoti());
}

namespace {

// Gives a button's icon the skeleton a bundle's object carries, drawn in place of the built-in
// picture; nothing when the object or its skeleton is missing.
void SwapIconSkeleton(MapButtonBase* view, const std::shared_ptr<const engine::Template>& asset) {
    // The search starts at the icon object, so the graphic may sit on the icon itself or on a
    // child of it. The end of this function treats these two cases differently.
    engine::GameObject* icon = view ? view->imgBtnIcon.Get() : nullptr;
    auto* graphic = icon ? icon->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
    if (!graphic || !asset) return;
    // The object is instantiated only to read its skeleton data and is destroyed again below; it
    // is switched off at once so that it does not appear on the map.
    engine::GameObject* made = asset->Instantiate(nullptr);
    if (!made) return;
    made->SetActive(false);
    // The shared pointer keeps the skeleton data alive after the object it came from has been
    // destroyed.
    std::shared_ptr<const engine::SkeletonData> data;
    if (auto* g = made->GetComponentInChildren<engine::SkeletonGraphic>(true)) data = g->skeletonData();
    // The SkeletonAnimation is a fallback: it is used only when no SkeletonGraphic supplied any
    // data.
    if (auto* a = made->GetComponentInChildren<engine::SkeletonAnimation>(true); a && !data)
        data = a->skeletonData();
    // Destroyed before the data is tested, so the temporary object goes away on the failing path
    // as well.
    engine::Destroy(made);
    if (!data) return;
    graphic->gameObject()->SetActive(true);
    graphic->SetSkeletonData(std::move(data));
    // Has to follow SetSkeletonData, so that the graphic is set up from the new data and not from
    // what it held before.
    graphic->Initialize(true);
    // The picture is disabled only when the skeleton is drawn by another object than the icon;
    // otherwise both would be visible on top of each other. With the graphic on the icon itself,
    // its components are left as they are.
    if (graphic->gameObject() != icon)
        if (auto* picture = icon->GetComponent<engine::Image>()) picture->SetEnabled(false);
}

}  // namespace

void MapButtonController::CheckShowBtnSeasonPass() {
    checksRun.push_back("SeasonPass");
    const bool show = SeasonPassManager::CanShowButton();
    // Seasons after the first bring their own button icon in their bundle.
    if (show && SeasonPassManager::IDSeasonPass() != 1 && SeasonPassManager::DownDoneSSP())
        SwapIconSkeleton(btnSeasonPass.Get(), SeasonPassManager::LoadObject("Buttonmap_SkeletonData"));
    // Comes after the icon swap, so a button that becomes visible here already has its season's
    // icon.
    ShowFeature(btnSeasonPass, true, show);
    if (!show) {
        // This path is also reached from the countdown's own expiry. Without the stop, the repeat
        // would call this check again every second; the cleared handle tells later code that no
        // routine is left to stop.
        if (tcdSeasonPass) StopRoutine(tcdSeasonPass);
        tcdSeasonPass = {};
        return;
    }
    if (MapButtonBase* view = btnSeasonPass.Get()) view->SetActiveGoNoti(SeasonPassManager::CanClaimReward());
    // Expiry repeats the whole check: it either takes the hidden path above, which ends the
    // ticking, or starts a new countdown for the time now left.
    StartCountdown(
        tcdSeasonPass, btnSeasonPass, [] { return SeasonPassManager::GetTimeCountDown(); },
        [this] { CheckShowBtnSeasonPass(); });
}

void MapButtonController::CheckShowBtnEventFashionWeek() {
    checksRun.push_back("EventFashionWeek");
    const bool show = DataFashionWeek::CanShowButton();
    // Unlike the season pass there is no test of a season number or a finished download here; when
    // LoadObject yields nothing, SwapIconSkeleton leaves the built-in icon in place.
    if (show)
        SwapIconSkeleton(btnEventFashionWeek.Get(), DataFashionWeek::LoadObject("Buttonmap1_SkeletonData"));
    ShowFeature(btnEventFashionWeek, true, show);
    if (!show) {
        // As with the season pass, the hidden path must end the countdown, since its expiry is one
        // of the ways into this check.
        if (tcdfashionweek) StopRoutine(tcdfashionweek);
        tcdfashionweek = {};
        return;
    }
    if (MapButtonBase* view = btnEventFashionWeek.Get())
        view->SetActiveGoNoti(DataFashionWeek::CanClaimReward());
    StartCountdown(
        tcdfashionweek, btnEventFashionWeek, [] { return DataFashionWeek::GetTimeCountDown(); },
        [this] { CheckShowBtnEventFashionWeek(); });
}

// Racing: the event's countdown, then once it has ended and a gift waits, the result window's.
void MapButtonController::CheckShowBtnEventRacing() {
    checksRun.push_back("EventRacing");
    MapButtonBase* view = btnEventRacing.Get();
    // Both racing phases keep their routine in tcdEventRacing, so this one stop ends whichever of
    // them is running.
    const auto stop = [this] {
        if (tcdEventRacing) StopRoutine(tcdEventRacing);
        tcdEventRacing = {};
    };
    if (GameSetting::Open_event_Racing == 0) {
        ShowFeature(btnEventRacing, true, false);
        return;
    }
    const bool window = EventRacingManager::CanShowButton();
    const bool announced = EventRacingManager::CheckNonePoint();
    // Three outcomes follow: inside the show window with the event playable or CheckNonePoint
    // true, the event countdown; inside the window with only a gift to claim, the result phase;
    // otherwise the button is hidden and ticking stops. The first wins when both of the first two
    // hold.
    if (window && (EventRacingManager::CanPlayEvent() || announced)) {
        // A zero from FirstTimeShowIntro keeps the button hidden even though the event is on, and
        // no countdown is started.
        if (EventRacingManager::FirstTimeShowIntro() != 0) {
            ShowFeature(btnEventRacing, true, true);
            StartRacingEventCountdown();
        } else {
            ShowFeature(btnEventRacing, true, false);
        }
        if (announced && view) view->SetActiveGoRank(false);
    } else if (EventRacingManager::CanClaimGift() && window) {
        // The text is set once here because the result countdown never writes to the label.
        if (view) view->SetTextTimeCountdown(Term("EventRacing/Result"));
        ShowFeature(btnEventRacing, true, true);
        StartRacingResultCountdown();
    } else {
        ShowFeature(btnEventRacing, true, false);
        stop();
    }
}

void MapButtonController::StartRacingEventCountdown() {
    // Counts down to the event's end. If no gift can be claimed at that moment, the callback
    // returns without stopping the routine, so the question is asked again on the next tick; a
    // gift that becomes claimable a few seconds late still brings up the result phase.
    StartCountdown(
        tcdEventRacing, btnEventRacing,
        [] { return EventRacingManager::CountTime(EventRacingManager::TimeEnd()); },
        [this] {
            if (!EventRacingManager::CanClaimGift() || !EventRacingManager::CanShowButton()) return;
            if (MapButtonBase* view = btnEventRacing.Get())
                view->SetTextTimeCountdown(Term("EventRacing/Result"));
            ShowFeature(btnEventRacing, true, true);
            // Replaces the very routine this callback runs in, since both phases share one handle;
            // it is therefore the last step.
            StartRacingResultCountdown();
        });
}

void MapButtonController::StartRacingResultCountdown() {
    // The event countdown may still hold the shared handle; stopping it first leaves one routine
    // in charge of the button.
    if (tcdEventRacing) StopRoutine(tcdEventRacing);
    // StartCountdown is not used here because it would overwrite the result text with the time
    // left on each tick.
    tcdEventRacing = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this] {
            // The button stays while at least one second is left: 1 returns early, 0 goes on to
            // stop the routine and hide the button.
            if (EventRacingManager::CountTime(EventRacingManager::TimeShowTo()) >= 1) return;
            if (tcdEventRacing) StopRoutine(tcdEventRacing);
            tcdEventRacing = {};
            ShowFeature(btnEventRacing, true, false);
        },
        engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
}

void MapButtonController::SetRankUserEventRacing(int rank) {
    if (MapButtonBase* view = btnEventRacing.Get()) {
        view->SetTextRank("#" + std::to_string(rank));
        view->SetActiveGoRank(false);
    }
}

void MapButtonController::ClickShowEvent() {
    ClickSound();
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // A player who has not joined gets the intro before the connection is tested, so it opens
    // offline too. Only the event window itself needs internet, and the score is pushed after that
    // window has been requested.
    if (EventRacingManager::JoinEvent() != 1)
        ui->InitUIEventRacingIntro();
    else if (!GameUtils::CheckHasInternet())
        ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
    else {
        ui->InitUIEventRacing();
        EventRacingManager::PushScore();
    }
}

// Used by both the show check and the tap, so the button's look and what it opens follow the same
// level rule. A missing config counts as locked.
bool MapButtonController::EmergencyRushUnlocked() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config && GameData::OnGetLevel() >= config->tableGameConfig.LevelShowEventEmergencyRush;
}

void MapButtonController::CheckShowBtnEventEmergencyRush() {
    checksRun.push_back("EventEmergencyRush");
    const GameConfigManager* config = GameConfigManager::Instance();
    MapButtonBase* view = btnEventEmergencyRush.Get();
    const auto stop = [this] {
        if (tcdEventEmergencyRush) StopRoutine(tcdEventEmergencyRush);
        tcdEventEmergencyRush = {};
    };
    // The null test comes first, so the switch is read only from an existing config; without one,
    // the event counts as closed.
    if (!config || config->tableGameConfig.Open_EmergencyRush == 0) {
        ShowFeature(btnEventEmergencyRush, true, false);
        return;
    }
    const bool unlocked = EmergencyRushUnlocked();
    // A provisional state: the branches below can call ShowFeature again, and the last call
    // decides what the player sees.
    ShowFeature(btnEventEmergencyRush, true, unlocked);
    // The grey look until the player's level reaches the event.
    if (view) view->NameAnim = unlocked ? "Active" : "Active-xam";
    if (EventEmergencyRushManager::CanShowButton() && unlocked) {
        stop();
        StartCountdown(
            tcdEventEmergencyRush, btnEventEmergencyRush,
            [] { return EventEmergencyRushManager::CountTime(EventEmergencyRushManager::TimeEnd()); },
            [this] {
                MapButtonBase* button = btnEventEmergencyRush.Get();
                // Read once, so that the dot and the decision to stop the repeat rest on the same
                // answer.
                const bool gift = EventEmergencyRushManager::CanClaimGift();
                if (button) {
                    button->SetActiveGoNoti(gift);
                    button->SetTextTimeCountdown(Term("EmergencyRush/Finished"));
                }
                // Only a claimable gift within the show window ends the repeat. Otherwise the
                // routine goes on, and dot, text and gift are looked at again every second.
                if (gift && EventEmergencyRushManager::CanShowButton()) {
                    ShowFeature(btnEventEmergencyRush, true, true);
                    if (tcdEventEmergencyRush) StopRoutine(tcdEventEmergencyRush);
                    tcdEventEmergencyRush = {};
                }
            });
    } else if (!EventEmergencyRushManager::CanClaimGift()) {
        // Also reached while the event is running but the player's level is too low and there is
        // no gift, which overrides the state set from unlocked above.
        ShowFeature(btnEventEmergencyRush, true, false);
        stop();
    } else {
        // A gift is waiting. The button is shown first and then hidden again if the claim is
        // already done, or if both scores are 0; in that second case CheckReward runs without
        // waiting for a tap.
        EventManager::RaiseOnCheckShowNotiEvent();
        if (view) view->SetTextTimeCountdown(Term("EmergencyRush/Finished"));
        ShowFeature(btnEventEmergencyRush, true, true);
        if (EventEmergencyRushManager::ClaimDone() == 1) ShowFeature(btnEventEmergencyRush, true, false);
        if (EventEmergencyRushManager::TotalScore() == 0 && EventEmergencyRushManager::BestScore() == 0) {
            EventEmergencyRushManager::CheckReward();
            ShowFeature(btnEventEmergencyRush, true, false);
        }
    }
}

void MapButtonController::SetRankUserEventEmergencyRush(int rank) {
    if (MapButtonBase* view = btnEventEmergencyRush.Get()) {
        view->SetTextRank("#" + std::to_string(rank));
        view->SetActiveGoRank(false);
    }
}

void MapButtonController::CLickEventEmergencyRush() {
    ClickSound();
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // The total board's list always exists, so offline the tap only warns.
    if (!GameUtils::CheckHasInternet())
        ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
    else if (EmergencyRushUnlocked())
        ui->InitUIEventEmergencyRush();
    else {
        // Raised before the popup is requested, so the flag already holds while the popup is being
        // built.
        GameSetting::isWarning = true;
        ui->InitUIEventEmergencyRushWarning();
    }
}

// Marks of the win-streak button by the streak: blue with the next three marks up to a streak of 2,
// grey with the count beyond.
void MapButtonController::SetRankUserBtnWinStreakh() {
    // Started before the view is tested, because the streak has to be reset at the end of its time
    // even when there is no button to show it. The countdown checks the view itself before writing
    // the time.
    StartCountdown(
        tcdWinStreak, btnEventWinStreak, [] { return GameSetting::GetTimeCountDownWinStreak(); },
        [] { GameSetting::ResetDataWinStreak(); });
    MapButtonBase* view = btnEventWinStreak.Get();
    if (!view) return;
    view->SetActiveGoTimeCountdown(true);
    DataModel* model = DataManager::GetDataModel();
    const int streak = model ? model->currency.WinStreak() : 0;
    // Streaks 0 and 1 show the marks 0, 1, 2, and streak 2 shows 1, 2, 3. SetProset gets 0 for a
    // streak of 0 and 0.5 for 1 and 2, while SetImgRank gets the streak itself. From 3 on the
    // other branch shows a count instead, such as "x5".
    if (streak >= 0 && streak <= 2) {
        view->SetButtonIcon(true);
        view->SetActiveBtnIcon(true);
        if (engine::SkeletonGraphic* second = view->anim2.Get()) second->gameObject()->SetActive(false);
        view->SetActiveGoRank(false);
        const bool shifted = streak == 2;
        view->SetTextRank1(shifted ? "1" : "0");
        view->SetTextRank2(shifted ? "2" : "1");
        view->SetTextRank3(shifted ? "3" : "2");
        view->SetProset(streak == 0 ? 0.f : 0.5f);
        view->SetImgRank(streak);
    } else {
        // Each branch sets the icon, the second animation and the rank mark explicitly, since the
        // same view is reused when the streak grows from 2 to 3 or falls back to 0.
        view->SetButtonIcon(false);
        view->SetActiveBtnIcon(false);
        if (engine::SkeletonGraphic* second = view->anim2.Get()) second->gameObject()->SetActive(true);
        view->SetActiveGoRank(true);
        view->SetTextRank("x" + std::to_string(streak));
    }
}

void MapButtonController::CheckShowBtnEventWinStreak() {
    checksRun.push_back("EventWinStreak");
    ShowFeature(btnEventWinStreak, true, GameSetting::CanShowButtonWinStreak());
    // The window runs out whether the button shows or not.
    SetRankUserBtnWinStreakh();
}

// --- taps ---

void MapButtonController::OnClickBtnHappiness() {
    ClickSound();
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // Locked and unlocked taps both open a popup: the feature itself, or a warning that names the
    // unlock level. The warning's text is filled in by the callback, which receives the popup once
    // it exists.
    if (HappinessManager::IsUnlocked()) {
        ui->InitUIHappiness();
        return;
    }
    ui->InitUIWarning([](PopWindowsBase* popup) {
        if (auto* warning = dynamic_cast<WarningController*>(popup))
            warning->SetTextContent(WarningController::WARNING_TYPE::UNLOCK_AT,
                                    GameSetting::LevelUnlock_Event_Happines, {});
    });
}

void MapButtonController::OnClickBtnDailyReward(std::function<void()> onHide) {
    ClickSound();
    // Without a UIController the tap ends after the sound and onHide is dropped uncalled, so a
    // caller must not rely on it for work that has to happen.
    if (UIController* ui = UIController::Instance())
        ui->InitUIDailyReward(nullptr, {}, nullptr, std::move(onHide));
}

void MapButtonController::ClickMiniGame(std::function<void()> onHide) {
    ClickSound();
    if (UIController* ui = UIController::Instance())
        ui->InitUISelectMiniGame(nullptr, {}, nullptr, std::move(onHide));
}

void MapButtonController::CLickEventEndless(std::function<void()> onHide) {
    ClickSound();
    // Sent before the popup is requested, and also when there is no UIController to open one.
    EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    if (UIController* ui = UIController::Instance())
        ui->InitUIEventEndless(
            [](PopWindowsBase* popup) {
                if (auto* endless = dynamic_cast<EventEndLessController*>(popup))
                    endless->typeShow = TYPE_POPUP::CLICK_OPEN;
            },
            {}, nullptr, std::move(onHide));
}

void MapButtonController::ClickEventPhamarcy() {
    Sound(&AudioManager::PlaySoundClickPlay);
    EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    if (UIController* ui = UIController::Instance()) ui->InitEventPhamarcy(nullptr, {}, nullptr, nullptr);
}

void MapButtonController::ClickEventWinStreak() {
    // The loaded callback marks the popup as opened by a tap on the map button; the cast leaves
    // any other popup type untouched.
    if (UIController* ui = UIController::Instance())
        ui->InitUIWinStreak(
            [](PopWindowsBase* popup) {
                if (auto* streak = dynamic_cast<WinStreakController*>(popup)) {
                    streak->locationInit = "Click_ButtonMap";
                    streak->typeShow = TYPE_POPUP::CLICK_OPEN;
                }
            },
            {}, nullptr, nullptr);
}

void MapButtonController::ClickButtonFaceBook() {
    ClickSound();
    // The callback given to the login popup opens the settings. It looks up the controller anew
    // instead of capturing a pointer that could be stale by then.
    if (UIController* ui = UIController::Instance())
        ui->InitUILoginFB(nullptr, [] {
            if (UIController* opener = UIController::Instance()) opener->InitUISetting(nullptr);
        });
}

void MapButtonController::BindFeatureTaps() {
    // The listeners hold this handle and not a bare this pointer, and test it on each tap, so a
    // tap that arrives after the HUD has gone does nothing.
    engine::Handle<MapButtonController> self(this);
    using Opener = void (UIController::*)(UIController::LoadedCallback, std::any, UIController::Callback,
                                          UIController::Callback);
    // Builds a listener for any UIController opener with this four-argument signature. The
    // returned lambda copies its captures, because it outlives this function and its locals.
    const auto open = [self](Opener opener, bool sound = true) {
        return [self, opener, sound] {
            if (!self.Get()) return;
            if (sound) ClickSound();
            if (UIController* ui = UIController::Instance()) (ui->*opener)(nullptr, {}, nullptr, nullptr);
        };
    };
    const auto bindView = [](MapButtonBase* view, std::function<void()> action) {
        if (view) view->AddListener(std::move(action));
    };
    // Does the same for the HUD's own tap methods, but only for those without parameters.
    const auto hud = [self](void (MapButtonController::*tap)()) {
        return [self, tap] {
            if (MapButtonController* h = self.Get()) (h->*tap)();
        };
    };
    // This tap takes an onHide parameter. A member pointer carries no default argument, so hud()
    // cannot wrap it and it gets a lambda of its own; the endless event below is the same case.
    bindView(btnDailyReward.Get(), [self] {
        if (MapButtonController* h = self.Get()) h->OnClickBtnDailyReward();
    });
    bindView(btnHappiness.Get(), hud(&MapButtonController::OnClickBtnHappiness));
    bindView(btnSeasonPass.Get(), open(&UIController::InitUISeasonPass));
    bindView(btnEventRacing.Get(), hud(&MapButtonController::ClickShowEvent));
    bindView(btnEventEmergencyRush.Get(), hud(&MapButtonController::CLickEventEmergencyRush));
    // Passing false keeps this tap silent, while the season pass above uses the default and plays
    // the click.
    bindView(btnEventFashionWeek.Get(), open(&UIController::InitUIFashionWeek, false));
    bindView(btnEventWinStreak.Get(), hud(&MapButtonController::ClickEventWinStreak));
    bindView(btnEventPhamarcy.Get(), hud(&MapButtonController::ClickEventPhamarcy));
    bindView(btnEventEndless.Get(), [self] {
        if (MapButtonController* h = self.Get()) h->CLickEventEndless();
    });
    bindView(btnWelcomeBack.Get(), [self] {
        if (!self.Get()) return;
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
        UIController* ui = UIController::Instance();
        DataModel* model = DataManager::GetDataModel();
        if (!ui) return;
        // Only a nonzero ClaimRewardWCB opens the welcome-back window; zero, or a missing data
        // model, leads to the reward window.
        if (model && model->welcomeBack.ClaimRewardWCB() != 0)
            ui->InitUIWelcomeBack();
        else
            ui->InitUIRewardWelcomeBackEvent(nullptr, {}, nullptr, nullptr);
    });
}

}  // namespace game
