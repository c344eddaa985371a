#pragma once
// The main camera's view as a trigger: a box the size of what the camera shows, which culled map
// decorations hear entering and leaving. On the camera's object; the box hangs on a child far behind
// everything so it is never the collider a tap lands on, and its body is kept awake every frame
// because a body at rest stops reporting overlaps while the camera is panned by hand.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class CameraViewTrigger final : public engine::ComponentOf<CameraViewTrigger> {
public:
    const char* TypeName() const override { return "CameraViewTrigger"; }
    // The view's size in world units (twice the orthographic size high, the screen's aspect wide).
    void SetView(float orthographicSize, float aspect);

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr float kBehindEverything = 2000.f;
    engine::Handle<engine::Rigidbody2D> body_;
    engine::Handle<engine::BoxCollider2D> view_;
};

}  // namespace game
