#pragma once
// The season pass's analytics event "SeasionPass": the caller's parameters in order, then the player's
// level, hospital and world map (the analytics layer adds the user id). Static; main thread only.
#include <string>
#include <utility>
#include <vector>

namespace game {

class SSPTracking {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    static void TrackSSP(Params parameters);
};

}  // namespace game
