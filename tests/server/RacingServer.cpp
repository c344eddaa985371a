/*
 * Plays the server side of a racing event: scheduling, joining, adding scores, leaderboards and
 * reward claims. The constructor puts one handler per endpoint on the LocalServer; tests set up
 * events and rivals through the other methods, and both sides meet in events_ under mutex_. A
 * player joins, then pushes scores while the race runs, then claims once it has ended. Times are
 * compared as text, which works because "yyyy/MM/dd HH:mm:ss" with leading zeros sorts in time
 * order.
 */
#include "tests/server/RacingServer.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "tests/server/GameServer.h"

namespace testserver {
namespace {

using Json = nlohmann::ordered_json;

// Refusals also go out with HTTP status 200; the client tells them apart by the "status" text, "0"
// for success and "1" for an error.
Reply Envelope(const std::string& status, Json data, const std::string& msg = "") {
    Json body{{"status", status}, {"data", std::move(data)}, {"msg", msg}};
    return Said(200, body.dump(), "application/json");
}

std::string Field(const Request& request, const char* name) {
    auto it = request.form.find(name);
    return it == request.form.end() ? std::string() : it->second;
}

// Empty, non-numeric or out-of-range text gives 0, which Known then rejects as a user id. Trailing
// characters are ignored, so "12x" gives 12.
int IntOf(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// Reads and writes the time as UTC, so the machine's time zone plays no part: "2024/01/31
// 23:30:00" moved by 3600 gives "2024/02/01 00:30:00". Text that does not parse comes back
// unchanged.
std::string Shift(const std::string& at, long seconds) {
    std::tm t{};
    if (!strptime(at.c_str(), "%Y/%m/%d %H:%M:%S", &t)) return at;
    const std::time_t moved = timegm(&t) + seconds;
    std::tm utc{};
    gmtime_r(&moved, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &utc);
    return text;
}

}  // namespace

RacingServer::RacingServer(LocalServer& server, GameServer& game) : server_(server), game_(game) {
    for (const char* endpoint : {"event_racing_get_current", "user_join_event_racing",
                                 "event_racing_add_multi", "event_racing_get_leaderboard",
                                 "event_racing_get_leaderboard_final", "event_racing_claiming_reward"})
        Restore(endpoint);
}

// Puts the built-in handler for one endpoint back in place of whatever was scripted there; events
// and scores are left as they are. Returns false for a name that is not one of the racing
// endpoints. The handlers capture this, so the object must outlive the requests that reach them.
bool RacingServer::Restore(const std::string& endpoint) {
    LocalServer::Handler handler;
    if (endpoint == "event_racing_get_current") handler = [this](const Request& r) { return Current(r); };
    if (endpoint == "user_join_event_racing") handler = [this](const Request& r) { return Join(r); };
    if (endpoint == "event_racing_add_multi") handler = [this](const Request& r) { return Push(r); };
    if (endpoint == "event_racing_get_leaderboard")
        handler = [this](const Request& r) { return Board(r, false); };
    if (endpoint == "event_racing_get_leaderboard_final")
        handler = [this](const Request& r) { return Board(r, true); };
    if (endpoint == "event_racing_claiming_reward") handler = [this](const Request& r) { return Claim(r); };
    if (!handler) return false;
    server_.Serve(GameServer::kPrefix + endpoint, std::move(handler));
    return true;
}

void RacingServer::Schedule(int id, int kind, std::string showFrom, std::string from, std::string to,
                            std::string showTo) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Scheduling an id again replaces its kind and times but keeps its players and their scores.
    Event& event = events_[id];
    event.kind = kind;
    event.showFrom = std::move(showFrom);
    event.from = std::move(from);
    event.to = std::move(to);
    event.showTo = std::move(showTo);
    current_ = id;
}

// Both offsets count from the server clock's present time: agoHours 24 and days 2 give a race that
// began a day ago, ends in two days and is shown for one day more. Schedule and AddRival each take
// mutex_ themselves, so it must not be held here.
void RacingServer::ScheduleNow(int id, int kind, int agoHours, int days) {
    const std::string now = game_.Now();
    const std::string from = Shift(now, -agoHours * 3600L);
    Schedule(id, kind, from, from, Shift(now, days * 86400L), Shift(now, (days + 1) * 86400L));
    AddRival(id, 91, "Dr. Maren", 40);
    AddRival(id, 92, "Nurse Ilka", 12);
    AddRival(id, 93, "", 3);
}

void RacingServer::AddRival(int eventId, int userId, std::string name, int score) {
    std::lock_guard<std::mutex> lock(mutex_);
    Player& p = events_[eventId].players[userId];
    p.fullname = std::move(name);
    // Keeps the avatar within 1 to 6 for ids that are not negative: 91 gives 2, 92 gives 3, 93
    // gives 4.
    p.avatar = 1 + userId % 6;
    p.score = score;
    p.joined = p.rival = true;
}

// Returns a copy, so the caller can read it without the lock; an unknown event or user gives a
// default Player.
RacingServer::Player RacingServer::Find(int eventId, int userId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto e = events_.find(eventId);
    if (e == events_.end()) return {};
    auto p = e->second.players.find(userId);
    return p == e->second.players.end() ? Player{} : p->second;
}

bool RacingServer::Known(int userId) const {
    Account account;
    return userId > 0 && game_.FindAccount(userId, account);
}

// Lists rivals and players with at least one push, highest score first; someone who only joined is
// left out, while a push of 0 is enough to appear. With rivals at 40, 12 and 3, a player at 20
// comes second. The rows point into the event, so the caller must hold mutex_ for as long as it
// uses them.
std::vector<std::pair<int, const RacingServer::Player*>> RacingServer::Ranked(const Event& event) {
    std::vector<std::pair<int, const Player*>> rows;
    for (const auto& [id, p] : event.players)
        if (p.rival || !p.pushes.empty()) rows.emplace_back(id, &p);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second->score > b.second->score; });
    return rows;
}

Reply RacingServer::Current(const Request&) {
    const std::string now = game_.Now();
    std::lock_guard<std::mutex> lock(mutex_);
    auto e = events_.find(current_);
    // Only the start of the showing time is checked, so the record is still sent after the race
    // ends, when rewards are claimed.
    if (e == events_.end() || now < e->second.showFrom) return Envelope("0", Json::array());
    const Event& event = e->second;
    // "id" is the key in events_, the value the other endpoints look up as event_id; "id_event" is
    // the kind.
    Json record{{"id", current_},
                {"id_event", event.kind},
                {"status", 1},
                {"time_show_to", event.showTo},
                {"time_show_from", event.showFrom},
                {"time_from", event.from},
                {"time_to", event.to},
                {"max_user", 50}};
    return Envelope("0", Json::array({record}));
}

Reply RacingServer::Join(const Request& request) {
    const int user = IntOf(Field(request, "user_id"));
    if (!Known(user)) return Envelope("1", Json::object(), "unknown user");
    std::lock_guard<std::mutex> lock(mutex_);
    auto e = events_.find(IntOf(Field(request, "event_id")));
    if (e == events_.end()) return Envelope("1", Json::object(), "no such event");
    Player& p = e->second.players[user];
    // The name is taken from the account on the first join only. Joining again succeeds and
    // changes neither name nor score.
    if (!p.joined) {
        Account account;
        if (game_.FindAccount(user, account)) p.fullname = account.fullname;
    }
    p.joined = true;
    return Envelope("0", Json::object());
}

Reply RacingServer::Push(const Request& request) {
    const int user = IntOf(Field(request, "user_id"));
    if (!Known(user)) return Envelope("1", Json::object(), "unknown user");
    // With exceptions turned off, malformed or empty text gives a discarded value, which fails the
    // is_object check below and so ends in an ordinary error reply.
    const Json score = Json::parse(Field(request, "list_score"), nullptr, false);
    if (!score.is_object() || !score.contains("event_id") || !score["event_id"].is_number_integer() ||
        !score.contains("score") || !score["score"].is_number_integer())
        return Envelope("1", Json::object(), "list_score is not {event_id, score}");
    const int value = score["score"].get<int>();
    if (value < 0) return Envelope("1", Json::object(), "negative score");
    const std::string now = game_.Now();
    std::lock_guard<std::mutex> lock(mutex_);
    auto e = events_.find(score["event_id"].get<int>());
    // The race runs from its start up to, but not including, its end. A push at exactly the end
    // time is refused, and at that same moment the final board and claims open.
    if (e == events_.end() || now < e->second.from || !(now < e->second.to))
        return Envelope("1", Json::object(), "the race is not running");
    auto p = e->second.players.find(user);
    if (p == e->second.players.end() || !p->second.joined) return Envelope("1", Json::object(), "not joined");
    // Each push adds to the total instead of replacing it: 30 and then 12 give a score of 42 and
    // pushes of 30 and 12.
    p->second.score += value;
    p->second.pushes.push_back(value);
    return Envelope("0", Json::object());
}

Reply RacingServer::Board(const Request& request, bool final) {
    if (!Known(IntOf(Field(request, "user_id")))) return Envelope("1", Json::array(), "unknown user");
    const std::string now = game_.Now();
    std::lock_guard<std::mutex> lock(mutex_);
    auto e = events_.find(IntOf(Field(request, "event_id")));
    // Asking for the final board too early is not an error: the reply is a success with an empty
    // list, as for an unknown event.
    if (e == events_.end() || (final && now < e->second.to)) return Envelope("0", Json::array());
    Json list = Json::array();
    int rank = 0;
    // Ranks simply count the rows from 1, so players with equal scores still get different ranks.
    for (const auto& [id, p] : Ranked(e->second))
        list.push_back({{"user_id", id},
                        {"score", p->score},
                        {"rank", ++rank},
                        {"fullname", p->fullname},
                        {"avatar_id", p->avatar},
                        {"avatar_frame", p->frame},
                        {"avatar_url", ""},
                        {"is_claimed", p->claimed ? 1 : 0}});
    return Envelope("0", list);
}

Reply RacingServer::Claim(const Request& request) {
    const int user = IntOf(Field(request, "user_id"));
    if (!Known(user)) return Envelope("1", Json::array(), "unknown user");
    const std::string now = game_.Now();
    std::lock_guard<std::mutex> lock(mutex_);
    auto e = events_.find(IntOf(Field(request, "event_id")));
    if (e == events_.end() || now < e->second.to)
        return Envelope("1", Json::array(), "the race has not ended");
    const auto ranked = Ranked(e->second);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (ranked[i].first != user) continue;
        // Ranked gives const pointers, so the player is looked up again to be changed. The key is
        // known to exist, so this inserts nothing.
        Player& p = e->second.players[user];
        // The reply carries the state before this claim: the first claim answers is_claimed 0 and
        // later ones 1, with the same rank, so a repeat can be told apart.
        const int claimedBefore = p.claimed ? 1 : 0;
        p.claimed = true;
        return Envelope("0", Json::array({{{"rank", static_cast<int>(i) + 1},
                                           {"id_event", e->second.kind},
                                           {"is_claimed", claimedBefore}}}));
    }
    // Reached when the user has no row in the ranking, for example after joining without ever
    // pushing a score.
    return Envelope("0", Json::array());
}

}  // namespace testserver
