#pragma once
// Least form of the upgrade screen ("Moulds/UI/Gameplay/UIUpgrade"), which the popup opener builds
// ahead of use: its presence, its blur animation and the two refreshes the opener asks for. Closing
// it is a plain popup close.
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"
#include "game/popups/LeastPopup.h"

namespace game {

class UpgradeController final : public LeastPopupOf<UpgradeController> {
public:
    const char* TypeName() const override { return "UpgradeController"; }

    engine::Handle<engine::ClipAnimation> imgblur;
    int reloads = 0;
    int loads = 0;

    // Rebuilds the upgrade list (the hospital changed, or in the gameplay scene).
    void ReLoaded() { ++reloads; }
    // Refreshes the screen before it shows.
    void LoadUI() { ++loads; }
};

}  // namespace game
