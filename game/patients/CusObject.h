#pragma once
// One patient: walks in and queues in the waiting area, runs its patience meter with coloured bands,
// poses and voices, lies on a bed or goes to the check-up when tapped, and walks out angry when its
// patience runs out. Created by the spawner on its object, destroyed on discharge or walk-out; game
// time, main thread only. A pause is only a flag: the per-frame steps halt, while timed waits already
// running (the discharge, a robot serve) go on in game time, as the level driver's and devices' do.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Contact2D.h"
#include "game/patients/CusOrder.h"

namespace game {

class CheckupStation;
class Devices;

class CusObject : public engine::ComponentOf<CusObject>, public engine::PointerListener2D {
public:
    const char* TypeName() const override { return "CusObject"; }

    static constexpr float kArrived = 1e-10f;

    int Type_Cus = 0;
    int Cus_NumOrder = 0;
    int id_Sick = 0;
    int idPatient = 0;
    int Index = 0;
    int ID_Gender = 0;
    int id_Point = 0;
    int id_Bed = 0;
    int _IDrobotCheckup = 0;
    float TimeWait_Cus = 0;
    float timeCus = 0;
    float _fillAmount = 1;
    float timeWaterVending = 0;
    int _CoinBed = 0;
    int _SmileBedvCheck = 0;
    int _CountCoinCus = 0;
    float TimeHospitalBed_Cus = 0;
    float timeBed = 0;
    // An open service order on the bed; the check-up orders still to serve.
    bool isCheckOrder = false;
    std::vector<int> Lst_OrderCheck;
    // The open service order is one of the three rolled orders itself, not a copy: serving an entry
    // through either name changes both.
    using OrderList = std::shared_ptr<std::vector<int>>;
    OrderList Lst_IdOrder = std::make_shared<std::vector<int>>();
    OrderList LstOrder1 = std::make_shared<std::vector<int>>();
    OrderList LstOrder2 = std::make_shared<std::vector<int>>();
    OrderList LstOrder3 = std::make_shared<std::vector<int>>();
    float _Bed_Order1 = 0, _Bed_Order2 = 0, _Bed_Order3 = 0;
    bool isOrderDone_1 = false, isOrderDone_2 = false, isOrderDone_3 = false;
    int IDNumOrder = 0;
    int IDGrOrder = 0;
    float startOrderTime = 0;
    bool isCheckNewPatient = false;

    engine::Handle<engine::SkeletonAnimation> _animation;
    engine::Handle<CusOrder> _CusOrder;
    engine::Handle<engine::GameObject> effectNewPatient;
    std::string setnameAni;
    // The animation played last on track 0 (also without a skeleton).
    std::string currentAnim;
    // The figure's order in its sorting layer; the places a patient goes set it, and it reaches the
    // figure's renderer at the end of every frame (ApplySortingOrder).
    int sortingOrder = 0;

    bool isMoveIn = false, b1_on = false, br1_on = false;
    bool isCheckMove = false, isAc = false, isInBar = false, isStartCusTimeWait = false;
    bool isCheckChair = false, isInChair = false, isXtime = false;
    bool isNotSick = false, isSoS = false, isCheckup = false, isCusCheckup = false, isSleep = false;
    bool isDoctor = false, isCallingDoctor = false, isShowOrderProcess = false;
    bool isAcsionBlue = false, isAcsionYellow = false, isAcsionRed = false;
    bool isFreeze = false, isAnimBoost = false;
    bool isLeave = false, isNotOrder = false;
    bool b0 = false, b1 = false, b2 = false, b3 = false;
    bool br0_off = false, br1_off = false, br2_off = false, br3_off = false;
    bool isOutCusWin = false, isOutBed = false;
    // Boosts, pause and level end: a robot serve in flight; the pause pose applied and what the first
    // running frame restores; the walk-out's legs (3 and 4 the check-up legs, 1 `_pointIn`, 2 out).
    bool isAnimServe = false, isResetAnim = false, isP = false, isGoOn = false, isO = false;
    bool isOutWin1 = false, isOutWin2 = false, isOutWin3 = false, isOutWin4 = false;
    // The walk animation `isGoOn` replays after a pause.
    std::string walkMark;

    // --- Set-up and placement ---
    void LoadInfoOrder(bool isSos);
    void SetOnMouseDown();
    void SetCusOnBed(bool isCusTut, int index);
    void SetCusCounterCheckup();
    void SetCusRobotCheckup();
    void FinishCheckup();
    engine::Routine FinishRobotCheckup(engine::GameObject* point, int idrobotCheckup, int intNumOrder);
    void SetBedSOS();
    void SetSick();
    void CusMoveTo();
    void EnableEffectNewPatient();
    void SetLayer(int idBed);
    void ApplySortingOrder();

    // --- Poses and sounds ---
    void SetRotation(engine::Vec3 from, engine::Vec3 to);
    void SetAnim(int track, const std::string& name, bool loop, float timeScale);
    void SetAudioYellow();
    void SetAudioRed();

    // --- Leaving ---
    void CusMoveOut();
    void CusOut();

    // --- Boosts, pause and level end ---
    void ResetTimeUsingFreeze();
    void UseBoostFreeze();
    void UseBoostRobotService(engine::Vec3 from);
    void UsingBoostDoctorSkill();
    void AniPause();
    void CusOutWin();

    // --- Treatment and discharge ---
    void LoadOrder();
    // Fills `ListOrderGroup` with the items of order `IdOrder` (0: drawn by the spawner); false when no
    // item could be drawn.
    bool RandomOrderCus(std::vector<int>& ListOrderGroup, int IdOrder, const std::vector<int>* ListOrder);
    bool RandomGroup(const std::vector<int>& ListGroup, int Count, std::vector<int>& ListOrderGroup,
                     const std::vector<int>* ListOrder);
    // Marks every order whose time has passed as done and lets the treatment run again.
    void UpdateOrderFlags();
    void DevicesCDFIFinish(int IDDevices);
    void DevicesNoCarYesOrderFinish(int IDDevices);
    void DevicesECGFinish();
    void ServeECGFinish();
    void MedicineFinish();
    void LoadNurseServe(int id);
    void LoadNurseDoctorCheckup(int id);
    engine::Routine IeOffCusOrder();
    engine::Routine IeOffCusOrderCheckUP();
    bool CheckCusOrder() const;
    engine::Routine CusFinishOrder();
    void SaveNewPatient();

    // The band of a patience fraction: 0 green (>= 0.5), 1 yellow (>= 0.25), 2 red (> 0), -1 none.
    static int BandOf(float fill);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnMouseDown() override;

private:
    void SetCusMoveTo();
    engine::Routine IEMoveTo();
    void StartTimeWait();
    void ApplyBands();
    void Weather();
    void SetTimeDevicesWater();
    void PatienceOut();
    void ResetCheckupStation();
    CheckupStation* CounterStation() const;
    // Moves towards a point by the walking speed times `factor`; true once there.
    bool StepTowards(engine::Vec3 target, float factor = 1);
    engine::Routine IeRobotServe();
    // The bubble's freeze particles.
    void ShowBoostEffect(bool shown);
    // The drink request icon: shown with one of its clips; hidden a second after a drink.
    static constexpr const char* kWaterRefused = "OrderBinhNcOff";
    static constexpr const char* kWaterServed = "OrderBinhNcStart";
    void PlayWaterIcon(const char* clip);
    engine::Routine HideWaterIconLater();
    // The stations' share of a robot serve: the lab's and evaluation counters' queues, the check-up.
    void ServeStationsBoost();
    void PausePose();
    // The first running frame after a pause; true when the meter skips this frame.
    bool RestorePose();
    bool OutWinLeg(engine::Vec3 target, bool& done, int sortingOnFirstStep);
    void BandPose();
    void SetCollider(bool enabled);
    void SetColliderOffset(engine::Vec2 offset);

    void MachineReturn(int IDDevices, bool warnEmpty);

    bool walkRoutineRunning_ = false;
    bool outWinBegun_ = false, outWinLegStarted_ = false, outWinFromCheckup_ = false;
};

}  // namespace game
