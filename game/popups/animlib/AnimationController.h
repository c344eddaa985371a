#pragma once
// The animation library's front: the one place the effect service asks for a reward-icon flight. The
// first controller created is the instance and survives scene changes; a later one does nothing.
// Main thread only.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/core/SceneInstance.h"
#include "game/popups/animlib/MoveControl.h"

namespace game {

class AnimationController final : public engine::ComponentOf<AnimationController> {
public:
    const char* TypeName() const override { return "AnimationController"; }
    static AnimationController* instance() { return instance_.Get(); }

    engine::Handle<MoveControl> moveControl;

    // size (0, 0) keeps the sprite's native size; value is the icon count of Multi_Bezier_Numerous.
    // An unknown kind does nothing and never calls back.
    void Move(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color, engine::Vec3 start,
              engine::Vec3 target, GiftMoveType moveType, std::function<void()> onComplete, int value,
              bool ischeckUpdateTopbar);

protected:
    void Awake() override;

private:
    static inline SceneInstance<AnimationController> instance_;
};

}  // namespace game
