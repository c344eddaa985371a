#pragma once
// Makes the text on its object blink: once a second (game time) the object's canvas group fades to
// half opacity in 0.5 s and back in 0.5 s. Its shadow and outline effects are switched off when it
// starts, as they would show through the fade. Nothing happens on an object without a text. Owned by
// its object; blinks while the object is active.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Outline;
class Shadow;
class Text;
}  // namespace engine

namespace game {

class AnimTextAlpha : public engine::ComponentOf<AnimTextAlpha> {
public:
    AnimTextAlpha() = default;
    // A copy blinks on its own: the running tweens stay with the original.
    AnimTextAlpha(const AnimTextAlpha& o)
        : ComponentOf(o), text(o.text), _shadow(o._shadow), _outline(o._outline) {}
    const char* TypeName() const override { return "AnimTextAlpha"; }

    engine::Handle<engine::Text> text;       // found on the object when it starts
    engine::Handle<engine::Shadow> _shadow;  // set in the scene
    engine::Handle<engine::Outline> _outline;
    engine::Tween t1;
    engine::Tween t2;

    // One blink: fade to 0.5, then back to 1.
    void Blink();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
