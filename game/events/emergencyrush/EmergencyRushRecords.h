#pragma once
// The emergency rush's server records and its saved per-event record. Replies are read from the
// envelope's "data"; a value of another kind throws std::invalid_argument naming the member, so a reply
// of another shape is logged by the caller and changes nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace game {

// One schedule of "event_emergency_get_current".
struct EventEndlessLevelConfig {
    int id = 0;
    int id_event = 0;
    int claim_event_id = 0;
    int status = 0;
    std::string time_show_to;
    std::string time_show_from;
    std::string time_from;
    std::string time_to;
    int max_user = 0;

    static EventEndlessLevelConfig FromJson(const engine::OrderedJson& object);
};

// One row of the total board; the best board's rows have the same members.
struct DataItemLeaderBoardTotal {
    int user_id = 0;
    int score = 0;
    int rank = 0;
    std::string fullname;
    int avatar_id = 0;
    int avatar_frame = 0;
    std::string avatar_url;
    int is_claimed = 0;

    static DataItemLeaderBoardTotal FromJson(const engine::OrderedJson& object);
    // The rows of a board reply's "data"; throws when it is not an array of rows.
    static std::vector<DataItemLeaderBoardTotal> ListFromJson(const engine::OrderedJson& array);
};
struct DataItemLeaderBoardBest : DataItemLeaderBoardTotal {};

// The "list_score" of a push and of a claim: one object each.
struct ScroreEventEmergencyRushInfo {
    int event_id = 0;
    int score = 0;
    std::string ToText() const;
};
struct ClaimRewardEmergencyRush {
    int id = 0;
    int check_claim = 0;
    std::string ToText() const;
};

// The saved record of one event, under short member names in this order.
struct ModelEventEmergencyRush {
    int ID = 0;
    int ScoreTotal = 0;
    int ClaimState = 0;
    int ScoreNeedPush = 0;
    int JoinEvent = 0;
    int FirstTimeShowIntro = 0;  // the claim-done mark
    int BestScore = 0;
    int JoinEventLeaderBoard = 0;
    int ClaimRewardBest = 0;
    int ClaimRewardTotal = 0;
    int RankBestScore = 0;
    int RankScoreTotal = 0;

    ModelEventEmergencyRush() = default;
    explicit ModelEventEmergencyRush(int id) : ID(id) {}
    ModelEventEmergencyRush(int id, int bestScore, int scoreTotal, int claimState, int scoreNeedPush,
                            int joinEvent, int rankBest, int rankTotal, int claimBest, int claimTotal,
                            int claimDone);

    engine::OrderedJson ToObject() const;
    static std::optional<ModelEventEmergencyRush> FromObject(const engine::OrderedJson& object);
    bool operator==(const ModelEventEmergencyRush&) const = default;
};

}  // namespace game
