#pragma once
// The reply to both logins: the account, the server's instruction about the save, and the server time.
// Reading it synchronises the game clock when the reply carries a valid "server_time".
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/startup/APIResultBase.h"
#include "game/startup/DateTimeUtils.h"

namespace game {

class APILoginResult : public APIResultBase {
public:
    int needForcePush = 0;
    int showChoicePopup = 0;
    int needPull = 0;
    int userId = 0;
    std::string fullName;
    std::string allDatas;
    std::string syncLastTime;
    int needCreateNewDeviceId = 0;
    int firstLoginCloud = 0;
    int reloginAsNew = 0;
    int avatar_id = 0;
    std::string avatar_url;
    std::string ref_code;
    std::string start_version;
    // Only a parsable "server_time": without one the clock keeps running on the device's UTC time.
    std::optional<DateTime> serverTime;
    int avatar_frame = 0;
    int testbutton = 0;

    APILoginResult& Parse(std::string_view json) override;
    const char* TypeName() const override { return "APILoginResult"; }
    // A "0" status is a login only with an account in it: data that cannot be read names no user.
    bool IsSucessRequest() const override { return APIResultBase::IsSucessRequest() && accountRead_; }
    static std::unique_ptr<APILoginResult> _Parse(std::string_view json);

private:
    bool accountRead_ = false;
};

}  // namespace game
