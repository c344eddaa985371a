#pragma once
// Clips everything below its object to its rectangle on screen (axis-aligned), as scroll view
// viewports need.
#include "engine/core/Component.h"

namespace engine {

class RectMask final : public ComponentOf<RectMask> {
public:
    const char* TypeName() const override { return "RectMask"; }
};

}  // namespace engine
