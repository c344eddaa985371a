#pragma once
// The client's memory of the player's team and of the team chat: the current and previous team, the
// members, the chat messages as the server last listed them and those of other players not yet seen,
// and the last-seen marker behind the map's chat dot. It fetches the team ("team_me") after a login,
// a save choice, a join answer and team notices, and raises the team-data event on which the chat
// connection joins or leaves topics. A persistent manager (lives the whole run); its state is its own
// and is not saved, except the team id and name (login keys, social store) and the device-local
// marker. Main thread; the REST client calls back there.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/core/SingletonPersistent.h"
#include "game/social/MemberData.h"
#include "game/social/MessageData.h"
#include "game/social/TeamData.h"

namespace game {

class APIResultBase;

class SocialDataManager : public SingletonPersistent<SocialDataManager> {
public:
    const char* TypeName() const override { return "SocialDataManager"; }
    static constexpr const char* kLastSeenKey = "SetLastSeenMsgOfFriend";

    // The current team; null until the first fetch ends. Setting keeps the old one in prevTeamData.
    const std::shared_ptr<TeamData>& teamData() const { return m_teamData; }
    void teamData(std::shared_ptr<TeamData> value);
    std::shared_ptr<TeamData> prevTeamData;
    std::vector<MemberData> memberDatas;
    MessageDataList listCurrentChatMessage;
    MessageDataList listChatNewMessage;
    bool setChatMessage = false;  // the first current-message list was taken as new

    // Fetches the team through the REST client; the callback runs after a reply (not after a failed
    // request). Nothing happens while no cache exists.
    static void LoadTeamDatas(std::function<void()> callback, bool raiseEvent);
    void ResetData();
    bool IsJoinTeam() const { return m_teamData && m_teamData->IsJoined(); }

    static std::shared_ptr<TeamData> GetMyTeamData();
    static void ResetChatNewMessage();
    static void ResetChatCurrentMsg();
    static bool HasNewMessage();
    static void SetLastSeenMsgOfFriend();
    // The request_id of the last message not from the player, or -1.
    static int GetLastSeenMsgOfFriend(const MessageDataList& list);
    static int GetSavedLastSeenMsgOfFriend();

    // Coins helps sent and not yet answered, by request id: a failed answer gives the helper's coins
    // back, once per help sent.
    static void NoteCoinHelpSent(int requestId, int coins);
    int PendingCoinHelps(int requestId) const;

    // Applies a "team_me" reply (the fetch's success path).
    void OnTeamMeReply(APIResultBase& reply, bool raiseEvent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fetch(std::function<void()> callback, bool raiseEvent);
    void ClearTeamKeys();
    void OnAfterLogin(bool result, bool loginCloud);
    void OnAfterChooseData();
    void OnAcceptOrReject(bool accepted);
    void OnTeamEdit();
    void OnNewMessage(std::shared_ptr<MessageData> message);
    void OnCurrentMessages(const MessageDataList& list);
    void OnLogout();
    void OnAcceptResult(std::shared_ptr<MessageData> result);

    std::shared_ptr<TeamData> m_teamData;
    std::map<int, std::vector<int>> coinHelpsSent_;  // request id -> coins of each help sent
    bool subscribed_ = false;
};

}  // namespace game
