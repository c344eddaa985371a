#pragma once
// Least form of the main character's model: a world skeleton figure that popups borrow from the
// popup opener. Dressing records the outfit asked for (the wardrobe subsystem composes the skins);
// the parts are kept so a screen can show what is worn. A component on the model's object, owned by
// whoever placed it (the popup opener holds the shared one). No clock.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class McFashions final : public engine::ComponentOf<McFashions> {
public:
    const char* TypeName() const override { return "McFashions"; }

    engine::Handle<engine::SkeletonAnimation> loadSkinMcFashion;

    // The saved current outfit, or set IDSet of the outfit packs when isCheckSet; mask shows or
    // hides the mask layer.
    void LoadIndexSkin(bool isCheckSet, int mask, int IDSet);
    void HeadSkin(int id) { head = id; }
    void BodySkin(int id) { body = id; }
    void ShoesSkin(int id) { shoes = id; }
    void AccessorySkin(int id) { accessory = id; }

    // What is worn now.
    bool checkSet = false;
    int setId = 0;
    int maskShown = 0;
    int head = 0, body = 0, shoes = 0, accessory = 0;
    int dressCount = 0;

    // A model object with its figure, under parent (inactive until a popup shows it).
    static McFashions* Create(engine::GameObject* parent);
    // Puts the model back under `holder`, out of view: the opener keeps it active between loans, and
    // its own object stands in the middle of the screen.
    void Park(engine::GameObject* holder);

protected:
    void Awake() override;
};

}  // namespace game
