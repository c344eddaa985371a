#pragma once
// Small records kept with the core tables: the keys of one version row, and a device's identity as
// the server sees it. Plain values.
#include <string>
#include <utility>

#include "game/core/TableReader.h"

namespace game {

struct TableVersion {
    int ID = 0;
    std::string State;
    std::string Version;
    std::string ForceUpdate;
    int GemX = 0;
    int ControlThanksfor = 0;
    std::string Title;
    std::string Content;
};
GAME_TABLE_ROW(TableVersion, ID, State, Version, ForceUpdate, GemX, ControlThanksfor, Title, Content)

struct ClassUser {
    ClassUser() = default;
    ClassUser(std::string deviceId, std::string deviceName, std::string ipAddress)
        : DeviceID(std::move(deviceId)), DeviceName(std::move(deviceName)), IPAndress(std::move(ipAddress)) {}

    std::string DeviceID;
    std::string DeviceName;
    std::string IPAndress;
};

}  // namespace game
