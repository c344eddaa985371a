#pragma once
// The account requests that build more than the login fields: the device verification and the
// forced-version notice. Neither has a sender in the game yet.
#include <string>

#include "game/startup/APIBase.h"

namespace game {

// "user_comfirm_code": part of the device's identifier, its IPv4 address and its name. Building it
// throws std::runtime_error when the identifier is shorter than 24 characters or the host has no IPv4
// address.
class APIVerify : public APIBase {
public:
    std::string protocol() const override { return "user_comfirm_code"; }
    void InitPostData() override;

    static std::string FirstIPv4Address();  // empty when there is none

private:
    friend class APIBase;
    APIVerify() = default;
};

// "user_update_version": whether this app version must update.
class APIForceAvarID : public APIBase {
public:
    std::string protocol() const override { return "user_update_version"; }
    void InitPostData() override;

private:
    friend class APIBase;
    APIForceAvarID() = default;
};

}  // namespace game
