/*
 * Keeps the rush's state and speaks to the server about schedule, join, scores, boards and claims.
 * Lasting values sit in the DataEmergencyRush store, with one record per event id; the running
 * score, the status switch and both boards live in memory. GetData comes first, since its reply
 * sets the id and window the rest reads. Points then go through AddScore and PushScore and come
 * back in a board reply, whose score and place overwrite the local ones. Without a connection, the
 * board calls fall back on the last fetched rows or a warning.
 */
#include "game/events/emergencyrush/EventEmergencyRushManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/events/emergencyrush/DataEmergencyRush.h"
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
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCategory = "EventEmergencyRush";
constexpr int kNoInternet = static_cast<int>(WarningController::WARNING_TYPE::NO_INTERNET);
constexpr int kServerError = static_cast<int>(WarningController::WARNING_TYPE::SERVER_ERROR_EmergencyRush);

// A missing tutorial manager counts as no tutorial.
bool TutorialRuns() {
    TutorialManage* tutorial = TutorialManage::Instance();
    return tutorial && tutorial->isTutorial;
}

// The popup registers its turn after the best board while it lives.
bool PopupOpen() { return static_cast<bool>(EventEmergencyRushManager::onBestBoard); }

// Seconds from the game clock to a stored time; false when the text is not one.
bool SecondsUntil(const std::string& text, double& seconds) {
    DateTime at;
    if (text.empty() || !DateTimeUtils::TryParseExactFormat(text, at)) return false;
    // Negative once the time has passed: 90 seconds after it, the result is -90. When the text
    // cannot be read, seconds is not written.
    seconds = std::chrono::duration<double>(at - TimeUtils::GetStableServerTime()).count();
    return true;
}

// Without a server client the request is dropped and neither callback runs. That is why PushScore
// checks for the client itself before it clears the waiting points.
template <class Request>
void Send(std::unique_ptr<Request> request, APIServerManager::OnSuccess onSuccess,
          APIServerManager::OnFailed onFailed) {
    if (APIServerManager* client = APIServerManager::Instance())
        client->SendPostAPI(std::move(request), std::move(onSuccess), std::move(onFailed));
}

template <class Row>
void SortByScore(std::vector<Row>& rows) {
    // Highest score first; the sort is stable, so players with equal scores keep the order they
    // came in.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
}

// Place in a list already sorted by score, counted from 1: the player in the third row gives 3. 0
// means not on the board, so the result can be used directly as a condition.
template <class Row>
int PlaceOf(const std::vector<Row>& rows) {
    const int me = DataLoginUtils::SyncUserId();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].user_id == me) return static_cast<int>(i) + 1;
    return 0;
}

// The rows of a board reply, or nothing (logged) for a reply of another shape.
template <class Row>
bool ReadBoard(const APIResultBase& reply, std::vector<Row>& out) {
    try {
        if (!reply.dataJArray) throw std::invalid_argument("the board is not an array");
        // An item that fails midway leaves the rows read so far in out, so callers pass a local
        // vector and move it to the shared board only after true.
        out.clear();
        for (const auto& item : *reply.dataJArray) {
            Row row;
            // The row is filled through its base part, so one parser serves both boards.
            static_cast<DataItemLeaderBoardTotal&>(row) = DataItemLeaderBoardTotal::FromJson(item);
            out.push_back(row);
        }
        return true;
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "board reply not applied: {}", e.what());
        return false;
    }
}

void Track(const std::string& action) {
    ByteBrewTracking::TrackEventEmergencyRush(nullptr, action, "", "", "", "", "", "", "");
}

// Gives the reward getters something lasting to refer to when there is no config.
const std::vector<EventEmergencyRushRewardData>& NoRows() {
    static const std::vector<EventEmergencyRushRewardData> none;
    return none;
}

}  // namespace

// Null while there is no data model; the getters below then answer 0 or an empty text, and Change
// drops the write.
DataEmergencyRush* EventEmergencyRushManager::Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->eventEmergencyRush : nullptr;
}

// Clears only what lives in memory; the id, the window and the records stay in the store. Dropping
// onBestBoard also makes PopupOpen false.
void EventEmergencyRushManager::ResetRun() {
    isLoadEventDone = false;
    status = 0;
    ListItemLeaderBoardTotal.clear();
    ListItemLeaderBoardBest.clear();
    score = 0;
    onBestBoard = nullptr;
}

int EventEmergencyRushManager::ID() {
    DataEmergencyRush* store = Store();
    return store ? store->GetInt(DataEmergencyRush::kKeyID, 0) : 0;
}
int EventEmergencyRushManager::IDEvent() {
    DataEmergencyRush* store = Store();
    return store ? store->GetInt(DataEmergencyRush::kKeyIDEvent, 0) : 0;
}
std::string EventEmergencyRushManager::TimeStart() {
    DataEmergencyRush* store = Store();
    return store ? store->GetString(DataEmergencyRush::kKeyTimeStart, "") : std::string();
}
std::string EventEmergencyRushManager::TimeEnd() {
    DataEmergencyRush* store = Store();
    return store ? store->GetString(DataEmergencyRush::kKeyTimeEnd, "") : std::string();
}

ModelEventEmergencyRush EventEmergencyRushManager::Record() {
    DataEmergencyRush* store = Store();
    // Without a store a fresh record with id 0 stands in, so the getters need no check of their
    // own.
    return store ? store->GetEventEmergencyData(ID()) : ModelEventEmergencyRush(ID());
}

// Reads the record afresh, changes one field and saves the whole. A copy taken earlier and saved
// after this call would undo the change, so a record should not be held across other setters. The
// member pointer lets one function serve each RUSH_FIELD setter.
void EventEmergencyRushManager::Change(int ModelEventEmergencyRush::*field, int v) {
    DataEmergencyRush* store = Store();
    if (!store) return;
    ModelEventEmergencyRush record = store->GetEventEmergencyData(ID());
    record.*field = v;
    store->SaveEventEmergencyRushState(record);
}

// Each use makes a getter and a setter of one name over a field of the current event's record. The
// two names can differ: ClaimDone works on FirstTimeShowIntro, and RankTotalScore on
// RankScoreTotal.
#define RUSH_FIELD(Name, Field)                                      \
    int EventEmergencyRushManager::Name() { return Record().Field; } \
    void EventEmergencyRushManager::Name(int v) { Change(&ModelEventEmergencyRush::Field, v); }
RUSH_FIELD(TotalScore, ScoreTotal)
RUSH_FIELD(BestScore, BestScore)
RUSH_FIELD(ScoreNeedPush, ScoreNeedPush)
RUSH_FIELD(JoinEvent, JoinEvent)
RUSH_FIELD(JoinEventLeaderBoard, JoinEventLeaderBoard)
RUSH_FIELD(ClaimDone, FirstTimeShowIntro)
// Saved like the others: kept in memory only, a restart allowed a second claim.
RUSH_FIELD(RankBestScore, RankBestScore)
RUSH_FIELD(RankTotalScore, RankScoreTotal)
RUSH_FIELD(ClaimRewardBest, ClaimRewardBest)
RUSH_FIELD(ClaimRewardTotal, ClaimRewardTotal)
#undef RUSH_FIELD

// --- Schedule ---

void EventEmergencyRushManager::GetData() {
    // There is no failure handler: after a failed request the schedule stored last stays in force.
    Send(
        APIBase::New<APIEmergencyRushGetCurrent>(), [](APIResultBase& reply) { OnScheduleReply(reply); },
        nullptr);
}

void EventEmergencyRushManager::OnScheduleReply(const APIResultBase& reply) {
    DataEmergencyRush* store = Store();
    // An empty list changes nothing: the event stored earlier, and any claim left on it, stay as
    // they are.
    if (!store || reply.data == "[]") return;
    EventEndlessLevelConfig config;
    try {
        if (!reply.dataJArray || reply.dataJArray->empty())
            throw std::invalid_argument("the schedule is not a list of events");
        // Only the first event of the list is read.
        config = EventEndlessLevelConfig::FromJson(reply.dataJArray->front());
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "schedule reply not applied: {}", e.what());
        return;
    }
    DateTime start;
    if (!DateTimeUtils::TryParseExactFormat(config.time_from, start)) return;
    // The window is the server's, so its start is too: on the device's local clock a start still ahead
    // was taken east of UTC.
    if (!(TimeUtils::GetStableServerTime() > start)) return;
    // An accepted reply describes the running event and replaces id, hospital and window together.
    // Otherwise only the id and the switch change: the id becomes claim_event_id, so the record
    // read from then on is that of the event still to be claimed.
    if (reply.IsSucessRequest()) {
        // The same ids the lock notice can name. Outside them nothing of the reply is stored, and
        // the map button is not rechecked.
        if (config.id_event < 1 || config.id_event > 7) {
            ENGINE_LOG_WARNING(kCategory, "event {} names hospital {}; not taken", config.id,
                               config.id_event);
            return;
        }
        store->SetString(DataEmergencyRush::kKeyTimeEnd, config.time_to);
        store->SetString(DataEmergencyRush::kKeyTimeStart, config.time_from);
        store->SetInt(DataEmergencyRush::kKeyID, config.id);
        store->SetInt(DataEmergencyRush::kKeyIDEvent, config.id_event);
        isLoadEventDone = true;
        status = config.status;
        // Has to follow the writes above, because the join reads the stored id, that event's
        // JoinEvent and the switch.
        JoinGroupLoadMap();
    } else {
        store->SetInt(DataEmergencyRush::kKeyID, config.claim_event_id);
        // Without the switch the claim phase of that event could never open.
        status = config.status;
    }
    if (MapButtonController* map = MapButtonController::Instance()) map->CheckShowBtnEventEmergencyRush();
}

// --- Window and answers ---

bool EventEmergencyRushManager::CheckTimeToTime(const std::string& timeStart, const std::string& timeEnd) {
    // sinceStart counts from now to the start: 60 means the event opens in a minute, so the answer
    // is no, while 0 counts as open. The end must lie strictly ahead, so at 0 the window is
    // closed. An empty or unreadable time closes it too.
    double sinceStart = 0, untilEnd = 0;
    if (!SecondsUntil(timeStart, sinceStart) || sinceStart > 0) return false;
    return SecondsUntil(timeEnd, untilEnd) && untilEnd > 0;
}

bool EventEmergencyRushManager::CanShowEvent() { return CheckTimeToTime(TimeStart(), TimeEnd()); }

bool EventEmergencyRushManager::CanShowButton() {
    const GameConfigManager* config = GameConfigManager::Instance();
    // The server's switch, the config's switch and the window must all agree; the player's level
    // is not asked here.
    return status != 0 && config && config->tableGameConfig.Open_EmergencyRush != 0 && CanShowEvent();
}

bool EventEmergencyRushManager::CanClaimGift() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (status == 0 || !config ||
        GameData::OnGetLevel() < config->tableGameConfig.LevelShowEventEmergencyRush)
        return false;
    // One reward claimed and the other not still answers true. The window is not looked at, so a
    // caller that wants the claim phase has to test that the event is over, as CanShowNoti does.
    const ModelEventEmergencyRush r = Record();
    return !(r.ClaimRewardBest == 1 && r.ClaimRewardTotal == 1);
}

bool EventEmergencyRushManager::CanShowNoti() {
    // An event not yet joined calls for attention at once. After the join the mark comes back only
    // when the window is closed and a reward is left.
    if (JoinEvent() == 0) return true;
    return !CanShowEvent() && CanClaimGift();
}

// Whole seconds left, cut toward zero: 59.9 gives 59 and -0.5 gives 0. An unreadable time gives
// -1, the same as a time 1.5 seconds past, so a negative result cannot tell the two apart.
int EventEmergencyRushManager::CountTime(const std::string& time) {
    double left = 0;
    if (!SecondsUntil(time, left)) return -1;
    return static_cast<int>(std::trunc(left));
}

// --- Joins and scores ---

void EventEmergencyRushManager::JoinGroupLoadMap() {
    // The silent join that follows a schedule reply: it warns about nothing and does nothing once
    // the event is joined.
    if (status == 0 || !GameUtils::CheckHasInternet() || JoinEvent() != 0) return;
    auto request = APIBase::New<APIUserJoinEmergencyRush>();
    // Kept for the reply, since a newer schedule may have changed the stored id by then;
    // JoinEvent(1) would otherwise mark an event that was never joined.
    const int id = ID();
    request->AddField("event_id", id);
    Send(
        std::move(request),
        [id](APIResultBase& reply) {
            // A refused join is no join: its scores would count for nothing on the server.
            if (!reply.IsSucessRequest() || id != ID()) return;
            JoinEvent(1);
            Track("Join Event LoadMap");
        },
        nullptr);
}

// The join that can warn and carry on: action runs at once when already joined, or after any
// server reply, even a refusal. It does not run without a connection or when the request fails.
void EventEmergencyRushManager::JoinGroup(bool showNoticeWarning, Action action) {
    if (!GameUtils::CheckHasInternet()) {
        if (showNoticeWarning && !TutorialRuns()) InitWarning(kNoInternet);
        return;
    }
    if (JoinEvent() == 1) {
        if (action) action();
        return;
    }
    auto request = APIBase::New<APIUserJoinEmergencyRush>();
    const int id = ID();
    request->AddField("event_id", id);
    Send(
        std::move(request),
        [id, action](APIResultBase& reply) {
            // A reply to an event that has since been replaced marks nothing, though action still
            // runs.
            if (reply.IsSucessRequest() && id == ID()) {
                JoinEvent(1);
                EventManager::RaiseOnCheckShowNotiEvent();
                if (CanShowEvent())
                    if (UIController* ui = UIController::Instance()) ui->InitUIEventEmergencyRushInfo();
                Track("Join Event");
            } else if (!reply.IsSucessRequest()) {
                ENGINE_LOG_WARNING(kCategory, "join of event {} refused (status \"{}\")", id, reply.status);
            }
            if (action) action();
        },
        [showNoticeWarning](std::int64_t, const std::string&) {
            // The request can fail after the popup has closed, and the warning is then left out.
            if (showNoticeWarning && PopupOpen()) InitWarning(kServerError);
        });
}

void EventEmergencyRushManager::AddScore(int scoreAdd) {
    // Points made before the join are not counted. Later ones gather in score, in memory, until
    // PushScore moves them into the record.
    if (JoinEvent() != 1) return;
    score += scoreAdd;
    // The event carries no value; listeners read what they need themselves.
    EventDispatcher::Instance().Dispatch(EventName::UpdateUIScoreEventEmergencyRush, std::any{});
}

void EventEmergencyRushManager::PushScore(Action action) {
    DataEmergencyRush* store = Store();
    // With the window closed nothing is sent or changed, but action still runs so that the caller
    // can go on.
    if (!CanShowEvent() || !store) {
        if (action) action();
        return;
    }
    // The run counts once: into the totals and into the runs the server has not accepted yet.
    ModelEventEmergencyRush record = store->GetEventEmergencyData(ID());
    // A run of 30 on a total of 100, a best of 50 and 20 points waiting gives a total of 130, a
    // best of 50 and 50 waiting. score is then zeroed, so the same run cannot be added twice.
    record.ScoreTotal += score;
    record.BestScore = std::max(record.BestScore, score);
    record.ScoreNeedPush += score;
    score = 0;
    // Checked before anything is cleared: the points stay in ScoreNeedPush and go out together
    // with those of the next push.
    if (!GameUtils::CheckHasInternet() || !APIServerManager::Instance()) {
        store->SaveEventEmergencyRushState(record);
        return;
    }
    // sent is the whole waiting amount, earlier runs included, and is read before the field is
    // zeroed: 50 in the example above.
    const int id = record.ID, sent = record.ScoreNeedPush;
    // Cleared before the reply, so a second push in flight never sends these runs again.
    record.ScoreNeedPush = 0;
    store->SaveEventEmergencyRushState(record);
    // Adds to what is waiting now instead of setting it: if a later run has left 10 there, giving
    // back 50 makes 60. It reads the record by the pushed id, so a change of event in between does
    // not credit the wrong one.
    auto keep = [id, sent] {
        if (DataEmergencyRush* s = Store()) {
            ModelEventEmergencyRush r = s->GetEventEmergencyData(id);
            r.ScoreNeedPush += sent;
            s->SaveEventEmergencyRushState(r);
        }
    };
    auto request = APIBase::New<APIPushScoreEmergencyRush>();
    request->AddField("list_score", ScroreEventEmergencyRushInfo{id, sent}.ToText());
    Send(
        std::move(request),
        [keep, action](APIResultBase& reply) {
            // A refusal gives the points back just as a failed request does; only an accepted
            // reply leaves them cleared.
            if (!reply.IsSucessRequest()) {
                ENGINE_LOG_WARNING(kCategory, "push refused (status \"{}\"); kept for the next push",
                                   reply.status);
                keep();
            }
            if (action) action();
        },
        [keep](std::int64_t code, const std::string& error) {
            ENGINE_LOG_WARNING(kCategory, "push failed ({}): {}; kept for the next push", code, error);
            keep();
        });
}

// --- Boards ---

int EventEmergencyRushManager::OwnPlace(const std::vector<DataItemLeaderBoardTotal>& board) {
    return PlaceOf(board);
}
int EventEmergencyRushManager::OwnPlace(const std::vector<DataItemLeaderBoardBest>& board) {
    return PlaceOf(board);
}

void EventEmergencyRushManager::GetLeaderBoardTotal(int id, Action action) {
    if (!GameUtils::CheckHasInternet()) {
        // During the tutorial a missing connection is passed over in silence, and action does not
        // run.
        if (!TutorialRuns()) CheckShowEventTotal(action, kNoInternet);
        return;
    }
    auto request = APIBase::New<APIGetLeaderBoardTotalEmergencyRush>();
    request->AddField("event_id", id);
    Send(
        std::move(request),
        [action](APIResultBase& reply) {
            std::vector<DataItemLeaderBoardTotal> rows;
            // A malformed reply ends here: the board and the record keep their last values and
            // action does not run.
            if (!ReadBoard(reply, rows)) return;
            // Sorted before it becomes the shared board, because places and row ranks are read
            // from list positions.
            SortByScore(rows);
            ListItemLeaderBoardTotal = std::move(rows);
            SetRank();
            if (DataEmergencyRush* store = Store()) {
                ModelEventEmergencyRush r = store->GetEventEmergencyData(ID());
                // The best board's reply adds to the same counter, so fetching both boards raises
                // it by 2.
                r.JoinEventLeaderBoard += 1;
                // The server's score and the place found here replace the stored ones. A player
                // who is not on the board keeps the old values.
                if (const int place = PlaceOf(ListItemLeaderBoardTotal)) {
                    r.ScoreTotal = ListItemLeaderBoardTotal[static_cast<std::size_t>(place - 1)].score;
                    r.RankScoreTotal = place;
                }
                store->SaveEventEmergencyRushState(r);
            }
            if (action) action();
        },
        [action](std::int64_t, const std::string&) { CheckShowEventTotal(action, kServerError); });
}

void EventEmergencyRushManager::GetLeaderBoardBest(int id, Action action) {
    if (!GameUtils::CheckHasInternet()) {
        if (!TutorialRuns()) CheckShowEventBest(action, kNoInternet);
        return;
    }
    auto request = APIBase::New<APIGetLeaderBoardBestEmergencyRush>();
    request->AddField("event_id", id);
    Send(
        std::move(request),
        [action](APIResultBase& reply) {
            std::vector<DataItemLeaderBoardBest> rows;
            // As with the total board, a malformed reply changes nothing, and neither onBestBoard
            // nor action runs.
            if (!ReadBoard(reply, rows)) return;
            SortByScore(rows);
            ListItemLeaderBoardBest = std::move(rows);
            SetRank();
            if (DataEmergencyRush* store = Store()) {
                ModelEventEmergencyRush r = store->GetEventEmergencyData(ID());
                r.JoinEventLeaderBoard += 1;
                if (const int place = PlaceOf(ListItemLeaderBoardBest)) {
                    r.BestScore = ListItemLeaderBoardBest[static_cast<std::size_t>(place - 1)].score;
                    r.RankBestScore = place;
                }
                store->SaveEventEmergencyRushState(r);
            }
            // Called once the record is saved, so the popup's turn can read the new best score and
            // rank; the caller's own action comes after it.
            if (onBestBoard) onBestBoard();
            if (action) action();
        },
        [action](std::int64_t, const std::string&) { CheckShowEventBest(action, kServerError); });
}

void EventEmergencyRushManager::SetRank() {
    // The place on the map comes from the total board alone, even when a best-board reply leads
    // here. A player not on that board leaves the map's last place standing.
    const int place = PlaceOf(ListItemLeaderBoardTotal);
    if (place == 0) return;
    if (MapButtonController* map = MapButtonController::Instance()) map->SetRankUserEventEmergencyRush(place);
}

void EventEmergencyRushManager::SetEventNoInterNet(Action action) {
    // Lets the player move on the last fetched board: their row takes the local total and the list
    // is sorted again. With rows of 300, 200 and an own 100 that has grown to 250, the player goes
    // from place 3 to place 2.
    if (const int place = PlaceOf(ListItemLeaderBoardTotal))
        ListItemLeaderBoardTotal[static_cast<std::size_t>(place - 1)].score = TotalScore();
    SortByScore(ListItemLeaderBoardTotal);
    SetRank();
    if (action) action();
}

// Old rows are preferred to a warning. The warning comes up only when there are none, a caller is
// waiting with an action and the popup is open, so background refreshes stay quiet.
void EventEmergencyRushManager::CheckShowEventTotal(Action action, int type) {
    if (!ListItemLeaderBoardTotal.empty())
        SetEventNoInterNet(action);
    else if (action && PopupOpen())
        InitWarning(type);
}

void EventEmergencyRushManager::CheckShowEventBest(Action action, int type) {
    if (!ListItemLeaderBoardBest.empty())
        SetEventNoInterNet(action);
    else if (action && PopupOpen())
        InitWarning(type);
}

void EventEmergencyRushManager::InitWarning(int type) {
    if (UIController* ui = UIController::Instance()) ui->ShowWarning(type);
}

// --- Claims ---

void EventEmergencyRushManager::CheckReward() {
    auto request = APIBase::New<APIClaimRewardEmergencyRush>();
    // Copied so that the log names the event the claim was sent for, even if the stored id changes
    // before the reply.
    const int id = ID();
    request->AddField("list_score", ClaimRewardEmergencyRush{id, 0}.ToText());
    Send(
        std::move(request),
        [id](APIResultBase& reply) {
            if (reply.IsSucessRequest()) ENGINE_LOG_INFO(kCategory, "claim of event {} recorded", id);
        },
        nullptr);
}

void EventEmergencyRushManager::GetDataClaim() {
    Send(APIBase::New<APIClaimRewardEmergencyRush>(), nullptr, nullptr);
}

// Turns a place into the index shared by the reward tables and the chest pictures: 1 gives 0, 2
// and 3 give 1, 4 to 10 give 2, 11 to 50 give 3, and 51 onward gives 4. Place 0, not on the board,
// gives -1, which has to be caught before indexing.
int EventEmergencyRushManager::RankTier(int rank) {
    if (rank < 1) return -1;
    if (rank == 1) return 0;
    if (rank <= 3) return 1;
    if (rank <= 10) return 2;
    if (rank <= 50) return 3;
    return 4;
}

// The reference points into the config's own table, so it should be used at once and not stored.
// Rows are picked by RankTier, and a table can be shorter than the tiers or empty, so the size has
// to be checked first.
const std::vector<EventEmergencyRushRewardData>& EventEmergencyRushManager::GetRewardDataBest() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableEventEmergencyRushReward.TopBest : NoRows();
}

const std::vector<EventEmergencyRushRewardData>& EventEmergencyRushManager::GetRewardDataTotal() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableEventEmergencyRushReward.TopTotal : NoRows();
}

}  // namespace game
