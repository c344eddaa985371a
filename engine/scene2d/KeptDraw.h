#pragma once
// Engine-internal: one renderer's item through one camera, kept by the world renderer between frames
// so a renderer whose look did not change hands the same item to the list again instead of drawing it.
// The world renderer owns the storage (a component may die before the list that shows its item is
// cleared) and drops it only while building a frame.
#include <memory>

#include "engine/render/DrawList.h"

namespace engine::detail {

struct KeptDraw {
    // What a renderer remembers of what it drew the item from, in its own terms.
    struct Inputs {
        virtual ~Inputs() = default;
    };

    DrawItem item;                   // key and clip are set by the world renderer before each Draw
    std::unique_ptr<Inputs> inputs;  // made by the renderer on first use
    bool keeps = false;              // set by a renderer that fills `item`: its placement is watched
    bool moved = true;               // the object, a parent or the camera moved since the last Draw
};

// Puts a kept item into this frame's list, by reference: it must not change before the next build.
// `key` is the one the item was given this frame, handed on so the list need not read the item.
inline void ShowKept(DrawList& list, const DrawItem& kept, const DrawKey& key) { list.Keep(kept, key); }

}  // namespace engine::detail
