#pragma once
// A bed of the level (device ids 15..22, bed id = device id - 14): free, occupied or dirty. Owned by
// the hospital object; game time, main thread only.
#include "game/devices/Devices.h"

namespace game {

class DevicesBed : public engine::ComponentOf<DevicesBed, Devices> {
public:
    const char* TypeName() const override { return "DevicesBed"; }

    // Occupied or dirty: no patient can be placed.
    bool isBedNotClean = false;
};

}  // namespace game
