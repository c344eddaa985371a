// Reading the reply envelope and picking the reply kind by endpoint name.
#include <gtest/gtest.h>

#include "game/startup/APIReplyKinds.h"
#include "tests/game/startup/server/ServerTestKit.h"
#include "tests/support/RandomInput.h"

namespace game {
namespace {

// Feeds reply texts to the reply classes and compares the fields they read with expected values.
// The tests go from the common envelope (status, data, msg, msg_params), through the choice of a
// class by endpoint name, to the push and login replies, and end with randomly damaged texts.
// Parse fills an existing object, while _Parse makes the object and returns it. A login reply does
// more than fill fields: it also changes the static clock and the isUserTest flag, which the login
// tests read back.
struct EnvelopeCase {
    const char* what;
    const char* json;
    const char* status;
    const char* data;
    const char* msg;
    const char* msg_params;
    bool object, array, dict, success;
};

TEST(ReplyEnvelope, ReadsEachFieldAndStopsAtTheFirstFault) {
    // An empty expected string means that the field was not read. Text or null in data stops the
    // reading, so msg stays empty although the reply has one. Only the status "0" counts as
    // success: the number 0 becomes "0" and passes, while "00" does not. Success does not depend
    // on the data's kind, as the text row shows. The array row keeps msg_params as text but gets
    // no dictionary, unlike the row with status 2.
    const EnvelopeCase cases[] = {
        {"text status", R"({"status":"0","data":{"a":1},"msg":"ok"})", "0", R"({"a":1})", "ok", "", true,
         false, false, true},
        {"number status 0", R"({"status":0,"data":{}})", "0", "{}", "", "", true, false, false, true},
        {"status 00", R"({"status":"00","data":{}})", "00", "{}", "", "", true, false, false, false},
        {"no status", R"({"data":{}})", "", "{}", "", "", true, false, false, false},
        {"array data", R"({"status":"0","data":[1,2],"msg":"m","msg_params":"{\"x\":\"1\"}"})", "0", "[1,2]",
         "m", R"({"x":"1"})", false, true, false, true},
        {"text data ends the reading", R"({"status":"0","data":"abc","msg":"m","msg_params":"{}"})", "0",
         "abc", "", "", false, false, false, true},
        {"null data ends the reading", R"({"status":"1","data":null,"msg":"m"})", "1", "", "", "", false,
         false, false, false},
        {"params as text", R"({"status":"2","data":{},"msg":"m","msg_params":"{\"n\":\"3\"}"})", "2", "{}",
         "m", R"({"n":"3"})", true, false, true, false},
        {"params as an object", R"({"status":"0","data":{},"msg":"m","msg_params":{"n":"3"}})", "0", "{}",
         "m", "", true, false, false, true},
        {"not an object", R"([1,2])", "", "", "", "", false, false, false, false},
        {"not JSON", "<html>", "", "", "", "", false, false, false, false},
    };
    for (const EnvelopeCase& c : cases) {
        // All rows share the checks below, so the trace tells which row failed.
        SCOPED_TRACE(c.what);
        APIResultBase result;
        result.Parse(c.json);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.data, c.data);
        EXPECT_EQ(result.msg, c.msg);
        EXPECT_EQ(result.msg_params, c.msg_params);
        // At most one of these two holds a value, and neither does when data is text, null or
        // unread.
        EXPECT_EQ(result.dataResponse.has_value(), c.object);
        EXPECT_EQ(result.dataJArray.has_value(), c.array);
        EXPECT_EQ(result.msg_params_dict.has_value(), c.dict);
        EXPECT_EQ(result.IsSucessRequest(), c.success);
    }
}

// msg_params is JSON text inside JSON and is decoded twice: the outer parse turns \"n\" into "n",
// and the inner one then makes the two pairs.
TEST(ReplyEnvelope, MessageParametersBecomeADictionary) {
    APIResultBase result;
    result.Parse(R"({"status":"1","data":{},"msg":"m","msg_params":"{\"n\":\"3\",\"who\":\"Ann\"}"})");
    ASSERT_TRUE(result.msg_params_dict);
    EXPECT_EQ(*result.msg_params_dict, (std::map<std::string, std::string>{{"n", "3"}, {"who", "Ann"}}));
}

TEST(ReplyDispatcher, PicksTheReplyKindByEndpointName) {
    // Names are compared as they are spelled, "user_comfirm_code" and
    // "APIPushScoreEventRacingReulft" included, so correcting one side alone breaks its row. The
    // last three rows, the empty name among them, give the plain APIResultBase.
    const std::pair<const char*, const char*> cases[] = {
        {"user_login_by_device_id", "APILoginResult"},
        {"user_login_by_cloud_username", "APILoginResult"},
        {"user_sync_data", "APIPushDataResult"},
        {"user_change_profile", "APIChangeProfileResult"},
        {"user_comfirm_code", "APIVerifyResult"},
        {"user_data_get_list_id", "APIGetDataUserResult"},
        {"team_leave", "APITeamLeaveResult"},
        {"event_racing_add_multi", "APIPushScoreEventRacingReulft"},
        {"event_EndlessTreasure_get_event_info_this_week", "APIGetDataEventEndless"},
        {"event_getall_config_fs_ios", "APIGetFashionWeekResult"},
        {"event_getall_config_ssp_ios", "APIGetSeasonPassResult"},
        {"team_request_accept", "APIResultBase"},
        {"user_delete_data", "APIResultBase"},
        {"", "APIResultBase"},
    };
    for (const auto& [protocol, kind] : cases) {
        // The one body serves all the kinds. It has a user_id because a login reply without a
        // readable account does not count as success.
        const auto result = APIResultBase::_Parse(R"({"status":"0","data":{"user_id":1}})", protocol);
        EXPECT_STREQ(result->TypeName(), kind) << protocol;
        EXPECT_TRUE(result->IsSucessRequest()) << protocol;
    }
    // The rows above cover only part of the table, so this count has to change whenever an entry
    // is added or removed.
    EXPECT_EQ(APIResultBase::DispatcherSize(), 42u);
}

// Fields are read in turn until one fails. show_choice_popup gives 1, "yes" is no number for
// need_relogin, and so need_relogin keeps 0 and all_data stays empty although the reply has "{}".
// The status belongs to the envelope and was read earlier.
TEST(ReplyDispatcher, PushReplyKeepsWhatItReadBeforeAFault) {
    const auto result = APIPushDataResult::_Parse(
        R"({"status":"1","data":{"show_choice_popup":1,"need_relogin":"yes","all_data":"{}"}})");
    EXPECT_EQ(result->showChoicePopup, 1);
    EXPECT_EQ(result->needReLogin, 0);
    EXPECT_EQ(result->allDatas, "");
    EXPECT_EQ(result->status, "1");
}

// Adds nothing to ServerWorld but a suite name, and gives the login tests its SetUp and TearDown
// around the static state that a login reply changes.
class LoginReply : public servertest::ServerWorld {};

TEST_F(LoginReply, ReadsTheAccountAndSynchronisesTheClock) {
    const auto result = APILoginResult::_Parse(
        R"({"status":"0","data":{"user_id":7,"fullname":"Ann","all_data":"{}","need_pull":1,"need_force_push":1,)"
        R"("show_choice_popup":1,"need_create_new_device":0,"ref_code":"R7","start_version":"1.0.0",)"
        R"("server_time":"2025/01/02 03:04:05","TestButton":1}})");
    EXPECT_EQ(result->userId, 7);
    EXPECT_EQ(result->fullName, "Ann");
    EXPECT_EQ(result->needPull, 1);
    EXPECT_EQ(result->needForcePush, 1);
    EXPECT_EQ(result->ref_code, "R7");
    ASSERT_TRUE(result->serverTime);
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(*result->serverTime), "2025/01/02 03:04:05");
    EXPECT_TRUE(TimeUtils::useServerTime());
    // The stable clock is compared to the second, so it has to be read right after the parse.
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()), "2025/01/02 03:04:05");
    EXPECT_TRUE(GameSetting::isUserTest);
    // This reply has no user_id, yet its TestButton is still applied and clears the flag that the
    // first reply set.
    APILoginResult::_Parse(R"({"status":"0","data":{"TestButton":0}})");
    EXPECT_FALSE(GameSetting::isUserTest);
}

TEST_F(LoginReply, WithoutAValidServerTimeTheClockStaysOnTheDeviceUtcTime) {
    // The three bodies have no time at all, a time with dashes instead of slashes, and a number in
    // place of text.
    for (const char* json : {R"({"status":"0","data":{"user_id":7}})",
                             R"({"status":"0","data":{"server_time":"2025-01-02 03:04:05"}})",
                             R"({"status":"0","data":{"server_time":5}})"}) {
        const auto result = APILoginResult::_Parse(json);
        EXPECT_FALSE(result->serverTime) << json;
        EXPECT_FALSE(TimeUtils::useServerTime()) << json;
        // The clock is compared with the system's UTC time. A local time one hour off would drift
        // by 3600 s, far over the 2 s allowed for the run itself.
        const auto drift = TimeUtils::GetStableServerTime() - std::chrono::system_clock::now();
        EXPECT_LT(std::chrono::abs(drift), std::chrono::seconds(2)) << json;
    }
}

// A "0" status whose account cannot be read is no login: taken as one it would push the save as user 0.
TEST_F(LoginReply, AnAccountThatCannotBeReadIsAFailedLogin) {
    // The ids include 2147483648, one above the largest 32-bit int, and 9223372036854775808, one
    // above the largest signed 64-bit value. The last row has a good id but an unreadable
    // need_pull, and that alone refuses the whole account.
    const char* replies[] = {
        R"({"status":"0","data":[1]})",
        R"({"status":"0","data":"not json"})",
        R"({"status":"0","data":{}})",
        R"({"status":"0","data":{"user_id":1e30}})",
        R"({"status":"0","data":{"user_id":-1}})",
        R"({"status":"0","data":{"user_id":2147483648}})",
        R"({"status":"0","data":{"user_id":9223372036854775808}})",
        R"({"status":"0","data":{"user_id":"NaN"}})",
        R"({"status":"0","data":{"user_id":7,"need_pull":1e30}})",
    };
    for (const char* json : replies) {
        const auto result = APILoginResult::_Parse(json);
        EXPECT_FALSE(result->IsSucessRequest()) << json;
    }
    // The largest 32-bit int is still a valid id, which fixes the upper limit exactly.
    EXPECT_TRUE(APILoginResult::_Parse(R"({"status":"0","data":{"user_id":2147483647}})")->IsSucessRequest());
}

TEST_F(LoginReply, AServerTimeOutsideASaneWindowIsNotTaken) {
    // Both times use the slash format that is read elsewhere, so it is the date that gets them
    // refused and not the spelling.
    for (const std::string when : {"4052/01/02 03:04:05", "1899/12/31 23:59:59"}) {
        const auto result =
            APILoginResult::_Parse(R"({"status":"0","data":{"user_id":7,"server_time":")" + when + R"("}})");
        EXPECT_FALSE(result->serverTime) << when;
        EXPECT_FALSE(TimeUtils::useServerTime()) << when;
    }
}

// Replies are outside data: damaged copies of real ones are read or refused, never a crash, and a login
// is taken only with an account read whole.
TEST(ReplyEnvelope, DamagedRepliesAreReadOrRefused) {
    const std::string login =
        R"({"status":"0","data":{"user_id":12,"need_force_push":0,"show_choice_popup":0,"need_pull":0,)"
        R"("first_login_cloud":1,"avatar_id":3,"avatar_frame":2,"full_name":"Ana","server_time":"2026/12/28 10:00:00"},"msg":""})";
    const std::string push =
        R"({"status":"0","data":{"last_time_sync":"2026/12/28 10:00:00","user_id":12},"msg":"ok"})";
    const std::string board =
        R"({"status":"0","data":[{"user_id":1,"score":150,"full_name":"A"},{"user_id":2}],"msg":""})";
    testsupport::RandomInput random(20261228);
    // Each round parses four damaged replies, 8000 in all. Damage may leave a login readable, and
    // then its id must still be above 0; a refused login needs no further check.
    for (int i = 0; i < 2000; ++i) {
        const auto loginReply = APILoginResult::_Parse(random.Mutate(login));
        if (loginReply->IsSucessRequest()) {
            EXPECT_GT(loginReply->userId, 0) << "case " << i;
        }
        // The answers of these three calls are dropped on purpose of the test: reading must merely
        // end without a crash or an escaping exception. The boards go through the dispatcher by
        // endpoint name, so their own reply kinds are used.
        APIPushDataResult::_Parse(random.Mutate(push))->IsSucessRequest();
        APIResultBase::_Parse(random.Mutate(board), "event_emergency_get_leaderboard")->IsSucessRequest();
        APIResultBase::_Parse(random.Mutate(board), "event_racing_get_leaderboard")->IsSucessRequest();
    }
}

}  // namespace
}  // namespace game
