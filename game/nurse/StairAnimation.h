#pragma once
// The stairs of hospital 6: plays the up or the down clip when the nurse rides them. Scene data.
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class StairAnimation final : public engine::ComponentOf<StairAnimation> {
public:
    const char* TypeName() const override { return "StairAnimation"; }
    std::string aniUp;
    std::string aniDown;
    engine::Handle<engine::ClipAnimation> animation;
    void ActionAniUP();
    void ActionAniDown();
};

}  // namespace game
