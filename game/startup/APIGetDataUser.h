#pragma once
// Request for the public profiles of a list of users ("user_data_get_list_id"); the caller adds the
// form field "user_ids". Its reply is the plain envelope.
#include <string>
#include <vector>

#include "game/startup/APIBase.h"

namespace game {

class APIGetDataUser : public APIBase {
public:
    std::string protocol() const override { return "user_data_get_list_id"; }

    // The ids as a JSON array text: [12,40].
    static std::string ConvertListIDToJson(const std::vector<int>& ids);
};

}  // namespace game
