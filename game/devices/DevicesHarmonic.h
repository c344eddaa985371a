#pragma once
// The weather machine (device 14): while its weather is on, waiting patients lose patience twice as
// fast. Owned by the hospital object; main thread only.
#include "game/devices/Devices.h"

namespace game {

class DevicesHarmonic : public engine::ComponentOf<DevicesHarmonic, Devices> {
public:
    const char* TypeName() const override { return "DevicesHarmonic"; }

    bool isWeather = false;
};

}  // namespace game
