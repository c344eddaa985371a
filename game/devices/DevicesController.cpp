/*
 * Finds devices by id and passes level-wide operations on to them. GetDevice is the single
 * range-checked lookup behind Find and RingPoint, so an unknown id and an empty slot look the same
 * to a caller: null. The loops go over the arrays directly and skip empty handles, because a
 * hospital need not fill every slot. Stations with their own Instance, such as the drugstore and
 * the SOS bay, are reached through it and not through the arrays.
 */
#include "game/devices/DevicesController.h"

#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/devices/DevicesAnOrder.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesCDFI.h"
#include "game/devices/DevicesDrugstores.h"
#include "game/devices/DevicesMedicalRecord.h"
#include "game/devices/DevicesSOS.h"
#include "game/devices/SterilizationArea.h"
#include "game/patients/OrderIds.h"

namespace game {

Devices* DevicesController::GetDevice(int id) const {
    // Ids start at 1, so slot 0 is never handed out: an array of 33 entries serves ids 1 to 32.
    // The size is cast to int so that a negative id is not compared as a large unsigned number.
    if (id <= 0 || id >= static_cast<int>(_Devices_All.size())) return nullptr;
    return _Devices_All[id].Get();
}

engine::GameObject* DevicesController::GetPointDevices(int id) const {
    // The points have their own array and length, so a device can exist without a stop point.
    if (id <= 0 || id >= static_cast<int>(_ListPointDevices.size())) return nullptr;
    return _ListPointDevices[id].Get();
}

void DevicesController::RestartDevices() {
    if (DevicesDrugstores* drugstore = DevicesDrugstores::Instance()) drugstore->LoadInfo();
    LoadInfoSterilization();
    LoadInfoSOS();
    for (const auto& entry : _Devices_All)
        if (Devices* device = entry.Get()) device->LoadInfo();
    // The groups are loaded last, after the devices have reloaded their levels and lock states.
    GameSetting::LoadGroup();
}

void DevicesController::LoadLevelUpDrugstore() {
    if (DevicesDrugstores* drugstore = DevicesDrugstores::Instance()) drugstore->LoadLevelUp();
}

void DevicesController::LoadInfoSOS() {
    if (DevicesSOS* bay = DevicesSOS::Instance()) bay->LoadInfo();
}

void DevicesController::LoadUseBootRobotServiceStart() {
    if (auto* desk = Find<DevicesMedicalRecord>(DeviceIds::kMedicalRecord)) desk->LoadBoostRobotService();
    const bool hospital6 = HospitalTraits::HasMedicalRobots();
    // The two machine branches exclude each other by hospital. A running scan is ended through its
    // normal reset, so its patient is finished and not left waiting at the machine.
    if (auto* imaging = Find<DevicesCDFI>(DeviceIds::kImaging); imaging && !hospital6 && imaging->_isReady)
        imaging->Reset_DevicesCDFI();
    // This machine also counts as busy while _isNurseTake is set, even when _isReady is already
    // false.
    if (auto* machine = Find<DevicesAnOrder>(DeviceIds::kOrderMachine);
        machine && hospital6 && (machine->_isReady || machine->_isNurseTake))
        machine->Reset_Devices();
    if (hospital6)
        if (Devices* evaluation = GetDevice(DeviceIds::kEvaluationCounter)) evaluation->LoadInfo();
    for (int id : {10, 7, 11})
        if (Devices* device = GetDevice(id)) device->LoadInfo();
}

void DevicesController::LoadInfoSterilization() {
    if (SterilizationArea* area = SterilizationArea::Instance()) area->LoadInfo();
}

bool DevicesController::CheckBedSOS() const {
    const DevicesSOS* bay = DevicesSOS::Instance();
    if (!bay) return false;
    // With two beds one clear flag is enough: _SoS1 set and _SoS2 clear gives true. A _MaxSoS
    // other than 1 or 2 gives false.
    if (bay->_MaxSoS == 2) return !(bay->_SoS1 && bay->_SoS2);
    if (bay->_MaxSoS == 1) return !bay->_SoS1;
    return false;
}

bool DevicesController::HaveBed() const {
    for (const auto& entry : _Devices_Bed) {
        engine::GameObject* object = entry.Get();
        if (!object) continue;
        const DevicesBed* bed = object->GetComponent<DevicesBed>();
        // Being unlocked and not marked unclean is the whole test; the search stops at the first
        // bed that passes.
        if (bed && bed->isUnlock && !bed->isBedNotClean) return true;
    }
    return false;
}

void DevicesController::DestroyObjCleanBeds() {
    for (const auto& entry : _Devices_Bed)
        if (engine::GameObject* object = entry.Get())
            if (auto* bed = object->GetComponent<DevicesBed>()) bed->DestroyObjCleanBed();
}

void DevicesController::LoadLevelUpDevices() {
    for (const auto& entry : _Devices_All)
        if (Devices* device = entry.Get()) device->LoadLevelUp();
}

}  // namespace game
