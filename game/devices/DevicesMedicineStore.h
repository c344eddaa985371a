#pragma once
// The walk-in medicine shop of hospitals 3 and 5 (device id 25): customers come on a timer and queue in
// up to four places; the one at the counter orders one to three items, which the nurse serves from her
// tray; the bill is paid when the last item is served and the queue moves up. Owns its customers; one
// per scene; game time, main thread only.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/devices/Devices.h"

namespace game {

class CusMedicineStore;

class DevicesMedicineStore : public engine::ComponentOf<DevicesMedicineStore, Devices> {
public:
    const char* TypeName() const override { return "DevicesMedicineStore"; }

    static constexpr int kQueuePoints = 5;
    static constexpr const char* IsBool = "IsBool";

    engine::Handle<engine::SkeletonAnimation> _animation;
    std::string _Idle = "idle", _Work = "work";
    engine::Handle<engine::Button> Btn_ClickNurse;
    engine::Handle<engine::Animator> _AniDoor;
    engine::Handle<engine::GameObject> _PointStart;
    std::vector<engine::Handle<engine::GameObject>> _NextPoint;
    std::vector<engine::Handle<CusMedicineStore>> _ListCus;
    int MinCusInit = 0;
    float _timeCus = 0, _timeCreateCus = 0;
    bool _isCheckStart = false, _isCheckInsFisrtCus = false;
    bool _isCusOrder = false;
    std::vector<int> Lst_IdOrder;
    int _CountCoinItem = 0, _CountCoinFinish = 0;
    engine::Handle<CusMedicineStore> _cusStore;
    engine::Handle<engine::GameObject> _CusOrder;
    std::vector<engine::Handle<engine::GameObject>> _ShowOrder;
    engine::Handle<engine::Image> _imgOrder1, _imgOrder2, _imgOrder3;
    engine::Handle<engine::Text> _txtCoinWin;
    engine::Handle<engine::Image> _imgIconFinishOrder, _imgIconSmile;
    int idCus = 0;
    // The shopkeeper's animation set last (also without a skeleton).
    std::string currentAnim;

    static DevicesMedicineStore* Instance() { return instance_.Get(); }

    void ClickNurse() { ClickDevices(); }
    void LoadInfo() override;
    void PauseDevices() override;
    void StartPauseDevices() override;
    void OpenDoor();
    void CloseDoor();
    void OrderStore(int id);
    void LoadNurseServe(int id);
    void NurseServeFinish();
    void UseBoostRobotService(engine::Vec3 spawnPos);
    void SetShowObj(bool isObjOrder, bool isShowObjCoinWin, float posx, float posy);
    void SetShowImgCheckUp(bool a, bool b, bool c);
    void ShowObjCoinFinishOrder();
    void SetAnim(engine::SkeletonAnimation* animation, int track, const std::string& name, bool loop,
                 float timescale);
    // The front customer could not order: it leaves unpaid and the queue moves up.
    void CusLeaveWithoutOrder();
    // Creates the next customer now, when a place is free.
    void CreateCustomer();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetPath(CusMedicineStore* cus, int present);
    void MoveQueueUp();
    void RemoveFront();
    engine::Routine OrderRoutine(int id);
    engine::Routine FinishRoutine();
    engine::Image* OrderImage(int index) const;
    engine::ConnectionId clickConnection_ = 0;
    static inline SceneInstance<DevicesMedicineStore> instance_;
};

}  // namespace game
