/*
 * Holds the racing event's shared state and moves it between the server, the saved records and the
 * screens. GetData stores a schedule, and the window tests compare its times with the server clock
 * to decide what the player may do. AddScore gathers points in memory, PushScore moves them into
 * the event's record and sends them, and board replies replace ListItemLeaderBoard before SetRank
 * passes the player's place to the map. After the end, the final board must arrive before
 * CheckReward(true) will send a claim, which ClaimReaward then pays out once per event. Replies
 * can come late, so several handlers check the event ID or the open popup first.
 */
#include "game/events/racing/EventRacingManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/events/racing/DataEventRacing.h"
#include "game/events/racing/EventRacingController.h"
#include "game/events/racing/EventRacingIntro.h"
#include "game/map/MapButtonController.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIResultBase.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/store/IAPRewardController.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

constexpr const char* kCategory = "EventRacing";
using W = WarningController::WARNING_TYPE;
constexpr int kNoInternet = static_cast<int>(W::NO_INTERNET);
constexpr int kServerError = static_cast<int>(W::SERVER_ERROR_EVENTRACING);

bool TutorialRuns() {
    TutorialManage* tutorial = TutorialManage::Instance();
    return tutorial && tutorial->isTutorial;
}

bool PopupOpen() { return EventRacingController::Instance() != nullptr; }

// Seconds from the game clock to a stored time; false when the text is not one.
bool SecondsUntil(const std::string& text, double& seconds) {
    DateTime at;
    // On false the output keeps its old value, so callers must test the result before reading it.
    // A positive value lies ahead, a negative one has passed.
    if (text.empty() || !DateTimeUtils::TryParseExactFormat(text, at)) return false;
    seconds = std::chrono::duration<double>(at - TimeUtils::GetStableServerTime()).count();
    return true;
}

// Without a loaded config this is false, which closes every window below, the claim window
// included.
bool Unlocked() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config && GameUtils::CheckUnlockFeature(config->tableLevelUnlockFeature.Level_unlock_EventRace);
}

void Connect(const char* name, ConnectServerState state) {
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance()) tracking->TrackConnectServer(name, state);
}

void Track(ByteBrewTracking::Params params) { ByteBrewTracking::TrackEventRacing(params); }

template <class Request>
void Send(std::unique_ptr<Request> request, APIServerManager::OnSuccess onSuccess,
          APIServerManager::OnFailed onFailed) {
    // With no client the request is dropped and neither callback runs. A caller that must undo
    // something on failure has to check for the client itself, as PushScore does.
    if (APIServerManager* client = APIServerManager::Instance())
        client->SendPostAPI(std::move(request), std::move(onSuccess), std::move(onFailed));
}

// The rows of a board reply, or nothing (logged) for a reply of another shape.
std::optional<std::vector<DataItemLeaderBoard>> ReadBoard(const APIResultBase& reply) {
    try {
        if (!reply.dataJArray) throw std::invalid_argument("the board is not an array");
        return DataItemLeaderBoard::ListFromJson(*reply.dataJArray);
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "board reply not applied: {}", e.what());
        return std::nullopt;
    }
}

// Places count from 1 so that 0 can mean the player is not on the board: a match in rows[2] gives
// 3. Callers subtract 1 before indexing.
int PlaceOf(const std::vector<DataItemLeaderBoard>& rows) {
    const int me = DataLoginUtils::SyncUserId();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].user_id == me) return static_cast<int>(i) + 1;
    return 0;
}

void ShowBoardInPopup() {
    if (EventRacingController* popup = EventRacingController::Instance()) popup->ShowLeaderBoard();
}

const std::vector<EventRacingRewardData>& NoRows() {
    // The getters return references, so the empty fallback must be an object that outlives the
    // call.
    static const std::vector<EventRacingRewardData> none;
    return none;
}

}  // namespace

// Null while there is no data model. The readers then fall back to 0, empty text or a fresh
// record, and the writers do nothing.
DataEventRacing* EventRacingManager::Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->eventRacing : nullptr;
}

// Clears the in-memory state of a run. The saved record is untouched, so the join mark, the pushed
// score and the paid-claim mark survive, while points in score that were not yet pushed are
// dropped.
void EventRacingManager::ResetRun() {
    isLoadEventDone = false;
    isCanClaimReward = false;
    GetRankFinal = false;
    RankFinal = 1;
    ListItemLeaderBoard.clear();
    _itemRanking.reset();
    score = 0;
    claimInFlight = false;
}

// ID names one run of the event and keys its saved record; IDEvent is the kind, from 1 to 4, which
// picks goals and art. Two runs can share a kind, so records must never be keyed by it.
int EventRacingManager::ID() {
    DataEventRacing* store = Store();
    return store ? store->GetInt(DataEventRacing::kKeyID, 0) : 0;
}
int EventRacingManager::IDEvent() {
    DataEventRacing* store = Store();
    return store ? store->GetInt(DataEventRacing::kKeyIDEvent, 0) : 0;
}

// Each expansion reads one stored time as text. An absent time comes back empty, which
// SecondsUntil rejects, so a missing schedule keeps the windows closed.
#define RACING_TIME(Name, Key)                                                     \
    std::string EventRacingManager::Name() {                                       \
        DataEventRacing* store = Store();                                          \
        return store ? store->GetString(DataEventRacing::Key, "") : std::string(); \
    }
RACING_TIME(TimeStart, kKeyTimeStart)
RACING_TIME(TimeEnd, kKeyTimeEnd)
RACING_TIME(TimeShowFrom, kKeyTimeShowFrom)
RACING_TIME(TimeShowTo, kKeyTimeShowTo)
#undef RACING_TIME

ModelEventRacingData EventRacingManager::Record() {
    DataEventRacing* store = Store();
    return store ? store->GetEventRacingData(ID()) : ModelEventRacingData(ID());
}

// Loads the whole record, changes one field and saves it all. A caller that holds a copy of the
// record across such a call and then saves it would overwrite this change.
void EventRacingManager::Change(int ModelEventRacingData::*field, int v) {
    DataEventRacing* store = Store();
    if (!store) return;
    ModelEventRacingData record = store->GetEventRacingData(ID());
    record.*field = v;
    store->SaveEventRacingState(record);
}

// Makes a reader and a writer with the same name: JoinEvent() reads, JoinEvent(1) saves at once.
// Both work on the event that is current at the time of the call, which matters in late replies.
#define RACING_FIELD(Name, Field)                             \
    int EventRacingManager::Name() { return Record().Field; } \
    void EventRacingManager::Name(int v) { Change(&ModelEventRacingData::Field, v); }
RACING_FIELD(ScoreERCurrent, Score)
RACING_FIELD(ERScoreNeedPush, ScoreNeedPush)
RACING_FIELD(JoinEvent, JoinEvent)
RACING_FIELD(FirstTimeShowIntro, FirstTimeShowIntro)
RACING_FIELD(ClaimBoxRankTop, ClaimBoxRankTop)
RACING_FIELD(ScoreOld, ScoreOld)
RACING_FIELD(JoinEventLeaderBoard, JoinEventLeaderBoard)
RACING_FIELD(ClaimState, ClaimState)
#undef RACING_FIELD

// --- Schedule ---

void EventRacingManager::GetData() {
    Send(
        APIBase::New<APIEventRacingGetCurrent>(), [](APIResultBase& reply) { OnScheduleReply(reply); },
        nullptr);
    // The schedule is stored in the reply callback, so this tests whatever the store holds at this
    // moment, such as a schedule from an earlier session.
    if (CanShowButton()) Track({{"IDEvent", std::to_string(ID())}, {"Type", "OpenGameWhenEvennOpen"}});
}

// All checks come before the first write, so a reply that is empty, malformed, of an unknown kind
// or not yet due leaves the old schedule whole. Only the first entry of the list is used.
void EventRacingManager::OnScheduleReply(const APIResultBase& reply) {
    DataEventRacing* store = Store();
    if (!store || reply.data == "[]") return;
    EventRacingConfig config;
    try {
        if (!reply.dataJArray || reply.dataJArray->empty())
            throw std::invalid_argument("the schedule is not a list of events");
        config = EventRacingConfig::FromJson(reply.dataJArray->front());
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "schedule reply not applied: {}", e.what());
        return;
    }
    if (config.id_event < 1) return;  // the server's "no event"
    // Every kind with a goal row can run: its scoring, art and goals all exist.
    if (config.id_event > 4 || !GoalOf(config.id_event)) {
        ENGINE_LOG_WARNING(kCategory, "event {} of kind {} has no goal row; not taken", config.id,
                           config.id_event);
        return;
    }
    DateTime showFrom;
    if (!DateTimeUtils::TryParseExactFormat(config.time_show_from, showFrom)) return;
    // On the clock the windows use: the device's local clock lets a show window begin hours early or late.
    if (!(TimeUtils::GetStableServerTime() > showFrom)) return;
    // The ID and the times belong together: after these writes Record() reads the new event's
    // record and the windows use its times.
    store->SetString(DataEventRacing::kKeyTimeEnd, config.time_to);
    store->SetString(DataEventRacing::kKeyTimeStart, config.time_from);
    store->SetInt(DataEventRacing::kKeyID, config.id);
    store->SetInt(DataEventRacing::kKeyIDEvent, config.id_event);
    store->SetString(DataEventRacing::kKeyTimeShowFrom, config.time_show_from);
    store->SetString(DataEventRacing::kKeyTimeShowTo, config.time_show_to);
    isLoadEventDone = true;
    // Comes last so that whatever the map asks of the windows is answered from the new schedule.
    if (MapButtonController* map = MapButtonController::Instance()) map->CheckShowBtnEventRacing();
}

// --- Windows ---

bool EventRacingManager::CheckTimeToTime(const std::string& timeStart, const std::string& timeEnd) {
    // The start is included and the end is not. For a window from 10:00:00 to 12:00:00, at
    // 10:00:00 untilStart is 0 and passes, while at 12:00:00 untilEnd is 0 and fails. Neighbouring
    // windows that share a time therefore never overlap. An unreadable time gives false.
    if (!Unlocked()) return false;
    double untilStart = 0, untilEnd = 0;
    if (!SecondsUntil(timeStart, untilStart) || untilStart > 0) return false;
    return SecondsUntil(timeEnd, untilEnd) && untilEnd > 0;
}

// The button has the widest window, up to TimeShowTo, and alone also needs the setting switched
// on. The popup's window stops at TimeEnd, play runs from TimeStart to TimeEnd, and CheckNonePoint
// covers the wait before the start.
bool EventRacingManager::CanShowButton() {
    return GameSetting::Open_event_Racing != 0 && CheckTimeToTime(TimeShowFrom(), TimeShowTo());
}
bool EventRacingManager::CanShowEventPopup() { return CheckTimeToTime(TimeShowFrom(), TimeEnd()); }
bool EventRacingManager::CanPlayEvent() { return CheckTimeToTime(TimeStart(), TimeEnd()); }
bool EventRacingManager::CheckNonePoint() { return CheckTimeToTime(TimeShowFrom(), TimeStart()); }

bool EventRacingManager::CanClaimGift() {
    double untilEnd = 0;
    // Opens at the very moment CanPlayEvent closes, with no gap between them. It has no upper
    // limit of its own: TimeShowTo is not looked at here.
    return Unlocked() && SecondsUntil(TimeEnd(), untilEnd) && untilEnd <= 0;
}

int EventRacingManager::CountTime(const std::string& time) {
    double left = 0;
    if (!SecondsUntil(time, left)) return -1;
    // Truncation goes towards zero: 59.9 gives 59 and -0.5 gives 0. Since -1 can mean either just
    // over a second ago or an unreadable time, callers should test for a value above 0.
    return static_cast<int>(std::trunc(left));
}

// --- Joins and points ---

void EventRacingManager::JoinGroup(bool showNoticeWarning, Action action) {
    // Offline, the action is not run; it belongs to an accepted join alone.
    if (!GameUtils::CheckHasInternet()) {
        if (showNoticeWarning && !TutorialRuns()) InitWarning(kNoInternet);
        return;
    }
    auto request = APIBase::New<APIUserJoinEventRacing>();
    const int id = ID();
    request->AddField("event_id", id);
    Connect("APIJoinGroupEventRacing", ConnectServerState::StartConnect);
    Send(
        std::move(request),
        [id, action](APIResultBase& reply) {
            // JoinEvent(1) writes to the current event, so a reply for an event that has since
            // been replaced must stop here or it would mark the wrong record as joined.
            if (!reply.IsSucessRequest() || id != ID()) return;
            JoinEvent(1);
            Connect("APIJoinGroupEventRacing", ConnectServerState::Connected);
            Track({{"IDEvent", std::to_string(id)}, {"Type", "Join Event"}});
            if (action) action();
        },
        [showNoticeWarning](std::int64_t, const std::string&) {
            // A late failure warns only while the intro is still there to explain it.
            if (showNoticeWarning && EventRacingIntroController::Instance()) InitWarning(kServerError);
            Connect("APIJoinGroupEventRacing", ConnectServerState::ConnectError);
        });
}

void EventRacingManager::AddScore(int idevent, int scoreAdd) {
    // Points for another kind, or from a player who has not joined, are dropped. The rest stay in
    // memory until PushScore; the event lets a visible score refresh before that.
    if (idevent != IDEvent() || JoinEvent() != 1) return;
    score += scoreAdd;
    EventDispatcher::Instance().Dispatch(EventName::UpdateUIScoreEventRacing, std::any{});
}

void EventRacingManager::PushScore() {
    DataEventRacing* store = Store();
    if (!store || !CanPlayEvent()) return;
    ModelEventRacingData record = store->GetEventRacingData(ID());
    // Points left from an earlier push are enough to go on, so a retry needs no new score.
    if (score == 0 && record.ScoreNeedPush == 0) return;
    const int added = score;
    // Emptied before sending, so points earned while the request is under way count towards the
    // next push.
    score = 0;
    record.Score += added;
    // Counted as not yet accepted until the reply says so: a second push in flight then never sends
    // these points again, and a refused or failed one leaves them for the next push.
    const int sent = record.ScoreNeedPush + added;
    const bool online = GameUtils::CheckHasInternet() && APIServerManager::Instance();
    // With 30 new points and 20 waiting, Score grows by 30 and sent is 50. Online, the waiting
    // count becomes 0 while the request runs; offline it is saved as 50 and nothing is sent.
    record.ScoreNeedPush = online ? 0 : sent;
    store->SaveEventRacingState(record);
    if (!online) return;
    const int id = record.ID;
    // Adds the points back to a freshly read record, because another push or setter may have saved
    // it since. If 10 points are waiting by then, a failed push of 50 leaves 60. The captured ID
    // keeps them with the event they were earned in.
    auto keep = [id, sent] {
        if (DataEventRacing* s = Store()) {
            ModelEventRacingData r = s->GetEventRacingData(id);
            r.ScoreNeedPush += sent;
            s->SaveEventRacingState(r);
        }
    };
    Connect("APIPushScoreEventRacing", ConnectServerState::StartConnect);
    auto request = APIBase::New<APIPushScoreEventRacing>();
    ScroreEventInfo payload;
    payload.event_id = id;
    payload.score = sent;
    request->AddField("list_score", payload.ToText());
    Send(
        std::move(request),
        [keep](APIResultBase& reply) {
            if (!reply.IsSucessRequest()) {
                ENGINE_LOG_WARNING(kCategory, "push refused (status \"{}\"); kept for the next push",
                                   reply.status);
                keep();
                return;
            }
            Connect("APIPushScoreEventRacing", ConnectServerState::Connected);
        },
        [keep](std::int64_t code, const std::string& error) {
            ENGINE_LOG_WARNING(kCategory, "push failed ({}): {}; kept for the next push", code, error);
            keep();
            Connect("APIPushScoreEventRacing", ConnectServerState::ConnectError);
        });
}

// --- Boards ---

void EventRacingManager::GetLeaderBoard(int id, Action action) {
    // Offline, a board fetched earlier can still be shown with the player's own score; outside the
    // tutorial CheckShowEvent decides between that and a warning.
    if (!GameUtils::CheckHasInternet()) {
        if (!TutorialRuns()) CheckShowEvent(action, kNoInternet);
        return;
    }
    auto request = APIBase::New<APIGetLeaderBoardCurrent>();
    request->AddField("event_id", id);
    Connect("APIGetLeaderBoardEventRacing", ConnectServerState::StartConnect);
    Send(
        std::move(request),
        [](APIResultBase& reply) {
            // An empty or unreadable board leaves the previous list and rank in place.
            if (auto rows = ReadBoard(reply); rows && !rows->empty()) {
                // Highest score first; the stable sort keeps the server's order among equal
                // scores.
                std::stable_sort(rows->begin(), rows->end(),
                                 [](const auto& a, const auto& b) { return a.score > b.score; });
                ListItemLeaderBoard = std::move(*rows);
                SetRank();
                JoinEventLeaderBoard(1);
                ShowBoardInPopup();
            }
            Connect("APIGetLeaderBoardEventRacing", ConnectServerState::Connected);
        },
        [action](std::int64_t, const std::string&) {
            CheckShowEvent(action, kServerError);
            Connect("APIGetLeaderBoardEventRacing", ConnectServerState::ConnectError);
        });
}

void EventRacingManager::GetLeaderBoardFinal(int id, Action) {
    // The final board is fetched once per run. Later calls show the list already held, until
    // ResetRun clears the mark.
    if (GetRankFinal) {
        ShowBoardInPopup();
        return;
    }
    auto request = APIBase::New<APIGetLeaderBoardFinal>();
    request->AddField("event_id", id);
    Connect("APIGetLeaderBoardFinalEventRacing", ConnectServerState::StartConnect);
    Send(
        std::move(request),
        [](APIResultBase& reply) {
            if (auto rows = ReadBoard(reply); rows && !rows->empty()) {
                ListItemLeaderBoard = std::move(*rows);  // the server's order
                // CheckReward(true) refuses to claim until this is set, so the claim depends on a
                // final board that has at least one row.
                isCanClaimReward = true;
                GetRankFinal = true;
                SetRank();
                ShowBoardInPopup();
                Connect("APIGetLeaderBoardFinalEventRacing", ConnectServerState::Connected);
            }
            UIController::DestroyLoading();
        },
        [](std::int64_t, const std::string&) {
            if (PopupOpen()) InitWarning(kServerError);
            Connect("APIGetLeaderBoardFinalEventRacing", ConnectServerState::ConnectError);
        });
}

// A held board is better than a warning. The warning also needs an action and an open popup, so
// GetRankButton, which passes no action, never raises one from the map.
void EventRacingManager::CheckShowEvent(Action action, int type) {
    if (!ListItemLeaderBoard.empty())
        SetEventNoInterNet(action);
    else if (action && PopupOpen())
        InitWarning(type);
}

void EventRacingManager::SetEventNoInterNet(Action action) {
    // Puts the saved score into the player's row and sorts again. With rows of 50, 40 and 30, the
    // player last and a saved score of 45, the result is 50, 45, 40 and place 2. Points still in
    // score are not counted, since PushScore has not saved them.
    if (const int place = PlaceOf(ListItemLeaderBoard))
        ListItemLeaderBoard[static_cast<std::size_t>(place - 1)].score = ScoreERCurrent();
    std::stable_sort(ListItemLeaderBoard.begin(), ListItemLeaderBoard.end(),
                     [](const auto& a, const auto& b) { return a.score > b.score; });
    SetRank();
    if (action) action();
}

void EventRacingManager::SetRankNonePoint() {
    // Brings the player's row to the front and moves the rows above it down by one, keeping their
    // order: A, B, me, C becomes me, A, B, C. A player already first or not on the board changes
    // nothing.
    if (const int place = PlaceOf(ListItemLeaderBoard); place > 1)
        std::rotate(ListItemLeaderBoard.begin(), ListItemLeaderBoard.begin() + (place - 1),
                    ListItemLeaderBoard.begin() + place);
    RankFinal = 1;
    if (MapButtonController* map = MapButtonController::Instance()) map->SetRankUserEventRacing(1);
}

// While play is open the live board is asked for; after the end the final one is, or the held rank
// is reused once it has come. In the wait before the start nothing happens.
void EventRacingManager::GetRankButton() {
    if (CanShowButton() && CanPlayEvent()) {
        GetLeaderBoard(ID(), nullptr);
    } else if (CanClaimGift()) {
        if (!GetRankFinal)
            GetLeaderBoardFinal(ID(), nullptr);
        else if (MapButtonController* map = MapButtonController::Instance())
            map->SetRankUserEventRacing(RankFinal);
    }
}

void EventRacingManager::SetRank() {
    const int place = PlaceOf(ListItemLeaderBoard);
    MapButtonController* map = MapButtonController::Instance();
    // When the player is not on the board, or there is no map, both the button and RankFinal keep
    // their last value.
    if (place == 0 || !map) return;
    map->SetRankUserEventRacing(place);
    RankFinal = place;
}

void EventRacingManager::InitWarning(int type) {
    if (UIController* ui = UIController::Instance()) ui->ShowWarning(type);
}

// --- Claims ---

void EventRacingManager::CheckReward(bool isShowReward) {
    // With true this is the player's own claim, which shows a loading screen and pays out on a
    // valid reply. With false it asks quietly and keeps the ranking without paying.
    if (isShowReward) {
        if (!isCanClaimReward || claimInFlight) return;
        // Blocks a second tap while the first claim runs. Both callbacks clear it, so a failed
        // claim can be tried again.
        claimInFlight = true;
        if (UIController* ui = UIController::Instance()) ui->InitUILoading(20);
    }
    auto request = APIBase::New<APIClaimRankRewardEventRacing>();
    request->AddField("event_id", ID());
    Connect("APIClaimBoxEventRacing", ConnectServerState::StartConnect);
    Send(
        std::move(request),
        [isShowReward](APIResultBase& reply) {
            if (isShowReward) claimInFlight = false;
            std::optional<ItemRanking> claim;
            try {
                if (reply.dataJArray) claim = ItemRanking::FirstOf(*reply.dataJArray);
            } catch (const std::exception& e) {
                ENGINE_LOG_WARNING(kCategory, "claim reply not applied: {}", e.what());
            }
            const auto& boxes = GetRewardTopBoxData();
            // The rank is checked before it is used as an index: with 3 boxes, rank 3 reads
            // boxes[2] and rank 4 is refused. A box without rewards is refused too, so an empty
            // grant never uses up the one claim.
            const bool valid = claim && claim->rank >= 1 && claim->rank <= static_cast<int>(boxes.size()) &&
                               claim->id_event != 0 &&
                               !boxes[static_cast<std::size_t>(claim->rank - 1)].Rewards.empty();
            if (valid) {
                _itemRanking = claim;
                if (isShowReward) ClaimReaward();
            } else if (claim) {
                ENGINE_LOG_WARNING(kCategory, "claim of rank {} (kind {}) grants nothing", claim->rank,
                                   claim->id_event);
            }
            UIController::DestroyLoading();
            Connect("APIClaimBoxEventRacing", ConnectServerState::Connected);
        },
        [isShowReward](std::int64_t, const std::string&) {
            if (isShowReward) {
                claimInFlight = false;
                if (PopupOpen()) InitWarning(kServerError);
                UIController::DestroyLoading();
            }
            Connect("APIClaimBoxEventRacing", ConnectServerState::ConnectError);
        });
}

void EventRacingManager::ClaimReaward() {
    // Granted once: the mark is set in the step that grants, not when the reward popup has loaded.
    if (!_itemRanking || ClaimBoxRankTop() != 0) return;
    const int rank = _itemRanking->rank;
    const auto& boxes = GetRewardTopBoxData();
    if (rank < 1 || rank > static_cast<int>(boxes.size())) return;
    // A copy, because the popup callback below keeps the rewards for longer than this call.
    const std::vector<GameRewardItem> rewards = boxes[static_cast<std::size_t>(rank - 1)].Rewards;
    Track({{"IDEvent", std::to_string(ID())}, {"Type", "ClaimBoxReward"}, {"Rank", std::to_string(rank)}});
    ClaimBoxRankTop(1);
    GameUtils::SaveListGameRewardItem(rewards, "EventRacing", TYPE_ECONOMY::EARN,
                                      "EventRacing_Rank_" + std::to_string(rank), true);
    // The popup only displays what has already been granted; without a UI the player still has the
    // items.
    if (UIController* ui = UIController::Instance())
        ui->InitUIIAPReward([rewards](PopWindowsBase* shown) {
            if (auto* reward = dynamic_cast<IAPRewardController*>(shown)) reward->SetReward(rewards, false);
        });
}

// Kinds count from 1, so kind 1 reads datas[0]. Null means no config or no row for the kind, and
// OnScheduleReply relies on that to turn down events it has no goal for. The pointer leads into
// the config's own table, so it should not be stored.
const EventRacingGoalData* EventRacingManager::GoalOf(int kind) {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config || kind < 1 || kind > static_cast<int>(config->tableEventRacingGoal.datas.size()))
        return nullptr;
    return &config->tableEventRacingGoal.datas[static_cast<std::size_t>(kind - 1)];
}

const EventRacingGoalData* EventRacingManager::GetGoalData() { return GoalOf(IDEvent()); }

// Without a config the list is empty rather than an error, so callers must check the size before
// indexing.
const std::vector<EventRacingRewardData>& EventRacingManager::GetRewardMilestonesData() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableEventRacingReward.Milestones : NoRows();
}

const std::vector<EventRacingRewardData>& EventRacingManager::GetRewardTopBoxData() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableEventRacingReward.TopBox : NoRows();
}

}  // namespace game
