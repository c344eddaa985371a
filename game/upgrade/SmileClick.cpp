/*
 * Takes a tap on a smile and turns one smile into a counted point. A tap that passes the checks
 * goes to DecorateController, not to this object's own MoveToUI. MoveToUI replaces the world
 * object with an image on the UI canvas and hands its flight to the popup opener. The count goes
 * up in the landing callback, or at once when there is nothing to fly to.
 */
#include "game/upgrade/SmileClick.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/DecorateSupport.h"
#include "game/upgrade/SelectOptionController.h"

namespace game {
namespace {

void CountOne() {
    if (DataCurrency* currency = decor::Currency()) currency->TotalSmiles(currency->TotalSmiles() + 1);
    decor::RefreshSmiles();
    Sound(&AudioManager::PlaySoundClickSmile);
}

}  // namespace

void SmileClick::OnMouseUpAsButton() {
    auto* collider = gameObject()->GetComponent<engine::Collider2D>();
    if (!collider || !gameObject()->CompareTag(kTag)) return;
    // A tap over the UI, or while a SelectOptionController exists, is dropped before any sound
    // plays.
    if (engine::EventSystem::IsPointerOverGameObject() || SelectOptionController::Instance()) return;
    ClickSound();
    if (DecorateController* layer = DecorateController::Instance()) layer->ClickCollectSmile();
}

engine::Routine SmileClick::Delay() { co_await engine::WaitForSeconds(0.5f); }

void SmileClick::MoveToUI() {
    UIController* opener = UIController::Instance();
    engine::GameObject* anchor = decor::SmileAnchor();
    DecorateController* layer = DecorateController::Instance();
    engine::Camera* camera = layer ? layer->_camera.Get() : engine::Camera::main();
    engine::GameObject* canvas = opener ? opener->canvasObject() : nullptr;
    if (!anchor || !camera || !canvas) {
        // Nowhere to fly: the smile still counts.
        CountOne();
        engine::Destroy(gameObject());
        return;
    }
    // The screen point must be taken before the object is destroyed below, as it is the flight's
    // start.
    const engine::Vec2 screen = camera->WorldToScreenPoint(transform().position());
    engine::GameObject* flyer = engine::GameObject::Create("SmileFly", canvas);
    auto* rect = engine::RectTransform::Ensure(flyer);
    auto* image = flyer->AddComponent<engine::Image>();
    if (engine::SpriteRenderer* art = icon.Get()) image->SetSprite(art->sprite());
    image->raycastTarget = false;
    image->SetNativeSize();
    if (auto* canvasRect = engine::RectTransform::Of(canvas)) {
        engine::Vec2 local;
        if (engine::Camera::ScreenToCanvasPoint(*canvasRect, screen, local)) rect->SetAnchoredPosition(local);
    }
    engine::Destroy(gameObject());
    const engine::Vec3 from = flyer->transform().position();
    const engine::Vec3 to = anchor->transform().position() - engine::Vec3{0.1f, 0, 0};
    // The opener runs the flight because this object is already marked for destruction. The
    // callback captures nothing, so it does not depend on the smile either.
    opener->StartRoutine(EffectController::MoveParabolDuration(
        flyer, from, to, 0.4f, 0.5f, [] { CountOne(); }, true, 0, false));
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<SmileClick>("SmileClick").Field("icon", &SmileClick::icon);
    return true;
}();
}  // namespace

}  // namespace game
