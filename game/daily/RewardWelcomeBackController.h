#pragma once
// The welcome-back event's reward popup: the reward and the three bonus percentages with their
// periods; its claim grants them and leads on to the three-day popup. Owned by the popup opener.
// Main thread only.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class RewardWelcomeBackController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "RewardWelcomeBackController"; }

    engine::Handle<engine::Text> txtTime1, txtTime2, txtTime3, txtReward1, txtReward2, txtReward3, txtItem1,
        txtItem2;
    engine::Handle<engine::Image> imgItem1, imgItem2;
    engine::Handle<engine::GameObject> ItemGroup1, ItemGroup2, groupReward1, groupReward2;
    engine::Handle<engine::Button> btnClaim;
    engine::Sprite sprCoin, sprGem;

    void ClaimReward();
    // Whether a bonus period is running.
    static bool CheckshowButtonMap();
    // A period as hours, minutes and seconds: 25 hours read "25:00:00".
    static std::string PeriodText(int seconds);

    void InitButtonEvents() override;

protected:
    void Start() override;

private:
    bool claimed_ = false;
};

}  // namespace game
