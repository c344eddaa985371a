#pragma once
// The hospital's calls into the level driver, the HUD and the hospital manager, made only when those
// classes offer them: until the level subsystem brings them, each call does nothing.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/level/GameController.h"
#include "game/level/ManagerHospital.h"
#include "game/level/UIGameplay.h"

namespace game {
namespace leveldriver {

template <class G>
void CheckShowNotBed(G* driver) {
    if constexpr (requires { driver->CheckShowNotBed(); })
        if (driver) driver->CheckShowNotBed();
}

template <class H>
void SetTextComplete(H* hud, int value, bool updateUI) {
    if constexpr (requires { hud->SetTextComplete(value, updateUI); })
        if (hud) hud->SetTextComplete(value, updateUI);
}

template <class M>
void CopyTemplates(M* manager, std::vector<engine::Handle<engine::GameObject>>& out) {
    if constexpr (requires { manager->_cusInit; })
        if (manager && !manager->_cusInit.empty())
            out.assign(manager->_cusInit.begin(), manager->_cusInit.end());
}

template <class M>
M* ManagerInstance() {
    if constexpr (requires { M::Instance(); })
        return M::Instance();
    else
        return nullptr;
}

}  // namespace leveldriver

// Tells the player no bed is free, through the level driver.
inline void LevelCheckShowNotBed() { leveldriver::CheckShowNotBed(GameController::Instance()); }
// Shows the goal's progress on the HUD.
inline void HudSetTextComplete(int value, bool updateUI) {
    leveldriver::SetTextComplete(UIGameplay::Instance(), value, updateUI);
}
// The patient templates of the hospital manager, when it holds any; `out` is kept otherwise.
inline void AdoptHospitalTemplates(std::vector<engine::Handle<engine::GameObject>>& out) {
    leveldriver::CopyTemplates(leveldriver::ManagerInstance<ManagerHospital>(), out);
}

}  // namespace game
