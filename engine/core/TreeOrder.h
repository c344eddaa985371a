#pragma once
// Engine-internal: a few components put in the order a walk of the whole world meets them, without
// the walk. Lists that keep only some kinds of component (canvases, renderers) know their members
// already; what costs is their order, which draws and input rely on. Main thread only.
#include <cstddef>
#include <vector>

namespace engine {
class Component;
}

namespace engine::detail {

// Fills `order` with the indices into `components` of those World::ForEachObject(fn, false) reaches
// (attached to an object in a loaded scene, active in hierarchy), in the order it reaches them:
// scenes in load order with the persistent one last, objects depth first in sibling order, an
// object's components in their order. The cost grows with the components given and how deep their
// objects sit, not with the size of the world.
void InTreeOrder(const std::vector<const Component*>& components, std::vector<std::size_t>& order);

}  // namespace engine::detail
