// An offer's stored end on the server clock: whole seconds only, so the countdown right after arming
// depends on where in the second it was armed; unset or unreadable ends read -1 and close the offer;
// a period with under a second left still shows while its countdown already reads as ended.
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/offers/StarterPackController.h"
#include "game/offers/StarterPackManager.h"
#include "tests/game/offers/OfferTestKit.h"

namespace {

using game::OfferTime;
using game::StarterPackManager;
using offertest::At;

// Checks the stored end time through the starter pack, the catalogue's single row, with a period
// of 3600 seconds. The gates are opened after the base set-up, so the clock and the bank of stored
// keys are ready and only the end time decides whether the offer shows.
class OfferTimeTest : public offertest::OfferTest {
public:
    void SetUp() override {
        OfferTest::SetUp();
        offertest::OpenGates();
        catalogue().StarterPack = {
            offertest::Pack("StartingPack", "test.starter", 2.99f, 3600, {{offertest::kGem, 200}})};
    }
};

TEST_F(OfferTimeTest, ArmingKeepsWholeSecondsSoTheCountdownDependsOnWhereInTheSecondItStarts) {
    struct Case {
        int millis;
        int expected;
    };
    // Armed at 10:00:00.500, the end would be 11:00:00.500 but is stored as 11:00:00. That leaves
    // 3599.5 seconds, which reads as 3599; only a start on the full second gives 3600.
    for (const Case c : {Case{0, 3600}, Case{500, 3599}, Case{999, 3599}}) {
        SCOPED_TRACE(c.millis);
        game::TimeUtils::SyncServerTime(At("2026/03/01 10:00:00", c.millis));
        // Without this, the end armed by the previous case would still stand and the unarmed check
        // would fail.
        OfferTime::Clear(StarterPackManager::kTimeKey);
        // Reading the countdown does not arm the offer, so this has to come before CanShowButton,
        // which does.
        EXPECT_EQ(StarterPackManager::GetTimeCountDown(), -1) << "unarmed";
        EXPECT_TRUE(StarterPackManager::CanShowButton()) << "the first question arms it";
        EXPECT_EQ(StarterPackManager::Time(), "2026/03/01 11:00:00");
        EXPECT_EQ(StarterPackManager::GetTimeCountDown(), c.expected);
    }
}

TEST_F(OfferTimeTest, AnUnreadableEndReadsUnsetAndKeepsTheOfferClosed) {
    // Plain words, the wrong date separator and missing seconds: only the full stored format
    // counts as an end.
    for (const char* stored : {"soon", "2026-03-01 11:00:00", "2026/03/01 11:00"}) {
        SCOPED_TRACE(stored);
        model().iap.SetString(StarterPackManager::kTimeKey, stored);
        EXPECT_EQ(StarterPackManager::GetTimeCountDown(), -1);
        EXPECT_FALSE(StarterPackManager::CanShowButton());
        EXPECT_FALSE(StarterPackManager::CanAutoShowPopup());
        // An empty end would be armed by these questions; an unreadable one is left as it is, so
        // the offer stays closed.
        EXPECT_EQ(StarterPackManager::Time(), stored) << "nothing rewrites it";
    }
}

TEST_F(OfferTimeTest, TheSetterStoresNothingForATextThatIsNotANumber) {
    // 90.5 seconds from 10:00:00 is 10:01:30.5, and the fraction is dropped.
    StarterPackManager::Time("90.5");
    EXPECT_EQ(StarterPackManager::Time(), "2026/03/01 10:01:30");
    // "90s" starts with a number and "nan" is accepted by some number parsers, yet both are
    // refused and the earlier end stays.
    for (const char* bad : {"", "ninety", "90s", "nan"}) {
        SCOPED_TRACE(bad);
        StarterPackManager::Time(bad);
        EXPECT_EQ(StarterPackManager::Time(), "2026/03/01 10:01:30");
    }
}

TEST_F(OfferTimeTest, HalfASecondLeftStillShowsTheButtonWhileThePopupReadsEndedOnce) {
    game::TimeUtils::SyncServerTime(At("2026/03/01 10:00:00", 500));
    StarterPackManager::Time("1");  // ends at 10:00:01, half a second from now
    EXPECT_TRUE(StarterPackManager::CanShowButton());
    // The button looks at the exact time, while the countdown drops the fraction, so 0.5 seconds
    // already reads as 0.
    EXPECT_EQ(StarterPackManager::GetTimeCountDown(), 0);

    opener().InitUIStarterPack();
    Frame();
    game::StarterPackController* popup = game::StarterPackController::Instance();
    ASSERT_NE(popup, nullptr);
    engine::Text* countdown = popup->txtTimeCountdown.Get();
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->text(), game::I18nExtension::GetTextI18n("IAP/Ended"));
    EXPECT_FALSE(popup->CountdownRunning());
    // Counted after the first frame has written the ended text; the wait then covers more than two
    // ticks, in which a countdown still running would write again.
    const auto changes = countdown->textChangeCount();
    Wait(2.5f);
    EXPECT_EQ(countdown->textChangeCount(), changes) << "the ended countdown is not written again";
    EXPECT_FALSE(StarterPackManager::CanShowButton()) << "once the end has passed the button goes";
}

TEST_F(OfferTimeTest, ThePopupCountsDownEachRealSecond) {
    game::TimeUtils::SyncServerTime(At("2026/03/01 10:00:00", 500));  // ticks fall mid-second
    // This call arms the period, so it must come before the countdown is read; from half past the
    // second, `armed` is 3599.
    ASSERT_TRUE(StarterPackManager::CanShowButton());
    const int armed = StarterPackManager::GetTimeCountDown();
    opener().InitUIStarterPack();
    Frame();
    game::StarterPackController* popup = game::StarterPackController::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->CountdownRunning());
    EXPECT_EQ(popup->txtTimeCountdown->text(), game::GameUtils::GetTimeStringUIMap(armed));
    // Three ticks and a little more: at about 10:00:03.5 some 3596.5 seconds remain, which reads
    // as 3596, or `armed` less 3. The half-second offset keeps small frame delays from crossing
    // into another second.
    Wait(3.05f);
    EXPECT_EQ(popup->txtTimeCountdown->text(), game::GameUtils::GetTimeStringUIMap(armed - 3));
}

}  // namespace
