#pragma once
// Least form of the mailbox list request ("email_user_get", no fields of its own) and its reply, whose
// data is the list of mails. The mail subsystem replaces both with its own request and mail records.
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "game/startup/APIBase.h"
#include "game/startup/APIResultBase.h"

namespace game {

class APIGetListEmail final : public APIBase {
public:
    static constexpr const char* kProtocol = "email_user_get";
    std::string protocol() const override { return kProtocol; }
};

class APIGetListEmailResult final : public APIResultBase {
public:
    // The mails of the reply's data: a list, or an object holding "datas"; empty otherwise.
    std::vector<engine::Json> datas;

    APIResultBase& Parse(std::string_view json) override;
    // The mails a reply's data text carries.
    static std::vector<engine::Json> ReadDatas(const std::string& data);
};

}  // namespace game
