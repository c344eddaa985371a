/*
 * Keeps teams, their members and join requests, and players' mailboxes, and answers the game and a
 * chat relay about them. Game requests enter through Handle, which identifies the caller and
 * passes the work on; relay requests enter through Relay, which demands a shared token instead.
 * Changes the chat must hear of are queued by Notify until the relay polls for them. Both entry
 * points hold mutex_ throughout, and the private helpers rely on that and take no lock themselves.
 * Membership is stored twice, in a team's members and in teamOf_, and the two must change
 * together.
 */
#include "tests/server/SocialServer.h"

#include <algorithm>
#include <ctime>
#include <random>

#include "tests/server/GameServer.h"

namespace testserver {
namespace {

using Json = nlohmann::ordered_json;
// Checked when a player joins an open team and again when a leader accepts a request; full teams
// are also left out of the join offers.
constexpr int kTeamCap = 30;
// Handle compares these names exactly, so the capital in "User_get_rank_team" matters. A name
// added here without a branch in Handle falls through to List.
constexpr const char* kTeamEndpoints[] = {"team_create",
                                          "team_edit",
                                          "team_search",
                                          "team_offer_join",
                                          "team_join",
                                          "team_me",
                                          "team_get_info",
                                          "team_leave",
                                          "team_change_leader",
                                          "team_top_global",
                                          "team_top_country",
                                          "user_top_global",
                                          "user_top_country",
                                          "User_get_rank_team",
                                          "team_get_achievement_by_user",
                                          "team_request_accept",
                                          "team_request_reject",
                                          "team_request_wait_speedup",
                                          "email_user_get",
                                          "email_user_check_has_mail",
                                          "email_user_read",
                                          "email_user_claim_gift"};
// Registered apart from the team endpoints because these requests must carry the relay token and
// do not go through the caller check in Handle.
constexpr const char* kRelayEndpoints[] = {"relay_identify", "relay_team", "relay_gift", "relay_notices",
                                           "relay_seed"};

Reply Envelope(const std::string& status, Json data, const std::string& msg = "") {
    Json body = Json::object();
    body["status"] = status;
    body["data"] = std::move(data);
    body["msg"] = msg;
    return Said(200, body.dump(), "application/json");
}

// A refusal is still HTTP 200: status "1" marks it and msg carries the reason. Only a wrong relay
// token is answered with an HTTP error.
Reply Refused(const std::string& why) { return Envelope("1", Json::object(), why); }

std::string Field(const Request& r, const char* name) {
    auto it = r.form.find(name);
    return it == r.form.end() ? std::string() : it->second;
}

// A missing, malformed or oversized number becomes 0, which Caller treats as no user.
int IntField(const Request& r, const char* name) {
    try {
        return std::stoi(Field(r, name));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string UtcText(std::time_t t) {
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &utc);
    return text;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// the bytes of non-ASCII names can have where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Achievement records anywhere in a stored category, by their long or short keys.
void FindAchievements(const Json& value, Json& out) {
    // Saves can nest JSON as text inside strings, so a string is parsed and searched too. Plain
    // text, or text holding just a number, ends the search there.
    if (value.is_string()) {
        Json inner = Json::parse(value.get<std::string>(), nullptr, false);
        if (!inner.is_discarded() && inner.is_structured()) FindAchievements(inner, out);
        return;
    }
    if (value.is_object()) {
        // An object counts as a record when it has all of ID, Score and Level and its ID is an
        // integer; otherwise its members are searched. {"ID":4,"Score":10,"Level":2} is stored
        // under "4" as id 4, sc 10, lv 2, re 0. A later record with the same ID replaces the
        // earlier one.
        const bool longKeys = value.contains("ID") && value.contains("Score") && value.contains("Level");
        if (longKeys && value["ID"].is_number_integer()) {
            out[std::to_string(value["ID"].get<int>())] = Json{{"id", value["ID"]},
                                                               {"sc", value["Score"]},
                                                               {"lv", value["Level"]},
                                                               {"re", value.value("RecommentState", 0)}};
            // A record is not searched further, so anything nested inside it is left out.
            return;
        }
        for (const auto& [key, member] : value.items()) FindAchievements(member, out);
    } else if (value.is_array()) {
        for (const auto& member : value) FindAchievements(member, out);
    }
}

}  // namespace

SocialServer::SocialServer(LocalServer& server, GameServer& game) : server_(server), game_(game) {
    std::random_device random;
    // The token is four random numbers written one after another as decimal text, new for each
    // server object. The relay has to be given it through RelayToken, as every relay request is
    // compared with it.
    for (int i = 0; i < 4; ++i) token_ += std::to_string(random());
    // The lambdas keep the endpoint as a bare pointer, which stays valid because the arrays hold
    // string literals.
    for (const char* endpoint : kTeamEndpoints)
        server_.Serve(std::string(GameServer::kPrefix) + endpoint,
                      [this, endpoint](const Request& r) { return Handle(endpoint, r); });
    for (const char* endpoint : kRelayEndpoints)
        server_.Serve(std::string(GameServer::kPrefix) + endpoint,
                      [this, endpoint](const Request& r) { return Relay(endpoint, r); });
}

// Returns 0 unless "user_id" is positive and belongs to an existing account, so a nonzero result
// is a known user.
int SocialServer::Caller(const Request& r) const {
    Account account;
    const int id = IntField(r, "user_id");
    return id > 0 && game_.FindAccount(id, account) ? id : 0;
}

// A name in names_ wins, then the account's own full name. With neither, user 7 is shown as
// "Player7", so the result is never empty unless names_ holds an empty name.
std::string SocialServer::NameOf(int userId) const {
    if (auto it = names_.find(userId); it != names_.end()) return it->second;
    Account account;
    if (game_.FindAccount(userId, account) && !account.fullname.empty()) return account.fullname;
    return "Player" + std::to_string(userId);
}

// For callers outside the class. Code that already holds mutex_ must use TeamIdOf, since locking a
// std::mutex twice on one thread is undefined behaviour.
int SocialServer::TeamOf(int userId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return TeamIdOf(userId);
}

// Expects mutex_ to be held; 0 means no team.
int SocialServer::TeamIdOf(int userId) const {
    auto it = teamOf_.find(userId);
    return it == teamOf_.end() ? 0 : it->second;
}

Json SocialServer::TeamJson(const Team& t, int viewer) const {
    const bool member = std::find(t.members.begin(), t.members.end(), viewer) != t.members.end();
    Json j = Json::object();
    j["id"] = t.id;
    j["name"] = t.name;
    j["avatar_id"] = t.avatar_id;
    j["type"] = t.type;
    j["description"] = t.description;
    j["member"] = static_cast<int>(t.members.size());
    j["request"] = static_cast<int>(t.requests.size());
    j["score"] = t.score;
    j["owner_id"] = t.owner_id;
    j["total_help_boost"] = 0;
    j["total_help_heart"] = 0;
    // Depends on the viewer: 0 for a member, 2 for someone whose request is waiting and 1 for
    // anyone else.
    j["join_status"] = member ? 0 : (t.requests.count(viewer) ? 2 : 1);
    j["require_star"] = t.require_star;
    j["idArea"] = t.idArea;
    // A placeholder. List and the "User_get_rank_team" branch overwrite it; elsewhere the team
    // goes out with rank 0.
    j["rank"] = 0;
    return j;
}

// A team id that is not in teams_ simply yields leader 0, so players without a team can be listed
// too. Players without an entry in points_ show 0 points.
Json SocialServer::MemberJson(int userId, int teamId) const {
    auto team = teams_.find(teamId);
    Json j = Json::object();
    j["id"] = userId;
    j["name"] = NameOf(userId);
    j["avatar_id"] = 1;
    j["avatar_frame"] = 0;
    j["avatar_url"] = "";
    j["leader"] = team != teams_.end() && team->second.owner_id == userId ? 1 : 0;
    j["team_id"] = teamId;
    auto points = points_.find(userId);
    j["TotalPoint"] = points == points_.end() ? 0 : points->second;
    j["TotalLevelNormal"] = j["TotalPoint"];
    j["TotalLevelEndLess"] = 0;
    return j;
}

Json SocialServer::MembersJson(const Team& t) const {
    Json list = Json::array();
    for (int id : t.members) list.push_back(MemberJson(id, t.id));
    return list;
}

// Ids grow by one per notice, which lets the relay ask for everything after the last one it saw.
// Beyond 1000 the oldest is dropped, so a relay that falls further behind misses some.
void SocialServer::Notify(Json body) {
    body["id"] = nextNotice_++;
    notices_.push_back(std::move(body));
    if (notices_.size() > 1000) notices_.erase(notices_.begin());
}

// The reference t may be dead on return: when the last member goes, the team is erased. Callers
// must not touch it afterwards.
void SocialServer::RemoveMember(Team& t, int userId, const std::string& why) {
    t.members.erase(std::remove(t.members.begin(), t.members.end(), userId), t.members.end());
    teamOf_.erase(userId);
    Notify(Json{{"kind", "member"},
                {"team_id", t.id},
                {"user_id", userId},
                {"fullname", NameOf(userId)},
                {"request_type", 7},
                {"msg", NameOf(userId) + why}});
    if (t.members.empty()) {
        teams_.erase(t.id);
        return;
    }
    // New members are appended, so the front is the one who has been in longest. If 5 leads
    // members 5, 8, 9 and leaves, 8 takes over.
    if (t.owner_id == userId) t.owner_id = t.members.front();
}

// Creates the mailbox on first use and puts the welcome mail in it, so even a player whose first
// contact is a gift from the relay finds the welcome mail first. The caller must hold mutex_.
std::vector<Json>& SocialServer::Mailbox(int userId) {
    auto [it, created] = mail_.try_emplace(userId);
    if (created) {
        // The gift is stored as JSON text, not as an array. The mail code relies on that: an empty
        // string means there is nothing to claim.
        Json gift = Json::array({Json{{"type", 2}, {"quantity", 20}, {"idPartFashion", 0}, {"map_id", 0}},
                                 Json{{"type", 1}, {"quantity", 500}, {"idPartFashion", 0}, {"map_id", 0}}});
        Json mail = {{"title", "Welcome to the hospital!"},
                     {"content", "Thank you for joining us. Here is a little something to get started."},
                     {"sent_by", "Corvenna"},
                     {"email_type", 1},
                     {"gift", gift.dump()}};
        mail["id"] = nextMail_++;
        mail["time_send"] = UtcText(std::time(nullptr));
        mail["expire_time"] = UtcText(std::time(nullptr) + 30 * 24 * 3600);
        mail["is_read"] = 0;
        mail["tracking_location"] = "welcome";
        mail["isClaim"] = 0;
        it->second.push_back(std::move(mail));
    }
    return it->second;
}

int SocialServer::AddMail(int userId, Json mail) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Fetched before an id is drawn below, so a welcome mail created here gets the lower id.
    auto& box = Mailbox(userId);
    Json full = {{"id", nextMail_++},
                 {"title", ""},
                 {"content", ""},
                 {"time_send", UtcText(std::time(nullptr))},
                 {"sent_by", "Corvenna"},
                 {"expire_time", ""},
                 {"email_type", 0},
                 {"is_read", 0},
                 {"gift", ""},
                 {"tracking_location", ""},
                 {"isClaim", 0}};
    // The given members override the defaults, including "id" if one is passed, which is why the
    // id returned is read back from the finished mail.
    for (const auto& [key, value] : mail.items()) full[key] = value;
    box.push_back(full);
    return full["id"].get<int>();
}

Reply SocialServer::Handle(const std::string& endpoint, const Request& r) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Two requests carry no login fields of their own but name the player in "user_id".
    const int caller = Caller(r);
    // These two are dispatched before the caller check because they identify the player by their
    // own fields and do their own checks against the team.
    if (endpoint == "team_leave") return Leave(r);
    if (endpoint == "team_change_leader") return ChangeLeader(r);
    // Achievements may be asked for without a known caller; that handler looks up the account
    // itself and refuses an unknown one.
    if (!caller && endpoint != "team_get_achievement_by_user") return Refused("unknown user");
    if (endpoint == "team_create") return Create(caller, r);
    if (endpoint == "team_edit") return Edit(caller, r);
    if (endpoint == "team_join") return Join(caller, r);
    if (endpoint == "team_me") return Me(caller);
    if (endpoint == "team_get_info") return Info(caller, r);
    if (endpoint == "team_request_accept") return Answer(caller, true, r);
    if (endpoint == "team_request_reject") return Answer(caller, false, r);
    if (endpoint == "team_get_achievement_by_user") return Achievements(r);
    if (endpoint == "user_top_global" || endpoint == "user_top_country") return Players(endpoint, r);
    if (endpoint == "User_get_rank_team") {
        auto team = teams_.find(TeamIdOf(caller));
        if (team == teams_.end()) return Envelope("0", Json::object());
        Json j = TeamJson(team->second, caller);
        // One plus the number of teams with a strictly higher score, so equal teams share a rank:
        // scores 1870, 1520 and 1520 rank 1, 2 and 2. The lists from List number their rows one by
        // one instead.
        int rank = 1;
        for (const auto& [id, t] : teams_) rank += t.score > team->second.score;
        j["rank"] = rank;
        return Envelope("0", j);
    }
    // Changes nothing stored here; the request is only passed on as a notice for the relay.
    if (endpoint == "team_request_wait_speedup") {
        Notify(Json{{"kind", "wait_reset"}, {"user_id", caller}, {"type", IntField(r, "type")}});
        return Envelope("0", Json::object());
    }
    if (endpoint.rfind("email_", 0) == 0) return Mail(caller, endpoint, r);
    // What remains are the four team lists: search, join offers and the two rankings.
    return List(caller, endpoint, r);
}

Reply SocialServer::Create(int caller, const Request& r) {
    if (teamOf_.count(caller)) return Refused("already in a team");
    const std::string name = Field(r, "team_name");
    // The size is counted in bytes, so a name with non-ASCII letters reaches the limit of 40
    // sooner.
    if (name.empty() || name.size() > 40) return Refused("a team name has 1 to 40 characters");
    // Names are compared without regard to ASCII case: with "Night Shift" present, "night shift"
    // is refused.
    for (const auto& [id, t] : teams_)
        if (Lower(t.name) == Lower(name)) return Refused("the name is taken");
    Team& t = teams_[++nextTeam_];
    t.id = nextTeam_;
    t.name = name;
    t.avatar_id = IntField(r, "team_avatar_id");
    t.type = IntField(r, "team_type");
    t.description = Field(r, "team_description");
    t.require_star = IntField(r, "require_star");
    t.country = Field(r, "country");
    t.owner_id = caller;
    t.members = {caller};
    // Must go with the members entry above: teamOf_ is what stops the caller from creating or
    // joining a second team.
    teamOf_[caller] = t.id;
    return Envelope("0", Json{{"team_id", t.id}});
}

Reply SocialServer::Edit(int caller, const Request& r) {
    auto it = teams_.find(IntField(r, "team_id"));
    if (it == teams_.end()) return Refused("no such team");
    Team& t = it->second;
    if (t.owner_id != caller) return Refused("only the leader edits the team");
    // An empty name keeps the old one. The fields below are overwritten with whatever was sent, so
    // a number left out of the request becomes 0.
    if (!Field(r, "team_name").empty()) t.name = Field(r, "team_name");
    t.avatar_id = IntField(r, "team_avatar_id");
    t.type = IntField(r, "team_type");
    t.description = Field(r, "team_description");
    t.require_star = IntField(r, "require_star");
    t.idArea = IntField(r, "idArea");
    Notify(Json{{"kind", "edit"}, {"team_id", t.id}});
    return Envelope("0", Json::object());
}

Reply SocialServer::Join(int caller, const Request& r) {
    if (teamOf_.count(caller)) return Refused("already in a team");
    auto it = teams_.find(IntField(r, "team_id"));
    if (it == teams_.end()) return Refused("no such team");
    Team& t = it->second;
    if (static_cast<int>(t.members.size()) >= kTeamCap) return Refused("the team is full");
    // Type 1 stores a request instead of adding the member, and the notice is addressed to the
    // leader. The reply carries "requested" so that the client can tell waiting from having
    // joined, where data is empty.
    if (t.type == 1) {  // closed: the leader answers in the chat
        t.requests.insert(caller);
        Notify(Json{{"kind", "to_owner"},
                    {"team_id", t.id},
                    {"owner_id", t.owner_id},
                    {"user_id", caller},
                    {"fullname", NameOf(caller)},
                    {"request_type", 5},
                    {"msg", NameOf(caller) + " asks to join"}});
        return Envelope("0", Json{{"requested", 1}});
    }
    t.members.push_back(caller);
    teamOf_[caller] = t.id;
    Notify(Json{{"kind", "member"},
                {"team_id", t.id},
                {"user_id", caller},
                {"fullname", NameOf(caller)},
                {"request_type", 6},
                {"msg", NameOf(caller) + " joined the team"}});
    return Envelope("0", Json::object());
}

// Leaving and removing share the endpoint, and the request holds no proof of who asks (the client
// sends an empty "username"), so the member it names leaves when they are in the team.
Reply SocialServer::Leave(const Request& r) {
    const int member = IntField(r, "user_id");
    auto it = teams_.find(IntField(r, "team_id"));
    if (it == teams_.end()) return Refused("no such team");
    Team& t = it->second;
    if (std::find(t.members.begin(), t.members.end(), member) == t.members.end())
        return Refused("not a member");
    // This may erase the team, so t is not used again.
    RemoveMember(t, member, " left the team");
    return Envelope("0", Json::object());
}

Reply SocialServer::ChangeLeader(const Request& r) {
    auto it = teams_.find(IntField(r, "team_id"));
    if (it == teams_.end()) return Refused("no such team");
    Team& t = it->second;
    // The new leader must already be a member. The old one stays in the team and only loses the
    // lead.
    const int next = IntField(r, "new_owner_id");
    if (t.owner_id != IntField(r, "old_owner_id")) return Refused("only the leader hands over the lead");
    if (std::find(t.members.begin(), t.members.end(), next) == t.members.end())
        return Refused("not a member");
    t.owner_id = next;
    Notify(Json{{"kind", "edit"}, {"team_id", t.id}});
    return Envelope("0", Json::object());
}

Reply SocialServer::Me(int caller) {
    auto own = teamOf_.find(caller);
    auto team = own == teamOf_.end() ? teams_.end() : teams_.find(own->second);
    // Both parts are JSON texts inside the JSON reply, so the client parses twice. Having no team
    // is not an error: the status stays "0" with an empty object and an empty list.
    if (team == teams_.end()) return Envelope("0", Json{{"team_info", "{}"}, {"mem", "[]"}});
    return Envelope("0", Json{{"team_info", TeamJson(team->second, caller).dump()},
                              {"mem", MembersJson(team->second).dump()}});
}

// Works for any team, not just the caller's own; the caller matters only for join_status.
Reply SocialServer::Info(int caller, const Request& r) {
    auto team = teams_.find(IntField(r, "team_id"));
    if (team == teams_.end()) return Envelope("0", Json{{"team_info", "{}"}, {"mem", "{}"}});
    return Envelope("0", Json{{"team_info", TeamJson(team->second, caller).dump()},
                              {"mem", MembersJson(team->second).dump()}});
}

Reply SocialServer::List(int caller, const std::string& endpoint, const Request& r) {
    std::vector<const Team*> found;
    const std::string name = Lower(Field(r, "name"));
    const std::string country = Field(r, "country");
    for (const auto& [id, t] : teams_) {
        // An empty search text is found in every name, so a search without one lists all teams, up
        // to the limit below.
        if (endpoint == "team_search" && Lower(t.name).find(name) == std::string::npos) continue;
        if (endpoint == "team_offer_join" &&
            (static_cast<int>(t.members.size()) >= kTeamCap || TeamIdOf(caller) == t.id))
            continue;
        if (endpoint == "team_top_country" && t.country != country) continue;
        found.push_back(&t);
    }
    // Only the rankings are sorted by score, and a stable sort leaves equal teams in the order of
    // teams_. Search and offers keep that order throughout.
    if (endpoint == "team_top_global" || endpoint == "team_top_country")
        std::stable_sort(found.begin(), found.end(),
                         [](const Team* a, const Team* b) { return a->score > b->score; });
    Json list = Json::array();
    int rank = 0;
    for (const Team* t : found) {
        Json j = TeamJson(*t, caller);
        // The position in this list, even for searches and offers, where it says nothing about
        // score.
        j["rank"] = ++rank;
        list.push_back(j);
        if (list.size() >= 50) break;
    }
    return Envelope("0", list);
}

Reply SocialServer::Players(const std::string& endpoint, const Request& r) {
    Json list = Json::array();
    for (const Account& account : game_.Accounts()) {
        // The country ranking without a country in the request comes out as an empty list.
        if (endpoint == "user_top_country" && Field(r, "country").empty()) continue;
        list.push_back(MemberJson(account.id, TeamIdOf(account.id)));
    }
    return Envelope("0", list);
}

Reply SocialServer::Answer(int caller, bool accept, const Request& r) {
    auto it = teams_.find(IntField(r, "team_id"));
    if (it == teams_.end()) return Refused("no such team");
    Team& t = it->second;
    if (t.owner_id != caller) return Refused("only the leader answers join requests");
    const int asking = IntField(r, "user_id_request");
    // The request is used up here whatever the answer, so a second answer for the same player is
    // refused with "no such request".
    if (!t.requests.erase(asking)) return Refused("no such request");
    // Things may have changed since the player asked: they may have joined another team, or this
    // one may have filled up. In both cases accepting does not add them.
    const bool joins = accept && !teamOf_.count(asking) && static_cast<int>(t.members.size()) < kTeamCap;
    if (joins) {
        t.members.push_back(asking);
        teamOf_[asking] = t.id;
        Notify(Json{{"kind", "member"},
                    {"team_id", t.id},
                    {"user_id", asking},
                    {"fullname", NameOf(asking)},
                    {"request_type", 6},
                    {"msg", NameOf(asking) + " joined the team"}});
    }
    // The player is told the real outcome, not the leader's choice: an acceptance that could not
    // be carried out goes out as accepted false, and the leader gets a refusal.
    Notify(Json{{"kind", "join_answer"}, {"user_id", asking}, {"accepted", joins}});
    return accept && !joins ? Refused("the player cannot join") : Envelope("0", Json::object());
}

Reply SocialServer::Achievements(const Request& r) {
    Account account;
    if (!game_.FindAccount(IntField(r, "user_id"), account)) return Refused("unknown user");
    Json records = Json::object();
    // An account without a save is read as an empty object, and a save that does not parse leaves
    // the records empty; both still answer status "0".
    const Json save = Json::parse(account.save.empty() ? "{}" : account.save, nullptr, false);
    if (!save.is_discarded() && save.is_object())
        if (auto it = save.find("achievement"); it != save.end()) FindAchievements(*it, records);
    return Envelope("0", records);
}

Reply SocialServer::Mail(int caller, const std::string& endpoint, const Request& r) {
    auto& box = Mailbox(caller);
    if (endpoint == "email_user_get") return Envelope("0", Json(box));
    if (endpoint == "email_user_check_has_mail") {
        int waiting = 0;
        // A mail counts once while it is unread or its gift is unclaimed. A new player's welcome
        // mail gives 1, still 1 after reading, and 0 once claimed.
        for (const auto& m : box) waiting += m["is_read"] == 0 || (m["isClaim"] == 0 && m["gift"] != "");
        return Envelope("0", Json{{"has_email", waiting}, {"has_show_button", 1}});
    }
    const int id = IntField(r, "email_id");
    auto mail = std::find_if(box.begin(), box.end(), [&](const Json& m) { return m["id"] == id; });
    if (mail == box.end()) return Refused("no such mail");
    if (endpoint == "email_user_read") {
        (*mail)["is_read"] = 1;
        return Envelope("0", Json::object());
    }
    // Refuses a second claim and mails without a gift. A successful claim only sets the flags and
    // also marks the mail read; it adds nothing to the player's save.
    if ((*mail)["isClaim"] == 1 || (*mail)["gift"] == "") return Refused("nothing to claim");
    (*mail)["isClaim"] = 1;
    (*mail)["is_read"] = 1;
    return Envelope("0", Json::object());
}

Reply SocialServer::Relay(const std::string& endpoint, const Request& r) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked before anything else, as these endpoints act on whichever user id the relay names.
    if (Field(r, "token") != token_) return Said(403, "forbidden");
    if (endpoint == "relay_identify") {
        Account account;
        if (!game_.FindAccount(IntField(r, "user_id"), account)) return Refused("unknown user");
        const std::string who = Field(r, "username");
        // Login type "1" is proved by the account's social id, any other by a device listed for
        // the account. The check for an empty name keeps an account with no social id from
        // matching a request with none.
        const bool proved = Field(r, "login_type") == "1" ? account.socialId == who && !who.empty()
                                                          : account.devices.count(who) != 0;
        if (!proved) return Refused("the account does not match");
        return Envelope("0", Json{{"fullname", account.fullname}});
    }
    if (endpoint == "relay_team") {
        auto it = teamOf_.find(IntField(r, "user_id"));
        return Envelope("0", Json{{"team_id", it == teamOf_.end() ? 0 : it->second}});
    }
    if (endpoint == "relay_gift") {
        const int type = IntField(r, "type");
        Json gift = Json::array({Json{
            {"type", type}, {"quantity", IntField(r, "quantity")}, {"idPartFashion", 0}, {"map_id", 0}}});
        // Like AddMail, gets the mailbox before drawing the id, so a first-time player's welcome
        // mail is numbered ahead of the gift.
        auto& box = Mailbox(IntField(r, "user_id"));
        Json mail = {{"id", nextMail_++},
                     {"title", type == 3 ? "A life from your team" : "Coins from your team"},
                     {"content", Field(r, "from") + " answered your request."},
                     {"time_send", UtcText(std::time(nullptr))},
                     {"sent_by", "Social"},
                     {"expire_time", UtcText(std::time(nullptr) + 7 * 24 * 3600)},
                     {"email_type", 1},
                     {"is_read", 0},
                     {"gift", gift.dump()},
                     {"tracking_location", "team_help"},
                     {"isClaim", 0}};
        box.push_back(mail);
        return Envelope("0", Json::object());
    }
    if (endpoint == "relay_notices") {
        // The relay sends the last id it has seen: after=12 returns the kept notices from 13 on.
        // Reading does not remove them, so a poll can be repeated.
        const int after = IntField(r, "after");
        Json list = Json::array();
        for (const auto& n : notices_)
            if (n["id"].get<int>() > after) list.push_back(n);
        return Envelope("0", list);
    }
    return Envelope("0", Json(seedChat_));
}

// Creates accounts, teams and points through the same maps as real players, so the demo teams can
// be searched, ranked and joined like any other. Each team's score is the sum of its members'
// points: 820 + 640 + 410 = 1870 and 990 + 530 = 1520.
void SocialServer::SeedDemoTeams() {
    struct Player {
        const char* name;
        int points;
    };
    const Player nurses[] = {{"Dr. Mira", 820}, {"Nurse Jo", 640}, {"Sam the Medic", 410}};
    const Player night[] = {{"Night Owl", 990}, {"Doc Rey", 530}};
    const std::pair<const char*, const char*> lines[] = {
        {"Dr. Mira", "Welcome! Ask for lives any time."},
        {"Nurse Jo", "Hospital 2 is tough, upgrade the beds first."},
        {"Night Owl", "Anyone up for the weekend event?"}};
    std::vector<std::pair<std::string, int>> ids;
    auto add = [&](const Player* list, std::size_t n, const char* team, int type, int score) {
        // The lock lasts for one team and is released when the lambda returns, which has to happen
        // before the function takes it again for the chat lines. Locking is needed because the
        // server may already be answering requests.
        std::lock_guard<std::mutex> lock(mutex_);
        Team& t = teams_[++nextTeam_];
        t.id = nextTeam_;
        t.name = team;
        t.type = type;
        t.score = score;
        t.description = type == 0 ? "Everyone is welcome." : "Ask and we will answer.";
        t.country = "United States";
        for (std::size_t i = 0; i < n; ++i) {
            const int id = game_.AddAccount(std::string("demo-") + list[i].name, "", list[i].name);
            names_[id] = list[i].name;
            points_[id] = list[i].points;
            t.members.push_back(id);
            teamOf_[id] = t.id;
            ids.emplace_back(list[i].name, id);
        }
        // The first player listed leads, so the list must not be empty.
        t.owner_id = t.members.front();
        return t.id;
    };
    const int first = add(nurses, 3, "Caring Hands", 0, 1870);
    // Type 1 makes this the closed team, where joining needs an answer from the leader; the first
    // team is open.
    const int second = add(night, 2, "Night Shift", 1, 1520);
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [who, text] : lines) {
        // Finds the account id created for each speaker by name, so a line whose speaker is not in
        // one of the teams above would be dropped silently.
        for (const auto& [name, id] : ids)
            if (name == who)
                seedChat_.push_back(Json{{"team_id", TeamIdOf(id) == first ? first : second},
                                         {"user_id", id},
                                         {"fullname", name},
                                         {"msg", text}});
    }
}

}  // namespace testserver
