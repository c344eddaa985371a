#pragma once
// One member or ranked player of the team and leaderboard replies; JSON members are its field names.
// Plain value.
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace game {

struct MemberData {
    int id = 0;
    int star = 0;
    std::string name;
    int avatar_id = 0;  // 999: the social-network picture at avatar_url
    int avatar_frame = 0;
    std::string avatar_url;
    int leader = 0;
    int boost_point = 0;
    int heart_point = 0;
    int team_id = 0;
    int TotalPoint = 0;
    int TotalLevelNormal = 0;
    int TotalLevelEndLess = 0;
    std::string lastTimeSync;
    std::string username;
    int rank = 0;
};

void from_json(const engine::OrderedJson& json, MemberData& member);
void from_json(const engine::Json& json, MemberData& member);

}  // namespace game
