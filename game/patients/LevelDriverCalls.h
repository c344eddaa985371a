#pragma once
// The hospital's calls into the level driver and the HUD, made only when those classes offer them:
// until the level subsystem brings them, each call does nothing.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/level/GameController.h"
#include "game/level/UIGameplay.h"

namespace game {
namespace leveldriver {

template <class G>
void CheckShowNotBed(G* driver) {
    if constexpr (requires { driver->CheckShowNotBed(); })
        if (driver) driver->CheckShowNotBed();
}

template <class G>
void NotDoctor(G* driver) {
    if constexpr (requires { driver->NotDoctor(); })
        if (driver) driver->NotDoctor();
}

template <class H>
void SetTextComplete(H* hud, int value, bool updateUI) {
    if constexpr (requires { hud->SetTextComplete(value, updateUI); })
        if (hud) hud->SetTextComplete(value, updateUI);
}

}  // namespace leveldriver

// Tells the player no bed is free, through the level driver.
inline void LevelCheckShowNotBed() { leveldriver::CheckShowNotBed(GameController::Instance()); }
// Tells the player no doctor of the kind is free, through the level driver.
inline void LevelNotDoctor() { leveldriver::NotDoctor(GameController::Instance()); }
// Shows the goal's progress on the HUD.
inline void HudSetTextComplete(int value, bool updateUI) {
    leveldriver::SetTextComplete(UIGameplay::Instance(), value, updateUI);
}
}  // namespace game
