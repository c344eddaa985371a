#pragma once
// Maps world space to screen pixels and back. The world module's cameras implement it, so a canvas
// rendered through a camera (and anything else) can convert without knowing the camera type.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class ScreenView {
public:
    virtual ~ScreenView() = default;
    virtual Vec2 WorldToScreenPoint(Vec3 world) const = 0;
    virtual Vec3 ScreenToWorldPoint(Vec2 screen) const = 0;
    // A number that moves whenever the mapping may have changed, so a reader can keep what it worked
    // out from it; 0 when the view cannot tell, and the mapping is asked each time.
    virtual std::uint64_t ViewStamp() const { return 0; }
};

}  // namespace engine
