/*
 * Holds back a tutorial step until the game reaches the state its wait kind asks for, such as an
 * unlocked device, a patient in a bed or an open screen. Wait is one coroutine with a switch over
 * the kinds, built from small local routines that poll a condition. Devices are held by handle
 * across suspensions; when a captured one disappears, the shared flag gone ends the poll and
 * abandonIfGone gives up the tutorial through the manager. Where a controller or a long enough
 * device list is lacking at the start, many kinds skip their wait instead of blocking.
 */
#include "game/tutorial/TutorialWaits.h"

#include <any>
#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesCounterCheckup.h"
#include "game/devices/DevicesHarmonic.h"
#include "game/devices/DevicesMedicalRobot.h"
#include "game/devices/TubeCounter.h"
#include "game/devices/TypeMedicine.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/map/TopbarMapController.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "game/startup/TimeUtils.h"
#include "game/tutorial/TutorialConversation.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/ManageItemUpgrade.h"
#include "game/upgrade/UpgradeController.h"

namespace game {
namespace {

using engine::WaitForSeconds;
using engine::WaitUntil;

// Null means the registry is absent or holds fewer than needs devices, and callers then skip their
// wait. The pointer leads into the live list, so callers take a handle from it before they suspend
// and do not touch the list afterwards.
const std::vector<engine::Handle<Devices>>* DeviceList(std::size_t needs) {
    DevicesController* registry = DevicesController::Instance();
    if (!registry || registry->_Devices_All.size() < needs) return nullptr;
    return &registry->_Devices_All;
}

// An id outside the list gives an empty handle. In a wait that reads as a device that is gone,
// which abandons the tutorial, while a list found too short by DeviceList only skips the wait.
engine::Handle<Devices> DeviceAt(const std::vector<engine::Handle<Devices>>& list, std::size_t id) {
    return id < list.size() ? list[id] : engine::Handle<Devices>();
}

// Looks the patient up afresh on each call, so a polling condition follows whoever holds that
// place now. Null covers an absent controller, a short list and a patient that is gone.
CusObject* Patient(std::size_t index) {
    CusController* patients = CusController::Instance();
    if (!patients || patients->_ListCus.size() <= index) return nullptr;
    return patients->_ListCus[index].Get();
}

// Accepts null, and a patient without an order counts as not shown, so it can be polled before the
// order exists.
bool DoctorOrderShown(const CusObject* cus) {
    const CusOrder* order = cus ? cus->_CusOrder.Get() : nullptr;
    return order && order->isOderDoctor;
}

void ShowNaviAndTopbar() {
    if (MapButtonController* hud = MapButtonController::Instance()) hud->ShowNavi();
    EventDispatcher::Instance().Dispatch(EventName::ShowNavi, std::any{});
    TopbarManager::ShowTopbarMap(1);
}

// The first element of a list field of the open screen, by the registry (the screen may be a least
// form without the field: then there is nothing to wait for).
bool FirstListElementExists(std::string_view typeName, std::string_view field) {
    bool found = false;
    engine::World::ForEachObject([&](engine::GameObject& object) {
        // This leaves only the visit to one object; the walk over the world goes on, so later
        // objects have to be skipped by hand.
        if (found) return;
        for (engine::Component* component : object.GetComponents<engine::Component>()) {
            if (component->TypeName() != typeName) continue;
            // Read by name through the registry, so the screen's class need not be known here. An
            // unknown field, a value that is not an array, an empty array and a null first element
            // all count as not found.
            const std::optional<engine::Json> list = engine::TypeRegistry::Get(*component, field);
            found = list && list->is_array() && !list->empty() && !list->front().is_null();
        }
    });
    return found;
}

// Returns 0 when the screen is not there or the field is not a list. If several components match,
// the last one visited gives the size.
int ListSize(std::string_view typeName, std::string_view field) {
    int size = 0;
    engine::World::ForEachObject([&](engine::GameObject& object) {
        for (engine::Component* component : object.GetComponents<engine::Component>())
            if (component->TypeName() == typeName)
                if (const auto list = engine::TypeRegistry::Get(*component, field); list && list->is_array())
                    size = static_cast<int>(list->size());
    });
    return size;
}

}  // namespace

// Finds a screen by the registered type name of one of its components, so the string must match
// TypeName exactly. It walks the whole world, and the waits below repeat that on every poll.
bool TutorialWaits::ScreenOpen(std::string_view typeName) {
    bool open = false;
    engine::World::ForEachObject([&](engine::GameObject& object) {
        // An object already being destroyed does not count, so a wait for a screen to close can
        // end before the object has left the world.
        if (open || object.IsDestroying()) return;
        for (engine::Component* component : object.GetComponents<engine::Component>())
            if (component->TypeName() == typeName) open = true;
    });
    return open;
}

// Kind 38 uses this to drop a step that would wait for a bed to be cleaned by hand. Either the
// boost or the upgrade is enough.
bool TutorialWaits::BedsCleanThemselves() {
    if (DataModel* model = DataManager::GetDataModel())
        if (TimeUtils::IsAheadOfServerTime(model->currency.Boost_CleanMachine_Infi(),
                                           std::chrono::seconds(1)))
            return true;
    // Reached when the boost does not apply or there is no data model. Without upgrade entries the
    // answer is no, which also keeps front() off an empty list.
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config || config->upgradeData.AutoDevice.empty()) return false;
    return GameData::GetDeviceAuto(config->upgradeData.AutoDevice.front().ID, 0) == 1;
}

// Ends when the condition of the step's kind holds. finished is set when the wait itself has ended
// the tutorial, by abandoning it or by finishing early. manager and finished are references used
// after suspensions and must outlive the routine; step is read only before the first one, since
// kind and T are copied out.
engine::Routine TutorialWaits::Wait(TutorialManage& manager, const ItemStepTutorial& step, bool& finished) {
    const int kind = step.typeWaitShowStep;
    // One entry per kind, from 0 to 72: a 1 raises isTutorial before the wait begins. Kind 5
    // raises it at once, while kind 4 leaves the flag as it is. Kind 14 has 0 because its own case
    // raises the flag later. A new kind needs an entry here as well as a case below.
    static constexpr bool kHolds[kKinds] = {1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 0,
                                            1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0,
                                            0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0,
                                            0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    // The range test comes first because the kind is step data and would otherwise index past the
    // table. Kinds outside it fall through to default and end without waiting.
    if (kind >= 0 && kind < kKinds && kHolds[kind]) manager.isTutorial = true;
    const float T = step.timeWaitShowNextStep;
    // A captured object gone during the wait: the tutorial cannot go on.
    bool gone = false;
    // Polls a test on one device. The handle is copied into the condition and resolved on each
    // poll, so a destroyed device is noticed; it sets gone and ends the poll, because the test
    // could never hold again.
    auto until = [&gone](engine::Handle<Devices> device, std::function<bool(Devices&)> test) {
        return WaitUntil([&gone, device, test = std::move(test)] {
            Devices* d = device.Get();
            if (!d) gone = true;
            return gone || test(*d);
        });
    };
    // To be called after a wait built on until, which ends in the same way for success and for a
    // lost device. Only this check tells the two apart.
    auto abandonIfGone = [&](const char* what) {
        if (!gone) return false;
        manager.Abandon(std::string("device ") + what + " of wait kind " + std::to_string(kind));
        finished = true;
        return true;
    };
    auto patientsPresent = [] {
        return WaitUntil([] {
            CusController* patients = CusController::Instance();
            return patients && !patients->_ListCus.empty();
        });
    };
    // This and the routines below are coroutine lambdas that capture by reference. That holds
    // because the lambdas live in Wait's own frame and Wait awaits each routine before going on;
    // starting one without awaiting it would break this.
    auto unlocked = [&](std::size_t needs, std::size_t id) -> engine::Routine {
        if (const auto* list = DeviceList(needs)) {
            co_await until(DeviceAt(*list, id), [](Devices& d) { return d.isUnlock; });
            abandonIfGone("unlock");
        }
    };
    auto done = [&](std::size_t needs, std::size_t id) -> engine::Routine {
        // A list that is too short counts as done, so the step goes on instead of waiting for a
        // device this hospital does not have.
        if (const auto* list = DeviceList(needs)) {
            co_await until(DeviceAt(*list, id), [](Devices& d) { return d._isFinish; });
            abandonIfGone("finish");
        }
    };
    // The bed's patient appears, then `then` holds on that patient.
    auto bedPatient = [&](std::size_t needs, std::size_t id,
                          std::function<bool(CusObject&)> then) -> engine::Routine {
        const auto* list = DeviceList(needs);
        if (!list) co_return;
        // Taken before the first suspension, so both stages below watch the same bed even if the
        // device list changes meanwhile.
        const engine::Handle<Devices> bed = DeviceAt(*list, id);
        co_await until(bed, [](Devices& d) { return d._cus.Get() != nullptr; });
        if (abandonIfGone("bed")) co_return;
        // The second stage reads the bed's patient anew on each poll instead of keeping the one
        // from the first stage, so no pointer to a patient is held across frames.
        co_await WaitUntil([&] {
            Devices* d = bed.Get();
            CusObject* cus = d ? d->_cus.Get() : nullptr;
            // The patient may have left the bed since; the wait goes on for the next one.
            return !d || (cus && then(*cus));
        });
    };
    auto openThen = [&](const char* screen, float seconds) -> engine::Routine {
        // The pause starts only once the screen is found, so seconds is counted from its opening
        // and not from the start of the step.
        co_await WaitUntil([screen] { return ScreenOpen(screen); });
        co_await WaitForSeconds(seconds);
    };
    auto stillListed = [&] { return manager.CurrentStep() != nullptr; };
    // The step's own pause after its condition. It is left out when the manager has no current
    // step any more, as there is nothing left to delay for.
    auto thenT = [&]() -> engine::Routine {
        if (stillListed()) co_await WaitForSeconds(T);
    };

    switch (kind) {
        case 1:
            co_await WaitUntil([] { return GameSetting::Condition1 == 1; });
            break;
        case 2:
            co_await WaitUntil([] { return GameSetting::Condition2 == 1; });
            break;
        case 3:
            co_await openThen("UpgradeController", 0.1f);
            break;
        case 4:
            co_await patientsPresent();
            break;
        case 5:
            // Waits for the bed to become empty, the reverse of the first stage of bedPatient. A
            // bed that is already empty passes at once.
            if (const auto* list = DeviceList(16)) {
                co_await until(DeviceAt(*list, 15), [](Devices& d) { return d._cus.Get() == nullptr; });
                abandonIfGone("15");
            }
            break;
        case 6:
            co_await patientsPresent();
            // If the first patient is gone by now the wait ends as well, so the step cannot hang
            // on someone who has left.
            co_await WaitUntil([] { return !Patient(0) || Patient(0)->isCheckOrder; });
            break;
        case 7:
            co_await unlocked(16, 15);
            break;
        case 8:
            co_await unlocked(6, 5);
            break;
        case 9:
            co_await unlocked(8, 7);
            break;
        case 10:
            co_await unlocked(9, 8);
            break;
        case 11:
            co_await done(9, 8);
            break;
        case 12:
            co_await unlocked(14, 13);
            break;
        case 13:
            co_await done(14, 13);
            break;
        case 14:
            co_await patientsPresent();
            // Raised only once a patient is there, unlike the kinds marked in kHolds, which raise
            // it before waiting.
            manager.isTutorial = true;
            if (const auto* list = DeviceList(15)) {
                co_await until(DeviceAt(*list, 14), [](Devices& d) {
                    // The cast runs on each poll, and a device of another type never satisfies the
                    // test. The same holds for the casts in kinds 17, 45 and 51.
                    auto* weather = dynamic_cast<DevicesHarmonic*>(&d);
                    return weather && weather->isWeather;
                });
                abandonIfGone("14");
            }
            break;
        case 15:
        case 16: {
            // Kind 15 also looks at device 16 and so needs 17 entries; kind 16 needs only 16.
            // Checking the size first keeps kind 15 from waiting on the first bed when the second
            // is not there.
            const std::size_t needs = kind == 15 ? 17 : 16;
            if (!DeviceList(needs)) {
                engine::Log::Warning("Tutorial", "Devices array không đủ 17 phần tử hoặc null.");
                break;
            }
            co_await bedPatient(needs, 15, [](CusObject& cus) { return cus.isCheckOrder; });
            // bedPatient sets finished when its bed is gone; going on would start a wait for a
            // tutorial already given up.
            if (finished) co_return;
            if (kind == 15) co_await bedPatient(needs, 16, [](CusObject& cus) { return cus.isCheckOrder; });
            break;
        }
        case 17:
            if (const auto* list = DeviceList(11)) {
                co_await until(DeviceAt(*list, 10), [](Devices& d) {
                    auto* lab = dynamic_cast<TubeCounter*>(&d);
                    return lab && !lab->Lst_IDMedicine.empty();
                });
                abandonIfGone("10");
            }
            break;
        case 18:
            co_await unlocked(12, 11);
            break;
        case 19:
            co_await bedPatient(16, 15, [](CusObject& cus) { return DoctorOrderShown(&cus); });
            break;
        case 20:
            co_await openThen("SelectOptionController", 0.3f);
            break;
        case 21:
            co_await openThen("SelectOptionController", 0.6f);
            break;
        case 22:
            co_await openThen("AchievementController", 0.1f);
            break;
        case 23:
            co_await patientsPresent();
            // The opposite of kind 6: passes while the first patient's order is not checked, or
            // when there is no such patient.
            co_await WaitUntil([] { return !Patient(0) || !Patient(0)->isCheckOrder; });
            break;
        case 24:
            co_await WaitUntil([] { return GameSetting::collectedKey == 1; });
            break;
        case 25:
            co_await unlocked(11, 10);
            break;
        case 26:
        case 36:
            co_await unlocked(3, 2);
            break;
        case 27:
            co_await unlocked(15, 14);
            break;
        case 28:
            co_await unlocked(10, 9);
            break;
        case 29:
            // Passes at once if the screen was never open. Kind 39 differs: it first waits for its
            // screen to appear and then for it to close.
            co_await WaitUntil([] { return !ScreenOpen("SelectOptionController"); });
            break;
        case 30: {
            DevicesController* registry = DevicesController::Instance();
            // Uses the separate bed list, which holds game objects instead of devices, so until
            // does not fit and the condition sets gone itself.
            if (!registry || registry->_Devices_Bed.size() < 8) break;
            const engine::Handle<engine::GameObject> bed = registry->_Devices_Bed[7];
            co_await WaitUntil([&] {
                engine::GameObject* object = bed.Get();
                auto* device = object ? object->GetComponent<DevicesBed>() : nullptr;
                CusObject* cus = device ? device->_cus.Get() : nullptr;
                // An object that has lost its DevicesBed component counts as gone too, since no
                // patient could be read from it any more.
                if (!device) gone = true;
                return gone || (cus && cus->isStartCusTimeWait);
            });
            abandonIfGone("bed 7");
            break;
        }
        case 31:
            co_await WaitUntil([] { return ScreenOpen("MiniGameLevel"); });
            // An open level screen may have no list field or an empty list. Waiting for a first
            // element would then never end, so that wait is entered only when the list has
            // entries.
            if (ListSize("MiniGameLevel", "lstItemLevel") > 0)
                co_await WaitUntil([] { return FirstListElementExists("MiniGameLevel", "lstItemLevel"); });
            break;
        case 32:
            co_await patientsPresent();
            co_await WaitUntil([] {
                CusController* patients = CusController::Instance();
                return !patients || patients->isHaveCusOrder();
            });
            break;
        case 33:
            co_await WaitForSeconds(0.5f);
            break;
        case 34:
            co_await openThen("WelcomeBackController", 0.25f);
            break;
        case 35:
            // The two screens are awaited in this order, and the 0.1 second pause counts from the
            // moment both waits have passed.
            co_await WaitUntil([] { return ScreenOpen("SellectLevel"); });
            co_await openThen("ManageBoostLevel", 0.1f);
            break;
        case 37:
            co_await patientsPresent();
            co_await WaitUntil([] { return !Patient(0) || Patient(0)->isInBar; });
            break;
        case 38: {
            // With beds that clean themselves there is nothing to teach. finished is set before
            // OnFinish, so it already holds during whatever OnFinish triggers, and the routine
            // returns without reaching the waits.
            if (BedsCleanThemselves()) {
                finished = true;
                manager.OnFinish();
                co_return;
            }
            const auto* list = DeviceList(16);
            if (!list) break;
            // Kept for the last wait of this case: after bedPatient has suspended, list may no
            // longer be valid, but the handle still is.
            const engine::Handle<Devices> bed = DeviceAt(*list, 15);
            co_await bedPatient(16, 15, [](CusObject& cus) { return cus.isOutBed; });
            if (finished) co_return;
            // Done only after the patient has got out of bed. The block object and the busy nurse
            // are both left set when this case ends, so whoever runs the following steps has to
            // release them.
            if (engine::GameObject* block = manager.objBlock.Get()) block->SetActive(true);
            if (NurseController* nurses = NurseController::Instance())
                if (NurseMovement* nurse = nurses->nurseMovement.Get()) nurse->isNurseBusy = true;
            // isOutBed holds while the bed still refers to its patient; this waits until that
            // reference is cleared as well.
            co_await until(bed, [](Devices& d) { return d._cus.Get() == nullptr; });
            abandonIfGone("15");
            break;
        }
        case 39:
            co_await WaitUntil([] { return ScreenOpen("IAPRewardController"); });
            // The first wait is needed: without it, a reward screen that has not opened yet would
            // count as closed and the step would pass too early.
            co_await WaitUntil([] { return !ScreenOpen("IAPRewardController"); });
            if (engine::GameObject* block = manager.objBlock.Get()) block->SetActive(true);
            break;
        case 40:
            co_await done(9, 8);
            break;
        case 41:
            co_await unlocked(26, 25);
            break;
        case 42:
            co_await unlocked(27, 26);
            break;
        case 43:
            co_await unlocked(28, 27);
            break;
        case 44:
            co_await unlocked(29, 28);
            break;
        case 45:
            if (const auto* list = DeviceList(16)) {
                co_await until(DeviceAt(*list, 15), [](Devices& d) {
                    auto* bed = dynamic_cast<DevicesBed*>(&d);
                    return bed && bed->isCheckOxiFinish;
                });
                abandonIfGone("15");
            }
            break;
        case 46:
            co_await done(28, 27);
            break;
        case 47:
            co_await WaitForSeconds(1.2f);
            // Pauses the running mini game by setting its field by name, so its class is not
            // needed here. Without such a component in the world nothing happens.
            engine::World::ForEachObject([](engine::GameObject& object) {
                for (engine::Component* c : object.GetComponents<engine::Component>())
                    if (std::string_view(c->TypeName()) == "MiniGameRunController")
                        engine::TypeRegistry::Set(*c, "isPauseGame", true);
            });
            break;
        case 48:
            co_await done(29, 28);
            co_await thenT();
            break;
        case 49:
            co_await done(11, 10);
            co_await thenT();
            break;
        case 50:
            co_await done(33, 32);
            co_await thenT();
            break;
        case 51:
            if (const auto* list = DeviceList(33)) {
                co_await until(DeviceAt(*list, 32), [](Devices& d) {
                    // Needs a robot in slot 32 whose order has been checked; kind 50 waits for the
                    // same slot to finish.
                    auto* robot = dynamic_cast<DevicesMedicalRobot*>(&d);
                    return robot && robot->_isCheckOrder;
                });
                // Returns at once so that the step's pause is not run for a tutorial just
                // abandoned.
                if (abandonIfGone("32")) co_return;
            }
            co_await thenT();
            break;
        case 52:
            co_await WaitUntil([] {
                CusController* patients = CusController::Instance();
                return patients && patients->_ListCus.size() >= 2;
            });
            // Index 1 is the second patient, which is why the wait before it asks for two entries.
            // If the list shrinks again the condition passes.
            co_await WaitUntil([] { return !Patient(1) || Patient(1)->isInBar; });
            break;
        case 53:
            co_await patientsPresent();
            co_await WaitUntil([] { return !Patient(0) || Patient(0)->isOutBed; });
            break;
        case 54:
            co_await WaitUntil([] { return ScreenOpen("DailyBonusController"); });
            co_await thenT();
            break;
        case 55:
        case 60:
            // Same test as kind 19, but on bed 16 instead of 15, hence 17 entries.
            co_await bedPatient(17, 16, [](CusObject& cus) { return DoctorOrderShown(&cus); });
            break;
        case 56:
            if (const auto* list = DeviceList(4))
                if (auto* shelf = dynamic_cast<TypeMedicine*>(DeviceAt(*list, 3).Get()))
                    shelf->SetAniUnLock();
            co_await thenT();
            break;
        case 57:
            if (MapButtonController* hud = MapButtonController::Instance()) hud->LoadDelayTextLevelup();
            co_await thenT();
            break;
        case 58:
            if (UpgradeController* upgrade = UpgradeController::Instance())
                if (ManageItemUpgrade* items = upgrade->m_ItemUpgrade.Get()) items->ScrollTutorial();
            co_await thenT();
            break;
        case 59:
            co_await thenT();
            break;
        case 61:
            manager.InitRewardBox();
            // The box is requested first and then awaited by its screen name, as it need not exist
            // as soon as the call returns.
            co_await WaitUntil([] { return ScreenOpen("UIRewardBox"); });
            co_await thenT();
            break;
        case 62:
            ShowNaviAndTopbar();
            if (TopbarMapController* bar = TopbarMapController::Instance())
                if (auto* canvas = bar->gameObject()->GetComponent<engine::Canvas>())
                    canvas->SetSortingLayerName("Popup");
            co_await thenT();
            break;
        case 63:
            TopbarManager::HideTopbarMapDefault();
            if (MapButtonController* hud = MapButtonController::Instance()) hud->HideNavi();
            co_await thenT();
            break;
        case 64:
            if (MapButtonController* hud = MapButtonController::Instance()) hud->HideNavi();
            co_await thenT();
            break;
        case 65:
            // The bubble is widened before the wait, so it already has its new width when the goal
            // screen opens.
            if (TutorialConversation* bubble = manager.tutorialConversation.Get())
                bubble->SetBubbleWidth(1500);
            co_await WaitUntil([] { return ScreenOpen("GoalController"); });
            co_await thenT();
            break;
        case 66:
            ShowNaviAndTopbar();
            co_await thenT();
            break;
        case 67:
            co_await WaitUntil([] { return ScreenOpen("SelectMiniGameController"); });
            co_await thenT();
            break;
        case 68:
            EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
            co_await WaitUntil([] { return DecorateController::Instance() != nullptr; });
            // The instance is fetched again after the wait instead of being carried over from the
            // condition, and tested again because it is a global that can change.
            if (DecorateController* decor = DecorateController::Instance()) decor->InitCardTutLv1();
            co_await thenT();
            break;
        case 69:
            co_await WaitUntil([] {
                // It is not enough for the map buttons to exist; the step goes on only once they
                // report themselves as showing.
                MapButtonController* hud = MapButtonController::Instance();
                return hud && hud->isShowing;
            });
            co_await thenT();
            break;
        case 70:
        case 71:
            EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
            // Kind 71 calls this before its wait, kind 70 only after the pauses below, so the two
            // kinds show the bar at different moments.
            if (kind == 71) TopbarManager::ShowTopbarSmile(false, false, false);
            co_await WaitUntil([] { return DecorateController::Instance() != nullptr; });
            co_await thenT();
            if (kind == 70) {
                // Comes on top of the step's own pause: with T = 1 the bar appears 5 seconds after
                // the decoration screen is found.
                co_await WaitForSeconds(4);
                TopbarManager::ShowTopbarSmile(false, false, false);
                if (DecorateController* decor = DecorateController::Instance()) decor->InitSmileTutLv1();
            } else if (DecorateController* decor = DecorateController::Instance()) {
                // The callback may run after this routine has ended, so it must not capture
                // manager by reference. The handle yields null once the manager is gone, and the
                // call is then dropped.
                engine::Handle<TutorialManage> self(&manager);
                decor->DisSmileTutLv1([self] {
                    if (TutorialManage* m = self.Get()) m->NextStep();
                });
            }
            break;
        case 72:
            // Started without waiting for it; the step's pause is the only time it gets before the
            // wait ends.
            if (MapButtonController* hud = MapButtonController::Instance()) hud->ActionsTextLevelup();
            co_await thenT();
            break;
        default:
            break;
    }
    if (abandonIfGone("")) co_return;
}

}  // namespace game
