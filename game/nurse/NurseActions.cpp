// What NurseMovement does on arrival at a device: the switch by device id, picking items from the
// stock stations, emptying the tray into the bin, servicing the weather machine, and the action pose
// by device and hospital.
#include <algorithm>
#include <initializer_list>

#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesHarmonic.h"
#include "game/level/GameController.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseDeviceLookup.h"
#include "game/nurse/NurseItemSprites.h"
#include "game/nurse/NurseLog.h"
#include "game/nurse/NurseMovement.h"
#include "game/nurse/NurseSuggest.h"

namespace game {
namespace {

// A squared distance, equal to 0.00001 units. The nurse has to stand practically on the point;
// merely being near a device does not count.
constexpr float kArrivedSq = 1e-10f;

bool In(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

using nurse::DeviceOf;

// With two or three inputs, device 8 uses a different pose row.
bool SterilizerHospital() { return HospitalTraits::SterilizerInputs() > 1; }

// Walk poses of the action pose table: O out, U up, R right, L left; one letter per hospital 1..7.
const char* PoseRow(int id) {
    // The position in the row is the hospital number less one: device 4 in hospital 2 reads the
    // second letter of OURROUU, U, and so walks up.
    if (In(id, {1, 3, 6})) return "OOOOURO";
    if (id == 23) return "OOOOUOO";
    if (In(id, {4, 9})) return "OURROUU";
    if (id == 24) return "OORROUO";
    if (id == 5) return "UROOUOR";
    if (id == 14) return "RLLRRRL";
    if (id == 8) return SterilizerHospital() ? "UUUOURU" : "OUOOORU";
    if (id == 10) return "UUOOOOU";
    if (id == 11) return "UUOUURU";
    if (id == 27) return "OUOROUU";
    if (In(id, {28, 30})) return "OUORRRU";
    if (id == 31) return "OUOOOUU";
    // Null means the device has no pose, and ActionPose then leaves the present animation running.
    return nullptr;
}

}  // namespace

const std::string& NurseMovement::WalkPose(char letter) const {
    switch (letter) {
        case 'U':
            return WalkUp;
        case 'R':
            return WalkRight;
        case 'L':
            return WalkLeft;
        // Takes O and any letter not listed above, so a mistyped row shows the outward pose.
        default:
            return WalkOut;
    }
}

// Reads seven letters without checking the length, so a new row in PoseRow must have exactly one
// for each of the seven hospitals.
void NurseMovement::ActionPose(int id) {
    const char* row = PoseRow(id);
    if (!row) return;
    AniServer(WalkPose(row[0]), WalkPose(row[1]), WalkPose(row[2]), WalkPose(row[3]), WalkPose(row[4]),
              WalkPose(row[5]), WalkPose(row[6]));
}

void NurseMovement::FailAction() { StartRoutine(IELoadNoEvent()); }

void NurseMovement::SuggestDevice() {
    if (NurseSuggest* suggest = _NurseSuggest.Get()) suggest->StartSuggestTimeDevices();
}

// The index in _ListPointDevices is the device id. Counting starts at 1 because 0 is the answer
// for "no device". If two points coincide, the higher id wins.
int NurseMovement::RecogniseDevice() const {
    DevicesController* registry = DevicesController::Instance();
    if (!registry) return 0;
    const engine::Vec3 at = transform().position();
    int found = 0;
    for (int i = 1; i < static_cast<int>(registry->_ListPointDevices.size()); ++i) {
        const engine::GameObject* point = registry->_ListPointDevices[i].Get();
        if (!point) continue;
        const engine::Vec3 d = point->transform().position() - at;
        if (d.x * d.x + d.y * d.y + d.z * d.z < kArrivedSq) found = i;
    }
    return found;
}

// Finds the device from where the nurse stands, not from the trip's target, then hands over to one
// action. Each branch returns, so a single action runs per arrival.
void NurseMovement::LoadNurseTake() {
    if (GameController* driver = GameController::Instance()) driver->OnUserTap();
    const int found = RecogniseDevice();
    // Cleared on each arrival, so a bed number from an earlier trip does not linger at another
    // device.
    idNurseInBed = 0;
    if (found == 0) {
        // Acting again at the previous device from somewhere else would take or serve in the wrong
        // place: end the trip with the plain pause instead.
        ENGINE_LOG_WARNING(kNurseLog, "arrival at no device point (last device {}): no action", iD_Devices);
        StartRoutine(IELoadDefault(0.2f, false));
        return;
    }
    // Stored after the check, so a failed arrival keeps the last good device, which the warning
    // above reports.
    iD_Devices = found;
    const int id = iD_Devices;
    if (In(id, {1, 3, 6, 23, 4, 9, 24, 5})) return PickItem(id);
    if (id == 12) return EmptyTrayAtBin();
    if (id == 14) return ServiceWeather();
    if (id >= 15 && id <= 22) {
        // Devices 15 to 22 are beds 1 to 8; device 18, for example, is bed 4.
        idNurseInBed = id - 14;
        return NurseServe();
    }
    if (id == 13) return CounterCheckup();
    if (id == 25) return NurseServeMedicineStore();
    if (id == 32 || id == 33) return MedicalRobot(id);
    if (id == 7) return AtMedicalRecordDesk();
    if (id == 8) {
        switch (HospitalTraits::SterilizerInputs()) {
            case 3:
                return SterilizerFinish3Item(false);
            case 2:
                return SterilizerFinish2Item(false);
            default:
                return SterilizerFinish1Item(false);
        }
    }
    // The cast drops the routine's handle, which lets a void function return in the same
    // statement.
    if (id == 10) return (void)StartRoutine(TakeSamplesForTesting(false));
    if (id == 31) return (void)StartRoutine(TakeSamplesEvaluateTest(false));
    if (id == 26) return (void)StartRoutine(FinishDevicesWaterVending());
    if (id == 11) return (void)StartRoutine(TakeECG(false));
    if (id == 27) return FinishDevicesOxi(false);
    if (id == 28) return FinishDevicesSepara(false);
    if (id == 30) return DevicesNoCardAnOrder(false);
    // Ids with no branch, such as 2 or 29, still need an ending for the trip.
    FailAction();
}

// Tests run from the station to the tray: can it hand over, has it stock, is there room. Nothing
// is changed until they have passed, so a refused pick leaves tray and stock as they were.
void NurseMovement::PickItem(int id) {
    Devices* device = DeviceOf(id);
    const bool shelf = In(id, {1, 3, 6, 23});
    if (!device || !device->HasNurseAct(Devices::NurseAct::Take)) {
        ENGINE_LOG_WARNING(kNurseLog, "device {} cannot hand over items", id);
        return FailAction();
    }
    if (device->_Min < 1) {
        // The shelf stations 1, 3, 6 and 23 also report to the level; 4, 5, 9 and 24 go straight
        // to the suggestion.
        if (shelf)
            if (GameController* driver = GameController::Instance()) driver->Unfinished();
        SuggestDevice();
        return FailAction();
    }
    if (CheckTrayFull()) {
        FailAction();
        if (GameController* driver = GameController::Instance()) driver->NotTray();
        return;
    }
    ActionPose(id);
    // Tray items have their own numbers, which match the device id except at two stations: 23
    // gives item 16 and 24 gives item 13.
    const int item = id == 23 ? 16 : id == 24 ? 13 : id;
    InsMedicine(item, NurseItemSprites::Service());
    device->RunNurseAct(Devices::NurseAct::Take);
    // The same station next: no idle pose between the two picks.
    NurseController* controller = NurseController::Instance();
    // The emptiness test has to come first, since front() on an empty list is undefined.
    if (controller && !controller->_l_End.empty() && controller->_l_End.front() == controller->intEnd)
        StartRoutine(IELoadDefault(0.01f, true));
    else
        StartRoutine(IELoadDefault(0.2f, false));
}

void NurseMovement::EmptyTrayAtBin() {
    // Item numbers 1 to 19 can be thrown away. IeCleanTray clears by the same range, so change
    // both together; otherwise the bin could open and remove nothing.
    const bool any = std::any_of(_lstIDMedicine_Tray.begin(), _lstIDMedicine_Tray.end(),
                                 [](int item) { return item >= 1 && item <= 19; });
    if (!any) return FailAction();
    StartRoutine(IeCleanTray());
    GameSetting::_CusTrash = true;
    Sound(&AudioManager::PlaySoundClickBin);
}

engine::Routine NurseMovement::IeCleanTray() {
    isNurseBusy = true;
    SetShowTray(false, false, false, false, false);
    const int h = GameSetting::IDHospital();
    SetAnim(0, (h == 2 || h == 6 || h == 7) ? trash1 : trash2, false, 2);
    // A handle, because the bin may be destroyed during the wait below; it is tested again before
    // closing.
    engine::Handle<Devices> bin = DeviceOf(12);
    if (bin) bin->RunNurseAct(Devices::NurseAct::Open);
    co_await engine::WaitForSeconds(0.3f);
    if (bin) bin->RunNurseAct(Devices::NurseAct::Close);
    // Slots are set to 0 and not erased, so the tray keeps its size and slot i still matches
    // picture i. The items stay in the list until the 0.3 s wait is over.
    for (int i = 0; i < static_cast<int>(_lstIDMedicine_Tray.size()); ++i)
        if (_lstIDMedicine_Tray[i] >= 1 && _lstIDMedicine_Tray[i] <= 19) {
            _lstIDMedicine_Tray[i] = 0;
            SetTray(i, {});
        }
    StartRoutine(IELoadDefault(0.05f, false));
}

void NurseMovement::ServiceWeather() {
    // The cast gives null both for a missing device and for one of another type, so one test
    // covers the two. A machine with isWeather unset has nothing to service and ends the trip as a
    // failed action.
    auto* machine = dynamic_cast<DevicesHarmonic*>(DeviceOf(14));
    if (!machine || !machine->isWeather) return FailAction();
    ActionPose(14);
    machine->StartDevicesHarmonic();
    StartRoutine(IELoadDefault(0.2f, false));
}

}  // namespace game
