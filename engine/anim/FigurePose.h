#pragma once
// Chooses what a skeleton stand-in shows for the animation it plays. The art gives a figure a sprite
// base B (the sprite of its current attachment) and poses under it: B/stand, B/walk_1, B/lie_angry...
// The posture comes from words in the animation name (lay, sit, walk up/out, walk, work-like words),
// the mood from others (angry, waiting, happy); numbered frames alternate on the track's time; names
// with Left or Out face left. A base that is itself a picture (a machine's look) has no poses: it
// only moves (bob, pulse, shake), so walking, working and waiting still differ on screen. Stateless.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class FigureMotion { None, Walk, Work, Wait, Angry };

struct FigurePose {
    std::string sprite;  // a pose of the base, else the base itself when it is a picture, else empty
    bool mirrored = false;
    bool lying = false;  // the art is landscape: the figure's quad is turned on its side
    FigureMotion motion = FigureMotion::None;
};

// What a base and an animation show at any time, so a caller can keep it and pick per frame.
struct FigurePoseChoice {
    FigurePose pose;                  // with frames, everything but the sprite
    std::vector<std::string> frames;  // the posture's numbered frames, when it has them
    // The sprite shown at `time`.
    const std::string& SpriteAt(float time) const;
};

class FigurePoses {
public:
    static constexpr float kFrameSeconds = 0.2f;

    // `exists` tells whether a sprite name has art.
    static FigurePose Choose(std::string_view base, std::string_view animation, float time,
                             const std::function<bool(const std::string&)>& exists);
    // Choose at every time at once.
    static FigurePoseChoice Resolve(std::string_view base, std::string_view animation,
                                    const std::function<bool(const std::string&)>& exists);
    // The figure's quad (bottom-left, top-left, top-right, bottom-right) after the pose's turn, mirror
    // and motion at `time`.
    static void Place(const FigurePose& pose, float time, const Vec2 in[4], Vec2 out[4]);
};

}  // namespace engine
