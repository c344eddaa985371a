/*
 * Walks one doctor from the start point through the staff door to a bed, lets it examine there and
 * walks it back out. SelectBed fixes the waypoints, skin and speed and must run before the first
 * Update. Update then runs WalkIn until StartExamine sets isReady, stands still until ExitTimeLest
 * swaps that for isEnd, and runs WalkBack until EndExamine has the controller remove the object.
 * Each leg has a started flag and a done flag, so its sound, door and layer effects happen once
 * however many frames it takes.
 */
#include "game/devices/DoctorMovement.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesMedicalRobot.h"
#include "game/devices/DevicesStationArt.h"
#include "game/devices/DoctorController.h"
#include "game/level/LevelState.h"
#include "game/patients/CusController.h"

namespace game {
namespace {

// Compared with a squared distance, so it stands for a distance of 0.00001.
constexpr float kArrived = 1e-10f;

// A missing booster row gives factor 1, which leaves the speed unchanged.
float RocketEffect() {
    const BoostItemData* row = ConnectDB::dictBooster.Find(6);
    return row ? row->Effect : 1;
}

// Subscribe and Unsubscribe both build their handler here from the same object and method, so the
// one removed matches the one added.
EventManager::UsingBoostRocket RocketHandler(DoctorMovement* doctor) {
    return EventManager::UsingBoostRocket(doctor, &DoctorMovement::UsingBoostRocket);
}

// Indexed by the value of DotorID, so the order must follow that enum.
const char* kColours[] = {"purple", "blue", "red", "green", "yellow"};

}  // namespace

void DoctorMovement::OnEnable() { EventManager::onUsingBoostRocket.Subscribe(RocketHandler(this)); }

void DoctorMovement::OnDisable() { EventManager::onUsingBoostRocket.Unsubscribe(RocketHandler(this)); }

// Missing waypoints fall back step by step: the start point on the doctor's own position, each
// door point on the one before it, and the bed points on pOff. That is why pOff is picked before
// the others. Positions are copied, so later moves of the markers do not alter the route.
void DoctorMovement::SelectBed(int id_Stick) {
    DoctorController* controller = DoctorController::Instance();
    if (controller) {
        auto at = [](const engine::Handle<engine::GameObject>& h, engine::Vec3 fallback) {
            return h ? h->transform().position() : fallback;
        };
        auto pick = [&](const std::vector<engine::Handle<engine::GameObject>>& list, int index) {
            return index >= 0 && index < static_cast<int>(list.size())
                       ? at(list[static_cast<std::size_t>(index)], pOff)
                       : pOff;
        };
        pStart = at(controller->_pON, transform().position());
        psDdoor = at(controller->_psDoor, pStart);
        poDdoor = at(controller->_poDoor, psDdoor);
        pOff = pick(controller->_pOff, ID_Bed);
        pH = pick(controller->_pH, ID_Bed);
        const int hospital = GameSetting::IDHospital();
        // From hospital 6 on, each bed has its own two aisle points. Below that they are shared:
        // bed 7 takes entry 0 of _pH0 and entry 5 of _pH0_1, while bed 4 takes entry 1 and its own
        // entry 4.
        if (hospital >= 6) {
            pH0 = pick(controller->_pH0, ID_Bed);
            pH0_1 = pick(controller->_pH0_1, ID_Bed);
        } else {
            const bool firstAisle = ID_Bed == 1 || ID_Bed == 4 || ID_Bed == 6;
            pH0 = pick(controller->_pH0, firstAisle ? 1 : 0);
            const bool shared = ID_Bed == 5 || ID_Bed == 7 || ID_Bed == 8;
            pH0_1 = pick(controller->_pH0_1, shared ? 5 : ID_Bed);
        }
    }
    ID_Stick = id_Stick;
    LoadInfo();
}

// Kind 3 with gender 1 maps to red and gives the skin "boy-red". A kind or gender out of range
// keeps the former skin, but the speed is still refreshed.
void DoctorMovement::LoadInfo() {
    DoctorController* controller = DoctorController::Instance();
    if (controller && ID_Stick >= 1 && ID_Stick <= 5 && (IdGender == 0 || IdGender == 1)) {
        currentSkin = std::string(IdGender == 1 ? "boy-" : "girl-") +
                      kColours[static_cast<int>(controller->_ColorSick[static_cast<std::size_t>(ID_Stick)])];
        if (auto* skeleton = _animation.Get())
            if (auto* s = skeleton->skeleton()) s->SetSkin(currentSkin);
    }
    UsingBoostRocket();
}

// Runs at spawn and again on the rocket event. The speed is worked out from the base value each
// time, so repeated calls do not multiply the effect.
void DoctorMovement::UsingBoostRocket() {
    currentSpeed = GameSetting::SpeedMove * (GameSetting::isUsingRocket ? RocketEffect() : 1.f);
    if (engine::GameObject* effect = objEffectBoost.Get()) effect->SetActive(GameSetting::isUsingRocket);
}

// Legs animate at twice normal speed, and the rocket scales that by the same factor as the
// movement, so an effect of 1.5 gives 3.
float DoctorMovement::WalkScale() const { return GameSetting::isUsingRocket ? 2 * RocketEffect() : 2.f; }

// The first argument is ignored and track 0 is used. Name and time scale are recorded even when
// there is no skeleton.
void DoctorMovement::SetAnim(int, const std::string& name, bool loop, float timescale) {
    currentAnim = name;
    currentTimeScale = timescale;
    engine::SkeletonAnimation* skeleton = _animation.Get();
    StationArt::SetAnim(skeleton, 0, name, loop, timescale);
}

// Only a diagonal move picks a new direction. With dx or dy exactly 0 the last animation name is
// kept and started again; if none was chosen yet, nothing plays.
void DoctorMovement::SetRotation(engine::Vec3 from, engine::Vec3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    if (dx != 0 && dy != 0) {
        if (dx < 0)
            setnameAin = dy > 0 ? "walkDown" : "walkLeft";
        else
            setnameAin = dy > 0 ? "walkUp" : "walkRight";
    }
    if (!setnameAin.empty()) SetAnim(0, setnameAin, true, WalkScale());
}

// The slot is an index into the hospital's layer table, not a sorting order. Without a table the
// last order is applied again.
void DoctorMovement::SetLayer(int slot) {
    DoctorController* controller = DoctorController::Instance();
    if (!controller) return;
    if (const game::LayerHos* table = controller->LayerHos.Get()) sortingOrder = table->At(slot);
    if (auto* skeleton = _animation.Get()) skeleton->SetSortingOrder(sortingOrder);
}

// Finds the bed by exact comparison, which works because pH and pOff were copied from these same
// markers, as long as those have not moved. Bed 2 gives slot 25; bed 7, checked only in hospital
// 7, gives slot 36. With no match the current layer stays.
void DoctorMovement::SetLayerInPoint(engine::Vec3 from, engine::Vec3 to) {
    DoctorController* controller = DoctorController::Instance();
    if (!controller) return;
    auto same = [](engine::Vec3 a, engine::Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    const int last = GameSetting::IDHospital() == 7 ? 8 : 6;
    for (int k = 1; k <= last; ++k) {
        if (k >= static_cast<int>(controller->_pH.size()) || k >= static_cast<int>(controller->_pOff.size()))
            break;
        const auto& h = controller->_pH[static_cast<std::size_t>(k)];
        const auto& off = controller->_pOff[static_cast<std::size_t>(k)];
        if (!h || !off) continue;
        if (same(from, h->transform().position()) && same(to, off->transform().position())) {
            SetLayer(k <= 6 ? 23 + k : 29 + k);
            return;
        }
    }
}

// Moves at most speed times frame time and returns true in the frame that reaches the target. At
// speed 5 and 0.1 seconds a doctor 0.3 away lands exactly on the point, while one 2 away moves
// 0.5. The division is reached only when d is greater than the step, so d is not zero there.
bool DoctorMovement::Step(engine::Vec3 to) {
    const engine::Vec3 at = transform().position();
    const float dx = to.x - at.x, dy = to.y - at.y, dz = to.z - at.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float step = currentSpeed * engine::Time::deltaTime();
    if (d <= step) {
        transform().SetPosition(to);
    } else {
        const float k = step / d;
        transform().SetPosition({at.x + dx * k, at.y + dy * k, at.z + dz * k});
    }
    const engine::Vec3 now = transform().position();
    const float ex = to.x - now.x, ey = to.y - now.y, ez = to.z - now.z;
    return ex * ex + ey * ey + ez * ez < kArrived;
}

void DoctorMovement::Update() {
    if (LevelState::EndedUnpaused()) {
        // Once the level has ended only the doctors walking back move on; the others stand still.
        if (isEnd) {
            // LoadDoctorEndGame has set the animation speed to 0, so it is restored here before
            // the walk goes on.
            AniMoveTo();
            WalkBack();
        }
        return;
    }
    if (!LevelState::Runs() || isReady) return;
    if (isEnd)
        WalkBack();
    else
        WalkIn();
}

// Handles the first leg not yet done and returns, so at most one leg ends per frame and leftover
// distance is not carried over. Entry 0 of the targets is a filler because legs count from 1, like
// the flags.
void DoctorMovement::WalkIn() {
    DoctorController* controller = DoctorController::Instance();
    const engine::Vec3 targets[] = {{}, psDdoor, pH0, pH0_1, pH, pOff};
    for (int leg = 1; leg <= 5; ++leg) {
        if (b_on[leg]) continue;
        if (!br_on[leg]) {
            br_on[leg] = true;
            SetRotation(transform().position(), targets[leg]);
            if (leg == 1) {
                Sound(&AudioManager::PlaySoundStepsDoctor);
                if (controller) controller->OpenDoor();
            } else if (leg == 2) {
                SetLayer(1);
            } else if (leg == 3) {
                SetLayer(2);
            } else if (leg == 4) {
                // Beds 1..8 take slots 3..10, one for each bed the doctor passes to.
                SetLayer(ID_Bed >= 1 && ID_Bed <= 8 ? 2 + ID_Bed : 0);
            } else {
                SetLayerInPoint(pH, pOff);
            }
        }
        if (!Step(targets[leg])) return;
        b_on[leg] = true;
        // The light turns red on reaching the door, not at spawn.
        if (leg == 1 && controller) controller->OnLight(ID_Stick, ID_Doctor);
        if (leg == 5) {
            Sound(&AudioManager::StopSoundStepsDoctor);
            StartExamine();
        }
        return;
    }
}

// Runs the route in reverse with its own flags, using the same one-leg-per-frame scheme as WalkIn.
// The first leg leads from pOff to pH and sets no layer, so the one from the examination or from
// ExitTimeLest still holds.
void DoctorMovement::WalkBack() {
    DoctorController* controller = DoctorController::Instance();
    const engine::Vec3 targets[] = {{}, pH, pH0_1, pH0, poDdoor, psDdoor, pStart};
    for (int leg = 1; leg <= 6; ++leg) {
        if (b_off[leg]) continue;
        if (!br_off[leg]) {
            br_off[leg] = true;
            SetRotation(transform().position(), targets[leg]);
            if (leg == 1) Sound(&AudioManager::PlaySoundStepsDoctor);
            // Bed 3 gives slot 13. The legs after this one no longer depend on the bed and use
            // slots 20 to 23.
            if (leg == 2) SetLayer(ID_Bed >= 1 && ID_Bed <= 8 ? 10 + ID_Bed : 19);
            if (leg >= 3) SetLayer(17 + leg);
        }
        if (!Step(targets[leg])) return;
        b_off[leg] = true;
        // Opened on reaching the outer door point, so that the door is open for the leg through
        // it.
        if (leg == 4 && controller) controller->OpenDoor();
        if (leg == 5 && controller) {
            // The slot frees at the inner door, before the doctor has left the screen.
            controller->OffLight(ID_Stick, ID_Doctor);
            // Gender and count are returned together, keeping the free genders in step with the
            // number of doctors out. For a kind outside 1..5 both lookups give null and nothing
            // changes.
            if (std::vector<int>* genders = controller->GendersOf(ID_Stick)) genders->push_back(IdGender);
            if (int* out = controller->MinOf(ID_Stick)) *out -= 1;
        }
        if (leg == 6) {
            Sound(&AudioManager::StopSoundStepsDoctor);
            EndExamine();
        }
        return;
    }
}

// Hands this doctor to the device at the bed, which is a robot device for robot beds (32 for bed
// 7, otherwise 33) and the bed's own device for the rest. The examination starts even if no device
// is found.
void DoctorMovement::StartExamine() {
    DevicesController* registry = DevicesController::Instance();
    if (registry) {
        if (HospitalTraits::IsRobotBed(ID_Bed)) {
            if (Devices* robot = registry->GetDevice(ID_Bed == 7 ? 32 : 33)) {
                robot->_doctor = this;
                if (auto* medical = dynamic_cast<DevicesMedicalRobot*>(robot)) medical->FinishBs();
            }
        } else if (ID_Bed >= 0 && ID_Bed < static_cast<int>(registry->_Devices_Bed.size())) {
            if (engine::GameObject* bed = registry->_Devices_Bed[static_cast<std::size_t>(ID_Bed)].Get())
                if (auto* device = bed->GetComponent<Devices>()) device->_doctor = this;
        }
    }
    // From here Update does nothing while the level runs, until ExitTimeLest clears the flag.
    isReady = true;
    LoadWork();
    SetLayer(ID_Bed >= 1 && ID_Bed <= 8 ? 29 + ID_Bed : 0);
}

// Jumps straight to the examination. All inward legs are marked as started and done, so their
// door, light and sound effects do not run. SelectBed must have set pOff before.
void DoctorMovement::SetOnBed() {
    transform().SetPosition(pOff);
    for (int leg = 1; leg <= 5; ++leg) b_on[leg] = br_on[leg] = true;
    StartExamine();
}

// In hospital 2, beds 7 and 8 use the right-hand animation. StopLoadWork makes the same choice, so
// the two conditions must be changed together.
void DoctorMovement::LoadWork() {
    const bool right = GameSetting::IDHospital() == 2 && (ID_Bed == 7 || ID_Bed == 8);
    SetAnim(0, right ? "workRight" : "workLeft", true, 1);
}

void DoctorMovement::StopLoadWork() {
    const bool right = GameSetting::IDHospital() == 2 && (ID_Bed == 7 || ID_Bed == 8);
    SetAnim(0, right ? "idleRight" : "idleLeft", false, 1);
}

// Does nothing unless the doctor is examining, so a repeated call is harmless and a doctor still
// on the way in cannot be sent back. The next Update that runs starts WalkBack.
void DoctorMovement::ExitTimeLest() {
    if (!isReady) return;
    isReady = false;
    isEnd = true;
    // Beds 7 and 8 change layer at once; the other beds keep their examination layer until the
    // second leg back.
    if (ID_Bed == 8) SetLayer(19);
    if (ID_Bed == 7) SetLayer(18);
}

// By now the fifth leg has already returned the count and gender, so the patients' bubbles are
// refreshed with this doctor free again. RemoveList comes last because it destroys this doctor's
// own object.
void DoctorMovement::EndExamine() {
    if (CusController* spawner = CusController::Instance())
        for (CusObject* cus : spawner->LiveCus())
            if (CusOrder* bubble = cus->_CusOrder.Get()) bubble->SetImgOderDoctor();
    if (DoctorController* controller = DoctorController::Instance()) controller->RemoveList(gameObject());
}

// Undoes AniPause: normal speed for the examination, double speed for walking.
void DoctorMovement::AniMoveTo() {
    currentTimeScale = isReady ? 1.f : 2.f;
    if (auto* skeleton = _animation.Get()) skeleton->SetTimeScale(currentTimeScale);
}

// Freezes only the animation; the walking itself is stopped by the level checks in Update.
void DoctorMovement::AniPause() {
    currentTimeScale = 0;
    if (auto* skeleton = _animation.Get()) skeleton->SetTimeScale(0);
}

void DoctorMovement::AniGameWin() { SetAnim(0, "win", true, 1); }

void DoctorMovement::AniGameLose() { SetAnim(0, "lose2", true, 1); }

}  // namespace game
