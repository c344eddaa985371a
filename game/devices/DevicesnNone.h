#pragma once
// A device with no behaviour of its own: a tap only queues a nurse job.
#include "game/devices/Devices.h"

namespace game {

class DevicesnNone final : public engine::ComponentOf<DevicesnNone, Devices> {
public:
    const char* TypeName() const override { return "DevicesnNone"; }
};

}  // namespace game
