#pragma once
// One start-up table load of the configuration manager: its place in the fixed load order and the
// step that reads the table and stores it. Each subsystem adds the loads of the tables it owns.
#include <functional>
#include <vector>

namespace game {

struct ConfigLoad {
    int order = 0;
    std::function<void()> step;
};
using ConfigLoads = std::vector<ConfigLoad>;

}  // namespace game
