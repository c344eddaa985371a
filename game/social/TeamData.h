#pragma once
// Least form of a team record; the static event hub only carries it. The teams feature replaces it.
#include <string>

namespace game {

struct TeamData {
    int id = 0;
    std::string name;
};

}  // namespace game
