#pragma once
// A bed of the level (device ids 15..22, bed id = device id - 14): locked, free, waiting for the
// doctor, treating (paused while an order is open) and dirty until cleaned by the nurse, the automatic
// upgrade or the clean-machine boost; hospital 4's oxygen mode; the scan-result display. Owned by the
// hospital object; game time, main thread only.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/devices/Devices.h"
#include "game/devices/HeartTime.h"

namespace game {

class DevicesBed : public engine::ComponentOf<DevicesBed, Devices> {
public:
    const char* TypeName() const override { return "DevicesBed"; }

    static constexpr const char* kCleanBedTemplate = "Prefabs/Hospital/objCleanBed";

    engine::Handle<engine::SkeletonAnimation> _animation;
    std::string _action = "action", _empty = "empty", _end = "end", _reload = "reload", Waiting = "waiting";
    std::string IdSick1 = "sick1", IdSick2 = "sick2", IdSick3 = "sick3", IdSick4 = "sick4", IdSick5 = "sick5";
    int Id_Bed = 0;
    bool isBedSoS = false;
    bool isStart_Bed = false;
    bool isReady_Bed = true;
    bool isFinish_ECG = false;
    bool isAutomatic = false;
    bool isNurseClearActive = false;
    engine::Handle<HeartTime> _heartTime;
    float timeWait_Bed = 0;
    bool isDetroy = false;
    engine::Handle<engine::GameObject> _testTube, _OrderOxi, _ShelfTube, _OrderEGC, _ItemEGC;
    std::vector<engine::Sprite> _SprBed;
    engine::Handle<engine::GameObject> _GrUnlock, _ActiveAuto, _PosOnBed, _PosOutBed;
    int Lv_EffAutoDevice_Old = 0;
    int Lv_EffAutoDevice = 0;
    engine::Handle<engine::ParticleSystem> _effClean;
    // Occupied or dirty: no patient can be placed.
    bool isBedNotClean = false;
    bool isCheckOxi = false;
    bool isCheckOxiFinish = false;
    bool iscleaning = false;
    bool isBedClean = false;
    engine::Handle<engine::GameObject> objCleanBed;
    // The animation and skin set last (also without a skeleton).
    std::string currentAnim, currentSkin;

    void LoadInfo() override;
    void LoadLevelUp() override;
    virtual void StartDevicesBed(CusObject* cus);
    void LoadBlanketBed();
    void Reset_Bed();
    void CleanBlanket();
    void EffCleanBed();
    void AniReload(float timesScale, float countdownTime);
    void UsingBoostCleanMachine();
    void LoadBlanketDevices();
    void LoadTubeTest(int id_Stick);
    void OrderItemECG(int id_Stick, bool isShow);
    void LoadTubeOxi(bool isCheck);
    void OrderOxi(int index);
    void TakeOrderOxi();
    void DelayClick();
    void DestroyObjCleanBed();
    void SetAnim(int track, const std::string& name, bool loop, float timescale);

protected:
    void Update() override;
    void OnMouseDown() override;

private:
    void LoadUnlock();
    void TreatmentStep(CusObject* cus);
    void ShowDirty();
    void AutomaticShow();
    void SetSkin(const std::string& skin);
    void ShowParts(bool shown);
    void SetBedSprite(int index);
    engine::Routine UnlockRoutine();
    engine::Routine AutomaticUnlockRoutine();
    engine::Routine AutomaticShowRoutine();
    engine::Routine DelayClickRoutine();
    engine::Routine CountdownRoutine(float seconds);

    static std::string AutomaticKey();
};

}  // namespace game
