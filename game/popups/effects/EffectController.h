#pragma once
// The game's effect service: flies reward icons from where a reward was earned to its counter on the
// top bar (through the animation library), flies objects along a short arc to a target, spawns
// one-shot effects that remove themselves, and holds the effect templates other features copy. A
// persistent manager placed in the first scene. Scaled game time; main thread only.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/Enums.h"
#include "game/core/SingletonPersistent.h"
#include "game/popups/animlib/MoveControl.h"

namespace game {

struct EffectInfo {
    bool Loops = false;
    std::vector<engine::Handle<engine::ParticleSystem>> Effects;
};

struct ObjectFly {
    engine::Handle<engine::GameObject> obj;
};

// The data asset of effect groups and fly templates.
struct EffectDatas {
    std::vector<EffectInfo> Datas;
    std::vector<::game::ObjectFly> ObjectFly;
};

class EffectController final : public SingletonPersistent<EffectController> {
public:
    using Callback = std::function<void()>;
    const char* TypeName() const override { return "EffectController"; }

    engine::Handle<engine::GameObject> EffectParent;
    ::game::EffectDatas EffectDatas;
    std::vector<engine::Handle<engine::GameObject>> EffectPool;
    std::vector<engine::Handle<engine::GameObject>> EffectInit;
    engine::Handle<engine::GameObject> smileProp, cardProp;
    engine::Handle<engine::GameObject> coinProp, gemProp, rewardGemEffect, rewardBoostEffect;
    engine::Handle<engine::GameObject> itemSSP;
    float time1 = 0.2f;
    float time2 = 0.1f;
    float radius = 1;

    // --- reward flights to the top bar ---
    // value and duration do not change the flight: coins and gems fly six icons, the rest one.
    void IncreaseCurrency(engine::Vec2 spawnPos, REWARD_TYPE type, int value, Callback action, float duration,
                          int id);
    void CollectRewards(REWARD_TYPE rewardType, engine::Vec3 spawnPos, engine::Vec2 posEndObject,
                        Callback action, bool raiseEvent, int value, bool ischeckUpdateTopbar);
    // The top-bar point a reward flies to; for a type without its own anchor it shows objbox first.
    engine::Vec3 GetEndPosition(REWARD_TYPE rewardType);
    engine::Vec2 GetSize(REWARD_TYPE rewardType) const;
    static ColorPair GetColor(REWARD_TYPE type);

    // --- arc flights ---
    void MoveObject(engine::GameObject* obj, engine::Vec3 spawnPos, engine::Vec3 posEnd, int number,
                    float duration, float delay, Callback action);
    void MoveObjectFly(engine::GameObject* obj, engine::Vec3 spawnPos, engine::Vec3 posEnd, int number,
                       float duration, float delay, Callback action);
    void MoveObjectGameWin(engine::GameObject* obj, engine::Vec3 spawnPos, engine::Vec3 posEnd, int number,
                           float duration, float delay, Callback action, bool isFly);
    void MoveObjectGameWinSSP(engine::GameObject* obj, engine::Vec3 spawnPos, engine::Vec3 posEnd, int number,
                              float duration, float delay, int layer, float Scale, engine::GameObject* Parent,
                              Callback action);
    void MoveObjectNeedMore(engine::GameObject* obj, engine::Vec3 spawnPos, engine::Vec3 posEnd, int number,
                            int orderInLayer, float duration, float delay, float divided, Callback action);
    void FlyObject(engine::GameObject* obj, engine::Vec3 spawnPos, engine::Vec3 posEnd, float duration,
                   float delay, Callback action);
    // A 60 degree arc that bows left of the direction of travel (straight when isFly), lasting
    // 1.2 x duration. It always calls back: at the end, at once when there is nothing to fly, or as soon
    // as the mover is gone. Static, so a popup can run it as its own routine.
    static engine::Routine MoveParabolDuration(engine::GameObject* mover, engine::Vec3 start,
                                               engine::Vec3 end, float radius, float duration,
                                               Callback action, bool isDestroy, float timeDelay, bool isFly);

    // --- one-shot effects ---
    void InsEffect(engine::GameObject* Eff, engine::Vec3 position, float xAngle, float timeDestroy,
                   engine::GameObject* parent);

    // --- burst flights and helpers ---
    void _IncreaseCoin(engine::Vec3 spawnPos);
    void _IncreaseGem(engine::Vec3 spawnPos);
    engine::Routine IECollectCoin(engine::Vec3 spawnPos);
    engine::Routine IECollectGem(engine::Vec3 spawnPos);
    engine::Routine IECollectBoost(engine::Vec3 spawnPos, REWARD_TYPE type);
    void FlyGemPiggy(engine::Vec3 spawnPos);
    engine::Routine CollectRewardsPiggy(engine::Vec3 spawnPos);
    engine::Routine PlayMovingCoinSound();
    engine::Routine PlayMovingGemSound();
    engine::Routine DesTroyEffect(float time, engine::GameObject* go);
    engine::Routine IedelayAction(engine::GameObject* obj, float delay);

protected:
    void Start() override;

private:
    void Fly(REWARD_TYPE type, engine::Vec3 start, engine::Vec3 target, Callback action, bool refresh,
             int id);
    // A copy of obj set up for an arc flight.
    engine::GameObject* CopyForFlight(engine::GameObject* obj, engine::Vec3 spawnPos,
                                      engine::GameObject* parent, bool worldPositionStays);
    static void OwnCanvas(engine::GameObject* copy, int order);
    engine::Routine Burst(engine::Vec3 spawnPos, engine::GameObject* tmpl, REWARD_TYPE type, int count);
};

}  // namespace game
