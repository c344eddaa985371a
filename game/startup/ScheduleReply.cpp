/*
 * Matches the build's version against whole pieces of a comma-separated list, so 1.2 is not found
 * in "1.2.1,1.3".
 */
#include "game/startup/ScheduleReply.h"

#include <sstream>

#include "engine/io/Device.h"

namespace game {

bool ScheduleForThisVersion(const std::string& versions) {
    if (versions.empty()) return true;
    std::stringstream list(versions);
    std::string piece;
    while (std::getline(list, piece, ','))
        if (piece == engine::Device::AppVersion()) return true;
    return false;
}

}  // namespace game
