#pragma once
// One team-chat message: a text, a sticker, a help request or a team notice, with the sender's public
// profile and, for help requests, who answered and when it expires. JSON members are the field names.
// Messages are shared by the socket client, the chat screen and the social cache, so lists hold them
// by shared pointer. Times are on the server's clock.
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/startup/DateTimeUtils.h"

namespace game {

enum class MESSAGE_TYPE : int {
    CHAT = -1,
    HEART = 0,
    BOOST = 1,
    GREEN_MSG = 2,
    YELLOW_MSG = 3,
    RED_MSG = 4,
    REQUEST_JOIN = 5,
    MEMBER_JOIN = 6,
    MEMBER_LEFT = 7,
    NEW_RESTAURANT = 8,
    UPGRADE_FULL = 9,
};

struct MessageData {
    std::string msg;
    int user_id = 0;
    std::string fullname;
    int avatar_id = 0;
    std::string avatar_url;
    int avatar_frame = 0;
    int request_id = 0;
    int object_type = 0;
    int request_type = 0;
    int request_number = 0;
    int accepted_number = 0;
    std::string time_request;
    std::string time_expired;
    std::string accepted_users;  // JSON text of an array of user ids (numbers or texts)
    int msg_error = 0;
    int sticker_id = 0;
    int sticker_cate = 0;

    // Parsed once each. Posting time and expiry are cached apart: a row that shows when a request was
    // posted must not fix the expiry that the help buttons test, nor the other way round.
    DateTime timeExpired = DateTimeUtils::MinValue();
    bool parseTime = false;
    DateTime timeRequest = DateTimeUtils::MinValue();
    bool parseTimeRequest = false;

    // The answering user ids as texts (numbers in decimal); empty when there are none or the text is
    // not a JSON array.
    std::vector<std::string> ParseAcceptedUsers() const;
    DateTime GetExpiredTime();
    DateTime GetExpiredTimeRequest();
    // Whether the expiry is not after the game clock's now; a message without one is expired.
    bool IsExpiredMsg();
};

using MessageDataList = std::vector<std::shared_ptr<MessageData>>;

void from_json(const engine::OrderedJson& json, MessageData& message);
void from_json(const engine::Json& json, MessageData& message);

}  // namespace game
