/*
 * Converts the racing event's JSON to and from plain records. Server replies are checked for their
 * outer shape and throw when it is wrong, whereas a saved record that cannot be read comes back as
 * nullopt. The saved record goes both ways through one name list, matched by position with the
 * values written and the fields read.
 */
#include "game/events/racing/RacingRecords.h"

#include <array>
#include <stdexcept>

#include "game/data/RecordJson.h"

namespace game {

EventRacingConfig EventRacingConfig::FromJson(const engine::OrderedJson& object) {
    if (!object.is_object()) throw std::invalid_argument("the event is not an object");
    EventRacingConfig c;
    RecordJson::ReadInto(object, "id", c.id);
    RecordJson::ReadInto(object, "id_event", c.id_event);
    RecordJson::ReadInto(object, "status", c.status);
    RecordJson::ReadInto(object, "time_show_to", c.time_show_to);
    RecordJson::ReadInto(object, "time_show_from", c.time_show_from);
    RecordJson::ReadInto(object, "time_from", c.time_from);
    RecordJson::ReadInto(object, "time_to", c.time_to);
    RecordJson::ReadInto(object, "max_user", c.max_user);
    return c;
}

std::vector<DataItemLeaderBoard> DataItemLeaderBoard::ListFromJson(const engine::OrderedJson& array) {
    if (!array.is_array()) throw std::invalid_argument("the board is not an array");
    // The list is local, so an exception from a later row discards the rows already read and the
    // caller gets no partial board.
    std::vector<DataItemLeaderBoard> rows;
    for (const auto& item : array) {
        DataItemLeaderBoard row;
        // The row type adds no data members, so assigning its base part fills it completely.
        static_cast<DataItemLeaderBoardTotal&>(row) = DataItemLeaderBoardTotal::FromJson(item);
        rows.push_back(row);
    }
    return rows;
}

std::optional<ItemRanking> ItemRanking::FirstOf(const engine::OrderedJson& array) {
    if (!array.is_array()) throw std::invalid_argument("the claim is not an array");
    // An empty array is a valid reply without a claim, unlike a wrong shape, which throws.
    if (array.empty()) return std::nullopt;
    const auto& first = array.front();
    if (!first.is_object()) throw std::invalid_argument("the claim is not an object");
    ItemRanking r;
    RecordJson::ReadInto(first, "rank", r.rank);
    RecordJson::ReadInto(first, "id_event", r.id_event);
    RecordJson::ReadInto(first, "is_claimed", r.is_claimed);
    return r;
}

namespace {
// Position ties each name to a field: index 3 is "scnp" here, ScoreNeedPush in ToObject and
// &r.ScoreNeedPush in FromObject. A reorder must be made in all three places, or values land in
// the wrong fields; a renamed entry no longer matches records saved before.
constexpr std::array<const char*, 9> kNames = {"id",   "sc",   "cs",    "scnp", "je",
                                               "ftsi", "cbrt", "scold", "jelb"};
}  // namespace

engine::OrderedJson ModelEventRacingData::ToObject() const {
    const std::array<int, 9> values = {ID,
                                       Score,
                                       ClaimState,
                                       ScoreNeedPush,
                                       JoinEvent,
                                       FirstTimeShowIntro,
                                       ClaimBoxRankTop,
                                       ScoreOld,
                                       JoinEventLeaderBoard};
    engine::OrderedJson object = engine::OrderedJson::object();
    for (std::size_t i = 0; i < kNames.size(); ++i) object[kNames[i]] = values[i];
    return object;
}

std::optional<ModelEventRacingData> ModelEventRacingData::FromObject(const engine::OrderedJson& object) {
    auto v = RecordJson::Members(object, kNames);
    // Checked before any field is assigned, so a half-filled record is never returned.
    if (!v) return std::nullopt;
    ModelEventRacingData r;
    int* fields[] = {&r.ID,
                     &r.Score,
                     &r.ClaimState,
                     &r.ScoreNeedPush,
                     &r.JoinEvent,
                     &r.FirstTimeShowIntro,
                     &r.ClaimBoxRankTop,
                     &r.ScoreOld,
                     &r.JoinEventLeaderBoard};
    // For example, i = 7 copies the value of "scold" into ScoreOld.
    for (std::size_t i = 0; i < kNames.size(); ++i) *fields[i] = (*v)[i];
    return r;
}

}  // namespace game
