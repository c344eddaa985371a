#pragma once
// The device services' endpoints on a LocalServer, beside the game's REST ones: the reachability
// probe, the support service's unread count and conversation, and a small social graph (sign-in by
// name, profile, the ids of the player in the maker's apps, friends in pages, invitable friends and
// app requests). State is kept in memory for as long as the object lives; handlers run on the
// server's threads under one lock.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/server/LocalServer.h"

namespace testserver {

class ServicesServer {
public:
    static constexpr const char* kProbePath = "/reachability";
    static constexpr const char* kProbeBody = "corvenna-reachable";
    static constexpr const char* kSupportPrefix = "/support/";
    static constexpr const char* kGraphPrefix = "/graph/";
    static constexpr const char* kGameAppId = "2750412093318846";  // the game's own social app id
    static constexpr int kFriendsPage = 300;

    explicit ServicesServer(LocalServer& server);

    // A message from the support team to a player (by the user id the game sends).
    void AddSupportMessage(const std::string& userId, const std::string& text);
    int Unread(const std::string& userId) const;
    // Friends each newly signed-in person has (default 3).
    void SetFriendsPerPerson(int count);
    int AppRequests() const;

private:
    struct Person {
        std::string id, name;
        int friends = 0;
    };
    struct Message {
        std::string from, text;
        bool read = false;
    };
    Reply SupportUnread(const Request& request);
    Reply SupportMessages(const Request& request);
    Reply Login(const Request& request);
    Reply Graph(const std::string& what, const Request& request);
    const Person* Authorised(const Request& request) const;

    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Message>> messages_;
    std::map<std::string, Person> byToken_;
    std::map<std::string, std::string> tokenByName_;
    int nextPerson_ = 1;
    int friendsPerPerson_ = 3;
    int appRequests_ = 0;
};

}  // namespace testserver
