// A patient's walks: in from the street, to its waiting slot and chair, and the angry walk-out.
#include <cmath>

#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/devices/Devices.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"

namespace game {
namespace {

// Left squared to spare the root when comparing with kArrived, which therefore stands for about
// 0.00001 units. Callers that compare with 0.1 take the root first.
float Distance2(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

engine::Vec3 PositionOf(const engine::Handle<engine::GameObject>& object, engine::Vec3 fallback) {
    engine::GameObject* g = object.Get();
    return g ? g->transform().position() : fallback;
}

}  // namespace

// The last step lands exactly on the target instead of overshooting, which the strict kArrived
// tests elsewhere rely on. At speed 2 and a frame of 0.5 s the step is 1: from x = 0 to x = 3 the
// patient stands at 1, then 2, then 3, and only the third call answers true.
bool CusObject::StepTowards(engine::Vec3 target, float factor) {
    CusController* spawner = CusController::Instance();
    const float step =
        factor * (spawner ? spawner->_speedCus : GameSetting::SpeedCus) * engine::Time::deltaTime();
    const engine::Vec3 at = transform().position();
    const float d = std::sqrt(Distance2(at, target));
    if (d <= step || d == 0) {
        transform().SetPosition(target);
        return true;
    }
    const float k = step / d;
    transform().SetPosition(
        {at.x + (target.x - at.x) * k, at.y + (target.y - at.y) * k, at.z + (target.z - at.z) * k});
    return Distance2(transform().position(), target) < kArrived;
}

// Arrival is tested before stepping, so the hand-over to the waiting area comes one call after the
// last step. br1_on then shuts this walk off for good.
void CusObject::SetCusMoveTo() {
    if (isSleep || isCheckup || isSoS || !Devices::LevelRuns()) return;
    CusController* spawner = CusController::Instance();
    if (!spawner || br1_on) return;
    const engine::Vec3 entry = PositionOf(spawner->_pointIn, transform().position());
    if (Distance2(transform().position(), entry) < kArrived) {
        // Must be cleared before CusMoveTo, because the loop in IEMoveTo does not run while
        // isMoveIn is set.
        isMoveIn = false;
        br1_on = true;
        CusMoveTo();
        return;
    }
    if (!b1_on) {
        SetRotation(transform().position(), entry);
        isMoveIn = true;
        b1_on = true;
    }
    // "order2" is the pose PausePose applies; a patient still walking in gets its walk clip back
    // here.
    if (currentAnim == "order2") SetRotation(transform().position(), entry);
    StepTowards(entry);
}

// Clearing isCheckMove comes first on purpose: a routine already running then replays the step
// sound and walk clip for the new slot, and no second routine is started.
void CusObject::CusMoveTo() {
    isCheckMove = false;
    if (isSoS || walkRoutineRunning_) return;
    StartRoutine(IEMoveTo());
}

// Keeps running after the arrival and looks up the slot again every frame, so a changed id_Point
// makes the patient move up by itself. While the level does not run it idles without stepping.
engine::Routine CusObject::IEMoveTo() {
    CusController* spawner = CusController::Instance();
    if (!Devices::LevelRuns() || !spawner) co_return;
    auto slotAt = [&]() {
        const auto& slots = spawner->_NextPoint;
        if (id_Point < 0 || id_Point >= static_cast<int>(slots.size()) ||
            !slots[static_cast<std::size_t>(id_Point)])
            return transform().position();
        return slots[static_cast<std::size_t>(id_Point)]->transform().position();
    };
    if (std::sqrt(Distance2(transform().position(), slotAt())) <= 0.1f) co_return;
    // Set only after the early exits above; otherwise they would leave it set and CusMoveTo could
    // never start a walk again.
    walkRoutineRunning_ = true;
    bool seated = false;
    while (!isSleep && !isNotOrder && !isCheckup && !isMoveIn && !GameSetting::isEndGame && !isOutCusWin) {
        const engine::Vec3 slot = slotAt();
        const float d2 = Distance2(transform().position(), slot);
        // Being within 0.1 is enough to stop the step sound, take the waiting pose and start the
        // wait, while the steps go on to the exact slot. The chair below needs that exact arrival:
        // at 0.05 away the patient already waits but does not yet head for the seat.
        if (std::sqrt(d2) < 0.1f) {
            if (!isAc) {
                isGoOn = false;
                Sound(&AudioManager::StopSoundStepsPatient);
                BandPose();
                isAc = true;
            }
            isInBar = true;
            if (!isStartCusTimeWait) {
                isStartCusTimeWait = true;
                SetSick();
            }
        } else {
            isAc = false;
        }
        // Only the first two slots have chairs. isInChair is set as the walk to the seat begins,
        // so from here on PausePose leaves the patient alone.
        if ((id_Point == 0 || id_Point == 1) && !isCheckChair && d2 < kArrived &&
            id_Point < static_cast<int>(spawner->_PointChair.size())) {
            walkMark = id_Point == 0 ? "walkOut" : "walkUp";
            SetAnim(0, walkMark, true, 2);
            isCheckChair = isInChair = isGoOn = true;
            seated = false;
        }
        if (isCheckChair) {
            if (!seated && Devices::LevelRuns()) {
                const engine::Vec3 seat =
                    PositionOf(spawner->_PointChair[static_cast<std::size_t>(id_Point)], slot);
                if (StepTowards(seat)) {
                    SetColliderOffset({0.25f, 0});
                    SetAnim(0, "sit", true, 1);
                    isGoOn = false;
                    sortingOrder = spawner->LayerCusInts - 1;
                    isInChair = true;
                    seated = true;
                }
            }
        } else if (Devices::LevelRuns()) {
            if (!isCheckMove) {
                Sound(&AudioManager::PlaySoundStepsPatient);
                walkMark = "walkUp";
                SetAnim(0, walkMark, true, 2);
                isCheckMove = isGoOn = true;
            }
            StepTowards(slot);
        }
        co_await engine::NextFrame();
    }
    // Lets CusMoveTo start a new walk.
    walkRoutineRunning_ = false;
}

// The clip follows the signs of both differences: from (0, 0) to (-3, 2) gives "walkOut", to (3,
// -2) "walkRight". If either difference is zero the previous clip is kept. walkMark and isGoOn are
// stored so that RestorePose can replay it.
void CusObject::SetRotation(engine::Vec3 from, engine::Vec3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    if (dx != 0 && dy != 0) {
        if (dx < 0)
            setnameAni = dy > 0 ? "walkOut" : "walkLeft";
        else
            setnameAni = dy > 0 ? "walkUp" : "walkRight";
    }
    if (!setnameAni.empty()) {
        SetAnim(0, setnameAni, true, 2);
        walkMark = setnameAni;
        isGoOn = true;
    }
    isO = true;
}

// Each call takes one step of the current leg. b0 to b3 mark finished legs, and br0_off to br3_off
// make sure a leg's sorting order and direction are set only once. It gives way to CusOutWin once
// that has begun.
void CusObject::CusMoveOut() {
    if (isOutCusWin) return;
    CusController* spawner = CusController::Instance();
    if (!spawner) return;
    isShowOrderProcess = isInBar = false;
    const int hospital = GameSetting::IDHospital();
    const engine::Vec3 here = transform().position();
    if (!b0) {
        if (!isCusCheckup) {
            b0 = true;
        } else {
            const engine::Vec3 target = PositionOf(spawner->_PointOutQK, here);
            if (!br0_off) {
                br0_off = true;
                // Indexed by hospital number. The entries for 5 and 6 are not read: 5 is handled
                // above, and 6 keeps its present order.
                static const int kOrders[] = {0, 23, 23, 23, 31, 0, 0, 25};
                if (hospital == 5)
                    sortingOrder = spawner->LayerCusInts + 1;
                else if (hospital != 6 && HospitalTraits::IsBuilt(hospital))
                    sortingOrder = kOrders[hospital];
                SetRotation(here, target);
            }
            if (StepTowards(target)) {
                b0 = true;
                // From here id_Point is an index into _OffPoint, no longer a waiting slot.
                // Hospital 4, for example, leaves by _OffPoint[2].
                if (hospital == 3 || hospital == 5)
                    id_Point = 3;
                else if (hospital == 4)
                    id_Point = 2;
                else if (hospital == 6) {
                    id_Point = 6;
                    sortingOrder = spawner->LayerCusInts + 1;
                } else {
                    id_Point = 5;
                    if (hospital == 1 || hospital == 2) sortingOrder = 23;
                }
                // Hospital 5 has no exit leg after the check-up and goes straight on to _pointIn.
                if (hospital == 5) b1 = true;
            }
        }
    } else if (!b1) {
        const auto& exits = spawner->_OffPoint;
        const engine::Vec3 target = id_Point >= 0 && id_Point < static_cast<int>(exits.size())
                                        ? PositionOf(exits[static_cast<std::size_t>(id_Point)], here)
                                        : here;
        if (!br1_off) {
            br1_off = true;
            // Replaces the order of the check-up leg. In hospital 2 it goes from 23 to
            // LayerCusInts + 1, in hospital 3 to LayerCusInts - 1.
            const bool plusOne = isCusCheckup && (hospital == 2 || hospital == 6 || hospital == 7);
            sortingOrder = spawner->LayerCusInts + (plusOne ? 1 : -1);
            SetRotation(here, target);
        }
        if (StepTowards(target)) b1 = true;
    } else if (!b2) {
        const engine::Vec3 target = PositionOf(spawner->_pointIn, here);
        if (!br2_off) {
            br2_off = true;
            SetRotation(here, target);
        }
        if (StepTowards(target)) b2 = true;
    } else if (!b3) {
        const engine::Vec3 target = PositionOf(spawner->_PointOut, here);
        if (!br3_off) {
            br3_off = true;
            SetRotation(here, target);
        }
        if (StepTowards(target)) {
            // Set before CusOut, so a further call finds no leg left and the patient is not
            // counted twice.
            b3 = true;
            CusOut();
        }
    }
}

// Both walk-outs end here. The patient leaves the spawner's list before its object is destroyed,
// so the list does not keep a dead entry.
void CusObject::CusOut() {
    if (CusController* spawner = CusController::Instance()) spawner->RemoveListCusOut(this);
    GameSetting::_CusOutOrder += 1;
    engine::Destroy(gameObject());
}

}  // namespace game
