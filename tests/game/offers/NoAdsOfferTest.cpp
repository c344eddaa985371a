// The no-ads offer: its button after the first interstitial, its three automatic schedules counted in
// interstitials from level 10, the two cards' rows by spend and player segment, and the purchase
// (the removal-of-ads item shown first, the package mark of items 42 to 44).
#include "game/offers/NoAdsManager.h"
#include "tests/game/offers/OfferTestKit.h"

namespace {

using game::GameSetting;
using game::NoAdsManager;

class NoAdsOfferTest : public offertest::OfferTest {
public:
    void SetUp() override {
        OfferTest::SetUp();
        catalogue().NoAds.clear();
        for (int id : {40, 41, 42, 45, 43, 44})
            catalogue().NoAds.push_back(offertest::Pack("NoAds", "test.noads" + std::to_string(id), 3.99f, 0,
                                                        {{offertest::kGem, id}}, id));
        auto& table = offertest::Config().tableGameConfig;
        table.FirstStepShowNoAds = 3;
        table.StepNextShowNoAds = 5;
    }
    // One interstitial shown, then the chain passes on the map.
    static bool InterstitialThenChain(int interstitials = 1) {
        GameSetting::countAdsInter += interstitials;
        return NoAdsManager::CanAutoShowPopup();
    }
};

TEST_F(NoAdsOfferTest, TheButtonWaitsForTheFirstInterstitialAndTheLevelForTheAutomaticOpening) {
    SetLevel(9);
    EXPECT_FALSE(NoAdsManager::CanShowButton());
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(InterstitialThenChain()) << "level 9 never opens it";
    EXPECT_TRUE(NoAdsManager::CanShowButton());
    GameSetting::countAdsInter = 0;
    EXPECT_TRUE(NoAdsManager::CanShowButton()) << "the mark stays";
}

TEST_F(NoAdsOfferTest, EachScheduleOpensItAfterItsCountOfInterstitials) {
    struct Case {
        int schedule;
        const char* openings;  // per interstitial followed by a chain pass: 1 opens
    };
    const Case cases[] = {
        // The first pass after the first interstitial, then every fifth.
        {1, "100001000010000"},
        // Once for life, at the third interstitial since the game started.
        {2, "001000000000000"},
        // At the third, again at the next pass, then every fifth.
        {3, "001100001000010"},
        {4, "000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schedule);
        TearDown();
        SetUp();
        offertest::Config().tableGameConfig.TypeAutoShowNoAds = c.schedule;
        std::string openings;
        for (size_t i = 0; i < std::string(c.openings).size(); ++i)
            openings += InterstitialThenChain() ? '1' : '0';
        EXPECT_EQ(openings, c.openings);
    }
}

TEST_F(NoAdsOfferTest, TheCardsFollowSpendAndSegment) {
    struct Case {
        float spent;
        game::TYPE_USER segment;
        int card1, card2;
    };
    const Case cases[] = {{0, game::TYPE_USER::ORGANIC, 41, 42},
                          {0, game::TYPE_USER::IAA, 41, 44},
                          {2.99f, game::TYPE_USER::IAA, 45, 43}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card2);
        GameSetting::TotalBuyIAP(c.spent);
        GameSetting::_typeUser = c.segment;
        EXPECT_EQ(NoAdsManager::data1().ID, c.card1);
        EXPECT_EQ(NoAdsManager::data2().ID, c.card2);
    }
}

TEST_F(NoAdsOfferTest, BuyingAPackageMarksItAndEveryBuyClosesTheOffer) {
    for (const auto& [id, package] : {std::pair{43, 1}, std::pair{41, 0}, std::pair{45, 0}}) {
        SCOPED_TRACE(id);
        TearDown();
        SetUp();
        GameSetting::countAdsInter = 1;
        ASSERT_TRUE(NoAdsManager::CanShowButton());
        for (const game::StoreItemData& row : catalogue().NoAds)
            if (row.ID == id) NoAdsManager::SetPurchased("", row, nullptr);
        EXPECT_EQ(Int("NoAdsPackageNo_ads"), package);
        EXPECT_EQ(Int("No_ads"), 1);
        EXPECT_FALSE(NoAdsManager::CanShowButton());
        EXPECT_GE(model().currency.CurrentGem(), id) << "the row's rewards are granted";
    }
}

}  // namespace
