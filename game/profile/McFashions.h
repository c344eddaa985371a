#pragma once
// The main character's model that the popup opener keeps and lends to popups: dressed in the saved
// outfit or in a ready-made set, and dressed item by item by the wardrobe's previews. A component on
// the model's object, owned by whoever placed it (the popup opener holds the shared one). No clock.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/profile/fashion/LoadSkinMCFashion.h"

namespace game {

class McFashions final : public engine::ComponentOf<McFashions> {
public:
    const char* TypeName() const override { return "McFashions"; }

    // The figure being dressed (also how popups reach it to place and animate it).
    engine::Handle<engine::SkeletonAnimation> loadSkinMcFashion;
    engine::Handle<engine::GameObject> _MaskFashions;
    LoadSkinMCFashion _loadSkinMcFashion;

    // The saved outfit, or set IDSet of the outfit packs when isCheckSet; mask shows or hides the
    // mask object.
    void LoadIndexSkin(bool isCheckSet, int mask, int IDSet);
    // One item on the model for display only: the saved outfit is not touched and the running
    // animation goes on.
    void HeadSkin(int id);
    void BodySkin(int id);
    void ShoesSkin(int id);
    void AccessorySkin(int id);

    // What the last full load asked for, and how many there were.
    bool checkSet = false;
    int setId = 0;
    int dressCount = 0;

    // A model object with its figure, under parent (inactive until a popup shows it).
    static McFashions* Create(engine::GameObject* parent);
    // Puts the model back under `holder`, out of view: the opener keeps it active between loans, and
    // its own object stands in the middle of the screen.
    void Park(engine::GameObject* holder);

protected:
    void Awake() override;

private:
    void Bind();
};

}  // namespace game
