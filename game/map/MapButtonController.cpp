// The map HUD's frame: creation, enable and disable, the full check, the columns and their arrows,
// and the slide-out and slide-in of the button groups.
#include "game/map/MapButtonController.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/map/TopbarManager.h"
#include "game/popups/UIController.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/upgrade/DecorateManager.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {
namespace {

// Reads where a slide-group entry stands. A null object or one without a RectTransform gives (0,
// 0) instead of failing, so GetPosComplete can store one value per entry.
engine::Vec2 AnchoredOf(engine::GameObject* object) {
    auto* rect = object ? engine::RectTransform::Of(object) : nullptr;
    return rect ? rect->anchoredPosition() : engine::Vec2{0, 0};
}

}  // namespace

int MapButtonController::ColumnCapacity() { return GameUtils::IsScreenIpad() ? 4 : 3; }

// Does the set-up that lasts for the object's whole life, which OnDestroy undoes. What has to be
// renewed each time the HUD appears is left to OnEnable and LoadCheckShow.
void MapButtonController::Awake() {
    DecorateManager::SortListDecor();
    BindTaps();
    Subscribe();
    CheckShowButtonFPE();
    CheckShowButtonFirstPurchase();
    // Sets the rush dot at once, so it does not have to wait for the first onCheckShowNoti event.
    if (MapButtonBase* rush = btnEventEmergencyRush.Get())
        rush->SetActiveGoNoti(EventEmergencyRushManager::CanShowNoti());
    created_ = true;
}

// Sets the three reward dots again from their managers' current answers. It is subscribed for the
// object's life, so it also runs while the HUD is disabled, and it skips a button the template
// leaves unbound.
void MapButtonController::OnCheckShowNoti() {
    if (MapButtonBase* view = btnSeasonPass.Get()) view->SetActiveGoNoti(SeasonPassManager::CanClaimReward());
    if (MapButtonBase* view = btnEventFashionWeek.Get())
        view->SetActiveGoNoti(DataFashionWeek::CanClaimReward());
    if (MapButtonBase* view = btnEventEmergencyRush.Get())
        view->SetActiveGoNoti(EventEmergencyRushManager::CanShowNoti());
}

// These subscriptions survive a disable, so a hidden HUD still hears them. OnDestroy removes each
// one by building an equal handler from the same object and method, so a listener added here needs
// its matching removal there.
void MapButtonController::Subscribe() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener(EventName::ShowNavi, EventDispatcher::Handler(this, &MapButtonController::OnShowNavi), 0);
    bus.AddListener(EventName::HideNavi, EventDispatcher::Handler(this, &MapButtonController::OnHideNavi), 0);
    EventManager::onChatUpdateRedDot += Delegate<>(this, &MapButtonController::OnChatRedDot);
    EventManager::onChatUpdateMailDot += Delegate<>(this, &MapButtonController::OnMailDot);
    EventManager::onCheckShowNoti += Delegate<>(this, &MapButtonController::OnCheckShowNoti);
    EventManager::onDownloadFashionDone += Delegate<>(this, &MapButtonController::CheckShowBtnFashion);
    DataManagerEvent::onHappinessTaskComplete +=
        Delegate<>(this, &MapButtonController::CheckShowHappinessNoti);
}

// The ads-loaded refresh and the two hand events come and go with each enable: a disable drops them,
// so the next enable must take them again, once.
void MapButtonController::SubscribeEnableEvents() {
    if (enableEvents_) return;
    enableEvents_ = true;
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener(EventName::ShowHandPlay,
                    EventDispatcher::Handler(this, &MapButtonController::OnShowHandPlay), 0);
    bus.AddListener(EventName::HideHandPlay,
                    EventDispatcher::Handler(this, &MapButtonController::OnHideHandPlay), 0);
    EventManager::onLoadAdsDone += Delegate<>(this, &MapButtonController::OnLoadAdsDone);
}

// The flag makes a second call harmless: OnDisable normally runs this first, and OnDestroy calls
// it again for the case where OnDisable returned early.
void MapButtonController::UnsubscribeEnableEvents() {
    if (!enableEvents_) return;
    enableEvents_ = false;
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventName::ShowHandPlay,
                       EventDispatcher::Handler(this, &MapButtonController::OnShowHandPlay));
    bus.RemoveListener(EventName::HideHandPlay,
                       EventDispatcher::Handler(this, &MapButtonController::OnHideHandPlay));
    EventManager::onLoadAdsDone -= Delegate<>(this, &MapButtonController::OnLoadAdsDone);
}

void MapButtonController::OnEnable() {
    // A second HUD that fails to claim the instance stops here, before it takes the enable events
    // or runs the full check.
    if (!instance_.ClaimOrDestroy(this)) return;
    SubscribeEnableEvents();
    LoadCheckShow();
}

void MapButtonController::OnDisable() {
    // A duplicate that never held the instance has no countdowns or enable events of its own to
    // drop, so it leaves here.
    if (!instance_.Holds(this)) return;
    // The list holds pointers so that StopRoutine receives the member ids themselves and not
    // copies of them.
    for (engine::RoutineId* id : {&tcdDailyReward, &tcdSeasonPass, &tcdEventRacing, &tcdEventEmergencyRush,
                                  &tcdfashionweek, &tcdWinStreak})
        StopRoutine(*id);
    EventManager::onCheckNotiMessageAIHelp -= Delegate<>(this, &MapButtonController::OnSupportMessage);
    UnsubscribeEnableEvents();
    HideArrow();
}

// Unlike OnDisable, this does not ask whether the object holds the instance: Awake subscribes
// without a claim, so a duplicate has listeners to remove too. The support-message and enable
// events are dropped again here in case OnDisable did not get that far.
void MapButtonController::OnDestroy() {
    UnbindTaps();
    UnsubscribeEnableEvents();
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventName::ShowNavi, EventDispatcher::Handler(this, &MapButtonController::OnShowNavi));
    bus.RemoveListener(EventName::HideNavi, EventDispatcher::Handler(this, &MapButtonController::OnHideNavi));
    EventManager::onChatUpdateRedDot -= Delegate<>(this, &MapButtonController::OnChatRedDot);
    EventManager::onChatUpdateMailDot -= Delegate<>(this, &MapButtonController::OnMailDot);
    EventManager::onCheckShowNoti -= Delegate<>(this, &MapButtonController::OnCheckShowNoti);
    EventManager::onDownloadFashionDone -= Delegate<>(this, &MapButtonController::CheckShowBtnFashion);
    DataManagerEvent::onHappinessTaskComplete -=
        Delegate<>(this, &MapButtonController::CheckShowHappinessNoti);
    EventManager::onCheckNotiMessageAIHelp -= Delegate<>(this, &MapButtonController::OnSupportMessage);
    for (engine::Tween& slide : slides_) slide.Kill();
}

// Showing and hiding work through the object's active state, so a show brings OnEnable, and with
// it the event subscriptions and a new full check.
void MapButtonController::OnShow() { gameObject()->SetActive(true); }
void MapButtonController::OnHide() { gameObject()->SetActive(false); }

// The full check, run on each enable and safe to repeat. It resets the hand and the level label,
// lets the button checks fill the columns, then places the scrolls, records the group positions
// and asks for the navigation to slide in. The order matters: arrows depend on the filled columns
// and the scroll position, and the slide depends on the recorded positions.
void MapButtonController::LoadCheckShow() {
    checkShowHand = false;
    if (engine::GameObject* arrow = objArrow.Get()) arrow->SetActive(false);
    if (GameUtils::IPhoneX()) {
        // The shift is written as an absolute position, not added to the current one, so repeated
        // full checks do not move the groups further inward.
        if (auto* left = groupLeft ? engine::RectTransform::Of(groupLeft.Get()) : nullptr)
            left->SetAnchoredPosition({60, 0});
        if (auto* right = groupRight ? engine::RectTransform::Of(groupRight.Get()) : nullptr)
            right->SetAnchoredPosition({-60, 0});
    }
    isClickSmile = false;
    const int level = GameData::OnGetLevel();
    // Longer level numbers get smaller type: level 8 is drawn at 70, levels 9 to 99 at 60, and
    // level 100 onward at 40.
    if (engine::Text* label = txtLevel.Get()) label->SetFontSize(level <= 8 ? 70 : (level <= 99 ? 60 : 40));
    time = 0;
    checksRun.clear();
    // The column lists are not cleared before the checks. SetActiveLeftButton and
    // SetActiveRightButton add or remove single entries, so a button that stays visible keeps its
    // one entry from the previous run.
    CheckShowBtnDailyReward();
    CheckShowBtnPiggyBank();
    CheckShowBtnGreatDeals();
    CheckShowBtnNoAds();
    CheckShowBtnSpecialOffer();
    CheckShowBtnStarterPack();
    CheckShowBtnNewBeginning();
    CheckShowBtnDontGiveUp();
    CheckShowBtnBlackFriday();
    CheckShowBtnCyberMonday();
    CheckShowBtnFashionWeekIAP();
    CheckShowBtnPickOneOffer();
    CheckShowBtnHappiness();
    CheckShowBtnSeasonPass();
    // Until a racing schedule is taken, each map load asks again.
    if (!EventRacingManager::isLoadEventDone) EventRacingManager::GetData();
    CheckShowBtnEventRacing();
    CheckShowBtnSocial();
    CheckShowBtnFashion();
    CheckShowBtnEventFashionWeek();
    // Until a running rush is taken, each map load asks again.
    if (!EventEmergencyRushManager::isLoadEventDone) EventEmergencyRushManager::GetData();
    CheckShowBtnEventEmergencyRush();
    CheckShowBtnMiniGame();
    CheckShowBtnEventWinStreak();
    CheckShowBtnSummerKickoffPack();
    // Removing before adding keeps a single subscription however often the full check runs;
    // without it, one support message would call the handler several times.
    EventManager::onCheckNotiMessageAIHelp -= Delegate<>(this, &MapButtonController::OnSupportMessage);
    EventManager::onCheckNotiMessageAIHelp += Delegate<>(this, &MapButtonController::OnSupportMessage);
    OnSupportMessage();
    // Position 1 is the top of a column. It is set before the arrow checks because CheckArrow
    // reads it: at 1 a scrolling column shows only its down arrow.
    for (engine::ScrollRect* scroll : {scrollButtonsRight.Get(), scrollButtonsLeft.Get()})
        if (scroll) scroll->SetVerticalNormalizedPosition(1);
    CheckArrowRight();
    CheckArrowLeft();
    GetPosComplete();
    SetPlayerAvatar();
    // Must follow GetPosComplete. ShowNavi slides each button to its recorded position, and
    // SlideGroup skips entries that have none.
    EventDispatcher::Instance().Dispatch(EventName::ShowNavi, std::any{});
    if (engine::Image* icon = imgIconPlay.Get()) {
        icon->SetSprite(sprIconPlay);
        // The native size comes from the current sprite, so it has to be applied after SetSprite.
        icon->SetNativeSize();
    }
    const int hospital = GameSetting::IDHospital();
    if (GameConfigManager* config = GameConfigManager::Instance()) {
        // The three loads share one try, so a failure skips the ones after it but lets the rest of
        // the full check go on. If LoadLocalCfg throws, upgradeData keeps its previous value; if a
        // later load throws, the new upgradeData is already in place.
        try {
            config->upgradeData = UpgradeData::LoadLocalCfg(hospital);
            ConnectDB::LoadInfoItem(hospital);
            ConnectDB::LoadInfoDoctor(hospital);
        } catch (const std::exception& e) {
            engine::Log::Error("Map", std::string("hospital tables: ") + e.what());
        }
    }
    CheckShowNoticeMail();
    CheckShowNoticeDevice();
    CheckShowNotiMinigame();
    // The idle hand's delay depends on the level: level 5 still gets 2 seconds, level 6 gets 5.
    timeEndShowHand = level <= 5 ? kHandEarly : kHandLater;
}

void MapButtonController::SetPlayerAvatar() {
    DataModel* model = DataManager::GetDataModel();
    // Without a data model both the avatar and the frame fall back to id 1, so the player's face
    // is still drawn.
    const int avatar = model ? model->common.GetInt("player_avatar_id", 1) : 1;
    const int frame = model ? model->common.GetInt("player_frame_id", 1) : 1;
    if (engine::Image* image = imgAvatar.Get()) {
        image->SetSprite(GameUtils::GetAvatarIcon(avatar));
        image->SetNativeSize();
    }
    if (engine::Image* image = imgFrame.Get()) {
        image->SetSprite(GameUtils::GetFrameIcon(frame));
        image->SetNativeSize();
    }
}

// --- columns ---

void MapButtonController::SetActiveRightButton(engine::GameObject* button, bool active) {
    if (!button) return;
    button->SetActive(active);
    auto it = std::find_if(lstRightButton.begin(), lstRightButton.end(),
                           [&](const auto& h) { return h.Get() == button; });
    if (active && it == lstRightButton.end()) lstRightButton.emplace_back(button);
    if (!active && it != lstRightButton.end()) lstRightButton.erase(it);
    CheckArrowRight();
}

// Keeps the left column's list by the same rules as SetActiveRightButton. Change the two together.
void MapButtonController::SetActiveLeftButton(engine::GameObject* button, bool active) {
    if (!button) return;
    button->SetActive(active);
    auto it = std::find_if(lstLeftButton.begin(), lstLeftButton.end(),
                           [&](const auto& h) { return h.Get() == button; });
    if (active && it == lstLeftButton.end()) lstLeftButton.emplace_back(button);
    if (!active && it != lstLeftButton.end()) lstLeftButton.erase(it);
    CheckArrowLeft();
}

// Applies one column's state from its button count and scroll position. The frame is handled
// before the scroll is tested, so an empty column's frame is hidden even when no scroll is bound.
// Only the right column passes a frame.
void MapButtonController::CheckArrow(engine::ScrollRect* scroll,
                                     const std::vector<engine::Handle<engine::GameObject>>& list,
                                     engine::Button* up, engine::Button* down, engine::GameObject* frame) {
    if (frame) frame->SetActive(!list.empty());
    if (!scroll) return;
    // The comparison includes the capacity itself. With a capacity of 3, two buttons leave the
    // column fixed and a third turns scrolling on; with 4, it takes the fourth.
    const bool scrolls = static_cast<int>(list.size()) >= ColumnCapacity();
    scroll->SetEnabled(scrolls);
    const float at = scroll->verticalNormalizedPosition();
    // Scroll position 1 gives the down arrow alone, and -0.1, where ClickArrow sends a downward
    // tap, gives the up arrow alone. A column too short to scroll shows neither.
    if (up) up->gameObject()->SetActive(scrolls && at < 0);
    if (down) down->gameObject()->SetActive(scrolls && at > 0);
}

void MapButtonController::CheckArrowRight() {
    CheckArrow(scrollButtonsRight.Get(), lstRightButton, btnArrowUpRight.Get(), btnArrowDownRight.Get(),
               objBtnRight.Get());
}

void MapButtonController::CheckArrowLeft() {
    CheckArrow(scrollButtonsLeft.Get(), lstLeftButton, btnArrowUpLeft.Get(), btnArrowDownLeft.Get(), nullptr);
}

void MapButtonController::ClickArrow(bool right, bool up) {
    ClickSound();
    engine::ScrollRect* scroll = right ? scrollButtonsRight.Get() : scrollButtonsLeft.Get();
    if (!scroll) return;
    // The normalized position runs from 0 to 1, so a step of 160 passes either end and one tap
    // travels the whole column. Going down from 1 gives -159, which becomes -0.1; going up from 0
    // gives 160, which becomes 1.1.
    scrollAmount = 160;
    const float at = scroll->verticalNormalizedPosition();
    float to = up ? at + scrollAmount : at - scrollAmount;
    if (to > 1) to = 1.1f;
    if (to < 0) to = -0.1f;
    // The tween callback holds a handle, not the raw pointer, so a tick that comes after the
    // scroll is destroyed finds null and does nothing.
    engine::Handle<engine::ScrollRect> h(scroll);
    const float from = at;
    slides_.push_back(engine::Tweens::Float(from, to, scrollTime, [h](float v) {
                          if (engine::ScrollRect* s = h.Get()) s->SetVerticalNormalizedPosition(v);
                      }).SetTarget(gameObject()));
}

// --- slides ---

void MapButtonController::GetPosComplete() {
    // The first full check records where the groups stand; later ones may run while they are slid out.
    if (positionsRecorded_) return;
    positionsRecorded_ = true;
    const auto record = [](const std::vector<engine::Handle<engine::GameObject>>& group,
                           std::vector<engine::Vec2>& into) {
        // The array gets the same length and order as the group, with (0, 0) for a missing object,
        // because SlideGroup pairs the two by index.
        into.assign(group.size(), engine::Vec2{0, 0});
        for (std::size_t i = 0; i < group.size(); ++i) into[i] = AnchoredOf(group[i].Get());
    };
    record(groupLeftButtons, posGoupLeftButtons);
    record(groupRightButtons, posGroupRightButtons);
    record(groupTopButtons, posGroupTopButtons);
    // The bottom row (Play among it) leaves too: left standing over a level, its Play would start
    // another level from inside one.
    record(groupBottomButtons, posGroupBottomButtons);
}

// Starts one tween per button, either back to its recorded position or to that position plus the
// offset. Targets come from the recorded position and not the current one, so a slide begun
// halfway through another still ends in the right place. For example, a bottom button recorded at
// (100, 80) leaves for (100, -220) and returns to (100, 80).
void MapButtonController::SlideGroup(const std::vector<engine::Handle<engine::GameObject>>& group,
                                     const std::vector<engine::Vec2>& from, engine::Vec2 offset, bool back) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        engine::GameObject* object = group[i].Get();
        auto* rect = object ? engine::RectTransform::Of(object) : nullptr;
        // An entry without a rect, or added to the group after the positions were recorded, has no
        // known home and stays where it is.
        if (!rect || i >= from.size()) continue;
        const engine::Vec2 to = back ? from[i] : engine::Vec2{from[i].x + offset.x, from[i].y + offset.y};
        auto tween = engine::UiTweens::AnchorPos(rect, to, kSlideSeconds).SetAutoKill(true);
        if (back) tween.SetEase(engine::Ease::OutBack);
        slides_.push_back(tween);
        if (!back && procesShowing) ShowNavi();
    }
}

// Goes through the event and does not call HideNavi directly, so other listeners of HideNavi are
// told as well. Without an active HUD nothing is dispatched.
void MapButtonController::HideNaviOverMap() {
    if (MapButtonController* map = Instance(); map && map->isActiveAndEnabled())
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
}

// Slides the four groups out, once per showing. The arrow is hidden before the guard, so it goes
// even when the navigation is already out. isShowing starts false, so a hide that comes before the
// first ShowNavi does nothing more than that.
void MapButtonController::HideNavi() {
    HideArrow();
    if (!isShowing) return;
    EventDispatcher::Instance().Dispatch(EventName::HideHandPlay, std::any{});
    isShowing = false;
    procesHiding = true;
    slides_.clear();
    // Each offset points to the group's own edge of the screen: down, right, left and up. A group
    // laid out further from its edge needs a larger offset to leave the view completely.
    SlideGroup(groupBottomButtons, posGroupBottomButtons, {0, -300}, false);
    SlideGroup(groupRightButtons, posGroupRightButtons, {700, 0}, false);
    SlideGroup(groupLeftButtons, posGoupLeftButtons, {-1200, 0}, false);
    SlideGroup(groupTopButtons, posGroupTopButtons, {0, 1000}, false);
    procesHiding = false;
    // Only the map's own bar goes: a popup that pushed its layout keeps the bar it shows.
    TopbarManager::HideTopbarMapDefault();
}

// Brings the groups back to their recorded positions. A call while they are already showing
// returns at once, so repeated ShowNavi events, such as the one from each full check, do not
// restart the slides or reset the bar.
void MapButtonController::ShowNavi() {
    if (isShowing) return;
    // The bar comes back in its map layout with the buttons; a fault there must not keep them away.
    if (TopbarManager::Bar()) {
        try {
            TopbarManager::ResetDefault();
        } catch (const std::exception& e) {
            engine::Log::Warning("Map", std::string("top bar reset failed: ") + e.what());
        }
    }
    // Set before the dispatch below, so a listener that asks for ShowNavi again returns at the
    // guard.
    isShowing = true;
    procesShowing = true;
    EventDispatcher::Instance().Dispatch(EventName::ShowHandPlay, std::any{});
    if (procesHiding) HideNavi();
    if (procesHiding) HideNavi();
    slides_.clear();
    // The empty offset is not used: with `back` set, SlideGroup takes the recorded position itself
    // as the target.
    SlideGroup(groupBottomButtons, posGroupBottomButtons, {}, true);
    SlideGroup(groupRightButtons, posGroupRightButtons, {}, true);
    if (procesHiding) HideNavi();
    SlideGroup(groupLeftButtons, posGoupLeftButtons, {}, true);
    if (procesHiding) HideNavi();
    SlideGroup(groupTopButtons, posGroupTopButtons, {}, true);
    procesShowing = false;
}

// These two adapt the event's signature to the plain methods; the event name and payload are
// ignored.
void MapButtonController::OnShowNavi(EventName, std::any) { ShowNavi(); }
void MapButtonController::OnHideNavi(EventName, std::any) { HideNavi(); }

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    using C = MapButtonController;
    // Runs once, during static initialisation. The strings are the names templates bind by, so
    // they must stay as spelled, btnEventPhamarcy included, even if a member is renamed. Members
    // not listed, such as the column lists, recorded positions and scrollTime, start from their
    // defaults in the class.
    auto r = engine::TypeRegistry::Register<C>("MapButtonController");
    r.Field("btnHappiness", &C::btnHappiness)
        .Field("btnEventPhamarcy", &C::btnEventPhamarcy)
        .Field("btnWelcomeBack", &C::btnWelcomeBack)
        .Field("btnEventEndless", &C::btnEventEndless)
        .Field("btnSeasonPass", &C::btnSeasonPass)
        .Field("btnSummerKickoffPack", &C::btnSummerKickoffPack)
        .Field("btnEventRacing", &C::btnEventRacing)
        .Field("btnEventFashionWeek", &C::btnEventFashionWeek)
        .Field("btnEventEmergencyRush", &C::btnEventEmergencyRush)
        .Field("btnEventWinStreak", &C::btnEventWinStreak)
        .Field("btnDailyReward", &C::btnDailyReward)
        .Field("btnGreatDeals", &C::btnGreatDeals)
        .Field("btnStarterPack", &C::btnStarterPack)
        .Field("btnNewBeginning", &C::btnNewBeginning)
        .Field("btnDontGiveUp", &C::btnDontGiveUp)
        .Field("btnNeverGiveUp", &C::btnNeverGiveUp)
        .Field("btnSpecialOffer", &C::btnSpecialOffer)
        .Field("btnNoAds", &C::btnNoAds)
        .Field("btnBlackFriday", &C::btnBlackFriday)
        .Field("btnCyberMonday", &C::btnCyberMonday)
        .Field("btnFirstPurchase", &C::btnFirstPurchase)
        .Field("btnFirstPurchaseNew", &C::btnFirstPurchaseNew)
        .Field("btnFashionWeekIAP", &C::btnFashionWeekIAP)
        .Field("btnPickOneOffer", &C::btnPickOneOffer)
        .Field("btnPiggyBank", &C::btnPiggyBank)
        .Field("btnMapNavigation", &C::btnMapNavigation)
        .Field("btnFashion", &C::btnFashion)
        .Field("btnSetting", &C::btnSetting)
        .Field("btnPlay", &C::btnPlay)
        .Field("btnDevice", &C::btnDevice)
        .Field("btnSocial", &C::btnSocial)
        .Field("btnMiniGame", &C::btnMiniGame)
        .Field("btnArrowUpRight", &C::btnArrowUpRight)
        .Field("btnArrowDownRight", &C::btnArrowDownRight)
        .Field("btnArrowUpLeft", &C::btnArrowUpLeft)
        .Field("btnArrowDownLeft", &C::btnArrowDownLeft)
        .Field("imgNoticeSocial", &C::imgNoticeSocial)
        .Field("imgNoticeMail", &C::imgNoticeMail)
        .Field("imgNoticeDevice", &C::imgNoticeDevice)
        .Field("imgNoticeMinigame", &C::imgNoticeMinigame)
        .Field("iconHospital", &C::iconHospital)
        .Field("objMessage", &C::objMessage)
        .Field("txtLevel", &C::txtLevel)
        .Field("imgIconPlay", &C::imgIconPlay)
        .Field("sprIconPlay", &C::sprIconPlay)
        .Field("sprIconMini", &C::sprIconMini)
        .Field("aniShowDelayText", &C::aniShowDelayText)
        .Field("imgAvatar", &C::imgAvatar)
        .Field("imgFrame", &C::imgFrame)
        .Field("scrollButtonsRight", &C::scrollButtonsRight)
        .Field("scrollButtonsLeft", &C::scrollButtonsLeft)
        .Field("groupLeft", &C::groupLeft)
        .Field("groupRight", &C::groupRight)
        .Field("objBtnRight", &C::objBtnRight)
        .Field("groupLeftButtons", &C::groupLeftButtons)
        .Field("groupRightButtons", &C::groupRightButtons)
        .Field("groupBottomButtons", &C::groupBottomButtons)
        .Field("groupTopButtons", &C::groupTopButtons)
        .Field("objArrow", &C::objArrow)
        .Field("objArrowDecor", &C::objArrowDecor)
        .Field("isClickSmile", &C::isClickSmile);
    // The value itself carries nothing; initialising the constant is what makes the registration
    // run.
    return true;
}();
}  // namespace

}  // namespace game
