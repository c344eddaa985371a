/*
 * Drives the nurse from queued job to arrival. Each frame Update checks whether a trip may go on
 * and calls NurseMove, which has NurseController start the job and then either steps the route
 * walker or starts the pathfinder once. SetRotation turns a leg's direction into a pose, and the
 * stair checks change speed and animation on the way. FinishMove closes the trip and runs the
 * action at the device. The flags isNurseReady, isNurseBusy and isMoving gate this cycle;
 * isNurseReady begins false and LoadInfo sets it, so set-up comes before the first trip.
 */
#include "game/nurse/NurseMovement.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/data/DataManager.h"
#include "game/level/LevelState.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseLog.h"
#include "game/nurse/NurseSuggest.h"
#include "game/nurse/PathfinderController.h"
#include "game/nurse/StairAnimation.h"
#include "game/profile/NurseFashions.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Indices into the controller's _List_Point, so they depend on the order of that hospital's
// waypoints.
constexpr int kStairBottom = 39;
constexpr int kStairTop = 40;
constexpr float kStairSpeed = 2;

// Hospital 3 gives "LV_Unlock3NumTray". LoadLevelUp writes this key and StoredRank reads it, so
// both must build it here.
std::string NumTrayKey(int hospital) { return "LV_Unlock" + std::to_string(hospital) + "NumTray"; }

int NurseRank(int hospital) {
    return static_cast<int>(
        GameData::GetRankUpgrade("RankNurseItem" + std::to_string(hospital) + "1", 1, hospital));
}

int StoredRank(int hospital) {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->tableDevices.GetInt(NumTrayKey(hospital), 0) : 0;
}

}  // namespace

float NurseMovement::RocketEffect() {
    // A missing booster row must not stop her: walk at the plain speed.
    if (const BoostItemData* rocket = ConnectDB::dictBooster.Find(6)) return rocket->Effect;
    return 1;
}

// Only empty handles are looked up, so references that are already set stay as they are.
void NurseMovement::Awake() {
    if (!anmin) anmin = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!pathfinder) pathfinder = gameObject()->GetComponent<PathfinderController>();
    if (!nurseFashions) nurseFashions = gameObject()->GetComponent<NurseFashions>();
    if (!_NurseSuggest) _NurseSuggest = gameObject()->GetComponentInChildren<NurseSuggest>(true);
}

void NurseMovement::OnEnable() {
    EventManager::onUsingBoostRocket += Delegate<>(this, &NurseMovement::UsingBoostRocket);
}

void NurseMovement::OnDisable() {
    // Has to name the same object and method as OnEnable, or the subscription would remain.
    EventManager::onUsingBoostRocket -= Delegate<>(this, &NurseMovement::UsingBoostRocket);
}

void NurseMovement::Start() {
    LoadInfo();
    if (StopNurse) StopNurse->SetActive(false);
}

void NurseMovement::Update() {
    if (!LevelState::Runs()) return;
    NurseController* controller = NurseController::Instance();
    if (!controller) return;
    // While isRemoveAll is set the queue is not consulted: she goes on only if her current trip is
    // unfinished. Otherwise any queued job is enough.
    const bool jobsWait = controller->isRemoveAll ? !isNurseMoveFinish : !controller->_l_End.empty();
    if (jobsWait && isNurseReady && !isNurseBusy) NurseMove();
}

void NurseMovement::NurseMove() {
    NurseController* controller = NurseController::Instance();
    if (!controller) return;
    // The route walker has to be stepped, so this branch calls MovePoint on every pass and starts
    // the job only on the first. The pathfinder branch below returns early while isMoving is set.
    if (GameSetting::IDHospital() > HospitalTraits::kHospitals) {
        if (!controller->_l_End.empty() && !isMoving) controller->StartMoveNurse();
        isMoving = true;
        MovePoint();
        return;
    }
    if (controller->_l_End.empty() || isMoving) return;
    controller->StartMoveNurse();
    isMoving = true;
    int index = 0;
    // Empty entries are passed over, so an empty pointEnd matches none of them. Without a match
    // the index stays 0, the first waypoint.
    for (int i = 0; i < static_cast<int>(controller->_List_Point.size()); ++i)
        if (controller->_List_Point[i] && controller->_List_Point[i] == controller->pointEnd) index = i;
    PathfinderController* finder = pathfinder.Get();
    if (finder && finder->MoveToTarget(index)) return;
    // Without a walk the job would block the queue for good: drop it and go on with the next.
    ENGINE_LOG_WARNING(kNurseLog, "no walk to device {} (waypoint {}): job dropped", controller->intEnd,
                       index);
    isMoving = false;
    controller->DropHeadJob();
}

// The signs of both differences choose the pose: position (2, 0) with pos (1, 1) gives WalkOut. If
// x or y is equal no pose fits, and the current pose and tray group stay.
void NurseMovement::SetRotation(engine::Vec3 position, engine::Vec3 pos) {
    const std::string* walk = nullptr;
    if (position.x > pos.x && position.y < pos.y)
        walk = &WalkOut;
    else if (position.x > pos.x && position.y > pos.y)
        walk = &WalkLeft;
    else if (position.x < pos.x && position.y < pos.y)
        walk = &WalkUp;
    else if (position.x < pos.x && position.y > pos.y)
        walk = &WalkRight;
    if (!walk) return;
    const float speed = GameSetting::isUsingRocket ? 2 * RocketEffect() : 2.f;
    // Setting the same loop again is avoided, and a busy nurse keeps her action pose; the tray
    // group is updated in either case.
    if (*walk != _setnameAin && !isNurseBusy) SetAnim(0, *walk, true, speed);
    ShowTrayGroupOf(*walk);
}

void NurseMovement::LoadLevelUp() {
    const int hospital = GameSetting::IDHospital();
    _LevelDevices = NurseRank(hospital);
    _LevelDevices_Old = StoredRank(hospital);
    // The stored rank is the last one celebrated. Saving the new rank here keeps the effect from
    // playing again on the next call, and LoadInfo then reads the updated value.
    if (_LevelDevices != _LevelDevices_Old) {
        if (Eff_Buff) Eff_Buff->Play();
        if (DataModel* model = DataManager::GetDataModel())
            model->tableDevices.SetInt(NumTrayKey(hospital), _LevelDevices);
    }
    LoadInfo();
}

void NurseMovement::LoadInfo() {
    const int hospital = GameSetting::IDHospital();
    _LevelDevices = NurseRank(hospital);
    _LevelDevices_Old = StoredRank(hospital);
    // The base speed is assigned before UsingBoostRocket, which multiplies it in place. With base
    // 3, ads 1 and rocket effect 1.5 the result is 6; in the other order the boost would be
    // overwritten.
    _speedNurse = GameData::GetSpeedNurse() + GameData::GetMoreAdsNurseSpeed();
    UsingBoostRocket();
    int bonus = 0;
    if (DataModel* model = DataManager::GetDataModel()) bonus = model->currency.ClaimWinStreakLv3();
    // The bonus cannot take the tray past five slots: 4 plus 2 gives 5. ShowLvTray has art flags
    // for sizes 1 to 5 only, so size 0 shows none.
    NumTray = std::clamp(GameData::GetNumTray() + bonus, 0, 5);
    // Resizes the tray and sets each slot to 0, so item ids held before the call are lost.
    _lstIDMedicine_Tray.assign(NumTray, 0);
    ShowLvTray(NumTray == 1, NumTray == 2, NumTray == 3, NumTray == 4, NumTray == 5);
    if (NurseFashions* fashions = nurseFashions.Get()) fashions->LoadIndexSkin(NumTray);
    isNurseReady = true;
    isNurseMoveFinish = true;
}

void NurseMovement::UsingBoostRocket() {
    if (GameSetting::isUsingRocket) {
        _speedNurse *= RocketEffect();
        if (EffBoost) EffBoost->SetActive(true);
    } else if (EffBoost) {
        EffBoost->SetActive(false);
    }
}

// Also undoes a stair ride, which lowers the time scale to 0 and replaces the speed.
void NurseMovement::NormalSpeed() {
    if (anmin) anmin->SetTimeScale(1);
    _speedNurse = GameSetting::isUsingRocket ? GameData::GetSpeedNurse() * RocketEffect()
                                             : GameData::GetSpeedNurse() + GameData::GetMoreAdsNurseSpeed();
}

// The short wait lets the current pose run on for 0.1 seconds before it freezes.
engine::Routine NurseMovement::StairFreezeRoutine() {
    co_await engine::WaitForSeconds(0.1f);
    if (anmin) anmin->SetTimeScale(0);
}

// Leaves isDown and isup alone; the callers change them only when she crosses without a ride.
void NurseMovement::StairRide(bool up) {
    NurseController* controller = NurseController::Instance();
    StairAnimation* stairs = controller ? controller->animThang.Get() : nullptr;
    if (!stairs) return;
    StartRoutine(StairFreezeRoutine());
    _speedNurse = kStairSpeed;
    if (up)
        stairs->ActionAniUP();
    else
        stairs->ActionAniDown();
}

// Decides by the edge she is on. With the initial isDown true, 39 to 40 rides up and keeps the
// flags; 40 to 39 then finds isup false, so it plays the step sound, swaps the flags and restores
// normal speed. Any other edge restores normal speed too.
void NurseMovement::CheckPlayAnimThangNew(int startNode, int endNode) {
    if (!HospitalTraits::HasMedicalRobots()) return;
    if (startNode == kStairBottom && endNode == kStairTop) {
        if (isDown) {
            StairRide(true);
        } else {
            Sound(&AudioManager::PlaySoundStepsNurse);
            isDown = true;
            isup = false;
            NormalSpeed();
        }
    } else if (startNode == kStairTop && endNode == kStairBottom) {
        if (isup) {
            StairRide(false);
        } else {
            Sound(&AudioManager::PlaySoundStepsNurse);
            isDown = false;
            isup = true;
            NormalSpeed();
        }
    } else {
        NormalSpeed();
    }
}

// The same decision as CheckPlayAnimThangNew, made from a position instead of an edge. Away from
// both stair points it changes nothing, not even the speed.
void NurseMovement::CheckPlayAnimThang(engine::Vec3 pos) {
    if (!HospitalTraits::HasMedicalRobots()) return;
    NurseController* controller = NurseController::Instance();
    if (!controller) return;
    auto at = [&](int index) {
        if (index >= static_cast<int>(controller->_List_Point.size()) || !controller->_List_Point[index])
            return false;
        const engine::Vec3 d = controller->_List_Point[index]->transform().position() - pos;
        // Compares squared lengths to save a root: 1e-10 means closer than 0.00001 units, in
        // effect standing on the point.
        return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
    };
    if (at(kStairBottom)) {
        if (!isDown) {
            Sound(&AudioManager::PlaySoundStepsNurse);
            isDown = true;
            isup = false;
            NormalSpeed();
        } else {
            StairRide(true);
        }
    }
    if (at(kStairTop)) {
        if (!isup) {
            Sound(&AudioManager::PlaySoundStepsNurse);
            isDown = false;
            isup = true;
            NormalSpeed();
        } else {
            StairRide(false);
        }
    }
}

void NurseMovement::FinishMove() {
    NurseController* controller = NurseController::Instance();
    if (controller) controller->isRemoveAll = false;
    isMoving = false;
    if (controller) controller->RemoveListPoint();
    // Cleared before LoadNurseTake so that Update starts no new trip during the action, and so
    // that a value set by the action itself is not overwritten.
    isNurseReady = false;
    LoadNurseTake();
    ResetBool();
    isNurseMoveFinish = true;
}

void NurseMovement::ResetBool() {
    b1 = b2 = b3 = b4 = b5 = b6 = false;
    br1 = br2 = br3 = br4 = br5 = br6 = false;
}

}  // namespace game
