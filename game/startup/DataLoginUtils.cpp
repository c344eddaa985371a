/*
 * Reads and writes the login, sync and profile values in the preference store, and builds from
 * them two JSON texts about the device and the player's progress. Getters ask DataUtils again on
 * each call, so a value stored by a setter is what the next read sees. The device identifier is
 * made on demand: GetDeviceID fills the SyncDeviceId key when it is empty, and GetUserName falls
 * back on it. Both JSON builders turn a standard exception into a log line and an empty string, so
 * their callers must accept an empty text.
 */
#include "game/startup/DataLoginUtils.h"

#include <sys/utsname.h>

#include <cstdio>
#include <exception>
#include <random>

#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Json.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/JsonText.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

std::string Text(const char* key, const char* fallback = "") { return DataUtils::GetString(key, fallback); }

// Joins the kernel's name and release, as in "Linux 5.10". When uname fails, the platform's name
// takes its place, so the "os" field is still filled.
std::string OsDescription() {
    utsname info{};
    if (uname(&info) != 0) return engine::Device::Platform();
    return std::string(info.sysname) + " " + info.release;
}

// These fixed texts could not tell one device from another, so GetDeviceID generates an identifier
// instead of storing them. The comparison is exact and case-sensitive: "default" would pass.
bool UsablePlatformId(const std::string& id) {
    return !id.empty() && id != "Default" && id != "=" && id != "AndroidDefault";
}

}  // namespace

int DataLoginUtils::SyncUserId() { return DataUtils::GetInt("SyncUserId", 0); }
void DataLoginUtils::SyncUserId(int value) {
    // Stored before the tracking call, which gets no argument: a tracker that reads the id back
    // would otherwise see the previous one.
    DataUtils::SetInt("SyncUserId", value);
    MyFirebaseTracking::SetUserID();
}
std::string DataLoginUtils::SyncUserName() { return Text("SyncUserName"); }
void DataLoginUtils::SyncUserName(const std::string& value) { DataUtils::SetString("SyncUserName", value); }
int DataLoginUtils::SyncLoginType() { return DataUtils::GetInt("SyncLoginType", -1); }
void DataLoginUtils::SyncLoginType(int value) { DataUtils::SetInt("SyncLoginType", value); }
int DataLoginUtils::SyncAllDatas() { return DataUtils::GetInt("SyncAllDatas", 0); }
void DataLoginUtils::SyncAllDatas(int value) { DataUtils::SetInt("SyncAllDatas", value); }
int DataLoginUtils::SyncForceLastDeviceId() { return DataUtils::GetInt("SyncForceLastDeviceId", 0); }
void DataLoginUtils::SyncForceLastDeviceId(int value) { DataUtils::SetInt("SyncForceLastDeviceId", value); }
// The fallback is not stored. While the key is missing, each call formats the server clock anew,
// so two calls can give different texts. Once the key exists its text is returned as it is,
// without checking that it is a valid time.
std::string DataLoginUtils::SyncLastTime() {
    // The exact stored format, whatever the device's culture: the server reads this text back.
    if (!DataUtils::HasKey("SyncLastTime"))
        return DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime());
    return Text("SyncLastTime");
}
void DataLoginUtils::SyncLastTime(const std::string& value) { DataUtils::SetString("SyncLastTime", value); }
std::string DataLoginUtils::SyncFullName() { return Text("SyncFullName"); }
void DataLoginUtils::SyncFullName(const std::string& value) { DataUtils::SetString("SyncFullName", value); }
std::string DataLoginUtils::SyncDeviceId() { return Text("SyncDeviceId"); }
void DataLoginUtils::SyncDeviceId(const std::string& value) { DataUtils::SetString("SyncDeviceId", value); }
int DataLoginUtils::SyncTeamId() { return DataUtils::GetInt("SyncTeamId", 0); }
void DataLoginUtils::SyncTeamId(int value) { DataUtils::SetInt("SyncTeamId", value); }
std::string DataLoginUtils::SyncFacebookId() { return Text("SyncFacebookId"); }
void DataLoginUtils::SyncFacebookId(const std::string& value) {
    DataUtils::SetString("SyncFacebookId", value);
}
std::string DataLoginUtils::SyncFacebookName() { return Text("SyncFacebookName"); }
void DataLoginUtils::SyncFacebookName(const std::string& value) {
    DataUtils::SetString("SyncFacebookName", value);
}
std::string DataLoginUtils::FBFriendData() { return Text("fb_friend_data"); }
void DataLoginUtils::FBFriendData(const std::string& value) { DataUtils::SetString("fb_friend_data", value); }
int DataLoginUtils::FetchFBFriendData() { return DataUtils::GetInt("fetch_fb_friend_data", 0); }
void DataLoginUtils::FetchFBFriendData(int value) { DataUtils::SetInt("fetch_fb_friend_data", value); }
// Emptiness is tested after the read instead of passing a fallback to Text, so a key that exists
// but holds an empty text gives the default country too.
std::string DataLoginUtils::PlayerCountry() {
    std::string country = Text("country");
    return country.empty() ? "United States" : country;
}
void DataLoginUtils::PlayerCountry(const std::string& value) { DataUtils::SetString("country", value); }
std::string DataLoginUtils::PlayerCountryCode() { return Text("countryCode"); }
void DataLoginUtils::PlayerCountryCode(const std::string& value) {
    DataUtils::SetString("countryCode", value);
}
std::string DataLoginUtils::PlayerCity() { return Text("player_city"); }
std::string DataLoginUtils::PlayerTimeZone() { return Text("player_time_zone"); }
std::string DataLoginUtils::PlayerTimeOffset() { return Text("player_time_offset"); }
std::string DataLoginUtils::ReferralCode() { return Text("player_referal_code"); }
void DataLoginUtils::ReferralCode(const std::string& value) {
    DataUtils::SetString("player_referal_code", value);
}
std::string DataLoginUtils::StartVersion() { return Text("Start_Version"); }
void DataLoginUtils::StartVersion(const std::string& value) { DataUtils::SetString("Start_Version", value); }
std::string DataLoginUtils::CurrentVersion() { return Text("Current_Version"); }
void DataLoginUtils::CurrentVersion(const std::string& value) {
    DataUtils::SetString("Current_Version", value);
}
std::string DataLoginUtils::GetOneSignalToken() { return Text("onesignal_token"); }
std::string DataLoginUtils::GetOneSignalUserId() { return Text("onesignal_user_id"); }

// A stored identifier wins without the platform being asked. Otherwise the replaceable
// PlatformDeviceId source is used when one is set, else the engine's. Both branches save through
// SyncDeviceId, and the final read returns what was saved.
std::string DataLoginUtils::GetDeviceID() {
    if (SyncDeviceId().empty()) {
        const std::string platform = PlatformDeviceId ? PlatformDeviceId() : engine::Device::DeviceId();
        if (UsablePlatformId(platform))
            SyncDeviceId(platform);
        else
            CreateNewDeviceID();
    }
    return SyncDeviceId();
}

// Replaces any identifier already stored, so later GetDeviceID calls, and GetUserName for a device
// login, give the new one. A platform named "Android" would make a text of 7 + 36 = 43 characters.
void DataLoginUtils::CreateNewDeviceID() { SyncDeviceId(engine::Device::Platform() + NewGuid()); }

std::string DataLoginUtils::NewGuid() {
    // Seeded once, on the first call, and then shared by later calls, which advance its state
    // without a lock; this relies on the class being used from the main thread.
    static std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    const char* hex = "0123456789abcdef";
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        // The index counts hex digits, not characters, so the hyphens split the 32 digits into
        // groups of 8, 4, 4, 4 and 12.
        if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
        unsigned v = nibble(generator);
        if (i == 12) v = 4;            // version 4: random
        // Keeps the two low random bits and sets the top ones to binary 10, so this digit is 8, 9,
        // a or b. A drawn 14 gives 14 & 3 = 2, then 8 | 2 = 10, written as "a".
        if (i == 16) v = 8 | (v & 3);  // the RFC 4122 variant
        guid += hex[v];
    }
    return guid;
}

// Only login type 1 uses the social id; -1, 0 and other values use the device identifier. A social
// login without a data manager gives an empty name, not the device identifier.
std::string DataLoginUtils::GetUserName() {
    if (std::to_string(SyncLoginType()) == "1") {
        if (DataManager* manager = DataSyncUtils::dataManager()) return manager->Model().social.fbId();
        return {};
    }
    return GetDeviceID();
}

std::string DataLoginUtils::ClientDataToJson() {
    try {
        engine::OrderedJson info = engine::OrderedJson::object();
        info["language"] = engine::Device::SystemLanguage();
        info["os"] = OsDescription();
        info["onesignal_token"] = GetOneSignalToken();
        info["onesignal_user_id"] = GetOneSignalUserId();
        // Device names are free text that users can edit, so emoji are removed before the name
        // goes into the JSON.
        info["device_name"] = GameUtils::RemoveEmoji(engine::Device::DeviceName());
        info["app_version"] = engine::Device::AppVersion();
        info["country"] = PlayerCountry();
        info["city"] = PlayerCity();
        info["time_zone"] = PlayerTimeZone();
        info["offset"] = PlayerTimeOffset();
        return JsonText::Dump(info);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("startup", "client_info not written: {}", e.what());
        return {};
    }
}

std::string DataLoginUtils::BasicDataToJson() {
    try {
        engine::OrderedJson info = engine::OrderedJson::object();
        DataManager* manager = DataSyncUtils::dataManager();
        info["player_gem"] = manager ? manager->m_DataCurrency().CurrentGem() : 0;
        // Before the first accepted sync this is the current server time, not an empty text,
        // because of the fallback in SyncLastTime.
        info["last_time_sync"] = SyncLastTime();
        // Stays 0 without a manager, which keeps the loop from running; its body uses the manager
        // without a null check. Maps count from 1, so a newest map of 3 writes coin_map1,
        // coin_map2 and coin_map3.
        const int newest = manager ? manager->GetNewestMap() : 0;
        for (int map = 1; map <= newest; ++map)
            info["coin_map" + std::to_string(map)] = manager->GetWorldmapCoin(map);
        return JsonText::Dump(info);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("startup", "basic_info not written: {}", e.what());
        return {};
    }
}

}  // namespace game
