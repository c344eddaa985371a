// The pick-one offer: its period and pause timers, the daily and fifth-win openings, the daily cycle
// reset, the popup's four cards with prices that follow the store, and a pack delivered late.
#include "engine/purchasing/ScriptedStore.h"
#include "game/offers/PickOneOfferController.h"
#include "game/offers/PickOneOfferManager.h"
#include "tests/game/offers/OfferTestKit.h"

namespace {

using game::PickOneOfferController;
using game::PickOneOfferManager;

// Plays the pick-one offer through its manager's static calls and, in one test, through its popup.
// SetUp fixes both timer lengths and empties the period timer, so the first CanShowButton a test
// makes at a high enough level arms the timers. Purchases, wins and daily resets then change
// stored keys, which the tests read back through the kit's Int, Text and Left. The clock is moved
// by hand, so a countdown's remaining seconds can be compared exactly.
class PickOneOfferTest : public offertest::OfferTest {
public:
    void SetUp() override {
        OfferTest::SetUp();
        offertest::PickOne(40);
        game::OfferTime::Clear(PickOneOfferManager::kTimeKey);
        auto& table = offertest::Config().tableGameConfig;
        table.TimeShowPickOne = 86400;
        table.TimeShowPickOneAgain = 7200;
    }
    // Waits a second before looking the popup up and returns null if none is up, so callers check
    // the result first. The hide callback counts in hidden, which shows when the popup chain is
    // allowed to continue.
    PickOneOfferController* Open() {
        opener().InitUIPickOneOffer(nullptr, {}, nullptr, [this] { ++hidden; });
        Wait(1);
        return PickOneOfferController::Instance();
    }
    static int Left(const char* key) { return game::OfferTime::CountDown(key); }
    int hidden = 0;
};

TEST_F(PickOneOfferTest, TheFirstQuestionArmsBothTimersAndAPurchasePausesTheButton) {
    SetLevel(0);
    offertest::Config().tableLevelUnlockFeature.Level_unlock_PickOneOffer = 18;
    EXPECT_FALSE(PickOneOfferManager::CanShowButton()) << "below the unlock level";
    // A query refused for the level must leave no period behind, or the offer's day would run down
    // before the player can see it.
    EXPECT_TRUE(Text(PickOneOfferManager::kTimeKey).empty());
    SetLevel(18);
    ASSERT_TRUE(PickOneOfferManager::CanShowButton());
    EXPECT_EQ(Left(PickOneOfferManager::kTimeKey), 86400);
    // The pause is stored up front as ending 7200 s after the period: 86400 + 7200 = 93600 s from
    // now.
    EXPECT_EQ(Left(PickOneOfferManager::kAgainKey), 86400 + 7200);

    Pass(600);
    PickOneOfferManager::GrantPack(2, nullptr);
    EXPECT_EQ(Int("BuyPickOne2"), 1);
    // Without the purchase the key would still read 93600 - 600 = 93000 s; buying overwrites it
    // with a pause counted from now.
    EXPECT_EQ(Left(PickOneOfferManager::kAgainKey), 7200) << "the pause starts at the purchase";
    EXPECT_FALSE(PickOneOfferManager::CanShowButton());
    // Leaves 30 s of pause, which is zero whole minutes and counts as over. The period still has
    // 86400 - 600 - 7170 = 78630 s, so the button returns.
    Pass(7200 - 30);
    EXPECT_TRUE(PickOneOfferManager::CanShowButton())
        << "under a whole minute of pause left, the period runs on";
}

TEST_F(PickOneOfferTest, ItOpensOnceADayAndAgainAfterTheFifthCountedWin) {
    // A true answer is consumed by asking: the same call made twice gives true, then false.
    EXPECT_TRUE(PickOneOfferManager::CanAutoShowPopup());
    EXPECT_FALSE(PickOneOfferManager::CanAutoShowPopup()) << "the daily opening is used";
    PickOneOfferManager::CoutWinLevel(4);
    EXPECT_FALSE(PickOneOfferManager::CanAutoShowPopup());
    PickOneOfferManager::CoutWinLevel(5);
    EXPECT_TRUE(PickOneOfferManager::CanAutoShowPopup());
    // Called without an argument it reads the count. The opening has spent the five wins, so the
    // count starts over.
    EXPECT_EQ(PickOneOfferManager::CoutWinLevel(), 0);
    PickOneOfferManager::ResetData();
    EXPECT_TRUE(PickOneOfferManager::CanAutoShowPopup()) << "a new day";
}

TEST_F(PickOneOfferTest, TheDailyResetStartsANewCycleOnceThePauseIsUnderAMinute) {
    ASSERT_TRUE(PickOneOfferManager::CanShowButton());
    PickOneOfferManager::GrantPack(4, nullptr);
    PickOneOfferManager::CoutWinLevel(3);
    // The 90 s case has to run first: it clears nothing and so leaves the purchase and the three
    // wins for the 30 s case to clear. The other way round, the 90 s case would find nothing to
    // keep.
    for (const auto& [pauseLeft, clears] : {std::pair{90, false}, std::pair{30, true}}) {
        SCOPED_TRACE(pauseLeft);
        game::OfferTime::Set(PickOneOfferManager::kAgainKey, std::to_string(pauseLeft));
        PickOneOfferManager::ResetData();
        // Pack 4 is recorded under this key, not under a numbered one as packs 2 and 3 are.
        EXPECT_EQ(Int("BuyPickOneAll"), clears ? 0 : 1);
        EXPECT_EQ(Text(PickOneOfferManager::kTimeKey).empty(), clears);
        EXPECT_EQ(PickOneOfferManager::CoutWinLevel(), clears ? 0 : 3);
    }
    EXPECT_TRUE(PickOneOfferManager::CanShowButton());
    EXPECT_EQ(Left(PickOneOfferManager::kTimeKey), 86400) << "a fresh period";
}

TEST_F(PickOneOfferTest, APackTableWithoutFourRowsHidesTheOfferAndGrantsNothing) {
    // Pack 3 still has its own row after this, yet its grant is refused too: the table counts as a
    // whole or not at all.
    offertest::Config().tableRewardPickOneOffer.datas.resize(3);
    const int gems = model().currency.CurrentGem();
    EXPECT_FALSE(PickOneOfferManager::CanShowButton());
    EXPECT_FALSE(PickOneOfferManager::CanAutoShowPopup());
    PickOneOfferManager::GrantPack(3, nullptr);
    EXPECT_EQ(model().currency.CurrentGem(), gems);
    EXPECT_TRUE(Text(PickOneOfferManager::kTimeKey).empty());
}

TEST_F(PickOneOfferTest, ThePopupsPricesFollowTheStoreAndAPackBoughtHandsTheChainOn) {
    ASSERT_TRUE(PickOneOfferManager::CanShowButton());
    PickOneOfferController* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->txtPrice.size(), 4u);
    // Init has not run yet, so there are no store prices and the cards fall back to a plain word.
    for (const auto& price : popup->txtPrice) EXPECT_EQ(price->text(), "Buy");
    EXPECT_FALSE(popup->Sale[0]->activeSelf()) << "a pack without a discount has no badge";
    EXPECT_TRUE(popup->Sale[3]->activeSelf());
    EXPECT_EQ(popup->txtSale[3]->text(), "-40%");
    EXPECT_EQ(popup->groupCoinGem[1]->childCount(), 1) << "pack 2's gems";
    Init();  // the store's prices arrive while the popup is open
    // Cards count from 0 and product ids from 1: card 0 shows the price of hospital.zone01, card 3
    // that of hospital.zone04.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(popup->txtPrice[i]->text(),
                  game::GameSetting::getIAPPriceText("hospital.zone0" + std::to_string(i + 1)));

    Wait(1);
    const int gems = model().currency.CurrentGem();
    // The outcome has to be scripted before the press, since it applies to the next purchase
    // started.
    store().OnNextPurchase(engine::ScriptedStore::Outcome::Complete());
    popup->btnBuy[1]->Press();
    Wait(0.5f);
    EXPECT_EQ(model().currency.CurrentGem(), gems + 200);
    EXPECT_EQ(Int("BuyPickOne2"), 1);
    EXPECT_FLOAT_EQ(game::GameSetting::TotalBuyIAP(), 4.99f);
    EXPECT_EQ(PickOneOfferController::Instance(), nullptr);
    // The popup is already gone, but its hide callback was passed on to the reward popup and has
    // not fired.
    EXPECT_EQ(hidden, 0);
    offertest::ClaimRewards([this](float s) { Wait(s); });
    EXPECT_EQ(hidden, 1) << "the chain goes on once the reward popup closed";
}

TEST_F(PickOneOfferTest, APackDeliveredAtStartUpIsGrantedAsAPickOnePurchase) {
    const int gems = model().currency.CurrentGem();
    // Has to precede Init, because the delivery happens while the store starts. No popup is open,
    // so the product id alone leads to pack 3 and its 300 gems.
    store().DeliverAtStart("hospital.zone03");
    Init();
    Wait(0.2f);
    EXPECT_EQ(model().currency.CurrentGem(), gems + 300);
    EXPECT_EQ(Int("BuyPickOne3"), 1);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
    // One entry means the delivery was consumed exactly once.
    EXPECT_EQ(store().consumed(), std::vector<std::string>{"hospital.zone03"});
}

}  // namespace
