#pragma once
// The hospital's calls into the level driver and the HUD; nothing when the scene has none (tests
// that build a hospital alone).
#include "game/level/GameController.h"
#include "game/level/UIGameplay.h"

namespace game {

// Tells the player no bed is free, through the level driver.
inline void LevelCheckShowNotBed() {
    if (GameController* driver = GameController::Instance()) driver->CheckShowNotBed();
}
// Tells the player no doctor of the kind is free, through the level driver.
inline void LevelNotDoctor() {
    if (GameController* driver = GameController::Instance()) driver->NotDoctor();
}
// Shows the goal's progress on the HUD.
inline void HudSetTextComplete(int value, bool updateUI) {
    if (UIGameplay* hud = UIGameplay::Instance()) hud->SetTextComplete(value, updateUI);
}

}  // namespace game
