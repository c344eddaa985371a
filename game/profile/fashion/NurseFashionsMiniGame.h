#pragma once
// The nurse figure of a minigame scene, in the saved outfit with the smallest tray; dresses itself
// when it starts. A component on the figure; no clock.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/profile/fashion/LoadSkinMCFashion.h"

namespace game {

class NurseFashionsMiniGame final : public engine::ComponentOf<NurseFashionsMiniGame> {
public:
    const char* TypeName() const override { return "NurseFashionsMiniGame"; }

    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    LoadSkinMCFashion _loadSkinMcFashion;

    NurseFashionsMiniGame() { _loadSkinMcFashion.type_Fashion = FASHION::GAMEPLAY; }

    void LoadIndexSkin();

protected:
    void Start() override { LoadIndexSkin(); }
};

}  // namespace game
