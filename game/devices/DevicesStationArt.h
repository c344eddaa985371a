#pragma once
// Small helpers the stock stations and the drugstore share for their art: starting a named animation
// on a skeletal figure, the stretch rule of the converters, freezing a figure and playing the station
// object's level-up clip. Stateless; main thread only.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace game::StationArt {

inline constexpr const char* kLevelUpClip = "AniDevicesLevelUp";

// Sets the named animation on the track and returns its entry; null (and nothing set) when the figure
// is absent or has no such animation.
engine::TrackEntry* Play(engine::SkeletonAnimation* ani, int indexTrack, const std::string& nameAni,
                         bool loop);
// Sets `nameAni` on the track with the loop flag and time scale; nothing when `ani` is absent.
void SetAnim(engine::SkeletonAnimation* ani, int indexTrack, const std::string& nameAni, bool loop,
             float timescale);
// Speed 1 plays as it is; any other speed makes the animation last `wordTime` seconds (at once for 0).
void SetAnimStretched(engine::SkeletonAnimation* ani, int indexTrack, const std::string& nameAni, bool loop,
                      float wordTime);
void SetSpeed(engine::SkeletonAnimation* ani, float scale);
// Plays the named clip animation of the object, when it has one.
void PlayClip(engine::GameObject* object, const std::string& clip);

}  // namespace game::StationArt
