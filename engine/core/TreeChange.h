#pragma once
// Engine-internal: the marks behind World::TreeVersion. Whatever changes which objects are active,
// their order, or which components are attached, enabled and started calls TreeChanged; every deletion
// calls ObjectDeleted, so a list of resolved pointers knows when it may no longer be trusted.
#include <cstdint>

namespace engine::detail {

inline std::uint64_t treeVersion = 1;
inline std::uint64_t deletedObjects = 0;

inline void TreeChanged() { ++treeVersion; }
inline void ObjectDeleted() {
    ++deletedObjects;
    ++treeVersion;
}

}  // namespace engine::detail
