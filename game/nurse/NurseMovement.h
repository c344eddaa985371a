#pragma once
// The nurse herself: her per-frame step that starts trips, the choice of walker (the waypoint
// pathfinder in the seven hospitals, the route walker above them), walk poses by direction, speed
// with upgrades, ads and rocket, the stairs of hospital 6, arrival, the closing routines that end
// every action, her poses for greeting, pause and level end, and her tray. Lives on the nurse object
// that the nurse controller creates; routines on game time.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/devices/Devices.h"
#include "game/level/LevelActors.h"

namespace game {

class CusObject;
class DevicesBed;
class NurseFashions;
class NurseSuggest;
class PathfinderController;

class NurseMovement final : public engine::ComponentOf<NurseMovement>, public NurseMovementHooks {
public:
    const char* TypeName() const override { return "NurseMovement"; }

    engine::Handle<engine::SkeletonAnimation> anmin;
    std::string clean = "clean", clean2 = "clean2", clean3 = "clean3", clean4 = "clean4", OhNo = "OhNo";
    std::string WalkLeft = "WalkLeft", WalkOut = "WalkOut", WalkRight = "WalkRight", WalkUp = "WalkUp";
    std::string idle = "idle", win = "win", trash1 = "trash1", trash2 = "trash2", hi = "hi";
    std::string vendingMachine = "vendingMachine", vendingMachine2 = "vendingMachine2";
    int _LevelDevices_Old = 0;
    int _LevelDevices = 0;
    engine::Vec3 point1{}, point2{}, point3{}, point4{}, point5{}, pointEnd{};
    bool isNurseReady = false;
    bool isNurseBusy = false;
    bool isNurseMoveFinish = false;
    // Tray art: item sprites per size (5N entries for size N), pose groups, size art.
    std::vector<engine::Handle<engine::SpriteRenderer>> _pointTray1, _pointTray2, _pointTray3, _pointTray4,
        _pointTray5;
    std::vector<engine::Handle<engine::GameObject>> gr_Tray;    // 5: idle, up, out, right, left
    std::vector<engine::Handle<engine::GameObject>> gr_LvTray;  // 25: five per size
    std::vector<int> _lstIDMedicine_Tray;
    int idNurseInBed = 0;
    int _cus_id_Stick = 0;
    float _speedNurse = 0;
    engine::Handle<engine::GameObject> EffBoost;
    engine::Handle<engine::ParticleSystem> Eff_Buff;
    engine::Handle<engine::GameObject> StopNurse;
    engine::Handle<engine::GameObject> imgshadow;
    engine::Handle<NurseFashions> nurseFashions;
    int NumTray = 0;
    bool b1 = false, b2 = false, b3 = false, b4 = false, b5 = false, b6 = false;
    bool br1 = false, br2 = false, br3 = false, br4 = false, br5 = false, br6 = false;
    bool isMoving = false;
    engine::Handle<PathfinderController> pathfinder;
    bool isDown = true;
    bool isup = false;
    int iD_Devices = 0;
    bool isAction = false;
    float timeLoadCleanBlanket = 0;
    bool isCheckInItem2 = false;
    bool isCheckInItem = false;
    std::string _setnameAin;
    float _timeScale = 2;
    engine::Handle<NurseSuggest> _NurseSuggest;

    // Set-up.
    void LoadLevelUp() override;
    void LoadInfo();
    void UsingBoostRocket() override;

    // Walking.
    void NurseMove();
    void MovePoint();
    void SetRotation(engine::Vec3 position, engine::Vec3 pos);
    void CheckPlayAnimThang(engine::Vec3 pos);
    void CheckPlayAnimThangNew(int startNode, int endNode);
    void FinishMove();
    void ResetBool();

    // Poses.
    void SetAnim(int indexTrack, const std::string& nameAni, bool loop, float timescale);
    void AniServer(const std::string& h1, const std::string& h2, const std::string& h3, const std::string& h4,
                   const std::string& h5, const std::string& h6, const std::string& h7);
    void AniPause();
    void AniMoveTo();
    void AniWin() override;
    void AniLose() override;
    void AniEndGame() override;

    // Closing routines and the level's timed poses (started on this component).
    engine::Routine IELoadDefault(float Time, bool isNoIdle);
    engine::Routine IELoadNoEvent();
    engine::Routine IEDelayAniStopNurse();
    void ResetAnimWhenCancle();
    // The level's greeting (starts its routine) and the tray hidden at the level's end.
    void IeDeLayHI() override;
    void HideTray() override { SetShowTray(false, false, false, false, false); }
    const std::vector<int>& TrayItems() override { return _lstIDMedicine_Tray; }

    // Tray.
    void SetTray(int index, const engine::Sprite& spr);
    void SetImgTray1(int in1, int in2, int in3, int in4, int in5, const engine::Sprite& spr);
    void SetImgTray2(int in1, int in2, int in3, int in4, int in5, const engine::Sprite& spr);
    void SetImgTray3(int in1, int in2, int in3, int in4, int in5, const engine::Sprite& spr);
    void SetImgTray4(int in1, int in2, int in3, int in4, int in5, const engine::Sprite& spr);
    void SetImgTray5(int in1, int in2, int in3, int in4, int in5, const engine::Sprite& spr);
    void SetShowTray(bool isGrIdle, bool isGrWalkUp, bool isGrWalkOut, bool isGrWalkRight, bool isGrWalkLeft);
    void ShowLvTray(bool is1, bool is2, bool is3, bool is4, bool is5);
    void InsMedicine(int ID_Medicine, const std::vector<engine::Sprite>& sprite);
    // As above with the image of entry `spriteIndex` rather than entry `ID_Medicine`.
    void InsMedicine(int ID_Medicine, const std::vector<engine::Sprite>& sprite, int spriteIndex);
    bool CheckTrayFull() const;
    void ResetMedicine();
    void SetLayerItemTray();
    void NurseUseBootRobotService();
    void SetMedicineTray(int IdMedicine);
    void SetTrayTut();

    // The action at the device she arrived at, chosen by device id.
    void LoadNurseTake();
    engine::Routine IeCleanTray();
    void SterilizerFinish1Item(bool isCount);
    void NeedlesPasteurize(bool isCheck);
    void FinishDevicesOxi(bool isCount);
    void DevicesOxi(bool isCheck);
    void FinishDevicesSepara(bool isCount);
    void DevicesSepara(bool isCheck);
    void DevicesNoCardAnOrder(bool isCheck);
    engine::Routine FinishDevicesWaterVending();
    engine::Routine TakeECG(bool ischeck);
    // Record desk: she takes the head record, types it and stays until the desk hands it over.
    void LoadMedicalRecord();
    void GetMedicalRecords();
    void FinishMedicalRecords();
    // Lab counter and evaluation counter: tubes down, finished tubes up.
    engine::Routine TakeSamplesForTesting(bool ischeck);
    engine::Routine TakeSamplesEvaluateTest(bool ischeck);
    // Sterilization area (three inputs in hospitals 3 and 5, two in hospital 6), for the machine of
    // the oldest tap.
    void SterilizerFinish3Item(bool isCount);
    void SterilizerFinish2Item(bool isCount);
    void SterilizerInItem(bool isCheck);
    void SterilizerIn2Item(bool isCheck);

    // Serving where items are given away.
    void NurseServe();
    void TakeTestTube(int ID_Medicine, int idSick);
    void TakeOxi(int ID_Medicine, int idSpr);
    engine::Routine IELoadCleanBlanket();
    engine::Routine IEDelayCleanBlanket();
    void UsingBoostClearMachine();
    void CounterCheckup();
    void MedicalRobot(int idDevices);
    void NurseServeMedicineStore();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    bool RouteLeg(engine::Vec3 point, bool& reached, bool& begun, bool firstLeg, bool layerBeforeMark);
    void StepToward(engine::Vec3 point);
    void NormalSpeed();
    void StairRide(bool up);
    engine::Routine StairFreezeRoutine();
    engine::Routine GreetingRoutine();
    void ShowTrayGroupOf(const std::string& walk);
    std::vector<engine::Handle<engine::SpriteRenderer>>* TraySprites();
    static float RocketEffect();

    // Arrival actions.
    int RecogniseDevice() const;
    const std::string& WalkPose(char letter) const;
    void ActionPose(int id);
    void FailAction();
    void SuggestDevice();
    void PickItem(int id);
    void EmptyTrayAtBin();
    void ServiceWeather();
    void AtMedicalRecordDesk();
    // The lab (10) or the evaluation counter (31) visit.
    engine::Routine TubeCounterVisit(int id);
    void SterilizerFinish(bool twoInputs);
    void PutIntoSterilizer(bool isCheck, bool twoInputs, bool& putIn);
    // Hands tray slot `slot` to the device by `act`; false when the device cannot take it.
    bool GiveSlot(int slot, Devices& device, Devices::NurseAct act);
    // Puts the device's product `item` on the tray by `act`, or reports a full tray.
    void TakeProduct(Devices& device, int item, Devices::NurseAct act);
    DevicesBed* BedOf(int idBed) const;
    void ServeOnBed(DevicesBed& bed, CusObject& cus);
    void FinishCleaning(DevicesBed* bed);
    // Serves tray items to a counter's open orders by equal ids; `served` completes each one.
    int ServeCounterOrders(std::vector<int>& orders, bool payRevenue, bool racing,
                           const std::function<void(int index)>& served);
    engine::RoutineId cleaning_;
};

}  // namespace game
