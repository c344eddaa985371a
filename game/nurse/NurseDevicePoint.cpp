/*
 * Scans the whole device registry for an id instead of stopping at the first hit, so among
 * duplicates the later device wins. Without a match, `point` keeps the caller's value.
 */
#include "game/nurse/NurseDevicePoint.h"

#include "game/devices/DevicesController.h"

namespace game {

bool NurseDevicePoint::Find(int deviceId, engine::GameObject*& point) {
    DevicesController* registry = DevicesController::Instance();
    if (!registry) return false;
    bool found = false;
    for (std::size_t i = 1; i < registry->_Devices_All.size(); ++i) {
        Devices* device = registry->_Devices_All[i].Get();
        if (device && device->Id_Devices == deviceId) {
            point = device->_PointDevices.Get();
            found = true;
        }
    }
    return found;
}

}  // namespace game
