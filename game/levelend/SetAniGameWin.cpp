/*
 * Carries out the cues that the win popup's show animation sends to its character. The cues reach
 * the hooks through the event names registered at the end, so those strings must match the ones
 * used in the animation data. The hooks share no state, and a cue whose target is missing does
 * nothing.
 */
#include "game/levelend/SetAniGameWin.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationState.h"
#include "engine/fields/TypeRegistry.h"

namespace game {

void SetAniGameWin::LoadMC() {
    if (LoadSkinPopup* skin = _loadSkinPopup.Get()) skin->LoadIndexSkin();
}

void SetAniGameWin::StartMCAc() {
    engine::SkeletonGraphic* figure = AnimMc.Get();
    engine::AnimationState* state = figure ? figure->state() : nullptr;
    // A figure whose skeleton lacks this clip keeps whatever it is playing.
    if (!state || !state->HasAnimation(Full)) return;
    // Track 0, not looped; at 1.5 times speed a 3-second clip is over in 2 seconds.
    if (engine::TrackEntry* entry = state->SetAnimation(0, Full, false)) entry->timeScale = 1.5f;
}

void SetAniGameWin::StartEff() {
    if (engine::GameObject* sparkle = eff.Get()) sparkle->SetActive(true);
}

void SetAniGameWin::StartMcOut() {
    if (engine::GameObject* sparkle = eff.Get()) sparkle->SetActive(false);
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<SetAniGameWin>("SetAniGameWin")
        .Field("_loadSkinPopup", &SetAniGameWin::_loadSkinPopup)
        .Field("AnimMc", &SetAniGameWin::AnimMc)
        .Field("Full", &SetAniGameWin::Full)
        .Field("eff", &SetAniGameWin::eff);
    engine::TypeRegistry::Register<ItemPatient>("ItemPatient");
    engine::AnimationEvents::Register<SetAniGameWin>("LoadMC", &SetAniGameWin::LoadMC);
    engine::AnimationEvents::Register<SetAniGameWin>("StartMCAc", &SetAniGameWin::StartMCAc);
    engine::AnimationEvents::Register<SetAniGameWin>("StartEff", &SetAniGameWin::StartEff);
    engine::AnimationEvents::Register<SetAniGameWin>("StartMcOut", &SetAniGameWin::StartMcOut);
    engine::AnimationEvents::Register<SetAniGameWin>("StartMcLoop", &SetAniGameWin::StartMcLoop);
    return true;
}();
}  // namespace

}  // namespace game
