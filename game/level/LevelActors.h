#pragma once
// What the level driver and the HUD call on the hospital's actors: the patient spawner, the doctors,
// the nurse's job queue and walker, and the device registry. Each actor's controller derives from its
// hooks class beside its own base and overrides them; the driver holds a direct reference to each (the
// hospital template names them, the nurse controller hands over the walker it makes) and skips an
// actor that is not there. The hooks carry the names the actors' own classes use. Main thread only.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

// What the idle hint reads of one patient of the spawner's list, or of the patient on a bed.
struct PatientHint {
    bool isMoveIn = false, isSleep = false, isStartCusTimeWait = false, isCusCheckup = false;
    bool isCallingDoctor = false, isDoctor = false, isCheckOrder = false;
    // A doctor for the patient's sickness is free (`CusOrder.GetMin` below `GetMax`).
    bool doctorFree = false;
    int firstOrderId = 0;
    engine::Handle<engine::GameObject> imgSick, imgDoctor, imgOrder;
};

// What the idle hint and the hint panels read of one bed slot (slot 0 is never a bed).
struct BedHint {
    bool exists = false;
    bool isStart_Bed = false, isReady_Bed = false, isBedClean = false, isBedNotClean = false;
    bool iscleaning = false, isUnlock = false, hasCus = false;
    PatientHint patient;  // the patient on the bed, when isStart_Bed
    engine::Handle<engine::GameObject> object;
};

class CusControllerHooks {
public:
    virtual ~CusControllerHooks() = default;
    virtual void LoadInfo() = 0;
    virtual void LoadPatience() = 0;
    virtual void LoadCusPause() = 0;
    virtual void RestartCus() = 0;
    // True once no patient stands in the waiting bar any more.
    virtual bool HaveCusWaitInBar() = 0;
    // Patients in the spawner's list (`_ListCus`).
    virtual int CountCus() = 0;
    // Serves the pending orders of the floor while the robot service runs; `pos` is the HUD button's
    // world position.
    virtual void LoadUseBootRobotService(engine::Vec3 pos) = 0;
    // The QA win: every patient of the list is kept as met.
    virtual void SaveNewPatients() = 0;
    // Endless difficulty steps: the spawner's interval and walking speed, its lanes (the driver hands
    // over copies) and its static waiting times.
    virtual void SetTimeCreateCus(float timeCreateCus) = 0;
    virtual void SetSpeedCus(float speedCus) = 0;
    virtual void SetCusWays(std::vector<float> ListCusWays, std::vector<float> ListTimeInitWay) = 0;
    virtual float TimeWait_Cus() const = 0;
    virtual float TimeWait_CusSos() const = 0;
    virtual void SetTimeWait(float TimeWait_Cus, float TimeWait_CusSos) = 0;
    // The defaults below stand for a spawner that has no orders to serve or patients to hint yet.
    // The HUD's boosters: when at least one order is open, calls `callBack` and then serves them all.
    virtual void UseBootRobotService(engine::Vec3 pos, std::function<void()> callBack) {}
    // ResetTimeUsingFreeze of every patient whose order progress shows.
    virtual void ResetTimeUsingFreeze() {}
    // Patients created so far in the level (`cusInit`).
    virtual int CusInit() { return 0; }
    // The spawner's list, in order, for the idle hint.
    virtual std::vector<PatientHint> HintPatients() { return {}; }
};

class DoctorControllerHooks {
public:
    virtual ~DoctorControllerHooks() = default;
    virtual void LoadInfo() = 0;
    virtual void DoctorPause() = 0;
    virtual void LoadDoctorPause() = 0;
    virtual void LoadDoctorEndGame() = 0;
    virtual void AniGameWin() = 0;
    virtual void AniGameLose() = 0;
    virtual void RestartDoctor() = 0;
    virtual bool CheckHaveDoctorLeaving() = 0;
    // Doctors on the floor (`_Doctor`).
    virtual int CountDoctor() = 0;
};

class NurseControllerHooks {
public:
    virtual ~NurseControllerHooks() = default;
    virtual void LoadInfo() = 0;
    virtual void NursePause() = 0;
    virtual void LoadNursePause() = 0;
    virtual void RestartNurse() = 0;
    virtual void LoadAniRemoveAll() = 0;
};

class NurseMovementHooks {
public:
    virtual ~NurseMovementHooks() = default;
    virtual void LoadLevelUp() = 0;
    // Starts the greeting routine.
    virtual void IeDeLayHI() = 0;
    virtual void AniEndGame() = 0;
    virtual void AniWin() = 0;
    virtual void AniLose() = 0;
    // Hides every slot of the tray.
    virtual void HideTray() = 0;
    virtual void UsingBoostRocket() = 0;
    // Items on the tray, by slot (0 for an empty slot).
    virtual const std::vector<int>& TrayItems() = 0;
};

class DevicesControllerHooks {
public:
    virtual ~DevicesControllerHooks() = default;
    virtual void RestartDevices() = 0;
    // LoadLevelUp of the drugstore, when the hospital has one.
    virtual void LoadLevelUpDrugstore() = 0;
    // LoadInfo of the SOS device / the sterilizer area, when present.
    virtual void LoadInfoSOS() = 0;
    virtual void LoadInfoSterilization() = 0;
    // LoadLevelUp of every non-empty slot of `_Devices_All`, slot 0 first.
    virtual void LoadLevelUpDevices() = 0;
    // DestroyObjCleanBed of every non-empty bed slot, slot 0 first.
    virtual void DestroyObjCleanBeds() = 0;
    virtual void SetTimeWeatherEndLessMinigame(float seconds) = 0;
    // The clean machine: every bed slot, from 0, that is not ready, not automatic and unlocked is
    // cleaned at once (a nurse cleaning it is finished first, `NurseMovement.UsingBoostClearMachine`);
    // returns how many were, and where each stands when `cleanedAt` is given. The defaults stand for a
    // registry without beds: nothing to clean, no bed to hint, no ring point.
    virtual int CleanDirtyBeds(std::vector<engine::Vec3>* cleanedAt = nullptr) { return 0; }
    // The bed slots, in order, for the idle hint and the hint panels.
    virtual std::vector<BedHint> HintBeds() { return {}; }
    // The ring point (`_PointShowRing`) of the device with this id in `_Devices_All`, or null.
    virtual engine::GameObject* RingPoint(int deviceId) { return nullptr; }
};

// A reference to the level's actor of one kind. The hospital template sets it before the driver's
// first enable, so the driver's load already reaches the actors; one that is gone reads as absent.
template <class Hooks>
class LevelActor {
public:
    Hooks* Get() const {
        engine::Component* c = ref_.Get();
        return c ? engine::ComponentCast<Hooks>(c) : nullptr;
    }
    void Set(Hooks* actor) { ref_ = dynamic_cast<engine::Component*>(actor); }
    Hooks* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    engine::Component* component() const { return ref_.Get(); }

private:
    engine::Handle<engine::Component> ref_;
};

}  // namespace game
