#pragma once
// The player's team and social sign-in identity (prefix "social"). The sign-in token is not kept here:
// it lives in the protected credential store, never in the synchronised maps or the change log; a
// token an older save kept under "fbToken" is moved there when the text map is read. Owned by the data
// model; main thread only.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class DataSocial : public DataManagerBase {
public:
    static constexpr const char* kTokenKey = "fbToken";
    static constexpr const char* kTokenCredential = "social_sign_in_token";

    std::string StorageKeyPrefix() const override { return "social"; }

    int LogoTeamID() { return GetInt("LogoTeamID", 0); }
    void LogoTeamID(int value) { SetInt("LogoTeamID", value); }
    int TeamID() { return GetInt("TeamID", 0); }
    void TeamID(int value) { SetInt("TeamID", value); }
    std::string teamName() { return GetString("teamName", ""); }
    void teamName(const std::string& value) { SetString("teamName", value); }
    int RewardLoginFB() { return GetInt("RewardLoginFB", 0); }
    void RewardLoginFB(int value) { SetInt("RewardLoginFB", value); }
    std::string fbId() { return GetString("fbId", ""); }
    void fbId(const std::string& value) { SetString("fbId", value); }
    std::string name() { return GetString("name", ""); }
    void name(const std::string& value) { SetString("name", value); }
    std::string fbName() { return GetString("fbName", ""); }
    void fbName(const std::string& value) { SetString("fbName", value); }
    std::string fbAvatarUrl() { return GetString("fbAvatarUrl", ""); }
    void fbAvatarUrl(const std::string& value) { SetString("fbAvatarUrl", value); }

    // The held token, "" when none; writing "" clears it (account deletion does so).
    std::string fbToken();
    void fbToken(const std::string& value);

    // The token key never reaches the maps, whoever writes it.
    using DataManagerBase::GetString;
    using DataManagerBase::SetString;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;

protected:
    void OnStringValuesLoaded() override;
};

}  // namespace game
