// What NurseMovement does at the machines that take an item in and give a product out: the needle
// sterilizer, the oxygen station, the separator, the order machine, and the water vending machine.
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/devices/DevicesAnOrder.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesECG.h"
#include "game/level/GameController.h"
#include "game/nurse/NurseDeviceLookup.h"
#include "game/nurse/NurseItemSprites.h"
#include "game/nurse/NurseMovement.h"
#include "game/nurse/NurseSuggest.h"
#include "game/patients/CusController.h"

namespace game {
namespace {

using nurse::kRingHintSeconds;

using nurse::DeviceOf;
using Act = Devices::NurseAct;

void NotTray() {
    if (GameController* driver = GameController::Instance()) driver->NotTray();
}

// Gives the lowest index that holds the item, or -1 when none does. Slot 0 is a valid answer, so
// callers test for >= 0 rather than for truth.
int FirstSlot(const std::vector<int>& tray, int item) {
    for (int i = 0; i < static_cast<int>(tray.size()); ++i)
        if (tray[i] == item) return i;
    return -1;
}

}  // namespace

// Hands over one tray item. The device's act runs first, so a refusal leaves the tray as it was;
// only after success is the slot zeroed and its sprite cleared. The isAction flag set here is what
// later steps of the same visit read to know that something was already done. The slot is not
// range-checked, so it must come from a successful FirstSlot.
bool NurseMovement::GiveSlot(int slot, Devices& device, Devices::NurseAct act) {
    if (!device.RunNurseAct(act)) {
        FailAction();
        return false;
    }
    _lstIDMedicine_Tray[slot] = 0;
    SetTray(slot, {});
    isAction = true;
    StartRoutine(IELoadDefault(0.1f, false));
    SetShowTray(false, false, false, false, false);
    return true;
}

// Collects a product. The act is looked up before InsMedicine, since otherwise a device without it
// would still put an item on the tray. A full tray counts as a failure only if nothing was handed
// over earlier in the visit.
void NurseMovement::TakeProduct(Devices& device, int item, Devices::NurseAct act) {
    if (!device.HasNurseAct(act)) {
        FailAction();
    } else if (!CheckTrayFull()) {
        InsMedicine(item, NurseItemSprites::Service());
        device.RunNurseAct(act);
        StartRoutine(IELoadDefault(0.2f, false));
    } else if (!isAction) {
        NotTray();
        FailAction();
    }
}

// Clears isAction first because GiveSlot sets it and TakeProduct reads it within this one visit.
// With _Min below 1 the visit can only put something in. Otherwise it puts in first and collects
// second, so a tray full with a 4 on it gives up that slot before the product 8 needs one.
void NurseMovement::SterilizerFinish1Item(bool isCount) {
    isAction = false;
    Devices* machine = DeviceOf(8);
    if (!machine) return FailAction();
    if (machine->_Min < 1) return NeedlesPasteurize(true);
    ActionPose(8);
    NeedlesPasteurize(false);
    TakeProduct(*machine, 8, Act::Take);
}

// isCheck is true when putting in is the whole visit: a missing item 4 then rings station 4 and
// fails. When it is false, a missing item stays silent, because TakeProduct follows and settles
// the outcome.
void NurseMovement::NeedlesPasteurize(bool isCheck) {
    Devices* machine = DeviceOf(8);
    if (!machine) return FailAction();
    if (machine->_isReady) {
        SuggestDevice();
        return FailAction();
    }
    ActionPose(8);
    if (const int slot = FirstSlot(_lstIDMedicine_Tray, 4); slot >= 0) {
        GiveSlot(slot, *machine, Act::Give);
    } else if (isCheck && !isAction) {
        NurseSuggest::RingAt(4, kRingHintSeconds);
        FailAction();
    }
}

// Same order as at the needle sterilizer: item 220 goes in before item 22 is taken, with isAction
// carrying the result of the first half to the second.
void NurseMovement::FinishDevicesOxi(bool isCount) {
    isAction = false;
    Devices* station = DeviceOf(27);
    if (!station) return FailAction();
    if (station->_Min < 1) return DevicesOxi(true);
    ActionPose(27);
    DevicesOxi(false);
    TakeProduct(*station, 22, Act::Take);
}

void NurseMovement::DevicesOxi(bool isCheck) {
    Devices* station = DeviceOf(27);
    if (!station || station->_isReady) return FailAction();
    ActionPose(27);
    // Item 220 is looked for before 22, so a 22 goes back only when no 220 is held. For a tray of
    // 0, 22, 5 the first search gives -1 and the second gives slot 1, which is handed over with
    // Act::Return instead of Act::Give.
    if (const int empty = FirstSlot(_lstIDMedicine_Tray, 220); empty >= 0) {
        GiveSlot(empty, *station, Act::Give);
        return;
    }
    if (!isCheck || isAction || _lstIDMedicine_Tray.empty()) return;
    // Nothing to refill and nothing to take: a full tank on the tray goes back.
    if (const int full = FirstSlot(_lstIDMedicine_Tray, 22); full >= 0)
        GiveSlot(full, *station, Act::Return);
    else
        FailAction();
}

// Makes no attempt to put anything in before collecting, because DevicesSepara accepts an item
// only while _Min is 0 and this branch has at least 1.
void NurseMovement::FinishDevicesSepara(bool isCount) {
    isAction = false;
    Devices* separator = DeviceOf(28);
    if (!separator) return FailAction();
    if (separator->_Min < 1) return DevicesSepara(true);
    ActionPose(28);
    TakeProduct(*separator, 17, Act::Take);
}

// Here isCheck false is the call that reports a missing item through SuggestDevice, the reverse of
// NeedlesPasteurize, where false keeps quiet. With true, a missing item 6 rings station 6.
void NurseMovement::DevicesSepara(bool isCheck) {
    Devices* separator = DeviceOf(28);
    if (!separator || separator->_isReady) return FailAction();
    if (separator->_Min != 0) {
        if (isCheck) return;
        SuggestDevice();
        return FailAction();
    }
    ActionPose(28);
    if (const int slot = FirstSlot(_lstIDMedicine_Tray, 6); slot >= 0) {
        GiveSlot(slot, *separator, Act::Give);
    } else if (!isCheck) {
        SuggestDevice();
        FailAction();
    } else if (!isAction) {
        NurseSuggest::RingAt(6, kRingHintSeconds);
        FailAction();
    }
}

// Works only while _isNurseTake is set. The hand-over repeats the steps of GiveSlot because this
// machine is started through its own StartDevices, which gives no result to test, and not through
// a nurse act.
void NurseMovement::DevicesNoCardAnOrder(bool isCheck) {
    auto* machine = dynamic_cast<DevicesAnOrder*>(DeviceOf(30));
    if (!machine || !machine->_isNurseTake) return FailAction();
    ActionPose(30);
    if (const int slot = FirstSlot(_lstIDMedicine_Tray, 4); slot >= 0) {
        machine->StartDevices();
        _lstIDMedicine_Tray[slot] = 0;
        SetTray(slot, {});
        isAction = true;
        StartRoutine(IELoadDefault(0.1f, false));
        SetShowTray(false, false, false, false, false);
    } else if (!isCheck) {
        SuggestDevice();
        FailAction();
    } else if (!isAction) {
        NurseSuggest::RingAt(4, kRingHintSeconds);
        FailAction();
    }
}

engine::Routine NurseMovement::TakeECG(bool ischeck) {
    engine::Handle<DevicesECG> machine = dynamic_cast<DevicesECG*>(DeviceOf(11));
    if (!machine || !machine->_isFinish) {
        FailAction();
        co_return;
    }
    if (CheckTrayFull()) {
        NotTray();
        FailAction();
        co_return;
    }
    SetShowTray(false, false, false, false, false);
    ActionPose(11);
    // Read before the wait, so the picture matches the stick the machine had when she arrived.
    const int stick = machine->id_Stick;
    co_await engine::WaitForSeconds(0.1f);
    // The machine may be destroyed during the wait, so the handle is tested again before its
    // fields are read.
    if (!machine) co_return;
    const CusController* spawner = CusController::Instance();
    static const std::vector<engine::Sprite> none;
    InsMedicine(machine->id_Medicine, spawner ? spawner->_SpritesECG : none, stick);
    machine->NurseTakeDevicesECG();
    StartRoutine(IELoadDefault(0.1f, false));
}

// Puts nothing on the tray: she starts the serving and stays until the machine reports _isFinish.
// Equal _Max and _Min turn the visit down before any pose is set.
engine::Routine NurseMovement::FinishDevicesWaterVending() {
    engine::Handle<Devices> machine = DeviceOf(26);
    if (!machine || machine->_Max == machine->_Min || !machine->HasNurseAct(Act::Serve)) {
        FailAction();
        co_return;
    }
    if (HospitalTraits::HasWaterVending()) {
        SetShowTray(false, false, false, false, false);
        SetAnim(0, vendingMachine.empty() ? clean : vendingMachine, true, 1);
    }
    machine->RunNurseAct(Act::Serve);
    // The lambda holds its own copy of the handle and also ends the wait when the machine is gone;
    // otherwise the routine would wait forever on a destroyed device.
    co_await engine::WaitUntil([machine] { return !machine || machine->_isFinish; });
    StartRoutine(IELoadDefault(0.25f, false));
}

}  // namespace game
