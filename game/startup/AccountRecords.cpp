/*
 * Builds a player's record from six or eleven values and parses its upgrade text into a map on
 * request. The longer constructor delegates to the shorter one, and fields that neither takes keep
 * the defaults given in the class.
 */
#include "game/startup/AccountRecords.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace game {

APIUserDataModel::APIUserDataModel(int coin, int gem, int heart, std::string max_level,
                                   std::string curr_level, std::string type_user)
    : coin(coin),
      gem(gem),
      heart(heart),
      max_level(std::move(max_level)),
      curr_level(std::move(curr_level)),
      type_user(std::move(type_user)) {}

APIUserDataModel::APIUserDataModel(int coin, int gem, int heart, std::string max_level,
                                   std::string curr_level, std::string type_user, std::string email,
                                   std::string birthday, std::string address, std::string last_client_info,
                                   std::string time_last_updated)
    : APIUserDataModel(coin, gem, heart, std::move(max_level), std::move(curr_level), std::move(type_user)) {
    // A delegating constructor cannot also initialize members, so these five are assigned in the
    // body; this-> is needed because each parameter hides the field of the same name.
    this->email = std::move(email);
    this->birthday = std::move(birthday);
    this->address = std::move(address);
    this->last_client_info = std::move(last_client_info);
    this->time_last_updated = std::move(time_last_updated);
}

std::map<std::string, int> APIUserDataModel::UpgradeListDict() const {
    try {
        const engine::Json root = engine::ParseJsonOrThrow(upgrade_list);
        if (!root.is_object()) throw std::invalid_argument("the upgrade list is not a JSON object");
        std::map<std::string, int> out;
        // One value that cannot be read as a number throws, and the entries read so far are
        // dropped with it: {"a":1,"b":"x"} gives an empty map, not one holding a.
        for (const auto& [key, value] : root.items()) out[key] = value.get<int>();
        return out;
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("startup", "upgrade list not read: {}", e.what());
        return {};
    }
}

}  // namespace game
