#pragma once
// Request for the public profiles of a list of users ("user_data_get_list_id"); no login field, the
// caller appends "user_ids".
#include <string>
#include <vector>

#include "game/startup/APIBase.h"

namespace game {

class APIGetDataUser : public APIBase {
public:
    std::string protocol() const override { return "user_data_get_list_id"; }

    // The ids as a JSON array text: [12,40].
    static std::string ConvertListIDToJson(const std::vector<int>& ids);

private:
    friend class APIBase;
    APIGetDataUser() = default;
};

}  // namespace game
