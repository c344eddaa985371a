#pragma once
// The nurse of a level in the saved outfit, carrying the tray her upgrades give her. A component on
// the nurse; the nurse agent dresses her when it reads its level values. No clock.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/profile/fashion/LoadSkinMCFashion.h"

namespace game {

class NurseFashions final : public engine::ComponentOf<NurseFashions> {
public:
    const char* TypeName() const override { return "NurseFashions"; }

    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    LoadSkinMCFashion _loadSkinMcFashion;

    NurseFashions() { _loadSkinMcFashion.type_Fashion = FASHION::GAMEPLAY; }

    void LoadIndexSkin(int numTray);
};

}  // namespace game
