#pragma once
// What the lab counter and the evaluation counter share: a worker who walks from a rest spot to the
// machine, works the batch for the work time and walks back; the four queued and four finished tube
// slots; the finished tubes waiting for the nurse. Lists are not bounded by the slots: the first four
// entries show and later ones move up as the nurse collects. Game time, main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/devices/Devices.h"

namespace game {

// Registers the shared fields once, before either counter kind.
void RegisterTubeCounter();

class TubeCounter : public Devices {
public:
    static constexpr int kSlots = 4;
    static constexpr float kWalkBackSpeed = 2;

    engine::Handle<engine::SkeletonAnimation> _animation;
    engine::Handle<engine::SkeletonAnimation> _aniXN;
    std::string WalkDown, WalkLeft, WalkRight, WalkUP;
    std::string Ani_Work, Lose;
    engine::Handle<engine::GameObject> _GrOrder;
    engine::Handle<engine::GameObject> _GrFinishOrder;
    engine::Handle<engine::GameObject> _ObjKLV;
    engine::Handle<engine::GameObject> _BanLamViec;
    engine::Handle<engine::GameObject> _imgLock;
    // 0: the worker's place at the machine; 1: the rest spot.
    std::vector<engine::Handle<engine::GameObject>> _Point;
    std::vector<engine::Handle<engine::Image>> _imgOrder, _imgFinishOrder;
    // Finished tubes waiting for the nurse; a collected entry is 0 until it is removed.
    std::vector<int> Lst_IDMedicine;
    std::vector<int> Lst_IdOrder;
    std::vector<int> Lst_IdOrderIsWork;
    std::vector<engine::Sprite> _SprLevel;
    bool b_on = false, br_on = false, b_off = false, br_off = false;
    bool isAni = false;
    std::string setnameAin;

    // Removes one collected result `id` (0.1 s later) and moves the rest up.
    void ResetQTest(int id);
    engine::Routine IeResetQTest(int id);

    std::optional<float> SuperMachineWorkTime() const override { return 0.f; }
    void LoadLevelUp() override;
    void PauseDevices() override;
    void StartPauseDevices() override;

    void LoadShowImgItem(bool a, bool b, bool c, bool d);
    void LoadShowImgItemFinish(bool a, bool b, bool c, bool d);
    void DoctorWork(engine::GameObject* point);
    void DoctorWorkOff(engine::GameObject* point);
    void NoWork();
    void SetRotation(engine::Vec3 from, engine::Vec3 to);
    void SetAnim(engine::SkeletonAnimation* animation, int track, const std::string& name, bool loop,
                 float scale);
    void SetUnlock();

protected:
    void Update() override;

    // --- What each counter does its own way ---
    virtual void StartDevices() = 0;
    virtual void Finish() = 0;
    virtual void PlayWorkSounds() = 0;
    virtual void PlayEndSounds() = 0;
    virtual void OnWalkBackBegins() {}
    // The sprite of a finished tube, or null for an entry outside the known ranges.
    virtual const engine::Sprite* FinishedSprite(int entry) const = 0;
    // The sprite of a queued tube, or null.
    virtual const engine::Sprite* QueuedSprite(int entry) const = 0;

    // The common part of the level load; false while the counter is locked (the kind then hides its own
    // extras).
    bool LoadCounterInfo();
    // Starts a batch: the worker walks to the machine again.
    void BeginBatch();
    // The flags and latches after a batch or a robot-service clearing.
    void ClearBatchState();
    // Draws the first four queued entries of `list`, from the top.
    void DrawQueued(const std::vector<int>& list);
    // Draws the first four nonzero finished tubes, from the top.
    void DrawFinished();
    engine::GameObject* PointAt(int index) const;
    engine::Routine LevelUpShow();

private:
    // Moves the worker towards the point; true once there.
    bool WalkTowards(engine::GameObject* point, float speed, bool& begun);
    void ShowSlot(const engine::Handle<engine::Image>& slot, const engine::Sprite* sprite);

    bool endSoundsPlayed_ = false;
};

}  // namespace game
