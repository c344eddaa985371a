/*
 * Moves a body after the pointer until it touches its target, then reports the step to the scene
 * controller with the clip's length as the delay. Update handles the idle side: with no press it
 * stops the body and repeats the hand's hint move. OnMouseDrag handles the active side and takes
 * the hand away. isTriggerStart, set by the first contact with the target, ends both movement and
 * hints.
 */
#include "game/minigames/care/DragStep.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ShowObject.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/care/CareController.h"

namespace game {

void ActionMinigame::Start() { StartRoutine(IeFocus()); }

engine::Routine ActionMinigame::IeFocus() {
    // The controller may wake after this component starts, so the routine waits for its instance
    // before placing the focus frame that the controller holds.
    co_await engine::WaitUntil([] { return MiniGamePlayController::Instance() != nullptr; });
    MiniGamePlayController* controller = MiniGamePlayController::Instance();
    engine::GameObject* focus = controller ? controller->objFocus.Get() : nullptr;
    engine::GameObject* target = objCollider.Get();
    if (!focus || !target) co_return;
    focus->transform().SetPosition(target->transform().position());
    focus->SetActive(true);
    auto* frame = engine::RectTransform::Of(focus);
    auto* size = engine::RectTransform::Of(target);
    if (frame && size) frame->SetSizeDelta(size->size());
}

void ActionMinigame::EndDrag() {
    isClick = false;
    if (rb) rb->SetVelocity({0, 0});
    deltaX = deltaY = 0;
}

void ActionMinigame::Update() {
    if (isTriggerStart) return;
    if (engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0) return;
    EndDrag();
    MiniGamePlayController* controller = MiniGamePlayController::Instance();
    engine::GameObject* hand = controller ? controller->objHand.Get() : nullptr;
    if (showHand || !controller || !hand || !objCollider) return;
    hand->SetActive(true);
    hand->transform().SetPosition(transform().position());
    engine::Handle<ActionMinigame> self(this);
    // showHand blocks a second tween while one runs. Clearing it on completion lets the next idle
    // frame start again from the body's position, which makes the hint loop.
    tween = engine::Tweens::Move(hand, objCollider->transform().position(), 1.f).OnComplete([self] {
        if (ActionMinigame* s = self.Get()) s->showHand = false;
    });
    showHand = true;
}

void ActionMinigame::OnMouseDrag() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    const engine::Vec3 at = transform().position();
    if (!isClick) {
        // Keeps the gap between pointer and body so the body does not jump: pointer at 5 and body
        // at 3 give 2, and a pointer at 6 then moves the body to 4.
        deltaX = world.x - at.x, deltaY = world.y - at.y;
        isClick = true;
        MiniGamePlayController* controller = MiniGamePlayController::Instance();
        if (controller) Show(controller->objHand, false);
        tween.Kill(false);
        showHand = false;
    }
    if (isTriggerStart) return;
    const engine::Vec2 next{world.x - deltaX, world.y - deltaY};
    if (InsideDragArea(next) && rb) rb->MovePosition(next);
}

void ActionMinigame::OnMouseExit() { EndDrag(); }

bool ActionMinigame::InsideDragArea(engine::Vec2 world) {
    PullPinGameController* host = PullPinGameController::Instance();
    engine::RectTransform* area = host ? host->_canvasScaler.Get() : nullptr;
    // Without a host or an area there is no limit. Otherwise the point is converted into the
    // area's own space, in which its rect is given.
    if (!area) return true;
    const engine::Vec3 local = area->transform().InverseTransformPoint({world.x, world.y, 0});
    return area->rect().Contains({local.x, local.y});
}

void ActionMinigame::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->activeInHierarchy() || !gameObject()->activeInHierarchy()) return;
    if (other->gameObject() != objCollider.Get()) return;
    if (anim) anim->Play(AnimationName);
    MiniGamePlayController* controller = MiniGamePlayController::Instance();
    // Reports once, since isTriggerStart is set below. Both calls get the same length, 0 without a
    // clip component.
    if (!isTriggerStart && controller) {
        const float length = anim ? anim->GetClipLength(AnimationName) : 0.f;
        controller->SaveStepGame(length, step);
        if (isFinish) controller->EndGame(length);
    }
    isTriggerStart = true;
    if (controller) Show(controller->objFocus, false);
}

namespace {
const bool kRegistered = [] {
    using A = ActionMinigame;
    engine::TypeRegistry::Register<A>("ActionMinigame")
        .Field("rb", &A::rb)
        .Field("objCollider", &A::objCollider)
        .Field("anim", &A::anim)
        .Field("AnimationName", &A::AnimationName)
        .Field("step", &A::step)
        .Field("isFinish", &A::isFinish);
    return true;
}();
}  // namespace

}  // namespace game
