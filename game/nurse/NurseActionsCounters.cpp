// What NurseMovement does at the desks and counters that hold her or take her tubes: the record desk,
// the lab counter and the evaluation counter, and the sterilizer machines of hospitals 3, 5 and 6.
#include <algorithm>
#include <vector>

#include "game/core/GameSetting.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesCounterTest.h"
#include "game/devices/DevicesEvaluateTest.h"
#include "game/devices/DevicesMedicalRecord.h"
#include "game/devices/DevicesSterilizer.h"
#include "game/devices/SterilizationArea.h"
#include "game/level/GameController.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseDeviceLookup.h"
#include "game/nurse/NurseItemSprites.h"
#include "game/nurse/NurseMovement.h"
#include "game/nurse/NurseSuggest.h"
#include "game/patients/CusController.h"

namespace game {
namespace {

using nurse::kRingHintSeconds;

using nurse::DeviceOf;

DevicesMedicalRecord* Desk() { return dynamic_cast<DevicesMedicalRecord*>(DeviceOf(7)); }

void NotTray() {
    if (GameController* driver = GameController::Instance()) driver->NotTray();
}

const std::vector<engine::Sprite>& SpawnerSprites(std::vector<engine::Sprite> CusController::*list) {
    static const std::vector<engine::Sprite> none;
    const CusController* spawner = CusController::Instance();
    return spawner ? spawner->*list : none;
}

// The image of a finished tube on the tray: its sprite list and entry; no list for an unknown id.
struct TubeImage {
    const std::vector<engine::Sprite>* sprites = nullptr;
    int index = 0;
};

TubeImage ImageOfResult(int r) {
    if (r >= 101 && r <= 105) return {&SpawnerSprites(&CusController::_SpritesTubeFinish), r - 100};
    if (r >= 251 && r <= 255) return {&SpawnerSprites(&CusController::_SpritesTubeEvaluateTest), r - 250};
    if (r >= 351 && r <= 355) return {&SpawnerSprites(&CusController::_SpritesTubeFinish), r - 350};
    return {};
}

// The machine the oldest sterilizer tap was for. A job queued without a press on a machine (the
// tutorial's scripted taps record machine 1 the same way) goes to machine 1.
DevicesSterilizer* SterilizerOfJob() {
    SterilizationArea* area = SterilizationArea::Instance();
    if (!area) return nullptr;
    if (DevicesSterilizer* next = area->NextMachine()) return next;
    return area->_may1.Get();
}

}  // namespace

// --- Record desk (7) ---

void NurseMovement::AtMedicalRecordDesk() {
    DevicesMedicalRecord* desk = Desk();
    if (!desk || !desk->_isWork) {
        SuggestDevice();
        return FailAction();
    }
    if (CheckTrayFull()) {
        FailAction();
        NotTray();
        return;
    }
    LoadMedicalRecord();
    GetMedicalRecords();
}

void NurseMovement::LoadMedicalRecord() {
    isNurseBusy = true;
    const int h = GameSetting::IDHospital();
    SetAnim(0, (h == 3 || h == 5) ? clean2 : clean, true, 1);
    if (DevicesMedicalRecord* desk = Desk()) desk->StartMedicalRecord();
    isNurseReady = false;
}

void NurseMovement::GetMedicalRecords() {
    DevicesMedicalRecord* desk = Desk();
    if (!desk) return;
    SetShowTray(true, true, true, true, true);
    InsMedicine(desk->Id_Medicine, SpawnerSprites(&CusController::_SpritesMedicalRecorde), desk->id_Sick);
    SetShowTray(false, false, false, false, false);
}

void NurseMovement::FinishMedicalRecords() {
    if (isNurseBusy && !isNurseReady) SetAnim(0, idle, true, 1);
    SetShowTray(true, false, false, false, false);
    if (NurseController* controller = NurseController::Instance()) controller->SetPoint();
    isNurseReady = true;
    isNurseBusy = false;
}

// --- Lab counter (10) and evaluation counter (31) ---

engine::Routine NurseMovement::TakeSamplesForTesting(bool) { return TubeCounterVisit(10); }

engine::Routine NurseMovement::TakeSamplesEvaluateTest(bool) { return TubeCounterVisit(31); }

engine::Routine NurseMovement::TubeCounterVisit(int id) {
    const bool lab = id == 10;
    engine::Handle<TubeCounter> counter = dynamic_cast<TubeCounter*>(DeviceOf(id));
    isNurseBusy = true;
    ActionPose(id);
    SetShowTray(false, false, false, false, false);
    co_await engine::WaitForSeconds(0.1f);
    if (!counter || counter->_isWork) {
        FailAction();
        co_return;
    }
    // Tubes go down whatever the counter already holds: it shows the first four and works them all,
    // and a refused tube could never leave her tray.
    bool dropped = false;
    for (int i = 0; i < static_cast<int>(_lstIDMedicine_Tray.size()); ++i) {
        const int item = _lstIDMedicine_Tray[i];
        const bool belongs =
            lab ? (item == DevicesCounterTest::kTest || item == DevicesCounterTest::kEvaluation)
                : (item >= 251 && item <= 255);
        if (!belongs) continue;
        _lstIDMedicine_Tray[i] = 0;
        SetTray(i, {});
        if (auto* testing = dynamic_cast<DevicesCounterTest*>(counter.Get())) {
            testing->StartQTest();
        } else if (auto* evaluation = dynamic_cast<DevicesEvaluateTest*>(counter.Get())) {
            evaluation->StartETest();
            evaluation->Lst_IdOrderNurse.push_back(item);
        }
        dropped = true;
    }
    bool anyResult = false, noRoom = false;
    const std::vector<int> results = counter->Lst_IDMedicine;
    for (int r : results) {
        if (r == 0) continue;
        if (CheckTrayFull()) {
            // Only a visit whose first result finds no room did nothing at all.
            if (!anyResult) noRoom = true;
            anyResult = true;
            continue;
        }
        anyResult = true;
        static const std::vector<engine::Sprite> none;
        const TubeImage image = ImageOfResult(r);
        InsMedicine(r, image.sprites ? *image.sprites : none, image.index);
        counter->ResetQTest(r);
    }
    // One closing routine: the failure pose's own release must not come after a later action began.
    if (noRoom) {
        FailAction();
    } else if (dropped || anyResult) {
        StartRoutine(IELoadDefault(0.1f, false));
    } else {
        SuggestDevice();
        FailAction();
        if (!lab) NotTray();
    }
}

// --- Sterilizers of hospitals 3, 5 (three inputs) and 6 (two inputs) ---

void NurseMovement::SterilizerFinish3Item(bool) { SterilizerFinish(false); }

void NurseMovement::SterilizerFinish2Item(bool) { SterilizerFinish(true); }

void NurseMovement::SterilizerInItem(bool isCheck) { PutIntoSterilizer(isCheck, false, isCheckInItem); }

void NurseMovement::SterilizerIn2Item(bool isCheck) { PutIntoSterilizer(isCheck, true, isCheckInItem2); }

void NurseMovement::SterilizerFinish(bool twoInputs) {
    isAction = false;
    DevicesSterilizer* machine = SterilizerOfJob();
    if (!machine) {
        FailAction();
    } else if (machine->_Min < 1) {
        twoInputs ? SterilizerIn2Item(true) : SterilizerInItem(true);
    } else {
        ActionPose(8);
        twoInputs ? SterilizerIn2Item(false) : SterilizerInItem(false);
        if (machine->_isNurse && !CheckTrayFull()) {
            InsMedicine(machine->ID_ItemFinish, NurseItemSprites::Service());
            machine->NurseTake();
            StartRoutine(IELoadDefault(0.2f, false));
        } else if (!isAction) {
            NotTray();
            FailAction();
        }
    }
    // The tap is used up whether or not anything could be done.
    if (SterilizationArea* area = SterilizationArea::Instance()) area->PopMachine();
}

void NurseMovement::PutIntoSterilizer(bool isCheck, bool twoInputs, bool& putIn) {
    ActionPose(8);
    putIn = false;
    DevicesSterilizer* machine = SterilizerOfJob();
    if (!machine) return FailAction();
    if (machine->_isReady) {
        SuggestDevice();
        return FailAction();
    }
    static const std::vector<int> threeInputs{13, 9, 4}, twoInputsOnly{13, 9};
    const std::vector<int>& inputs = twoInputs ? twoInputsOnly : threeInputs;
    for (int i = 0; i < static_cast<int>(_lstIDMedicine_Tray.size()) && !putIn; ++i) {
        const int item = _lstIDMedicine_Tray[i];
        if (machine->ID_ItemIn != 0 || std::find(inputs.begin(), inputs.end(), item) == inputs.end())
            continue;
        machine->SetSterilizer(item);
        _lstIDMedicine_Tray[i] = 0;
        SetTray(i, {});
        putIn = true;
        StartRoutine(IELoadDefault(0.2f, false));
        SetShowTray(false, false, false, false, false);
    }
    if (!isCheck || putIn) return;
    // The tool stations that supply the inputs.
    static const std::vector<int> threeSuppliers{4, 24, 9}, twoSuppliers{24, 9};
    const std::vector<int>& suppliers = twoInputs ? twoSuppliers : threeSuppliers;
    for (int station : suppliers)
        if (const Devices* device = DeviceOf(station); device && device->isUnlock)
            NurseSuggest::RingAt(station, kRingHintSeconds);
    FailAction();
}

}  // namespace game
