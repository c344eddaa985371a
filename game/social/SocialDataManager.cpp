/*
 * Keeps the client's copy of the player's team and of the team chat in step with the server by
 * listening to game events. Awake subscribes the handlers. Some of them refetch the team through
 * Fetch, whose reply goes to OnTeamMeReply; the others edit the two chat lists and then raise the
 * red-dot event, after which HasNewMessage gives the fresh answer. Coins helps are a separate
 * path: NoteCoinHelpSent queues the amounts and OnAcceptResult settles them one by one.
 */
#include "game/social/SocialDataManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/social/TeamReplies.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"

namespace game {
namespace {

constexpr const char* kCategory = "social";

}  // namespace

void SocialDataManager::Awake() {
    SingletonPersistent<SocialDataManager>::Awake();
    // A second copy of the manager stops here unsubscribed; otherwise each event would be handled
    // twice. OnDestroy checks subscribed_ for the same reason.
    if (Instance() != this) return;
    EventManager::onAfterLoginEvent.Subscribe({this, &SocialDataManager::OnAfterLogin});
    EventManager::onAfterChooseDataEvent.Subscribe({this, &SocialDataManager::OnAfterChooseData});
    EventManager::onAcceptOrRejectEvent.Subscribe({this, &SocialDataManager::OnAcceptOrReject});
    EventManager::onTeamEditEvent.Subscribe({this, &SocialDataManager::OnTeamEdit});
    EventManager::onNewMsgRecieveEvent.Subscribe({this, &SocialDataManager::OnNewMessage});
    EventManager::onGetChatCurrentMsgEvent.Subscribe({this, &SocialDataManager::OnCurrentMessages});
    EventManager::onLogoutEvent.Subscribe({this, &SocialDataManager::OnLogout});
    EventManager::onAcceptItemResultEvent.Subscribe({this, &SocialDataManager::OnAcceptResult});
    subscribed_ = true;
}

void SocialDataManager::OnDestroy() {
    // The list below must mirror the one in Awake: a handler left subscribed would be called on a
    // destroyed object.
    if (!subscribed_) return;
    EventManager::onAfterLoginEvent.Unsubscribe({this, &SocialDataManager::OnAfterLogin});
    EventManager::onAfterChooseDataEvent.Unsubscribe({this, &SocialDataManager::OnAfterChooseData});
    EventManager::onAcceptOrRejectEvent.Unsubscribe({this, &SocialDataManager::OnAcceptOrReject});
    EventManager::onTeamEditEvent.Unsubscribe({this, &SocialDataManager::OnTeamEdit});
    EventManager::onNewMsgRecieveEvent.Unsubscribe({this, &SocialDataManager::OnNewMessage});
    EventManager::onGetChatCurrentMsgEvent.Unsubscribe({this, &SocialDataManager::OnCurrentMessages});
    EventManager::onLogoutEvent.Unsubscribe({this, &SocialDataManager::OnLogout});
    EventManager::onAcceptItemResultEvent.Unsubscribe({this, &SocialDataManager::OnAcceptResult});
    subscribed_ = false;
}

// Appends to the request's queue, so helps of 10 and then 20 coins on request 7 are held as {10,
// 20}. Without a manager the help is not noted.
void SocialDataManager::NoteCoinHelpSent(int requestId, int coins) {
    if (SocialDataManager* cache = Instance()) cache->coinHelpsSent_[requestId].push_back(coins);
}

// Looks up with find, because operator[] would add an empty queue for each request asked about.
int SocialDataManager::PendingCoinHelps(int requestId) const {
    auto it = coinHelpsSent_.find(requestId);
    return it == coinHelpsSent_.end() ? 0 : static_cast<int>(it->second.size());
}

// Lives helps cost nothing; only a coins help has something to give back.
void SocialDataManager::OnAcceptResult(std::shared_ptr<MessageData> result) {
    if (!result || result->request_type != static_cast<int>(MESSAGE_TYPE::BOOST)) return;
    auto it = coinHelpsSent_.find(result->request_id);
    if (it == coinHelpsSent_.end() || it->second.empty()) return;
    // Answers carry no amount that is read here, so they are matched in sending order: with {10,
    // 20} queued, the first answer settles 10 and the second 20.
    const int coins = it->second.front();
    it->second.erase(it->second.begin());
    if (it->second.empty()) coinHelpsSent_.erase(it);
    // The help has already left the queue at this point, so an accepted one is settled too and a
    // later refusal cannot pay it back. Only msg_error 1 returns the coins.
    if (result->msg_error != 1) return;
    if (DataManager* data = DataManager::Instance())
        data->GetDataWorldmap(GameSetting::IDWorldMap).AddCoin(coins, true);
    ENGINE_LOG_INFO(kCategory, "coins help on request {} refused: {} coins given back", result->request_id,
                    coins);
}

// The old team must be moved out before the new one is stored. Each call overwrites prevTeamData,
// so two calls in a row lose the team before last.
void SocialDataManager::teamData(std::shared_ptr<TeamData> value) {
    prevTeamData = std::move(m_teamData);
    m_teamData = std::move(value);
}

// Stores an empty team rather than null, so code that reads the current team without a check still
// finds an object.
void SocialDataManager::ResetData() { teamData(std::make_shared<TeamData>()); }

void SocialDataManager::LoadTeamDatas(std::function<void()> callback, bool raiseEvent) {
    if (SocialDataManager* cache = Instance()) cache->Fetch(std::move(callback), raiseEvent);
}

void SocialDataManager::Fetch(std::function<void()> callback, bool raiseEvent) {
    APIServerManager* client = APIServerManager::Instance();
    if (!client) return;
    // The reply can arrive after the manager is gone, so the lambda holds a handle. The caller's
    // callback runs even then.
    engine::Handle<SocialDataManager> self(this);
    client->SendPostAPI(
        APIBase::New<APITeamMe>(),
        [self, callback, raiseEvent](APIResultBase& reply) {
            // The reply is applied before the callback runs, so the callback already sees the new
            // team.
            if (SocialDataManager* cache = self.Get()) cache->OnTeamMeReply(reply, raiseEvent);
            if (callback) callback();
        },
        [](std::int64_t code, const std::string& error) {
            // A failed request only logs: the team, the members and the stored keys stay as they
            // were.
            ENGINE_LOG_WARNING(kCategory, "team fetch failed ({}): {}", code, error);
        });
}

// The id and the name live in two stores and are cleared together, so that neither outlasts the
// other.
void SocialDataManager::ClearTeamKeys() {
    DataLoginUtils::SyncTeamId(0);
    if (DataModel* model = DataManager::GetDataModel()) model->social.teamName("");
}

void SocialDataManager::OnTeamMeReply(APIResultBase& reply, bool raiseEvent) {
    auto* me = dynamic_cast<APITeamMeResult*>(&reply);
    // A success without a readable team is no team, like a refusal: the rest of the game reads the
    // current team unguarded.
    if (!reply.IsSucessRequest() || !me || !me->teamDatas) {
        // After a refusal the team in memory is emptied, but the stored id and name stay;
        // ClearTeamKeys below runs only for a successful reply.
        ResetData();
        memberDatas.clear();
        if (raiseEvent) EventManager::RaiseTeamDataEvent(nullptr, nullptr);
        // A refusal proves nothing about the team; a success that shows none does.
        if (reply.IsSucessRequest()) ClearTeamKeys();
        return;
    }
    teamData(me->teamDatas);
    memberDatas = me->memberDatas.value_or(std::vector<MemberData>{});
    if (m_teamData->IsJoined()) {
        // Listeners get the old and the new team to compare; two nulls mean no team. The event
        // goes out before the id and name are stored, so a listener should use its arguments
        // rather than the stored keys.
        if (raiseEvent) EventManager::RaiseTeamDataEvent(prevTeamData, m_teamData);
        DataLoginUtils::SyncTeamId(m_teamData->id);
        if (DataModel* model = DataManager::GetDataModel()) model->social.teamName(m_teamData->name);
        return;
    }
    if (raiseEvent) EventManager::RaiseTeamDataEvent(nullptr, nullptr);
    // The server says the player is in no team: a stored id would keep team calls aimed at it.
    ClearTeamKeys();
}

std::shared_ptr<TeamData> SocialDataManager::GetMyTeamData() {
    SocialDataManager* cache = Instance();
    return cache ? cache->m_teamData : nullptr;
}

void SocialDataManager::ResetChatNewMessage() {
    if (SocialDataManager* cache = Instance()) cache->listChatNewMessage = {};
}

void SocialDataManager::ResetChatCurrentMsg() {
    if (SocialDataManager* cache = Instance()) cache->listCurrentChatMessage = {};
}

// Walks back from the newest entry, skipping nulls and the player's own messages. For player 5 and
// the messages 10 from 8, 11 from 9 and 12 from 5, the result is 11.
int SocialDataManager::GetLastSeenMsgOfFriend(const MessageDataList& list) {
    const int me = DataLoginUtils::SyncUserId();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && (*it)->user_id != me) return (*it)->request_id;
    return -1;
}

// The default -1 equals the result for a list without others' messages, so the two compare equal
// on a device with no marker yet.
int SocialDataManager::GetSavedLastSeenMsgOfFriend() { return engine::Prefs::GetInt(kLastSeenKey, -1); }

bool SocialDataManager::HasNewMessage() {
    SocialDataManager* cache = Instance();
    if (!cache || cache->listChatNewMessage.empty()) return false;
    // Tests for a different id, not a higher one: marker 11 against last message 14 gives true, 14
    // against 14 gives false.
    return GetLastSeenMsgOfFriend(cache->listChatNewMessage) != GetSavedLastSeenMsgOfFriend();
}

void SocialDataManager::SetLastSeenMsgOfFriend() {
    SocialDataManager* cache = Instance();
    if (!cache) return;
    // Reads the current list, not the unseen one, so the marker comes out right even just after
    // ResetChatNewMessage.
    engine::Prefs::SetInt(kLastSeenKey, GetLastSeenMsgOfFriend(cache->listCurrentChatMessage));
}

void SocialDataManager::OnAfterLogin(bool result, bool) {
    if (result) Fetch(nullptr, true);
}

void SocialDataManager::OnAfterChooseData() { Fetch(nullptr, true); }

void SocialDataManager::OnAcceptOrReject(bool) { Fetch(nullptr, true); }

void SocialDataManager::OnTeamEdit() {
    // The owner's client keeps the copy it has; other members refetch, without raising the
    // team-data event.
    if (!m_teamData || m_teamData->owner_id != DataLoginUtils::SyncUserId()) Fetch(nullptr, false);
}

void SocialDataManager::OnNewMessage(std::shared_ptr<MessageData> message) {
    if (!message) return;
    const int type = message->request_type;
    const int me = DataLoginUtils::SyncUserId();
    // Joining and leaving change the member list, which only a fetch brings up to date.
    if (type == static_cast<int>(MESSAGE_TYPE::MEMBER_JOIN) ||
        type == static_cast<int>(MESSAGE_TYPE::MEMBER_LEFT))
        Fetch(nullptr, false);
    if (message->user_id != me) listChatNewMessage.push_back(message);
    // A message whose request_id is already listed replaces the old entry in place, so an updated
    // request keeps its position and is not shown twice.
    auto same = std::find_if(listCurrentChatMessage.begin(), listCurrentChatMessage.end(),
                             [&](const auto& m) { return m && m->request_id == message->request_id; });
    if (same != listCurrentChatMessage.end())
        *same = message;
    else
        listCurrentChatMessage.push_back(message);
    // The player's own departure. The lists are emptied after the message was added above, so the
    // leave notice does not stay behind in them.
    if (type == static_cast<int>(MESSAGE_TYPE::MEMBER_LEFT) && message->user_id == me) {
        ResetData();
        ClearTeamKeys();
        EventManager::RaiseOnTeamLeaveEvent();
        listChatNewMessage = {};
        listCurrentChatMessage = {};
    }
    EventManager::RaiseOnChatUpdateRedDot();
}

void SocialDataManager::OnCurrentMessages(const MessageDataList& list) {
    listCurrentChatMessage = list;
    // Only the first list also counts as unseen; later ones just replace the current list, so
    // messages already read do not light the dot again.
    if (!setChatMessage) {
        listChatNewMessage.insert(listChatNewMessage.end(), list.begin(), list.end());
        setChatMessage = true;
    }
    EventManager::RaiseOnChatUpdateRedDot();
}

void SocialDataManager::OnLogout() {
    listChatNewMessage = {};
    listCurrentChatMessage = {};
    // Raised after both lists are empty, so HasNewMessage answers false to whoever redraws the
    // dot.
    EventManager::RaiseOnChatUpdateRedDot();
}

}  // namespace game
