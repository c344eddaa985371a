#pragma once
// Summary of one save (this device's or the server's) for the local-versus-server choice.
#include <string>

namespace game {

struct StorageData {
    std::string deviceName;
    std::string lastTimeSync;
    int playerGem = 0;
    std::string mapName;
    int levelId = 0;
    int mapId = 0;
    int coins = 0;
    int countUpgrade = 0;
    int NewestHos = 0;
};

}  // namespace game
