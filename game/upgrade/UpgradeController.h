#pragma once
// Least form of the upgrade screen ("Moulds/UI/Gameplay/UIUpgrade"), which the popup opener builds
// ahead of use: its presence, its blur animation, and counters of the two refreshes the opener asks
// for (there is no upgrade list to rebuild yet). Closing it is a plain popup close.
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

    // Counts a rebuild request (the hospital changed, or in the gameplay scene); rebuilds nothing.
    void ReLoaded() { ++reloads; }
    // Counts a refresh request before the screen shows; refreshes nothing.
    void LoadUI() { ++loads; }
};

}  // namespace game
