#pragma once
// The few steps the team screens share with the rest of the game: a warning, the store opened on its
// gems or coins section, a tooltip pointing up from a button, the click sound. Static; main thread.
#include <string>

#include "engine/core/GameObject.h"
#include "game/popups/WarningController.h"

namespace game {

class SocialUi {
public:
    static void Warn(WarningController::WARNING_TYPE type);
    // The full store, scrolled to its coins ("Click_ShopCoin") or gems ("Click_ShopGem") section.
    static void OpenStore(bool coins);
    static void TipUp(engine::GameObject* from, const std::string& term);
    // The same for a button about to hide: the tip stands beside it, under its parent, so it stays.
    static void TipUpBeside(engine::GameObject* button, const std::string& term);
    static void Click();
    static void Close();
};

}  // namespace game
