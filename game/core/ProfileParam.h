#pragma once
// A player's public profile as the server sends it; the reading and writing live with the start-up
// subsystem's requests.
#include <string>

namespace game {

struct ChangeProfileParam {
    int avatar_id = 0;
    std::string fullname;
    int avatar_frame = 0;
    std::string avatar_url;
    bool operator==(const ChangeProfileParam&) const = default;
};

}  // namespace game
