#pragma once
// A medicine shelf of the drugstore (device ids 1, 3, 6 and 23): up to three boxes that the nurse takes
// one at a time; a shelf refills only while the pharmacist works at it, and then all at once. One
// component on the shelf's object; game time, main thread only.
#include <optional>
#include <vector>

#include "engine/scene2d/SpriteRenderer.h"
#include "game/devices/Devices.h"
#include "game/devices/HeartTime.h"

namespace game {

class TypeMedicine final : public engine::ComponentOf<TypeMedicine, Devices> {
public:
    const char* TypeName() const override { return "TypeMedicine"; }

    static constexpr const char* kOrderShownKey = "ID_Order";

    engine::Handle<HeartTime> _heartTime;
    std::vector<engine::Handle<engine::SpriteRenderer>> _TypeMedicine;  // boxes 0, 1, 2
    std::vector<engine::Handle<engine::GameObject>> _point1;            // box 2 for 1, 2 and 3 boxes
    std::vector<engine::Handle<engine::GameObject>> _point2;            // box 1 for 2 and 3 boxes
    std::vector<engine::Handle<engine::GameObject>> _point3;            // box 0 for 3 boxes
    bool isCheckMedicine = false;

    std::optional<float> SuperMachineWorkTime() const override { return 0.f; }
    void LoadInfo() override;
    void LoadLevelUp() override;
    void AddGroup() override;

    // The nurse takes one box.
    void StartMedicine();
    bool HasNurseAct(NurseAct act) const override { return act == NurseAct::Take; }
    void OnNurseAct(NurseAct) override { StartMedicine(); }
    // The tutorial's unlock pop.
    bool SetAniUnLock();
    void SetAlpha(engine::SpriteRenderer* Spr, bool istrue);

    // Shown in the scene (a locked shelf is hidden).
    bool IsShown() const { return gameObject()->activeSelf(); }

protected:
    void Update() override;

private:
    engine::SpriteRenderer* Box(int i) const;
    void LayoutBoxes();
    void ShadeBoxes();
    void HideBar();
    engine::Routine Hop(int stock);
};

}  // namespace game
