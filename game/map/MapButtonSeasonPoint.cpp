// The season-point flight of the map's button bar: after a win that added season points, one point
// icon flies on an arc to the season pass button.
#include "engine/core/GameObject.h"
#include "engine/scene2d/Camera.h"
#include "engine/templates/Template.h"
#include "game/daily/ItemFlySeasonPass.h"
#include "game/daily/SeasonPassManager.h"
#include "game/map/MapButtonController.h"
#include "game/popups/effects/EffectController.h"

namespace game {
namespace {

constexpr float kFlightTime = 0.5f;
constexpr int kUiLayer = 5;
constexpr float kScaleDivisor = 130;
// The HUD is laid out on a 1080-unit-high canvas; the offsets are in the map camera's world units.
constexpr float kCanvasHeight = 1080;
constexpr float kDefaultOrthographicSize = 9;

// The effect controller's point icon, made from its template the first time it is needed; the icon's
// template is authored at the scale the divisor brings back to its size.
engine::GameObject* PointIcon(EffectController& effects) {
    if (engine::GameObject* icon = effects.itemSSP.Get()) return icon;
    engine::GameObject* icon =
        engine::Templates::Instantiate(ItemFlySeasonPass::kTemplate, effects.gameObject());
    if (!icon) return nullptr;
    icon->SetActive(false);
    effects.itemSSP = icon;
    return icon;
}

}  // namespace

engine::Vec3 MapButtonController::AddPointStart(engine::Vec3 button) {
    const engine::Camera* camera = engine::Camera::main();
    const float size =
        camera && camera->orthographicSize() > 0 ? camera->orthographicSize() : kDefaultOrthographicSize;
    const float unit = kCanvasHeight / (2 * size);
    return {button.x + 2 * unit, button.y + unit, button.z};
}

void MapButtonController::ShowAddPoint() {
    if (!SeasonPassManager::CanShowButton()) return;
    MapButtonBase* button = btnSeasonPass.Get();
    EffectController* effects = EffectController::Instance();
    if (!button || !effects) return;
    engine::GameObject* icon = PointIcon(*effects);
    if (!icon) return;
    const engine::Vec3 end = button->transform().position();
    effects->MoveObjectGameWinSSP(icon, AddPointStart(end), end, 1, kFlightTime, 0, kUiLayer, kScaleDivisor,
                                  effects->gameObject(), nullptr);
}

}  // namespace game
