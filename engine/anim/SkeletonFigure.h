#pragma once
// The look of a skeleton: the pose art of its current attachment's sprite for the animation it plays
// (see FigurePose), with the pictures of the later slots that say where they sit drawn over it in slot
// order (one merged picture per outfit and pose), else a placeholder body coloured from the data's name
// and tinted by the skeleton, with its current animation and skin written on it.
#include <cstdint>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

class Skeleton;
struct SkeletonData;
struct FigurePoseChoice;

// What a figure's look was made from, besides its corners: while a new reading equals the kept one,
// the figure looks the same.
struct FigureInputs {
    std::uint64_t art = 0;
    std::uint64_t slots = 0;
    const SkeletonData* data = nullptr;
    Color color;
    std::string animation;
    const FigurePoseChoice* choice = nullptr;
    const std::string* sprite = nullptr;  // the pose shown (numbered frames alternate)
    std::string composed;                 // the pose with the later slots' pictures, when any
    float time = 0;                       // only for a pose that moves with time
    Sprite placeholder;                   // the body drawn without pose art
};

class SkeletonFigure {
public:
    // corners: bottom-left, top-left, top-right, bottom-right, in the item's space (y up).
    static void Append(DrawItem& item, const Skeleton& skeleton, const Vec2 corners[4], Color tint);
    // Reads what the skeleton shows now into `inputs`; true when that is what they held.
    static bool Read(FigureInputs& inputs, const Skeleton& skeleton, Color tint);
    // Replaces the item's geometry and text with the figure read into `inputs` (their storage reused).
    static void Fill(DrawItem& item, const FigureInputs& inputs, const Skeleton& skeleton,
                     const Vec2 corners[4]);
};

}  // namespace engine
