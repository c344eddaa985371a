// Lets hospital templates place the registry, the devices and their progress bars.
#include "game/devices/DevicesRegistration.h"

#include "engine/fields/TypeRegistry.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesnNone.h"
#include "game/devices/DoctorController.h"
#include "game/devices/DoctorMovement.h"
#include "game/devices/HeartTime.h"
#include "game/devices/LayerHos.h"

namespace game {

// Runs from this file's own static initialiser and also from DevicesSterilizer.cpp, just before
// that file registers a type based on Devices. C++ does not fix the order in which source files
// initialise their statics, so whichever call comes first does the work and later ones return at
// once.
void RegisterDeviceTypes() {
    // A local static with a constant initialiser has its value before dynamic initialisation
    // starts, so the guard works even when another file's initialiser calls in first.
    static bool done = false;
    if (done) return;
    done = true;
    using engine::TypeRegistry;
    // Devices comes first because the device kinds below name it in Base<Devices>(). Each string
    // is a key of its own: renaming a member leaves the key as it was, while editing the string
    // changes what a template has to say.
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
    // Only the bed's own fields are listed; those shared by all devices come in through
    // Base<Devices>().
    TypeRegistry::Register<DevicesBed>("DevicesBed")
        .Base<Devices>()
        .Field("_animation", &DevicesBed::_animation)
        .Field("_action", &DevicesBed::_action)
        .Field("_empty", &DevicesBed::_empty)
        .Field("_end", &DevicesBed::_end)
        .Field("_reload", &DevicesBed::_reload)
        .Field("Waiting", &DevicesBed::Waiting)
        .Field("IdSick1", &DevicesBed::IdSick1)
        .Field("IdSick2", &DevicesBed::IdSick2)
        .Field("IdSick3", &DevicesBed::IdSick3)
        .Field("IdSick4", &DevicesBed::IdSick4)
        .Field("IdSick5", &DevicesBed::IdSick5)
        .Field("Id_Bed", &DevicesBed::Id_Bed)
        .Field("isBedSoS", &DevicesBed::isBedSoS)
        .Field("_heartTime", &DevicesBed::_heartTime)
        .Field("_testTube", &DevicesBed::_testTube)
        .Field("_OrderOxi", &DevicesBed::_OrderOxi)
        .Field("_ShelfTube", &DevicesBed::_ShelfTube)
        .Field("_OrderEGC", &DevicesBed::_OrderEGC)
        .Field("_ItemEGC", &DevicesBed::_ItemEGC)
        .Field("_SprBed", &DevicesBed::_SprBed)
        .Field("_GrUnlock", &DevicesBed::_GrUnlock)
        .Field("_ActiveAuto", &DevicesBed::_ActiveAuto)
        .Field("_PosOnBed", &DevicesBed::_PosOnBed)
        .Field("_PosOutBed", &DevicesBed::_PosOutBed)
        .Field("_effClean", &DevicesBed::_effClean);
    // Registered without a base, so the registry is not itself a Devices. The order of
    // _Devices_Bed matters: DevicesSOS uses bed ids as indexes into it, so entries 7 and 8 have to
    // be the emergency beds.
    TypeRegistry::Register<DevicesController>("DevicesController")
        .Field("_Devices_Bed", &DevicesController::_Devices_Bed)
        .Field("_Devices_All", &DevicesController::_Devices_All)
        .Field("_ListPointDevices", &DevicesController::_ListPointDevices)
        .Field("_ListPointShowRing", &DevicesController::_ListPointShowRing);
    TypeRegistry::Register<LayerHos>("LayerHos").Field("layer", &LayerHos::layer);
    // The last key, LayerHos, names a member of DoctorController that shares its name with the
    // type registered just above; the two registrations are separate.
    TypeRegistry::Register<DoctorController>("DoctorController")
        .Field("_SpritesDoctor", &DoctorController::_SpritesDoctor)
        .Field("_pON", &DoctorController::_pON)
        .Field("_psDoor", &DoctorController::_psDoor)
        .Field("_poDoor", &DoctorController::_poDoor)
        .Field("_pH0", &DoctorController::_pH0)
        .Field("_pH0_1", &DoctorController::_pH0_1)
        .Field("_pH", &DoctorController::_pH)
        .Field("_pOff", &DoctorController::_pOff)
        .Field("noticeDoctor", &DoctorController::noticeDoctor)
        .Field("lightXuong", &DoctorController::lightXuong)
        .Field("lightGan", &DoctorController::lightGan)
        .Field("lightTim", &DoctorController::lightTim)
        .Field("lightDaDay", &DoctorController::lightDaDay)
        .Field("lightTai", &DoctorController::lightTai)
        .Field("doctorTemplates", &DoctorController::doctorTemplates)
        .Field("_AniDoor", &DoctorController::_AniDoor)
        .Field("_AniDoor2", &DoctorController::_AniDoor2)
        .Field("LayerHos", &DoctorController::LayerHos);
    TypeRegistry::Register<DoctorMovement>("DoctorMovement")
        .Field("_animation", &DoctorMovement::_animation)
        .Field("objEffectBoost", &DoctorMovement::objEffectBoost);
    TypeRegistry::Register<HeartTime>("HeartTime")
        .Field("TimeBar", &HeartTime::TimeBar)
        .Field("TimebarGray", &HeartTime::TimebarGray);
}

namespace {

// The comma operator makes the call and then yields true, so registration happens during static
// initialisation. The constant exists for that side effect, not for its value.
const bool kRegistered = (RegisterDeviceTypes(), true);

}  // namespace
}  // namespace game
