/*
 * Converts the emergency rush's records to and from JSON. Server replies are read member by member
 * into fresh structs, and a reply of the wrong kind is refused by an exception before a member is
 * read. Outgoing score and claim entries become JSON text. The saved record goes both ways through
 * one list of short names, which ToObject and FromObject walk by index.
 */
#include "game/events/emergencyrush/EmergencyRushRecords.h"

#include <array>
#include <stdexcept>

#include "game/data/RecordJson.h"

namespace game {

EventEndlessLevelConfig EventEndlessLevelConfig::FromJson(const engine::OrderedJson& object) {
    if (!object.is_object()) throw std::invalid_argument("the schedule is not an object");
    EventEndlessLevelConfig c;
    RecordJson::ReadInto(object, "id", c.id);
    RecordJson::ReadInto(object, "id_event", c.id_event);
    RecordJson::ReadInto(object, "claim_event_id", c.claim_event_id);
    RecordJson::ReadInto(object, "status", c.status);
    RecordJson::ReadInto(object, "time_show_to", c.time_show_to);
    RecordJson::ReadInto(object, "time_show_from", c.time_show_from);
    RecordJson::ReadInto(object, "time_from", c.time_from);
    RecordJson::ReadInto(object, "time_to", c.time_to);
    RecordJson::ReadInto(object, "max_user", c.max_user);
    return c;
}

DataItemLeaderBoardTotal DataItemLeaderBoardTotal::FromJson(const engine::OrderedJson& object) {
    if (!object.is_object()) throw std::invalid_argument("a board row is not an object");
    DataItemLeaderBoardTotal row;
    RecordJson::ReadInto(object, "user_id", row.user_id);
    RecordJson::ReadInto(object, "score", row.score);
    RecordJson::ReadInto(object, "rank", row.rank);
    RecordJson::ReadInto(object, "fullname", row.fullname);
    RecordJson::ReadInto(object, "avatar_id", row.avatar_id);
    RecordJson::ReadInto(object, "avatar_frame", row.avatar_frame);
    RecordJson::ReadInto(object, "avatar_url", row.avatar_url);
    RecordJson::ReadInto(object, "is_claimed", row.is_claimed);
    return row;
}

std::vector<DataItemLeaderBoardTotal> DataItemLeaderBoardTotal::ListFromJson(
    const engine::OrderedJson& array) {
    if (!array.is_array()) throw std::invalid_argument("the board is not an array");
    std::vector<DataItemLeaderBoardTotal> rows;
    // An exception from one bad row leaves the loop and discards the rows already read, so a
    // caller gets the complete board or none of it.
    for (const auto& item : array) rows.push_back(FromJson(item));
    return rows;
}

// Event 3 with a score of 120 becomes {"event_id":3,"score":120}.
std::string ScroreEventEmergencyRushInfo::ToText() const {
    return engine::OrderedJson{{"event_id", event_id}, {"score", score}}.dump();
}

std::string ClaimRewardEmergencyRush::ToText() const {
    return engine::OrderedJson{{"id", id}, {"check_claim", check_claim}}.dump();
}

namespace {
// Slot i here must describe the same member as slot i in the arrays of ToObject and FromObject:
// "bsco" is slot 6, and so is BestScore in both. A name added or moved in one place alone would
// store values under the wrong member.
constexpr std::array<const char*, 12> kNames = {"id",   "sctt", "cs",  "scnp", "je",  "ftsi",
                                                "bsco", "jelb", "crb", "crt",  "rbs", "rbt"};
}  // namespace

// The arguments do not follow the member order: the best score comes second here but seventh in
// the struct. claimDone lands in FirstTimeShowIntro, and JoinEventLeaderBoard has no argument and
// stays 0.
ModelEventEmergencyRush::ModelEventEmergencyRush(int id, int bestScore, int scoreTotal, int claimState,
                                                 int scoreNeedPush, int joinEvent, int rankBest,
                                                 int rankTotal, int claimBest, int claimTotal, int claimDone)
    : ID(id),
      ScoreTotal(scoreTotal),
      ClaimState(claimState),
      ScoreNeedPush(scoreNeedPush),
      JoinEvent(joinEvent),
      FirstTimeShowIntro(claimDone),
      BestScore(bestScore),
      ClaimRewardBest(claimBest),
      ClaimRewardTotal(claimTotal),
      RankBestScore(rankBest),
      RankScoreTotal(rankTotal) {}

engine::OrderedJson ModelEventEmergencyRush::ToObject() const {
    const std::array<int, 12> values = {
        ID,        ScoreTotal,           ClaimState,      ScoreNeedPush,    JoinEvent,     FirstTimeShowIntro,
        BestScore, JoinEventLeaderBoard, ClaimRewardBest, ClaimRewardTotal, RankBestScore, RankScoreTotal};
    engine::OrderedJson object = engine::OrderedJson::object();
    for (std::size_t i = 0; i < kNames.size(); ++i) object[kNames[i]] = values[i];
    return object;
}

// Gives no record when Members yields no values, so a partly filled record is not returned.
std::optional<ModelEventEmergencyRush> ModelEventEmergencyRush::FromObject(
    const engine::OrderedJson& object) {
    auto v = RecordJson::Members(object, kNames);
    if (!v) return std::nullopt;
    ModelEventEmergencyRush r;
    // Pointers into the local record let one loop assign the members by slot.
    int* fields[] = {&r.ID,
                     &r.ScoreTotal,
                     &r.ClaimState,
                     &r.ScoreNeedPush,
                     &r.JoinEvent,
                     &r.FirstTimeShowIntro,
                     &r.BestScore,
                     &r.JoinEventLeaderBoard,
                     &r.ClaimRewardBest,
                     &r.ClaimRewardTotal,
                     &r.RankBestScore,
                     &r.RankScoreTotal};
    for (std::size_t i = 0; i < kNames.size(); ++i) *fields[i] = (*v)[i];
    return r;
}

}  // namespace game
