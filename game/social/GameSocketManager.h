#pragma once
// The team chat connection: one Socket.IO client to the chat server, opened after every login and
// save choice, identified by a connect handshake on every (re)connection; once the server accepts it,
// the team results are subscribed and the player's team topic joined. Sends chat, stickers, help
// requests and answers; turns every result into an event of the static hub and keeps no message or
// team state itself. A persistent manager; it owns the client, whose events it receives on the main
// thread once per frame, never after it is gone.
#include <memory>
#include <string>

#include "engine/io/Json.h"
#include "engine/net/SocketIO.h"
#include "game/core/SingletonPersistent.h"
#include "game/social/TeamData.h"

namespace game {

// The event packets as plain JSON arrays, event name first.
class JsonSocketEncoder : public engine::SocketEncoder {};

class GameSocketManager : public SingletonPersistent<GameSocketManager> {
public:
    const char* TypeName() const override { return "GameSocketManager"; }
    // The platform name sent as "client_type".
    static inline std::string ClientType = "Android";
    static constexpr float kReconnectionDelay = 2;
    // The fourteen team results subscribed after an accepted handshake.
    static const char* const kTeamResults[14];

    std::unique_ptr<engine::SocketIOClient> socialSocket;

    void InitSocket();
    void CloseSocket();
    bool IsConnected() const { return socialSocket && socialSocket->IsConnected(); }
    // The team whose topic the relay confirmed joining (0: none yet): its broadcasts reach this player.
    int JoinedTopic() const { return IsConnected() ? joinedTopic_ : 0; }

    void SendChatMsg(const std::string& msg);
    void SendStickerMsg(int stickerId, int categoryId);
    void SendRequestHearts();
    void SendRequestBoost(int boostId);
    void AcceptRequestHeart(int requestId);
    void AcceptRequestBoost(int requestId);
    void EmitTeamGetCurrentMsg();
    void EmitGetUserRequestTime();
    void ChatSendMessage(int teamId, const std::string& msg);

    void DisconnectSocket();
    void ShutDownAllEvents();
    void NeedJoinOrLeaveTopic();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int pendingTopic_ = 0, joinedTopic_ = 0;
    // Sends one event whose single argument is the compact JSON text of `payload`; nothing without a
    // client.
    void EmitSocket(const std::string& eventName, const engine::OrderedJson& payload);
    engine::OrderedJson SenderPayload(int teamId) const;
    void OnConnect();
    void OnConnectResult(const engine::OrderedJson& args);
    void SubscribeSocialEvent();
    void OnAcceptResult(const engine::OrderedJson& args);
    void OnRequestRemove(const engine::OrderedJson& args);
    void OnRequestTime(const engine::OrderedJson& args);

    void OnAfterLogin(bool result, bool loginCloud);
    void OnAfterChooseData();
    void OnBeforeLogin();
    void OnBeforeChooseData();
    void OnLogout();
    void OnTeamData(std::shared_ptr<TeamData> oldTeam, std::shared_ptr<TeamData> newTeam);

    bool subscribed_ = false;
};

}  // namespace game
