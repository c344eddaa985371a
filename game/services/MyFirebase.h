#pragma once
// Least form of the second analytics service's own event call: each event is kept by AnalyticsRecorder
// with its parameters as "name=value" in order, as if the service were ready. Static; main thread only.
#include <string>
#include <utility>
#include <vector>

#include "game/services/AnalyticsRecorder.h"

namespace game {

class MyFirebase {
public:
    static void TrackEvent(const std::string& eventName,
                           const std::vector<std::pair<std::string, std::string>>& parameters) {
        std::vector<std::string> args{eventName};
        for (const auto& [name, value] : parameters) args.push_back(name + "=" + value);
        AnalyticsRecorder::Record({"MyFirebase.TrackEvent", std::move(args)});
    }
};

}  // namespace game
