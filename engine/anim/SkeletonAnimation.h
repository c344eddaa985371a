#pragma once
// A skeletal-animation stand-in in the world: a SkeletonHost drawn as a placeholder figure standing on
// its object (feet at the object's position, the data's size scaled by the transform) that names its
// current animation and skin, on a sorting layer and order like any renderer.
// Template: {"type": "SkeletonAnimation", "skeletonData": "Figures/Nurse" or {...inline...},
//            "initialSkin": "default", "animationName": "Idle", "loop": true, "timeScale": 1,
//            "sortingLayerName": "GamePlay", "sortingOrder": 3, "clock": "Real"}.
#include "engine/anim/SkeletonHost.h"
#include "engine/core/Component.h"
#include "engine/scene2d/Renderer2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonAnimation final : public ComponentOf<SkeletonAnimation>,
                                public Renderer2D,
                                public SkeletonHost {
public:
    const char* TypeName() const override { return "SkeletonAnimation"; }
    void Draw(const WorldDraw& draw) const override;

protected:
    void Awake() override;
    void Update() override { AdvanceSkeleton(); }
};

// The same figure as a UI graphic: it fills its rectangle and draws in its canvas's order.
class SkeletonGraphic final : public ComponentOf<SkeletonGraphic, Graphic>, public SkeletonHost {
public:
    const char* TypeName() const override { return "SkeletonGraphic"; }
    void PopulateMesh(GraphicMesh& mesh) const override;

protected:
    void Awake() override;
    void Update() override { AdvanceSkeleton(); }
};

}  // namespace engine
