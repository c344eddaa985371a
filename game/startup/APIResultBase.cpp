/*
 * Turns the text of a server reply into a reply object. The protocol string is looked up in a
 * table of factories; a match builds that endpoint's own reply kind, and any other string falls
 * back to the plain envelope. Envelope members are filled in the order status, data, msg,
 * msg_params, so a fault leaves the later ones unset. A fault of the envelope is logged and not
 * thrown on, so the caller gets an object back and has to judge it by its status.
 */
#include "game/startup/APIResultBase.h"

#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/startup/APIReplyKinds.h"

namespace game {
namespace {

constexpr const char* kCategory = "startup";

// A value read as text: a text as itself, null as the empty text, a number or bool as its JSON text.
// An object or an array is not a text and faults.
std::string ValueText(const engine::OrderedJson& value) {
    // Strings are taken before the dump below, because dumping a string would keep its quotes. The
    // text "0" and the number 0 therefore both come out as 0, and true comes out as the text true.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    if (value.is_structured()) throw std::invalid_argument("an object or array where a text was expected");
    return value.dump();
}

// Looks at the first character only and skips no white space. The empty check comes first because
// front() on an empty string is undefined.
bool BeginsWithBrace(const std::string& text) { return !text.empty() && text.front() == '{'; }

using Factory = std::function<std::unique_ptr<APIResultBase>(std::string_view)>;

// Each Kind needs a static _Parse that takes the JSON text and returns a pointer convertible to
// unique_ptr<APIResultBase>; a kind without one fails to compile here.
template <class Kind>
Factory KindFactory() {
    return [](std::string_view json) -> std::unique_ptr<APIResultBase> { return Kind::_Parse(json); };
}

const std::unordered_map<std::string_view, Factory>& Dispatcher() {
    // Built on the first call and kept until the program ends. The keys are views of string
    // literals, so they stay valid as long as the table. Lookup is exact, including case and odd
    // spellings: "User_get_rank_team" matches only with its capital U.
    static const std::unordered_map<std::string_view, Factory> table = {
        {"user_login_by_device_id", KindFactory<APILoginResult>()},
        {"user_login_by_cloud_username", KindFactory<APILoginResult>()},
        {"user_sync_data", KindFactory<APIPushDataResult>()},
        {"user_change_profile", KindFactory<APIChangeProfileResult>()},
        {"user_comfirm_code", KindFactory<APIVerifyResult>()},
        {"user_data_get_list_id", KindFactory<APIGetDataUserResult>()},
        {"email_user_get", KindFactory<APIGetListEmailResult>()},
        {"email_user_check_has_mail", KindFactory<APIHasMailResult>()},
        {"email_user_read", KindFactory<APIEmailReadResult>()},
        {"email_user_claim_gift", KindFactory<APIUserClaimGiftResult>()},
        {"team_create", KindFactory<APICreateTeamResult>()},
        {"team_edit", KindFactory<APITeamEditResult>()},
        {"team_get_info", KindFactory<APITeamGetInfoResult>()},
        {"team_join", KindFactory<APITeamJoinResult>()},
        {"team_leave", KindFactory<APITeamLeaveResult>()},
        {"team_change_leader", KindFactory<APIChangeLeaderTeamResult>()},
        {"team_me", KindFactory<APITeamMeResult>()},
        {"team_offer_join", KindFactory<APITeamOfferJoinResult>()},
        {"team_search", KindFactory<APITeamSearchResult>()},
        {"team_top_country", KindFactory<APITeamTopCountryResult>()},
        {"team_top_global", KindFactory<APITeamTopGlobalResult>()},
        {"user_top_country", KindFactory<APIPlayersTopCountryResult>()},
        {"user_top_global", KindFactory<APIPlayersTopGlobalResult>()},
        {"User_get_rank_team", KindFactory<APIGetRankTeamResult>()},
        {"team_get_achievement_by_user", KindFactory<APIGetAchievementDataResult>()},
        {"event_racing_get_current", KindFactory<APIEventRacingGetCurrentResult>()},
        {"user_join_event_racing", KindFactory<APIUserJoinEventRacingResult>()},
        {"event_racing_add_multi", KindFactory<APIPushScoreEventRacingReulft>()},
        {"event_racing_get_leaderboard", KindFactory<APIGetLeaderBoardCurrentResult>()},
        {"event_racing_get_leaderboard_final", KindFactory<APIGetLeaderBoardFinalResult>()},
        {"event_racing_claiming_reward", KindFactory<APIClaimRankRewardEventRacingResult>()},
        {"event_emergency_get_current", KindFactory<APIEmergencyRushGetCurrentResult>()},
        {"user_join_event_emergency", KindFactory<APIUserJoinEmergencyRushResult>()},
        {"event_emergency_add_multi", KindFactory<APIPushScoreEmergencyRushReulft>()},
        {"event_emergency_get_leaderboard", KindFactory<APIGetLeaderBoardTotalEmergencyRushResult>()},
        {"event_emergency_get_best_score", KindFactory<APIGetLeaderBoardBestEmergencyRushResult>()},
        {"event_emergency_claiming_reward", KindFactory<APIClaimRewardEmergencyRushResult>()},
        {"event_EndlessTreasure_get_event_info_this_week", KindFactory<APIGetDataEventEndless>()},
        {"event_getall_config_fs", KindFactory<APIGetFashionWeekResult>()},
        {"event_getall_config_fs_ios", KindFactory<APIGetFashionWeekResult>()},
        {"event_getall_config_ssp", KindFactory<APIGetSeasonPassResult>()},
        {"event_getall_config_ssp_ios", KindFactory<APIGetSeasonPassResult>()},
    };
    return table;
}

}  // namespace

void LogReplyFault(const char* kind, const char* what) {
    ENGINE_LOG_ERROR(kCategory, "{}: reply not fully read: {}", kind, what);
}

// Members are not cleared first, so a key absent from the reply leaves its member as it was.
APIResultBase& APIResultBase::Parse(std::string_view json) {
    try {
        const engine::OrderedJson root = engine::ParseOrderedJsonOrThrow(json);
        if (!root.is_object()) throw std::invalid_argument("the reply is not a JSON object");
        // IsSucessRequest compares this text with "0". A reply without a status leaves it empty,
        // which counts as a failure.
        if (auto it = root.find("status"); it != root.end()) status = ValueText(*it);
        if (auto it = root.find("data"); it != root.end()) {
            // The server may send data as nested JSON or as a string that holds JSON. Both end up
            // as JSON text here, so one path below reads them.
            data = it->is_structured() ? it->dump() : ValueText(*it);
            if (BeginsWithBrace(data)) {
                dataResponse = engine::ParseOrderedJsonOrThrow(data);
            } else {
                engine::OrderedJson array = engine::ParseOrderedJsonOrThrow(data);
                // A bare value such as 5 parses but is no array, so it faults here: status and the
                // data text are kept, msg stays unread.
                if (!array.is_array())
                    throw std::invalid_argument("\"data\" is neither an object nor an array");
                dataJArray = std::move(array);
            }
        }
        if (auto it = root.find("msg"); it != root.end()) msg = ValueText(*it);
        if (auto it = root.find("msg_params"); it != root.end()) {
            try {
                msg_params = ValueText(*it);
                if (BeginsWithBrace(data)) {
                    const engine::OrderedJson params = engine::ParseOrderedJsonOrThrow(msg_params);
                    // Filled aside and moved in when complete. A value that is not a string throws
                    // from get, and the member then stays unset instead of half filled.
                    std::map<std::string, std::string> dict;
                    for (const auto& [key, value] : params.items()) dict[key] = value.get<std::string>();
                    msg_params_dict = std::move(dict);
                }
            } catch (const std::exception& e) {
                LogReplyFault("msg_params", e.what());
            }
        }
    } catch (const std::exception& e) {
        // TypeName is virtual, so the log names the actual reply kind even though the envelope is
        // read by the base class.
        LogReplyFault(TypeName(), e.what());
    }
    return *this;
}

std::unique_ptr<APIResultBase> APIResultBase::_Parse(std::string_view json) {
    auto result = std::make_unique<APIResultBase>();
    result->Parse(json);
    return result;
}

std::unique_ptr<APIResultBase> APIResultBase::_Parse(std::string_view json, std::string_view protocol) {
    const auto& table = Dispatcher();
    if (auto it = table.find(protocol); it != table.end()) return it->second(json);
    return _Parse(json);
}

// Counts endpoint names, not kinds: the two login endpoints share APILoginResult and count as two.
std::size_t APIResultBase::DispatcherSize() { return Dispatcher().size(); }

}  // namespace game
