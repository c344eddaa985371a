/*
 * Turns the text of a team reply into records. Each Parse lets its base class read the envelope
 * first and then reads its own part inside ReadOwnKeys, where the helpers throw on a malformed
 * value. A member is assigned only once its whole list or record has been read, so a fault leaves
 * that member as it was, while members assigned earlier in the same reply stay.
 */
#include "game/social/TeamReplies.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {
namespace {

// The JSON text under `key` of an object; a value that is not a text is a fault.
std::string TextKey(const engine::OrderedJson& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) throw std::invalid_argument(std::string("no \"") + key + "\"");
    if (!it->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a JSON text");
    return it->get<std::string>();
}

template <class Record>
std::vector<Record> ReadList(const engine::OrderedJson& array) {
    if (!array.is_array()) throw std::invalid_argument("not a JSON array");
    std::vector<Record> out;
    for (const auto& item : array) out.push_back(item.get<Record>());
    return out;
}

std::shared_ptr<TeamData> ReadTeam(const std::string& text) {
    // Builds a fresh record each time and never writes into one that listeners may already share.
    auto team = std::make_shared<TeamData>();
    *team = engine::ParseOrderedJsonOrThrow(text).get<TeamData>();
    return team;
}

// Members are read before the team, so a bad team text still leaves the member list.
template <class R>
void ReadTeamAndMembers(R& reply, bool emptyMeansNone) {
    if (!reply.dataResponse) return;
    const engine::OrderedJson& data = *reply.dataResponse;
    if (data.contains("mem")) {
        const std::string mem = TextKey(data, "mem");
        // "mem" is a text that holds JSON, hence the second parse. Without `emptyMeansNone` a "{}"
        // here reaches ReadList, which throws because it is no array, and the team after it is not
        // read either.
        if (!emptyMeansNone || mem != "{}")
            reply.memberDatas = ReadList<MemberData>(engine::ParseOrderedJsonOrThrow(mem));
    }
    if (!data.contains("team_info")) return;  // a refusal's data: no team
    const std::string team = TextKey(data, "team_info");
    // Where "{}" is read as a team, the record keeps its defaults: id 0 and join_status -1, so
    // IsJoined() is false.
    if (!emptyMeansNone || team != "{}") reply.teamDatas = ReadTeam(team);
}

}  // namespace

APIResultBase& APITeamMeResult::Parse(std::string_view json) {
    APIResultBase::Parse(json);
    ReadOwnKeys(TypeName(), [&] { ReadTeamAndMembers(*this, false); });
    return *this;
}

APIResultBase& APITeamGetInfoResult::Parse(std::string_view json) {
    APIResultBase::Parse(json);
    ReadOwnKeys(TypeName(), [&] { ReadTeamAndMembers(*this, true); });
    return *this;
}

APIResultBase& TeamListResult::Parse(std::string_view json) {
    APIResultBase::Parse(json);
    ReadOwnKeys(TypeName(), [&] {
        if (dataJArray) teamDatas = ReadList<TeamData>(*dataJArray);
    });
    return *this;
}

APIResultBase& APIPlayersTopCountryResult::Parse(std::string_view json) {
    APIResultBase::Parse(json);
    ReadOwnKeys(TypeName(), [&] {
        // Whole or not at all: a bad row leaves no list, never the rows before it.
        if (dataJArray) memDatas = ReadList<MemberData>(*dataJArray);
    });
    return *this;
}

APIResultBase& APIPlayersTopGlobalResult::Parse(std::string_view json) {
    APIPlayersTopCountryResult::Parse(json);
    // Needs the list the base Parse has just filled; an empty one is left alone. Points of 50, 80,
    // 50 become 80 and then the two 50s in the order they came.
    std::stable_sort(memDatas.begin(), memDatas.end(),
                     [](const MemberData& a, const MemberData& b) { return a.TotalPoint > b.TotalPoint; });
    return *this;
}

APIResultBase& APIGetRankTeamResult::Parse(std::string_view json) {
    APIResultBase::Parse(json);
    ReadOwnKeys(TypeName(), [&] { datas = engine::ParseOrderedJsonOrThrow(data).get<TeamData>(); });
    return *this;
}

APIResultBase& APIGetAchievementDataResult::Parse(std::string_view json) {
    APIResultBase::Parse(json);
    ReadOwnKeys(TypeName(), [&] {
        const engine::OrderedJson records = engine::ParseOrderedJsonOrThrow(data);
        if (!records.is_object()) throw std::invalid_argument("achievements are not a JSON object");
        std::map<int, ModelAchievementData> read;  // kept only when every record reads
        for (const auto& [key, value] : records.items()) {
            if (!value.is_object()) throw std::invalid_argument("achievement " + key + " is not an object");
            ModelAchievementData record;
            // The map key stands in for a missing "id", but the entry is stored under the key in
            // either case: {"7": {"id": 9}} gives entry 7 with ID 9. A key that does not start
            // with a number makes std::stoi throw, which drops the whole set.
            record.ID = value.value("id", std::stoi(key));
            record.Score = value.value("sc", 0);
            record.Level = value.value("lv", 0);
            record.RecommentState = value.value("re", 0);
            read[std::stoi(key)] = record;
        }
        AchievementData = std::move(read);
    });
    return *this;
}

}  // namespace game
