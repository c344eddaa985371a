// The great deals: the tier climbing with the purchase history, the period and its re-activation, the
// three automatic openings, the map badge, the two popups' cells and prices, and tables too short for
// three tiers.
#include "engine/purchasing/ScriptedStore.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataUtils.h"
#include "game/offers/GreatDealsController.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/MegaDealsController.h"
#include "tests/game/offers/OfferTestKit.h"

namespace {

using game::GameSetting;
using game::GreatDealsController;
using game::GreatDealsManager;
using offertest::kCoin;
using offertest::kGem;
using offertest::kRocket;

constexpr const char* kTime = GreatDealsManager::kTimeKey;

// Fixture whose tests mostly ask GreatDealsManager directly and open a popup only to check cells
// and prices. The catalogue holds three tier packs at indexes 0 to 2 and the packs with IDs 4 to 6
// at indexes 3 to 5, so an ID is its index plus one.
class GreatDealsTest : public offertest::OfferTest {
public:
    // One test calls TearDown and SetUp again inside its loop, so this must build the same state
    // on a second run as on the first.
    void SetUp() override {
        OfferTest::SetUp();
        offertest::GreatDeals(50);
        // With no period stored, the first CanShowButton arms a new one from the Time values set
        // below.
        game::OfferTime::Clear(kTime);
        // Tier n's default pack is row n; packs 1 to 3 are rows 4 to 6, each its own product.
        auto& packs = catalogue().GreatDeals;
        // Pack 4 becomes hospital.flash04 with 400 gems and a sale of 40, pack 5 has 500 and 50,
        // pack 6 has 600 and 60. Distinct amounts let a test tell from the gems alone which pack
        // was granted.
        for (int id = 4; id <= 6; ++id)
            packs.push_back(offertest::Pack("GreatDeals", "hospital.flash0" + std::to_string(id), 2.99f, 7200,
                                            {{kGem, 100 * id}, {kCoin, 1000}, {kRocket, 1}}, id, 10 * id));
        // The tiers last 3600, 7200 and 10800 seconds, so a countdown shows which tier armed it.
        // Ten gems cannot be mistaken for the hundreds that packs 4 to 6 give.
        for (size_t i = 0; i < 3; ++i) {
            packs[i].Time = 3600 * static_cast<int>(i + 1);
            packs[i].Rewards = {game::GameRewardItem::CreateNew(kGem, 10, 0)};
        }
        // The columns hold pack IDs, not indexes. All rows name the same three packs, so a test
        // has to change just the row of the tier it plays, which is ab()[0] for tier 1.
        for (auto& row : ab()) row.IDPack1 = 4, row.IDPack2 = 5, row.IDPack3 = 6;
        // Two days, which the re-activation test reads back as 48 hours.
        offertest::Config().tableGameConfig.TimeReActive_BigSale = 2;
        // These flags are static and can outlive a test, so they go back to false here. With
        // FirstTimeShowGreatDeal false, the next automatic question counts as the first one of the
        // run.
        GameSetting::FirstTimeShowGreatDeal = GameSetting::canShowGreatDeal =
            GameSetting::canAutoShowBigSale = false;
        // Zero means that no level step has been chosen yet.
        game::DataUtils::SetInt(GreatDealsManager::kLevelStepKey, 0);
    }
    // Returns the live table by reference, so an edit takes effect at the manager's next question.
    static std::vector<game::TableGreatDealsItem>& ab() {
        return offertest::Config().tableGreatDealsABTest.datas;
    }
    // The first question after the app started has been asked.
    static void PastFirstQuestion() { GameSetting::FirstTimeShowGreatDeal = true; }
    // Opens the popup as the map does once the button rule has armed the period, and lets it show.
    GreatDealsController* Open() {
        // This call is more than a check: it arms the period that the popup counts down. Without
        // it the popup would have no running period to show.
        EXPECT_TRUE(GreatDealsManager::CanShowButton());
        // The last argument is the hide callback. Layout 1 opens MegaDealsController instead, so a
        // test of that layout cannot use the pointer returned here.
        opener().InitUIGreatDeals(nullptr, {}, nullptr, [this] { ++hidden; });
        Wait(1);
        return GreatDealsController::Instance();
    }
    // GoogleTest builds a new fixture object for each test, so the count starts at 0 without help
    // from SetUp.
    int hidden = 0;
};

// The cases share one model, so each of them writes all the purchase marks again and nothing of
// the case before it remains.
TEST_F(GreatDealsTest, TheTierFollowsThePurchaseHistory) {
    struct Case {
        const char* name;
        float spent;
        int noAdsPackage, bought1, bought2, bought3;
        int tier;
    };
    // A no-ads package leads straight to tier 3 although no tier was bought, while any other
    // spending leads to tier 2. Tier 3 is also the answer once it has been bought, so the tier
    // alone does not tell whether the offer is still open.
    const Case cases[] = {
        {"never paid", 0, 0, 0, 0, 0, 1},           {"any purchase", 4.99f, 0, 0, 0, 0, 2},
        {"a no-ads package", 4.99f, 1, 0, 0, 0, 3}, {"tier 1 bought", 1.99f, 0, 1, 0, 0, 2},
        {"tier 2 bought", 3.98f, 0, 1, 1, 0, 3},    {"tier 3 bought", 5.97f, 0, 1, 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetting::TotalBuyIAP(c.spent);
        model().iap.SetInt("NoAdsPackageNo_ads", c.noAdsPackage);
        model().iap.SetInt("GreatDeals_purchased", c.bought1);
        model().iap.SetInt("GreatDeals_purchased_2", c.bought2);
        model().iap.SetInt("GreatDeals_purchased_3", c.bought3);
        // data() has to run before the next check, because asking for the pack is what writes
        // IDPackGreatDeal.
        EXPECT_EQ(GreatDealsManager::data().ID, c.tier);
        EXPECT_EQ(Int("IDPackGreatDeal"), c.tier) << "asking for the pack stores its tier";
        // Without a stored period the button's answer comes from the purchase marks, not from a
        // period that the previous case armed.
        game::OfferTime::Clear(kTime);
        EXPECT_EQ(GreatDealsManager::CanShowButton(), c.bought3 == 0);
    }
}

// Drives SetPurchased directly, with no store or popup, through all three tiers in one run.
TEST_F(GreatDealsTest, BuyingATierShowsTheNextAtOnceWithAFreshPeriodAndTierThreeClosesIt) {
    ASSERT_TRUE(GreatDealsManager::CanShowButton());
    EXPECT_EQ(GreatDealsManager::GetTimeCountDown(), 3600) << "tier 1's own period";
    for (int tier = 1; tier <= 3; ++tier) {
        SCOPED_TRACE(tier);
        // Uses up ten minutes of the period. A next tier that inherited the old end would then
        // count down from less than its full time.
        Pass(600);
        const int gems = model().currency.CurrentGem();
        GreatDealsManager::SetPurchased("", nullptr);
        EXPECT_EQ(model().currency.CurrentGem(), gems + 10);
        // This TotalBuyIAP counts purchases, so it equals the tier number here.
        // GameSetting::TotalBuyIAP is the money spent.
        EXPECT_EQ(model().currency.TotalBuyIAP(), tier);
        // A purchase leaves no re-activation date behind, so the next tier does not have to wait
        // for one.
        EXPECT_TRUE(model().common.GetString(GreatDealsManager::kResetKey).empty());
        if (tier < 3) {
            EXPECT_EQ(Int("IDPackGreatDeal"), tier + 1);
            EXPECT_TRUE(GreatDealsManager::CanShowButton()) << "the next tier at once";
            // Buying tier 1 gives 3600 * 2 = 7200 seconds, buying tier 2 gives 10800.
            EXPECT_EQ(GreatDealsManager::GetTimeCountDown(), 3600 * (tier + 1))
                << "with its own fresh period";
        }
    }
    EXPECT_EQ(Int("GreatDeals_purchased_3"), 1);
    EXPECT_FALSE(GreatDealsManager::CanShowButton());
    // Neither a missing period nor the daily reset may bring the offer back once tier 3 is bought.
    game::OfferTime::Clear(kTime);
    GreatDealsManager::ResetData();
    EXPECT_FALSE(GreatDealsManager::CanShowButton()) << "closed for good";
}

// Two things are needed to re-arm an ended period: its date must be reached and ResetData must
// run. CanShowButton alone does not do it.
TEST_F(GreatDealsTest, AnEndedPeriodWaitsForItsReactivationDateAndADailyReset) {
    ASSERT_TRUE(GreatDealsManager::CanShowButton());
    GreatDealsManager::CanShowButton();  // the second question derives the date
    const std::string reset = model().common.GetString(GreatDealsManager::kResetKey);
    game::DateTime end, again;
    ASSERT_TRUE(game::DateTimeUtils::TryParseExactFormat(Text(kTime), end));
    ASSERT_TRUE(game::DateTimeUtils::TryParseExactFormat(reset, again));
    // The two days count from the period's end, not from the moment it was armed.
    EXPECT_EQ(again - end, std::chrono::hours(48));
    // Sets the mark of a shown loss, so that the loop can see whether re-arming clears it.
    model().iap.SetInt("GreatDeals_showLost", 1);

    // 30 minutes ahead counts as reached (hours are truncated); 61 minutes does not.
    for (const auto& [minutes, rearms] : {std::pair{61, false}, std::pair{30, true}}) {
        SCOPED_TRACE(minutes);
        // Puts the period in the past, so the first question below must be answered with no.
        game::OfferTime::Set(kTime, "-10");
        const auto now = game::TimeUtils::GetStableServerTime();
        // Written from the server time and in the exact format the manager parses. 61 minutes
        // truncate to 1 hour still to wait, 30 minutes truncate to 0.
        model().common.SetString(GreatDealsManager::kResetKey, game::DateTimeUtils::ToStringFormatExact(
                                                                   now + std::chrono::minutes(minutes)));
        EXPECT_FALSE(GreatDealsManager::CanShowButton());
        GreatDealsManager::ResetData();
        // The same question as before the reset, so a changed answer can come only from ResetData.
        EXPECT_EQ(GreatDealsManager::CanShowButton(), rearms);
        EXPECT_EQ(Int("GreatDeals_showLost"), rearms ? 0 : 1);
    }
}

// Each opening uses up its cause: the first question counts once, and the loss flag is lowered
// when it is answered.
TEST_F(GreatDealsTest, TheFirstQuestionOfARunAndOneLossPerPeriodOpenIt) {
    EXPECT_TRUE(GreatDealsManager::CanAutoShowPopup()) << "first question since the app started";
    EXPECT_FALSE(GreatDealsManager::CanAutoShowPopup());
    GameSetting::canShowGreatDeal = true;
    EXPECT_TRUE(GreatDealsManager::CanAutoShowPopup());
    // The mark is written together with the opening. It is what keeps a second loss in the same
    // period from raising the flag again.
    EXPECT_EQ(Int("GreatDeals_showLost"), 1);
    EXPECT_FALSE(GameSetting::canShowGreatDeal);
    EXPECT_FALSE(GreatDealsManager::CanAutoShowPopup());

    SetLevel(0);
    offertest::Config().tableLevelUnlockFeature.Level_unlock_GreatDeal = 15;
    GameSetting::FirstTimeShowGreatDeal = false;
    EXPECT_FALSE(GreatDealsManager::CanAutoShowPopup()) << "below the unlock level";
    // A question refused for the level does not use up the first one, so the player still gets
    // that opening after reaching the unlock level.
    EXPECT_FALSE(GameSetting::FirstTimeShowGreatDeal);
}

TEST_F(GreatDealsTest, ASecondLossInOnePeriodDoesNotReopenIt) {
    PastFirstQuestion();
    offertest::Config().tableLevelUnlockFeature.Level_unlock_GreatDeal = 5;
    // The lose screen raises the flag only while the period's mark is clear.
    auto lose = [] {
        // Checks the mark before asking for the button, as the lose screen does. Without the check
        // the second loss would raise the flag and open the popup again.
        if (game::DataManager::GetDataModel()->iap.GetInt("GreatDeals_showLost", 0) == 0 &&
            GreatDealsManager::CanShowButton())
            GameSetting::canShowGreatDeal = true;
        return GreatDealsManager::CanAutoShowPopup();
    };
    EXPECT_TRUE(lose());
    EXPECT_FALSE(lose());
}

TEST_F(GreatDealsTest, TheLevelStepsOpenItOncePerStepBelowTheEndOfHospitalTwo) {
    PastFirstQuestion();
    offertest::Config().tableGameConfig.LevelShowBigSale = {10, 20, 30};
    // A precondition of the table below: with a shorter hospital 2, the levels up to 31 would be
    // refused for the hospital limit and not for the steps.
    ASSERT_GT(GameSetting::TotalLevelHos(2), 31);
    struct Step {
        int level;
        bool opens;
        int stored;
    };
    // The stored number is the next step to reach. Level 15 has passed 10 without an opening and
    // stores 20; level 20 reaches it, opens and stores 30. No step follows 30, so it stays stored
    // and level 31 opens the popup again.
    const Step steps[] = {{9, false, 0},   {15, false, 20}, {20, true, 30}, {21, false, 30},
                          {29, false, 30}, {30, true, 30},  {31, true, 30}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        SetLevel(s.level);
        // An opening lowers the flag, so each step raises it again.
        GameSetting::canAutoShowBigSale = true;
        EXPECT_EQ(GreatDealsManager::CanAutoShowPopup(), s.opens);
        EXPECT_EQ(GreatDealsManager::CountLevelShowBigSale(), s.stored);
        // A refused question leaves the flag up, so the request is still there at the next one.
        EXPECT_EQ(GameSetting::canAutoShowBigSale, !s.opens);
    }
    // The limit itself is already outside: this level is past the stored step 30 and still
    // refused.
    SetLevel(GameSetting::TotalLevelHos(2));
    GameSetting::canAutoShowBigSale = true;
    EXPECT_FALSE(GreatDealsManager::CanAutoShowPopup()) << "from the end of hospital 2 on";
    SetLevel(31);
    // Goes back to a level that opened the popup in the table, now with tier 1 marked as bought.
    model().iap.SetInt("GreatDeals_purchased", 1);
    EXPECT_FALSE(GreatDealsManager::CanAutoShowPopup()) << "never once a tier was bought";
}

TEST_F(GreatDealsTest, TheBadgeTakesTheBestSaleOfTheLayoutsPacks) {
    // The badge falls back to 100 when no tier is stored to look a row up with.
    model().iap.SetInt("IDPackGreatDeal", 0);
    EXPECT_EQ(GreatDealsManager::GetSaleMax(), 100) << "no tier stored yet";
    auto& packs = catalogue().GreatDeals;
    packs[0].Sale = 20;
    // Indexes 3 to 5 are packs 1 to 3 of the layouts, with sales of 50, 50 and 30.
    packs[3].Sale = 50, packs[4].Sale = 50, packs[5].Sale = 30;
    // Stores tier 1. Without this call the badge would go on answering 100.
    GreatDealsManager::data();
    // Layout 0 answers with the default pack's 20, the others with the 50 of pack 1.
    for (const auto& [layout, sale] :
         {std::pair{0, 20}, std::pair{1, 50}, std::pair{2, 50}, std::pair{3, 50}, std::pair{4, 50}}) {
        SCOPED_TRACE(layout);
        ab()[0].TypeUI = layout;
        EXPECT_EQ(GreatDealsManager::GetSaleMax(), sale);
    }
    // Raises pack 3 alone above the rest: layout 3 counts it and answers 70, layout 2 leaves it
    // out and stays at 50.
    packs[5].Sale = 70;
    ab()[0].TypeUI = 3;
    EXPECT_EQ(GreatDealsManager::GetSaleMax(), 70);
    ab()[0].TypeUI = 2;
    EXPECT_EQ(GreatDealsManager::GetSaleMax(), 50) << "layout 2 weighs packs 1 and 2 only";
}

TEST_F(GreatDealsTest, TablesTooShortForThreeTiersHideItAndGrantNothing) {
    // Either table can be the short one: two A/B rows with six packs, or three rows with two
    // packs. The trace shows these as 26 and 32.
    for (const auto& [abRows, packs] : {std::pair{size_t{2}, size_t{6}}, std::pair{size_t{3}, size_t{2}}}) {
        SCOPED_TRACE(abRows * 10 + packs);
        TearDown();
        SetUp();
        // Must follow SetUp, which itself writes to the first three packs.
        ab().resize(abRows);
        catalogue().GreatDeals.resize(packs);
        const int gems = model().currency.CurrentGem();
        EXPECT_FALSE(GreatDealsManager::CanShowButton());
        EXPECT_FALSE(GreatDealsManager::CanAutoShowPopup());
        EXPECT_EQ(GreatDealsManager::GetSaleMax(), 100);
        GreatDealsManager::SetPurchased("", nullptr);
        GreatDealsManager::SetPurchasedPack2("", nullptr);
        GreatDealsManager::ResetData();
        EXPECT_EQ(model().currency.CurrentGem(), gems);
        EXPECT_EQ(model().currency.TotalBuyIAP(), 0);
        // Asking for the button must not arm a period that no tier could use.
        EXPECT_TRUE(Text(kTime).empty());
    }
}

TEST_F(GreatDealsTest, LayoutZeroSellsTheDefaultPackFirstAndHidesAPackWithoutAnId) {
    // An ID of 0 means that the layout has no pack in that place.
    ab()[0].IDPack2 = 0;
    // The store is ready before the popup opens, so the cells show real prices from the start.
    Init();
    GreatDealsController* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->ListPack.size(), 3u);
    EXPECT_EQ(popup->CellPack(0)->ID, 1) << "the default pack";
    // The empty cell stays in ListPack and is only hidden, so pack 3 keeps index 2.
    EXPECT_EQ(popup->CellPack(1), nullptr);
    EXPECT_FALSE(popup->ListPack[1]->gameObject()->activeSelf());
    EXPECT_EQ(popup->CellPack(2)->ID, 6) << "pack 3";
    EXPECT_EQ(popup->ListPack[2]->txtPricePack->text(), GameSetting::getIAPPriceText("hospital.flash06"));
    EXPECT_EQ(popup->txtHeader->text(), "GREAT DEAL");
    const std::string shown = popup->txtTimeCountdown->text();
    // The 3600 seconds have run for about one second. The extra frames may bring it past the next
    // whole second, so both texts are right.
    EXPECT_TRUE(shown == game::GameUtils::GetTimeStringUIMap(3599) ||
                shown == game::GameUtils::GetTimeStringUIMap(3598))
        << shown;

    const int gems = model().currency.CurrentGem();
    // The outcome has to be set before the press, because the press sends the request.
    store().OnNextPurchase(engine::ScriptedStore::Outcome::Complete());
    popup->ListPack[2]->btnBuy->Press();
    Wait(0.5f);
    EXPECT_EQ(model().currency.CurrentGem(), gems + 600) << "pack 3's gems";
    // Buying any pack of the layout marks the current tier, so pack 3 marks tier 1 and not tier 3.
    EXPECT_EQ(Int("GreatDeals_purchased"), 1);
    EXPECT_EQ(GreatDealsController::Instance(), nullptr);
    EXPECT_EQ(hidden, 0) << "the hide callback waits for the reward popup";
    offertest::ClaimRewards([this](float s) { Wait(s); });
    EXPECT_EQ(hidden, 1);
}

// Opens the popup before the store is initialized, so its cells must first show a placeholder and
// then take the prices in place.
TEST_F(GreatDealsTest, LayoutThreeSellsPacksOneToThreeAndArrivingPricesKeepTheCells) {
    ab()[0].TypeUI = 3;
    GreatDealsController* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->typeOffer, 3);
    std::vector<size_t> rewards;
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(popup->CellPack(i), nullptr);
        EXPECT_EQ(popup->CellPack(i)->ID, static_cast<int>(i) + 4);
        EXPECT_EQ(popup->ListPack[i]->txtPricePack->text(), "Buy");
        rewards.push_back(popup->ListPack[i]->RewardCells());
        // One cell each for gems, coins and the rocket.
        EXPECT_EQ(rewards.back(), 3u);
    }
    Init();  // the store's prices arrive
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(popup->ListPack[i]->txtPricePack->text(),
                  GameSetting::getIAPPriceText("hospital.flash0" + std::to_string(i + 4)));
        EXPECT_EQ(popup->ListPack[i]->RewardCells(), rewards[i]) << "no new cells";
        // Counts children, so a second drawing that added copies would show here as 4. The
        // rocket's cell is not in this group.
        EXPECT_EQ(popup->ListPack[i]->groupReward1Pack->childCount(), 2) << "coins and gems";
    }
}

TEST_F(GreatDealsTest, LayoutOneIsTheMegaDealSellingPackOne) {
    ab()[0].TypeUI = 1;
    // Added to pack 4, the one layout 1 sells. The checks below expect it in txtMoveSpeed, with
    // txtPatientPatience left empty.
    catalogue().GreatDeals[3].Rewards.push_back(game::GameRewardItem::CreateNew(29, 3600, 0));
    ASSERT_TRUE(GreatDealsManager::CanShowButton());
    // Layout 1 goes through the same opener call as the others; the row's TypeUI decides which
    // popup appears.
    opener().InitUIGreatDeals();
    Wait(1);
    game::MegaDealsController* mega = game::MegaDealsController::Instance();
    ASSERT_NE(mega, nullptr);
    EXPECT_EQ(mega->data.ID, 4);
    // Pack 4 was built with a sale of 10 * 4 = 40.
    EXPECT_EQ(mega->txtHeader->text(), "Mega Deal - -40%");
    EXPECT_EQ(mega->txtGemPack->text(), "x400");
    EXPECT_EQ(mega->txtCoinPack->text(), "x1000");
    EXPECT_FALSE(mega->txtMoveSpeed->text().empty());
    EXPECT_TRUE(mega->txtPatientPatience->text().empty());
    Init();
    store().OnNextPurchase(engine::ScriptedStore::Outcome::Complete());
    mega->btnBuy->Press();
    Wait(0.5f);
    EXPECT_EQ(Int("GreatDeals_purchased"), 1);
    // The purchase moves the player on to tier 2, just as buying a tier's default pack does.
    EXPECT_EQ(Int("IDPackGreatDeal"), 2);
}

TEST_F(GreatDealsTest, ALatePurchaseOfAPackIsGrantedAsAGreatDeal) {
    const int gems = model().currency.CurrentGem();
    // Stores tier 1 before the purchase arrives, so there is a current tier for it to mark.
    GreatDealsManager::data();
    // Has to be queued before Init, which is when the store hands over earlier purchases.
    store().DeliverAtStart("hospital.flash05");
    Init();
    Wait(0.2f);
    // The 500 gems are pack 5's own; the default pack of tier 1 would have given 10.
    EXPECT_EQ(model().currency.CurrentGem(), gems + 500);
    EXPECT_EQ(Int("GreatDeals_purchased"), 1);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
}

}  // namespace
