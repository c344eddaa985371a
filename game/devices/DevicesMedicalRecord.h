#pragma once
// The record desk (device 7): patients' record requests queue here by sickness id; the desk shows the
// head request, the nurse takes the record at once and stays while it is typed for the work time,
// then she is released and the next request shows. One record at a time, strictly in queue order.
// Game time, main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/devices/Devices.h"
#include "game/devices/HeartTime.h"

namespace game {

class DevicesMedicalRecord final : public engine::ComponentOf<DevicesMedicalRecord, Devices> {
public:
    const char* TypeName() const override { return "DevicesMedicalRecord"; }

    static constexpr int kRecordBase = 70;
    static constexpr float kReleaseDelay = 0.5f;

    engine::Handle<HeartTime> _heartTime;
    // 0: the request at the desk; 1: the finished look.
    std::vector<engine::Handle<engine::GameObject>> mask;
    // Decoration by device level 1..5 (hospital 1).
    std::vector<engine::Handle<engine::GameObject>> maskFinish;
    engine::Handle<engine::GameObject> _ItemOrder;
    engine::Handle<engine::GameObject> _ItemFinish;
    std::string _NameItemOrder0, _NameItemOrder1, _NameItemFinish;
    int id_Sick = 0;
    int Id_Medicine = 0;
    std::vector<engine::Sprite> _SpritesDevices;
    std::vector<engine::Sprite> _SprItemIn, _SprItemOut;
    // Requests as sickness ids, head first.
    std::vector<int> Lst_IdOrder;

    void AddOrder(int sicknessId);
    void LoadOrder();
    void ShowBubble(int sicknessId);
    // The nurse has taken the head record and types it.
    void StartMedicalRecord();
    // The robot service starts: a typing nurse is let go at once.
    void LoadBoostRobotService();
    void AddGroup(int Level);

    std::optional<float> SuperMachineWorkTime() const override { return 0.f; }
    void LoadInfo() override;
    void LoadLevelUp() override;
    void PauseDevices() override;
    void StartPauseDevices() override;

protected:
    void Update() override;

private:
    void StartDevices();
    void Finish();
    void ShowMask();
    void SetUnlock();
    void SetLock() override;
    void HideAll();
    void ShowBar(bool shown, float fill);
    void PlayClip(engine::GameObject* object, const std::string& clip, float speed);
    engine::Routine IeStartAni();
    engine::Routine ResetMedicalRecord();
    engine::Routine IeDeLayAniUpLevel(bool isCheck);
};

}  // namespace game
