// The map's taps that other features make for the player: each opens its popup and hands it the hide
// callback it was given; the upgrade screen opened for a tutorial names its hospital; the pharmacy's
// play sound; the streak button and the offers tell their popup where it came from.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/audio/AudioManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/levelend/WinStreakController.h"
#include "game/map/AutoPopupChain.h"
#include "game/map/MapButtonBase.h"
#include "game/map/MapButtonController.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/UIConstants.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using game::MapButtonController;
using game::UIConstants;

// Each test taps through the HUD that SetUp builds, then lets a frame run before asking the opener
// which popup is active. SetUp overrides the base fixture's and must call it first.
class MapTaps : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        game::DataManager::GetInstance()->GetDataWorldmap(game::GameSetting::IDWorldMap).Level(30);
        opener().InitUIMapButtons();
        Frame();
        // Hud() dereferences the instance without a null check. A fatal failure in SetUp makes
        // gtest skip the test body, so no test reaches Hud() with a null instance.
        ASSERT_TRUE(MapButtonController::Instance());
    }
    static MapButtonController& Hud() { return *MapButtonController::Instance(); }
    // Returns the popup active under this key; the tests treat a null result as "not open".
    game::PopWindowsBase* Open(const std::string& key) { return opener().GetActiveUIPopup(key); }
};

TEST_F(MapTaps, EachNamedTapOpensItsPopupWithTheHideCallbackItWasGiven) {
    struct Case {
        const char* name;
        std::function<void(std::function<void()>)> tap;
        std::string key;
    };
    const Case cases[] = {
        {"daily reward", [](auto hide) { Hud().OnClickBtnDailyReward(hide); }, UIConstants::UIDailyReward},
        {"minigames", [](auto hide) { Hud().ClickMiniGame(hide); }, UIConstants::UISelectMiniGame},
        {"endless event", [](auto hide) { Hud().CLickEventEndless(hide); }, UIConstants::UIEventEndLessTrain},
        {"upgrade for a tutorial", [](auto hide) { Hud().OnClickUpgrade(hide); },
         std::string(UIConstants::UIUpgrade) + "2"},
    };
    // The upgrade popup's key is UIUpgrade with the hospital number appended, so the tap must run
    // with hospital 2 selected to match the "2" in its case.
    game::GameSetting::IDHospital(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int hidden = 0;
        c.tap([&hidden] { ++hidden; });
        Frame();
        game::PopWindowsBase* popup = Open(c.key);
        // The daily reward can appear under either of two keys, so the second is tried before the
        // case is failed.
        if (!popup && c.key == UIConstants::UIDailyReward) popup = Open(UIConstants::UIDailyRewardNewVer);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(hidden, 0);
        // The counter must still be 0 while the popup is up and exactly 1 once it has closed, so a
        // callback that fires early, twice or not at all fails the case. The 0.6 s leaves time for
        // the closing to finish.
        popup->OnHide(true);
        Wait(0.6f);
        EXPECT_EQ(hidden, 1);
    }
}

// The settings popup must not be active while the sign-in is still open; it may only follow the
// hide.
TEST_F(MapTaps, TheSignInTapOpensTheSettingsWhenTheSignInCloses) {
    Hud().ClickButtonFaceBook();
    Frame();
    game::PopWindowsBase* signIn = Open(UIConstants::UILoginFB);
    ASSERT_NE(signIn, nullptr);
    EXPECT_FALSE(opener().IsActivePopup(UIConstants::UISetting));
    signIn->OnHide(true);
    Wait(0.6f);
    EXPECT_TRUE(opener().IsActivePopup(UIConstants::UISetting));
}

TEST_F(MapTaps, ThePharmacyTapPlaysThePlaySoundAndTheStreakTapNamesTheMap) {
    game::AudioManager* audio = game::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    Hud().ClickEventPhamarcy();
    Frame();
    EXPECT_NE(audio->GetChannel("Sound_click_play"), nullptr);
    EXPECT_TRUE(opener().IsActivePopup(UIConstants::UIPhamarcy));

    Hud().ClickEventWinStreak();
    Frame();
    auto* streak = dynamic_cast<game::WinStreakController*>(Open(UIConstants::UIWinStreak));
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->locationInit, "Click_ButtonMap");
    EXPECT_EQ(streak->typeShow, game::TYPE_POPUP::CLICK_OPEN);
}

// Was: offers opened from the map never learnt where they were opened from.
TEST_F(MapTaps, AnOfferOpenedFromTheMapKnowsItWasTappedThere) {
    game::MapButtonBase* noAds = Hud().btnNoAds.Get();
    ASSERT_TRUE(noAds && noAds->button);
    // Fires the button's own click event instead of calling a HUD method, so the listener attached
    // to the button is tested as well.
    noAds->button->onClick.Emit();
    Frame();
    // The cast yields null if the popup is missing or is not an AutoShownPopup, and the next
    // assertion stops on both.
    auto* shown = dynamic_cast<game::AutoShownPopup*>(Open(UIConstants::UINoAds));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->locationInit, "Click_ButtonMap");
    EXPECT_EQ(shown->typeShow, game::AutoPopupChain::kTypeClickOpen);
}

}  // namespace
