/*
 * Builds a skeleton and its animation tracks from shared data and moves them on with the chosen
 * clock. Waking creates what is lacking, and each advance updates the tracks before applying them
 * to the skeleton.
 */
#include "engine/anim/SkeletonHost.h"

#include "engine/anim/AnimTypes.h"
#include "engine/core/Log.h"

namespace engine {

// The tracks are left out, so a copy has a skeleton but a null state until WakeSkeleton gives it
// one.
SkeletonHost::SkeletonHost(const SkeletonHost& o)
    : data_(o.data_),
      skeleton_(o.skeleton_),
      initialSkin_(o.initialSkin_),
      animationName_(o.animationName_),
      loop_(o.loop_),
      timeScale_(o.timeScale_),
      clock_(o.clock_) {}

void SkeletonHost::Initialize(bool overwrite) {
    if (!data_) return;
    if (skeleton_ && state_ && !overwrite && skeleton_->sharedData() == data_) return;
    // The skin is set before the pose is applied, and an unknown skin is only logged.
    skeleton_.emplace(data_);
    state_ = std::make_unique<AnimationState>(data_);
    if (!initialSkin_.empty() && !skeleton_->SetSkin(initialSkin_))
        ENGINE_LOG_WARNING("Anim", "skeleton '{}' has no skin '{}'", data_->name, initialSkin_);
    if (!animationName_.empty()) state_->SetAnimation(0, animationName_, loop_);
    UpdatePose();
}

void SkeletonHost::WakeSkeleton() {
    RegisterAnimTypes();  // anchors the registration in any binary that shows skeletons
    // A copy arrives with its original's skeleton; it needs tracks of its own.
    if (skeleton_ && !state_ && skeleton_->sharedData() == data_) {
        state_ = std::make_unique<AnimationState>(data_);
        if (!animationName_.empty()) state_->SetAnimation(0, animationName_, loop_);
        UpdatePose();
        return;
    }
    Initialize(false);
}

void SkeletonHost::UpdatePose() {
    if (!state_ || !skeleton_) return;
    // A step of zero lets the tracks be applied without moving time on.
    state_->Update(0);
    state_->Apply(*skeleton_);
}

void SkeletonHost::AdvanceSkeleton() {
    if (!state_ || !skeleton_) return;
    const float delta = clock_ == Clock::Game ? Time::deltaTime() : Time::unscaledDeltaTime();
    state_->Update(delta * timeScale_);
    state_->Apply(*skeleton_);
}

}  // namespace engine
