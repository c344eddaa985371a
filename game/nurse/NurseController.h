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
#include "game/core/SceneInstance.h"
#include "game/devices/NurseJobHook.h"
#include "game/level/LevelActors.h"

namespace game {

class NurseMovement;
class NursePointHos;
class NurseSetLayer;
class StairAnimation;

class NurseController final : public engine::ComponentOf<NurseController>, public NurseControllerHooks {
public:
    NurseController() = default;
    // A copy queues into itself, not into the original.
    NurseController(const NurseController& o);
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
    void LoadInfo() override;
    void RestartNurse() override;
    void StartMoveNurse();
    void SetPoint();
    void RemoveListPoint();
    void LoadTxtClick();
    void RemoveAllListPoint();
    void LoadAniRemoveAll() override;
    void NursePause() override;
    void LoadNursePause() override;
    bool GetHaveOrder(int idOrder) const;

    // A trip for which no walk started: the head job leaves the queue without an arrival, so the
    // next job can go on.
    void DropHeadJob();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // What a device tap needs of the queue, installed while this controller lives.
    class JobQueue final : public NurseJobHook {
    public:
        explicit JobQueue(NurseController* owner) : owner_(owner) {}
        std::vector<int>& _l_End() override { return owner_->_l_End; }
        engine::GameObject* objShowClick() override { return owner_->objShowClick.Get(); }
        std::vector<engine::Handle<engine::GameObject>>& _L_ObjShowClick() override {
            return owner_->_L_ObjShowClick;
        }
        void LoadTxtClick() override { owner_->LoadTxtClick(); }
        bool& isRemoveAll() override { return owner_->isRemoveAll; }

    private:
        NurseController* owner_;
    };

    void CountMovingTime();
    JobQueue jobQueue_{this};
    static inline SceneInstance<NurseController> instance_;
};

}  // namespace game
