#pragma once
// The machines' shared animation step: a named animation stretched so that one play lasts the work
// time. A work time of 0 (the super machine) ends the action at once instead of dividing by it.
#include <initializer_list>
#include <string>

#include "engine/anim/SkeletonAnimation.h"

namespace game {

inline void PlayForWorkTime(engine::SkeletonAnimation* skeleton, int track, const std::string& name, bool loop,
                            float workTime) {
    if (!skeleton || !skeleton->state() || name.empty() || !skeleton->state()->HasAnimation(name)) return;
    engine::TrackEntry* entry = skeleton->state()->SetAnimation(track, name, loop);
    if (!entry) return;
    if (workTime == 1) {
        entry->timeScale = 1;
    } else if (workTime <= 0) {
        entry->timeScale = 1;
        entry->trackTime = entry->duration();
    } else {
        entry->timeScale = entry->duration() / workTime;
    }
}

// Freezes (0) or runs (1) a device's skeletons together; absent ones are skipped.
inline void SetTimeScales(float scale, std::initializer_list<engine::SkeletonAnimation*> skeletons) {
    for (engine::SkeletonAnimation* s : skeletons)
        if (s) s->SetTimeScale(scale);
}

}  // namespace game
