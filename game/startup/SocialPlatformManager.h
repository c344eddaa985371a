#pragma once
// Persistent holder of the social sign-in manager; on logout it forgets the stored social friends.
#include <memory>

#include "game/core/SingletonPersistent.h"
#include "game/services/FacebookManager.h"

namespace game {

class SocialPlatformManager : public SingletonPersistent<SocialPlatformManager> {
public:
    const char* TypeName() const override { return "SocialPlatformManager"; }
    FacebookManager* facebookManager() const { return facebookManager_.get(); }

    void OnLogOutEvent();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<FacebookManager> facebookManager_;
    bool subscribed_ = false;
};

}  // namespace game
