// The starter pack, the new beginning that follows it and the special offer: gates by hospital and
// level, self-arming, the hand-over, the automatic openings and their marks, the resets.
#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/offers/NewBeginningManager.h"
#include "game/offers/SpecialOfferManager.h"
#include "game/offers/StarterPackManager.h"
#include "game/upgrade/GameData.h"
#include "tests/game/offers/OfferTestKit.h"

namespace {

using game::GameSetting;
using game::NewBeginningManager;
using game::OfferKeys;
using game::OfferTime;
using game::SpecialOfferManager;
using game::StarterPackManager;
using offertest::Pack;

// The fixture gives the three offers known unlock levels and catalogue rows, so that each expected
// countdown can be traced to a row: 3600 or 7200 seconds for the starter pack, 1800 for both new
// beginning rows, 600 for the special offer. The managers are asked through static calls and keep
// their state in stored keys, so a test that loops over cases has to reset those keys itself.
class BeginnerOffersTest : public offertest::OfferTest {
public:
    void SetUp() override {
        OfferTest::SetUp();
        auto& unlock = offertest::Config().tableLevelUnlockFeature;
        unlock.Level_unlock_Starting = 5;
        unlock.Level_unlock_NewBegin = 20;
        unlock.Level_unlock_SpecialOffer = 8;
        catalogue().StarterPack = {
            Pack("StartingPack", "test.starter1", 2.99f, 3600, {{offertest::kGem, 200}}, 1),
            Pack("StartingPack", "test.starter2", 4.99f, 7200, {{offertest::kGem, 400}}, 2)};
        catalogue().NewBeginning = {
            Pack("NewBeginning", "test.newbegin1", 1.99f, 1800, {{offertest::kCoin, 2500}}, 1),
            Pack("NewBeginning", "test.newbegin2", 1.99f, 1800, {{offertest::kCoin, 4000}}, 2)};
        catalogue().SpecialOffer = {
            Pack("SpecialOffer", "test.special", 4.99f, 600, {{offertest::kGem, 500}})};
    }
    // The last level of each hospital is 20 levels on from the previous one's.
    static void LevelOfHospital(int hospital, int level) {
        // TotalLevelHos is asked for the hospital before, so `level` counts from 1 inside the
        // hospital: hospital 2, level 1 is the 20 levels of hospital 1 plus 1, that is 21.
        GameSetting::IDHospital(hospital);
        SetLevel(GameSetting::TotalLevelHos(hospital - 1) + level);
    }
};

// Each row starts from cleared marks and then asks in a fixed order: the automatic opening first,
// the button second, the opening again last. The last answer is false in every row, because the
// row either never allowed the opening or has already used it.
TEST_F(BeginnerOffersTest, TheStarterPackOpensByItselfOnlyWhereItsGatesAllow) {
    struct Case {
        const char* name;
        int hospital, level;  // level within the hospital
        bool greatDeals2, specialRunning;
        bool button, autoShow;
    };
    const Case cases[] = {
        {"hospital 1 without great-deals pack 2", 1, 10, false, false, false, false},
        {"hospital 1 while a special offer runs", 1, 10, true, true, false, false},
        {"hospital 1", 1, 10, true, false, true, true},
        {"hospital 1 below the unlock level", 1, 4, true, false, false, false},
        {"hospital 2 needs no great deal", 2, 1, false, false, true, true},
        {"hospital 3", 3, 2, false, true, true, true},
        {"hospital 4 shows only the button", 4, 1, false, false, true, false},
        {"hospital 7 shows only the button", 7, 1, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both offers' state outlives a row. Without the reset, the first-show mark and the end
        // time left by "hospital 1" would still be there in the next row, which expects neither.
        StarterPackManager::ResetData();
        OfferTime::Clear(SpecialOfferManager::kTimeKey);
        LevelOfHospital(c.hospital, c.level);
        OfferKeys::Set("GreatDeals_purchased_2", c.greatDeals2 ? 1 : 0);
        if (c.specialRunning) offertest::EndIn(SpecialOfferManager::kTimeKey, 600);
        EXPECT_EQ(StarterPackManager::CanAutoShowPopup(), c.autoShow);
        EXPECT_EQ(StarterPackManager::CanShowButton(), c.button);
        EXPECT_EQ(OfferTime::IsSet(StarterPackManager::kTimeKey), c.button) << "a shown button has armed it";
        // The mark holds the hospital number and not a plain 1: an opening in hospital 3 stores 3,
        // and a row that does not open leaves 0.
        EXPECT_EQ(Int("StarterPack_first_show"), c.autoShow ? c.hospital : 0);
        EXPECT_FALSE(StarterPackManager::CanAutoShowPopup()) << "once per reset";
    }
}

// Hiding and ending are different states. The special offer only makes the button answer false;
// the stored end of the starter pack stays, so the pack can return as soon as the other offer's
// key is cleared.
TEST_F(BeginnerOffersTest, ARunningSpecialOfferHidesTheStarterPackWithoutStoppingItsTimer) {
    OfferKeys::Set("GreatDeals_purchased_2", 1);
    ASSERT_TRUE(StarterPackManager::CanShowButton());
    const std::string end = StarterPackManager::Time();
    offertest::EndIn(SpecialOfferManager::kTimeKey, 600);
    EXPECT_FALSE(StarterPackManager::CanShowButton());
    EXPECT_EQ(StarterPackManager::Time(), end);
    OfferTime::Clear(SpecialOfferManager::kTimeKey);
    EXPECT_TRUE(StarterPackManager::CanShowButton());
}

// Two facts decide the hand-over: the starter pack's stored end and its purchased mark. The mark
// wins over any end text, even one still ahead or unreadable. Without it the end must be a
// readable time that has passed, so an empty or unreadable text keeps the new beginning closed.
TEST_F(BeginnerOffersTest, TheNewBeginningArmsOnceTheStarterPackEndedUnboughtOrWasBought) {
    LevelOfHospital(2, 1);
    ASSERT_GE(game::GameData::OnGetLevel(), 20) << "hospital 2 starts above the new beginning's unlock level";
    struct Case {
        const char* name;
        const char* starterEnd;  // stored text, "" unset
        bool starterBought;
        bool arms;
    };
    const Case cases[] = {
        {"starter pack never armed", "", false, false},
        {"starter pack still running", "2026/03/01 11:00:00", false, false},
        {"starter pack ended unbought", "2026/03/01 09:00:00", false, true},
        {"starter pack bought", "2026/03/01 11:00:00", true, true},
        {"unreadable starter end, unbought", "later", false, false},
        {"unreadable starter end, bought", "later", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An armed row leaves an end time behind, and the unbought row with the unreadable end
        // expects none, so every row starts unarmed.
        NewBeginningManager::ResetData();
        // Written as raw text, since one of the cases needs a value that is not a time at all.
        model().iap.SetString(StarterPackManager::kTimeKey, c.starterEnd);
        OfferKeys::Set("StarterPack_purchased", c.starterBought ? 1 : 0);
        EXPECT_EQ(NewBeginningManager::CanShowButton(), c.arms);
        // Read after the button question, because that question is what arms the period. An armed
        // period shows the row's full 1800 seconds, an unarmed one reads -1.
        EXPECT_EQ(NewBeginningManager::GetTimeCountDown(), c.arms ? 1800 : -1);
    }
}

TEST_F(BeginnerOffersTest, TheNewBeginningOpensByItselfOnceInALifeAndBothResetWhenAHospitalUnlocks) {
    OfferKeys::Set("GreatDeals_purchased_2", 1);
    SetLevel(10);
    // An end five seconds in the past is set but over, which is what hands on to the new
    // beginning. A cleared key would count as never armed and keep it closed.
    offertest::EndIn(StarterPackManager::kTimeKey, -5);  // ended unbought
    EXPECT_FALSE(StarterPackManager::CanShowButton());
    EXPECT_TRUE(NewBeginningManager::CanAutoShowPopup());
    EXPECT_FALSE(NewBeginningManager::CanAutoShowPopup());
    NewBeginningManager::SaveData();
    EXPECT_FALSE(NewBeginningManager::CanShowButton());

    // A new hospital unlocks: both start over, but the new beginning's automatic opening stays used.
    opener().InitUnlockNewHos(2, {}, {});
    Frame();
    EXPECT_EQ(Int("StarterPack_purchased"), 0);
    EXPECT_EQ(Int("NewBeginning_purchased"), 0);
    EXPECT_EQ(Text("NewBeginning_time"), "");
    LevelOfHospital(2, 1);
    EXPECT_TRUE(StarterPackManager::CanAutoShowPopup());
    EXPECT_EQ(Int("StarterPack_first_show"), 2);
    // Buying the starter pack hands over at once, without waiting for its period to run out. The
    // button may then arm again, while the showed mark, which the hospital reset leaves at 1,
    // still blocks the automatic opening.
    StarterPackManager::SaveData();
    EXPECT_TRUE(NewBeginningManager::CanShowButton());
    EXPECT_FALSE(NewBeginningManager::CanAutoShowPopup());
    EXPECT_EQ(Int("NewBeginning_showed"), 1);
}

// The row is chosen on each call and not remembered: the same manager answers with another bundle
// once the spend changes. The two offers follow different inputs here. A total of 5 moves the
// starter pack to its second row but leaves the new beginning on its first, which changes only
// with the user type.
TEST_F(BeginnerOffersTest, TheVariantFollowsTheSpendAtEveryQuestion) {
    EXPECT_EQ(StarterPackManager::data().Bundle, "test.starter1");
    GameSetting::TotalBuyIAP(5);
    EXPECT_EQ(StarterPackManager::data().Bundle, "test.starter2");
    EXPECT_EQ(StarterPackManager::Sale(), "50");
    EXPECT_EQ(NewBeginningManager::data().Bundle, "test.newbegin1");
    GameSetting::_typeUser = game::TYPE_USER::IAA;
    EXPECT_EQ(NewBeginningManager::data().Bundle, "test.newbegin2");
}

TEST_F(BeginnerOffersTest, AListShorterThanItsRowClosesTheOffer) {
    // Both great-deals gates are opened so that the missing rows alone can be what closes the
    // offers.
    OfferKeys::Set("GreatDeals_purchased_2", 1);
    OfferKeys::Set("GreatDeals_purchased_3", 1);
    catalogue().StarterPack.resize(1);
    GameSetting::TotalBuyIAP(10);  // asks row 1
    catalogue().SpecialOffer.clear();
    // The capture has to start before the first question, as the missing row is logged only once
    // and a later start would find nothing.
    engine::LogCapture log;
    EXPECT_FALSE(StarterPackManager::CanShowButton());
    EXPECT_FALSE(StarterPackManager::CanAutoShowPopup());
    int lines = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("StarterPack has no row 1") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1) << "one line names the list and the row, however often it is asked";
    EXPECT_FALSE(SpecialOfferManager::CanShowButton());
    EXPECT_FALSE(SpecialOfferManager::CanAutoShowPopup());
    // A closed offer must not arm either, or a period would run for a pack that cannot be shown.
    EXPECT_FALSE(OfferTime::IsSet(StarterPackManager::kTimeKey));
    EXPECT_EQ(StarterPackManager::data().Bundle, "");
}

class SpecialOfferTest : public BeginnerOffersTest {};

TEST_F(SpecialOfferTest, ItNeverArmsWithoutGreatDealsPackThree) {
    // Below, at and far above the unlock level of 8: no level makes up for the missing great-deals
    // mark.
    for (int level : {1, 8, 100}) {
        SetLevel(level);
        EXPECT_FALSE(SpecialOfferManager::CanShowButton());
    }
    EXPECT_FALSE(OfferTime::IsSet(SpecialOfferManager::kTimeKey));
}

// With a cooldown of 300 the trace is: run 600 seconds, one closing question, pause 300 seconds,
// run again. After the second end the very next question starts a third run. With a cooldown of 0
// the pause is over by the second question.
TEST_F(SpecialOfferTest, ItsCooldownPausesItOnceAfterTheFirstUnboughtEnd) {
    struct Case {
        int cooldown;
        bool pausedAfterFirstEnd;
    };
    for (const Case c : {Case{0, false}, Case{300, true}}) {
        SCOPED_TRACE(c.cooldown);
        // The row before moved the clock on and left a cooldown text behind. That text is what
        // limits the pause to one time, so it must be emptied along with the end time.
        game::TimeUtils::SyncServerTime(offertest::At("2026/03/01 10:00:00"));
        model().iap.SetString(SpecialOfferManager::kTimeKey, "");
        model().iap.SetString(SpecialOfferManager::kCoolDownKey, "");
        offertest::Config().tableGameConfig.TimeCoolDownPackSpecial = c.cooldown;
        OfferKeys::Set("GreatDeals_purchased_3", 1);
        ASSERT_TRUE(SpecialOfferManager::CanShowButton());
        EXPECT_EQ(SpecialOfferManager::GetTimeCountDown(), 600);

        Pass(600.1f);  // the first run ends unbought
        // The same question is asked twice on purpose. The first one notices the end and answers
        // false whatever the cooldown is; only the second shows whether a pause follows.
        EXPECT_FALSE(SpecialOfferManager::CanShowButton()) << "the end arms the cooldown";
        EXPECT_EQ(SpecialOfferManager::CanShowButton(), !c.pausedAfterFirstEnd);
        if (c.pausedAfterFirstEnd) {
            Pass(300.1f);
            EXPECT_TRUE(SpecialOfferManager::CanShowButton()) << "after the cooldown it runs again";
        }
        const std::string cooldown = SpecialOfferManager::TimeCoolDown();
        Pass(600.1f);  // the second run ends: no pause any more
        EXPECT_TRUE(SpecialOfferManager::CanShowButton());
        EXPECT_EQ(SpecialOfferManager::TimeCoolDown(), cooldown) << "the cooldown is never armed again";
    }
}

TEST_F(SpecialOfferTest, ItOpensByItselfOnceADayAndABuyFreesTheStarterPack) {
    OfferKeys::Set("GreatDeals_purchased_2", 1);
    OfferKeys::Set("GreatDeals_purchased_3", 1);
    offertest::Config().tableGameConfig.TimeCoolDownPackSpecial = 0;
    // Recording today first lets the later call see a change of date, which is what clears the
    // daily mark.
    game::DataManager::GetInstance()->CheckResetNewDay();  // today is recorded
    EXPECT_TRUE(SpecialOfferManager::CanAutoShowPopup());
    EXPECT_FALSE(SpecialOfferManager::CanAutoShowPopup());
    Pass(600.1f);
    EXPECT_FALSE(SpecialOfferManager::CanShowButton());
    EXPECT_TRUE(SpecialOfferManager::CanShowButton()) << "re-armed the same day";
    EXPECT_FALSE(SpecialOfferManager::CanAutoShowPopup()) << "still once that day";
    game::TimeUtils::SyncServerTime(offertest::At("2026/03/02 09:00:00"));
    game::DataManager::GetInstance()->CheckResetNewDay();
    EXPECT_EQ(Int("SpecialOffer_showed1"), 0);
    EXPECT_TRUE(SpecialOfferManager::CanAutoShowPopup()) << "the next day it opens again";
    EXPECT_FALSE(StarterPackManager::CanShowButton()) << "held back while it runs";
    // The purchase empties the special offer's end time, and with no special offer running the
    // starter pack's button is free again.
    SpecialOfferManager::SaveData();
    EXPECT_EQ(SpecialOfferManager::Time(), "");
    EXPECT_FALSE(SpecialOfferManager::CanAutoShowPopup());
    EXPECT_TRUE(StarterPackManager::CanShowButton());
}

}  // namespace
