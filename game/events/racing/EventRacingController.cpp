/*
 * Runs the racing event's popup and the rows of its leaderboard. UpdateUI picks the play, claim or
 * coming-soon view from the manager's state, and each view starts a countdown that ticks every
 * second. ShowLeaderBoard lays out the offer card, the player's pinned row and the recycled list,
 * whose rows read the manager's shared board by index. On the player's own row, Init also starts
 * the plane, and the end of its run claims a reached milestone. The reward popup is then given a
 * callback that dispatches a score event, on which the enabled rows redraw.
 */
#include "game/events/racing/EventRacingController.h"

#include <algorithm>

#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/map/MapButtonController.h"
#include "game/offers/EventRacingIAPController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/social/SocialResouces.h"
#include "game/startup/DataLoginUtils.h"
#include "game/store/IAPRewardController.h"

namespace game {
namespace {

using Racing = EventRacingManager;
// The avatar id of users whose picture comes from their `avatar_url` and not from the built-in
// icons.
constexpr int kSocialAvatar = 999;
// Length of the plane's track in local units, centred on 0: the plane runs from -270 to 270.
constexpr float kTrack = 540.f;

SceneInstance<EventRacingController> instance;

void Style(engine::Text* text, const char* style) {
    if (!text) return;
    if (TextStyle* styled = text->gameObject()->GetComponent<TextStyle>()) styled->ChangeStyleText(style);
}

// An index outside the list leaves the current picture alone, so callers may pass `kind - 1` or
// `size - 1` without checking for -1. With `native` false the image keeps its present size.
template <class List>
void SetPicture(engine::Image* image, const List& sprites, int index, bool native = true) {
    if (!image || index < 0 || index >= static_cast<int>(sprites.size())) return;
    image->SetSprite(sprites[static_cast<std::size_t>(index)]);
    if (native) image->SetNativeSize();
}

// A user without a name is shown by id: user 42 becomes "Guest42".
std::string NameOf(const DataItemLeaderBoard& data) {
    return data.fullname.empty() ? "Guest" + std::to_string(data.user_id) : data.fullname;
}

// A picture address the social loader may fetch: https anywhere, or any scheme on this machine.
bool LoadableAvatar(const std::string& url) {
    if (url.starts_with("https://")) return true;
    for (const char* local : {"http://127.0.0.1", "http://localhost", "http://[::1]"})
        if (url.starts_with(local)) {
            // The prefix alone is not enough, since a longer host name could begin the same way.
            // The next character must start a path or a port; an address that ends right after the
            // host counts as having a slash.
            const char next =
                url.size() > std::string_view(local).size() ? url[std::string_view(local).size()] : '/';
            return next == '/' || next == ':';
        }
    return false;
}

void SetAnchored(engine::Image* image, engine::Vec2 at) {
    if (!image) return;
    if (auto* rect = engine::RectTransform::Of(image->gameObject())) rect->SetAnchoredPosition(at);
}

}  // namespace

// --- Popup ---

EventRacingController* EventRacingController::Instance() { return instance.Get(); }

void EventRacingController::Awake() {
    PopWindowsBase::Awake();
    instance.ClaimOrDestroy(this);
}

void EventRacingController::OnDestroy() {
    StopCountdownTime();
    StopCountdownTime2();
    // Only the popup that holds the instance gives it up, so destroying a duplicate does not
    // unregister the live one.
    if (instance.Get() == this) instance.Release(this);
    PopWindowsBase::OnDestroy();
}

// Old listeners are cleared first because UpdateUI can run more than once, and a second connection
// would run the action twice per tap. It also lets btnPlay change its action between the views.
// Listeners connected elsewhere are removed too.
void EventRacingController::Bind(engine::Handle<engine::Button>& button,
                                 void (EventRacingController::*action)()) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Clear();
        b->onClick.Connect([this, action] { (this->*action)(); });
    }
}

void EventRacingController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    // A duplicate that lost the claim in Awake must not bind buttons or start countdowns.
    if (instance.Get() != this) return;
    if (!shownOnce_) {
        shownOnce_ = true;
        MapButtonController::HideNaviOverMap();
    }
    Bind(btnPlayCommingSoon, &EventRacingController::OnClickBtnClose);
    Bind(btnInfo, &EventRacingController::OnClickBtnInfo);
    const EventRacingGoalData* goal = Racing::GetGoalData();
    // The score shown is the third and last milestone's goal, or blank without goal data.
    if (engine::Text* t = txtScore.Get()) t->SetText(goal ? std::to_string(goal->Milestones_3) : "");
    const std::string name = I18nExtension::GetTextI18n("EventRacing/Event_name1");
    for (engine::Text* t : {txtEventName.Get(), txtHeader.Get()})
        if (t) t->SetText(name);
    const int kind = Racing::IDEvent();
    if (engine::Text* t = txtContent.Get())
        t->SetText(I18nExtension::GetTextI18n("EventRacing/Content" + std::to_string(kind)));
    // Kinds count from 1 and sprites from 0, so kind 1 takes sprite 0.
    SetPicture(imgIconEvent.Get(), sprIconEvent, kind - 1, false);
    // The order matters when several conditions hold: playing comes before claiming, and claiming
    // before coming soon. When none holds, the layout stays as it is.
    if (Racing::CanPlayEvent())
        PlayMode();
    else if (Racing::CanClaimGift())
        ClaimMode();
    else if (Racing::CheckNonePoint())
        ComingSoonMode();
}

void EventRacingController::PlayMode() {
    game::Show(objComingSoon, false);
    game::Show(objEvent, true);
    Racing::GetLeaderBoard(Racing::ID(), [] {});
    // A countdown left from an earlier UpdateUI is stopped first, or two would write to the same
    // text.
    StopCountdownTime();
    // The first tick comes without delay, so the text is filled at once. Real time is used, so the
    // countdown goes on while game time is paused.
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this] {
            const int seconds = Racing::CountTime(Racing::TimeEnd());
            if (seconds > 0) {
                if (engine::Text* t = txtTimeCountdown.Get())
                    t->SetText(GameUtils::GetTimeStringUIMap(seconds));
                return;
            }
            I18nExtension::SetTextI18n(txtTimeCountdown.Get(), "IAP/Ended");
            // Called from inside the tick: once the time is up, the countdown ends its own
            // repetition and the final text stays.
            StopCountdownTime();
        },
        engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
    Bind(btnPlay, &EventRacingController::OnClickBtnPlay);
    I18nExtension::SetTextI18n(txtButton.Get(), "PLAY");
}

// Differs from PlayMode in three ways: the play button is hidden, the final board is requested,
// and the countdown runs to the end of the results period, not of the race.
void EventRacingController::ClaimMode() {
    game::Show(objComingSoon, false);
    game::Show(objEvent, true);
    game::Show(btnPlay, false);
    Racing::GetLeaderBoardFinal(Racing::ID(), [] {});
    I18nExtension::SetTextI18n(txtButton.Get(), "PLAY");
    StopCountdownTime();
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this] {
            const int seconds = Racing::CountTime(Racing::TimeShowTo());
            if (seconds > 0) {
                if (engine::Text* t = txtTimeCountdown.Get())
                    t->SetText(GameUtils::GetTimeStringUIMap(seconds));
                return;
            }
            I18nExtension::SetTextI18n(txtTimeCountdown.Get(), "EventRacing/Result");
            StopCountdownTime();
        },
        engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
}

void EventRacingController::ComingSoonMode() {
    // In this view the main button only closes the popup, which is why its label becomes "OK".
    Bind(btnPlay, &EventRacingController::OnClickBtnClose);
    game::Show(objComingSoon, true);
    for (auto* part : {&deco1, &deco2, &erIAPController, &objEvent}) game::Show(*part, false);
    I18nExtension::SetTextI18n(txtButton.Get(), "OK");
    StopCountdownTime2();
    countdown2_ = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this] {
            const int seconds = Racing::CountTime(Racing::TimeStart());
            if (seconds > 0) {
                if (engine::Text* t = txtTimeCountdown2.Get())
                    t->SetText(GameUtils::GetTimeStringUIMap(seconds));
                return;
            }
            // When the start time arrives with the popup open, the view is swapped in place and
            // the board is requested, without waiting for another UpdateUI.
            game::Show(objComingSoon, false);
            game::Show(objEvent, true);
            Racing::GetLeaderBoard(Racing::ID(), [] {
                // The popup is looked up when the answer comes, since it may have been closed
                // during the request.
                if (EventRacingController* popup = Instance()) popup->ShowLeaderBoard();
            });
            StopCountdownTime2();
        },
        engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
}

// A default RoutineId means that no countdown runs, so this can be called at any time and more
// than once.
void EventRacingController::StopCountdownTime() {
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = {};
}

void EventRacingController::StopCountdownTime2() {
    if (countdown2_ != engine::RoutineId{}) StopRoutine(countdown2_);
    countdown2_ = {};
}

// Can be called again for each new board. It reads the manager's shared list, so that list must be
// filled before the call.
void EventRacingController::ShowLeaderBoard() {
    game::Show(loadSocial, false);
    // The best-offer card takes its place beside the board when the switch allows it and the card sits
    // in its host; without it the board is centred.
    engine::GameObject* host = erIAPController.Get();
    // The card is created only in an empty host, so showing the board again does not stack a
    // second card.
    if (GameSetting::Open_IAP_EventRace == 1 && host && host->childCount() == 0) {
        // The callback holds a handle and not `this`, because it may be called after the popup is
        // gone.
        engine::Handle<EventRacingController> self(this);
        EventRacingIAPController::Host(host, "", [self] {
            if (EventRacingController* popup = self.Get()) popup->HideIAP();
        });
    }
    // The host's children are counted again after Host, so the board moves aside only if a card is
    // really there.
    const bool offer = GameSetting::Open_IAP_EventRace == 1 && host && host->childCount() > 0;
    game::Show(erIAPController, offer);
    SetAnchored(imgBg1.Get(), offer ? engine::Vec2{-230, 10} : engine::Vec2{0, 10});
    const int kind = Racing::IDEvent();
    // The row pinned before is hidden before another is chosen, since the event kind may have
    // changed and each kind has its own row. A kind outside PrefabME leaves the handle empty, and
    // no row is pinned.
    game::Show(itemMe, false);
    itemMe = kind >= 1 && kind <= static_cast<int>(PrefabME.size())
                 ? PrefabME[static_cast<std::size_t>(kind - 1)]
                 : engine::Handle<EventRacingItemController>{};
    const auto& board = Racing::ListItemLeaderBoard;
    const int me = DataLoginUtils::SyncUserId();
    for (std::size_t i = 0; i < board.size(); ++i)
        if (board[i].user_id == me)
            if (EventRacingItemController* pinned = itemMe.Get()) {
                // The board is in rank order, so the position is passed as it is and Init derives
                // the rank from it.
                pinned->Init(static_cast<int>(i), true);
                game::Show(itemMe, true);
            }
    engine::RecyclingListView* view = ListViewLeaderBoard.Get();
    if (!view) return;
    const int count = static_cast<int>(board.size());
    // The list takes its row callback once, on the first board; later boards change only the count
    // and redraw.
    if (!initedListView) {
        initedListView = true;
        view->Init(count, [this](engine::RecyclingListView& v, int index) {
            return OnGetEventRacingItemByIndex(v, index);
        });
        return;
    }
    // The count follows each board, so a longer board shows whole and a shorter one reads no stale row.
    view->SetCount(count, true);
    view->MoveToItemIndex(0);
    view->RefreshAllShownItems();
}

engine::ListItem* EventRacingController::OnGetEventRacingItemByIndex(engine::RecyclingListView& listView,
                                                                     int itemIndex) {
    if (itemIndex < 0) return nullptr;
    // Each event kind has its own row template: kind 2 uses "EventRacingItem2". The row may be a
    // recycled one, so Init has to overwrite what the previous user left in it.
    engine::ListItem* row = listView.NewItem("EventRacingItem" + std::to_string(Racing::IDEvent()));
    if (!row) return nullptr;
    if (auto* item = row->gameObject()->GetComponent<EventRacingItemController>())
        item->Init(itemIndex, false);
    return row;
}

void EventRacingController::ShowBubbleReward(engine::Vec3 posSpawn, engine::Vec2 posEnd,
                                             const std::vector<GameRewardItem>& lstReward,
                                             const std::string& strContent,
                                             std::function<void()> onHideCallBack) {
    UIController* ui = UIController::Instance();
    // Without the background image the bubble hangs on the popup itself.
    engine::GameObject* parent = imgBg1.Get() ? imgBg1.Get()->gameObject() : gameObject();
    if (!ui) {
        if (onHideCallBack) onHideCallBack();
        return;
    }
    ui->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::REWARD, parent, posSpawn, posEnd,
                         lstReward, strContent, std::move(onHideCallBack));
}

// Puts the board back at the centred position that ShowLeaderBoard uses when there is no card.
void EventRacingController::HideIAP() {
    game::Show(erIAPController, false);
    SetAnchored(imgBg1.Get(), {0, 10});
}

void EventRacingController::OnClickBtnPlay() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Inside the gameplay scene there is no map to start a level from, so the popup only closes
    // and keeps its hide callback.
    if (GameUtils::InSceneGameplay()) {
        OnHide(true);
        return;
    }
    onHideCallBack = nullptr;  // the map's chain stops here: the player goes to play
    OnHide(false);
    if (MapButtonController* map = MapButtonController::Instance()) map->ClickBtnPlay();
}

void EventRacingController::OnClickBtnInfo() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* ui = UIController::Instance()) ui->InitUIEventRacingInfo();
}

// --- Row ---

bool EventRacingItemController::IsPlayer() const {
    // Compares ids and does not use `isMe`, which marks only the pinned copy: the player's row
    // inside the list must answer true as well.
    return currentData.user_id == DataLoginUtils::SyncUserId();
}

// Rows are enabled again and again as the list recycles them, so the buttons are cleared before
// connecting. The score listener added here is removed in OnDisable with the same handler.
void EventRacingItemController::OnEnable() {
    if (engine::Button* b = btnChestRanking.Get()) {
        b->onClick.Clear();
        b->onClick.Connect([this] { OnClickBtnChestRanking(); });
    }
    if (engine::Button* b = btnChestMilestones.Get()) {
        b->onClick.Clear();
        b->onClick.Connect([this] { OnClickBtnChestMilestones(); });
    }
    EventDispatcher::Instance().AddListener(
        EventName::UpdateUIScoreEventRacing,
        EventDispatcher::Handler(this, &EventRacingItemController::UpdateNewUI), 0);
}

void EventRacingItemController::OnDisable() {
    EventDispatcher::Instance().RemoveListener(
        EventName::UpdateUIScoreEventRacing,
        EventDispatcher::Handler(this, &EventRacingItemController::UpdateNewUI));
    for (auto* b : {btnChestRanking.Get(), btnChestMilestones.Get()})
        if (b) b->onClick.Clear();
    // Timers and tweens are stopped with the row, or a row put away by the list would go on
    // toggling the pinned copy and moving its plane.
    CancelInvoke("SetMaskArea");
    CancelInvoke("MovePlane");
    CancelInvoke("OnClickBtnChestRanking");
    if (tween1) tween1.Kill();
    if (planeTween) planeTween.Kill();
}

// Fills the row from the board entry at `index`, counted from 0, so entry 0 has rank 1. It serves
// both the list's rows and the pinned copy. An index outside the board leaves the row untouched.
void EventRacingItemController::Init(int index, bool pinned) {
    const auto& board = Racing::ListItemLeaderBoard;
    if (index < 0 || index >= static_cast<int>(board.size())) return;
    isMe = pinned;
    rank = index + 1;
    // Cleared first so that goals from an earlier fill do not linger. With no goals the stage is
    // 0, and MovePlane does nothing.
    lstGoal.clear();
    if (const EventRacingGoalData* goal = Racing::GetGoalData())
        lstGoal = {goal->Milestones_1, goal->Milestones_2, goal->Milestones_3};
    SetUI(board[static_cast<std::size_t>(index)]);
    // The rest concerns the player's own entry only: watching its visibility, claiming and the
    // plane.
    if (!IsPlayer()) return;
    // Only the copy inside the list watches whether it is in sight, ten times a second; the pinned
    // copy is the one it shows and hides.
    if (!pinned) {
        CancelInvoke("SetMaskArea");
        InvokeRepeating(
            "SetMaskArea", [this] { SetMaskArea(); }, 0.f, 0.1f);
    }
    // In the results period an unclaimed rank box is opened without a tap, 0.6 s after the row is
    // filled, provided the player has scored. A call still pending from an earlier fill is
    // cancelled first.
    if (Racing::CanClaimGift() && Racing::ClaimBoxRankTop() == 0 && Racing::ScoreERCurrent() > 0) {
        CancelInvoke("OnClickBtnChestRanking");
        Invoke(
            "OnClickBtnChestRanking", [this] { OnClickBtnChestRanking(); }, 0.6f);
    }
    if (Racing::ClaimBoxRankTop() == 1) game::Show(objCheck, false);
    // The plane runs as the row is drawn: its run is what grants the milestones.
    MovePlane();
}

void EventRacingItemController::SetUI(const DataItemLeaderBoard& data) {
    SetPicture(imgItem.Get(), sprItem, Racing::IDEvent() - 1);
    currentData = data;
    if (engine::Text* t = txtUserName.Get()) t->SetText(NameOf(data));
    if (engine::Text* t = txtRank.Get()) t->SetText(std::to_string(rank));
    if (engine::Image* avatar = imgAvatar.Get()) {
        if (data.avatar_id == kSocialAvatar) {
            // Icon 1 stands in until the picture arrives, and stays if the address is refused or
            // there is no loader.
            avatar->SetSprite(GameUtils::GetAvatarIcon(1));
            SocialResouces* social = SocialResouces::Instance();
            if (social && LoadableAvatar(data.avatar_url)) {
                // The download can end after the row is destroyed, so the callback holds a handle
                // to the image.
                engine::Handle<engine::Image> target = imgAvatar;
                social->LoadFaceBookOrGoogleAvatar(data.avatar_url, [target](const engine::Sprite& picture) {
                    if (engine::Image* shown = target.Get()) shown->SetSprite(picture);
                });
            }
        } else {
            avatar->SetSprite(GameUtils::GetAvatarIcon(data.avatar_id));
            avatar->SetNativeSize();
        }
    }
    if (engine::Image* frame = imgFrame.Get()) {
        frame->SetSprite(GameUtils::GetFrameIcon(data.avatar_frame));
        frame->SetNativeSize();
    }
    // Must come after the name is written above, because on the player's row it replaces the name
    // with "You".
    SetUIMyselfOrOthers();
    SetUIRank();
}

// Draws the parts that depend on whose row this is. It works from `currentData`, so UpdateNewUI
// can call it alone, without a new fill.
void EventRacingItemController::SetUIMyselfOrOthers() {
    const bool me = IsPlayer();
    if (engine::Image* bg = imgBg.Get()) {
        bg->SetSprite(me ? sprBgme : sprBgGuest);
        bg->SetNativeSize();
    }
    Style(txtUserName.Get(), me ? "ButtonBlue" : "TextBlue2");
    if (engine::Text* t = txtUserName.Get())
        t->SetText(me ? I18nExtension::GetTextI18n("EventRacing/You") : NameOf(currentData));
    score = currentData.score;
    Style(txtScore.Get(), me ? "ButtonBlue" : "TextBlue");
    if (engine::Text* t = txtScore.Get()) t->SetText(std::to_string(score));
    game::Show(goMilestonesReward, me);
    // The claim state counts the milestones already claimed, so at 3 no box is left to show.
    game::Show(btnChestMilestones, me && Racing::ClaimState() < 3);
}

void EventRacingItemController::SetUIRank() {
    // Ranks 1 to 10 show the finish reward.
    game::Show(goFinishReward, rank < 11);
    // Ranks 1 to 3 take sprites 0 to 2, and lower ranks share the last one. An empty list gives
    // -1, which SetPicture ignores.
    const int sprite = rank >= 1 && rank <= 3 ? rank - 1 : static_cast<int>(sprRanks.size()) - 1;
    SetPicture(imgRank.Get(), sprRanks, sprite);
    engine::Image* chest =
        btnChestRanking.Get() ? btnChestRanking.Get()->gameObject()->GetComponent<engine::Image>() : nullptr;
    const int chestSprite = rank >= 1 && rank <= 3 ? rank - 1 : static_cast<int>(sprChests.size()) - 1;
    if (rank > 3) {
        game::Show(txtRank, true);
        game::Show(imgRank, false);
        SetPicture(chest, sprChests, chestSprite, false);
        // The shared chest gets a fixed size, while the top three use their sprite's own size.
        // Both branches set the size and both rank marks, since a recycled row may come from the
        // other group.
        if (auto* rect = chest ? engine::RectTransform::Of(chest->gameObject()) : nullptr)
            rect->SetSizeDelta({83.3f, 94.85f});
    } else {
        game::Show(imgRank, true);
        game::Show(txtRank, false);
        SetPicture(chest, sprChests, chestSprite);
    }
}

// Tells whether the row's mark lies inside the popup's viewport. When the viewport or the mark is
// missing it answers true, so the pinned copy is not shown beside a row that cannot be measured.
bool EventRacingItemController::checkInviArea() const {
    EventRacingController* popup = EventRacingController::Instance();
    engine::RectTransform* area = popup ? popup->viewport.Get() : nullptr;
    engine::GameObject* mark = objCheckMask.Get();
    if (!area || !mark) return true;
    engine::Vec3 corners[4];
    area->GetWorldCorners(corners);
    const engine::Vec3 at = mark->transform().position();
    // Two opposite corners are enough for the bounds; min and max put them in order whichever
    // comes first.
    const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
    const float bottom = std::min(corners[0].y, corners[2].y), top = std::max(corners[0].y, corners[2].y);
    return at.x >= left && at.x <= right && at.y >= bottom && at.y <= top;
}

void EventRacingItemController::SetMaskArea() {
    const bool inSight = checkInviArea();
    // Exactly one copy of the player's row should be seen: the pinned one appears when the list's
    // own row scrolls out of the viewport and goes when it returns.
    if (EventRacingController* popup = EventRacingController::Instance()) game::Show(popup->itemMe, !inSight);
    if (inSight) game::Show(objPoint, true);
    if (Racing::ClaimBoxRankTop() == 1 && objCheck.Get() && !objCheck.Get()->activeSelf())
        game::Show(objCheck, true);
}

// Gives the goal of the next unclaimed milestone, using the number of claims as the index. With
// goals 100, 300 and 600, one claim gives 300. The index stops at 2, so after three claims it
// still gives 600.
int EventRacingItemController::GetPointMilestonesStage() const {
    if (lstGoal.empty()) return 0;
    const int index = std::min(Racing::ClaimState(), 2);
    return lstGoal[static_cast<std::size_t>(std::min<int>(index, static_cast<int>(lstGoal.size()) - 1))];
}

// Moves the plane and counts the score up towards the next goal. Both take the same time, and the
// end of the plane's run decides whether a milestone is claimed.
void EventRacingItemController::MovePlane() {
    if (!IsPlayer()) return;
    const int stage = GetPointMilestonesStage();
    if (stage <= 0) return;
    const int current = Racing::ScoreERCurrent();
    int end = current;
    // With an unclaimed goal already passed, the run ends at that goal and not at the score, so
    // one run covers one milestone.
    if (current >= stage && Racing::ClaimState() <= 2) end = stage;
    // With a goal of 300 and a score of 150, f is 0.5: the run takes 1 s and ends at x = 0.5 x 540
    // - 270 = 0. With a score of 450, `end` is 300, so f is 1 and the plane reaches 270 after 2 s.
    // The cap matters once all milestones are claimed and the score exceeds the last goal.
    const float f = std::min(static_cast<float>(end) / static_cast<float>(stage), 1.f);
    const float seconds = f * 2.f;
    // Init can run again while the row is still moving, so the old tweens are ended before new
    // ones drive the same plane and text.
    if (planeTween) planeTween.Kill();
    if (tween1) tween1.Kill();
    // The score and claim state are read again here because up to two seconds have passed. The
    // stored old score becomes the goal just reached, or else the current score, and the next
    // count starts from it.
    auto finish = [this, stage] {
        if (Racing::ScoreERCurrent() >= stage && Racing::ClaimState() < 3) {
            Racing::ScoreOld(stage);
            CheckClaimMilestonesReward();
        } else {
            Racing::ScoreOld(Racing::ScoreERCurrent());
        }
    };
    if (engine::GameObject* plane = controlPlane.Get())
        planeTween =
            engine::Tweens::MoveLocal(plane, {f * kTrack - kTrack / 2, 0, 0}, seconds).OnComplete(finish);
    else
        finish();
    engine::Handle<engine::Text> text = txtScore;
    // Counts from the stored old score, so a player who went from 100 to 150 sees the number climb
    // from 100.
    tween1 = engine::Tweens::Int(Racing::ScoreOld(), end, seconds,
                                 [text](int v) {
                                     if (engine::Text* t = text.Get()) t->SetText(std::to_string(v));
                                 })
                 .SetClock(engine::Clock::Real)
                 .SetTarget(gameObject());
}

// Claims one milestone: the state moves on, the rewards are saved, and then the popup shows them.
// The goal and state are checked here again, so a call with nothing due grants nothing.
void EventRacingItemController::CheckClaimMilestonesReward() {
    const int index = Racing::ClaimState();
    const int stage = GetPointMilestonesStage();
    if (Racing::ScoreERCurrent() >= stage && index < 3) {
        const auto& boxes = Racing::GetRewardMilestonesData();
        std::vector<GameRewardItem> rewards;
        if (index < static_cast<int>(boxes.size())) rewards = boxes[static_cast<std::size_t>(index)].Rewards;
        // The state advances before anything is granted. The pinned copy and the list's copy can
        // both finish a run, and the later one then finds the next milestone and does not grant
        // this box twice. A box without rewards still counts as claimed, with no popup.
        Racing::ClaimState(index + 1);
        if (!rewards.empty()) {
            ByteBrewTracking::TrackEventRacing({{"IDEvent", std::to_string(Racing::ID())},
                                                {"Type", "ClaimReward_Milestones"},
                                                {"Milestones_Pass", std::to_string(index)}});
            // Saved before the popup is requested, so the player gets the rewards even when there
            // is no UI controller to show them.
            GameUtils::SaveListGameRewardItem(rewards, "Reward_EventRacing", TYPE_ECONOMY::EARN,
                                              "Reward_EventRacing_Milestones", true);
            if (UIController* ui = UIController::Instance())
                ui->InitUIIAPReward(
                    [rewards](PopWindowsBase* shown) {
                        if (auto* reward = dynamic_cast<IAPRewardController*>(shown))
                            reward->SetReward(rewards, false);
                    },
                    [] {
                        // Reaches the enabled rows through UpdateNewUI, which shows the milestone
                        // box again while fewer than three are claimed.
                        EventDispatcher::Instance().Dispatch(EventName::UpdateUIScoreEventRacing, std::any{});
                    });
        }
    }
    // Hidden whether or not something was granted; the score event's redraw brings it back if a
    // milestone is left.
    game::Show(btnChestMilestones, false);
}

void EventRacingItemController::Preview(engine::Handle<engine::Button> button,
                                        const std::vector<GameRewardItem>& rewards) {
    EventRacingController* popup = EventRacingController::Instance();
    engine::Button* b = button.Get();
    if (!popup || !b) return;
    // Switched off while the bubble is open, so repeated taps do not ask for more bubbles.
    b->SetInteractable(false);
    // The bubble runs this when it hides, or at once when it cannot show, so the box never stays off.
    popup->ShowBubbleReward(b->transform().position(), {0, 50}, rewards, "", [button] {
        if (engine::Button* again = button.Get()) again->SetInteractable(true);
    });
}

void EventRacingItemController::OnClickBtnChestMilestones() {
    Sound(&AudioManager::PlaySoundClickBtn);
    const auto& boxes = Racing::GetRewardMilestonesData();
    const int state = Racing::ClaimState();
    // The claim state is also the index of the next box. With every box claimed it lies past the
    // end, and the tap only makes its sound.
    if (state < 0 || state >= static_cast<int>(boxes.size())) return;
    Preview(btnChestMilestones, boxes[static_cast<std::size_t>(state)].Rewards);
}

void EventRacingItemController::OnClickBtnChestRanking() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // The chest has two uses. On the player's own row in the results period, with the box
    // unclaimed, a tap claims it, or warns when the score is 0. In the other cases it previews the
    // rewards for this row's rank.
    if (IsPlayer() && Racing::CanClaimGift() && Racing::ClaimBoxRankTop() == 0) {
        if (Racing::ScoreERCurrent() != 0)
            Racing::CheckReward(true);
        else
            Racing::InitWarning(static_cast<int>(WarningController::WARNING_TYPE::CANT_CLAIM_GIFT_EVENT));
        return;
    }
    const auto& boxes = Racing::GetRewardTopBoxData();
    // Rank 1 uses box 0; a rank beyond the last box has nothing to preview.
    if (rank < 1 || rank > static_cast<int>(boxes.size())) return;
    Preview(btnChestRanking, boxes[static_cast<std::size_t>(rank - 1)].Rewards);
}

// Redraws only the part that depends on the player and leaves the plane alone. The event's
// arguments are not needed.
void EventRacingItemController::UpdateNewUI(EventName, std::any) { SetUIMyselfOrOthers(); }

namespace {
// Runs during static initialisation, so both types are registered without an explicit call.
// `itemMe` is not among the fields because ShowLeaderBoard picks it from PrefabME.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<EventRacingController>("EventRacingController")
        .Base<PopWindowsBase>()
        .Field("txtHeader", &EventRacingController::txtHeader)
        .Field("txtEventName", &EventRacingController::txtEventName)
        .Field("txtContent", &EventRacingController::txtContent)
        .Field("txtTimeCountdown", &EventRacingController::txtTimeCountdown)
        .Field("txtTimeCountdown2", &EventRacingController::txtTimeCountdown2)
        .Field("txtScore", &EventRacingController::txtScore)
        .Field("txtButton", &EventRacingController::txtButton)
        .Field("btnPlay", &EventRacingController::btnPlay)
        .Field("btnPlayCommingSoon", &EventRacingController::btnPlayCommingSoon)
        .Field("btnInfo", &EventRacingController::btnInfo)
        .Field("imgBg1", &EventRacingController::imgBg1)
        .Field("imgIconEvent", &EventRacingController::imgIconEvent)
        .Field("sprIconEvent", &EventRacingController::sprIconEvent)
        .Field("objComingSoon", &EventRacingController::objComingSoon)
        .Field("objEvent", &EventRacingController::objEvent)
        .Field("deco1", &EventRacingController::deco1)
        .Field("deco2", &EventRacingController::deco2)
        .Field("loadSocial", &EventRacingController::loadSocial)
        .Field("ListViewLeaderBoard", &EventRacingController::ListViewLeaderBoard)
        .Field("viewport", &EventRacingController::viewport)
        .Field("PrefabME", &EventRacingController::PrefabME)
        .Field("erIAPController", &EventRacingController::erIAPController);
    engine::TypeRegistry::Register<EventRacingItemController>("EventRacingItemController")
        .Field("imgBg", &EventRacingItemController::imgBg)
        .Field("imgFrame", &EventRacingItemController::imgFrame)
        .Field("imgAvatar", &EventRacingItemController::imgAvatar)
        .Field("imgRank", &EventRacingItemController::imgRank)
        .Field("imgItem", &EventRacingItemController::imgItem)
        .Field("sprBgme", &EventRacingItemController::sprBgme)
        .Field("sprBgGuest", &EventRacingItemController::sprBgGuest)
        .Field("sprRanks", &EventRacingItemController::sprRanks)
        .Field("sprChests", &EventRacingItemController::sprChests)
        .Field("sprItem", &EventRacingItemController::sprItem)
        .Field("btnChestRanking", &EventRacingItemController::btnChestRanking)
        .Field("btnChestMilestones", &EventRacingItemController::btnChestMilestones)
        .Field("txtUserName", &EventRacingItemController::txtUserName)
        .Field("txtScore", &EventRacingItemController::txtScore)
        .Field("txtRank", &EventRacingItemController::txtRank)
        .Field("goMilestonesReward", &EventRacingItemController::goMilestonesReward)
        .Field("goFinishReward", &EventRacingItemController::goFinishReward)
        .Field("controlPlane", &EventRacingItemController::controlPlane)
        .Field("objCheckMask", &EventRacingItemController::objCheckMask)
        .Field("objCheck", &EventRacingItemController::objCheck)
        .Field("objPoint", &EventRacingItemController::objPoint);
    return true;
}();
}  // namespace

}  // namespace game
