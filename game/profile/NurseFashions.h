#pragma once
// Least form of the nurse's outfit in a level: dressing records the saved outfit (head, body, shoes,
// accessory) and the tray size asked for, which the wardrobe subsystem turns into composed skins.
// A component on the nurse; no clock.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class NurseFashions final : public engine::ComponentOf<NurseFashions> {
public:
    const char* TypeName() const override { return "NurseFashions"; }

    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;

    void LoadIndexSkin(int numTray);

    // What is worn now.
    int head = 0, body = 0, shoes = 0, accessory = 0;
    int numTrayShown = 0;
};

}  // namespace game
