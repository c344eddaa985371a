#pragma once
// What every minigame scene stands on: the persistent popup opener, terms and effect service (made here
// when the scene is entered alone, as in tests), an orthographic camera and a backdrop drawn for 16:9
// that grows to cover wider screens.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene2d/Camera.h"

namespace game {

engine::Camera* BuildMiniGameStage(const std::string& backdropSprite, float cameraSize);

// Where an object stands in the world, as the start or end of a reward flight; the origin when absent.
engine::Vec2 PointOf(const engine::Handle<engine::GameObject>& object);

// The minigame win popups' reveal: the groups and the reward lines hidden, then each group shown in turn
// (above the popup, by its own canvas) a quarter of a second apart; ends a moment after the last. The
// caller shows the lines it has.
engine::Routine RevealGroupsInTurn(std::vector<engine::Handle<engine::GameObject>> groups,
                                   std::vector<engine::Handle<engine::GameObject>> lines);

}  // namespace game
