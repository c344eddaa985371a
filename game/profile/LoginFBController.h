#pragma once
// The invitation to sign in with the social network and its reward: Login starts the server client's
// social sign-in and the popup waits for it; the client then pays the reward when the server says this
// account signs in to the cloud for the first time, else only closes the popup. A failed sign-in
// leaves it open. Opened by the popup opener from its template; one instance at a time.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/GameRewardItem.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class LoginFBController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "LoginFBController"; }
    static LoginFBController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnLater, btnLogin;
    engine::Handle<engine::GameObject> itemReward, parentReward;
    std::vector<GameRewardItem> lstReward;

    void RewardFB();
    void CloseWhenLoginDone();
    void Clam();
    void OnClickBtnLogin();
    void OnClickBtnLater();
    void OnClickBtnOutside() override {}

    void OnShow() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnHide(bool close) override;

protected:
    void Awake() override;
    void Start() override;

private:
    static inline SceneInstance<LoginFBController> instance_;
};

}  // namespace game
