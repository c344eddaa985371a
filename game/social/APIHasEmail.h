#pragma once
// Least form of the mailbox check ("email_user_check_has_mail"): no fields of its own; its reply's data
// carries the number of waiting mails. The mailbox subsystem replaces it with the full request.
#include <optional>
#include <string>

#include "engine/io/Json.h"
#include "game/startup/APIBase.h"

namespace game {

class APIHasEmail : public APIBase {
public:
    std::string protocol() const override { return "email_user_check_has_mail"; }

    // The reply data's "mailCount", 0 when the data does not carry one.
    static int MailCount(const std::string& data) {
        const std::optional<engine::Json> json = engine::ParseJson(data);
        if (!json || !json->is_object()) return 0;
        const auto it = json->find("mailCount");
        return it != json->end() && it->is_number_integer() ? it->get<int>() : 0;
    }
};

}  // namespace game
