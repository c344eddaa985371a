// Each request kind's form: its fixed fields once, in order, before the fields its sender appends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/io/Device.h"
#include "game/startup/APIAccountRequests.h"
#include "game/startup/APIGetDataUser.h"
#include "game/startup/APILogin.h"
#include "game/startup/APIPushData.h"
#include "game/startup/APIRequests.h"
#include "tests/game/startup/server/ServerTestKit.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

// Builds requests with APIBase::New and inspects the form each one carries, without starting the
// server. The values come from the stored login keys, the social store, the device and the
// arguments given to New, so a test sets those first and makes the request afterwards. Forms are
// ordered lists of name and value pairs: some tests compare the names, others whole pairs or
// single positions, and a changed field order therefore fails in several places.
Names FieldNames(const APIBase& request) {
    Names names;
    for (const auto& [name, value] : request.GetPostData()) names.push_back(name);
    return names;
}

// make is a function because the kinds take different arguments and must be built inside the test,
// after SetUp has stored the login keys.
struct FormCase {
    const char* kind;
    std::function<std::unique_ptr<APIBase>()> make;
    const char* protocol;
    Names fields;
};

class RequestForm : public servertest::ServerWorld {
protected:
    // The fixed account of 42, "ann" and type 0 is what the later tests expect to find in the
    // forms. It is stored after the base SetUp, so that the base cannot replace it.
    void SetUp() override {
        ServerWorld::SetUp();
        DataLoginUtils::SyncUserId(42);
        DataLoginUtils::SyncUserName("ann");
        DataLoginUtils::SyncLoginType(0);
    }
};

TEST_F(RequestForm, EachKindAppendsItsFixedFieldsOnceInOrder) {
    const Names u3 = {"user_id", "username", "login_type"};
    // An empty list means that the kind adds no field of its own, as with kick, which posts to
    // "team_leave".
    const std::vector<FormCase> cases = {
        {"device login",
         [] { return APIBase::New<APILoginByDevice>(); },
         "user_login_by_device_id",
         {"username", "user_id", "client_info", "device_id"}},
        {"social login",
         [] { return APIBase::New<APILoginByFacebook>(); },
         "user_login_by_cloud_username",
         {"login_type", "username", "fullname", "token", "avatar_url", "user_id", "client_info",
          "basic_info"}},
        {"push",
         [] { return APIBase::New<APIPushData>("{}", 1); },
         "user_sync_data",
         {"user_id", "login_type", "data_sync", "last_time_sync", "is_force_update", "device_id"}},
        {"team list",
         [] { return APIBase::New<APITeamInfoGetList>("[3,4]"); },
         "team_info_get_list",
         {"team_ids"}},
        {"profile", [] { return APIBase::New<APIChangeProfile>(); }, "user_change_profile", u3},
        {"delete", [] { return APIBase::New<APIUserDeleteData>(); }, "user_delete_data", {"user_id"}},
        {"kick", [] { return APIBase::New<APITeamKick>(); }, "team_leave", {}},
        {"profiles", [] { return APIBase::New<APIGetDataUser>(); }, "user_data_get_list_id", {}},
        {"racing",
         [] { return APIBase::New<APIEventRacingGetCurrent>(); },
         "event_racing_get_current",
         {"user_id"}},
        {"rank", [] { return APIBase::New<APIGetRankTeam>(); }, "User_get_rank_team", {}},
        {"version",
         [] { return APIBase::New<APIForceAvarID>(); },
         "user_update_version",
         {"user_id", "need_force", "version"}},
        {"endless", [] { return APIBase::New<APIEventEndless>(); },
         "event_EndlessTreasure_get_event_info_this_week", u3},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto request = c.make();
        EXPECT_EQ(request->_protocol(), c.protocol);
        // The lists must match in length and order, so a field added twice fails as surely as a
        // missing one.
        EXPECT_EQ(FieldNames(*request), c.fields);
    }
}

TEST_F(RequestForm, LoginFieldsComeFromTheLoginKeys) {
    auto request = APIBase::New<APITeamMe>();
    // The sender's field lands behind the three fixed ones, and the number 0 is stored as the text
    // "0".
    request->AddField("page", 0);
    EXPECT_EQ(request->GetPostData(),
              (APIBase::Form{{"user_id", "42"}, {"username", "ann"}, {"login_type", "0"}, {"page", "0"}}));
}

TEST_F(RequestForm, TwoPhaseKindsCarryTheValuesTheyWereGiven) {
    // Stored before the request is made, as the push takes its last_time_sync from here.
    DataLoginUtils::SyncLastTime("2024/03/10 12:00:00");
    const auto push = APIBase::New<APIPushData>(R"({"a":"b"})", 1);
    // The positions follow the push row of the table above: 2 is data_sync, 3 last_time_sync, 4
    // is_force_update and 5 device_id. The save text goes in unchanged, without extra escaping.
    EXPECT_EQ(push->GetPostData()[2], (std::pair<std::string, std::string>{"data_sync", R"({"a":"b"})"}));
    EXPECT_EQ(push->GetPostData()[3].second, "2024/03/10 12:00:00");
    EXPECT_EQ(push->GetPostData()[4].second, "1");
    EXPECT_EQ(push->GetPostData()[5].second, DataLoginUtils::GetDeviceID());
    // The second argument alone decides is_force_update: 1 gives "1" above and 0 gives "0" here.
    EXPECT_EQ(APIBase::New<APIPushData>("{}", 0)->GetPostData()[4].second, "0");
    EXPECT_EQ(APIBase::New<APITeamInfoGetList>("[3,4]")->GetPostData(),
              (APIBase::Form{{"team_ids", "[3,4]"}}));
}

TEST_F(RequestForm, SocialLoginReadsTheSignedInAccountFromTheSocialStore) {
    data->Model().social.fbId("fb-7");
    data->Model().social.fbName("Ann B");
    data->Model().social.fbToken("secret-token");
    data->Model().social.fbAvatarUrl("https://img/a.png");
    const auto request = APIBase::New<APILoginByFacebook>();
    const auto& form = request->GetPostData();
    // SetUp stored login type 0, yet the form says "1", so this kind sends its own type and not
    // the stored one. The username is likewise the social id and not "ann".
    EXPECT_EQ(form[0].second, "1");
    EXPECT_EQ(form[1].second, "fb-7");
    EXPECT_EQ(form[2].second, "Ann B");
    EXPECT_EQ(form[3].second, "secret-token");
    EXPECT_EQ(form[4].second, "https://img/a.png");
    // The user id is still that of the current account, so the social login tells the server which
    // account it comes from.
    EXPECT_EQ(form[5].second, "42");
}

TEST_F(RequestForm, TheVersionNoticeForcesOnlyTheThreeNamedVersions) {
    // The app version is shared by the whole process, so it is put back at the end for the tests
    // that follow.
    const std::string before = engine::Device::AppVersion();
    for (const auto& [version, force] : std::vector<std::pair<std::string, std::string>>{
             {"1.2.6", "1"}, {"1.2.8", "1"}, {"1.2.9", "0"}, {"1.0.0", "0"}}) {
        engine::Device::SetAppVersion(version);
        const auto request = APIBase::New<APIForceAvarID>();
        EXPECT_EQ(request->GetPostData()[1].second, force) << version;
        EXPECT_EQ(request->GetPostData()[2].second, version);
    }
    engine::Device::SetAppVersion(before);
}

TEST_F(RequestForm, VerificationTakesNineCharactersOfTheIdentifierAndRefusesAShortOne) {
    // The form includes ip_address, so a host without one skips the test instead of failing it.
    if (APIVerify::FirstIPv4Address().empty()) GTEST_SKIP() << "this host has no IPv4 address";
    const auto request = APIBase::New<APIVerify>();
    EXPECT_EQ(request->GetPostData()[0], (std::pair<std::string, std::string>{"device_id", "f01234567"}));
    EXPECT_EQ(FieldNames(*request), (Names{"device_id", "ip_address", "device_name"}));
    DataLoginUtils::PlatformDeviceId = [] { return std::string("short"); };
    // "short" has five characters where nine are needed. New itself throws, so the caller never
    // receives a request with a cut identifier.
    EXPECT_THROW(APIBase::New<APIVerify>(), std::runtime_error);
}

}  // namespace
}  // namespace game
