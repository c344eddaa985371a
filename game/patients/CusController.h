#pragma once
// The level's patient spawner: pre-draws the coming patients' order counts, sicknesses and types,
// creates them in waves while the level plays, owns the six waiting slots and two chairs and moves the
// queue up, computes the patients' patience from the hospital's upgrades, spawns emergencies and times
// the medicine shop, and keeps the static id lists patients are drawn from. One per hospital object
// (Instance() is a SceneInstance); game time, main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneInstance.h"
#include "game/level/LevelActors.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusPoint.h"

namespace game {

class DevicesMedicineStore;

// The level driver's view of the spawner; kept apart because the spawner's static waiting times carry
// the names of the driver's getters.
class CusControllerHookImpl : public CusControllerHooks {
public:
    float TimeWait_Cus() const override;
    float TimeWait_CusSos() const override;
    void SetTimeWait(float TimeWait_Cus, float TimeWait_CusSos) override;
};

class CusController final : public engine::ComponentOf<CusController>, public CusControllerHookImpl {
public:
    const char* TypeName() const override { return "CusController"; }

    static constexpr int kPatients = 45;

    // --- Scene references ---
    std::vector<engine::Handle<CusPoint>> _NextPoint;
    std::vector<engine::Handle<engine::GameObject>> _PointChair;
    std::vector<engine::Handle<engine::GameObject>> _Chair;
    std::vector<engine::Handle<engine::GameObject>> _Patience;
    std::vector<engine::Handle<engine::ParticleSystem>> _EffPatience;
    std::vector<engine::Handle<engine::GameObject>> _OffPoint;
    engine::Handle<engine::GameObject> _PointOut, _PointOutQK, _pointIns, _pointIn;
    engine::Handle<engine::GameObject> objHand;
    int LayerCusInts = 0;
    std::vector<engine::Sprite> _SpritesService, _SpritesMedicalRecorde, _SpritesTube, _SpritesTubeFinish,
        _SpritesECG, _SpritesIconFinishOrder, _SpritesTubeEvaluateTest;

    // --- Instance state ---
    std::vector<engine::Handle<engine::GameObject>> _cusInit;
    // Patient templates by resource path, when the hospital manager gives them so.
    std::vector<std::string> _cusInitPaths;
    std::vector<engine::Handle<CusObject>> _ListCus;
    engine::Handle<CusObject> _cus;
    int MaxCusInit = 0;
    int MinCusInit = 0;
    float cusInit = 0;
    int CusWays = 0, Way = 0;
    float _timeCus = 0, _timeCreateCus = 0;
    float _timeCusSOS = 0, _timeInitSos = 0;
    bool isInitSos = false;
    bool _isTimeInitCus1 = false, _isTimeInitCus2 = false;
    int Point_Cus = 4;
    float _speedCus = 0;
    int Id_NextPoint = 0;
    int idSickLast = -1;
    std::vector<int> Lst_AllNumCusOrder, Lst_AllSick, Lst_ALLTypeCus, Lst_IDSick;
    std::vector<int> Lst_Sick, Lst_Check, Lst_SOS;
    std::vector<int> listNumOrder, ListOrder1, ListOrder2, ListOrder3;
    std::vector<int> ListIDOrder_Default, CountOrder, Lst_ALlOrderLstCus;
    std::vector<int> lstSavedPatient;
    float Patience2 = 0, Patience3 = 0, Patience4 = 0, Patience5 = 0, Patience6 = 0, Patience7 = 0;
    std::vector<float> ListCusWays, ListTimeInitWay;

    // --- Static state that outlives the controller ---
    static constexpr float& TimeWait_Cus = GameSetting::run_.TimeWait_Cus;
    static constexpr float& TimeWait_CusSos = GameSetting::run_.TimeWait_CusSos;
    static constexpr std::vector<int>& lstTotalPatient = GameSetting::run_.lstTotalPatient;
    static constexpr std::vector<int>& lstUnlockedPatient = GameSetting::run_.lstUnlockedPatient;
    static constexpr std::vector<int>& lstNewPatient = GameSetting::run_.lstNewPatient;
    static constexpr std::vector<int>& lstCurrentPatient = GameSetting::run_.lstCurrentPatient;
    static constexpr std::vector<int>& lstPatientSOS = GameSetting::run_.lstPatientSOS;
    static constexpr std::vector<int>& lstPatientEnabledEffect = GameSetting::run_.lstPatientEnabledEffect;
    static constexpr int& newPatientCount = GameSetting::run_.newPatientCount;
    static constexpr bool& watchAdsNMC = GameSetting::run_.watchAdsNMC;

    static CusController* Instance() { return instance_.Get(); }

    void LoadInfo() override;
    void LoadPatience() override;
    void LoadCusPause() override;
    void RestartCus() override;
    int CountCus() override;
    void LoadUseBootRobotService(engine::Vec3 pos) override;
    void UseBootRobotService(engine::Vec3 pos, std::function<void()> callBack) override;
    // The medicine shop of hospitals 3 and 5 when it holds an open order, else null.
    static DevicesMedicineStore* ShopWithOrder();
    static bool ShopHasOrder() { return ShopWithOrder() != nullptr; }
    void ResetTimeUsingFreeze() override;
    int CusInit() override;
    std::vector<PatientHint> HintPatients() override;
    // The hint flags of one patient (also read for the patient on a bed).
    static PatientHint HintOf(const CusObject& cus);
    void UseNMP(int percent);
    void InitCusTutorials(bool onBed, int IdOrder, const std::vector<int>* ListOrder, bool isOrderDoctor);
    void AddTypeCusTut(int idOrder);
    void SaveNewPatients() override;
    void SetTimeCreateCus(float timeCreateCus) override { _timeCreateCus = timeCreateCus; }
    void SetSpeedCus(float speedCus) override { _speedCus = speedCus; }
    void SetCusWays(std::vector<float> ways, std::vector<float> gaps) override {
        ListCusWays = std::move(ways);
        ListTimeInitWay = std::move(gaps);
    }
    void InitCus();
    void InitCusSos();
    void InitCusStore();
    void InsCus(bool isCheckSos);
    void SetIDCus(bool isCheckSos);
    void SetPoint(CusObject* cus);
    void SetNextPoint(int id_Point);
    int RandomOrder();
    int GetIndexIDOrder(int id) const;
    void CountServedOrder();
    bool HaveCusWaitInBar() override;
    bool isHaveCusOrder() const;
    void RemoveList(engine::GameObject* obj);
    void RemoveListCusOut(CusObject* cus);
    static void SetDataNewPatient();
    void SaveNewPatientToList(int idPatient);

    // --- The pre-draw, exposed for its rules ---
    void RandomListCus();
    void RandomList();
    void RandomSick();
    void AddTypeCus(int numCheck, int numTypeCus);
    void LoadLevelUnlockItem();

    // Spawned patients still alive, in creation order.
    std::vector<CusObject*> LiveCus() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetDefault();
    void AppendGroupIds(const std::vector<int>& ids);
    int DrawSick(std::vector<int>& pool, int previous);
    bool RejectSick(int kind) const;
    void LoadChairPoint();
    void UnlockChair(int index);
    void SetPatience(int unlockLevel, float value, int decoration, int k);
    void NextGap();
    int DrawPatientId(bool emergency);

    static inline SceneInstance<CusController> instance_;
};

}  // namespace game
