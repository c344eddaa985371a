/*
 * Drives a gift box through its clips, each finished clip leading to the next stage. Init locks
 * and connects the buttons, ShowBox plays the spawn clip, and its end starts the closed idle and
 * unlocks btn_Box. A tap then runs OpenBox, which plays the opening clip into the open idle while
 * ShowReward reveals the reward on its own timer. The stages share completion_, the one pending
 * handler on the skeleton's Complete signal.
 */
#include "game/popups/animlib/GiftBoxBase.h"

#include "engine/anim/AnimationState.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/popups/BoxReward2020.h"

namespace game {

// Call this once per box, since each call connects the click handlers again.
void GiftBoxBase::Init() {
    if (auto* box = animBoxReward.Get()) box->Initialize(true);
    for (auto* b : {btn_Box.Get(), btn_Countinue.Get()})
        if (b) b->SetInteractable(false);
    if (auto* b = btn_Countinue.Get()) b->onClick.Connect([this] { EarnGift(); });
    if (auto* b = btn_Box.Get()) b->onClick.Connect([this] { OpenBox(); });
}

void GiftBoxBase::PlayThen(const std::string& name, void (GiftBoxBase::*then)()) {
    engine::SkeletonGraphic* box = animBoxReward.Get();
    engine::AnimationState* state = box ? box->state() : nullptr;
    if (!state) return;
    // Only one completion step may be pending, so the previous one goes first; otherwise it would
    // also fire for the new clip.
    if (completion_) state->Complete.Disconnect(completion_);
    // The handle lets the handler do nothing if this component is gone by the time the clip ends.
    engine::Handle<GiftBoxBase> self(this);
    completion_ = state->Complete.Connect([self, then](engine::TrackEntry&) {
        if (GiftBoxBase* g = self.Get()) (g->*then)();
    });
    state->SetAnimation(0, name, false);
}

void GiftBoxBase::ShowBox() {
    if (auto* box = animBoxReward.Get()) box->gameObject()->SetActive(true);
    PlayThen(spawn, &GiftBoxBase::ActiveButtonGift);
}

void GiftBoxBase::ActiveButtonGift() {
    engine::SkeletonGraphic* box = animBoxReward.Get();
    if (auto* state = box ? box->state() : nullptr) {
        // The idle clip loops, so the handler is dropped before it starts and its completions
        // cannot re-enter this method.
        state->Complete.Disconnect(completion_);
        completion_ = 0;
        state->SetAnimation(0, idle_Close, true);
    }
    if (auto* b = btn_Box.Get()) b->SetInteractable(true);
}

// The clip and the reward routine start together; neither waits for the other.
void GiftBoxBase::OpenBox() {
    PlayThen(open, &GiftBoxBase::Idle_Open);
    StartRoutine(ShowReward());
}

void GiftBoxBase::Idle_Open() {
    engine::SkeletonGraphic* box = animBoxReward.Get();
    if (auto* state = box ? box->state() : nullptr) {
        state->Complete.Disconnect(completion_);
        completion_ = 0;
        state->SetAnimation(0, idle_Open, true);
    }
}

// Confetti starts 0.25 s after the tap, the holder begins to grow at 0.575 s and reaches full size
// at 0.975 s. The handles are read again after each wait because their objects may have gone
// meanwhile.
engine::Routine GiftBoxBase::ShowReward() {
    co_await engine::WaitForSeconds(0.25f);
    if (auto* c = confetti.Get()) c->SetActive(true);
    if (auto* p = Parent.Get()) p->transform().SetLocalScale({0, 0, 0});
    co_await engine::WaitForSeconds(0.325f);
    if (auto* p = Parent.Get()) engine::Tweens::Scale(p, 1.f, 0.4f);
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<GiftBoxBase>("GiftBoxBase")
        .Field("btn_Box", &GiftBoxBase::btn_Box)
        .Field("btn_Countinue", &GiftBoxBase::btn_Countinue)
        .Field("viewport", &GiftBoxBase::viewport)
        .Field("Parent", &GiftBoxBase::Parent)
        .Field("animBoxReward", &GiftBoxBase::animBoxReward)
        .Field("spawn", &GiftBoxBase::spawn)
        .Field("idle_Close", &GiftBoxBase::idle_Close)
        .Field("idle_Open", &GiftBoxBase::idle_Open)
        .Field("open", &GiftBoxBase::open)
        .Field("confetti", &GiftBoxBase::confetti);
    return true;
}();
}  // namespace

}  // namespace game
