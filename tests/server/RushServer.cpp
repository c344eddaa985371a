/*
 * Runs the server side of a timed scoring event. A handler reads the request's form fields, finds
 * the event in events_ and answers with a JSON envelope. Once an event is scheduled, requests join
 * players to it, add their pushes and read rankings that are built afresh from the stored players.
 * All of this shares events_ under mutex_, which is not recursive, so a method holding it must not
 * call one that takes it.
 */
#include "tests/server/RushServer.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "tests/server/GameServer.h"

namespace testserver {
namespace {

using Json = nlohmann::ordered_json;

// Refusals also travel as HTTP 200; the client tells them apart by "status" alone.
Reply Envelope(const std::string& status, Json data) {
    Json body{{"status", status}, {"data", std::move(data)}, {"msg", ""}};
    return Said(200, body.dump(), "application/json");
}

std::string Field(const Request& request, const char* name) {
    auto it = request.form.find(name);
    return it == request.form.end() ? std::string() : it->second;
}

// Text that is no number or does not fit an int becomes 0, while trailing text is ignored: "12abc"
// gives 12.
int IntOf(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// Only a JSON integer counts. A quoted "5" or a 5.0 gives 0, just like a missing member.
int IntMember(const Json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// The stored time texts compare in time order.
std::string Shift(const std::string& at, long seconds) {
    // Parsing and formatting both work in UTC, so no daylight saving jump can distort the shift:
    // "2024/03/01 00:30:00" moved by -3600 gives "2024/02/29 23:30:00". Text that does not parse
    // comes back unchanged.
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

RushServer::RushServer(LocalServer& server, GameServer& game) : server_(server), game_(game) {
    for (const char* endpoint : {"event_emergency_get_current", "user_join_event_emergency",
                                 "event_emergency_add_multi", "event_emergency_get_leaderboard",
                                 "event_emergency_get_best_score", "event_emergency_claiming_reward"})
        Restore(endpoint);
}

// The handlers capture this, so the object must live as long as the server can still call them. A
// name that matches no branch leaves the handler empty, which is how an unknown endpoint is
// recognised.
bool RushServer::Restore(const std::string& endpoint) {
    LocalServer::Handler handler;
    if (endpoint == "event_emergency_get_current") handler = [this](const Request& r) { return Current(r); };
    if (endpoint == "user_join_event_emergency") handler = [this](const Request& r) { return Join(r); };
    if (endpoint == "event_emergency_add_multi") handler = [this](const Request& r) { return Push(r); };
    if (endpoint == "event_emergency_get_leaderboard")
        handler = [this](const Request& r) { return Board(r, false); };
    if (endpoint == "event_emergency_get_best_score")
        handler = [this](const Request& r) { return Board(r, true); };
    if (endpoint == "event_emergency_claiming_reward")
        handler = [this](const Request& r) { return Claim(r); };
    if (!handler) return false;
    server_.Serve(GameServer::kPrefix + endpoint, std::move(handler));
    return true;
}

// Scheduling an id again changes its place and window but keeps its players. An earlier event
// stays in events_ and can still be reached by id; only Current follows current_.
void RushServer::Schedule(int id, int hospital, std::string from, std::string to) {
    std::lock_guard<std::mutex> lock(mutex_);
    Event& event = events_[id];
    event.hospital = hospital;
    event.from = std::move(from);
    event.to = std::move(to);
    current_ = id;
}

void RushServer::ScheduleNow(int id, int hospital, int agoHours, int days) {
    const std::string now = game_.Now();
    // The end is counted from the start, not from now: with agoHours 1 and days 2 the event began
    // an hour ago and ends in 47 hours. No lock is held here because Schedule and AddRival each
    // take it.
    Schedule(id, hospital, Shift(now, -agoHours * 3600L), Shift(now, days * 86400L - agoHours * 3600L));
    AddRival(id, 91, "Dr. Maren", 5200, 1900);
    AddRival(id, 92, "Nurse Ilka", 3100, 2400);
    AddRival(id, 93, "", 800, 800);
}

void RushServer::AddRival(int eventId, int userId, std::string name, int total, int best) {
    std::lock_guard<std::mutex> lock(mutex_);
    Player& p = events_[eventId].players[userId];
    p.fullname = std::move(name);
    // Spreads the rivals over avatars 1 to 6: user 91 gets 2, 92 gets 3 and 93 gets 4.
    p.avatar = 1 + userId % 6;
    p.total = total;
    p.best = best;
    p.joined = true;
}

RushServer::Player RushServer::Find(int eventId, int userId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto e = events_.find(eventId);
    if (e == events_.end()) return {};
    auto p = e->second.players.find(userId);
    return p == e->second.players.end() ? Player{} : p->second;
}

// The caller must hold mutex_. The name is copied from the account only when the entry is created,
// so a later rename does not reach it, and an id without an account keeps an empty name.
RushServer::Player& RushServer::Entry(Event& event, int userId) {
    auto [it, added] = event.players.try_emplace(userId);
    if (added) {
        Account account;
        if (game_.FindAccount(userId, account)) it->second.fullname = account.fullname;
    }
    return it->second;
}

Reply RushServer::Current(const Request&) {
    const std::string now = game_.Now();
    std::lock_guard<std::mutex> lock(mutex_);
    auto e = events_.find(current_);
    if (e == events_.end() || now < e->second.from) return Envelope("0", Json::array());
    const Event& event = e->second;
    // The window includes its start and excludes its end: at exactly event.to the status is
    // already "1".
    const bool running = now < event.to;
    Json record{{"id", current_},
                {"id_event", event.hospital},
                {"claim_event_id", current_},
                {"status", 1},
                {"time_show_to", event.to},
                {"time_show_from", event.from},
                {"time_from", event.from},
                {"time_to", event.to},
                {"max_user", 50}};
    return Envelope(running ? "0" : "1", Json::array({record}));
}

Reply RushServer::Join(const Request& request) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto e = events_.find(IntOf(Field(request, "event_id")));
    if (e == events_.end()) return Envelope("1", Json::object());
    Entry(e->second, IntOf(Field(request, "user_id"))).joined = true;
    return Envelope("0", Json::object());
}

Reply RushServer::Push(const Request& request) {
    // The form field carries JSON text. With exceptions turned off, bad text yields a discarded
    // value, which the object check below refuses.
    const Json score = Json::parse(Field(request, "list_score"), nullptr, false);
    if (!score.is_object()) return Envelope("1", Json::object());
    const std::string now = game_.Now();
    std::lock_guard<std::mutex> lock(mutex_);
    auto e = events_.find(IntMember(score, "event_id"));
    // Scores count only while the event runs and for players who joined it.
    if (e == events_.end() || now < e->second.from || !(now < e->second.to))
        return Envelope("1", Json::object());
    // A push from a player who has not joined is refused, yet leaves an entry that Find returns
    // with joined false.
    Player& p = Entry(e->second, IntOf(Field(request, "user_id")));
    if (!p.joined) return Envelope("1", Json::object());
    // A negative score counts as 0 but is still recorded: pushes of 300, 500 and -20 give total
    // 800, best 500 and three entries in pushes.
    const int value = std::max(0, IntMember(score, "score"));
    p.total += value;
    p.best = std::max(p.best, value);
    p.pushes.push_back(value);
    return Envelope("0", Json::object());
}

Reply RushServer::Board(const Request& request, bool best) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto e = events_.find(IntOf(Field(request, "event_id")));
    if (e == events_.end()) return Envelope("0", Json::array());
    // The rows point into the event's map, so the lock must be held until the list is built.
    std::vector<std::pair<int, const Player*>> rows;
    for (const auto& [id, p] : e->second.players)
        if (p.joined) rows.emplace_back(id, &p);
    // The same players can rank differently on the two boards: among the rivals of ScheduleNow, 91
    // leads by total (5200) and 92 by best push (2400). Equal scores stay in user id order,
    // because the map yields ids ascending and the sort is stable.
    const auto scoreOf = [best](const Player& p) { return best ? p.best : p.total; };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const auto& a, const auto& b) { return scoreOf(*a.second) > scoreOf(*b.second); });
    Json list = Json::array();
    int rank = 0;
    for (const auto& [id, p] : rows)
        list.push_back({{"user_id", id},
                        {"score", scoreOf(*p)},
                        {"rank", ++rank},
                        {"fullname", p->fullname},
                        {"avatar_id", p->avatar},
                        {"avatar_frame", p->frame},
                        {"avatar_url", ""},
                        {"is_claimed", p->claimed ? 1 : 0}});
    return Envelope("0", list);
}

// The event id comes from "id" inside the JSON of list_score, unlike Join and Board, which read
// event_id. Claiming sets a flag that the boards report as is_claimed; a repeat gets the same
// answer.
Reply RushServer::Claim(const Request& request) {
    const Json claim = Json::parse(Field(request, "list_score"), nullptr, false);
    std::lock_guard<std::mutex> lock(mutex_);
    auto e = claim.is_object() ? events_.find(IntMember(claim, "id")) : events_.end();
    if (e == events_.end()) return Envelope("1", Json::array());
    Entry(e->second, IntOf(Field(request, "user_id"))).claimed = true;
    return Envelope("0", Json::array());
}

}  // namespace testserver
