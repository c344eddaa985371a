#pragma once
// Request that replaces the player's public profile ("user_change_profile"); the caller adds the
// form field "new_profile" with the profile as JSON. Its reply is the plain envelope.
#include <string>

#include "game/startup/APIBase.h"

namespace game {

class APIChangeProfile : public APIBase {
public:
    std::string protocol() const override { return "user_change_profile"; }
};

}  // namespace game
