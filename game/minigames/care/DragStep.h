#pragma once
// A drag step of the new-generation care scenes: the player drags its body onto the target; the first
// contact plays its clip and reports the step (and, for the last step, the end) to the controller.
// While it waits, the controller's hint hand slides from it to the target once a second and the focus
// frame marks the target. A component of the dragged object; the pointer and contact reports come from
// the engine, the hint move is a tween.
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace game {

class ActionMinigame final : public engine::ComponentOf<ActionMinigame>,
                             public engine::ContactListener2D,
                             public engine::PointerListener2D {
public:
    const char* TypeName() const override { return "ActionMinigame"; }

    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::GameObject> objCollider;
    engine::Handle<engine::ClipAnimation> anim;
    std::string AnimationName;
    int step = 0;
    bool isFinish = false;
    float deltaX = 0, deltaY = 0;
    bool isClick = false;
    bool showHand = false;
    engine::Tween tween;
    bool isTriggerStart = false;

    void OnMouseDrag() override;
    void OnMouseExit() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // Whether the host's drag area (its canvas scaler's rectangle) holds this world position.
    static bool InsideDragArea(engine::Vec2 world);

protected:
    void Start() override;
    void Update() override;

private:
    void EndDrag();
    engine::Routine IeFocus();
};

}  // namespace game
