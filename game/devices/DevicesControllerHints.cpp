// What the HUD's clean-machine boost and the idle hint read of and do to the beds.
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"

namespace game {
namespace {

// The slot must be below beds.size(), as it is not checked here. An empty handle and an object
// without a DevicesBed both give null.
DevicesBed* BedAt(const std::vector<engine::Handle<engine::GameObject>>& beds, std::size_t slot) {
    engine::GameObject* object = beds[slot].Get();
    return object ? object->GetComponent<DevicesBed>() : nullptr;
}

// The nurse cleaning a bed the machine takes over stops and finishes it first.
void FinishNurseCleaning() {
    // Without a nurse or her movement component this does nothing, and the boost still cleans the
    // bed.
    NurseController* nurse = NurseController::Instance();
    if (NurseMovement* walker = nurse ? nurse->nurseMovement.Get() : nullptr)
        walker->UsingBoostClearMachine();
}

}  // namespace

// Returns how many beds were cleaned. Their positions are appended to cleanedAt when it is given;
// the list is not cleared first, so a caller can collect over several calls.
int DevicesController::CleanDirtyBeds(std::vector<engine::Vec3>* cleanedAt) {
    int cleaned = 0;
    for (std::size_t slot = 0; slot < _Devices_Bed.size(); ++slot) {
        DevicesBed* bed = BedAt(_Devices_Bed, slot);
        // Beds that are ready, automatic or still locked are left alone and do not count.
        if (!bed || bed->isReady_Bed || bed->isAutomatic || !bed->isUnlock) continue;
        if (bed->isNurseClearActive) FinishNurseCleaning();
        bed->UsingBoostCleanMachine();
        if (cleanedAt) cleanedAt->push_back(bed->transform().position());
        ++cleaned;
    }
    return cleaned;
}

std::vector<BedHint> DevicesController::HintBeds() {
    // One hint per slot keeps the index equal to the bed's slot: with three slots and the middle
    // one empty, the result still has three entries and the middle one keeps its default values.
    std::vector<BedHint> hints(_Devices_Bed.size());
    for (std::size_t slot = 0; slot < _Devices_Bed.size(); ++slot) {
        DevicesBed* bed = BedAt(_Devices_Bed, slot);
        if (!bed) continue;
        BedHint& hint = hints[slot];
        hint.exists = true;
        hint.isStart_Bed = bed->isStart_Bed;
        hint.isReady_Bed = bed->isReady_Bed;
        hint.isBedClean = bed->isBedClean;
        hint.isBedNotClean = bed->isBedNotClean;
        hint.iscleaning = bed->iscleaning;
        hint.isUnlock = bed->isUnlock;
        hint.object = engine::Handle<engine::GameObject>(bed->gameObject());
        // A patient is reported only once isStart_Bed is set; a bed that merely holds a _cus
        // handle gives no patient hint.
        if (const CusObject* cus = bed->_cus.Get(); cus && bed->isStart_Bed) {
            hint.hasCus = true;
            hint.patient = CusController::HintOf(*cus);
        }
    }
    return hints;
}

engine::GameObject* DevicesController::RingPoint(int deviceId) {
    const Devices* device = GetDevice(deviceId);
    // The point comes from the device itself, not from _ListPointShowRing, and is null for an
    // unknown id.
    return device ? device->_PointShowRing.Get() : nullptr;
}

}  // namespace game
