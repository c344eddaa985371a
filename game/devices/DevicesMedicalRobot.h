#pragma once
// An examination robot of hospital 6 (device ids 32 and 33), standing in for the check-up counter: it
// examines a patient who is not sick for its work time, may stop for check-up items or a doctor's visit,
// pays its revenue into the patient's coins and gives a verdict, healthy or sick. Owned by the hospital
// object; game time, main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/devices/CheckupStation.h"
#include "game/devices/Devices.h"
#include "game/devices/HeartTime.h"

namespace game {

class DevicesMedicalRobot : public engine::ComponentOf<DevicesMedicalRobot, Devices>, public CheckupStation {
public:
    const char* TypeName() const override { return "DevicesMedicalRobot"; }

    static constexpr const char* kTutorialOneDraw = "GamePlay291";
    static constexpr const char* kTutorialSick = "GamePlay301";

    engine::Handle<engine::SkeletonAnimation> _animation;
    std::string action = "action", idle = "idle", on = "on", off = "off";
    bool _isCheckOrder = false;
    engine::Handle<engine::GameObject> _point_CusCheckup;
    engine::Handle<engine::GameObject> _point_FinishCheckup;
    engine::Handle<engine::GameObject> _imgUnLock;
    std::vector<engine::Handle<engine::GameObject>> lst_point;
    int idBed = 0;
    int intNumOrder = 1;
    engine::Handle<HeartTime> _heartTime;
    engine::Vec2 _PosBB{};
    engine::Vec3 _PosBsRotation{}, _PosBsRotation2{};
    std::vector<int> lst_random{0, 1};
    int idabc = 0;
    bool isAudio = false;
    float _fillAmount = 0;
    bool is1 = false, is2 = false, isr1 = false, isr2 = false;
    std::vector<int> lst_randomCus{0};
    // The animation and skin set last (also without a skeleton).
    std::string currentAnim, currentSkin;

    // The open check-up items: the examined patient's own check list.
    std::vector<int>& Lst_IdOrder();

    std::optional<float> SuperMachineWorkTime() const override { return 1.f; }
    void LoadInfo() override;
    void LoadLevelUp() override;
    void PauseDevices() override;
    void StartPauseDevices() override;

    engine::GameObject* PointCusCheckup() const override { return _point_CusCheckup.Get(); }
    engine::GameObject* PointFinishCheckup() const override { return _point_FinishCheckup.Get(); }
    int IdBed() const override { return idBed; }
    void StartDoctorCheckup(CusObject* cus) override;
    void ResetDevices() override;
    bool IsCheckOrder() const override { return _isCheckOrder; }

    void StartDoctorCheckup();
    void ServeFinishOrder();
    void ServeFinishOrderBoost();
    void FinishBs();
    void StartAniBs();
    void StartAction();
    void RandomOrder(bool showCoin);
    void Finish();
    // The verdict drawn from the bag: 0 healthy, 1 sick.
    int DrawVerdict();

protected:
    void Update() override;
    void OnMouseUp() override;

private:
    void StartDevices();
    void SetUnlock();
    void SetAnim(const std::string& name, bool loop);
    void ShowBar(bool shown, float fill);
    void CountOneSecondServe() const;
    engine::Routine StartActionLater();
    engine::Routine StartAniBsLater();
    engine::Routine IeDeLayAniUpLevel(bool isCheck);
    std::vector<int> noOrders_;
};

}  // namespace game
