#pragma once
// One smile floating over a finished decoration: a tap on it collects every smile of the map, and each
// flies to the top bar's smile counter, adding one smile when it lands. On the smile's object (a copy
// of the layer's smile template); the flight runs on game time.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace game {

class SmileClick final : public engine::ComponentOf<SmileClick>, public engine::PointerListener2D {
public:
    const char* TypeName() const override { return "SmileClick"; }
    static constexpr const char* kTag = "Smile";

    engine::Handle<engine::SpriteRenderer> icon;

    void OnMouseUpAsButton() override;
    // Leaves the world for the UI canvas and flies to the top bar; the smile counts on arrival.
    void MoveToUI();
    engine::Routine Delay();
};

}  // namespace game
