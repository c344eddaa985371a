#pragma once
// The team record the team replies and the chat connection carry. Its JSON members are its field
// names. Plain value; the event hub and the social cache share records by shared pointer, so one
// stored team is the same object for every listener.
#include <memory>
#include <string>

#include "engine/io/Json.h"

namespace game {

struct TeamData {
    int id = 0;
    std::string name;
    int avatar_id = 1;
    int type = 0;
    std::string description;
    int member = 0;
    int request = 0;
    int score = 0;
    int owner_id = 0;
    int total_help_boost = 0;
    int total_help_heart = 0;
    int join_status = -1;  // 0: the player is a member
    int require_star = 0;
    int idArea = 0;
    int rank = 0;

    bool IsJoined() const { return join_status == 0; }
};

// Reads the members present; missing ones keep their defaults. Throws on a value of the wrong kind.
void from_json(const engine::OrderedJson& json, TeamData& team);
void from_json(const engine::Json& json, TeamData& team);

}  // namespace game
