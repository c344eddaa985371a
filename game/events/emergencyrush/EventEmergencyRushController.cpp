/*
 * Runs the emergency rush popup: a home page with scores, ranks and chests, a best and a total
 * leaderboard, and the claim of the rank rewards. Awake binds the buttons and sets
 * Rush::onBestBoard; Start runs the countdown and asks the manager to join, push the score and
 * fetch both boards in turn. The onBestBoard callback chooses between the home page and the
 * claims. Scores, ranks, boards and claim marks are the manager's static state, and the pages are
 * drawn from it. Claims go best board first, then total, with the close buttons disabled
 * meanwhile.
 */
#include "game/events/emergencyrush/EventEmergencyRushController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "game/audio/Sound.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/events/emergencyrush/EventEmergencyRushItem.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/map/MapButtonController.h"
#include "game/offers/EventRacingIAPController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/DataLoginUtils.h"
#include "game/store/IAPRewardController.h"

namespace game {
namespace {

constexpr const char* kRowTotal = "Moulds/UI/Map/EventEmergencyRushItemTotal";
constexpr const char* kRowBest = "Moulds/UI/Map/EventEmergencyRushItemBest";

constexpr const char* kCategory = "EventEmergencyRush";
constexpr const char* kSource = "EventEmergencyRush";
using Rush = EventEmergencyRushManager;

SceneInstance<EventEmergencyRushController> instance;

// A missing text, or one without a TextStyle on its own object, keeps its look.
void Style(engine::Text* text, const char* style) {
    if (!text) return;
    if (TextStyle* styled = text->gameObject()->GetComponent<TextStyle>()) styled->ChangeStyleText(style);
}

// An index outside the list leaves the present picture, so a sprite list left short in the scene
// data does no harm beyond an unchanged image.
void SetPicture(engine::Image* image, const std::vector<engine::Sprite>& sprites, int index) {
    if (image && index >= 0 && index < static_cast<int>(sprites.size()))
        image->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

// The level from which the event's hospital can be played; 0 for hospital 1 and unknown ones.
int HospitalGate(int hospital) {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return 0;
    const auto& c = config->tableGameConfig;
    // The index is the hospital number itself, so slot 0 is only a filler: hospital 3 reads
    // gates[3], its own configured level. The range test below must keep guarding the index.
    const int gates[] = {0,
                         0,
                         c.LevelShowEventEmergencyRushHos2,
                         c.LevelShowEventEmergencyRushHos3,
                         c.LevelShowEventEmergencyRushHos4,
                         c.LevelShowEventEmergencyRushHos5,
                         c.LevelShowEventEmergencyRushHos6,
                         c.LevelShowEventEmergencyRushHos7};
    return hospital >= 1 && hospital <= 7 ? gates[hospital] : 0;
}

// The quantity travels in a different argument by type: third for type 2, fourth for type 1. Other
// types share the sixth, written as the type followed directly by the quantity, so type 5 with
// quantity 3 is sent as "53".
void TrackReward(const GameRewardItem& reward) {
    const std::string quantity = std::to_string(reward.quantity);
    const int type = static_cast<int>(reward.type);
    ByteBrewTracking::TrackEventEmergencyRush(
        nullptr, "", type == 2 ? quantity : "", type == 1 ? quantity : "", "",
        type == 1 || type == 2 ? "" : std::to_string(type) + quantity, "", "", "");
}

}  // namespace

EventEmergencyRushController* EventEmergencyRushController::Instance() { return instance.Get(); }

void EventEmergencyRushController::Awake() {
    PopWindowsBase::Awake();
    // An object that cannot claim the instance stops here, before it adds rows or replaces the
    // shared onBestBoard callback.
    if (!instance.ClaimOrDestroy(this)) return;
    // Each pinned place holds a row of its board's own template.
    const std::pair<engine::Handle<engine::GameObject>*, const char*> pinned[] = {{&ItemTotalUp, kRowTotal},
                                                                                  {&ItemTotalDown, kRowTotal},
                                                                                  {&ItemBestUp, kRowBest},
                                                                                  {&ItemBestDown, kRowBest}};
    // The search includes inactive children, because a pinned row may be hidden; without that flag
    // a hidden row would be missed and a second one added beside it.
    for (const auto& [place, path] : pinned)
        if (engine::GameObject* holder = place->Get();
            holder && !holder->GetComponentInChildren<EventEmergencyRushItem>(true))
            engine::Templates::Instantiate(path, holder);
    const std::pair<engine::Handle<engine::Button>*, void (EventEmergencyRushController::*)()> binds[] = {
        {&btnShowLeaderBoard, &EventEmergencyRushController::ShowLeaderBoard_BestScore},
        {&btnCloseLeaderBoard, &EventEmergencyRushController::ShowHome},
        {&btnLeaderBoardBest, &EventEmergencyRushController::ShowLeaderBoard_BestScore},
        {&btnLeaderBoardTotal, &EventEmergencyRushController::ShowLeaderBoard_TotalScore},
        {&btnboxyoutotal, &EventEmergencyRushController::ShowRewardTotal},
        {&btnboxyoubest, &EventEmergencyRushController::ShowRewardBest}};
    for (const auto& [button, action] : binds)
        if (engine::Button* b = button->Get()) {
            // Handlers add up on a button, so it is emptied first. The member pointer is copied
            // into the handler because the table is a local of Awake.
            b->onClick.Clear();
            b->onClick.Connect([this, action = action] { (this->*action)(); });
        }
    // The callback belongs to the manager and can outlive this popup, so it looks the instance up
    // when it runs and does not capture this. While the event can be shown the home page appears;
    // after that, the claims start if a gift is due, and otherwise the home page appears again.
    Rush::onBestBoard = [] {
        EventEmergencyRushController* popup = Instance();
        if (!popup) return;
        if (Rush::CanShowEvent())
            popup->ShowHome();
        else if (Rush::CanClaimGift())
            popup->CanAutoShowPopupList();
        else
            popup->ShowHome();
    };
}

void EventEmergencyRushController::OnDestroy() {
    StopCountdownTime();
    // Only the object that holds the instance clears the callback. A rejected second popup being
    // destroyed must not cut off the one still in use.
    if (instance.Get() == this) {
        instance.Release(this);
        Rush::onBestBoard = nullptr;
    }
    PopWindowsBase::OnDestroy();
}

void EventEmergencyRushController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    // Connects without clearing, so RemoveButtonEvents has to run between two calls, or one click
    // would open the info popup twice.
    if (engine::Button* info = btnInfo.Get()) info->onClick.Connect([this] { OnClickBtnInfo(); });
}

void EventEmergencyRushController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* info = btnInfo.Get()) info->onClick.Clear();
}

// Each show refills the best-offer card, which then refills itself after a purchase.
void EventEmergencyRushController::UpdateUI() {
    if (engine::GameObject* slot = objOfferSlot.Get()) {
        // A card already under the slot is reused, an inactive one too; a new one is hosted only
        // when there is none, so repeated shows do not stack cards.
        auto* card = slot->GetComponentInChildren<EventRacingIAPController>(true);
        if (!card) card = EventRacingIAPController::Host(slot, "EventRush", nullptr);
        if (card) {
            // The purchase callback holds a handle and not the raw pointer: it may run after the
            // card is gone, and Get() is tested before the refresh.
            engine::Handle<EventRacingIAPController> self(card);
            card->SetActionOnBuySuccess(
                [self] {
                    if (EventRacingIAPController* c = self.Get()) c->RefreshPack();
                },
                "EventRush");
        }
    }
    PopWindowsBase::UpdateUI();
}

void EventEmergencyRushController::Start() {
    PopWindowsBase::Start();
    // Guards against a second run, which would start another countdown and send the whole chain of
    // requests again.
    if (started_) return;
    started_ = true;
    StopCountdownTime();
    // The first tick has no delay, then one follows per second of real time. While time is left a
    // tick only rewrites the text; the first tick at zero or below shows the finished text and
    // stops the routine from inside itself.
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this] {
            const int seconds = Rush::CountTime(Rush::TimeEnd());
            if (seconds > 0) {
                if (engine::Text* t = txtTimeCountdown.Get())
                    t->SetText(GameUtils::GetTimeStringUIMap(seconds));
                return;
            }
            I18nExtension::SetTextI18n(txtTimeCountdown.Get(), "EmergencyRush/Finished");
            StopCountdownTime();
        },
        engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
    const std::string name = I18nExtension::GetTextI18n("EmergencyRush/Event_name1");
    for (engine::Text* t : {txtEventName.Get(), txtHeader.Get()})
        if (t) t->SetText(name);
    I18nExtension::SetTextI18n(txtContent.Get(), "EmergencyRush/Content");
    if (DataModel* model = DataManager::GetDataModel()) {
        // Read without storing: a default written here would travel to the server as the player's name.
        DataCommon& common = model->common;
        // A player without a stored avatar or frame is shown with picture 0.
        const int avatar = common.HasKey("player_avatar_id") ? common.GetInt("player_avatar_id") : 0;
        const int frame = common.HasKey("player_frame_id") ? common.GetInt("player_frame_id") : 0;
        if (engine::Image* image = imgAvatar.Get()) {
            image->SetSprite(GameUtils::GetAvatarIcon(avatar));
            // The native size is set after the sprite, since it depends on the sprite, and the
            // scale then shrinks the picture to fit its frame.
            image->SetNativeSize();
            image->transform().SetLocalScale({0.7f, 0.7f, 1});
        }
        if (engine::Image* image = imgFrame.Get()) {
            image->SetSprite(GameUtils::GetFrameIcon(frame));
            image->SetNativeSize();
            image->transform().SetLocalScale({0.72f, 0.72f, 1});
        }
        if (engine::Text* t = txtName.Get())
            t->SetText(common.HasKey("player_name") ? common.GetString("player_name") : "Player#12345");
    }
    MapButtonController::HideNaviOverMap();
    // Each request starts in the callback of the one before, so the score is pushed before the
    // boards are asked for and they can already include it. The best board comes last and takes no
    // callback here; the popup's reaction to it is the onBestBoard set in Awake.
    Rush::JoinGroup(false, [] {
        Rush::PushScore([] {
            Rush::GetLeaderBoardTotal(Rush::ID(), [] { Rush::GetLeaderBoardBest(Rush::ID(), nullptr); });
        });
    });
}

// The id is reset after the stop, so calling this again, as Start, the last tick and OnDestroy may
// do, does not stop a routine twice.
void EventEmergencyRushController::StopCountdownTime() {
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = {};
}

void EventEmergencyRushController::ApplyLock() {
    const int hospital = Rush::IDEvent();
    // An event id outside 1 to 7 names no known hospital, and the buttons keep their present state
    // and handlers.
    if (hospital < 1 || hospital > 7) return;
    // Hospital 1 is open without a level check; the others compare against their gate.
    const bool unlocked = hospital == 1 || GameUtils::CheckUnlockFeature(HospitalGate(hospital));
    game::Show(btnPlay, unlocked);
    game::Show(btnPlayLock, !unlocked);
    game::Show(_objLock, !unlocked);
    engine::Button* shown = unlocked ? btnPlay.Get() : btnPlayLock.Get();
    if (shown) {
        // ShowHome calls this on each redraw, so the old handler has to go first. Otherwise
        // handlers would pile up, and one click would start the play action several times.
        shown->onClick.Clear();
        if (unlocked)
            shown->onClick.Connect([this] { OnClickBtnPlay(); });
        else
            shown->onClick.Connect([this] { OnClickLock(); });
    }
}

// Rank 0 means unranked and hides both parts. Ranks 1 to 3 show their own medal, sprites 0 to 2,
// without a number; lower places share sprite 3 and show the number. Rank 2 gives sprite 1 alone,
// rank 7 gives sprite 3 with "7".
void EventEmergencyRushController::FillRanks(int rank, engine::Image* medal, engine::Text* number) {
    game::Show(medal, rank != 0);
    game::Show(number, rank > 3);
    SetPicture(medal, sprRank, rank >= 1 && rank <= 3 ? rank - 1 : 3);
    if (number) number->SetText(std::to_string(rank));
}

void EventEmergencyRushController::ShowHome() {
    game::Show(_objHome, true);
    game::Show(_objLeaderBoard, false);
    ApplyLock();
    // Both marks must be exactly 1 to count as claimed. With best 1 and total 0 the button still
    // offers play as long as the event can be shown; once it cannot, the button turns grey with
    // the claimed label whatever the marks are.
    const bool claimedBoth = Rush::ClaimRewardBest() == 1 && Rush::ClaimRewardTotal() == 1;
    const bool play = !claimedBoth && Rush::CanShowEvent();
    if (engine::Button* b = btnPlay.Get())
        if (auto* picture = b->gameObject()->GetComponent<engine::Image>())
            SetPicture(picture, sprButton, play ? 0 : 1);
    I18nExtension::SetTextI18n(txtButton.Get(), play ? "EmergencyRush/Play" : "EmergencyRush/Claimed");
    Style(txtButton.Get(), play ? "ButtonGreen" : "ButtonGrey");
    game::Show(loadHome, false);
    if (engine::Text* t = txtTotal.Get()) t->SetText(std::to_string(Rush::TotalScore()));
    if (engine::Text* t = txtBest.Get()) t->SetText(std::to_string(Rush::BestScore()));
    game::Show(imgTickBest, Rush::ClaimRewardBest() != 0);
    game::Show(imgTickTotal, Rush::ClaimRewardTotal() != 0);
    for (auto [button, rank] : {std::pair{btnboxyoutotal.Get(), Rush::RankTotalScore()},
                                std::pair{btnboxyoubest.Get(), Rush::RankBestScore()}}) {
        if (!button) continue;
        auto* picture = button->gameObject()->GetComponent<engine::Image>();
        // Without a rank there is no tier to pick a chest by, so the chest keeps its sprite and
        // cannot be pressed. The native size is set last, after a possible change of sprite.
        if (rank != 0) SetPicture(picture, sprChests, Rush::RankTier(rank));
        button->SetInteractable(rank != 0);
        if (picture) picture->SetNativeSize();
    }
    // The event id is used directly as the index, so hospital 3 takes the fourth sprite of the
    // list.
    SetPicture(imgIconHos.Get(), _sprHos, Rush::IDEvent());
    if (engine::Text* t = txtNameHos.Get())
        t->SetText(
            I18nExtension::GetTextI18n("MapNavigation/Hospital_name" + std::to_string(Rush::IDEvent())));
    FillRanks(Rush::RankTotalScore(), imgRankTotal.Get(), txtRankTotal.Get());
    FillRanks(Rush::RankBestScore(), imgRankBest.Get(), txtRankBest.Get());
}

void EventEmergencyRushController::ShowLeaderBoard_BestScore() { ShowBoard(true); }
void EventEmergencyRushController::ShowLeaderBoard_TotalScore() { ShowBoard(false); }

// Draws either board from the manager's lists. Only the button leading to the other board stays
// visible. The pinned rows are filled before the list, because a missing list view ends the method
// early.
void EventEmergencyRushController::ShowBoard(bool best) {
    const std::string name = I18nExtension::GetTextI18n("EmergencyRush/Event_name1");
    for (engine::Text* t : {txtEventName.Get(), txtHeader.Get()})
        if (t) t->SetText(name);
    game::Show(_objHome, false);
    game::Show(_objLeaderBoard_BestScore, best);
    game::Show(_objLeaderBoard_TotalScore, !best);
    game::Show(_objLeaderBoard, true);
    game::Show(btnLeaderBoardBest, !best);
    game::Show(btnLeaderBoardTotal, best);
    game::Show(imgLBest, best);
    game::Show(imgLTotal, !best);
    Style(txtBestLeaderBoard.Get(), best ? "TextBlue" : "ButtonBlue");
    Style(txtTotalLeaderBoard.Get(), best ? "ButtonBlue" : "TextBlue");
    game::Show(best ? loadBest : loadTotal, false);
    FillPinnedRows(best);
    // Set before the routine starts, because its first check already reads which board is open.
    // One routine serves both boards and is started only once.
    pinnedBest_ = best;
    if (!pinnedChecks_) pinnedChecks_ = StartRoutine(PinnedChecks());
    engine::RecyclingListView* view = (best ? ListViewLeaderBoardBest : ListViewLeaderBoardTotal).Get();
    if (!view) return;
    const int count =
        static_cast<int>(best ? Rush::ListItemLeaderBoardBest.size() : Rush::ListItemLeaderBoardTotal.size());
    // Each list view has its own flag, since Init may run once per view. The reference lets the
    // code below mark the right one.
    bool& inited = best ? initedListViewBest : initedListViewTotal;
    if (!inited) {
        inited = true;
        // The row callback captures the board by value, so each view keeps asking for rows of its
        // own board after the player switches to the other.
        view->Init(count,
                   [this, best](engine::RecyclingListView& v, int index) { return RowOf(v, index, best); });
        return;
    }
    // The count follows the board: a longer or shorter board since the first filling shows whole.
    view->SetCount(count, true);
    view->MoveToItemIndex(0);
    view->RefreshAllShownItems();
}

// Finds the player on the chosen board and fills both pinned copies of that row. The loops stop at
// the first match; a player who is not on the board leaves the copies as they were.
void EventEmergencyRushController::FillPinnedRows(bool best) {
    const int me = DataLoginUtils::SyncUserId();
    int index = -1;
    if (best) {
        for (std::size_t i = 0; i < Rush::ListItemLeaderBoardBest.size() && index < 0; ++i)
            if (Rush::ListItemLeaderBoardBest[i].user_id == me) index = static_cast<int>(i);
    } else {
        for (std::size_t i = 0; i < Rush::ListItemLeaderBoardTotal.size() && index < 0; ++i)
            if (Rush::ListItemLeaderBoardTotal[i].user_id == me) index = static_cast<int>(i);
    }
    if (index < 0) return;
    engine::GameObject* top = (best ? ItemBestUp : ItemTotalUp).Get();
    engine::GameObject* bottom = (best ? ItemBestDown : ItemTotalDown).Get();
    for (engine::GameObject* copy : {top, bottom}) {
        if (!copy) continue;
        // Searches inactive children too, since the upper copy is hidden at the end of this method
        // and would not be found on the next call.
        if (auto* item = copy->GetComponentInChildren<EventEmergencyRushItem>(true)) {
            if (best)
                item->InitBest(index, true);
            else
                item->InitToTal(index, true);
        }
    }
    // A starting state only: the player is assumed to be below the visible rows until
    // UpdatePinnedRows has compared the real positions.
    if (top) top->SetActive(false);
    if (bottom) bottom->SetActive(true);
}

// Has no exit of its own. It reads pinnedBest_ anew on each turn, ten times a second, so switching
// boards needs no restart.
engine::Routine EventEmergencyRushController::PinnedChecks() {
    for (;;) {
        UpdatePinnedRows(pinnedBest_);
        co_await engine::WaitForSecondsRealtime(0.1f);
    }
}

void EventEmergencyRushController::UpdatePinnedRows(bool best) {
    engine::RecyclingListView* view = (best ? ListViewLeaderBoardBest : ListViewLeaderBoardTotal).Get();
    if (!view) return;
    const int me = DataLoginUtils::SyncUserId();
    int own = 0;  // the player's place on the board, 0 when absent
    const std::size_t size =
        best ? Rush::ListItemLeaderBoardBest.size() : Rush::ListItemLeaderBoardTotal.size();
    // Stores the index plus one, so 0 stays free to mean absent and the result can be compared
    // with a row's rank, which counts from 1: index 4 becomes place 5.
    for (std::size_t i = 0; i < size && own == 0; ++i)
        if ((best ? Rush::ListItemLeaderBoardBest[i].user_id : Rush::ListItemLeaderBoardTotal[i].user_id) ==
            me)
            own = static_cast<int>(i) + 1;
    if (own == 0) return;
    int shownFirst = 0, shownLast = 0;
    for (engine::ListItem* shown : view->ShownItems()) {
        auto* row = shown ? shown->gameObject()->GetComponent<EventEmergencyRushItem>() : nullptr;
        if (!row || !row->gameObject()->activeInHierarchy()) continue;
        // The player's real row is among the active ones, so the mask update is left to that row
        // and the edge test below is skipped.
        if (row->rank == own) {
            if (best)
                row->SetMaskAreaBest();
            else
                row->SetMaskAreaTotal();
            return;
        }
        // 0 stands for no row seen yet, so the first rank replaces it and is not taken as the
        // minimum. Rows 6, 4 and 5 leave 4 and 6, whatever order they come in.
        shownFirst = shownFirst == 0 ? row->rank : std::min(shownFirst, row->rank);
        shownLast = std::max(shownLast, row->rank);
    }
    // The player's row is off screen (recycled): pin it at the edge it lies beyond.
    if (shownFirst == 0) return;
    // With places 4 to 10 visible, place 2 shows the upper copy and place 12 the lower. A place
    // inside the range whose row was not found hides both.
    const bool above = own < shownFirst;
    game::Show(best ? ItemBestUp : ItemTotalUp, above);
    game::Show(best ? ItemBestDown : ItemTotalDown, !above && own > shownLast);
}

// Supplies the list view with one row on request. The item name must match a row template of that
// view, and the false passed on marks a normal row where FillPinnedRows passes true. A null result
// means there is no row for that index.
engine::ListItem* EventEmergencyRushController::RowOf(engine::RecyclingListView& view, int index, bool best) {
    if (index < 0) return nullptr;
    engine::ListItem* row = view.NewItem(best ? "EventEmergencyRushItemBest" : "EventEmergencyRushItemTotal");
    if (!row) return nullptr;
    if (auto* item = row->gameObject()->GetComponent<EventEmergencyRushItem>()) {
        if (best)
            item->InitBest(index, false);
        else
            item->InitToTal(index, false);
    }
    return row;
}

// Turns a rank into a tier and the tier into its reward row. A tier outside the table gives an
// empty list, which ClaimRoutine takes as nothing to grant. The result is a copy, so it stays
// valid while the routine is suspended.
std::vector<GameRewardItem> EventEmergencyRushController::RewardsOf(bool best, int rank) const {
    const int tier = Rush::RankTier(rank);
    const auto& rows = best ? Rush::GetRewardDataBest() : Rush::GetRewardDataTotal();
    if (tier < 0 || tier >= static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(tier)].Rewards;
}

void EventEmergencyRushController::ShowRewardTotal() {
    if (engine::Button* b = btnboxyoutotal.Get())
        ShowBubbleReward(b->transform().position(), {0, 50}, RewardsOf(false, Rush::RankTotalScore()),
                         nullptr);
}

// Like ShowRewardTotal, opens the bubble at the chest's own position with the rewards of the
// player's present rank; nothing is granted by looking.
void EventEmergencyRushController::ShowRewardBest() {
    if (engine::Button* b = btnboxyoubest.Get())
        ShowBubbleReward(b->transform().position(), {0, 50}, RewardsOf(true, Rush::RankBestScore()), nullptr);
}

void EventEmergencyRushController::ShowBubbleReward(engine::Vec3 position, engine::Vec2 end,
                                                    const std::vector<GameRewardItem>& rewards,
                                                    std::function<void()> onHide) {
    if (UIController* ui = UIController::Instance())
        ui->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::REWARD, gameObject(), position, end,
                             rewards, "", std::move(onHide));
}

void EventEmergencyRushController::OnClickBtnInfo() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* ui = UIController::Instance()) ui->InitUIEventEmergencyRushInfo();
}

void EventEmergencyRushController::OnClickBtnPlay() {
    if (!Rush::CanShowEvent()) return;
    Sound(&AudioManager::PlaySoundClickBtn);
    // Inside a level there is no map to start from, so the popup just closes and the player goes
    // on with that level.
    if (GameUtils::InSceneGameplay()) {
        OnClickBtnClose();
        return;
    }
    // Dropped before hiding, so the action meant for an ordinary close does not run when the popup
    // gives way to the event's start.
    onHideCallBack = nullptr;
    OnHide(false);
    if (MapButtonController* map = MapButtonController::Instance()) map->StartEmergencyRush();
}

void EventEmergencyRushController::OnClickLock() {
    GameSetting::isWarning = false;
    if (UIController* ui = UIController::Instance()) ui->InitUIEventEmergencyRushWarning();
}

// Locks or frees both ways out of the popup together. Whoever passes false must see that each
// later path passes true again, or the player is left in the popup.
void EventEmergencyRushController::SetClosable(bool closable) {
    for (engine::Button* b : {btnCloseLeaderBoard.Get(), btnClose.Get()})
        if (b) b->SetInteractable(closable);
}

// --- Claims ---

void EventEmergencyRushController::CanAutoShowPopupList() {
    // A best board already claimed is skipped, which lets a claim cut short between the two boards
    // go on with the total one.
    if (Rush::ClaimRewardBest() != 0) {
        ClaimTotal();
        return;
    }
    SetClosable(false);
    ShowLeaderBoard_BestScore();
    StartRoutine(ClaimRoutine(true));
}

void EventEmergencyRushController::ClaimTotal() {
    // Already claimed (after a best claim too): nothing to wait for, so the popup closes again.
    if (Rush::ClaimRewardTotal() != 0) {
        SetClosable(true);
        return;
    }
    // Closing is locked before the routine starts, because its first act is a wait during which
    // the player could otherwise leave.
    SetClosable(false);
    ShowLeaderBoard_TotalScore();
    StartRoutine(ClaimRoutine(false));
}

// Claims one board: waits, works out the rewards, saves mark and grant, plays the gift box and
// opens the reward popup. For the best board the end of this leads to ClaimTotal; for the total
// board it frees the close buttons.
engine::Routine EventEmergencyRushController::ClaimRoutine(bool best) {
    co_await engine::WaitForSecondsRealtime(best ? 0.3f : 1.f);
    // A score of 0 earns nothing on either board. The event is marked done and the popup freed,
    // without going on to the other board.
    if ((best ? Rush::BestScore() : Rush::TotalScore()) == 0) {
        Rush::CheckReward();
        Rush::ClaimDone(1);
        SetClosable(true);
        co_return;
    }
    const int rank = best ? Rush::RankBestScore() : Rush::RankTotalScore();
    std::vector<GameRewardItem> rewards = RewardsOf(best, rank);
    if (rewards.empty()) {
        ENGINE_LOG_WARNING(kCategory, "{} board: a score without a rank ({}) grants nothing",
                           best ? "best" : "total", rank);
        // Must come before ClaimTotal, which locks the popup again if it starts a claim. In the
        // reverse order the popup could be closed in the middle of that claim.
        SetClosable(true);
        if (best) ClaimTotal();
        co_return;
    }
    for (const GameRewardItem& reward : rewards) TrackReward(reward);
    // The mark is saved with the grant, so a restart cannot claim twice.
    if (best) {
        Rush::ClaimRewardBest(Rush::ClaimRewardBest() + 1);
        GameUtils::SaveListGameRewardItem(rewards, kSource, TYPE_ECONOMY::EARN,
                                          "EventEmergencyRush_Rank_Best" + std::to_string(rank), true);
    } else {
        // The total board is the last of the two, so the server request goes out here and not in
        // the best branch.
        Rush::ClaimRewardTotal(Rush::ClaimRewardTotal() + 1);
        Rush::CheckReward();
        GameUtils::SaveListGameRewardItem(rewards, kSource, TYPE_ECONOMY::EARN,
                                          "EventEmergencyRush_Rank_Total_" + std::to_string(rank), true);
    }
    game::Show(blu, true);
    // The rewards are already saved at this point; what follows is display. It waits for a reward
    // popup that is still open to go away, so the gift box does not play behind it.
    co_await engine::WaitUntil([] { return IAPRewardController::Instance() == nullptr; });
    co_await engine::WaitForSecondsRealtime(0.5f);
    game::Show(aniGiftBox, true);
    SetPicture(aniGiftBox.Get(), sprGiftBox, 0);
    co_await engine::WaitForSecondsRealtime(0.5f);
    SetPicture(aniGiftBox.Get(), sprGiftBox, 1);  // "open"
    co_await engine::WaitForSecondsRealtime(1.5f);
    game::Show(aniGiftBox, false);
    game::Show(blu, false);
    UIController* ui = UIController::Instance();
    // Without the UI there is no callback to free the buttons later, so it is done here.
    if (!ui) {
        SetClosable(true);
        co_return;
    }
    // Both callbacks take copies, since they may run after this routine has ended, and look the
    // popup up again because it may be gone by then.
    ui->InitUIIAPReward(
        [rewards, best](PopWindowsBase* shown) {
            if (auto* reward = dynamic_cast<IAPRewardController*>(shown)) reward->SetReward(rewards, false);
            // The best claim stops here with closing still locked, since the second callback goes
            // on to the total board. Only the total claim frees the popup and raises the
            // notification check.
            if (best) return;
            if (EventEmergencyRushController* popup = Instance()) popup->SetClosable(true);
            EventManager::RaiseOnCheckShowNotiEvent();
        },
        [best] {
            if (EventEmergencyRushController* popup = Instance(); popup && best) popup->ClaimTotal();
        });
}

namespace {
// Runs during static initialization, for the sake of its side effect; the constant itself carries
// no information.
const bool kRegistered = [] {
    RegisterPopupTypes();
    using C = EventEmergencyRushController;
    // The strings are the names under which the members are registered, so renaming a member in
    // C++ should leave its string alone, and a new scene-filled member needs its own entry here.
    engine::TypeRegistry::Register<C>("EventEmergencyRushController")
        .Base<PopWindowsBase>()
        .Field("_objHome", &C::_objHome)
        .Field("_objLeaderBoard", &C::_objLeaderBoard)
        .Field("_objLeaderBoard_BestScore", &C::_objLeaderBoard_BestScore)
        .Field("_objLeaderBoard_TotalScore", &C::_objLeaderBoard_TotalScore)
        .Field("_objLock", &C::_objLock)
        .Field("btnPlayLock", &C::btnPlayLock)
        .Field("btnPlay", &C::btnPlay)
        .Field("btnInfo", &C::btnInfo)
        .Field("btnShowLeaderBoard", &C::btnShowLeaderBoard)
        .Field("btnLeaderBoardBest", &C::btnLeaderBoardBest)
        .Field("btnLeaderBoardTotal", &C::btnLeaderBoardTotal)
        .Field("btnCloseLeaderBoard", &C::btnCloseLeaderBoard)
        .Field("btnboxyoutotal", &C::btnboxyoutotal)
        .Field("btnboxyoubest", &C::btnboxyoubest)
        .Field("imgAvatar", &C::imgAvatar)
        .Field("imgFrame", &C::imgFrame)
        .Field("imgIconHos", &C::imgIconHos)
        .Field("imgRankTotal", &C::imgRankTotal)
        .Field("imgRankBest", &C::imgRankBest)
        .Field("imgTickTotal", &C::imgTickTotal)
        .Field("imgTickBest", &C::imgTickBest)
        .Field("imgLBest", &C::imgLBest)
        .Field("imgLTotal", &C::imgLTotal)
        .Field("aniGiftBox", &C::aniGiftBox)
        .Field("txtName", &C::txtName)
        .Field("txtHeader", &C::txtHeader)
        .Field("txtEventName", &C::txtEventName)
        .Field("txtContent", &C::txtContent)
        .Field("txtTimeCountdown", &C::txtTimeCountdown)
        .Field("txtNameHos", &C::txtNameHos)
        .Field("txtTotal", &C::txtTotal)
        .Field("txtBest", &C::txtBest)
        .Field("txtRankTotal", &C::txtRankTotal)
        .Field("txtRankBest", &C::txtRankBest)
        .Field("txtButton", &C::txtButton)
        .Field("txtBestLeaderBoard", &C::txtBestLeaderBoard)
        .Field("txtTotalLeaderBoard", &C::txtTotalLeaderBoard)
        .Field("ListViewLeaderBoardTotal", &C::ListViewLeaderBoardTotal)
        .Field("ListViewLeaderBoardBest", &C::ListViewLeaderBoardBest)
        .Field("viewportTotal", &C::viewportTotal)
        .Field("viewportBest", &C::viewportBest)
        .Field("ItemTotalUp", &C::ItemTotalUp)
        .Field("ItemTotalDown", &C::ItemTotalDown)
        .Field("ItemBestUp", &C::ItemBestUp)
        .Field("ItemBestDown", &C::ItemBestDown)
        .Field("objOfferSlot", &C::objOfferSlot)
        .Field("loadHome", &C::loadHome)
        .Field("loadTotal", &C::loadTotal)
        .Field("loadBest", &C::loadBest)
        .Field("blu", &C::blu)
        .Field("_sprHos", &C::_sprHos)
        .Field("sprChests", &C::sprChests)
        .Field("sprButton", &C::sprButton)
        .Field("sprRank", &C::sprRank)
        .Field("sprGiftBox", &C::sprGiftBox);
    return true;
}();
}  // namespace

}  // namespace game
