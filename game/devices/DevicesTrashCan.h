#pragma once
// The bin (device 12): no stock, level or revenue; its lid opens while the nurse empties her tray,
// which takes the items 1..19 and leaves tubes, results and oxygen tanks on it. One component on the
// bin's object; main thread only.
#include "engine/anim/Animator.h"
#include "game/devices/Devices.h"

namespace game {

class DevicesTrashCan final : public engine::ComponentOf<DevicesTrashCan, Devices> {
public:
    const char* TypeName() const override { return "DevicesTrashCan"; }

    static constexpr const char* kLidFlag = "isBool";

    engine::Handle<engine::Animator> animator;

    // Whether emptying the tray here removes a tray item.
    static bool TakesItem(int item);

    // Lid open / closed.
    void StartAni();
    void OffAni();
    bool HasNurseAct(NurseAct act) const override { return act == NurseAct::Open || act == NurseAct::Close; }
    void OnNurseAct(NurseAct act) override { act == NurseAct::Open ? StartAni() : OffAni(); }
};

}  // namespace game
