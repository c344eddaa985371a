#pragma once
// A tap target in the level scene that cancels every nurse job when pressed on its collider.
#include "engine/core/Component.h"
#include "engine/physics/Contact2D.h"

namespace game {

class NurseRemoveClick final : public engine::ComponentOf<NurseRemoveClick>,
                               public engine::PointerListener2D {
public:
    const char* TypeName() const override { return "NurseRemoveClick"; }
    void OnMouseDown() override;
};

}  // namespace game
