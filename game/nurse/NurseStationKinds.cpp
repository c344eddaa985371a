// The stock stations, the bin and the converters as the nurse's actions reach them.
#include "game/devices/DevicesConverters.h"
#include "game/devices/DevicesTools.h"
#include "game/devices/DevicesTrashCan.h"
#include "game/devices/DevicesWater.h"
#include "game/devices/DevicesWaterVending.h"
#include "game/devices/TypeMedicine.h"
#include "game/nurse/NurseDeviceOps.h"

namespace game {
namespace {

// Registers one kind and action name with a handler that calls Op on the device. Op is a template
// argument, so the lambda captures nothing, and it must be a member taking no arguments and
// returning nothing.
template <class K, void (K::*Op)()>
void Wire(const char* kind, const char* op) {
    NurseDeviceOps::Register(kind, op, [](Devices& d) {
        // A device that is not a K makes the cast null, and the action is skipped without a
        // report.
        if (auto* device = dynamic_cast<K*>(&d)) (device->*Op)();
    });
}

// Initialising this constant runs the lambda once, when the program's static objects are set up;
// the returned true only gives it something to hold. Nothing ties a string to the member pointer
// beside it, so renaming a method leaves its registered name as it was, and a changed string must
// match what the lookup side asks for.
const bool kWired = [] {
    Wire<TypeMedicine, &TypeMedicine::StartMedicine>("TypeMedicine", "StartMedicine");
    Wire<DevicesTools, &DevicesTools::StartTools>("DevicesTools", "StartTools");
    Wire<DevicesWater, &DevicesWater::StartWater>("DevicesWater", "StartWater");
    Wire<DevicesTrashCan, &DevicesTrashCan::StartAni>("DevicesTrashCan", "StartAni");
    Wire<DevicesTrashCan, &DevicesTrashCan::OffAni>("DevicesTrashCan", "OffAni");
    using Needles = DevicesNeedlesPasteurize;
    Wire<Needles, &Needles::StartNeedlesPasteurize>("DevicesNeedlesPasteurize", "StartNeedlesPasteurize");
    Wire<Needles, &Needles::TakeNeedlesPasteuriz>("DevicesNeedlesPasteurize", "TakeNeedlesPasteuriz");
    Wire<DevicesOxi, &DevicesOxi::NurseTake>("DevicesOxi", "NurseTake");
    Wire<DevicesOxi, &DevicesOxi::NurseReturn>("DevicesOxi", "NurseReturn");
    Wire<DevicesOxi, &DevicesOxi::StartDevices>("DevicesOxi", "StartDevices");
    Wire<DevicesSepara, &DevicesSepara::NurseTake>("DevicesSepara", "NurseTake");
    Wire<DevicesSepara, &DevicesSepara::StartDevices>("DevicesSepara", "StartDevices");
    Wire<DevicesWaterVending, &DevicesWaterVending::NurseDevicesWaterVending>("DevicesWaterVending",
                                                                            "NurseDevicesWaterVending");
    return true;
}();

}  // namespace
}  // namespace game
