// The holiday offers: month-first windows behind the remote switch, the first-show, win and lose
// openings, a purchase that closes the offer only for a player who had already spent (unless the row
// keeps it on sale), the removal of ads a row adds, and the popup closing itself at the window's end.
#include "game/offers/BlackFridayManager.h"
#include "game/offers/CyberMondayManager.h"
#include "game/offers/HolidayOfferPopups.h"
#include "tests/game/offers/OfferTestKit.h"

namespace {

using game::BlackFridayManager;
using game::CyberMondayManager;
using game::GameSetting;

// Row 0 of the holiday table belongs to Black Friday and row 1 to Cyber Monday. The tests change a
// row and then ask its manager.
class HolidayOffersTest : public offertest::OfferTest {
public:
    void SetUp() override {
        OfferTest::SetUp();
        offertest::CyberMonday(true);
        auto& rows = offertest::Config().tableOfferHoliday.datas;
        // Gives Black Friday the same open window as Cyber Monday, so a test can use either one
        // without setting dates.
        rows[0] = rows[1];
        // The counts are small so that a test reaches them in a few steps. A BuyInTime of 0 lets a
        // purchase close the offer.
        for (auto& row : rows) row.WinShow = 3, row.LoseShow = 2, row.BuyInTime = 0, row.Noads = 0;
        catalogue().HolidayOffer_1.clear();
        // The four packs give 100 to 400 gems. IDs 1 and 2 are the two variants of the first card,
        // and ID 4 is the second card's pack for a spender.
        for (int id = 1; id <= 4; ++id)
            catalogue().HolidayOffer_1.push_back(
                offertest::Pack("BlackFriday", "hospital.holiday0" + std::to_string(id), 4.99f, 0,
                                {{offertest::kGem, 100 * id}}, id));
    }
    static game::OfferHolidayItemData& Row(size_t i) {
        return offertest::Config().tableOfferHoliday.datas[i];
    }
};

TEST_F(HolidayOffersTest, WindowDatesAreMonthFirstAndTheSwitchGatesBoth) {
    Row(0).Time_Start = "12/01/2026 00:00:00";
    Row(0).Time_End = "12/03/2026 00:00:00";
    // One hour before the start, which gives 3600 seconds. Read day first, the date would give a
    // very different number.
    game::TimeUtils::SyncServerTime(offertest::At("2026/11/30 23:00:00"));
    EXPECT_EQ(BlackFridayManager::GetTimeStart(), 3600)
        << "the first of December, not the twelfth of January";
    EXPECT_FALSE(BlackFridayManager::CanShowButton());
    // Half a second after the start the difference in whole seconds is still 0, so the window is
    // not open yet.
    game::TimeUtils::SyncServerTime(offertest::At("2026/12/01 00:00:00", 500));
    EXPECT_FALSE(BlackFridayManager::CanShowButton()) << "under a whole second since the start";
    game::TimeUtils::SyncServerTime(offertest::At("2026/12/01 00:00:02"));
    EXPECT_TRUE(BlackFridayManager::CanShowButton());
    EXPECT_EQ(BlackFridayManager::TimeEndBlackFriday(), "12/03/2026 00:00:00");
    GameSetting::Open_Holiday = 0;
    EXPECT_FALSE(BlackFridayManager::CanShowButton());
    // With the switch off the countdown is -1, whatever the row's dates say.
    EXPECT_EQ(BlackFridayManager::GetTimeCountDown(), -1);
    GameSetting::Open_Holiday = 1;
    // Read month first, 31 is no month, so the parse fails and the offer stays closed.
    Row(0).Time_End = "31/12/2026 00:00:00";
    EXPECT_FALSE(BlackFridayManager::CanShowButton()) << "an end that does not parse closes the window";
}

TEST_F(HolidayOffersTest, AFirstPurchaseEverKeepsItOnSaleWithTheSpenderPacksAndTheSecondClosesIt) {
    // Builds everything anew for each value, since the purchases of the first pass would otherwise
    // make the player a spender in the second.
    for (int buyInTime : {0, 1}) {
        SCOPED_TRACE(buyInTime);
        TearDown();
        SetUp();
        Row(0).BuyInTime = buyInTime;
        ASSERT_TRUE(BlackFridayManager::CanShowButton());
        EXPECT_EQ(BlackFridayManager::data1().ID, 1);
        // What counts is the spending before this purchase. It was 0, so the offer stays open, but
        // from now on the player sees the spender's packs.
        BlackFridayManager::SetPurchased("", BlackFridayManager::data1(), nullptr);
        EXPECT_TRUE(BlackFridayManager::CanShowButton()) << "the spend before it was 0";
        EXPECT_EQ(BlackFridayManager::data1().ID, 2) << "the spender variant";
        EXPECT_EQ(BlackFridayManager::data2().ID, 4);
        BlackFridayManager::SetPurchased("", BlackFridayManager::data2(), nullptr);
        // The second purchase comes from a spender: it closes the offer when BuyInTime is 0 and
        // leaves it open when it is 1.
        EXPECT_EQ(BlackFridayManager::CanShowButton(), buyInTime != 0);
        EXPECT_EQ(model().currency.TotalBuyIAP(), 2);
    }
}

TEST_F(HolidayOffersTest, ItOpensFirstOnceThenAfterItsCountsOfWinsOrLosses) {
    // Two wins are below the three needed, so the opening that follows can only be the first show.
    model().currency.TotalGameWinCyberMonday(2);
    EXPECT_TRUE(CyberMondayManager::CanAutoShowPopup()) << "the first show";
    EXPECT_EQ(Int("CyberMonday"), 1);
    EXPECT_FALSE(CyberMondayManager::CanAutoShowPopup());
    model().currency.TotalGameWinCyberMonday(3);
    EXPECT_TRUE(CyberMondayManager::CanAutoShowPopup());
    // Opening sets the count back to 0, so three more wins are needed for the next one.
    EXPECT_EQ(model().currency.TotalGameWinCyberMonday(), 0);
    // Losses have their own count and need 2. The last check fails to open because that count has
    // been used up too.
    model().currency.TotalGameLoseCyberMonday(2);
    EXPECT_TRUE(CyberMondayManager::CanAutoShowPopup());
    EXPECT_FALSE(CyberMondayManager::CanAutoShowPopup());
}

TEST_F(HolidayOffersTest, ABoughtOfferStaysClosedInALaterWindow) {
    // Makes the player a spender beforehand, so that a single purchase is enough to close the
    // offer.
    GameSetting::TotalBuyIAP(4.99f);
    CyberMondayManager::SetPurchased("", CyberMondayManager::data(), nullptr);
    EXPECT_FALSE(CyberMondayManager::CanShowButton());
    // Moves the end 400 hours ahead. The purchase mark is not tied to a window, so a later end
    // does not reopen the offer.
    Row(1).Time_End = offertest::MonthFirst(game::TimeUtils::GetStableServerTime() + std::chrono::hours(400));
    EXPECT_FALSE(CyberMondayManager::CanShowButton());
}

TEST_F(HolidayOffersTest, ARowWithNoAdsGrantsTheRemovalItShows) {
    Row(1).Noads = 1;
    const int gems = model().currency.CurrentGem();
    CyberMondayManager::SetPurchased("", CyberMondayManager::data(), nullptr);
    EXPECT_EQ(Int("No_ads"), 1);
    // The removal of ads comes on top of the row's gems, not in their place.
    EXPECT_EQ(model().currency.CurrentGem(), gems + 900);
}

TEST_F(HolidayOffersTest, ThePopupClosesItselfWithinASecondOfTheEnd) {
    // Replaces the window from SetUp with one of three seconds.
    offertest::CyberMonday(true, 3);
    ASSERT_TRUE(CyberMondayManager::CanShowButton());
    int hidden = 0;
    opener().InitUICyberMonday(nullptr, {}, nullptr, [&] { ++hidden; });
    Frame();
    ASSERT_NE(game::CyberMondayController::Instance(), nullptr);
    Wait(2);
    EXPECT_NE(game::CyberMondayController::Instance(), nullptr);
    // Adds up to a little over four seconds, one past the end, which leaves the popup's countdown
    // time to notice it.
    Wait(2.1f);
    EXPECT_EQ(game::CyberMondayController::Instance(), nullptr);
    // A popup that closes itself must still run the hide callback, exactly once, or the chain of
    // popups would stop here.
    EXPECT_EQ(hidden, 1) << "the chain that opened it goes on";
}

}  // namespace
