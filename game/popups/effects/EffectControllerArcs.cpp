// The effect service's arc flights: the arc routine, the flights of copies along it and the burst
// flights of coins, gems and boosters.
#include <cfloat>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/io/Random.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"

namespace game {

using engine::GameObject;
using engine::Handle;
using engine::Vec3;

namespace {

constexpr int kUiLayer = 5;

// The caller's action at the first arrival only.
EffectController::Callback Once(EffectController::Callback action) {
    // Copies of the returned callback share this one held action, so among several flights the
    // first to arrive uses it up for all. With three copies in the air, the action runs once and
    // the other two arrivals do nothing.
    auto held = std::make_shared<EffectController::Callback>(std::move(action));
    return [held] {
        // The action is taken out and the slot emptied before the call, so an action that leads
        // back here finds nothing to run. The explicit null is needed because a moved-from
        // std::function may still hold something. An empty action is skipped.
        if (auto fn = std::move(*held)) {
            *held = nullptr;
            fn();
        }
    };
}

void Divide(GameObject* copy, float by) {
    // A larger number means a smaller copy: a scale of 1 divided by 100 gives 0.01. Zero leaves
    // the scale alone.
    if (by != 0) copy->transform().SetLocalScale(copy->transform().localScale() / by);
}

}  // namespace

// The radius has no name and no effect; the arc's size follows from the distance alone. start is
// fixed when the routine is created, so a mover that shifts during timeDelay jumps back to it.
// Every position set here has z = 0.
engine::Routine EffectController::MoveParabolDuration(GameObject* mover, Vec3 start, Vec3 end, float,
                                                      float duration, Callback action, bool isDestroy,
                                                      float timeDelay, bool isFly) {
    // Others may destroy the mover at any wait, so it is looked up through this handle after each
    // one, and a lost mover still leads to the callback.
    Handle<GameObject> h(mover);
    auto callBack = [&action] {
        if (action) action();
    };
    if (!h) {
        callBack();
        co_return;
    }
    co_await engine::WaitForSeconds(timeDelay);
    if (!h) {
        callBack();
        co_return;
    }
    const float dx = end.x - start.x, dy = end.y - start.y;
    const float L = std::sqrt(dx * dx + dy * dy);
    // Written as a negated comparison so that a NaN distance also ends here. Anything past this
    // point may divide by L.
    if (!(L > FLT_MIN)) {
        // Nothing to fly: it has arrived.
        h->transform().SetPosition({end.x, end.y, 0});
        callBack();
        if (isDestroy) engine::Destroy(h.Get());
        co_return;
    }
    // The circle of radius L through both ends, centred to the right of the direction of travel.
    const float k = std::sqrt(std::fmax(L * L - L * L / 4, 0.f)) / L;
    // k is about 0.866, which puts the centre at the third corner of an equilateral triangle on
    // the path. From (0, 0) to (10, 0) the centre is (5, -8.66), and the top of the arc lies 1.34
    // above the straight line.
    const float ox = (start.x + end.x) / 2 + dy * k, oy = (start.y + end.y) / 2 - dx * k;
    const float a0 = std::atan2(start.y - oy, start.x - ox);
    const float a1 = std::atan2(end.y - oy, end.x - ox);
    const float pi = std::numbers::pi_v<float>;
    // Always comes out as -60 degrees, even where atan2 wraps. From 120 to 60: -60 + 180 = 120,
    // minus 180 is -60. From -150 to 150: 300 + 180 = 480, which leaves 120, and again -60.
    const float sweep = std::fmod(a1 - a0 + pi, pi) - pi;
    float p = 0;
    // p is the share of the path covered. For a duration of 0.5 the first 40 % takes 0.3 s and the
    // remaining 60 % another 0.3 s. With a duration of 0 or less the mover spends one frame at the
    // start and then lands.
    while (p < 1) {
        GameObject* g = h.Get();
        if (!g) {
            callBack();
            co_return;
        }
        if (isFly) {
            const float t = std::fmin(std::fmax(p, 0.f), 1.f);
            g->transform().SetPosition({start.x + t * dx, start.y + t * dy, 0});
        } else {
            const float a = a0 + p * sweep;
            g->transform().SetPosition({ox + L * std::cos(a), oy + L * std::sin(a), 0});
        }
        // The first 40 % go slower, so the arc eases out of its start.
        if (duration <= 0)
            p = 1;
        else
            p += engine::Time::deltaTime() / (p < 0.4f ? 1.5f * duration : duration);
        co_await engine::NextFrame();
    }
    // The loop ends once p passes 1, so the last step drawn falls short of the target; this puts
    // the mover exactly on it.
    if (GameObject* g = h.Get()) g->transform().SetPosition({end.x, end.y, 0});
    // Called before the removal so that the action can still use the mover. The action may destroy
    // it too, hence the fresh lookup afterwards.
    callBack();
    if (isDestroy)
        if (GameObject* g = h.Get()) engine::Destroy(g);
}

// --- flights of copies ---

void EffectController::OwnCanvas(GameObject* copy, int order) {
    // An existing canvas is reused, and one is added only when the template has none.
    auto* canvas = copy->GetComponent<engine::Canvas>();
    if (!canvas) canvas = copy->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("Popup");
    canvas->SetSortingOrder(order);
    // A canvas with no canvas above would be fitted to the screen; this one stays where it flies.
    if (canvas->isRootCanvas()) canvas->SetRenderMode(engine::RenderMode::WorldSpace);
}

GameObject* EffectController::CopyForFlight(GameObject* obj, Vec3 spawnPos, GameObject* parent,
                                            bool worldPositionStays) {
    // Position and rotation are set before attaching, so spawnPos counts as a world position. obj
    // must not be null; the callers check that first.
    GameObject* copy = engine::Instantiate(obj, nullptr);
    copy->transform().SetPosition(spawnPos);
    copy->transform().SetLocalEulerAngles({});
    if (parent) copy->SetParent(parent, worldPositionStays);
    return copy;
}

void EffectController::MoveObject(GameObject* obj, Vec3 spawnPos, Vec3 posEnd, int number, float duration,
                                  float delay, Callback action) {
    // No copy is made for a null obj or a number of 0, and then action is not called; FlyObject
    // does call it for a null object.
    if (!obj) return;
    Callback once = Once(std::move(action));
    for (int i = 0; i < number; ++i) {
        GameObject* copy = CopyForFlight(obj, spawnPos, nullptr, true);
        OwnCanvas(copy, 0);
        copy->SetLayer(kUiLayer);
        // Brings a template at scale 1 down to about 0.0083 in hospital 2 and to 0.01 elsewhere.
        Divide(copy, GameSetting::IDHospital() == 2 ? 120.f : 100.f);
        copy->SetActive(true);
        // All copies share one start, delay and duration, so they travel together. Each is
        // destroyed on landing.
        StartRoutine(MoveParabolDuration(copy, copy->transform().position(), posEnd, 0.5f, duration, once,
                                         true, delay, false));
    }
}

void EffectController::MoveObjectFly(GameObject* obj, Vec3 spawnPos, Vec3 posEnd, int, float duration,
                                     float delay, Callback action) {
    // The number is ignored: exactly one copy flies.
    MoveObject(obj, spawnPos, posEnd, 1, duration, delay, std::move(action));
}

void EffectController::MoveObjectGameWin(GameObject* obj, Vec3 spawnPos, Vec3 posEnd, int number,
                                         float duration, float delay, Callback action, bool isFly) {
    if (!obj) return;
    Callback once = Once(std::move(action));
    for (int i = 0; i < number; ++i) {
        // These copies hang under the controller's own object and get no canvas of their own,
        // unlike those of MoveObject.
        GameObject* copy = CopyForFlight(obj, spawnPos, gameObject(), true);
        copy->SetLayer(kUiLayer);
        Divide(copy, 150.f);
        copy->SetActive(true);
        StartRoutine(MoveParabolDuration(copy, copy->transform().position(), posEnd, 0.5f, duration, once,
                                         true, delay, isFly));
    }
}

void EffectController::MoveObjectGameWinSSP(GameObject* obj, Vec3 spawnPos, Vec3 posEnd, int number,
                                            float duration, float delay, int layer, float Scale,
                                            GameObject* Parent, Callback action) {
    if (!obj) return;
    Callback once = Once(std::move(action));
    for (int i = 0; i < number; ++i) {
        GameObject* copy = CopyForFlight(obj, spawnPos, Parent, true);
        copy->SetLayer(layer);
        // Scale is a divisor here: 2 halves the copy and 0.5 doubles it.
        Divide(copy, Scale);
        copy->SetActive(true);
        StartRoutine(MoveParabolDuration(copy, copy->transform().position(), posEnd, 0.5f, duration, once,
                                         true, delay, false));
    }
}

void EffectController::MoveObjectNeedMore(GameObject* obj, Vec3 spawnPos, Vec3 posEnd, int number,
                                          int orderInLayer, float duration, float delay, float divided,
                                          Callback action) {
    if (!obj) return;
    Callback once = Once(std::move(action));
    for (int i = 0; i < number; ++i) {
        GameObject* copy = CopyForFlight(obj, spawnPos, nullptr, true);
        // Placed five orders above the caller's, so the copy draws over whatever sits at
        // orderInLayer.
        OwnCanvas(copy, orderInLayer + 5);
        Divide(copy, divided);
        copy->SetActive(true);
        Handle<GameObject> h(copy);
        // delay means something else here than in the other flights: the copy leaves at once and
        // stays on screen for delay seconds after landing. The routine is therefore told not to
        // destroy it, and IedelayAction does so later.
        StartRoutine(MoveParabolDuration(
            copy, copy->transform().position(), posEnd, 0.5f, duration,
            [this, h, posEnd, once, delay] {
                // The arc ends at z = 0, so this restores the target's own depth. The handle is
                // asked again after the action, which may have removed the copy.
                if (GameObject* g = h.Get()) g->transform().SetPosition(posEnd);
                once();
                if (GameObject* g = h.Get()) StartRoutine(IedelayAction(g, delay));
            },
            false, 0, false));
    }
}

void EffectController::FlyObject(GameObject* obj, Vec3, Vec3 posEnd, float duration, float delay,
                                 Callback action) {
    if (!obj) {
        if (action) action();
        return;
    }
    // Moves the object itself, not a copy, and destroys it on arrival. The flight starts from
    // where the object is now; the spawn position passed in is not used.
    StartRoutine(MoveParabolDuration(obj, obj->transform().position(), posEnd, 0.5f, duration,
                                     Once(std::move(action)), true, delay, false));
}

// --- burst flights ---

engine::Routine EffectController::Burst(Vec3 spawnPos, GameObject* tmpl, REWARD_TYPE type, int count) {
    // Checked before each copy, so an empty template gives no copies.
    Handle<GameObject> source(tmpl);
    UIController* opener = UIController::Instance();
    GameObject* canvas = opener ? opener->canvasObject() : nullptr;
    std::vector<Handle<GameObject>> copies;
    for (int i = 0; i < count && source; ++i) {
        GameObject* copy = engine::Instantiate(source.Get(), canvas);
        // Scatters the copies within radius of the spawn point, so they do not lie on top of one
        // another.
        const engine::Vec2 r = engine::Random::InsideUnitCircle() * radius;
        copy->transform().SetPosition(spawnPos + Vec3{r.x, r.y, 0});
        copy->SetActive(true);
        copies.emplace_back(copy);
    }
    // With the default times, five copies leave at about 0.2, 0.3, 0.4, 0.5 and 0.6 s and fly 0.6
    // s each. The routine itself ends near 0.7 s, while the last landing comes near 1.2 s, so
    // awaiting Burst does not mean that all have arrived.
    co_await engine::WaitForSeconds(time1);
    const Vec3 target = GetEndPosition(type);
    // Shared with the flights' callbacks because they outlive this routine. The landing that
    // brings it to 0 hides the box that GetEndPosition may have shown.
    auto left = std::make_shared<int>(static_cast<int>(copies.size()));
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (GameObject* copy = copies[i].Get())
            StartRoutine(MoveParabolDuration(
                copy, copy->transform().position(), target, 0.5f, 0.5f,
                [type, left] {
                    // Raised at every landing, so a burst of five can update the counter five
                    // times.
                    DataManagerEvent::RaiseCurrencyEvents(type);
                    if (--*left == 0)
                        if (TopbarMapController* bar = TopbarMapController::Instance())
                            if (GameObject* box = bar->objbox.Get()) box->SetActive(false);
                },
                true, 0, false));
        co_await engine::WaitForSeconds(time2);
    }
}

void EffectController::_IncreaseCoin(Vec3 spawnPos) { StartRoutine(IECollectCoin(spawnPos)); }
void EffectController::_IncreaseGem(Vec3 spawnPos) { StartRoutine(IECollectGem(spawnPos)); }

engine::Routine EffectController::IECollectCoin(Vec3 spawnPos) {
    // Runs beside the burst and waits the same time1, so the single sound falls on the first
    // departure.
    StartRoutine(PlayMovingCoinSound());
    co_await Burst(spawnPos, coinProp.Get(), REWARD_TYPE::COIN, 5);
}

engine::Routine EffectController::IECollectGem(Vec3 spawnPos) {
    StartRoutine(PlayMovingGemSound());
    // The reward effect is preferred, and gemProp stands in when it is not set.
    co_await Burst(spawnPos, rewardGemEffect ? rewardGemEffect.Get() : gemProp.Get(), REWARD_TYPE::GEM, 5);
}

engine::Routine EffectController::IECollectBoost(Vec3 spawnPos, REWARD_TYPE type) {
    co_await Burst(spawnPos, rewardBoostEffect.Get(), type, 1);
}

void EffectController::FlyGemPiggy(Vec3 spawnPos) { StartRoutine(CollectRewardsPiggy(spawnPos)); }

engine::Routine EffectController::CollectRewardsPiggy(Vec3 spawnPos) {
    // Uses the plain gem template even when a reward effect is set, and plays no sound.
    co_await Burst(spawnPos, gemProp.Get(), REWARD_TYPE::GEM, 5);
}

engine::Routine EffectController::PlayMovingCoinSound() {
    co_await engine::WaitForSeconds(time1);
    Sound(&AudioManager::PlaySoundCoinFlying);
}

engine::Routine EffectController::PlayMovingGemSound() {
    co_await engine::WaitForSeconds(time1);
    Sound(&AudioManager::PlaySoundGemFlying);
}

}  // namespace game
