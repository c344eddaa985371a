#pragma once
// Applies a clip's tracks at one time to an object tree: transforms and activity directly, colours,
// sprites and other members through the type registry (so sprite renderers and UI graphics both take
// them). Stateless.
#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

class ClipSampler {
public:
    // `time` is clip time, already wrapped into 0..length.
    static void Apply(const AnimationClip& clip, float time, GameObject& root);
    // The value of a track at a time: v[0..count) of the blended key, or the held key's text.
    static ClipKey Evaluate(const ClipTrack& track, float time);
};

}  // namespace engine
