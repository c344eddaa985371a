#pragma once
// The racing event's server records and its saved per-event record. The board rows and the push's
// "list_score" have the emergency rush's members, so they reuse its readers. A reply value of another
// kind throws std::invalid_argument naming the member; the caller logs it and changes nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/events/emergencyrush/EmergencyRushRecords.h"

namespace game {

// One element of "event_racing_get_current".
struct EventRacingConfig {
    int id = 0;
    int id_event = 0;
    int status = 0;
    std::string time_show_to;
    std::string time_show_from;
    std::string time_from;
    std::string time_to;
    int max_user = 0;

    static EventRacingConfig FromJson(const engine::OrderedJson& object);
};

// One row of both racing boards.
struct DataItemLeaderBoard : DataItemLeaderBoardTotal {
    // The rows of a board reply's "data"; throws when it is not an array of rows.
    static std::vector<DataItemLeaderBoard> ListFromJson(const engine::OrderedJson& array);
};

// The first element of a claim reply's "data".
struct ItemRanking {
    int rank = 0;
    int id_event = 0;
    int is_claimed = 0;

    // Element 0 of the array; nullopt for an empty array; throws for one of another shape.
    static std::optional<ItemRanking> FirstOf(const engine::OrderedJson& array);
};

// The push's "list_score": one object.
struct ScroreEventInfo : ScroreEventEmergencyRushInfo {};

// The saved record of one event, under short member names in this order.
struct ModelEventRacingData {
    int ID = 0;
    int Score = 0;
    int ClaimState = 0;
    int ScoreNeedPush = 0;
    int JoinEvent = 0;
    int FirstTimeShowIntro = 0;
    int ClaimBoxRankTop = 0;
    int ScoreOld = 0;
    int JoinEventLeaderBoard = 0;

    ModelEventRacingData() = default;
    explicit ModelEventRacingData(int id) : ID(id) {}
    ModelEventRacingData(int id, int score, int claimState, int scoreNeedPush, int joinEvent,
                         int firsttimeshowintro, int claimbox)
        : ID(id),
          Score(score),
          ClaimState(claimState),
          ScoreNeedPush(scoreNeedPush),
          JoinEvent(joinEvent),
          FirstTimeShowIntro(firsttimeshowintro),
          ClaimBoxRankTop(claimbox) {}

    engine::OrderedJson ToObject() const;
    static std::optional<ModelEventRacingData> FromObject(const engine::OrderedJson& object);
    bool operator==(const ModelEventRacingData&) const = default;
};

}  // namespace game
