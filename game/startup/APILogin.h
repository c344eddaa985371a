#pragma once
// The two login requests: by this device's identifier, and by the social account (whose id, name,
// token and picture address the sign-in step stored before the request is built). Both build their
// whole form; the reply is APILoginResult.
#include <string>

#include "game/startup/APIBase.h"

namespace game {

class APILoginByDevice : public APIBase {
public:
    std::string protocol() const override { return "user_login_by_device_id"; }
    void InitPostData() override;

private:
    friend class APIBase;
    APILoginByDevice() = default;
};

class APILoginByFacebook : public APIBase {
public:
    std::string protocol() const override { return "user_login_by_cloud_username"; }
    void InitPostData() override;

private:
    friend class APIBase;
    APILoginByFacebook() = default;
};

}  // namespace game
