#pragma once
// A bed of the level (device ids 15..22, bed id = device id - 14): free, occupied or dirty. Owned by
// the hospital object; game time, main thread only.
#include "engine/core/GameObject.h"
#include "game/devices/Devices.h"

namespace game {

class DevicesBed : public engine::ComponentOf<DevicesBed, Devices> {
public:
    const char* TypeName() const override { return "DevicesBed"; }

    int Id_Bed = 0;
    // Occupied or dirty: no patient can be placed.
    bool isBedNotClean = false;
    bool isStart_Bed = false;
    bool isReady_Bed = true;
    bool isBedSoS = false;
    bool isCheckOxiFinish = false;
    engine::Handle<engine::GameObject> _PosOnBed;

    // Takes the patient: the bed is busy until it is discharged and cleaned.
    virtual void StartDevicesBed(CusObject* cus);
    // Removes the dirty marker, if any.
    void DestroyObjCleanBed() {}
};

}  // namespace game
