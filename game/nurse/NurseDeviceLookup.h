#pragma once
// What the nurse's action files share: the device of this level at an id, and how long the devices
// that could supply a missing item ring. Main thread only.
#include "game/devices/Devices.h"
#include "game/devices/DevicesController.h"

namespace game::nurse {

constexpr float kRingHintSeconds = 4;

inline Devices* DeviceOf(int id) {
    DevicesController* registry = DevicesController::Instance();
    return registry ? registry->GetDevice(id) : nullptr;
}

}  // namespace game::nurse
