// The automatic advance of a shown step: what it waits for before the tutorial moves on by itself.
#include "game/devices/DevicesController.h"
#include "game/map/MapButtonController.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/tutorial/TutorialManage.h"
#include "game/tutorial/TutorialWaits.h"

namespace game {
namespace {

using engine::WaitForSeconds;
using engine::WaitUntil;

// The lambda copies only the pointer, so the name must outlive the wait; the callers here pass
// string literals. A screen that is not open at the check satisfies the wait, so nothing here
// requires it to have been open first.
auto Closed(const char* screen) {
    return WaitUntil([screen] { return !TutorialWaits::ScreenOpen(screen); });
}

auto Opened(const char* screen) {
    return WaitUntil([screen] { return TutorialWaits::ScreenOpen(screen); });
}

// Without a map HUD the press is skipped and the calling case goes on to its wait.
void PressPlay() {
    if (MapButtonController* hud = MapButtonController::Instance()) hud->ClickBtnPlay();
}

}  // namespace

// Writes advance only in the default case, and there only to false, so the caller must set it to
// true beforehand. The delay is copied into T and the type is read once, before the first
// suspension; after that the step is not read again, but case 15 still uses the manager after its
// delay, so the manager must outlive the routine.
engine::Routine TutorialWaits::AutoAdvance(TutorialManage& manager, const ItemStepTutorial& step,
                                           bool& advance) {
    const float T = step.timeWaitShowNextStep;
    switch (step.typeDelayNextStep) {
        case 1:
        case 6:
        case 8:
            co_await WaitForSeconds(T);
            break;
        case 2:
            // Three waits in order: a patient controller exists, its list has an entry, the front
            // patient is in the bar. The later two fetch the controller again at each check and
            // also end when it is gone, so a destroyed controller cannot hold the tutorial.
            co_await WaitUntil([] { return CusController::Instance() != nullptr; });
            co_await WaitUntil([] {
                CusController* patients = CusController::Instance();
                return !patients || !patients->_ListCus.empty();
            });
            co_await WaitUntil([] {
                CusController* patients = CusController::Instance();
                CusObject* first =
                    patients && !patients->_ListCus.empty() ? patients->_ListCus.front().Get() : nullptr;
                return !first || first->isInBar;
            });
            co_await WaitForSeconds(T);
            break;
        case 3:
            // The screens are awaited one after another, so one that opens again after its own
            // wait has ended is not awaited a second time.
            co_await Closed("SelectOptionController");
            co_await Closed("ConvertController");
            co_await Closed("StoreController");
            co_await WaitForSeconds(T);
            break;
        case 4:
            co_await Closed("SelectOptionController");
            // The fixed second comes on top of the step's delay: with T at 2 the step advances 3
            // seconds after the screen is closed.
            co_await WaitForSeconds(T);
            co_await WaitForSeconds(1);
            break;
        case 5:
            co_await Closed("MiniGameLevel");
            co_await WaitForSeconds(T);
            break;
        case 7:
            // Advances as soon as the screen is open; T plays no part here.
            co_await Opened("FashionController");
            break;
        case 9:
            co_await Closed("MapNavigationController");
            co_await WaitForSeconds(T);
            break;
        case 10:
            co_await Closed("FashionController");
            co_await WaitForSeconds(T);
            break;
        case 11:
            co_await Closed("SocialManager");
            co_await WaitForSeconds(T);
            break;
        case 12:
            co_await Closed("SeasonPassController");
            break;
        case 13:
            co_await Closed("EventEndLessController");
            co_await WaitForSeconds(T);
            break;
        case 14:
            co_await Closed("SelectMiniGameController");
            break;
        case 15:
            co_await WaitForSeconds(T);
            manager.InitRewardBox();
            // Ends when the box is open, not when the player closes it.
            co_await Opened("UIRewardBox");
            break;
        case 16:
            if (MapButtonController* hud = MapButtonController::Instance()) hud->ActionsTextLevelup();
            co_await WaitForSeconds(T);
            break;
        case 17:
            // The delay runs before the press and the opened screen ends the wait; case 19 presses
            // first and then only waits out T.
            co_await WaitForSeconds(T);
            PressPlay();
            co_await Opened("UpgradeController");
            break;
        case 18:
            if (NurseController* nurses = NurseController::Instance())
                if (NurseMovement* nurse = nurses->nurseMovement.Get()) nurse->SetTrayTut();
            co_await WaitForSeconds(T);
            break;
        case 19:
            PressPlay();
            co_await WaitForSeconds(T);
            break;
        case 20: {
            DevicesController* registry = DevicesController::Instance();
            // Index 13 needs at least 14 entries; a shorter list goes straight to the delay. The
            // handle is captured by value and looked up at each check, so a destroyed device ends
            // the wait as a finished one does.
            if (registry && registry->_Devices_All.size() >= 14) {
                const engine::Handle<Devices> counter = registry->_Devices_All[13];
                co_await WaitUntil([counter] { return !counter.Get() || counter.Get()->_isFinish; });
            }
            co_await WaitForSeconds(T);
            break;
        }
        default:
            // Types without a case return without any wait, telling the caller not to advance by
            // itself.
            advance = false;
            break;
    }
}

}  // namespace game
