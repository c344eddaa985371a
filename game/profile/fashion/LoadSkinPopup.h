#pragma once
// A character model that belongs to a popup's own template (the level-win screen has one). Marked
// isDefault it reads the saved outfit each time it is shown; otherwise once, when it starts. A
// component on the figure; no clock.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/profile/fashion/LoadSkinMCFashion.h"

namespace game {

class LoadSkinPopup final : public engine::ComponentOf<LoadSkinPopup> {
public:
    const char* TypeName() const override { return "LoadSkinPopup"; }

    // The model: a world figure, else a UI figure, on this object or under it.
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    LoadSkinMCFashion _loadSkinMcFashion;
    bool isDefault = false;
    // FASHION as its number in templates (1 a popup, 2 the level-win screen).
    int type_Fashion = static_cast<int>(FASHION::GameWin);

    void LoadIndexSkin();

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace game
