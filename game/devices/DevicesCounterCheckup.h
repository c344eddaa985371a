#pragma once
// The check-up counter (device 13): a counter doctor examines a patient who is not sick for the work
// time, the assistant works a screen in the last part, and check-up orders freeze the timer until the
// nurse has served them all. The examination pays the counter's coins once, at its end; the patient
// then learns its sickness and waits for a bed. Game time, main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "game/devices/CheckupStation.h"
#include "game/devices/Devices.h"

namespace game {

class DevicesCounterCheckup final : public engine::ComponentOf<DevicesCounterCheckup, Devices>,
                                    public CheckupStation {
public:
    const char* TypeName() const override { return "DevicesCounterCheckup"; }

    static constexpr float kLeaveAtDiagnosticSeconds = 30;

    engine::Handle<engine::SkeletonAnimation> _animation;
    engine::Handle<engine::SkeletonAnimation> _animationYT;
    std::string kham, work_back, work_front;
    std::string idle, work;
    bool _isCheckOrder = false;
    engine::Handle<engine::GameObject> _point_CusCheckup;
    engine::Handle<engine::GameObject> _point_FinishCheckup;
    engine::Handle<engine::GameObject> _imgLock;
    std::vector<engine::Handle<engine::GameObject>> Lv_CounterCheckup;
    engine::Handle<engine::GameObject> _objManHinhYT;
    engine::Vec2 _PosBB{};
    engine::Handle<engine::ClipAnimation> _ObjDoor;
    engine::Handle<engine::ParticleSystem> _Objhos4;
    bool isAudio = false;
    float _timeBs = 0;
    float _timeDelay = 0, _timeYt = 0;
    bool is1 = false, is2 = false, isr1 = false, isr2 = false;

    // The open check-up orders: the examined patient's own list (a served entry becomes 0); empty when
    // no patient is bound.
    std::vector<int>& Lst_IdOrder();

    // --- The patient's side ---
    engine::GameObject* PointCusCheckup() const override { return _point_CusCheckup.Get(); }
    engine::GameObject* PointFinishCheckup() const override { return _point_FinishCheckup.Get(); }
    void StartDoctorCheckup(CusObject* cus) override;
    void StartDoctorCheckup();
    void ResetDevices() override;

    // --- The nurse's side ---
    // One check-up item was served; the examination resumes once every entry is 0.
    void ServeFinishOrder();
    // The robot service serves every open check-up order at once.
    void ServeFinishOrderBoost();

    std::optional<float> SuperMachineWorkTime() const override { return 0.f; }
    void LoadInfo() override;
    void LoadLevelUp() override;
    void PauseDevices() override;
    void StartPauseDevices() override;

    void SetUnlock();
    void SetShowImgLevel(bool lv1, bool lv2, bool lv3, bool lv4);
    void SetAnim(engine::SkeletonAnimation* skeleton, int track, const std::string& name, bool loop,
                 float timescale);

protected:
    void Update() override;

private:
    void Examine();
    void EndExamination();
    void ShowScreen(bool shown);
    void SetCollider(bool enabled);
    void CountOneSecondServe() const;
    engine::Routine LevelUpShow();

    std::vector<int> noOrders_;
};

}  // namespace game
