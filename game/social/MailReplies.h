#pragma once
// The reply kinds of the four mail endpoints. Reading never throws: a list reply keeps what it read,
// a has-mail reply keeps 0 in both counts.
#include <vector>

#include "game/social/EmailData.h"
#include "game/social/ReplyKind.h"
#include "game/startup/APIResultBase.h"

namespace game {

class APIGetListEmailResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APIGetListEmailResult)
    std::vector<EmailData> datas;
    APIResultBase& Parse(std::string_view json) override;
};

class APIHasMailResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APIHasMailResult)
    int mailCount = 0;
    int has_show_button = 0;
    APIResultBase& Parse(std::string_view json) override;
};

class APIEmailReadResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APIEmailReadResult)
};

class APIUserClaimGiftResult : public APIResultBase {
public:
    CORVENNA_SOCIAL_REPLY(APIUserClaimGiftResult)
};

}  // namespace game
