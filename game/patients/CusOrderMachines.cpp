// The bubble's trips to the machines: a device order sends the bed patient onto its machine and starts
// it, or shows the device-busy suggestion while the machine is taken.
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/devices/DevicesAnOrder.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesCDFI.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesECG.h"
#include "game/devices/DoctorMovement.h"
#include "game/level/ManagerHospital.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"

namespace game {
namespace {

// In world units per second, as GlideTo multiplies it by the frame time.
constexpr float kGlideSpeed = 5;
// A trip that begins this close to its target ends without gliding; the imaging and order machines
// are then not started.
constexpr float kNoGlideDistance = 0.1f;

// The pose and sorting of a patient at one step of a trip, by hospital 1..7.
struct Pose {
    int sorting;       // kKeepSorting leaves the sorting alone
    const char* pose;  // null keeps the pose
};
// A marker value, so no pose can use 1000 as a real sorting order.
constexpr int kKeepSorting = 1000;

// Indexed by hospital number, with entry 0 as the fallback for a number IsBuilt rejects. The array
// therefore needs an entry for each number IsBuilt accepts.
Pose ImagingStart(int h) {
    static constexpr const char* poses[] = {"lay", "lay", "order2", "sit", "sit", "sit", "sit", "lay"};
    return {kKeepSorting, poses[HospitalTraits::IsBuilt(h) ? h : 0]};
}
// Unlike the start pose, this one also sets the sorting. Hospitals 4, 5 and 6 share the default.
Pose ImagingArrival(int h) {
    switch (h) {
        case 1:
            return {-4, "lay"};
        case 2:
            return {-1, "order2"};
        case 3:
            return {-4, "sit"};
        case 7:
            return {0, "lay"};
        default:
            return {0, "sit"};
    }
}
Pose EcgStart(int h) {
    switch (h) {
        case 1:
            return {-5, "order"};
        case 2:
            return {-3, "sit"};
        case 3:
        case 5:
            return {0, "lay"};
        case 6:
            return {-2, "order2"};
        case 7:
            return {-3, "order2"};
        default:
            return {0, "order"};
    }
}
// Repeats the pose of EcgStart except in hospital 7, which starts with "order2" and changes to
// "order" on the machine.
const char* EcgOnMachine(int h) {
    switch (h) {
        case 2:
            return "sit";
        case 3:
        case 5:
            return "lay";
        case 6:
            return "order2";
        default:
            return "order";
    }
}
// Only hospital 6 has a pose of its own. Elsewhere the null pose means Apply changes just the
// sorting.
Pose OrderMachine(int h) { return {-1, h == 6 ? "sit" : nullptr}; }

void Apply(CusObject& cus, Pose pose) {
    if (pose.sorting != kKeepSorting) cus.sortingOrder = pose.sorting;
    if (pose.pose) cus.SetAnim(0, pose.pose, true, 1);
}

// Must run before Apply, as clearing the tracks afterwards would remove the pose just set.
void ClearAnimation(CusObject& cus) {
    cus.currentAnim.clear();
    if (engine::SkeletonAnimation* skeleton = cus._animation.Get())
        if (skeleton->state()) skeleton->state()->ClearTracks();
}

// Takes over the point's scale as well as its position and rotation, whereas SnapTo keeps the
// patient's own scale.
void PutAt(CusObject& cus, const engine::GameObject* point) {
    if (!point) return;
    const engine::Transform& from = point->transform();
    cus.transform().SetWorld(from.position(), from.lossyScale(), from.worldRotationZ());
}

void SnapTo(CusObject& cus, const engine::GameObject* point) {
    if (!point) return;
    const engine::Transform& from = point->transform();
    cus.transform().SetWorld(from.position(), cus.transform().lossyScale(), from.worldRotationZ());
    if (engine::GameObject* effect = cus.effectNewPatient.Get()) effect->SetActive(false);
}

// An exact comparison works because GlideTo and SnapTo place the patient precisely on the point.
// It tells the patient lying on a busy machine from one still waiting for it. A missing point
// counts as a different position.
bool SamePosition(const CusObject& cus, const engine::GameObject* point) {
    return point && cus.transform().position() == point->transform().position();
}

// Stops the doctor's work at the bed and refreshes the blanket once the patient has gone. A
// patient without a bed is allowed.
void LeaveBed(DevicesBed* bed) {
    if (!bed) return;
    if (DoctorMovement* doctor = bed->_doctor.Get()) doctor->StopLoadWork();
    bed->LoadBlanketDevices();
}

}  // namespace

// Only the first order decides which machine is used. The order id and the device id differ for
// two of them: order 18 goes to device 29 and order 23 to device 30.
void CusOrder::ClickOderDevices() {
    CusObject* cus = _cus.Get();
    DevicesController* registry = DevicesController::Instance();
    if (!cus || !registry || cus->Lst_IdOrder->empty()) return;
    DevicesBed* bed = nullptr;
    // When id_Bed names no bed, `bed` stays null and the trip still goes ahead; the trips skip
    // their bed steps.
    if (cus->id_Bed >= 0 && cus->id_Bed < static_cast<int>(registry->_Devices_Bed.size()))
        if (engine::GameObject* object = registry->_Devices_Bed[static_cast<std::size_t>(cus->id_Bed)].Get())
            bed = object->GetComponent<DevicesBed>();
    switch (cus->Lst_IdOrder->front()) {
        case 2:
            ClickDevicesNoOrder(2, bed);
            break;
        case 18:
            ClickDevicesNoOrder(29, bed);
            break;
        case 11:
            ClickDevicesYesOrder(11, bed);
            break;
        case 23:
            ClickDevicesNoCardYesOrder(30, bed);
            break;
        default:
            break;
    }
}

// `arrived` turns true one frame after the last step, when the distance is found to be exactly 0.
// The patient is looked up again each frame, so if it disappears the loop ends with `arrived`
// false. keepGoing is tested before arrival, so a stop in that last frame wins.
engine::Routine CusOrder::GlideTo(engine::Vec3 target, float speed, std::function<bool()> keepGoing,
                                  bool* arrived) {
    *arrived = false;
    while (CusObject* cus = _cus.Get()) {
        if (keepGoing && !keepGoing()) co_return;
        const engine::Vec3 at = cus->transform().position();
        const float left = engine::Distance(at, target);
        if (left == 0) {
            *arrived = true;
            co_return;
        }
        const float step = speed * engine::Time::deltaTime();
        // Landing on the target itself prevents overshooting and makes the exact test for 0 above
        // succeed.
        if (step >= left) {
            cus->transform().SetPosition(target);
        } else {
            // The share of the remaining way covered this frame: at speed 5 and 0.02 seconds the
            // step is 0.1, and with 0.4 left k is 0.25.
            const float k = step / left;
            cus->transform().SetPosition(
                {at.x + (target.x - at.x) * k, at.y + (target.y - at.y) * k, at.z + (target.z - at.z) * k});
        }
        co_await engine::NextFrame();
    }
}

void CusOrder::ClickDevicesNoOrder(int IDDevices, DevicesBed* devicesBed) {
    CusObject* cus = _cus.Get();
    auto* machine = DevicesController::Find<DevicesCDFI>(IDDevices);
    if (!cus || !machine) return;
    // Here _isReady means the machine is taken. A tap by the patient already on it gives no
    // suggestion.
    if (machine->_isReady) {
        if (!SamePosition(*cus, machine->_PointCus.Get())) StartRoutine(SuggestNotDevices(0));
        return;
    }
    // Placed before the routine starts, because ImagingTrip measures its distance from this
    // position.
    PutAt(*cus, machine->_PointCusStart.Get());
    ClearAnimation(*cus);
    Apply(*cus, ImagingStart(GameSetting::IDHospital()));
    StartRoutine(ImagingTrip(IDDevices, devicesBed));
}

// Glides to the machine first and starts it only on arrival. After each wait both the patient and
// the machine are checked again, since either may be gone by then.
engine::Routine CusOrder::ImagingTrip(int IDDevices, engine::Handle<DevicesBed> devicesBed) {
    SetShowObj(false, false, false, false, false, false);
    engine::Handle<DevicesCDFI> machine = DevicesController::Find<DevicesCDFI>(IDDevices);
    CusObject* cus = _cus.Get();
    engine::GameObject* point = machine ? machine->_PointCus.Get() : nullptr;
    if (!cus || !point ||
        engine::Distance(cus->transform().position(), point->transform().position()) <= kNoGlideDistance)
        co_return;
    bool arrived = false;
    co_await GlideTo(point->transform().position(), kGlideSpeed, {}, &arrived);
    if (!arrived || !(cus = _cus.Get()) || !machine) co_return;
    Sound(&AudioManager::PlaySoundTeleportToBed);
    ClearAnimation(*cus);
    cus->sortingOrder = 0;
    Apply(*cus, ImagingArrival(GameSetting::IDHospital()));
    LeaveBed(devicesBed.Get());
    // Set before the start call, so the machine already has its patient when it begins.
    machine->_cus = cus;
    machine->StartDevicesCDFI();
    if (DevicesBed* bed = devicesBed.Get()) bed->DelayClick();
    co_await engine::WaitForSeconds(machine->timeDelayMove);
    if (!machine || !(cus = _cus.Get())) co_return;
    machine->Playeff();
    // Puts the patient exactly on the point again after the delay and hides the new-patient
    // effect.
    SnapTo(*cus, machine->_PointCus.Get());
}

void CusOrder::ClickDevicesYesOrder(int IDDevices, DevicesBed* devicesBed) {
    CusObject* cus = _cus.Get();
    auto* machine = DevicesController::Find<DevicesECG>(IDDevices);
    if (!cus || !machine) return;
    if (machine->_isReady) {
        // The busy suggestion waits for the machine's own delay here, unlike the other two
        // machines, which show it at once.
        if (!SamePosition(*cus, machine->_PointCus.Get()))
            StartRoutine(SuggestNotDevices(machine->timeDeLay));
        return;
    }
    StartRoutine(EcgTrip(IDDevices, devicesBed));
}

// The reverse of ImagingTrip: the ECG is started and the bed released before the glide, so the
// machine counts as running while the patient is still on the way.
engine::Routine CusOrder::EcgTrip(int IDDevices, engine::Handle<DevicesBed> devicesBed) {
    engine::Handle<DevicesECG> machine = DevicesController::Find<DevicesECG>(IDDevices);
    CusObject* cus = _cus.Get();
    if (!cus || !machine) co_return;
    const int hospital = GameSetting::IDHospital();
    PutAt(*cus, machine->_PointCusStart.Get());
    cus->sortingOrder = 0;
    ClearAnimation(*cus);
    Apply(*cus, EcgStart(hospital));
    machine->_cus = cus;
    machine->StartDevicesECG();
    if (DevicesBed* bed = devicesBed.Get()) {
        bed->OrderItemECG(cus->id_Sick, false);
        LeaveBed(bed);
        bed->DelayClick();
    }
    // Empties the bubble but leaves the canvas on, because hiding the canvas now would end this
    // routine before the glide.
    SetShowObj(false, false, false, false, false, false);
    engine::GameObject* point = machine->_PointCus.Get();
    if (!point ||
        engine::Distance(cus->transform().position(), point->transform().position()) <= kNoGlideDistance)
        co_return;
    bool arrived = false;
    // The glide goes on only while the machine is still running and the robot service is off. If
    // it is stopped, the routine ends below without the final pose and with the canvas still on.
    co_await GlideTo(
        point->transform().position(), machine->timeMove,
        [machine] { return !GameSetting::isUsingRobotService && machine && machine->_isReady; }, &arrived);
    if (!arrived || !machine) co_return;
    co_await engine::WaitForSeconds(machine->timeDeLay);
    if (!machine || !(cus = _cus.Get())) co_return;
    Sound(&AudioManager::PlaySoundTeleportToBed);
    cus->SetAnim(0, EcgOnMachine(hospital), true, 1);
    SnapTo(*cus, machine->_PointCus.Get());
    // From here on the patient hangs under the machine's point and moves with it.
    if (engine::GameObject* parent = machine->_PointCus.Get()) cus->gameObject()->SetParent(parent, true);
    // Last: hiding the bubble ends this routine.
    ShowCanvas(false);
}

void CusOrder::ClickDevicesNoCardYesOrder(int IDDevices, DevicesBed* devicesBed) {
    CusObject* cus = _cus.Get();
    auto* machine = DevicesController::Find<DevicesAnOrder>(IDDevices);
    if (!cus || !machine) return;
    // Waiting for the nurse's tool counts as taken.
    if (machine->_isReady || machine->_isNurseTake) {
        if (!SamePosition(*cus, machine->_PointCus.Get())) StartRoutine(SuggestNotDevices(0));
        return;
    }
    // As with the imaging machine, the start position has to be set before the trip measures its
    // distance.
    PutAt(*cus, machine->_PointCusStart.Get());
    ClearAnimation(*cus);
    Apply(*cus, OrderMachine(GameSetting::IDHospital()));
    StartRoutine(OrderMachineTrip(IDDevices, devicesBed));
}

// Follows the same steps as ImagingTrip: glide, start the machine on arrival, wait, then play the
// effect and snap into place.
engine::Routine CusOrder::OrderMachineTrip(int IDDevices, engine::Handle<DevicesBed> devicesBed) {
    SetShowObj(false, false, false, false, false, false);
    engine::Handle<DevicesAnOrder> machine = DevicesController::Find<DevicesAnOrder>(IDDevices);
    CusObject* cus = _cus.Get();
    engine::GameObject* point = machine ? machine->_PointCus.Get() : nullptr;
    if (!cus || !point ||
        engine::Distance(cus->transform().position(), point->transform().position()) <= kNoGlideDistance)
        co_return;
    bool arrived = false;
    co_await GlideTo(point->transform().position(), kGlideSpeed, {}, &arrived);
    if (!arrived || !(cus = _cus.Get()) || !machine) co_return;
    Sound(&AudioManager::PlaySoundTeleportToBed);
    ClearAnimation(*cus);
    // ClearAnimation has just removed the pose, so hospital 6 needs its "sit" set again; the
    // others get none.
    Apply(*cus, OrderMachine(GameSetting::IDHospital()));
    LeaveBed(devicesBed.Get());
    machine->_cus = cus;
    machine->StartDevicesOrder();
    if (DevicesBed* bed = devicesBed.Get()) bed->DelayClick();
    co_await engine::WaitForSeconds(machine->timeDelayMove);
    if (!machine || !(cus = _cus.Get())) co_return;
    machine->Playeff();
    SnapTo(*cus, machine->_PointCus.Get());
}

// Shows the busy hint for the configured time. Several taps can each start this routine, and
// isCheckShowSuggest lets just one hint show at a time.
engine::Routine CusOrder::SuggestNotDevices(float time) {
    co_await engine::WaitForSeconds(time);
    // Tested after the wait, not before, so that of several taps made during the delay only the
    // first to get here shows the hint.
    if (isCheckShowSuggest) co_return;
    Sound(&AudioManager::Sound_SuggestSound);
    isCheckShowSuggest = true;
    if (engine::GameObject* suggestion = _ShowOBJ.Get()) {
        suggestion->SetActive(true);
        if (auto* clips = suggestion->GetComponent<engine::ClipAnimation>()) clips->Play();
    }
    if (engine::Image* image = _imgSuggest.Get())
        if (ManagerHospital* hospital = ManagerHospital::Instance();
            hospital && !hospital->_SprSuggest.empty()) {
            image->SetSprite(std::string_view(hospital->_SprSuggest.front()));
            image->SetNativeSize();
        }
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without a config the wait is 0, and the hint is taken down again almost at once.
    co_await engine::WaitForSeconds(config ? config->tableGameConfig.Time_AutoTut_Show_bubble : 0);
    // Fetched again from the handle, since the object may have gone during the wait.
    if (engine::GameObject* suggestion = _ShowOBJ.Get()) suggestion->SetActive(false);
    isCheckShowSuggest = false;
}

}  // namespace game
