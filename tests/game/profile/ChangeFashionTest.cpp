// The change-fashion offer as a player meets it: the ads option by country tier, the ad goal of 5 then
// 10, the counter's colours, the purchase through the scripted store, the icons' holders, the daily ad
// cap and its new day.
#include <gtest/gtest.h>

#include "engine/templates/Template.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/popups/TextStyle.h"
#include "game/profile/fashion/ChangeFashion.h"
#include "game/services/MaxController.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/store/StoreTestKit.h"

namespace game {
namespace {

// Drives the change-fashion offer through its real screen: a test sets the country, server time
// and pending outfit id, opens the offer, then watches ads, buys or closes, and reads the result
// back from the fashion data in the player model. That data is the link between steps: watched ads
// raise its counters, and a grant clears the pending id to 0 and puts the outfit on. The ad
// controller, the country check and the synced time are static state, so the fixture resets them
// on both sides of a test. Popups open and close over time, hence a wait after such a step.
constexpr int kOutfit = 7;

// The parse result is not checked, so the text has to follow the form used below, as in
// "2026/03/10 12:00:00".
DateTime At(const char* text) {
    DateTime t;
    DateTimeUtils::TryParseExactFormat(text, t);
    return t;
}

class ChangeFashion : public storetest::StoreTest {
protected:
    // The base set-up comes first because the steps after it write to the player model. The
    // country check goes back to -1 before the country is set, and the pending outfit is set last,
    // so an offer opened by a test finds tables, tier, clock and outfit in place.
    void SetUp() override {
        StoreTest::SetUp();
        ConnectDB::LoadDataFashion();
        ConnectDB::LoadFashionName();
        ConnectDB::LoadCountry();
        MaxController::Reset();
        ChangeFahionController::isCheckCountry = -1;
        DataLoginUtils::PlayerCountryCode("BR");  // tier 2: ads offered
        TimeUtils::SyncServerTime(At("2026/03/10 12:00:00"));
        fashion().IdFashionRadom(kOutfit);
    }
    void TearDown() override {
        MaxController::Reset();
        ChangeFahionController::isCheckCountry = -1;
        TimeUtils::ResetSync();
        StoreTest::TearDown();
    }
    DataFashion& fashion() { return model().fashion; }
    // With a video ready, as the ad button's looks are read when the offer opens.
    ChangeFahionController* Open() {
        MaxController::SetRewardedAdReady(true);
        opener().InitUIFashionChange();
        Wait(0.8f);
        return ChangeFahionController::Instance();
    }
    // One rewarded ad watched to its end.
    void WatchAd(ChangeFahionController* offer) {
        // Readiness is set again for each ad, so a run of calls does not depend on what the
        // previous video left behind.
        MaxController::SetRewardedAdReady(true);
        offer->ClickWatchAds();
        // CompleteRewardedAd returns true when the click really started a video. A failed ASSERT
        // leaves this helper but not the calling test, which goes on to its own checks.
        ASSERT_TRUE(MaxController::CompleteRewardedAd());
        Wait(0.2f);
    }
    // A text without a TextStyle gives "", so a missing component shows up as a failed comparison
    // and not as a null access.
    static std::string StyleOf(const engine::Handle<engine::Text>& text) {
        auto* style = text->gameObject()->GetComponent<TextStyle>();
        return style ? style->typeText : "";
    }
    // An outfit uses one id for all four parts, so a grant that dressed three of them gives false.
    bool Wears(int id) {
        return fashion().currentHead() == id && fashion().currentBody() == id &&
               fashion().currentShoes() == id && fashion().currentAccessory() == id;
    }
};

TEST_F(ChangeFashion, TiersZeroAndOneSeeOnlyThePurchase) {
    struct Case {
        const char* country;
        bool ads;
    };
    // The check is put back to -1 before each country, so the tier is worked out anew for it.
    // Closing and waiting at the end of a round lets the next Open() start without the previous
    // offer on screen.
    for (const Case& c : {Case{"US", false}, Case{"FR", false}, Case{"BR", true}, Case{"VN", true}}) {
        SCOPED_TRACE(c.country);
        ChangeFahionController::isCheckCountry = -1;
        DataLoginUtils::PlayerCountryCode(c.country);
        ChangeFahionController* offer = Open();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->objWatchAds->activeSelf(), c.ads);
        EXPECT_TRUE(offer->objBuy->activeSelf());
        offer->OnClickBtnClose();
        Wait(0.8f);
    }
}

TEST_F(ChangeFashion, TheFifthAdGrantsTheOutfitAndTheNextNeedsTen) {
    ChangeFahionController* offer = Open();
    ASSERT_NE(offer, nullptr);
    EXPECT_FLOAT_EQ(offer->indexGoal, 5);
    // Two ads of five give 2/5 = 0.4, which is still green because the limit itself does not count
    // as above; the third gives 3/5 = 0.6 and turns the text pink.
    for (int ad = 1; ad <= 2; ++ad) WatchAd(offer);
    EXPECT_EQ(offer->txtWatched->text(), "2/5");
    EXPECT_EQ(StyleOf(offer->txtWatched), "ButtonGreenUpgrade") << "0.4 is not above 0.4";
    WatchAd(offer);
    EXPECT_EQ(StyleOf(offer->txtWatched), "ButtonPinkUpgrade");
    WatchAd(offer);
    EXPECT_EQ(fashion().IdFashionRadom(), kOutfit) << "four ads grant nothing yet";
    WatchAd(offer);
    // Reaching the goal clears the pending id and the running count, while the two totals stay:
    // one outfit earned through ads, five ads watched in all.
    EXPECT_EQ(fashion().IdFashionRadom(), 0);
    EXPECT_EQ(fashion().CountAdsFS(), 0);
    EXPECT_EQ(fashion().TotalFashionAds(), 1);
    EXPECT_EQ(fashion().TotalAdsFSWatched(), 5);
    EXPECT_TRUE(Wears(kOutfit));
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(fashion().GetFashionData(kOutfit, slot).Unlock, 1);
    EXPECT_TRUE(offer->objReward->activeSelf());
    EXPECT_FALSE(offer->objBuy->activeSelf());
    offer->OnClickBtnClose();
    Wait(0.8f);
    // The grant left the pending id at 0, so another outfit has to be set before the offer can be
    // opened for it. With one outfit already earned by ads, the goal read on opening is 10.
    fashion().IdFashionRadom(3);
    ASSERT_NE(offer = Open(), nullptr);
    EXPECT_FLOAT_EQ(offer->indexGoal, 10);
}

TEST_F(ChangeFashion, APurchaseGrantsTheOutfitAndKeepsTheAdsWatched) {
    Init();
    ChangeFahionController* offer = Open();
    ASSERT_NE(offer, nullptr);
    for (int ad = 1; ad <= 3; ++ad) WatchAd(offer);
    // The outcome is queued before the press, since the purchase started by the button takes the
    // next scripted result.
    store().OnNextPurchase(engine::ScriptedStore::Outcome::Complete());
    offer->btnBuy->Press();
    Wait(1.f);
    EXPECT_EQ(fashion().IdFashionRadom(), 0);
    EXPECT_TRUE(Wears(kOutfit));
    // Unlike the fifth ad, a purchase leaves the running count alone: 3 stays 3, and the total of
    // outfits earned by ads stays 0.
    EXPECT_EQ(fashion().CountAdsFS(), 3) << "the ads count towards the next outfit";
    EXPECT_EQ(fashion().TotalFashionAds(), 0);
}

TEST_F(ChangeFashion, AMissingIconLeavesThreeHolders) {
    fashion().IdFashionRadom(42);  // beyond every atlas
    ChangeFahionController* offer = Open();
    ASSERT_NE(offer, nullptr);
    // With one icon missing, holders 1, 2 and 5 are shown and 3 and 4 are hidden. With all four
    // icons, holder 4 comes on and holder 5 goes off.
    EXPECT_TRUE(offer->item1->activeSelf());
    EXPECT_TRUE(offer->item2->activeSelf());
    EXPECT_FALSE(offer->item3->activeSelf());
    EXPECT_FALSE(offer->item4->activeSelf());
    EXPECT_TRUE(offer->item5->activeSelf());
    fashion().IdFashionRadom(kOutfit);
    // SetUI reads the pending id again, so the open offer switches layout without being closed.
    offer->SetUI();
    EXPECT_TRUE(offer->item4->activeSelf()) << "all four icons: four holders";
    EXPECT_FALSE(offer->item5->activeSelf());
}

TEST_F(ChangeFashion, TheDailyCapWarnsAndANewServerDayLiftsIt) {
    // The cap of 2 lies below the first goal of 5, so it is reached before a grant could reset the
    // running count.
    GameConfigManager::Instance()->tableGameConfig.LimitAdsFashion = 2;
    ChangeFahionController* offer = Open();
    ASSERT_NE(offer, nullptr);
    WatchAd(offer);
    WatchAd(offer);
    // A video is made ready on purpose: the refusal that follows then comes from the cap and not
    // from a lack of ads.
    MaxController::SetRewardedAdReady(true);
    offer->ClickWatchAds();
    EXPECT_FALSE(MaxController::CompleteRewardedAd()) << "no video starts at the cap";
    Wait(0.8f);
    ASSERT_NE(Warning(), nullptr);
    EXPECT_EQ(Warning()->_warningType, WarningController::WARNING_TYPE::FULL_ADS_TODAY);
    EXPECT_EQ(fashion().CountAdsFS(), 2);
    Warning()->OnClickBtnClose();
    Wait(0.8f);

    // Moving the server clock to the next date, with the offer still open, restarts the daily
    // count but not the progress towards the outfit: the running count goes from 2 to 3, today's
    // from 2 to 1.
    TimeUtils::SyncServerTime(At("2026/03/11 08:00:00"));
    WatchAd(offer);
    EXPECT_EQ(fashion().CountAdsFS(), 3) << "the next day's first ad counts";
    EXPECT_EQ(fashion().CountAdsFSToday(), 1);
}

TEST_F(ChangeFashion, TheUpgradeScreensWardrobeTabOpensTheOffer) {
    engine::GameObject* content = engine::Templates::Instantiate("Moulds/UI/Upgrade/ContentUpgrade1");
    ASSERT_NE(content, nullptr);
    auto* entry = content->GetComponentInChildren<ChangeFashionMC>(true);
    ASSERT_NE(entry, nullptr);
    // The wired button must be the one on the entry's own object; a reference to some other button
    // would pass a plain null check.
    ASSERT_EQ(entry->btnChange.Get(), entry->gameObject()->GetComponent<engine::Button>());
    Frame();
    MaxController::SetRewardedAdReady(true);
    entry->btnChange->Press();
    Wait(0.8f);
    EXPECT_NE(ChangeFahionController::Instance(), nullptr);
}

}  // namespace
}  // namespace game
