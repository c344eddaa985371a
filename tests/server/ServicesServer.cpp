/*
 * Answers a reachability probe, a support conversation and a small social graph from memory. A
 * login by name creates a person and hands out a token, and the graph requests must then present
 * that token as a bearer header to be tied to the person. Support messages are filed separately,
 * by the user id in the request. The public setters and counters take the same mutex as the
 * handlers, so a test can call them while the server runs.
 */
#include "tests/server/ServicesServer.h"

#include <nlohmann/json.hpp>
#include <random>

namespace testserver {
namespace {

Reply JsonReply(const nlohmann::json& body, int status = 200) {
    return Said(status, body.dump(), "application/json");
}

std::string Param(const Request& request, const char* name) {
    auto it = request.form.find(name);
    return it == request.form.end() ? std::string() : it->second;
}

// The token is the fixed prefix plus 40 random hex digits, 44 characters in all. It serves as the
// key of byToken_.
std::string NewToken() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string out = "EAAT";
    for (int i = 0; i < 40; ++i) out += "0123456789abcdef"[nibble(device)];
    return out;
}

}  // namespace

ServicesServer::ServicesServer(LocalServer& server) {
    server.Serve(kProbePath, Said(200, kProbeBody));
    server.Serve(std::string(kSupportPrefix) + "unread",
                 [this](const Request& r) { return SupportUnread(r); });
    server.Serve(std::string(kSupportPrefix) + "messages",
                 [this](const Request& r) { return SupportMessages(r); });
    server.Serve(std::string(kGraphPrefix) + "login", [this](const Request& r) { return Login(r); });
    // One handler serves these paths and receives the name it was registered under. Each lambda
    // owns a copy of that name, since it runs long after the loop is over.
    for (const char* what :
         {"me", "me/ids_for_business", "me/friends", "me/invitable_friends", "me/apprequests", "apprequest"})
        server.Serve(std::string(kGraphPrefix) + what,
                     [this, w = std::string(what)](const Request& r) { return Graph(w, r); });
}

void ServicesServer::AddSupportMessage(const std::string& userId, const std::string& text) {
    std::lock_guard lock(mutex_);
    messages_[userId].push_back({"Support", text, false});
}

// Takes the lock itself, so SupportUnread must call it without holding mutex_. The lookup uses
// find, so asking about an unknown user creates no mailbox.
int ServicesServer::Unread(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    auto it = messages_.find(userId);
    int count = 0;
    if (it != messages_.end())
        for (const Message& m : it->second) count += m.read ? 0 : 1;
    return count;
}

// Login copies this number into each new person, so people who already signed in keep the count
// they had.
void ServicesServer::SetFriendsPerPerson(int count) {
    std::lock_guard lock(mutex_);
    friendsPerPerson_ = count;
}

int ServicesServer::AppRequests() const {
    std::lock_guard lock(mutex_);
    return appRequests_;
}

Reply ServicesServer::SupportUnread(const Request& request) {
    return JsonReply({{"count", Unread(Param(request, "user_id"))}});
}

// Returns the whole conversation, read messages included, and marks it read under the same lock. A
// message added meanwhile therefore cannot be marked without being listed. An unknown user gets an
// empty list.
Reply ServicesServer::SupportMessages(const Request& request) {
    std::lock_guard lock(mutex_);
    nlohmann::json list = nlohmann::json::array();
    for (Message& m : messages_[Param(request, "user_id")]) {
        list.push_back({{"from", m.from}, {"text", m.text}});
        m.read = true;  // shown in the conversation
    }
    return JsonReply({{"messages", list}});
}

Reply ServicesServer::Login(const Request& request) {
    const std::string name = Param(request, "name");
    if (name.empty()) return JsonReply({{"error", "no name"}}, 400);
    std::lock_guard lock(mutex_);
    // The same name always gets the same token and person back, so signing in twice does not
    // change the player's ids. The first new person gets id "100001", as nextPerson_ starts at 1.
    auto known = tokenByName_.find(name);
    if (known != tokenByName_.end()) return JsonReply({{"access_token", known->second}});
    const std::string token = NewToken();
    byToken_[token] = Person{std::to_string(100000 + nextPerson_++), name, friendsPerPerson_};
    tokenByName_[name] = token;
    return JsonReply({{"access_token", token}});
}

// The caller must hold mutex_ for as long as it uses the returned pointer, which points into
// byToken_. A missing header, another scheme or an unknown token gives null.
const ServicesServer::Person* ServicesServer::Authorised(const Request& request) const {
    auto header = request.headers.find("Authorization");
    if (header == request.headers.end() || header->second.rfind("Bearer ", 0) != 0) return nullptr;
    auto it = byToken_.find(header->second.substr(7));
    return it == byToken_.end() ? nullptr : &it->second;
}

Reply ServicesServer::Graph(const std::string& what, const Request& request) {
    std::lock_guard lock(mutex_);
    const Person* person = Authorised(request);
    if (!person) return JsonReply({{"error", {{"message", "invalid access token"}}}}, 401);
    if (what == "me") return JsonReply({{"id", person->id}, {"name", person->name}});
    if (what == "me/ids_for_business") {
        auto app = [](const char* id, const char* name) {
            return nlohmann::json{
                {"category", "Games"}, {"link", "https://apps.example/"}, {"name", name}, {"id", id}};
        };
        // A person has a different id in each app: "100001" is "9100001" under kGameAppId. The
        // game's entry sits between two others, so a client has to match the app id rather than
        // take the first.
        return JsonReply({{"data",
                           {{{"id", "7" + person->id}, {"app", app("1000000000000001", "Corvenna Puzzles")}},
                            {{"id", "9" + person->id}, {"app", app(kGameAppId, "Corvenna")}},
                            {{"id", "8" + person->id}, {"app", app("1000000000000002", "Corvenna Farm")}}}}});
    }
    // Friends are made up from their index, 300 to a page. With 650 friends, page 0 holds f1 to
    // f300, "page-1" holds f301 to f600 and "page-2" holds f601 to f650. Without a page cursor the
    // first page is sent.
    if (what == "me/friends" || what == "me/invitable_friends") {
        int page = 0;
        if (const std::string after = Param(request, "after"); after.rfind("page-", 0) == 0)
            page = std::atoi(after.c_str() + 5);
        nlohmann::json data = nlohmann::json::array();
        for (int i = page * kFriendsPage; i < person->friends && i < (page + 1) * kFriendsPage; ++i)
            data.push_back(
                {{"id", "f" + std::to_string(i + 1)}, {"name", "Friend " + std::to_string(i + 1)}});
        nlohmann::json reply{{"data", data}};
        // A cursor is sent only when friends remain beyond this page, so exactly 300 friends give
        // one page and no cursor.
        if ((page + 1) * kFriendsPage < person->friends)
            reply["paging"] = {{"cursors", {{"after", "page-" + std::to_string(page + 1)}}}};
        return JsonReply(reply);
    }
    if (what == "apprequest") {
        ++appRequests_;
        return JsonReply({{"request", std::to_string(appRequests_)}});
    }
    // Of the registered paths only "me/apprequests" gets this far, and its list is always empty.
    return JsonReply({{"data", nlohmann::json::array()}});
}

}  // namespace testserver
