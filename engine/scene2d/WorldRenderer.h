#pragma once
// Draws the 2D world into each frame: a renderer source that, for every enabled camera in depth order,
// asks every enabled Renderer2D of the active objects (in hierarchy order) for its items. A later
// camera's items draw above an earlier camera's; each camera's items are clipped to its viewport.
// Also plugs the world into physics: pointer hits on colliders read the primary pointer through the
// main camera, and fitted colliders take their sprite's outline; world-space canvases without a camera
// get the main camera. Installed by the first camera or renderer that wakes.
#include "engine/render/DrawList.h"

namespace engine {

class WorldRenderer {
public:
    static void EnsureInstalled();
    // Adds the world's items for this frame (the renderer source calls it).
    static void Submit(DrawList& list);
};

}  // namespace engine
