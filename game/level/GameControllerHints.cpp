// The level driver's help: the idle hint hand on the most useful target and the hint panels of moves
// that cannot work.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/templates/Template.h"
#include "game/core/GameSetting.h"
#include "game/level/ClearBedController.h"
#include "game/level/GameController.h"
#include "game/level/RemindHandTag.h"
#include "game/popups/UIController.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// Without a tutorial manager no tutorial counts as running, so the idle hint still works.
bool TutorialRunning() {
    const TutorialManage* tutorial = TutorialManage::Instance();
    return tutorial && tutorial->isTutorial;
}

// The popup call takes no argument. The panel number reaches the popup through GameSetting, so it
// must be stored before the popup opens.
void OpenPanel(int hint) {
    GameSetting::NotificationGamePlay = hint;
    if (UIController* opener = UIController::Instance()) opener->InitUINotificationGamePlay();
}

}  // namespace

// Turns an order id into the device that FindPendingOrder points at. Some ids are their own
// device, others are redirected, and whole ranges share one: 73 gives 7 and 103 gives 10. An id
// without a device, such as 2, gives 0.
int GameController::TargetDeviceOfOrder(int orderId) {
    switch (orderId) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 6:
        case 8:
        case 9:
            return orderId;
        case 12:
            return 25;
        case 13:
            return 24;
        case 14:
        case 15:
            return 8;
        case 16:
            return 23;
        case 17:
            return 18;
        case 22:
            return 27;
        default:
            break;
    }
    if (orderId >= 71 && orderId <= 75) return 7;
    if (orderId >= 101 && orderId <= 105) return 10;
    if (orderId >= 111 && orderId <= 115) return 11;
    return 0;
}

// Adds up idle time until delayBeforeShow is reached; a delay of 0 or less turns the hint off.
// When no target is found the timer is not reset, so each later call searches again until
// something needs attention.
void GameController::LogicRemindHand() {
    if (TutorialRunning() || isReminding || delayBeforeShow <= 0) return;
    idleTimer += engine::Time::deltaTime();
    if (idleTimer < delayBeforeShow) return;
    if (engine::GameObject* target = GetHighestPriorityTarget()) ShowRemindHand(target);
}

// The order of the calls is the priority: a waiting patient who could get a bed, then one in need
// of a doctor, then a dirty bed, then an open order.
engine::GameObject* GameController::GetHighestPriorityTarget() {
    if (engine::GameObject* t = FindUnassignedBed()) return t;
    if (engine::GameObject* t = FindPatientWithoutDoctor()) return t;
    if (engine::GameObject* t = FindDirtyBed()) return t;
    return FindPendingOrder();
}

namespace {
// Despite its name, isBedClean marks a bed that waits for cleaning: FindDirtyBed requires it, and
// a free bed must not have it.
bool FreeBed(const BedHint& b) { return b.exists && !b.isStart_Bed && b.isUnlock && !b.isBedClean; }
}  // namespace

// Points at the patient's icon, not at the bed, and gives nothing below level 3. Bed loops in
// these methods start at 1, so slot 0 is never looked at.
engine::GameObject* GameController::FindUnassignedBed() {
    auto* cus = _CusController.Get();
    auto* devices = _DevicesController.Get();
    if (!cus || !devices || GameData::OnGetLevel() < 3) return nullptr;
    const std::vector<BedHint> beds = devices->HintBeds();
    bool anyFree = false;
    for (std::size_t i = 1; i < beds.size(); ++i) anyFree = anyFree || FreeBed(beds[i]);
    if (!anyFree) return nullptr;
    // Takes the first patient who has arrived, is not in bed, has begun to wait and is not in a
    // checkup. If that icon is gone, the search moves on to the next patient.
    for (const PatientHint& p : cus->HintPatients()) {
        if (p.isMoveIn || p.isSleep || !p.isStartCusTimeWait || p.isCusCheckup) continue;
        if (engine::GameObject* icon = p.imgSick.Get()) return icon;
    }
    return nullptr;
}

// Needs an occupied, ready bed whose patient lies down, has neither called nor got a doctor, and
// for whom a doctor is free.
engine::GameObject* GameController::FindPatientWithoutDoctor() {
    auto* devices = _DevicesController.Get();
    if (!devices) return nullptr;
    const std::vector<BedHint> beds = devices->HintBeds();
    for (std::size_t i = 1; i < beds.size(); ++i) {
        const BedHint& b = beds[i];
        const PatientHint& p = b.patient;
        if (b.exists && b.isStart_Bed && b.isReady_Bed && b.isUnlock && p.isSleep && !p.isCallingDoctor &&
            !p.isDoctor && p.doctorFree)
            if (engine::GameObject* icon = p.imgDoctor.Get()) return icon;
    }
    return nullptr;
}

// In Mode 0 nothing is suggested once NumCus is down to 1 or less.
engine::GameObject* GameController::FindDirtyBed() {
    auto* devices = _DevicesController.Get();
    if (!devices || (GameSetting::Mode == 0 && NumCus <= 1)) return nullptr;
    const std::vector<BedHint> beds = devices->HintBeds();
    for (std::size_t i = 1; i < beds.size(); ++i) {
        const BedHint& b = beds[i];
        if (b.exists && b.isUnlock && b.isBedClean && b.isBedNotClean)
            if (engine::GameObject* bed = b.object.Get()) return bed;
    }
    return nullptr;
}

engine::GameObject* GameController::FindPendingOrder() {
    auto* cus = _CusController.Get();
    if (!cus) return nullptr;
    for (const PatientHint& p : cus->HintPatients()) {
        if (!p.isSleep || !p.isCallingDoctor || !p.isCheckOrder) continue;
        // Only the first waiting patient counts; the nurse may already carry what it needs.
        if (auto* walker = _NurseMovement.Get())
            for (int item : walker->TrayItems())
                if (item != 0 && item == p.firstOrderId) return nullptr;
        // Order 2 has no device, so the hand goes to the order picture of the patient instead.
        if (p.firstOrderId == 2) return p.imgOrder.Get();
        const int device = TargetDeviceOfOrder(p.firstOrderId);
        auto* devices = _DevicesController.Get();
        return device && devices ? devices->RingPoint(device) : nullptr;
    }
    return nullptr;
}

// The hand becomes a child of its target. A RemindHandTag is added if the template lacks one,
// because OnUserTap finds the hand by that component.
void GameController::ShowRemindHand(engine::GameObject* target) {
    currentTarget = target;
    isReminding = true;
    engine::GameObject* hand = engine::Templates::Exists(kRemindHandPath)
                                   ? engine::Templates::Instantiate(kRemindHandPath, target)
                                   : engine::GameObject::Create("objRemindHandTag", target);
    if (!hand) return;
    if (!hand->GetComponent<RemindHandTag>()) hand->AddComponent<RemindHandTag>();
    hand->transform().SetPosition(target->transform().position());
    // A target on a world-space canvas is scaled down to canvas units: the hand keeps its world size.
    const engine::Vec3 scale = target->transform().lossyScale();
    // A target scaled to 0.01 gives the hand a local scale of 100, which comes out as 1 in the
    // world. A zero axis would divide by zero, so the scale is then left alone.
    if (scale.x != 0 && scale.y != 0) hand->transform().SetLocalScale({1 / scale.x, 1 / scale.y, 1});
    engine::Handle<engine::GameObject> handle(hand);
    // Times out on its own, paused or not; a new touch also removes it.
    auto routine = [](GameController* self, engine::Handle<engine::GameObject> h) -> engine::Routine {
        float elapsed = 0;
        while (true) {
            co_await engine::NextFrame();
            if (elapsed >= self->remindDuration || engine::Input::GetMouseButtonDown(0)) {
                self->HideRemindHand(h.Get());
                co_return;
            }
            elapsed += engine::Time::deltaTime();
        }
    };
    // The routine gets its values as parameters because captures of a local lambda would not
    // outlive this method. It is kept in handRoutine_ so that a tap can stop it early.
    handRoutine_ = StartRoutine(routine(this, handle));
}

// Accepts a null hand, since the target may have been destroyed with the hand on it; the state
// must be reset even then, or isReminding would block later hints. The timer goes back to 0, so
// the next hint needs the full delay.
void GameController::HideRemindHand(engine::GameObject* hand) {
    if (hand) engine::Destroy(hand);
    if (handRoutine_) StopRoutine(handRoutine_);
    handRoutine_ = {};
    currentTarget.Reset();
    isReminding = false;
    idleTimer = 0;
}

// Any tap restarts the idle count, hand or no hand. If the target is gone, the state is left to
// the hand routine, which clears it at its time-out or on a touch.
void GameController::OnUserTap() {
    idleTimer = 0;
    engine::GameObject* target = currentTarget.Get();
    if (!isReminding || !target) return;
    if (auto* tag = target->GetComponentInChildren<RemindHandTag>(true)) HideRemindHand(tag->gameObject());
}

// --- Hint panels ---

void GameController::NotTray() { RaisePanel(3); }
void GameController::Unfinished() { RaisePanel(4); }
void GameController::NotDoctor() { RaisePanel(6); }

// isCheck lets one panel through and blocks the rest until it is cleared; none of the panel
// methods here clears it.
void GameController::RaisePanel(int hint) {
    if (isCheck) return;
    OpenPanel(hint);
    isCheck = true;
}

// Looks for the first unlocked bed that waits for cleaning with no cleaning under way, and keeps
// its index in iDBedClearBed. Without such a bed, FullBed gets its turn.
void GameController::CheckShowNotBed() {
    auto* devices = _DevicesController.Get();
    const std::vector<BedHint> beds = devices ? devices->HintBeds() : std::vector<BedHint>{};
    for (std::size_t i = 1; i < beds.size() && !isCheck; ++i) {
        const BedHint& b = beds[i];
        if (b.exists && b.isUnlock && !b.isReady_Bed && b.isBedClean && !b.iscleaning) {
            OpenPanel(2);
            iDBedClearBed = static_cast<int>(i);
            isCheck = true;
            return;
        }
    }
    FullBed();
}

// Opens panel 5 only if no unlocked bed from 1 to 6 is without a patient; a single empty one ends
// the check.
void GameController::FullBed() {
    if (isCheck) return;
    auto* devices = _DevicesController.Get();
    const std::vector<BedHint> beds = devices ? devices->HintBeds() : std::vector<BedHint>{};
    for (std::size_t i = 1; i <= 6 && i < beds.size(); ++i)
        if (beds[i].exists && beds[i].isUnlock && !beds[i].hasCus) return;
    OpenPanel(5);
    isCheck = true;
}

}  // namespace game
