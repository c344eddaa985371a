// The level driver's idle hint: the idle timer that a tap resets.
#include "engine/core/Time.h"
#include "game/level/GameController.h"

namespace game {

void GameController::OnUserTap() {
    idleTimer = 0;
    HideRemindHand();
}

void GameController::HideRemindHand() {
    isReminding = false;
    currentTarget.Reset();
}

void GameController::LogicRemindHand() { idleTimer += engine::Time::deltaTime(); }

}  // namespace game
