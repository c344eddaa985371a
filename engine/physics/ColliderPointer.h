#pragma once
// Pointer hits on 2D colliders: each frame, before Update, it takes one pointer sample in world units and
// tells PointerListener2D components of the topmost collider under it (see Physics2D::OverlapPointAll)
// about enter, exit, press, drag and release. The sample comes from a source the scene layer installs
// (input plus the main camera); tests feed samples directly. Frame-driven, no clock.
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;

struct PointerSample {
    Vec2 world;             // pointer position in world units
    bool pressed = false;   // went down this frame
    bool held = false;      // is down now (true on the press frame too)
    bool released = false;  // went up this frame
};

class ColliderPointer {
public:
    // nullopt when there is no pointer (a touch screen without a finger on it).
    using Source = std::function<std::optional<PointerSample>()>;

    static void SetSource(Source source);
    // Handles one frame's sample; the frame hook calls it with the source's sample.
    static void Process(const std::optional<PointerSample>& sample);
    // The collider a press began on and is still held, if any.
    static Collider2D* pressed();
    static Collider2D* hovered();
    static void Reset();
};

}  // namespace engine
