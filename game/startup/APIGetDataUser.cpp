/*
 * Turns a list of user ids into JSON array text; a failure while building it is logged and gives
 * the empty array instead of an exception.
 */
#include "game/startup/APIGetDataUser.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace game {

std::string APIGetDataUser::ConvertListIDToJson(const std::vector<int>& ids) {
    try {
        return engine::Json(ids).dump();
    } catch (const std::exception& e) {
        engine::Log::Error("startup", std::string("ConvertListIDToJson: ") + e.what());
        return "[]";
    }
}

}  // namespace game
