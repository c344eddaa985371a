#pragma once
// The level's device registry, indexed by device id and by bed id: restarts every device at the end of
// a level, prepares the busy devices for the robot-service boost and answers whether a free bed or a
// free SOS bed exists. One per hospital object (its arrays are filled in the hospital template),
// reachable as Instance() (a SceneInstance). Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/SceneInstance.h"
#include "game/devices/Devices.h"
#include "game/level/LevelActors.h"

namespace game {

class DevicesController final : public engine::ComponentOf<DevicesController>, public DevicesControllerHooks {
public:
    const char* TypeName() const override { return "DevicesController"; }

    static constexpr int kDeviceIds = 33;

    std::vector<engine::Handle<engine::GameObject>> _Devices_Bed;
    std::vector<engine::Handle<Devices>> _Devices_All;
    std::vector<engine::Handle<engine::GameObject>> _ListPointDevices;
    std::vector<engine::Handle<engine::GameObject>> _ListPointShowRing;
    float _timeWeatherEndLessMinigame = 0;

    static DevicesController* Instance() { return instance_.Get(); }

    // The device registered under a device id, or null (no such id in this hospital).
    Devices* GetDevice(int id) const;
    // The device under `id` in the current registry as kind T (a Devices kind or a station interface),
    // or null: no registry, no such id in this hospital, or another kind.
    template <class T>
    static T* Find(int id) {
        DevicesController* registry = Instance();
        return registry ? dynamic_cast<T*>(registry->GetDevice(id)) : nullptr;
    }
    // The nurse's stop point for a device id, or null.
    engine::GameObject* GetPointDevices(int id) const;

    void RestartDevices() override;
    void LoadLevelUpDrugstore() override;
    void LoadInfoSOS() override;
    void LoadInfoSterilization() override;
    void DestroyObjCleanBeds() override;
    void SetTimeWeatherEndLessMinigame(float seconds) override { _timeWeatherEndLessMinigame = seconds; }
    void LoadUseBootRobotServiceStart();
    bool CheckBedSOS() const;
    bool HaveBed() const;
    // Every present device's LoadLevelUp, in id order (the level start's last step).
    void LoadLevelUpDevices() override;
    int CleanDirtyBeds(std::vector<engine::Vec3>* cleanedAt = nullptr) override;
    std::vector<BedHint> HintBeds() override;
    engine::GameObject* RingPoint(int deviceId) override;

protected:
    void OnEnable() override { instance_.Claim(this); }

private:
    static inline SceneInstance<DevicesController> instance_;
};

}  // namespace game
