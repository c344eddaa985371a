#include "game/devices/DevicesBed.h"

#include "game/patients/CusObject.h"

namespace game {

void DevicesBed::StartDevicesBed(CusObject* cus) {
    _cus = cus;
    isStart_Bed = true;
    isReady_Bed = false;
    isBedNotClean = true;
}

}  // namespace game
