/*
 * Plays the clip named in `aniUp` or `aniDown` on the stairs' clip player; an empty handle makes
 * both calls do nothing.
 */
#include "game/nurse/StairAnimation.h"

namespace game {

void StairAnimation::ActionAniUP() {
    if (engine::ClipAnimation* clips = animation.Get()) clips->Play(aniUp);
}

void StairAnimation::ActionAniDown() {
    if (engine::ClipAnimation* clips = animation.Get()) clips->Play(aniDown);
}

}  // namespace game
