#pragma once
// Culling of map decorations: a decoration draws (and a skeletal one animates) only while the main
// camera's trigger overlaps its own. On the decoration's object, beside its trigger collider.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace game {

inline constexpr const char* kMainCameraTag = "MainCamera";

class ItemControlPerformance final : public engine::ComponentOf<ItemControlPerformance>,
                                     public engine::ContactListener2D {
public:
    const char* TypeName() const override { return "ItemControlPerformance"; }
    engine::Handle<engine::SpriteRenderer> sprRender;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
};

// The skeletal decoration's culling: our skeleton draws itself, so one switch covers its mesh and its
// animation.
class ItemSpinePerformance final : public engine::ComponentOf<ItemSpinePerformance>,
                                   public engine::ContactListener2D {
public:
    const char* TypeName() const override { return "ItemSpinePerformance"; }
    engine::Handle<engine::SkeletonAnimation> _animation;
    std::string animName;
    bool loop = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace game
