#pragma once
// Least form of a team-chat message: only the members the profile refresh reads and writes. The chat
// (teams, chat and mail) replaces it with the full record. Messages are shared by the socket client, the
// chat screen and the social data manager, so lists hold them by shared pointer.
#include <memory>
#include <string>
#include <vector>

namespace game {

struct MessageData {
    int user_id = 0;
    int avatar_id = 0;
    int avatar_frame = 0;
    std::string fullname;
    std::string avatar_url;
};

using MessageDataList = std::vector<std::shared_ptr<MessageData>>;

}  // namespace game
