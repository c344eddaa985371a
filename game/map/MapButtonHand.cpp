// The map HUD's idle hand, level label, dots and marks, the button checks and taps.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/net/Http.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/daily/AchievementController.h"
#include "game/daily/AchievementManager.h"
#include "game/daily/PatientManager.h"
#include "game/data/DataManager.h"
#include "game/level/SelectMiniGameController.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapController.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/popups/decor/TipText.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/social/GameSocketManager.h"
#include "game/social/SocialDataManager.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/DecorateManager.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Drives the map HUD's idle hint hand, its level label and its notification dots, and holds the
// show, countdown and tap-binding helpers that the feature buttons share. Update passes each
// frame's time and touch to the hand timers, which share the time member, while ShowArrow and
// HideArrow arm and disarm them from events. On a level-up, LoadDelayTextLevelup first puts the
// previous number on the label, and ActionsTextLevelup then starts the routine that changes it to
// the new one. BindTaps connects the buttons through handles that are tested on each tap, and
// UnbindTaps takes the listeners off again.
bool TutorialRunning() {
    const TutorialManage* tutorial = TutorialManage::Instance();
    return tutorial && tutorial->isTutorial;
}

// The reply data's "mailCount", 0 when it carries none.
int MailCount(const std::string& data) {
    // Empty text is never handed to the parser. A reply of {"mailCount":3} gives 3, while text
    // that does not parse, a non-object, a missing key or a quoted "3" gives 0, so the caller
    // needs no error path.
    const std::optional<engine::Json> json = data.empty() ? std::nullopt : engine::ParseJson(data);
    if (!json || !json->is_object()) return 0;
    const auto it = json->find("mailCount");
    return it != json->end() && it->is_number_integer() ? it->get<int>() : 0;
}

void SetLabel(engine::Text* text, int level) {
    if (text) text->SetText(std::to_string(level));
}

// A missing button, animation component or clip makes this a no-op, so the level-up routine runs
// through on a button without these clips.
void PlayClip(engine::Button* button, const char* clip) {
    auto* clips = button ? button->gameObject()->GetComponent<engine::ClipAnimation>() : nullptr;
    if (clips && clips->GetClip(clip)) clips->Play(clip);
}

}  // namespace

// --- idle hand ---

void MapButtonController::Update() {
    const float dt = engine::Time::deltaTime();
    // The press is read once per frame and passed on, so both timers act on the same answer.
    const bool touched = engine::Input::GetMouseButtonDown(0);
    if (checkShowHand || handRepeating_) CountTime(dt, touched);
    if (decorHand_) CountTimeDecor(dt, touched);
}

void MapButtonController::CountTime(float deltaTime, bool touched) {
    engine::GameObject* arrow = objArrow.Get();
    // While a tutorial, a popup or the excluded level blocks the hand, the timer is held at 0. The
    // player therefore gets the full waiting time after the block ends, not a hand that pops up at
    // once.
    if (TutorialRunning() || PopWindowsBase::isShowPopup || GameData::OnGetLevel() == kNoHandLevel) {
        if (arrow && arrow->activeSelf()) arrow->SetActive(false);
        time = 0;
        return;
    }
    time += deltaTime;
    if (touched) {
        time = 0;
        // canShowHand is true only from the moment the hand appears until the next touch;
        // ShowArrow relies on it.
        canShowHand = false;
        if (arrow && arrow->activeSelf()) arrow->SetActive(false);
        return;
    }
    // The comparison is strict and the timer restarts in either case: with timeEndShowHand at 5,
    // the hand appears in the first frame past 5 seconds. If it is already visible, only the timer
    // is reset.
    if (time > timeEndShowHand) {
        if (arrow && !arrow->activeSelf()) {
            arrow->SetActive(true);
            canShowHand = true;
        }
        time = 0;
    }
}

void MapButtonController::CountTimeDecor(float deltaTime, bool touched) {
    // Simpler than CountTime: tutorials, popups and the level do not hold this timer back, and
    // only a touch hides the hand and restarts the wait.
    time += deltaTime;
    engine::GameObject* hand = objArrowDecor.Get();
    if (touched) {
        time = 0;
        if (hand) hand->SetActive(false);
        return;
    }
    if (time > kHandDecor) {
        if (hand) hand->SetActive(true);
        time = 0;
    }
}

void MapButtonController::ShowArrow() {
    DataManager* data = DataManager::GetInstance();
    // The decor hint is due in hospital 1 from level 41 on while its third star is incomplete. The
    // data pointer is tested before the hospital is read, so missing data means not due.
    const bool decorDue = GameSetting::IDHospital() == 1 && GameData::OnGetLevel() >= 41 && data &&
                          data->GetDataHospital(1).CompleteStar3() == 0;
    if (decorDue && isPlayEndLess && canShowHand) {
        decorHand_ = true;
        // The flag is used up here, so one endless run arms the decor hand once.
        isPlayEndLess = false;
        return;
    }
    if (TutorialRunning() && canShowHand) {
        time = 0;
        // Lets Update count even while checkShowHand is off. CountTime still holds the timer at 0
        // as long as the tutorial runs, so the wait begins only after it.
        handRepeating_ = true;
    }
}

void MapButtonController::HideArrow() {
    // Ends only the repeat that ShowArrow armed. If checkShowHand is set, Update goes on counting
    // from 0 and the hand can return after a full wait.
    handRepeating_ = false;
    time = 0;
    if (engine::GameObject* arrow = objArrow.Get()) arrow->SetActive(false);
}

void MapButtonController::OnShowHandPlay(EventName, std::any) { ShowArrow(); }
void MapButtonController::OnHideHandPlay(EventName, std::any) { HideArrow(); }

// --- level label ---

void MapButtonController::SetUILevelDecor(bool isDecor) {
    // Stored before the label is looked up, so the flag is right even when there is no label.
    isShowDecor = isDecor;
    engine::Text* label = txtLevel.Get();
    if (!label) return;
    const int level = GameData::OnGetLevel();
    // Past the hospital's last level there is no number to show: with 40 levels, level 40 reads
    // "40" and level 41 leaves the label blank.
    const bool beyond = level > GameSetting::TotalLevelHos(GameSetting::IDHospital());
    label->SetText(isDecor || beyond ? "" : std::to_string(level));
}

void MapButtonController::LoadDelayTextLevelup() {
    if (isPlayMiniGame || GameUtils::IsEndLess()) return;
    if (engine::Text* label = txtLevel.Get()) label->gameObject()->SetActive(true);
    ischeckActionsTextLevelup = true;
    const int level = GameData::OnGetLevel();
    // When the level has changed since the last animation, the label is held one below it: on
    // reaching 12 it reads "11" until LevelUpAnimation changes it. With no change, the text is
    // left alone.
    if (currentLevel != level) SetLabel(txtLevel.Get(), level - 1);
}

void MapButtonController::ActionsTextLevelup() {
    if (isPlayMiniGame || GameUtils::IsEndLess()) return;
    if (engine::Text* label = txtLevel.Get()) label->gameObject()->SetActive(true);
    // Compares with the level last animated, so calling this again without a new level starts
    // nothing.
    if (currentLevel != GameData::OnGetLevel()) StartRoutine(LevelUpAnimation());
}

engine::Routine MapButtonController::LevelUpAnimation() {
    // Stored before the first wait, so a second call to ActionsTextLevelup during the animation
    // finds the levels equal and does not start a second one.
    currentLevel = GameData::OnGetLevel();
    SetLabel(txtLevel.Get(), currentLevel - 1);
    PlayClip(btnPlay.Get(), "AniPlayTut");
    // The waits add up to a fixed sequence: the burst starts at 0.2 seconds, the number changes at
    // 0.7 and the play button takes its "AniPlay" clip at 0.9.
    co_await engine::WaitForSeconds(0.2f);
    if (engine::GameObject* burst = aniShowDelayText.Get()) {
        burst->SetActive(true);
        if (auto* clips = burst->GetComponent<engine::ClipAnimation>()) clips->Play();
    }
    co_await engine::WaitForSeconds(0.5f);
    // Uses the level stored at the start, so the number is exactly one above the one shown before,
    // even if the player's level changes in between.
    SetLabel(txtLevel.Get(), currentLevel);
    co_await engine::WaitForSeconds(0.2f);
    PlayClip(btnPlay.Get(), "AniPlay");
    // Clears the mark that LoadDelayTextLevelup set; it stays true until the whole sequence is
    // over.
    ischeckActionsTextLevelup = false;
    MapController::isPlayMiniGame = false;  // the map's minigame flag, not the label's own guard
}

void MapButtonController::SetDataMiniGame() {
    if (engine::Text* label = txtLevel.Get()) label->SetText("");
    if (engine::Image* icon = imgIconPlay.Get()) {
        icon->SetSprite(sprIconMini);
        // Follows SetSprite because the native size is taken from the sprite now in place.
        icon->SetNativeSize();
    }
}

void MapButtonController::SetUISkipMiniGame() {
    // Restores the label that SetDataMiniGame blanked, but only under that method's own
    // conditions: while isPlayMiniGame is still set, or in endless play, it returns early.
    LoadDelayTextLevelup();
    if (engine::Image* icon = imgIconPlay.Get()) {
        icon->SetSprite(sprIconPlay);
        icon->SetNativeSize();
    }
    // From here on Update counts toward the idle hand again.
    checkShowHand = true;
}

// --- dots and marks ---

void MapButtonController::CheckShowNoticeMail() {
    // Switched off before the request is sent, so a failed request, a refused reply or a count of
    // 0 leaves it off.
    if (engine::GameObject* dot = imgNoticeMail.Get()) dot->SetActive(false);
    APIServerManager* server = APIServerManager::Instance();
    if (!server) return;
    // The reply can arrive after the HUD has been destroyed; the callback holds a handle and tests
    // it before touching the dot.
    engine::Handle<MapButtonController> self(this);
    server->SendPostAPI(
        APIBase::New<APIHasEmail>(),
        [self](APIResultBase& reply) {
            MapButtonController* hud = self.Get();
            if (!hud || !reply.IsSucessRequest()) return;
            const int count = MailCount(reply.data);
            // With no mail the callback leaves early, so mailCount keeps its earlier value and is
            // not set to 0.
            if (count < 1) return;
            mailCount = count;
            if (engine::GameObject* dot = hud->imgNoticeMail.Get()) dot->SetActive(true);
        },
        [](std::int64_t code, const std::string& message) {
            if (message == engine::Http::kOffline) return;  // no game server configured: nothing to check
            engine::Log::Warning("Map", "mail check failed (" + std::to_string(code) + "): " + message);
        });
}

void MapButtonController::OnMailDot() {
    if (engine::GameObject* dot = imgNoticeMail.Get()) dot->SetActive(true);
}

void MapButtonController::OnChatRedDot() {
    if (engine::GameObject* dot = imgNoticeSocial.Get()) dot->SetActive(SocialDataManager::HasNewMessage());
}

// Nothing can be claimed from the device book until achievements and the patient collection exist.
void MapButtonController::CheckShowNoticeDevice() {
    // One claimable thing from any of the three sources is enough to light the dot, and the later
    // ones are not asked once an earlier one says yes.
    if (engine::GameObject* dot = imgNoticeDevice.Get())
        dot->SetActive(AchievementManager::CanClaimAchievement() || PatientManager::CanClaimPatient() ||
                       AchievementController::CheckShowNotiDeco());
}

// "imgNoticeMinigame": 0 unset, 1 seen, 3 show; "LevelShowMinigame" the unlock level last announced.
void MapButtonController::CheckShowNotiMinigame() {
    engine::GameObject* dot = imgNoticeMinigame.Get();
    const LevelUnlockMiniGame* row = ConnectDB::dictUnlockMiniGame.Find(1);
    if (!dot || !row || row->Level.empty()) return;
    const int level = GameData::OnGetLevel();
    // Only levels that appear in the list announce news. With a list of 12 and 20, reaching 12
    // stores 12 and shows the dot; once it is marked seen, further checks at 12 leave it off, 13
    // changes nothing, and 20 shows it again.
    if (std::find(row->Level.begin(), row->Level.end(), level) != row->Level.end()) {
        if (GameSetting::GetHasKey("LevelShowMinigame") != level) {
            GameSetting::SetNoticeMinigame("LevelShowMinigame", level);
            // Puts the mark back to unset, so that the test right below turns it into 3. Without
            // this, a mark of 1 from an earlier unlock would keep the new one from being
            // announced.
            GameSetting::SetNoticeMinigame("imgNoticeMinigame", 0);
        }
        if (GameSetting::GetHasKey("imgNoticeMinigame") == 0)
            GameSetting::SetNoticeMinigame("imgNoticeMinigame", 3);
    }
    // An open hub knows better: its tab badges decide whether news is still waiting.
    if (SelectMiniGameController::Instance())
        GameSetting::SetNoticeMinigame("imgNoticeMinigame", SelectMiniGameController::HasTabNews() ? 3 : 1);
    // Read back from the stored value, because the hub's answer above may just have replaced the
    // one set for the level.
    dot->SetActive(GameSetting::GetHasKey("imgNoticeMinigame") == 3);
}

void MapButtonController::OnSupportMessage() {
    if (engine::GameObject* mark = objMessage.Get()) mark->SetActive(AIHelpServiceManager::hasNewMessage);
}

// Runs the full check and not only the visibility part, so the button's countdown is restarted as
// well.
void MapButtonController::OnLoadAdsDone() { CheckShowBtnDailyReward(); }

// Visibility goes through the column helpers instead of a direct SetActive, with left choosing the
// column. A button without a view is ignored, so callers need not test for one.
void MapButtonController::ShowFeature(engine::Handle<MapButtonBase>& button, bool left, bool show) {
    MapButtonBase* view = button.Get();
    if (!view) return;
    if (left)
        SetActiveLeftButton(view->gameObject(), show);
    else
        SetActiveRightButton(view->gameObject(), show);
}

// Ticks once a second in real time, the first time without delay. With 3 seconds left it writes 3,
// 2 and 1, then calls expired. It does not end itself: expired is called again on every tick below
// 1 until something stops or replaces the routine. The handle is taken by reference so that the
// caller's member always names the routine now running, and the old one is stopped first.
void MapButtonController::StartCountdown(engine::RoutineId& handle, engine::Handle<MapButtonBase> button,
                                         std::function<int()> secondsLeft, std::function<void()> expired) {
    if (handle) StopRoutine(handle);
    handle = MonoExtensions::InvokeRepeatingSafe(
        this,
        [button, secondsLeft = std::move(secondsLeft), expired = std::move(expired)] {
            const int left = secondsLeft();
            if (left < 1) {
                // The callback may stop or replace the very routine it is called from, so nothing
                // is done after it but return.
                if (expired) expired();
                return;
            }
            // Looked up on each tick, so the countdown and its expiry keep working while there is
            // no view to write to.
            if (MapButtonBase* view = button.Get())
                view->SetTextTimeCountdown(GameUtils::GetTimeStringUIMap(left));
        },
        engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
}

// --- taps ---

void MapButtonController::BindTaps() {
    // The lambdas below capture this handle by value and test it on each tap, so none of them can
    // reach a HUD that no longer exists.
    engine::Handle<MapButtonController> self(this);
    const auto bind = [](engine::Button* button, std::function<void()> action) {
        if (button) button->onClick.Connect(std::move(action));
    };
    bind(btnPlay.Get(), [self] {
        if (MapButtonController* hud = self.Get()) hud->ClickBtnPlay();
    });
    bind(btnMapNavigation.Get(), [self] {
        if (MapButtonController* hud = self.Get()) hud->ClickBtnMap(nullptr, 0);
    });
    bind(btnSetting.Get(), [self] {
        // The HUD is not used here; the test only keeps a tap from opening the settings after it
        // has gone.
        if (self.Get())
            if (UIController* ui = UIController::Instance()) ui->InitUISetting(nullptr);
    });
    bind(btnFashion.Get(), [self] {
        if (MapButtonController* hud = self.Get()) hud->ClickEditFashion();
    });
    bind(btnMiniGame.Get(), [self] {
        if (MapButtonController* hud = self.Get()) hud->ClickMiniGame();
    });
    bind(btnDevice.Get(), [self] {
        if (MapButtonController* hud = self.Get()) hud->ClickBtnDevice();
    });
    bind(btnSocial.Get(), [self] {
        if (MapButtonController* hud = self.Get()) hud->ClickButtonSocial();
    });
    BindOfferTaps();
    BindFeatureTaps();
    // Makes the listener for one arrow; the two flags are copied into it, so the four buttons
    // share one piece of code.
    const auto arrow = [self](bool right, bool up) {
        return [self, right, up] {
            if (MapButtonController* hud = self.Get()) hud->ClickArrow(right, up);
        };
    };
    bind(btnArrowUpRight.Get(), arrow(true, true));
    bind(btnArrowDownRight.Get(), arrow(true, false));
    bind(btnArrowUpLeft.Get(), arrow(false, true));
    bind(btnArrowDownLeft.Get(), arrow(false, false));
}

void MapButtonController::UnbindTaps() {
    // Must match what the bind methods connect: a button added there needs an entry in one of
    // these two lists, plain buttons here and MapButtonBase views below, or its listener stays on
    // after unbinding.
    for (engine::Button* button :
         {btnPlay.Get(), btnMapNavigation.Get(), btnSetting.Get(), btnFashion.Get(), btnMiniGame.Get(),
          btnDevice.Get(), btnSocial.Get(), btnPiggyBank.Get(), btnArrowUpRight.Get(),
          btnArrowDownRight.Get(), btnArrowUpLeft.Get(), btnArrowDownLeft.Get()})
        if (button) button->onClick.Clear();
    for (MapButtonBase* view : {btnDailyReward.Get(),        btnHappiness.Get(),
                                btnSeasonPass.Get(),         btnEventRacing.Get(),
                                btnEventEmergencyRush.Get(), btnEventWinStreak.Get(),
                                btnEventFashionWeek.Get(),   btnEventPhamarcy.Get(),
                                btnEventEndless.Get(),       btnWelcomeBack.Get(),
                                btnGreatDeals.Get(),         btnStarterPack.Get(),
                                btnSpecialOffer.Get(),       btnNoAds.Get(),
                                btnNewBeginning.Get(),       btnDontGiveUp.Get(),
                                btnNeverGiveUp.Get(),        btnBlackFriday.Get(),
                                btnCyberMonday.Get(),        btnSummerKickoffPack.Get(),
                                btnPickOneOffer.Get(),       btnFashionWeekIAP.Get(),
                                btnFirstPurchase.Get(),      btnFirstPurchaseNew.Get()})
        if (view) view->RemoveAllListeners();
}

void MapButtonController::ClickBtnMap(std::function<void()> action, int idNewHos) {
    ClickSound();
    // The task score is added as soon as the button is tapped, whether or not the map window can
    // be opened.
    if (DataModel* model = DataManager::GetDataModel()) model->happiness.AddTaskScore(2, 7, 1);
    if (UIController* opener = UIController::Instance())
        opener->InitUIMapNavigation({}, nullptr, std::move(action), idNewHos);
}

void MapButtonController::ClickWarningDecor() {
    // The tab can be chosen only once the popup exists, so the choice is handed over as a loaded
    // callback. ClickBtnDevice opens the same popup without choosing a tab.
    if (UIController* opener = UIController::Instance())
        opener->InitUIAchievement(
            AchievementController::SelectTabWhenLoaded(AchievementController::kTabContruction));
}

void MapButtonController::ClickBtnDevice() {
    ClickSound();
    // Sorted before the popup is requested, so the list is in order when the popup reads it.
    DecorateManager::SortListDecor();
    if (UIController* opener = UIController::Instance()) opener->InitUIAchievement();
}

void MapButtonController::ClickEditFashion() {
    // A first visit gets the starting outfit: part 0 of each of the four kinds.
    if (!engine::Prefs::HasKey("fashion_s"))
        if (DataModel* model = DataManager::GetDataModel())
            for (int type = 1; type <= 4; ++type) model->fashion.AddFashion(0, type);
    if (UIController* opener = UIController::Instance()) opener->InitUIFashion();
    // Set on every tap, even if no popup could be opened.
    GameSetting::is_first_click_fashion = true;
}

// The social popup opens only while the team chat is connected; otherwise a tip says so and the
// after-login event starts the connection again.
void MapButtonController::ClickButtonSocial() {
    // The dot goes off on every tap, before the connection is known, so also when the tap ends in
    // a warning or a tip.
    if (engine::GameObject* dot = imgNoticeSocial.Get()) dot->SetActive(false);
    UIController* opener = UIController::Instance();
    if (!opener) return;
    if (!GameUtils::CheckHasInternet()) {
        // A running tutorial is stopped before the warning appears, since the step it is on cannot
        // be finished offline.
        if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->StopOnTutorials();
        opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        SocialDataManager::ResetChatNewMessage();
        return;
    }
    GameSocketManager* chat = GameSocketManager::Instance();
    if (!chat || !chat->IsConnected()) {
        TipText::Create(btnSocial ? btnSocial->gameObject() : nullptr, TipDirection::Up,
                        I18nExtension::GetTextI18n("Social/UNEXPECTED_ERROR_MSG"));
        // On this path ResetChatNewMessage is not called, so unread messages stay marked and a
        // later check can light the dot again.
        EventManager::RaiseAfterLoginEvent(true, false);
        return;
    }
    SocialDataManager::ResetChatNewMessage();
    opener->InitSocial();
}

}  // namespace game
