// Lets hospital templates place the registry, the devices and their progress bars.
#include "game/devices/DevicesRegistration.h"

#include "engine/fields/TypeRegistry.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesHarmonic.h"
#include "game/devices/DevicesSOS.h"
#include "game/devices/DevicesnNone.h"
#include "game/devices/HeartTime.h"

namespace game {

void RegisterDeviceTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    using engine::TypeRegistry;
    TypeRegistry::RegisterAbstract<Devices>("Devices")
        .Field("Id_Devices", &Devices::Id_Devices)
        .Field("ID_Order", &Devices::ID_Order)
        .Field("_ID_TableRevenue", &Devices::_ID_TableRevenue)
        .Field("_ID_TableDevices", &Devices::_ID_TableDevices)
        .Field("_Name", &Devices::_Name)
        .Field("LevelUnlock", &Devices::LevelUnlock)
        .Field("_PointDevices", &Devices::_PointDevices)
        .Field("isStart", &Devices::isStart)
        .Field("Eff_Buff", &Devices::Eff_Buff)
        .Field("_PointCheckMask", &Devices::_PointCheckMask)
        .Field("_PointShowRing", &Devices::_PointShowRing)
        .Field("bubbleFirstTimeUse", &Devices::bubbleFirstTimeUse);
    TypeRegistry::Register<DevicesnNone>("DevicesnNone").Base<Devices>();
    TypeRegistry::Register<DevicesBed>("DevicesBed")
        .Base<Devices>()
        .Field("Id_Bed", &DevicesBed::Id_Bed)
        .Field("isBedSoS", &DevicesBed::isBedSoS)
        .Field("_PosOnBed", &DevicesBed::_PosOnBed);
    TypeRegistry::Register<DevicesHarmonic>("DevicesHarmonic").Base<Devices>();
    TypeRegistry::Register<DevicesController>("DevicesController")
        .Field("_Devices_Bed", &DevicesController::_Devices_Bed)
        .Field("_Devices_All", &DevicesController::_Devices_All)
        .Field("_ListPointDevices", &DevicesController::_ListPointDevices)
        .Field("_ListPointShowRing", &DevicesController::_ListPointShowRing);
    TypeRegistry::Register<DevicesSOS>("DevicesSOS")
        .Field("_MaxSoS", &DevicesSOS::_MaxSoS)
        .Field("_PointCusDelay", &DevicesSOS::_PointCusDelay);
    TypeRegistry::Register<HeartTime>("HeartTime")
        .Field("TimeBar", &HeartTime::TimeBar)
        .Field("TimebarGray", &HeartTime::TimebarGray);
}

namespace {

const bool kRegistered = (RegisterDeviceTypes(), true);

}  // namespace
}  // namespace game
