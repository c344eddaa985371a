#pragma once
// The machines' shared animation step: a named animation stretched so that one play lasts the work
// time. A work time of 0 (the super machine) ends the action at once instead of dividing by it.
#include <cstddef>
#include <initializer_list>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/devices/DevicesStationArt.h"

namespace game {

inline void PlayForWorkTime(engine::SkeletonAnimation* skeleton, int track, const std::string& name,
                            bool loop, float workTime) {
    engine::TrackEntry* entry = StationArt::Play(skeleton, track, name, loop);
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

// A kind's animation name for a 1-based device level and a column of its per-level table; null outside.
template <std::size_t Levels, std::size_t Kinds>
const std::string* ForLevel(const std::string* const (&table)[Levels][Kinds], int level, int kind) {
    if (level < 1 || level > static_cast<int>(Levels) || kind < 0 || kind >= static_cast<int>(Kinds))
        return nullptr;
    return table[level - 1][kind];
}

// Freezes (0) or runs (1) a device's skeletons together; absent ones are skipped.
inline void SetTimeScales(float scale, std::initializer_list<engine::SkeletonAnimation*> skeletons) {
    for (engine::SkeletonAnimation* s : skeletons)
        if (s) s->SetTimeScale(scale);
}

}  // namespace game
