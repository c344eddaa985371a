#pragma once
// A pull-pin level: the puzzle (pins, walls, floors), the item templates and looks, the spawn points
// and the push factors, the pin rules re-applied after every tap, and the scripted intro, win and
// lose scenes played by the live actor set (PullPinMode). PullPinBase is the root component of a
// level template; PullPinGamePlay (with the patient and the assistant) and PullPinGamePlayType2 (the
// nurse alone) are its two play types. Owned by the host's level object; routines on game time.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/SceneInstance.h"

namespace game {

class PullPinCrossbar;
class PullPinItem;

class PullPinBase : public engine::Component {
public:
    static PullPinBase* Instance() { return instance_.Get(); }

    static constexpr float kRealSpawnGap = 0.2f;
    static constexpr float kFakeSpawnGap = 0.01f;

    engine::Handle<engine::GameObject> _gp;
    std::string objReal, objFake;  // item templates
    engine::Handle<engine::GameObject> grItem;
    engine::Handle<engine::GameObject> addSpeed;
    std::vector<std::string> _sprItemReal, _sprItemFake, _sprItemOrder;
    std::vector<engine::Handle<engine::GameObject>> spawnPosReal, spawnPos;
    float speedItem = 0, speedJumpItem = 0;
    float scaleReal = 1, scaleFake = 1;
    float _radiusItem = 0.3f;
    std::vector<engine::Handle<PullPinCrossbar>> lstPin;
    std::vector<engine::Handle<PullPinItem>> lstAllItem;

    virtual void SetClick();
    virtual void LoadGameWin() {}
    virtual void LoadGameLose() {}
    void SetAnim(engine::SkeletonAnimation* anmin, int indexTrack, const std::string& nameAni, bool loop,
                 float timescale);

    void StartMiniGame();
    void Loadorder();
    void SetStart();
    void LoadAniStart();

protected:
    void OnEnable() override;
    void Start() override;
    // The intro routine of the play type.
    virtual engine::Routine IeDeLayAni() = 0;
    virtual bool ShowsNurseItem() const = 0;
    engine::Routine InstItem();

private:
    void Spawn(const std::string& templ, const std::vector<engine::Handle<engine::GameObject>>& points,
               const std::vector<std::string>& looks, float scale);
    static inline SceneInstance<PullPinBase> instance_;
};

// Play type 1: the nurse, the lying patient and the assistant.
class PullPinGamePlay final : public engine::ComponentOf<PullPinGamePlay, PullPinBase> {
public:
    const char* TypeName() const override { return "PullPinGamePlay"; }
    void LoadGameWin() override;
    void LoadGameLose() override;

protected:
    engine::Routine IeDeLayAni() override;
    bool ShowsNurseItem() const override { return true; }

private:
    engine::Routine IeDeLayGameWin();
    engine::Routine IeDeLayGameLose();
};

// Play type 2: the nurse alone, at one and a half times the speed in the intro.
class PullPinGamePlayType2 final : public engine::ComponentOf<PullPinGamePlayType2, PullPinBase> {
public:
    const char* TypeName() const override { return "PullPinGamePlayType2"; }
    void LoadGameWin() override;
    void LoadGameLose() override;

protected:
    engine::Routine IeDeLayAni() override;
    bool ShowsNurseItem() const override { return false; }

private:
    engine::Routine IeDeLayGameWin();
    engine::Routine IeDeLayGameLose();
};

}  // namespace game
