#pragma once
// The team and mail endpoints of the local game server, in memory: teams with their members and join
// requests, rankings, a member's achievements (read from the save), help-request wait resets and
// mailboxes (every account's first look finds a welcome gift). Every request names a known account;
// membership and ownership are checked here. The chat relay (tools/chat/relay.js) shares this state
// through the "relay_*" endpoints, which answer only with the relay's token, and reads the team
// changes made here as notices. Handlers run on the server's threads under one lock.
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/server/LocalServer.h"

namespace testserver {

class GameServer;

class SocialServer {
public:
    SocialServer(LocalServer& server, GameServer& game);

    // The secret the relay must send (random per server; give it to the relay's environment).
    const std::string& RelayToken() const { return token_; }
    // A mail for `userId` (a JSON object of the mail's fields; id and defaults filled in).
    int AddMail(int userId, nlohmann::ordered_json mail);
    // Two teams of made-up players with a few chat lines, for a person trying the game alone.
    void SeedDemoTeams();
    // The account's team id, 0 when none.
    int TeamOf(int userId) const;

private:
    struct Team {
        int id = 0;
        std::string name, description, country;
        int avatar_id = 1, type = 0, require_star = 0, idArea = 0, score = 0, owner_id = 0;
        std::vector<int> members;
        std::set<int> requests;  // users asking to join
    };
    struct Notice {
        nlohmann::ordered_json body;
    };
    using Json = nlohmann::ordered_json;

    Reply Handle(const std::string& endpoint, const Request& request);
    Reply Relay(const std::string& endpoint, const Request& request);
    int Caller(const Request& request) const;  // the known account the request names, else 0
    std::string NameOf(int userId) const;
    int TeamIdOf(int userId) const;  // under the lock
    Json TeamJson(const Team& team, int viewer) const;
    Json MemberJson(int userId, int teamId) const;
    Json MembersJson(const Team& team) const;
    void Notify(Json body);
    void RemoveMember(Team& team, int userId, const std::string& why);
    std::vector<Json>& Mailbox(int userId);

    Reply Create(int caller, const Request& r);
    Reply Edit(int caller, const Request& r);
    Reply Join(int caller, const Request& r);
    Reply Leave(const Request& r);
    Reply ChangeLeader(const Request& r);
    Reply Me(int caller);
    Reply Info(int caller, const Request& r);
    Reply List(int caller, const std::string& endpoint, const Request& r);
    Reply Players(const std::string& endpoint, const Request& r);
    Reply Answer(int caller, bool accept, const Request& r);
    Reply Achievements(const Request& r);
    Reply Mail(int caller, const std::string& endpoint, const Request& r);

    LocalServer& server_;
    GameServer& game_;
    mutable std::mutex mutex_;
    std::string token_;
    std::map<int, Team> teams_;
    std::map<int, int> teamOf_;
    std::map<int, std::vector<Json>> mail_;
    std::map<int, int> points_;  // made-up players' ranking points
    std::map<int, std::string> names_;
    std::vector<Json> notices_;
    std::vector<Json> seedChat_;
    int nextTeam_ = 100, nextMail_ = 1, nextNotice_ = 1;
};

}  // namespace testserver
