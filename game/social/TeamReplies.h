#pragma once
// The reply kinds of the team endpoints. Each reads its own part of "data" after the envelope and
// swallows its own faults, keeping the values read so far: a team or member list only from a "data"
// array; a record held as the JSON text under a key of the "data" object; or the whole "data" as one
// record. The endpoint dispatcher builds them by protocol name.
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/daily/ModelAchievementData.h"
#include "game/social/MemberData.h"
#include "game/social/ReplyKind.h"
#include "game/social/TeamData.h"
#include "game/startup/APIResultBase.h"

namespace game {

// Envelope only.
class APICreateTeamResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APICreateTeamResult)
};
class APITeamEditResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APITeamEditResult)
};
class APITeamJoinResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APITeamJoinResult)
};
class APITeamLeaveResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APITeamLeaveResult)
};
class APIChangeLeaderTeamResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APIChangeLeaderTeamResult)
};
class APITeamRequestAcceptResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APITeamRequestAcceptResult)
};
class APITeamRequestRejectResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APITeamRequestRejectResult)
};

// "team_me": "team_info" and "mem" are JSON texts. A "team_info" of "{}" reads as an empty record.
class APITeamMeResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APITeamMeResult)
    std::shared_ptr<TeamData> teamDatas;                 // none until read
    std::optional<std::vector<MemberData>> memberDatas;  // none until read
    APIResultBase& Parse(std::string_view json) override;
};

// "team_get_info": as "team_me", but "{}" stands for no team and no member list.
class APITeamGetInfoResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APITeamGetInfoResult)
    std::shared_ptr<TeamData> teamDatas;
    std::optional<std::vector<MemberData>> memberDatas;
    APIResultBase& Parse(std::string_view json) override;
};

// The team lists: search, suggestions and the two rankings.
class TeamListResult : public APIResultBase {
public:
    std::vector<TeamData> teamDatas;
    APIResultBase& Parse(std::string_view json) override;
};
class APITeamSearchResult : public TeamListResult {
public:
    CORVENNA_SOCIAL_REPLY(APITeamSearchResult)
};
class APITeamOfferJoinResult : public TeamListResult {
public:
    CORVENNA_SOCIAL_REPLY(APITeamOfferJoinResult)
};
class APITeamTopGlobalResult : public TeamListResult {
public:
    CORVENNA_SOCIAL_REPLY(APITeamTopGlobalResult)
};
class APITeamTopCountryResult : public TeamListResult {
public:
    CORVENNA_SOCIAL_REPLY(APITeamTopCountryResult)
};

// The player rankings; the global one is ordered by points, highest first, ties in server order.
class APIPlayersTopCountryResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APIPlayersTopCountryResult)
    std::vector<MemberData> memDatas;
    APIResultBase& Parse(std::string_view json) override;
};
class APIPlayersTopGlobalResult : public APIPlayersTopCountryResult {
public:
    CORVENNA_SOCIAL_REPLY(APIPlayersTopGlobalResult)
    APIResultBase& Parse(std::string_view json) override;
};

// "User_get_rank_team": the player's team with its place.
class APIGetRankTeamResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APIGetRankTeamResult)
    TeamData datas;
    APIResultBase& Parse(std::string_view json) override;
};

// A member's achievements by id, each record under its short keys.
class APIGetAchievementDataResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APIGetAchievementDataResult)
    std::map<int, ModelAchievementData> AchievementData;
    APIResultBase& Parse(std::string_view json) override;
};

}  // namespace game
