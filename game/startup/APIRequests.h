/*
 * Defines one small request class per row of a table, the rows differing in endpoint and in which
 * login fields go in first. APIBase::New constructs a kind and calls its InitPostData, whose body
 * is the row's third argument. The sender then appends its own fields to the same form, and the
 * endpoint name and form are read off the finished request when it is sent. The helper macros are
 * undefined at the end, so they do not reach files that include this header.
 */
#pragma once
// The request kinds of the game's REST endpoints whose fixed fields are only the login fields (all
// three, the user id alone, or none); their senders append the rest. Kinds that build more of their
// form themselves have their own files (logins, push, team list, verification, version notice).
#include <string>

#include "game/startup/APIBase.h"

// Each use expands to a complete class, closing semicolon included, so the rows below carry none.
// The constructor is private and APIBase a friend, so outside code has to go through New, which
// runs InitPostData; a request built any other way would lack its login fields. Fields is pasted
// in as the body of InitPostData and must be one macro argument: a comma outside parentheses would
// split it.
#define CORVENNA_API_KIND(Name, Endpoint, Fields)                  \
    class Name : public APIBase {                                  \
    public:                                                        \
        std::string protocol() const override { return Endpoint; } \
        void InitPostData() override { Fields }                    \
                                                                   \
    private:                                                       \
        friend class APIBase;                                      \
        Name() = default;                                          \
    };

// The semicolon belongs to the macro because its text becomes a statement in a function body.
// CORVENNA_NONE expands to nothing, which leaves that body empty.
#define CORVENNA_U3 AddLoginFieldsU3();
// With this the form starts as the single field "user_id", and the sender's fields follow it.
#define CORVENNA_U1 AddLoginFieldsU1();
#define CORVENNA_NONE

namespace game {

// This row becomes class APIFriendFaceBookAdd, whose protocol returns
// "friend_add_facebook_friends" and whose form starts with user_id, username and login_type, in
// that order. A sender must not add a field its row already adds: AddField appends without looking
// for the name, so the form would hold it twice.
CORVENNA_API_KIND(APIFriendFaceBookAdd, "friend_add_facebook_friends", CORVENNA_U3)
CORVENNA_API_KIND(APIUserDeleteData, "user_delete_data", CORVENNA_U1)
CORVENNA_API_KIND(APIChangeProfile, "user_change_profile", CORVENNA_U3)
CORVENNA_API_KIND(APIUserChangeProfile, "user_change_profile", CORVENNA_U3)
CORVENNA_API_KIND(APIUserGetAllFriends, "friend_get_all", CORVENNA_U3)
CORVENNA_API_KIND(APITeamRequestSpeedUp, "team_request_wait_speedup", CORVENNA_NONE)
CORVENNA_API_KIND(APIUserInfoGetList, "user_info_get_list", CORVENNA_U3)
CORVENNA_API_KIND(APIUserInfoGetListFB, "user_info_get_list_facebook", CORVENNA_U3)
CORVENNA_API_KIND(APIGetListEmail, "email_user_get", CORVENNA_U3)
CORVENNA_API_KIND(APIHasEmail, "email_user_check_has_mail", CORVENNA_U3)
CORVENNA_API_KIND(APIEmailRead, "email_user_read", CORVENNA_U3)
CORVENNA_API_KIND(APIUserClaimGift, "email_user_claim_gift", CORVENNA_U3)
CORVENNA_API_KIND(APICreateTeam, "team_create", CORVENNA_U3)
CORVENNA_API_KIND(APITeamEdit, "team_edit", CORVENNA_U3)
CORVENNA_API_KIND(APITeamGetInfo, "team_get_info", CORVENNA_U3)
CORVENNA_API_KIND(APITeamJoin, "team_join", CORVENNA_U3)
CORVENNA_API_KIND(APITeamLeave, "team_leave", CORVENNA_U3)
// The kick names the member removed as "user_id", so its sender writes every login field itself.
CORVENNA_API_KIND(APITeamKick, "team_leave", CORVENNA_NONE)
CORVENNA_API_KIND(APIChangeLeaderTeam, "team_change_leader", CORVENNA_NONE)
CORVENNA_API_KIND(APITeamMe, "team_me", CORVENNA_U3)
CORVENNA_API_KIND(APITeamOfferJoin, "team_offer_join", CORVENNA_U3)
CORVENNA_API_KIND(APITeamSearch, "team_search", CORVENNA_U3)
CORVENNA_API_KIND(APITeamTopCountry, "team_top_country", CORVENNA_U3)
CORVENNA_API_KIND(APITeamTopGlobal, "team_top_global", CORVENNA_U3)
CORVENNA_API_KIND(APIPlayersTopCountry, "user_top_country", CORVENNA_U3)
CORVENNA_API_KIND(APIPlayersTopGlobal, "user_top_global", CORVENNA_U3)
CORVENNA_API_KIND(APIGetRankTeam, "User_get_rank_team", CORVENNA_NONE)
CORVENNA_API_KIND(APIGetAchievementData, "team_get_achievement_by_user", CORVENNA_NONE)
CORVENNA_API_KIND(APITeamRequestAccept, "team_request_accept", CORVENNA_U3)
CORVENNA_API_KIND(APITeamRequestReject, "team_request_reject", CORVENNA_U3)
CORVENNA_API_KIND(APIEventRacingGetCurrent, "event_racing_get_current", CORVENNA_U1)
CORVENNA_API_KIND(APIUserJoinEventRacing, "user_join_event_racing", CORVENNA_U1)
CORVENNA_API_KIND(APIPushScoreEventRacing, "event_racing_add_multi", CORVENNA_U1)
CORVENNA_API_KIND(APIGetLeaderBoardCurrent, "event_racing_get_leaderboard", CORVENNA_U1)
CORVENNA_API_KIND(APIGetLeaderBoardFinal, "event_racing_get_leaderboard_final", CORVENNA_U1)
CORVENNA_API_KIND(APIClaimRankRewardEventRacing, "event_racing_claiming_reward", CORVENNA_U1)
CORVENNA_API_KIND(APIEmergencyRushGetCurrent, "event_emergency_get_current", CORVENNA_U1)
CORVENNA_API_KIND(APIUserJoinEmergencyRush, "user_join_event_emergency", CORVENNA_U1)
CORVENNA_API_KIND(APIPushScoreEmergencyRush, "event_emergency_add_multi", CORVENNA_U1)
CORVENNA_API_KIND(APIGetLeaderBoardTotalEmergencyRush, "event_emergency_get_leaderboard", CORVENNA_U1)
CORVENNA_API_KIND(APIGetLeaderBoardBestEmergencyRush, "event_emergency_get_best_score", CORVENNA_U1)
CORVENNA_API_KIND(APIClaimRewardEmergencyRush, "event_emergency_claiming_reward", CORVENNA_U1)
CORVENNA_API_KIND(APIEventEndless, "event_EndlessTreasure_get_event_info_this_week", CORVENNA_U3)
CORVENNA_API_KIND(APIEventPharmaInfo, "event_pharmacy_get_event_info_this_week", CORVENNA_U3)
CORVENNA_API_KIND(APIFashionWeek, "event_getall_config_fs", CORVENNA_NONE)
CORVENNA_API_KIND(APIGetSeasonPass, "event_getall_config_ssp", CORVENNA_NONE)

}  // namespace game

#undef CORVENNA_NONE
#undef CORVENNA_U1
#undef CORVENNA_U3
#undef CORVENNA_API_KIND
