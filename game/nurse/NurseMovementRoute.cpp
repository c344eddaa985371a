// The route walker of NurseMovement: the table's five route points and the end, one step a frame.
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/daily/DataAchievement.h"
#include "game/data/DataManager.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/nurse/NurseSetLayer.h"

namespace game {
namespace {

// Compares squared lengths, so the tolerance is 0.00001 units. That is enough because StepToward
// writes the exact point on arrival.
bool At(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

void LayerMove(engine::Vec3 position, engine::Vec3 next) {
    NurseController* controller = NurseController::Instance();
    if (NurseSetLayer* layer = controller ? controller->_NurseSetLayer.Get() : nullptr)
        layer->SetLayerMove(position, next);
}

// Called once for each leg begun, so one trip can add several walks.
void CountWalk() {
    if (DataModel* model = DataManager::GetDataModel()) model->achievement.TheNurseWalk(1);
}

}  // namespace

void NurseMovement::StepToward(engine::Vec3 point) {
    const engine::Vec3 position = transform().position();
    const engine::Vec3 d = point - position;
    const float len = d.Length();
    const float step = _speedNurse * engine::Time::deltaTime();
    // The last step lands on the point itself and cannot overshoot. With a step of 0.1, a distance
    // of 0.05 snaps to the point, while 0.4 covers a quarter of the way.
    transform().SetPosition(len <= step || len == 0 ? point : position + d / len * step);
}

// One leg toward a route point; true when she is at it (the walk goes on in this frame).
bool NurseMovement::RouteLeg(engine::Vec3 point, bool& reached, bool& begun, bool firstLeg,
                             bool layerBeforeMark) {
    const engine::Vec3 position = transform().position();
    // A point she already stands on is marked as reached at once, without a turn, a counted walk
    // or a step. This lets repeated waypoints cost no time.
    if (At(position, point)) {
        if (layerBeforeMark) LayerMove(position, point);
        reached = true;
        if (!layerBeforeMark) LayerMove(position, point);
        CheckPlayAnimThang(point);
        return true;
    }
    // The begun flag limits the turn, the walk count and the layer change to the first frame of a
    // leg. The steps sound starts with the first leg alone and runs until MovePoint stops it at
    // the end.
    if (!begun) {
        if (firstLeg) Sound(&AudioManager::PlaySoundStepsNurse);
        SetRotation(position, point);
        begun = true;
        CountWalk();
        LayerMove(position, point);
    }
    StepToward(point);
    return false;
}

// Each call moves her by at most one step. A finished leg falls through to the next, so if point1
// and point2 coincide both are marked in one frame and she already steps toward point3. The b and
// br flags must be false when a trip starts, or its legs would be taken as done.
void NurseMovement::MovePoint() {
    if (!b1 && !RouteLeg(point1, b1, br1, true, false)) return;
    if (!b2 && !RouteLeg(point2, b2, br2, false, false)) return;
    if (!(b1 && b2)) return;
    if (!b3 && !RouteLeg(point3, b3, br3, false, false)) return;
    if (!(b1 && b2)) return;
    if (b3 && !b4 && !RouteLeg(point4, b4, br4, false, false)) return;
    if (!(b1 && b2)) return;
    if (b3 && b4 && !b5 && !RouteLeg(point5, b5, br5, false, true)) return;
    // Once b6 is set, further calls do nothing until the flags are cleared.
    if (!(b1 && b2 && b3 && b4 && b5) || b6) return;
    const engine::Vec3 position = transform().position();
    if (!At(position, pointEnd)) {
        if (!br6) {
            SetRotation(position, pointEnd);
            br6 = true;
            CountWalk();
            LayerMove(position, pointEnd);
        }
        StepToward(pointEnd);
        return;
    }
    Sound(&AudioManager::StopSoundStepsNurse);
    LayerMove(position, pointEnd);
    // b6 is set before FinishMove, so the trip already counts as walked while the action runs.
    // isMoving is still true during that call and changes after it returns.
    b6 = true;
    FinishMove();
    isMoving = false;
    isNurseMoveFinish = true;
}

}  // namespace game
