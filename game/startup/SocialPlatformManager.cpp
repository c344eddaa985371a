/*
 * Creates the social sign-in manager in Awake, initialises it in Start and forgets the friends on
 * each logout event heard between Start and OnDestroy.
 */
#include "game/startup/SocialPlatformManager.h"

#include "game/core/EventManager.h"
#include "game/startup/DataLoginUtils.h"

namespace game {

void SocialPlatformManager::Awake() {
    SingletonPersistent<SocialPlatformManager>::Awake();
    // Made here rather than in Start so the login flow finds it from its first frame.
    facebookManager_ = std::make_unique<FacebookManager>();
}

void SocialPlatformManager::Start() {
    // A copy that is not the registered instance neither initialises nor subscribes. Its
    // subscribed_ stays false, so OnDestroy leaves the event alone.
    if (Instance() != this) return;
    facebookManager_->Init();
    EventManager::onLogoutEvent.Subscribe(
        EventManager::OnLogoutEvent(this, &SocialPlatformManager::OnLogOutEvent));
    subscribed_ = true;
}

void SocialPlatformManager::OnDestroy() {
    if (subscribed_)
        EventManager::onLogoutEvent.Unsubscribe(
            EventManager::OnLogoutEvent(this, &SocialPlatformManager::OnLogOutEvent));
    subscribed_ = false;
}

void SocialPlatformManager::OnLogOutEvent() {
    DataLoginUtils::FBFriendData("");
    DataLoginUtils::FetchFBFriendData(0);
    if (facebookManager_) facebookManager_->ClearFriendDatas();
}

}  // namespace game
