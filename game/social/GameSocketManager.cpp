/*
 * Runs the team chat over one socket client that InitSocket replaces after a login or a save
 * choice. The connect event sends the handshake, an accepted handshake installs the team handlers,
 * and only then is the team topic joined. Outgoing calls build a JSON payload and go through
 * EmitSocket; incoming results are parsed and raised on EventManager. The current and previous
 * team come from SocialDataManager, while pendingTopic_ and joinedTopic_ follow the topic asked
 * for and the one confirmed.
 */
#include "game/social/GameSocketManager.h"

#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "game/core/EventManager.h"
#include "game/data/DataManager.h"
#include "game/social/GameSocketResults.h"
#include "game/social/SocialDataManager.h"
#include "game/startup/APIConstants.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

constexpr const char* kCategory = "social";
using Json = engine::OrderedJson;

// Returns 0 without a team. The senders below do not stop on that value; they send it as team_id.
int CurrentTeamId() {
    auto team = SocialDataManager::GetMyTeamData();
    return team ? team->id : 0;
}

// The fallback covers a missing key, a value that is not text and an empty text. Text that is
// present but does not parse does not use it: the result then starts from MinValue.
DateTime ParseTime(const Json& object, const char* key, DateTime fallback) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) return fallback;
    DateTime time = DateTimeUtils::MinValue();
    DateTimeUtils::TryParseExactFormat(it->get<std::string>(), time);
    return time;
}

}  // namespace

// SubscribeSocialEvent removes these names before adding its handlers, so each event handled there
// must be listed here too. One left out would gain another handler with every accepted handshake
// and be processed several times. The array size is also fixed in the header.
const char* const GameSocketManager::kTeamResults[14] = {
    "team_accept_request_heart_result", "team_accept_request_boost_result",
    "team_send_request_heart_result",   "team_send_request_boost_result",
    "team_join_topic_result",           "team_leave_topic_result",
    "team_chat_send_message_result",    "team_get_current_message_result",
    "team_has_request_change_result",   "team_accept_request_join_result",
    "team_reject_request_join_result",  "team_has_request_remove_result",
    "team_user_request_time_result",    "team_edit_result"};

void GameSocketManager::Awake() {
    SingletonPersistent<GameSocketManager>::Awake();
    // The base class settles which instance is the singleton. A duplicate leaves here with
    // subscribed_ false, so its OnDestroy does not touch the event hub.
    if (Instance() != this) return;
    EventManager::onAfterLoginEvent.Subscribe({this, &GameSocketManager::OnAfterLogin});
    EventManager::onAfterChooseDataEvent.Subscribe({this, &GameSocketManager::OnAfterChooseData});
    EventManager::onBeforeLoginEvent.Subscribe({this, &GameSocketManager::OnBeforeLogin});
    EventManager::onBeforeChooseDataEvent.Subscribe({this, &GameSocketManager::OnBeforeChooseData});
    EventManager::onTeamDataEvent.Subscribe({this, &GameSocketManager::OnTeamData});
    // A logout (and an account deletion, which logs out) must stop the team's chat reaching this device.
    EventManager::onLogoutEvent.Subscribe({this, &GameSocketManager::OnLogout});
    subscribed_ = true;
}

void GameSocketManager::OnDestroy() {
    // The socket handlers capture this, so the client goes first, even for an instance that never
    // subscribed.
    CloseSocket();
    if (!subscribed_) return;
    EventManager::onAfterLoginEvent.Unsubscribe({this, &GameSocketManager::OnAfterLogin});
    EventManager::onAfterChooseDataEvent.Unsubscribe({this, &GameSocketManager::OnAfterChooseData});
    EventManager::onBeforeLoginEvent.Unsubscribe({this, &GameSocketManager::OnBeforeLogin});
    EventManager::onBeforeChooseDataEvent.Unsubscribe({this, &GameSocketManager::OnBeforeChooseData});
    EventManager::onTeamDataEvent.Unsubscribe({this, &GameSocketManager::OnTeamData});
    EventManager::onLogoutEvent.Unsubscribe({this, &GameSocketManager::OnLogout});
    subscribed_ = false;
}

void GameSocketManager::InitSocket() {
    // Login and save choice can both lead here, and closing first keeps it to one client. It also
    // means that an empty URL ends any earlier connection.
    CloseSocket();
    if (APIConstants::API_SOCKET_URL.empty()) return;  // no chat server configured: offline
    engine::SocketOptions options;
    options.autoConnect = true;
    options.reconnectionDelay = kReconnectionDelay;
    socialSocket = std::make_unique<engine::SocketIOClient>(APIConstants::API_SOCKET_URL, options,
                                                            std::make_shared<JsonSocketEncoder>());
    // These two handlers are set before Connect so that the first connection already finds them.
    // The team handlers wait for the handshake's answer.
    socialSocket->On("connect", [this](const Json&) { OnConnect(); });
    socialSocket->On("user_connect_socket_result", [this](const Json& args) { OnConnectResult(args); });
    // These events are only logged. After a reconnection the handshake is sent again by the
    // "connect" handler, not by one of these.
    const std::pair<const char*, const char*> logged[] = {{"reconnect", "Reconnected"},
                                                          {"reconnecting", "Reconnecting"},
                                                          {"reconnect_attempt", "ReconnectAttempt"},
                                                          {"reconnect_failed", "ReconnectFailed"}};
    for (const auto& [event, line] : logged)
        socialSocket->On(event,
                         [line = std::string(line)](const Json&) { engine::Log::Error(kCategory, line); });
    socialSocket->Connect();
}

void GameSocketManager::CloseSocket() {
    if (!socialSocket) return;
    socialSocket->Close();
    socialSocket.reset();
}

// The payload travels as a string inside the array, not as an object: {"team_id":7} becomes
// ["{\"team_id\":7}"]. Only the client's existence is tested here, not whether it is connected.
void GameSocketManager::EmitSocket(const std::string& eventName, const Json& payload) {
    if (!socialSocket) return;
    socialSocket->Emit(eventName, Json::array({payload.dump()}));
}

// The identity is read at the moment of connecting, so a reconnection sends the values current at
// that time.
void GameSocketManager::OnConnect() {
    Json payload = Json::object();
    payload["login_type"] = DataLoginUtils::SyncLoginType();
    payload["username"] = DataLoginUtils::GetUserName();
    payload["user_id"] = DataLoginUtils::SyncUserId();
    payload["device_id"] = DataLoginUtils::GetDeviceID();
    payload["client_type"] = ClientType;
    payload["client_version"] = engine::Device::AppVersion();
    EmitSocket("user_connect_socket", payload);
}

// After a refusal the connection stays open, but no team handler is installed and no topic is
// joined from here.
void GameSocketManager::OnConnectResult(const Json& args) {
    GameSocketResultBase result;
    result.Parse(args);
    if (!result.IsSuccess()) {
        ENGINE_LOG_WARNING(kCategory, "the chat server refused the handshake ({})", result.status);
        return;
    }
    ENGINE_LOG_INFO(kCategory, "team chat connected");
    SubscribeSocialEvent();
}

// Runs after each accepted handshake, so possibly several times on one client. Removing the old
// handlers first keeps one per event.
void GameSocketManager::SubscribeSocialEvent() {
    if (!socialSocket) return;
    for (const char* event : kTeamResults) socialSocket->Off(event);
    engine::SocketIOClient& s = *socialSocket;
    s.On("team_accept_request_heart_result", [this](const Json& a) { OnAcceptResult(a); });
    s.On("team_accept_request_boost_result", [this](const Json& a) { OnAcceptResult(a); });
    // A sent help request changes the waiting times, so its result, whatever the status, triggers
    // a fresh query. The answer arrives in OnRequestTime.
    s.On("team_send_request_heart_result", [this](const Json&) { EmitGetUserRequestTime(); });
    s.On("team_send_request_boost_result", [this](const Json&) { EmitGetUserRequestTime(); });
    // The team id is not read from the result. It comes from pendingTopic_, which
    // NeedJoinOrLeaveTopic sets before it sends the join.
    s.On("team_join_topic_result", [this](const Json& a) {
        GameSocketResultBase result;
        if (result.Parse(a).IsSuccess()) joinedTopic_ = pendingTopic_;
    });
    s.On("team_leave_topic_result", [](const Json&) {});
    // Both tests are needed: a result can report success and still carry no readable message.
    s.On("team_chat_send_message_result", [](const Json& a) {
        auto result = SocketNewMsgResult::_Parse(a);
        if (result->IsSuccess() && result->msgData) EventManager::RaiseNewMsgRecieveEvent(result->msgData);
    });
    s.On("team_get_current_message_result", [](const Json& a) {
        auto result = SocketCurrentMsgResult::_Parse(a);
        if (result->IsSuccess() && result->messageDatas)
            EventManager::RaiseGetChatCurrentMsgEvent(*result->messageDatas);
    });
    // Raised whenever a message could be read, without looking at the status, and through the same
    // event as a chat message.
    s.On("team_has_request_change_result", [](const Json& a) {
        auto result = SocketNewMsgResult::_Parse(a);
        if (result->msgData) EventManager::RaiseNewMsgRecieveEvent(result->msgData);
    });
    s.On("team_accept_request_join_result",
         [](const Json&) { EventManager::RaiseAcceptOrRejectEvent(true); });
    s.On("team_reject_request_join_result",
         [](const Json&) { EventManager::RaiseAcceptOrRejectEvent(false); });
    s.On("team_has_request_remove_result", [this](const Json& a) { OnRequestRemove(a); });
    s.On("team_user_request_time_result", [this](const Json& a) { OnRequestTime(a); });
    s.On("team_edit_result", [](const Json&) { EventManager::RaiseOnTeamEditEvent(); });
    if (s.state() == engine::SocketState::Closed) s.Connect();
    // Comes after the handlers are in place, so the answer to the join finds its listener.
    NeedJoinOrLeaveTopic();
}

// A refused answer is still raised when it carries a message, with msg_error set to 1 so that
// listeners can tell it from an accepted one. Without a message there is nothing to update and
// nothing is raised.
void GameSocketManager::OnAcceptResult(const Json& args) {
    auto result = SocketNewMsgResult::_Parse(args);
    if (!result->msgData) return;
    if (!result->IsSuccess()) result->msgData->msg_error = 1;
    EventManager::RaiseAcceptItemEvent(result->msgData);
}

// Expects [{"data":[3,8]}], which raises the ids 3 and 8. A missing or {} value is ignored
// quietly, whereas an empty array still raises an event with no ids.
void GameSocketManager::OnRequestRemove(const Json& args) {
    if (!args.is_array() || args.empty() || !args[0].is_object()) return;
    auto it = args[0].find("data");
    if (it == args[0].end()) return;
    const std::string text = it->dump();
    if (text.empty() || text == "{}") return;
    // The event is raised only after the whole list has converted and proved to be an array. One
    // unreadable id or a wrong container throws, and the list is dropped with a log entry instead
    // of being passed on in part.
    try {
        std::vector<int> ids;
        for (const auto& id : *it) ids.push_back(id.get<int>());
        if (!it->is_array()) throw std::invalid_argument("the removed requests are not a JSON array");
        EventManager::RaiseTeamHasRemoveEvent(ids);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "OnRequestRemove : {}", e.what());
    }
}

// The times sit two levels down, under "data" inside "data", and the inner value may be an object
// or a text holding one. Text that does not parse becomes null and ends in the logged error below.
void GameSocketManager::OnRequestTime(const Json& args) {
    if (!args.is_array() || args.empty() || !args[0].is_object()) return;
    auto data = args[0].find("data");
    if (data == args[0].end() || !data->is_object()) return;
    auto inner = data->find("data");
    if (inner == data->end()) return;
    Json times = *inner;
    if (inner->is_string()) times = engine::ParseOrderedJson(inner->get<std::string>()).value_or(Json());
    if (!times.is_object()) {
        ENGINE_LOG_ERROR(kCategory, "OnRequestTime : the times are not a JSON object");
        return;
    }
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    // Fallbacks form a chain: without time_server the device clock is used, and without boost or
    // heart the server time is. A reply with only time_server therefore gives three equal times.
    const DateTime server = ParseTime(times, "time_server", now);
    EventManager::RaiseGetTimeRequestEvent(ParseTime(times, "boost", server),
                                           ParseTime(times, "heart", server), server);
}

// Moving from team 5 to team 7 clears joinedTopic_, sets pendingTopic_ to 7, then sends a join for
// 7 and a leave for 5. Calling again for an unchanged team repeats the join but keeps
// joinedTopic_, which matters because each accepted handshake comes through here.
void GameSocketManager::NeedJoinOrLeaveTopic() {
    SocialDataManager* cache = SocialDataManager::Instance();
    if (!cache) return;
    const auto& current = cache->teamData();
    const auto& previous = cache->prevTeamData;
    if (current && current->IsJoined()) {
        if (current->id != pendingTopic_) joinedTopic_ = 0;
        pendingTopic_ = current->id;
        EmitSocket("team_join_topic", Json{{"team_id", current->id}});
    }
    // Also when the record of the team left keeps its id: the player is no longer in it.
    const bool stays = current && current->IsJoined() && previous && current->id == previous->id;
    if (previous && previous->IsJoined() && !stays)
        EmitSocket("team_leave_topic", Json{{"team_id", previous->id}});
}

// The common part of chat and sticker messages. Without a data model the avatar id is 1, the same
// default as for an unset value, and the URL is empty.
Json GameSocketManager::SenderPayload(int teamId) const {
    Json payload = Json::object();
    payload["team_id"] = teamId;
    payload["request_type"] = static_cast<int>(MESSAGE_TYPE::CHAT);
    payload["user_id"] = DataLoginUtils::SyncUserId();
    payload["fullname"] = DataLoginUtils::SyncFullName();
    DataModel* model = DataManager::GetDataModel();
    payload["avatar_id"] = model ? model->common.GetInt("player_avatar_id", 1) : 1;
    payload["avatar_url"] = model ? model->social.fbAvatarUrl() : std::string();
    return payload;
}

void GameSocketManager::SendChatMsg(const std::string& msg) {
    Json payload = SenderPayload(CurrentTeamId());
    payload["msg"] = msg;
    EmitSocket("team_chat_send_message", payload);
}

// A sticker goes out as a chat message with two extra fields, and its id is repeated as text:
// sticker 12 has "msg" set to "12".
void GameSocketManager::SendStickerMsg(int stickerId, int categoryId) {
    Json payload = SenderPayload(CurrentTeamId());
    payload["sticker_id"] = stickerId;
    payload["sticker_cate"] = categoryId;
    payload["msg"] = std::to_string(stickerId);
    EmitSocket("team_chat_send_message", payload);
}

void GameSocketManager::SendRequestHearts() {
    EmitSocket("team_send_request_heart", Json{{"team_id", CurrentTeamId()}});
}

void GameSocketManager::SendRequestBoost(int boostId) {
    EmitSocket("team_send_request_boost", Json{{"team_id", CurrentTeamId()}, {"boost_id", boostId}});
}

// The server's answer to this and to AcceptRequestBoost comes back through OnAcceptResult.
void GameSocketManager::AcceptRequestHeart(int requestId) {
    EmitSocket("team_accept_request_heart", Json{{"team_id", CurrentTeamId()}, {"request_id", requestId}});
}

void GameSocketManager::AcceptRequestBoost(int requestId) {
    EmitSocket("team_accept_request_boost", Json{{"team_id", CurrentTeamId()}, {"request_id", requestId}});
}

// The list is not returned here; it arrives later through the current-message result and
// RaiseGetChatCurrentMsgEvent.
void GameSocketManager::EmitTeamGetCurrentMsg() {
    EmitSocket("team_get_current_message",
               Json{{"team_id", CurrentTeamId()}, {"user_id", DataLoginUtils::SyncUserId()}});
}

void GameSocketManager::EmitGetUserRequestTime() {
    EmitSocket("team_user_request_time", Json{{"team_id", CurrentTeamId()}});
}

// Unlike SendChatMsg, the caller chooses the team, the avatar is fixed at 1 and no sender name or
// request type is sent.
void GameSocketManager::ChatSendMessage(int teamId, const std::string& msg) {
    Json payload = Json::object();
    payload["team_id"] = teamId;
    payload["user_id"] = DataLoginUtils::SyncUserId();
    payload["user_avatar_id"] = 1;
    payload["user_avatar_url"] = "";
    payload["msg"] = msg;
    EmitSocket("team_chat_send_message", payload);
}

// Only tells the server that the user is leaving; the client itself stays open until CloseSocket.
// The notice is skipped when the cache exists and holds no team, but is sent when there is no
// cache.
void GameSocketManager::DisconnectSocket() {
    SocialDataManager* cache = SocialDataManager::Instance();
    if (cache && !cache->teamData()) return;
    Json payload = Json::object();
    payload["login_type"] = DataLoginUtils::SyncLoginType();
    DataModel* model = DataManager::GetDataModel();
    payload["username"] =
        model ? model->common.GetString("player_name", "Player#12345") : std::string("Player#12345");
    payload["user_id"] = DataLoginUtils::SyncUserId();
    payload["device_id"] = DataLoginUtils::GetDeviceID();
    EmitSocket("user_disconnect_socket", payload);
}

// Removes the "connect" handler as well, so a later reconnection of this client sends no
// handshake. Chat resumes only once InitSocket builds a new client.
void GameSocketManager::ShutDownAllEvents() {
    if (socialSocket) socialSocket->OffAll();
}

void GameSocketManager::OnAfterLogin(bool, bool) { InitSocket(); }
void GameSocketManager::OnAfterChooseData() { InitSocket(); }
void GameSocketManager::OnBeforeLogin() { DisconnectSocket(); }

// The notice is emitted before the handlers are dropped, and the client is kept for it. InitSocket
// replaces that client once the data has been chosen.
void GameSocketManager::OnBeforeChooseData() {
    DisconnectSocket();
    ShutDownAllEvents();
}

void GameSocketManager::OnLogout() {
    DisconnectSocket();
    ShutDownAllEvents();
}

// The two records passed in are ignored. NeedJoinOrLeaveTopic reads the cache instead, so teamData
// and prevTeamData must be updated before this event is raised.
void GameSocketManager::OnTeamData(std::shared_ptr<TeamData>, std::shared_ptr<TeamData>) {
    NeedJoinOrLeaveTopic();
}

}  // namespace game
