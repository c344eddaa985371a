#pragma once
// Runs layout for a subtree at once, so a fitted or grouped element has its final size in the same
// frame (the UI system otherwise lays every canvas out once per frame before drawing). Also the size
// queries layout groups use.
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

struct LayoutSizes {
    Vec2 min;
    Vec2 preferred;
    Vec2 flexible;
};

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Same as the immediate rebuild: layout is cheap enough to run at once.
    static void MarkLayoutForRebuild(RectTransform* root) { ForceRebuildLayoutImmediate(root); }
    // What a layout parent reads for one child: LayoutElement overrides, then the child's layout
    // group, then its graphics' preferred sizes; 0 when none of them gives one.
    static LayoutSizes SizesOf(const RectTransform* rect);
};

}  // namespace engine
