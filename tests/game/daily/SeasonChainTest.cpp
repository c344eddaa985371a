// The map's arrival queue and a running season: the intro opens once, after which the season's
// button is shown, and a level gained opens the pass by itself, once.
#include <gtest/gtest.h>

#include "game/daily/SeasonPassController.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/UIConstants.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/map/chain/ChainTestKit.h"

namespace game {
namespace {

class SeasonChain : public chaintest::ChainTest {
protected:
    DataModel& model() { return *DataManager::GetDataModel(); }
    // A season that began yesterday and ends in a week, stored as the schedule reply stores it.
    void StoredSeason() {
        const DateTime now = TimeUtils::GetStableServerTime();
        model().iap.SetInt(SeasonPassManager::kKeyID, 3);
        model().iap.SetString(SeasonPassManager::kKeyTimeStart,
                              DateTimeUtils::ToStringFormatExact(now - std::chrono::hours(24)));
        model().iap.SetString(SeasonPassManager::kKeyTime,
                              DateTimeUtils::ToStringFormatExact(now + std::chrono::hours(24 * 7)));
        SeasonPassManager::ShowSeasonPass = true;
    }
};

TEST_F(SeasonChain, TheIntroOpensOnceASeasonThenTheButtonShows) {
    StoredSeason();
    Fake({}, {ChainRow::CanAutoShowSSPIntro});
    AutoPopupChain::CanAutoShowPopupList();
    Frame();
    ASSERT_TRUE(opener().IsActivePopup(UIConstants::UISSPIntro));
    EXPECT_EQ(model().seasonPass.GetSSPData(3)->ShowIntro, 1);
    EXPECT_FALSE(Ran(ChainRow::CanAutoShowSeasonPass)) << "the queue waits for the intro";
    ASSERT_NE(Top(), nullptr);
    Top()->OnClickBtnClose();
    Wait(0.5f);
    EXPECT_TRUE(Ran(ChainRow::CanShowHandButtonPlay)) << "closing it goes on with the queue";
    EXPECT_TRUE(SeasonPassManager::CanShowButton());
    ran.clear();
    GameSetting::isCheckAutoShowPopup = false;  // the next arrival
    AutoPopupChain::CanAutoShowPopupList();
    Frame();
    EXPECT_FALSE(opener().IsActivePopup(UIConstants::UISSPIntro)) << "once a season";
    EXPECT_TRUE(Ran(ChainRow::CanShowHandButtonPlay));
}

TEST_F(SeasonChain, ALevelGainedOpensThePassOnArrival) {
    StoredSeason();
    model().seasonPass.SetShowIntro(3, 1);
    model().seasonPass.AddScore(3, 100000, true);
    ASSERT_TRUE(SeasonPassManager::canAutoShow);
    Fake({}, {ChainRow::CanAutoShowSSPIntro, ChainRow::CanAutoShowSeasonPass});
    AutoPopupChain::CanAutoShowPopupList();
    Wait(1.f);  // the points fly, then touches are held back a moment
    ASSERT_TRUE(opener().IsActivePopup(UIConstants::UISeasonPass));
    // Its level-up plays out and ends the flag, so the next arrival does not open it again.
    Wait(3.f);
    EXPECT_FALSE(SeasonPassManager::canAutoShow);
    EXPECT_FALSE(SeasonPassManager::canPlayAnim);
    ASSERT_NE(SeasonPassController::Instance(), nullptr);
    SeasonPassController::Instance()->OnClickBtnClose();
    Wait(1.f);
    ASSERT_FALSE(opener().IsActivePopup(UIConstants::UISeasonPass));
    AutoPopupChain::CanAutoShowPopupList();
    Wait(1.f);
    EXPECT_FALSE(opener().IsActivePopup(UIConstants::UISeasonPass));
}

}  // namespace
}  // namespace game
