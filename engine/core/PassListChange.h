#pragma once
// Engine-internal: the mark behind the frame's pass lists (World.cpp). The tree's own mark moves on
// every change, most of them UI objects shown and hidden; this one moves only when a component with
// its own FixedUpdate, Update or LateUpdate is enabled, disabled or started, or objects are reordered,
// so those frequent changes keep the lists. Removals need no mark: a destroyed component is skipped by
// its flag and a deleted one by the deletion count the lists check.
#include <cstdint>

namespace engine {
class Component;
}

namespace engine::detail {

inline std::uint64_t passListVersion = 1;

inline void PassListChanged() { ++passListVersion; }

// Whether the component's type has its own FixedUpdate, Update or LateUpdate (World.cpp).
bool HasFrameMessages(Component& c);

inline void FrameComponentChanged(Component& c) {
    if (HasFrameMessages(c)) PassListChanged();
}

}  // namespace engine::detail
