// What a tutorial tap does, by the step's idAction: the game's own operation for the object the step
// points at (the same the object's button or tap calls), then the tutorial moves on. An action whose
// object is gone logs it and ends the tutorial as a stop does.
#include <any>
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/devices/DevicesController.h"
#include "game/devices/SterilizationArea.h"
#include "game/level/GameController.h"
#include "game/level/GoalController.h"
#include "game/level/ManageBoostLevel.h"
#include "game/level/SellectLevel.h"
#include "game/level/UIGameplay.h"
#include "game/levelend/GameWinController.h"
#include "game/levelend/NeedMoreController.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapNaviItemController.h"
#include "game/map/MapNavigationController.h"
#include "game/map/TopbarManager.h"
#include "game/minigames/run/Runner.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "game/popups/UIController.h"
#include "game/popups/UIRewardBox.h"
#include "game/profile/FashionController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/store/StoreBoostItem.h"
#include "game/store/StoreController.h"
#include "game/tutorial/TutorialConversation.h"
#include "game/tutorial/TutorialManage.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/ManageItemUpgrade.h"
#include "game/upgrade/NeedMoreCard.h"
#include "game/upgrade/SelectOptionController.h"
#include "game/upgrade/UpgradeController.h"
#include "game/upgrade/UpgradeItems.h"

namespace game {
namespace {

// The nurse is reached through two lookups and either can come back empty, so the result may be
// null. Callers decide what that means: action 115 fails without a nurse, while actions 4 and 15
// just leave out their nurse part and carry on.
NurseMovement* Nurse() {
    NurseController* nurses = NurseController::Instance();
    return nurses ? nurses->nurseMovement.Get() : nullptr;
}

// Looks a device up by its position in _Devices_All, so the ids used below depend on the order of
// that list. An id outside the list gives null, and so does an emptied handle. With 12 entries,
// Device(12) is null and action 6, which taps it, ends the tutorial.
Devices* Device(int id) {
    DevicesController* registry = DevicesController::Instance();
    if (!registry || id < 0 || id >= static_cast<int>(registry->_Devices_All.size())) return nullptr;
    return registry->_Devices_All[static_cast<std::size_t>(id)].Get();
}

// The index must not be negative, since just the upper end is tested; the actions here pass 0 or
// 1. An empty list gives null, so a tap made before a patient is listed counts as a missing
// object.
CusObject* Patient(int index) {
    CusController* patients = CusController::Instance();
    if (!patients || index >= static_cast<int>(patients->_ListCus.size())) return nullptr;
    return patients->_ListCus[static_cast<std::size_t>(index)].Get();
}

// Passes a null patient through, so OrderOf(Patient(0)) needs one null test at the end instead of
// one after each lookup.
CusOrder* OrderOf(CusObject* cus) { return cus ? cus->_CusOrder.Get() : nullptr; }

// The rows of the upgrade screen hang off this object. It is null when either the controller or
// its item manager is gone, and the callers then treat their row as missing too.
ManageItemUpgrade* UpgradeItems() {
    UpgradeController* upgrade = UpgradeController::Instance();
    return upgrade ? upgrade->m_ItemUpgrade.Get() : nullptr;
}

}  // namespace

// Builds the tap's function for the current step without running it. The action id is read now, so
// the function keeps its action even if idStep moves before the tap, while the game objects are
// looked up at the tap itself. The locals here end with this call, so the returned functions must
// hold copies of what they use, not references.
std::function<void()> TutorialManage::GetAction() {
    const ItemStepTutorial* step = CurrentStep();
    // With no current step the id becomes -1, which has no case and falls to the default, a plain
    // move to the next step.
    const int id = step ? step->idAction : -1;
    // The returned function can outlive the manager, so it carries a handle and asks it again at
    // the tap, where a raw `this` could dangle.
    engine::Handle<TutorialManage> self(this);
    // Runs `what` on the live manager; `what` answers false when its object is gone.
    auto act = [self, id](std::function<bool(TutorialManage&)> what, bool advance = true) {
        // `what` reports whether its object was there. False ends the tutorial through Abandon
        // with the action's number and skips NextStep; true moves on, unless `advance` is false
        // because the action moves the tutorial itself or leaves that to a later callback.
        return [self, id, what = std::move(what), advance] {
            TutorialManage* m = self.Get();
            if (!m) return;
            if (!what(*m)) {
                m->Abandon("the object of action " + std::to_string(id));
                return;
            }
            // NextStep comes after the operation, so `what` still sees the step that was tapped
            // and can change FinishAction or isTutorial before the tutorial moves.
            if (advance) m->NextStep();
        };
    };
    // This helper and those below capture by reference, which holds because they are called just
    // while the switch runs. What they hand to act must still capture by value: here the device
    // number is copied.
    auto tapDevice = [&](int device) {
        return act([device](TutorialManage&) {
            Devices* d = Device(device);
            if (d) d->ClickDevices();
            return d != nullptr;
        });
    };
    // Saves the key as done before running `then`, so the key stays saved even when `then` reports
    // a missing object and the tutorial is abandoned. The key is kept as a bare pointer, so pass a
    // string literal or something else that outlives the tap.
    auto flag = [&](const char* key, std::function<bool(TutorialManage&)> then) {
        return act([key, then = std::move(then)](TutorialManage& m) {
            SetTutorial(key, 1);
            return then(m);
        });
    };
    // A function rather than a stored pointer, so the map's buttons are looked up at the tap. The
    // actions copy it, as it captures nothing.
    auto hud = [] { return MapButtonController::Instance(); };
    // `element` is a position in lstHos and must not be negative. A missing picker, a list that is
    // too short and an emptied handle all give a null item, and the step is then abandoned.
    auto selectHospital = [&](int element, bool download) {
        return act([element, download](TutorialManage&) {
            MapNavigationController* picker = MapNavigationController::Instance();
            MapNaviItemController* item = picker && element < static_cast<int>(picker->lstHos.size())
                                              ? picker->lstHos[element].Get()
                                              : nullptr;
            if (!item) return false;
            // The file check takes a number one above the list position: element 3 asks for file
            // 4. Without `download` the check is skipped and the item is selected outright; with
            // it, a hospital whose file is missing is downloaded instead of selected.
            if (!download || MapNaviItemController::CheckHaveFile(element + 1))
                item->OnClickBtnSelect();
            else
                item->OnClickDownload();
            return true;
        });
    };
    // Takes the boost as a member function pointer, so the four boost actions share one body. A
    // missing boost panel is not a failure here: the tap uses no boost and the tutorial still
    // moves on.
    auto boost = [&](void (ManageBoostLevel::*use)()) {
        return act([use](TutorialManage&) {
            if (ManageBoostLevel* panel = ManageBoostLevel::Instance()) (panel->*use)();
            return true;
        });
    };
    // A screen this build has no operation for: the step cannot be answered.
    auto absent = [&](const char* screen) {
        // Ends the tutorial itself in order to name the screen in the log, then answers true so
        // that act does not abandon it a second time. `advance` is false, since there must be no
        // next step after that.
        return act(
            [screen](TutorialManage& m) {
                m.Abandon(std::string(screen) + " (no such screen here)");
                return true;
            },
            false);
    };

    switch (id) {
        case 0:
            // Has no object to lose, so it cannot fail: the click sound plays and the step
            // advances.
            return act([](TutorialManage&) {
                Sound(&AudioManager::PlaySoundClickBtn);
                return true;
            });
        case 1:
            return act([](TutorialManage&) {
                CusObject* cus = Patient(0);
                if (cus) cus->SetOnMouseDown();
                return cus != nullptr;
            });
        // Two ids share this body: both press the doctor order of the first patient in the list,
        // while action 5 presses the same patient's device order.
        case 2:
        case 99:
            return act([](TutorialManage&) {
                CusOrder* order = OrderOf(Patient(0));
                if (order) order->ClickOderDoctor();
                return order != nullptr;
            });
        case 3:
        case 85:
        case 111:
            return tapDevice(15);
        case 4:
            // Does by hand what NextStep would otherwise be called for, hence `advance` false. The
            // device is tested before idStep changes, so a missing device abandons the tutorial at
            // the step that was tapped.
            return act(
                [](TutorialManage& m) {
                    Devices* d = Device(1);
                    if (!d) return false;
                    d->ClickDevices();
                    // Moves on without the next step's report, carrying the nurse hold over.
                    ++m.idStep;
                    const ItemStepTutorial* next = m.CurrentStep();
                    // The step just left was the last one, so there is nothing to start and the
                    // tutorial finishes normally rather than being abandoned.
                    if (!next) {
                        m.OnFinish();
                        return true;
                    }
                    if (NurseMovement* nurse = Nurse(); nurse && next->isMoveNurse) {
                        // The order matters: the nurse first takes the hold the manager has kept
                        // so far, and then the manager takes the new step's value. Swapped, the
                        // nurse would always get true here. If the next step has no isMoveNurse,
                        // both fields keep their old values.
                        nurse->isNurseBusy = m.isMoveNurse;
                        m.isMoveNurse = next->isMoveNurse;
                    }
                    // Routines left from the tapped step are stopped before the new one starts;
                    // the other way round, any routine StartStep had begun would be stopped with
                    // them.
                    m.StopAllRoutines();
                    m.StartStep();
                    return true;
                },
                false);
        case 5:
            return act([](TutorialManage&) {
                CusOrder* order = OrderOf(Patient(0));
                if (order) order->ClickOderDevices();
                return order != nullptr;
            });
        case 6:
            return tapDevice(12);
        case 7:
            return act([](TutorialManage&) {
                ManageItemUpgrade* items = UpgradeItems();
                UpgradeNurseItem* row = items ? items->itemUpgradeFree.Get() : nullptr;
                // The free row's own upgrade, which completes at no cost.
                if (row) row->UpgradeItem();
                return row != nullptr;
            });
        case 8:
            return tapDevice(3);
        case 9:
            // The key is saved first, then the boost button is pressed. The panel is looked up
            // again for the result, so what counts is whether it exists after the click, not
            // before it.
            return flag("UseBoost_Freeze", [](TutorialManage&) {
                if (UIGameplay* ui = UIGameplay::Instance()) ui->ClickBtnBoostFreeze();
                return UIGameplay::Instance() != nullptr;
            });
        case 10:
            return tapDevice(5);
        case 11:
            return tapDevice(4);
        case 12:
            return tapDevice(8);
        case 13:
            return tapDevice(14);
        case 14:
            return flag("UseBoost_RobotService", [](TutorialManage&) {
                if (UIGameplay* ui = UIGameplay::Instance()) ui->ClickBtnBoostRobotService();
                return UIGameplay::Instance() != nullptr;
            });
        case 15:
            // Also frees the nurse once the boost button has been pressed. A missing nurse is
            // tolerated; the result depends on the gameplay panel alone.
            return flag("UseBoost_CleanMachine", [](TutorialManage&) {
                if (UIGameplay* ui = UIGameplay::Instance()) ui->ClickBtnBoostCleanMachine();
                if (NurseMovement* nurse = Nurse()) nurse->isNurseBusy = false;
                return UIGameplay::Instance() != nullptr;
            });
        case 16:
            return tapDevice(10);
        case 17:
            // Brings back the navigation and the top bar before opening the device screen, which
            // actions 18 and 22 open without these two calls. Both happen even if the map's
            // buttons turn out to be gone and the step is then abandoned.
            return act([hud](TutorialManage&) {
                EventDispatcher::Instance().Dispatch(EventName::ShowNavi, std::any{});
                TopbarManager::ShowTopbarMap(1);
                if (MapButtonController* map = hud()) map->ClickBtnDevice();
                return hud() != nullptr;
            });
        case 18:
        case 22:
            return act([hud](TutorialManage&) {
                if (MapButtonController* map = hud()) map->ClickBtnDevice();
                return hud() != nullptr;
            });
        case 19:
            return act(
                [](TutorialManage& m) {
                    SelectOptionController* popup = SelectOptionController::Instance();
                    if (!popup) return false;
                    popup->OnClickBtnClose();
                    m.NextStep();
                    // With Open_ASMR at 0, idStep goes up by two more after NextStep has run. That
                    // is why `advance` is false: the shared NextStep would come after this
                    // addition and count from the raised number.
                    if (GameSetting::Open_ASMR == 0) m.idStep += 2;
                    return true;
                },
                false);
        case 20:
            return act([hud](TutorialManage& m) {
                // Drops the finish callback without running it, and does so before play is
                // pressed, so nothing that follows from the click or from the end of the tutorial
                // can call it.
                m.FinishAction = nullptr;
                if (MapButtonController* map = hud()) map->ClickBtnPlay();
                return hud() != nullptr;
            });
        case 27:
            return act([hud](TutorialManage&) {
                if (MapButtonController* map = hud()) map->ClickBtnMap(nullptr, 0);
                return hud() != nullptr;
            });
        case 28:
            return act([](TutorialManage&) {
                DevicesController* registry = DevicesController::Instance();
                // The step points at the eighth bed, index 7, so at least 8 entries are needed.
                // From there the chain runs bed, its Devices component, the patient on it and that
                // patient's order; a gap anywhere in it leaves `order` null and ends the tutorial.
                if (!registry || registry->_Devices_Bed.size() < 8) return false;
                engine::GameObject* bed = registry->_Devices_Bed[7].Get();
                Devices* device = bed ? bed->GetComponent<Devices>() : nullptr;
                CusOrder* order = device ? OrderOf(device->_cus.Get()) : nullptr;
                if (order) order->ClickOderDoctor();
                return order != nullptr;
            });
        case 34:
            return act([hud](TutorialManage& m) {
                MapButtonController* map = hud();
                // Hands the finish callback to the map screen and empties the tutorial's own copy
                // in one move, so the two cannot both run it. It is taken just when the map's
                // buttons exist; otherwise it stays with the tutorial.
                if (map) map->ClickBtnMap(std::exchange(m.FinishAction, nullptr), 0);
                return map != nullptr;
            });
        case 35:
            return act([](TutorialManage&) {
                MapNavigationController* picker = MapNavigationController::Instance();
                if (picker) picker->TutOnClickBtnClose();
                return picker != nullptr;
            });
        // The wardrobe, social, pharmacy and happiness buttons take no hide callback: the finish
        // callback stays with the tutorial and runs when it ends.
        case 31:
            return act([hud](TutorialManage&) {
                if (MapButtonController* map = hud()) map->ClickShowEvent();
                return hud() != nullptr;
            });
        case 39:
            return act([hud](TutorialManage&) {
                if (MapButtonController* map = hud()) map->ClickEditFashion();
                return hud() != nullptr;
            });
        case 40:
            return act([hud](TutorialManage&) {
                // Recorded before the map's buttons are looked up, so the event is logged even
                // when the button is gone and the step is abandoned.
                AnalyticsRecorder::Record({"TrackSocial", {"Type=JoinSocial"}});
                if (MapButtonController* map = hud()) map->ClickButtonSocial();
                return hud() != nullptr;
            });
        case 43:
            // Has nothing to press: it saves the key and moves on, so it cannot fail.
            return flag("TutorialDailyQuestSSP", [](TutorialManage&) { return true; });
        case 46:
            return act([](TutorialManage& m) {
                // The tutorial flag is lowered before InitCus, so patients set up by that call
                // meet the game with the flag already off. The step then advances as usual,
                // whether or not the patient controller exists.
                m.isTutorial = false;
                if (CusController* patients = CusController::Instance()) patients->InitCus();
                return true;
            });
        case 52:
            return act([](TutorialManage& m) {
                DecorateController* decor = DecorateController::Instance();
                if (decor) decor->InitDecorTutLv1();
                // Saves this tutorial's own key at this step rather than at its end, and does so
                // whether or not the decoration controller was found.
                SetTutorial(m.KeySaveTut, 1);
                return decor != nullptr;
            });
        case 53:
            return act([hud](TutorialManage& m) {
                MapButtonController* map = hud();
                // The upgrade screen takes over the finish callback, as the hospital map does in
                // action 34, and the tutorial keeps none.
                if (map) map->OnClickUpgrade(std::exchange(m.FinishAction, nullptr));
                return map != nullptr;
            });
        case 54:
            return act([](TutorialManage& m) {
                if (SellectLevel* popup = SellectLevel::Instance()) popup->UpDifficult();
                // The callback is dropped, not run, and this happens even if the level popup is
                // gone, so the abandoned tutorial has none left either.
                m.FinishAction = nullptr;
                return SellectLevel::Instance() != nullptr;
            });
        case 55:
            return act([](TutorialManage& m) {
                m.InitRewardBox();
                m.FinishAction = nullptr;
                return true;
            });
        case 56:
            return act([hud](TutorialManage&) {
                if (MapButtonController* map = hud()) map->OnClickBtnHappiness();
                return hud() != nullptr;
            });
        case 57:
            return boost(&ManageBoostLevel::UsingBoostDoctorSkill);
        case 58:
            return boost(&ManageBoostLevel::UsingBoostDoubleRevenue);
        case 59:
            return boost(&ManageBoostLevel::UsingBoostRocket);
        case 60:
            return boost(&ManageBoostLevel::UsingBoostSuperMachine);
        case 62:
            return act([](TutorialManage&) {
                NeedMoreCard* prompt = NeedMoreCard::Instance();
                if (prompt) prompt->onClickPlay();
                return prompt != nullptr;
            });
        case 63:
            return act([](TutorialManage&) {
                SellectLevel* popup = SellectLevel::Instance();
                if (popup) popup->ClickUpgrade();
                return popup != nullptr;
            });
        case 64:
            return act([](TutorialManage&) {
                // Without an upgrade screen there is nothing to press, yet the step still counts
                // as answered and the tutorial moves on.
                if (UpgradeController* upgrade = UpgradeController::Instance()) upgrade->CickButtonDevice();
                return true;
            });
        case 65:
        case 71:
            return act([id](TutorialManage&) {
                ManageItemUpgrade* items = UpgradeItems();
                UpgradeItemBase* row = nullptr;
                // The two rows have different types, so both sides are cast to their shared base
                // to give the conditional one type. Action 65 takes the device row and 71 the
                // doctor row; an empty handle stays null through the cast.
                if (items)
                    row = id == 65 ? static_cast<UpgradeItemBase*>(items->itemUpgradeDevice.Get())
                                   : static_cast<UpgradeItemBase*>(items->itemUpgradeDoctor.Get());
                if (row) row->OnClickBtnUpgrade();
                return row != nullptr;
            });
        case 67:
            return act([](TutorialManage&) {
                SellectLevel* popup = SellectLevel::Instance();
                if (popup) popup->ClickPlay();
                return popup != nullptr;
            });
        case 68:
            return act([](TutorialManage& m) {
                UIController* opener = UIController::Instance();
                // Tested before the finish callback is taken below. With no opener the callback
                // therefore stays with the tutorial while it is abandoned.
                if (!opener) return false;
                opener->InitUIStore(
                    [](PopWindowsBase* popup) {
                        // The setup function receives the base popup type, so the cast checks that
                        // it really is the store; for anything else, or null, nothing is set. The
                        // tutorial hands over its finish callback in the same call.
                        if (auto* store = dynamic_cast<StoreController*>(popup)) {
                            store->locationShow = "Click_ShopBoost";
                            store->typeShow = TYPE_POPUP::AUTO_SHOW;
                            store->OpenTabBoost();
                            store->scrolling = true;
                        }
                    },
                    {}, nullptr, std::exchange(m.FinishAction, nullptr));
                return true;
            });
        case 69:
            return act([](TutorialManage&) {
                // The step buys the third small item, index 2, so the list needs at least 3
                // entries. A missing store, cell or StoreBoostItem component all end in a null
                // `item` and abandon the step.
                StoreController* store = StoreController::Instance();
                engine::GameObject* cell =
                    store && store->listSmallItem.size() > 2 ? store->listSmallItem[2].Get() : nullptr;
                auto* item = cell ? cell->GetComponent<StoreBoostItem>() : nullptr;
                if (item) item->ClickBuy();
                return item != nullptr;
            });
        case 70:
            return act(
                [self](TutorialManage& m) {
                    DecorateController* decor = DecorateController::Instance();
                    if (!decor) return false;
                    // Clears the old step off the screen before the decoration check starts. If
                    // that check calls back at once, NextStep runs inside it, and clearing
                    // afterwards would wipe out what the new step had just shown and set.
                    m.ShowSkip(false);
                    Show(m.tutorialTarget, false);
                    Show(m.tutorialConversation, false);
                    if (TutorialTarget* target = m.tutorialTarget.Get()) target->OnClear();
                    m.action = nullptr;
                    m.isOrder = false;
                    // The tutorial waits for this callback to move on, hence `advance` false. The
                    // callback goes through the handle because the manager may be gone by the time
                    // it arrives.
                    decor->CheckShowNewItemDecor2([self] {
                        if (TutorialManage* live = self.Get()) live->NextStep();
                    });
                    return true;
                },
                false);
        case 72:
            return act(
                [](TutorialManage& m) {
                    ManageItemUpgrade* items = UpgradeItems();
                    UpgradeDoctorItem* row = items ? items->itemUpgradeDoctor.Get() : nullptr;
                    if (!row) return false;
                    // Chooses the way on by the doctor row's rank: at rank 1 the steps continue,
                    // at any other rank the tutorial finishes here. Both paths move it themselves,
                    // so `advance` is false.
                    if (row->currentRank == 1)
                        m.NextStep();
                    else
                        m.OnFinish();
                    return true;
                },
                false);
        case 73:
            return tapDevice(6);
        case 74:
            return tapDevice(7);
        case 75:
            return tapDevice(11);
        case 76:
            return act([](TutorialManage&) {
                NeedMoreController* rescue = NeedMoreController::Instance();
                if (rescue) rescue->OnClickBtnBuy();
                return rescue != nullptr;
            });
        case 77:
            return selectHospital(1, false);
        case 78:
        case 79:
        case 80:
            // Three ids share one body and each sets a single condition on the level's driver: 78
            // the need-more one, 79 the patient-out one, 80 the patient-trash one. Without the
            // driver the step is abandoned.
            return act([id](TutorialManage&) {
                GameController* driver = GameController::Instance();
                if (!driver) return false;
                if (id == 78) driver->UseNeedMore(true);
                if (id == 79) driver->UseConditionCusOut(true);
                if (id == 80) driver->UseConditionCusTrash(true);
                return true;
            });
        case 82:
        case 83:
            return act([id](TutorialManage&) {
                SterilizationArea* area = SterilizationArea::Instance();
                // Machine 1 is registered with the sterilization area before the device is tapped.
                // A repeated tap adds a second 1, as duplicates are not looked for. The area may
                // be missing without failing the step; the device, 9 for action 82 and 8 for 83,
                // may not.
                if (area) area->IDMachines.push_back(1);
                Devices* d = Device(id == 82 ? 9 : 8);
                if (d) d->ClickDevices();
                return d != nullptr;
            });
        case 84:
            return tapDevice(27);
        case 98:
            return tapDevice(28);
        case 100:
            return tapDevice(31);
        case 101:
            return selectHospital(2, false);
        case 102:
        case 103:
        case 104:
        case 105:
            // Maps the ids to list positions: 102 gives 3 and 105 gives 6. These may need a
            // download first, so the file check is on, while actions 77 and 101 select positions 1
            // and 2 without it.
            return selectHospital(id - 99, true);
        case 106:
            return act([](TutorialManage&) {
                CusObject* cus = Patient(1);
                if (cus) cus->SetOnMouseDown();
                return cus != nullptr;
            });
        case 107:
            return act([](TutorialManage& m) {
                // Lowers the tutorial flag and nothing else; the steps still advance, so the
                // tutorial itself has not ended.
                m.isTutorial = false;
                return true;
            });
        case 108:
            return act([](TutorialManage&) {
                GameWinController* win = GameWinController::Instance();
                if (win) win->OnClickBtnContinue();
                return win != nullptr;
            });
        case 109:
            return act([hud](TutorialManage&) {
                // The level-up text is an extra that may be left out when the map's buttons are
                // gone. The reward box alone decides whether the step succeeds.
                if (MapButtonController* map = hud()) map->LoadDelayTextLevelup();
                UIRewardBox* box = UIRewardBox::Instance();
                if (box) box->OnClickBtnClaim();
                return box != nullptr;
            });
        case 110:
            return act([](TutorialManage&) {
                UpgradeController* upgrade = UpgradeController::Instance();
                if (upgrade) upgrade->OnClickBtnPlay();
                return upgrade != nullptr;
            });
        case 114:
            return act([](TutorialManage&) {
                CusObject* cus = Patient(0);
                if (cus) cus->SetCusOnBed(false, 2);
                return cus != nullptr;
            });
        case 115:
            return act([](TutorialManage&) {
                NurseMovement* nurse = Nurse();
                if (nurse) nurse->SetTrayTut();
                return nurse != nullptr;
            });
        case 116:
            return act([hud](TutorialManage&) {
                // The notice check is raised and the upgrade screen, if there is one, is told
                // before play is pressed. Of the three, just the map's play button is required for
                // the step to succeed.
                EventManager::RaiseOnCheckShowNotiEvent();
                if (UpgradeController* upgrade = UpgradeController::Instance())
                    upgrade->AdsUpgradeTutorial4(1);
                if (MapButtonController* map = hud()) map->ClickBtnPlay();
                return hud() != nullptr;
            });
        case 118:
            return act([](TutorialManage&) {
                DecorateController* decor = DecorateController::Instance();
                if (decor) decor->InitCardTutLv1();
                return decor != nullptr;
            });
        case 119:
            return act(
                [self](TutorialManage&) {
                    DecorateController* decor = DecorateController::Instance();
                    if (!decor) return false;
                    // The tutorial moves when the card's flight calls back, not when the tap
                    // returns, so `advance` is false. As in action 70, the callback asks the
                    // handle first and does nothing once the manager is gone.
                    decor->FlyCardTutlv1([self] {
                        if (TutorialManage* live = self.Get()) live->NextStep();
                    });
                    decor->isCheckAction = true;
                    return true;
                },
                false);
        case 120:
            return act([](TutorialManage& m) {
                Devices* bed = Device(15);
                if (bed) bed->ClickDevices();
                // The flag is lowered and the patients are set up even if the device was missing;
                // that case then ends the tutorial after this work has been done.
                m.isTutorial = false;
                if (CusController* patients = CusController::Instance()) patients->InitCus();
                return bed != nullptr;
            });
        case 121:
            // Built without act on purpose of its result: a missing goal popup must neither
            // abandon the tutorial nor advance it, and act offers no such third outcome.
            return [self] {
                TutorialManage* m = self.Get();
                GoalController* goal = GoalController::Instance();
                // Tapped after the goal popup went: nothing happens.
                if (!m || !goal) return;
                goal->LoadAction();
                // The tutorial flag is raised again and the bubble widened before NextStep, so the
                // step that starts next already has both.
                m->isTutorial = true;
                if (TutorialConversation* bubble = m->tutorialConversation.Get())
                    bubble->SetBubbleWidth(1900);
                m->NextStep();
            };
        case 122:
            return act([](TutorialManage& m) {
                SelectOptionController* popup = SelectOptionController::Instance();
                if (popup) popup->ChangeDecor();
                SetTutorial(m.KeySaveTut, 1);
                return popup != nullptr;
            });
        case 125:
            return act([](TutorialManage&) {
                // Collecting is optional: with no decoration controller the step still counts as
                // answered and the tutorial goes on.
                if (DecorateController* decor = DecorateController::Instance()) decor->ClickCollectSmile();
                return true;
            });
        // Screens of subsystems this build reaches only as stand-ins.
        case 23:
        case 24:
            return absent("AchievementController.OnClickBtnPatient");
        case 25:
            return absent("PatientItemController.OnClickBtnClaim");
        case 29:
        case 88:
        case 123:
            return absent("MapButtonController.ClickMiniGame");
        case 30:
            return absent("ItemMiniGameLevel.ClickPlay");
        case 38:
            return absent("SSPIntroController.OnClickBtnPlay");
        case 41:
            return absent("ItemWelcomeBackDay.ClickPlay");
        case 42:
            return absent("SeasonPassController.OnClickBtnTask");
        case 44:
            return absent("SeasonPassController.OnClickBtnReward");
        case 45:
            return absent("MapButtonController.CLickEventEndless");
        case 49:
        case 61:
            return absent("ConstructionItemController.ClickChooseDecor");
        case 50:
            return absent("UIInfoMinigame.ClickPlay");
        case 51:
            return absent("AchievementController.OnClickBtnClose");
        case 66:
            return absent("MapButtonController.OnClickBtnDailyReward");
        case 81:
            return absent("DailyRewardController.OnClickBtnWatch");
        case 86:
        case 87:
            // The runner's first run: lane 1, then lane 2 with the lane areas opened; each goes on.
            return act([id](TutorialManage&) {
                MiniGameRunController* run = MiniGameRunController::Instance();
                if (!run) return false;
                if (id == 86) {
                    run->ClickLine1();
                } else {
                    run->ClickLine2();
                    run->SetLaneAreas(true);
                }
                // The run resumes after the lane has been chosen, so it does not move on with the
                // old lane first.
                run->isPauseGame = false;
                return true;
            });
        case 89:
            return absent("ItemDraw.Play");
        case 90:
        case 92:
        case 94:
        case 96:
            // Puts on item 1 of the tab of this step.
            return act([id](TutorialManage&) {
                FashionController* wardrobe = FashionController::Instance();
                if (!wardrobe) return false;
                // Turns the even ids into slots: 90 gives 1, 92 gives 2, 94 gives 3 and 96 gives
                // 4. A new id placed in this group must keep that spacing of two.
                const TYPE_FASHION slot = static_cast<TYPE_FASHION>((id - 90) / 2 + 1);
                // The item wanted is the second in its list, so a list with one entry or none
                // leaves `cell` null and the tutorial is abandoned.
                auto& list = wardrobe->List(slot);
                ItemFashion* cell = list.size() > 1 ? list[1].Get() : nullptr;
                if (cell) cell->ClickSelect();
                return cell != nullptr;
            });
        case 91:
        case 93:
        case 95:
            return act([id](TutorialManage&) {
                FashionController* wardrobe = FashionController::Instance();
                if (!wardrobe) return false;
                // These ids sit between the item steps: 91 opens the body tab before 92 puts on an
                // item, 93 the shoe tab before 94, and 95 the accessory tab before 96.
                if (id == 91) wardrobe->ClickBody();
                if (id == 93) wardrobe->ClickShoer();
                if (id == 95) wardrobe->ClickAccessory();
                return true;
            });
        case 97:
            return [self] {
                TutorialManage* m = self.Get();
                if (!m) return;
                // Advances first and closes the wardrobe afterwards, the reverse of act's order,
                // which is why this one is built by hand. A wardrobe that is already gone does not
                // matter, since the tutorial has moved on by then.
                m->NextStep();
                if (FashionController* wardrobe = FashionController::Instance()) wardrobe->OnClickBtnClose();
            };
        case 117:
            return act([](TutorialManage&) {
                FashionController* wardrobe = FashionController::Instance();
                // Moves the model to the "Popup" sorting layer if there is one. A wardrobe without
                // a model still passes; just a missing wardrobe abandons the step.
                if (engine::SkeletonAnimation* model = wardrobe ? wardrobe->McFashion.Get() : nullptr)
                    model->SetSortingLayerName("Popup");
                return wardrobe != nullptr;
            });
        case 112:
        case 113:
            return absent("DailyBonusController");
        case 124:
            return absent("ItemPullPin.Play");
        default:
            return act([](TutorialManage&) { return true; });  // advance only
    }
}

}  // namespace game
