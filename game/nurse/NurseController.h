#pragma once
// The level scene's nurse jobs: creates the nurse, keeps the first-in-first-out queue of tapped
// device ids with one numbered marker per job, starts each trip, pops a job on arrival, cancels all
// jobs, and counts on real time the seconds in a row that jobs were waiting. Also holds the scene's
// shared walking data (waypoints, bed-cleaning spots, route and sorting tables, stairs). One per
// level scene; static Instance while it lives.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class NurseMovement;
class NursePointHos;
class NurseSetLayer;
class StairAnimation;

class NurseController final : public engine::ComponentOf<NurseController> {
public:
    const char* TypeName() const override { return "NurseController"; }
    static NurseController* Instance() { return instance_.Get(); }

    engine::Handle<engine::GameObject> _PstartNurse;
    engine::Handle<NurseMovement> nurseMovement;
    int intStart = 0;
    int intEnd = 0;
    engine::Handle<engine::GameObject> pointEnd;
    std::vector<engine::Handle<engine::GameObject>> _List_Point;
    std::vector<engine::Handle<engine::GameObject>> _List_PointCleanBlanket;
    std::vector<int> _l_End;
    engine::Handle<engine::GameObject> objShowClick;
    std::vector<engine::Handle<engine::GameObject>> _L_ObjShowClick;
    bool isRemoveAll = false;
    int movingTime = 0;
    engine::Handle<NursePointHos> _NursePointHos;
    engine::Handle<NurseSetLayer> _NurseSetLayer;
    engine::RoutineId _countMovingTime;
    engine::Handle<StairAnimation> animThang;
    engine::Handle<engine::GameObject> Nurse;

    void InsNurse();
    void LoadInfo();
    void RestartNurse();
    void StartMoveNurse();
    void SetPoint();
    void RemoveListPoint();
    void LoadTxtClick();
    void RemoveAllListPoint();
    void LoadAniRemoveAll();
    void NursePause();
    void LoadNursePause();
    bool GetHaveOrder(int idOrder) const;

    // A trip for which no walk started: the head job leaves the queue without an arrival, so the
    // next job can go on.
    void DropHeadJob();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CountMovingTime();
    static inline engine::Handle<NurseController> instance_;
};

}  // namespace game
