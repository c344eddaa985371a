#pragma once
// Least form of the upgrade screen ("Moulds/UI/Gameplay/UIUpgrade"), which the popup opener builds
// ahead of use: its presence, its blur animation, counters of the refreshes the opener and the upgrade
// rows ask for (there is no upgrade list or recommendation to rebuild yet), the doctors' figure data
// by gender the doctor rows show, and the flag a purchase raises so the level's devices reload their
// upgrade values. Closing it is a plain popup close.
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"
#include "game/popups/LeastPopup.h"

namespace game {

class UpgradeController final : public LeastPopupOf<UpgradeController> {
public:
    const char* TypeName() const override { return "UpgradeController"; }

    // Raised by every purchase; the screen's closing reloads the devices and lowers it.
    static inline bool LoadLevelUp = false;

    engine::Handle<engine::ClipAnimation> imgblur;
    // Skeleton data resource of the woman (0) and the man (1) doctor.
    std::vector<std::string> animDoctor{"Figures/Doctor", "Figures/Doctor"};
    int reloads = 0;
    int loads = 0;
    int recommends = 0;
    int difficulties = 0;

    // Counts a rebuild request (the hospital changed, or in the gameplay scene); rebuilds nothing.
    void ReLoaded() { ++reloads; }
    // Counts a refresh request before the screen shows; refreshes nothing.
    void LoadUI() { ++loads; }
    // Counts a request to recompute the recommendation badges; there are none yet.
    void CheckShowRecommend() { ++recommends; }
    // Counts a request to redraw the difficulty indicator; there is none yet.
    void SetDifficultys(bool) { ++difficulties; }
};

}  // namespace game
