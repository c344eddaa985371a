#include "game/upgrade/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/Camera.h"

namespace game {
namespace {

void Frame(float y, float size) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    camera->gameObject()->transform().SetPosition({0, y, -10});
    camera->SetOrthographicSize(size);
}

}  // namespace

void CameraController::ZoomCameraGamePlay() { Frame(kGameplayY, kGameplaySize); }

void CameraController::ZoomCameraMap() { Frame(0, kMapSize); }

}  // namespace game
