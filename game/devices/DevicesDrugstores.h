#pragma once
// The drugstore of a level: the counter's and shelves' level art, and the pharmacist, who picks the
// lowest shown shelf, walks to its work position and works there while it refills. Not a device and
// not in the registry; one per hospital object, reachable as Instance() (the first enabled). Game
// time, main thread only.
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/SceneInstance.h"

namespace game {

class TypeMedicine;

class DevicesDrugstores final : public engine::ComponentOf<DevicesDrugstores> {
public:
    const char* TypeName() const override { return "DevicesDrugstores"; }
    static DevicesDrugstores* Instance() { return instance_.Get(); }

    static constexpr const char* kShownLevelKey = "Drugstores";
    static constexpr const char* kLevelUpClip = "Drugstores";

    engine::Handle<engine::SkeletonAnimation> _animation;
    std::string WalkDown = "WalkDown", WalkLeft = "WalkLeft", WalkRight = "WalkRight", WalkUP = "WalkUP",
                WorkLeft = "WorkLeft", WorkRight = "WorkRight", Lose = "Lose", IdleLeft = "IdleLeft",
                IdleRight = "IdleRight";
    engine::Handle<TypeMedicine> _Tuyp, _LoThuoc, _Vi, _Vi2;
    // Work positions: in front of _Vi, _LoThuoc, _Tuyp and _Vi2.
    std::vector<engine::Handle<engine::GameObject>> Point;
    engine::Vec3 _PointWork{};
    bool isWork = false;
    bool isExamine = false;
    bool b1_on = false;
    bool br1_on = false;
    std::vector<std::string> _SprLvQuay;
    std::vector<std::string> _SprShelf;
    engine::Handle<engine::SpriteRenderer> _Quay;
    int _LevelDevices_Old = 0;
    int _LevelDevices = 0;
    engine::Handle<engine::ParticleSystem> Eff_Buff;
    bool isPause = false;
    float timecheckAni = 2;
    std::string setnameAin;
    int min = 0;

    void LoadInfo();
    void LoadLevelUp();
    // The shelf that finished its refill hands the pharmacist back to choosing.
    void FinishWork();
    void PauseDevices();
    void StartPauseDevices();
    void NoWork();

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Up to four shelves in place (Update asks every frame, so no allocation).
    struct ShelfList {
        std::array<std::pair<TypeMedicine*, int>, 4> items{};
        std::size_t count = 0;
        void push_back(std::pair<TypeMedicine*, int> shelf) { items[count++] = shelf; }
        bool empty() const { return count == 0; }
        auto begin() const { return items.begin(); }
        auto end() const { return items.begin() + static_cast<std::ptrdiff_t>(count); }
    };
    // The shelves of this hospital's rule, in choosing order (the last equal one wins); empty outside
    // hospitals 1..7.
    ShelfList Shelves() const;
    void LoadLevel(int shownDefault);
    void ApplyArt();
    void IdlePose();
    void Choose();
    void WalkAndWork();
    void PlayPose(const std::string& name);
    engine::Routine LevelUpShow();

    static inline SceneInstance<DevicesDrugstores> instance_;
};

}  // namespace game
