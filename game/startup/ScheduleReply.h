#pragma once
// What the season and fashion-week schedule replies share: "[]" or a content id of -1 is "no event",
// a schedule listing other builds' versions is not this build's, and a reply of another shape is logged
// and changes nothing.
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/startup/APIResultBase.h"

namespace game {

// Whether a comma-separated version list names this build; an empty list names every build.
bool ScheduleForThisVersion(const std::string& versions);

// `Config` has FromJson(object), `version`, and the content id `contentId` (-1: no event).
template <class Config, class Load>
void ApplyScheduleReply(const APIResultBase& reply, const char* category, int Config::*contentId,
                        Load&& load) {
    try {
        if (reply.data == "[]") return;
        if (!reply.dataResponse) throw std::invalid_argument("the schedule is neither \"[]\" nor an object");
        const Config config = Config::FromJson(*reply.dataResponse);
        if (config.*contentId == -1) return;
        if (!ScheduleForThisVersion(config.version)) return;
        load(config);
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(category, "schedule reply not applied: {}", e.what());
    }
}

}  // namespace game
