/*
 * Starts named animations and clips on station figures. Both SetAnim variants go through Play, so
 * a missing figure or animation leaves the figure as it was.
 */
#include "game/devices/DevicesStationArt.h"

#include "engine/anim/ClipAnimation.h"

namespace game::StationArt {

engine::TrackEntry* Play(engine::SkeletonAnimation* ani, int indexTrack, const std::string& nameAni,
                         bool loop) {
    if (!ani || !ani->state() || !ani->state()->HasAnimation(nameAni)) return nullptr;
    return ani->state()->SetAnimation(indexTrack, nameAni, loop);
}

void SetAnim(engine::SkeletonAnimation* ani, int indexTrack, const std::string& nameAni, bool loop,
             float timescale) {
    if (engine::TrackEntry* entry = Play(ani, indexTrack, nameAni, loop)) entry->timeScale = timescale;
}

void SetAnimStretched(engine::SkeletonAnimation* ani, int indexTrack, const std::string& nameAni, bool loop,
                      float wordTime) {
    // Exactly 1 means natural speed, not one second: a 2 s animation still lasts 2 s.
    if (wordTime == 1.f) return SetAnim(ani, indexTrack, nameAni, loop, 1.f);
    engine::TrackEntry* entry = Play(ani, indexTrack, nameAni, loop);
    if (!entry) return;
    // A 2 s animation with wordTime 4 gets scale 0.5, and with wordTime 0.5 it gets scale 4.
    const float duration = entry->duration();
    // A work time of 0 (super machine) ends the action at once.
    entry->timeScale = wordTime > 0 ? duration / wordTime : 1e6f;
}

void SetSpeed(engine::SkeletonAnimation* ani, float scale) {
    if (ani) ani->SetTimeScale(scale);
}

void PlayClip(engine::GameObject* object, const std::string& clip) {
    if (!object) return;
    // The clip is looked up first, so objects without it are skipped.
    if (auto* clips = object->GetComponent<engine::ClipAnimation>())
        if (clips->GetState(clip)) clips->Play(clip);
}

}  // namespace game::StationArt
