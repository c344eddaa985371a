// The login keys: defaults, the device identifier's rules and the two client descriptions.
#include <gtest/gtest.h>

#include <regex>

#include "engine/io/Device.h"
#include "engine/io/Json.h"
#include "game/core/EventManager.h"
#include "game/data/CredentialStore.h"
#include "game/startup/SocialPlatformManager.h"
#include "tests/game/startup/server/ServerTestKit.h"

namespace game {
namespace {

using servertest::At;

// The tests read and write the login keys directly, over the stored preferences and a clock they
// set themselves, and do not start the local server. They rely on each test beginning with no
// login keys stored.
class LoginKeys : public servertest::ServerWorld {};

// -1 marks a login type that was never chosen, which keeps it apart from 0, the device login.
TEST_F(LoginKeys, AFreshInstallReadsItsDefaults) {
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), -1);
    EXPECT_EQ(DataLoginUtils::SyncUserId(), 0);
    EXPECT_EQ(DataLoginUtils::SyncUserName(), "");
    EXPECT_EQ(DataLoginUtils::SyncAllDatas(), 0);
    EXPECT_EQ(DataLoginUtils::PlayerCountry(), "United States");
    // An empty country counts as not set, so reading it gives the default again.
    DataLoginUtils::PlayerCountry("");
    EXPECT_EQ(DataLoginUtils::PlayerCountry(), "United States");
}

TEST_F(LoginKeys, TheLastSyncTimeDefaultsToTheClockInTheStoredFormat) {
    TimeUtils::SyncServerTime(At("2024/03/05 07:08:09"));
    EXPECT_EQ(DataLoginUtils::SyncLastTime(), "2024/03/05 07:08:09");
    // Unlike the country, an empty sync time is kept as it is: the clock only stands in while
    // nothing has been stored.
    DataLoginUtils::SyncLastTime("");
    EXPECT_EQ(DataLoginUtils::SyncLastTime(), "");
}

TEST_F(LoginKeys, AnUnusablePlatformIdentifierIsReplacedByAGeneratedOne) {
    // The expected form is the platform name followed directly by a version 4 UUID: the third
    // group starts with 4, and the fourth with 8, 9, a or b.
    const std::regex generated(engine::Device::Platform() +
                               "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (const char* platform : {"", "Default", "=", "AndroidDefault"}) {
        // The first id found is stored and then reused, so without this wipe each later case would
        // just read the id of the first.
        engine::Prefs::DeleteAll();
        DataLoginUtils::PlatformDeviceId = [platform] { return std::string(platform); };
        const std::string id = DataLoginUtils::GetDeviceID();
        EXPECT_TRUE(std::regex_match(id, generated)) << "platform " << platform << " gave " << id;
        EXPECT_EQ(DataLoginUtils::GetDeviceID(), id);
    }
    engine::Prefs::DeleteAll();
    DataLoginUtils::PlatformDeviceId = [] { return std::string("abc123"); };
    EXPECT_EQ(DataLoginUtils::GetDeviceID(), "abc123");
    DataLoginUtils::PlatformDeviceId = [] { return std::string("changed"); };
    EXPECT_EQ(DataLoginUtils::GetDeviceID(), "abc123");  // once stored it only changes on request
    DataLoginUtils::CreateNewDeviceID();
    // The platform offers a usable identifier at this point, yet the request for a new id must
    // generate one and not fall back on it.
    EXPECT_TRUE(std::regex_match(DataLoginUtils::GetDeviceID(), generated));
    EXPECT_NE(DataLoginUtils::NewGuid(), DataLoginUtils::NewGuid());
}

TEST_F(LoginKeys, UserNameIsTheSocialIdOnlyForTheSocialLogin) {
    data->Model().social.fbId("fb-9");
    // The device ids are read while the table is built, before any type is set. Only type 1 gives
    // the social id; -1, 0 and even 11 give the device id.
    for (const auto& [type, expected] :
         std::vector<std::pair<int, std::string>>{{-1, DataLoginUtils::GetDeviceID()},
                                                  {0, DataLoginUtils::GetDeviceID()},
                                                  {1, "fb-9"},
                                                  {11, DataLoginUtils::GetDeviceID()}}) {
        DataLoginUtils::SyncLoginType(type);
        EXPECT_EQ(DataLoginUtils::GetUserName(), expected) << type;
    }
}

TEST_F(LoginKeys, ClientInfoHoldsTextsInItsOrder) {
    // The ordered parser keeps the keys as they stand in the text, which the comparison of the key
    // list depends on.
    const auto info = engine::ParseOrderedJsonOrThrow(DataLoginUtils::ClientDataToJson());
    std::vector<std::string> keys;
    for (const auto& [key, value] : info.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"language", "os", "onesignal_token", "onesignal_user_id",
                                              "device_name", "app_version", "country", "city", "time_zone",
                                              "offset"}));
    EXPECT_EQ(info["country"], "United States");
    EXPECT_EQ(info["app_version"], engine::Device::AppVersion());
}

TEST_F(LoginKeys, BasicInfoCarriesGemsLastSyncAndEachMapsCoins) {
    data->m_DataCurrency().CurrentGem(17);
    data->GetDataWorldmap(1).CurrentCoin(230);
    DataLoginUtils::SyncLastTime("2024/03/05 07:08:09");
    // Coins get one key per map, so 230 coins on map 1 become coin_map1. The text is compared
    // whole, which also fixes the order of the fields.
    EXPECT_EQ(DataLoginUtils::BasicDataToJson(),
              R"({"player_gem":17,"last_time_sync":"2024/03/05 07:08:09","coin_map1":230})");
}

TEST_F(LoginKeys, TheSocialTokenStaysOutOfThePreferencesAndThePush) {
    data->Model().social.fbToken("secret-token");
    EXPECT_EQ(data->Model().social.fbToken(), "secret-token");
    EXPECT_EQ(DataSyncUtils::ToJson().find("secret-token"), std::string::npos);
    EXPECT_EQ(DataSyncUtils::ToJsonLite().find("secret-token"), std::string::npos);
    EXPECT_FALSE(engine::Prefs::HasKey("fbToken"));
    // The token is held in the credential store, apart from the preferences, so it is removed here
    // by name.
    CredentialStore::Remove("fbToken");
}

TEST_F(LoginKeys, LogoutForgetsTheSocialFriends) {
    auto* holder = engine::GameObject::Create("SocialPlatformManager")->AddComponent<SocialPlatformManager>();
    // The frame lets the component start up; its manager exists and has been initialised once only
    // after that.
    engine::World::Step(1.f / 60);
    ASSERT_NE(holder->facebookManager(), nullptr);
    EXPECT_EQ(holder->facebookManager()->initCount, 1);
    DataLoginUtils::FBFriendData("[\"a\"]");
    DataLoginUtils::FetchFBFriendData(1);
    // The event is raised on its own, without a full logout, so the clearing must come from a
    // listener of this event.
    EventManager::onLogoutEvent.Raise();
    EXPECT_EQ(DataLoginUtils::FBFriendData(), "");
    EXPECT_EQ(DataLoginUtils::FetchFBFriendData(), 0);
    // With -1 as the fallback, reading 0 proves that the count was written as 0 and not merely
    // deleted.
    EXPECT_EQ(engine::Prefs::GetInt("fb_friends_count", -1), 0);
}

}  // namespace
}  // namespace game
