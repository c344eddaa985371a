/*
 * Plays a cell's pop-in as one routine that starts tweens and waits for them by time. On finds or
 * adds the component, Animation restarts the effect, and Stop ends it from any stage.
 */
#include "game/store/AnimItemStore.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

using engine::GameObject;

AnimItemStore* AnimItemStore::On(GameObject* object) {
    if (!object) return nullptr;
    if (auto* anim = object->GetComponent<AnimItemStore>()) return anim;
    return object->AddComponent<AnimItemStore>();
}

void AnimItemStore::Animation(float duration, float delayShow, float timeBack, float scaleBig,
                              float scaleDefault) {
    // Ends the previous run first, so two routines never scale the same object.
    Stop();
    gameObject()->transform().SetLocalScale({0, 0, 1});
    // An inactive object stays at zero scale until Animation is called again while it is active.
    if (!gameObject()->activeInHierarchy()) return;
    running_ = true;
    routine_ = StartRoutine(PopIn(duration, delayShow, timeBack, scaleBig, scaleDefault));
}

engine::Routine AnimItemStore::PopIn(float duration, float delayShow, float timeBack, float scaleBig,
                                     float scaleDefault) {
    GameObject* self = gameObject();
    co_await engine::WaitForSeconds(delayShow);
    // Both waits pass at zero scale. With delayShow 0.1, duration 0.3 and timeBack 0.4, growth
    // starts at 0.4 s, peaks at 0.6 s and settles at 0.8 s.
    co_await engine::WaitForSeconds(duration);
    if (auto* group = self->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0);
        twen3 = engine::UiTweens::Fade(group, 1, duration);
    }
    const float half = timeBack / 2;
    twen1 = engine::Tweens::Scale(self, scaleBig, half);
    co_await engine::WaitForSeconds(half);
    twen2 = engine::Tweens::Scale(self, scaleDefault, half).SetEase(engine::Ease::OutBack);
    co_await engine::WaitForSeconds(half);
    running_ = false;
}

void AnimItemStore::Stop() {
    twen1.Kill();
    twen2.Kill();
    twen3.Kill();
    // The tweens are killed regardless, because a fade longer than timeBack outlasts the routine.
    if (running_) StopRoutine(routine_);
    running_ = false;
}

void AnimItemStore::OnDisable() { Stop(); }

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<AnimItemStore>("AnimItemStore");
    return true;
}();
}  // namespace

}  // namespace game
