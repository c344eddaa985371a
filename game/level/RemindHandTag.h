#pragma once
// Marks the idle hint hand object, so a tap finds it among its target's children.
#include "engine/core/Component.h"

namespace game {

class RemindHandTag final : public engine::ComponentOf<RemindHandTag> {
public:
    const char* TypeName() const override { return "RemindHandTag"; }
};

}  // namespace game
