#pragma once
// What every minigame scene stands on: the persistent popup opener, terms and effect service (made here
// when the scene is entered alone, as in tests), an orthographic camera and a backdrop drawn for 16:9
// that grows to cover wider screens.
#include <string>

#include "engine/scene2d/Camera.h"

namespace game {

engine::Camera* BuildMiniGameStage(const std::string& backdropSprite, float cameraSize);

}  // namespace game
