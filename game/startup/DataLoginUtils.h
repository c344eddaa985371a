#pragma once
// The login and sync keys of this device, each one value in the preference store, read and written at
// once (no cache). They are device-local: never pushed with the save, and the wipes of a logout or of
// an applied server save keep the ones the save log lists as kept. Static; main thread.
#include <functional>
#include <string>

namespace game {

class DataLoginUtils {
public:
    static int SyncUserId();
    static void SyncUserId(int value);  // also the analytics user property
    static std::string SyncUserName();
    static void SyncUserName(const std::string& value);
    static int SyncLoginType();  // -1 never logged in, 0 device, 1 social account
    static void SyncLoginType(int value);
    static int SyncAllDatas();
    static void SyncAllDatas(int value);
    static int SyncForceLastDeviceId();
    static void SyncForceLastDeviceId(int value);
    // The last accepted push's time; when missing, the game clock now in the stored format.
    static std::string SyncLastTime();
    static void SyncLastTime(const std::string& value);
    static std::string SyncFullName();
    static void SyncFullName(const std::string& value);
    static std::string SyncDeviceId();
    static void SyncDeviceId(const std::string& value);
    static int SyncTeamId();
    static void SyncTeamId(int value);
    static std::string SyncFacebookId();
    static void SyncFacebookId(const std::string& value);
    static std::string SyncFacebookName();
    static void SyncFacebookName(const std::string& value);
    static std::string FBFriendData();
    static void FBFriendData(const std::string& value);
    static int FetchFBFriendData();
    static void FetchFBFriendData(int value);
    static std::string PlayerCountry();  // "United States" while the stored text is empty
    static void PlayerCountry(const std::string& value);
    static std::string PlayerCountryCode();
    static void PlayerCountryCode(const std::string& value);
    static std::string PlayerCity();
    static std::string PlayerTimeZone();
    static std::string PlayerTimeOffset();
    static std::string ReferralCode();
    static void ReferralCode(const std::string& value);
    static std::string StartVersion();
    static void StartVersion(const std::string& value);
    static std::string CurrentVersion();
    static void CurrentVersion(const std::string& value);
    static std::string GetOneSignalToken();
    static std::string GetOneSignalUserId();

    // The stored device identifier, made on first use from the platform's (or generated when the
    // platform's is unusable); it changes only through CreateNewDeviceID.
    static std::string GetDeviceID();
    // The platform's name followed by a new random GUID (36 characters, hyphenated).
    static void CreateNewDeviceID();
    // The social id when logged in with the social account, else the device identifier.
    static std::string GetUserName();
    static std::string ClientDataToJson();  // "client_info"
    static std::string BasicDataToJson();   // "basic_info"

    static std::string NewGuid();
    // Where the platform's unique device identifier comes from (tests replace it).
    static inline std::function<std::string()> PlatformDeviceId;
};

}  // namespace game
