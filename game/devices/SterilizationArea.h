#pragma once
// The sterilization area of hospitals 3, 5 and 6: shows one or two sterilizer machines by its upgrade
// level, presents level changes, and keeps the machine numbers of the taps the nurse has not served yet
// (oldest first) so her action knows which machine a queued job is for. One per scene, owning the two
// machines; game time, main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/SceneInstance.h"
#include "game/devices/DevicesSterilizer.h"

namespace game {

class SterilizationArea final : public engine::ComponentOf<SterilizationArea> {
public:
    const char* TypeName() const override { return "SterilizationArea"; }

    // The area's shown level. It once shared the key of tool station 4; a value stored there is
    // copied over the first time the area loads.
    static constexpr const char* kShownLevelSuffix = "Sterilization";
    static constexpr const char* kOldShownLevelSuffix = "4";
    static constexpr const char* kAreaUpgradeItem = "6";
    static constexpr int kAreaUpgradeRow = 5;

    engine::Handle<DevicesSterilizer> _may1, _may2;
    std::vector<engine::Sprite> _SprLvMachines;
    engine::Handle<engine::SpriteRenderer> _imgLvMachines;
    std::vector<engine::Handle<engine::GameObject>> pointMachines;
    int _LevelDevices_Old = 0;
    int _LevelDevices = 0;
    std::vector<int> IDMachines;

    static SterilizationArea* Instance() { return instance_.Get(); }

    void LoadInfo();
    // The machine the nurse's next sterilizer job is for (1: `_may1`, else `_may2`), null when none.
    DevicesSterilizer* NextMachine() const;
    // Drops the oldest tap once its job is served.
    void PopMachine();

    static std::string ShownLevelKey();

protected:
    void OnEnable() override;

private:
    void LoadAreaLevel();
    void PlaceMachines();
    void PresentLevel();
    static inline SceneInstance<SterilizationArea> instance_;
};

}  // namespace game
