#pragma once
// What the world figure (SkeletonAnimation) and the UI figure (SkeletonGraphic) share: a Skeleton and
// its AnimationState built from skeleton data, an initial skin and animation, and a global speed per
// figure (`timeScale`). The owning component advances it in Update on game time (or real time when
// asked). Game code that takes either kind of figure holds a SkeletonHost.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Time.h"

namespace engine {

class SkeletonHost {
public:
    SkeletonHost() = default;
    // A copy shows the same data, skin and slots; its tracks start again from its initial animation.
    SkeletonHost(const SkeletonHost& o);
    SkeletonHost& operator=(const SkeletonHost&) = delete;
    virtual ~SkeletonHost() = default;

    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    // Takes effect at the next Initialize (waking does one).
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
    // Rebuilds skeleton and state from the data (running animations are dropped). Without `overwrite`
    // an existing skeleton of the same data is kept.
    void Initialize(bool overwrite);
    bool valid() const { return skeleton_.has_value(); }

    // Null until initialized with data.
    Skeleton* skeleton() { return skeleton_ ? &*skeleton_ : nullptr; }
    const Skeleton* skeleton() const { return skeleton_ ? &*skeleton_ : nullptr; }
    AnimationState* state() { return state_.get(); }

    const std::string& initialSkin() const { return initialSkin_; }
    void SetInitialSkin(std::string skin) { initialSkin_ = std::move(skin); }
    const std::string& animationName() const { return animationName_; }
    void SetAnimationName(std::string name) { animationName_ = std::move(name); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    Clock clock() const { return clock_; }
    void SetClock(Clock clock) { clock_ = clock; }

    // Applies the tracks to the skeleton now, so a just-set animation shows in this frame.
    void UpdatePose();

protected:
    void WakeSkeleton();
    void AdvanceSkeleton();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::optional<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::string initialSkin_;
    std::string animationName_;
    bool loop_ = true;
    float timeScale_ = 1;
    Clock clock_ = Clock::Game;
};

}  // namespace engine
