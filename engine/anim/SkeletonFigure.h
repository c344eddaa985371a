#pragma once
// The look of a skeleton: the pose art of its current attachment's sprite for the animation it plays
// (see FigurePose), else a placeholder body coloured from the data's name and tinted by the skeleton,
// with its current animation and skin written on it. Stateless.
#include "engine/render/DrawList.h"

namespace engine {

class Skeleton;

class SkeletonFigure {
public:
    // corners: bottom-left, top-left, top-right, bottom-right, in the item's space (y up).
    static void Append(DrawItem& item, const Skeleton& skeleton, const Vec2 corners[4], Color tint);
};

}  // namespace engine
