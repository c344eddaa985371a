// JSON reading of the team, member and message records. Servers write ids as numbers or as digit
// texts, and an absent or null member keeps the record's default; any other kind is a fault that the
// reply parse catches.
#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "game/social/MemberData.h"
#include "game/social/MessageData.h"
#include "game/social/TeamData.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

// An absent or null member returns before out is touched. A digit text must be a whole int from
// first to last character: "42" and "-7" are read, while "", " 42", "+42" and a number too large
// for int end in the throw, as does a fraction such as 3.5.
template <class J>
void Read(const J& json, const char* key, int& out) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (it->is_number_integer()) {
        out = it->template get<int>();
        return;
    }
    if (it->is_string()) {
        const std::string text = it->template get<std::string>();
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops without an error at the first character it cannot use, so "12a" gives
        // 12 with end on the "a"; comparing end with the end of the text is what rejects it.
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) {
            out = value;
            return;
        }
    }
    throw std::invalid_argument(std::string("\"") + key + "\" is not a whole number");
}

// This overload takes a value of another kind as its JSON text instead of throwing: the number 42
// becomes "42" and the array [7,9] becomes "[7,9]", which ParseAcceptedUsers can later parse back.
template <class J>
void Read(const J& json, const char* key, std::string& out) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (it->is_string()) {
        out = it->template get<std::string>();
        return;
    }
    // A list of user ids may come as the array itself rather than its text.
    out = it->dump();
}

// Needed because find on a non-object simply finds nothing: without this check a list or a number
// would pass as a record with its defaults untouched.
template <class J>
void RequireObject(const J& json, const char* what) {
    if (!json.is_object()) throw std::invalid_argument(std::string(what) + " is not a JSON object");
}

// The type of the field picks the Read overload, so changing a field between int and string also
// changes which JSON values it accepts. Fields are filled in order, and a throw midway leaves the
// earlier ones already overwritten.
template <class J>
void ReadTeam(const J& j, TeamData& t) {
    RequireObject(j, "team");
    Read(j, "id", t.id);
    Read(j, "name", t.name);
    Read(j, "avatar_id", t.avatar_id);
    Read(j, "type", t.type);
    Read(j, "description", t.description);
    Read(j, "member", t.member);
    Read(j, "request", t.request);
    Read(j, "score", t.score);
    Read(j, "owner_id", t.owner_id);
    Read(j, "total_help_boost", t.total_help_boost);
    Read(j, "total_help_heart", t.total_help_heart);
    Read(j, "join_status", t.join_status);
    Read(j, "require_star", t.require_star);
    Read(j, "idArea", t.idArea);
    Read(j, "rank", t.rank);
}

// Absent members leave the field as it was, so reading into a used record would mix the old
// member's values with the new ones; start from a fresh MemberData.
template <class J>
void ReadMember(const J& j, MemberData& m) {
    RequireObject(j, "member");
    Read(j, "id", m.id);
    Read(j, "star", m.star);
    Read(j, "name", m.name);
    Read(j, "avatar_id", m.avatar_id);
    Read(j, "avatar_frame", m.avatar_frame);
    Read(j, "avatar_url", m.avatar_url);
    Read(j, "leader", m.leader);
    Read(j, "boost_point", m.boost_point);
    Read(j, "heart_point", m.heart_point);
    Read(j, "team_id", m.team_id);
    Read(j, "TotalPoint", m.TotalPoint);
    Read(j, "TotalLevelNormal", m.TotalLevelNormal);
    Read(j, "TotalLevelEndLess", m.TotalLevelEndLess);
    Read(j, "lastTimeSync", m.lastTimeSync);
    Read(j, "username", m.username);
    Read(j, "rank", m.rank);
}

// The two times stay as text here and are parsed by GetExpiredTime and GetExpiredTimeRequest on
// first use. Reading does not reset their parsed flags, so fill a message before calling either
// getter.
template <class J>
void ReadMessage(const J& j, MessageData& m) {
    RequireObject(j, "message");
    Read(j, "msg", m.msg);
    Read(j, "user_id", m.user_id);
    Read(j, "fullname", m.fullname);
    Read(j, "avatar_id", m.avatar_id);
    Read(j, "avatar_url", m.avatar_url);
    Read(j, "avatar_frame", m.avatar_frame);
    Read(j, "request_id", m.request_id);
    Read(j, "object_type", m.object_type);
    Read(j, "request_type", m.request_type);
    Read(j, "request_number", m.request_number);
    Read(j, "accepted_number", m.accepted_number);
    Read(j, "time_request", m.time_request);
    Read(j, "time_expired", m.time_expired);
    Read(j, "accepted_users", m.accepted_users);
    Read(j, "msg_error", m.msg_error);
    Read(j, "sticker_id", m.sticker_id);
    Read(j, "sticker_cate", m.sticker_cate);
}

}  // namespace

// The JSON library finds these overloads by argument lookup, so they must stay in the namespace of
// the records. The ordered and the plain JSON are different types, hence a pair per record over
// one shared template.
void from_json(const engine::OrderedJson& json, TeamData& team) { ReadTeam(json, team); }
void from_json(const engine::Json& json, TeamData& team) { ReadTeam(json, team); }
void from_json(const engine::OrderedJson& json, MemberData& member) { ReadMember(json, member); }
void from_json(const engine::Json& json, MemberData& member) { ReadMember(json, member); }
void from_json(const engine::OrderedJson& json, MessageData& message) { ReadMessage(json, message); }
void from_json(const engine::Json& json, MessageData& message) { ReadMessage(json, message); }

// The list is kept as JSON text and parsed anew on each call: [12,"34"] gives "12" and "34".
// String ids go through get because dump would keep their quotes. Empty text, broken JSON or a
// non-array gives an empty list.
std::vector<std::string> MessageData::ParseAcceptedUsers() const {
    std::vector<std::string> users;
    if (accepted_users.empty()) return users;
    const auto parsed = engine::ParseJson(accepted_users);
    if (!parsed || !parsed->is_array()) return users;
    for (const auto& id : *parsed) users.push_back(id.is_string() ? id.get<std::string>() : id.dump());
    return users;
}

// Parses the text once and keeps the date. The flag is set whether or not the parse succeeds, so
// bad text is not tried again; empty text leaves it unset, so a time filled in later is still
// parsed.
DateTime MessageData::GetExpiredTime() {
    if (!time_expired.empty() && !parseTime) {
        DateTimeUtils::TryParseExact(time_expired, timeExpired);
        parseTime = true;
    }
    return timeExpired;
}

DateTime MessageData::GetExpiredTimeRequest() {
    if (!time_request.empty() && !parseTimeRequest) {
        DateTimeUtils::TryParseExact(time_request, timeRequest);
        parseTimeRequest = true;
    }
    return timeRequest;
}

// The cast drops fractions of a second toward zero, so a message with 0.9 s left already counts as
// expired, while one with exactly 1 s left does not. The clock is the server's time, not the
// device's.
bool MessageData::IsExpiredMsg() {
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(GetExpiredTime() - TimeUtils::GetStableServerTime());
    return left.count() <= 0;
}

}  // namespace game
