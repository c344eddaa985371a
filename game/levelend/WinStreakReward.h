#pragma once
// The win-streak announcement ("Moulds/UI/Map/UIWinStreakReward"): shown once the streak's third step
// is reached, it marks the announcement as shown, tells the bonus and flies the two reward icons into
// their group on Claim. It grants nothing: the bonus and the nurse's extra slot already hold. Opened by
// the map's arrival chain; owned by the popup opener. Game time; main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class WinStreakReward final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "WinStreakReward"; }
    static WinStreakReward* Instance() { return instance_.Get(); }

    static constexpr float kClaimDelay = 2.8f;

    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Text> txtReward;
    engine::Handle<engine::GameObject> objRewrad1, objRewrad2;
    engine::Handle<engine::GameObject> imgBoost1, imgBoost2;
    engine::Handle<engine::GameObject> groupRewrad;

    void OnClickBtnClaim();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowClaim();
    engine::Routine HideAfterFlight();
    int landed_ = 0;
    bool claimed_ = false;
    static inline SceneInstance<WinStreakReward> instance_;
};

}  // namespace game
