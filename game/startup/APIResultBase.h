#pragma once
// Least form of a parsed REST reply envelope: status ("0" is success), data as JSON text, message and
// message parameters. A malformed envelope leaves the fields empty, so the request reads as failed.
#include <string>
#include <string_view>

namespace game {

class APIResultBase {
public:
    virtual ~APIResultBase() = default;

    std::string status;
    std::string msg;
    std::string data;
    std::string msg_params;

    virtual APIResultBase& Parse(std::string_view json);
    virtual bool IsSucessRequest() const { return !status.empty() && status == "0"; }
};

}  // namespace game
