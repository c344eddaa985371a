// The piggy bank's rules: the gems a win adds, the countdowns and openings it arms, the button's upkeep,
// the daily emptying, the renewal and the purchase; and its button's count-up and fills.
#include "engine/purchasing/ScriptedStore.h"
#include "game/core/ConnectDB.h"
#include "game/data/DataUtils.h"
#include "game/offers/ButtonPiggyBank.h"
#include "game/offers/OfferProducts.h"
#include "game/offers/PiggyBankController.h"
#include "game/offers/PiggyBankManager.h"
#include "game/services/OnesignalManager.h"
#include "game/services/ReminderSchedule.h"
#include "game/store/IAPRewardController.h"
#include "tests/game/offers/OfferTestKit.h"
#include "tests/support/FrameShot.h"

namespace {

using engine::ScriptedStore;
using game::ButtonPiggyBank;
using game::GameSetting;
using game::OfferTime;
using game::PiggyBankManager;

// Checks the bank's rules by writing its stored gems, countdown and purchase flag, calling the
// static manager and reading the same values back. A win's gems are added to the stored count,
// crossing a threshold arms a countdown and a popup opening, and the daily reset or a purchase
// ends the cycle. The thresholds are 300 and 1000 gems, with countdowns of 259200 s (three days)
// and 86400 s (one day). The manager also keeps static run state, such as the remembered count
// GemCurrent, which has to be reset around each test. The button tests set that remembered count
// apart from the stored one, and the popup tests at the end go through the scripted store.
constexpr int kRank1 = 300, kRank2 = 1000, kTime1 = 259200, kTime2 = 86400;
constexpr const char* kBundle = "hospital.piggy02";

class PiggyBankTest : public offertest::OfferTest {
public:
    void SetUp() override {
        OfferTest::SetUp();
        // Statics outlive a test, so a remembered count or a used opening from an earlier test
        // would change the results here; TearDown does the same for the tests that follow.
        PiggyBankManager::ResetRunState();
        game::PiggyBankData& row = offertest::Config().tablePiggyBank.data;
        // Emptied before it is filled, so that no value from the loaded config slips into the
        // fields left unset below.
        row = {};
        row.ID = 1;
        row.Free = 50;
        row.Rank1 = kRank1;
        row.Rank2 = kRank2;
        row.Price = 4.99f;
        row.GemLevel1 = 10;
        row.GemLevel2 = 5;
        row.Time1 = kTime1;
        row.Time2 = kTime2;
        row.Bundle = kBundle;
        // Factors on a win's gems, picked by the level's difficulty: 1 takes Regular, 2 Hard and 3
        // SuperHard.
        row.Regular = 1;
        row.Hard = 1.5f;
        row.SuperHard = 2;
        offertest::Config().tableLevelUnlockFeature.Level_unlock_Piggy = 10;
        GameSetting::piggyRemote = 1;
        GameSetting::DifficultLevel(1);
    }
    void TearDown() override {
        PiggyBankManager::ResetRunState();
        OfferTest::TearDown();
    }
    // Refers to the live config row, so a change made through it applies to the manager's next
    // call.
    game::PiggyBankData& row() { return offertest::Config().tablePiggyBank.data; }
    // Writes the stored count without playing a win. GemCurrent stays as it was, which is why the
    // button tests set it separately.
    static void Gems(int gems) { PiggyBankManager::Gem(gems); }
};

TEST_F(PiggyBankTest, AWinAddsTheFactoredTruncatedGemsAndArmsTheCountdownsAndOpenings) {
    struct Case {
        const char* name;
        int gems, difficulty;
        float regular;
        int remote;
        const char* runningTime;  // seconds of a countdown already running, or null
        int after;
        int countdown;  // -1 none
        bool opening;
    };
    // Three gems make the truncation visible: 3 x 1.5 = 4.5 gives 4, while SetUp's 10 would give a
    // whole 15.
    row().GemLevel1 = 3;
    // The count before the win picks the rate. From 299 the win still adds GemLevel1, giving 302;
    // from 310 it adds GemLevel2, giving 315; from 998 it would reach 1003 and is held at 1000.
    const Case cases[] = {
        {"Regular 1.5 x 3 truncates to 4", 0, 1, 1.5f, 1, nullptr, 4, -1, false},
        {"difficulty 0 counts as regular", 0, 0, 1.5f, 1, nullptr, 4, -1, false},
        {"difficulty 2 is hard (1.5 x 3)", 0, 2, 1, 1, nullptr, 4, -1, false},
        {"difficulty 3 is super hard (2 x 3)", 0, 3, 1, 1, nullptr, 6, -1, false},
        {"reaching the first threshold arms Time1", kRank1 - 1, 1, 1, 1, nullptr, kRank1 + 2, kTime1, true},
        {"with piggyRemote 0 no countdown, but the rank rose", kRank1 - 1, 1, 1, 0, nullptr, kRank1 + 2, -1,
         true},
        {"past the cap: clamped, Time2 replaces Time1", kRank2 - 2, 1, 1, 1, "100", kRank2, kTime2, true},
        {"a running countdown stays while filling", kRank1 + 10, 1, 1, 1, "100", kRank1 + 15, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PiggyBankManager::ResetRunState();
        // The clock and profile carry over between cases. Without this the piggyRemote 0 case
        // would read the 259200 s armed by the case before it instead of -1.
        OfferTime::Clear(PiggyBankManager::kTimeKey);
        if (c.runningTime) PiggyBankManager::Time(c.runningTime);
        Gems(c.gems);
        GameSetting::DifficultLevel(c.difficulty);
        row().Regular = c.regular;
        GameSetting::piggyRemote = c.remote;
        PiggyBankManager::AddGem();
        EXPECT_EQ(PiggyBankManager::Gem(), c.after);
        EXPECT_EQ(PiggyBankManager::GetTimeCountDown(), c.countdown);
        // Asking uses the request up, so this comparison has to come before the second call, which
        // expects false in each case.
        EXPECT_EQ(PiggyBankManager::CanAutoShowPopup(), c.opening);
        EXPECT_FALSE(PiggyBankManager::CanAutoShowPopup()) << "one request opens the popup once";
    }
}

TEST_F(PiggyBankTest, TheStoredCountDefaultsToFreeAndTheButtonKeepsItsCountdown) {
    SetLevel(10);
    EXPECT_EQ(PiggyBankManager::Gem(), 50) << "a bank never stored holds Free";
    EXPECT_TRUE(PiggyBankManager::CanShowButton());
    EXPECT_EQ(PiggyBankManager::GetTimeCountDown(), -1);
    SetLevel(9);
    EXPECT_FALSE(PiggyBankManager::CanShowButton()) << "locked below its level";
    SetLevel(10);

    // The first map check on a device with a buyable bank re-arms its countdown once.
    Gems(kRank1);
    // Five seconds left, far from the full 259200, makes it plain whether a check re-armed the
    // countdown.
    PiggyBankManager::Time("5");
    EXPECT_TRUE(PiggyBankManager::CanShowButton());
    EXPECT_EQ(PiggyBankManager::GetTimeCountDown(), kTime1);
    // The re-arming is remembered in this stored flag, which is what makes the next check leave
    // the countdown alone.
    EXPECT_EQ(game::DataUtils::GetInt(PiggyBankManager::kResetTimeKey, 0), 1);
    PiggyBankManager::Time("5");
    EXPECT_TRUE(PiggyBankManager::CanShowButton());
    EXPECT_EQ(PiggyBankManager::GetTimeCountDown(), 5) << "later checks leave it";

    Pass(6);
    EXPECT_FALSE(PiggyBankManager::CanShowButton()) << "an ended countdown hides the bank";
    EXPECT_FALSE(PiggyBankManager::CanShowButtonGamewin());
    // An ended countdown reads 0 here, whereas GetTimeCountDown gives -1 when none is stored.
    EXPECT_EQ(PiggyBankManager::GetCountDown(), 0);

    // The bank at 299 is no longer buyable, so its ended countdown stops hiding it. CanShowButton
    // itself erases the stored time, a side effect that the empty string below confirms.
    Gems(kRank1 - 1);
    EXPECT_TRUE(PiggyBankManager::CanShowButton()) << "below the threshold the countdown is dropped";
    EXPECT_EQ(PiggyBankManager::Time(), "");
}

TEST_F(PiggyBankTest, TheUnlockLevelOpeningHappensOncePerRunAtThatLevelOnly) {
    // Level 11 is past the unlock level and is still refused: the level must match exactly. The
    // refusal does not use up the run's one opening, which level 10 then gets.
    SetLevel(11);
    EXPECT_FALSE(PiggyBankManager::CanAutoShowPopupLevelUnlock());
    SetLevel(10);
    EXPECT_TRUE(PiggyBankManager::CanAutoShowPopupLevelUnlock());
    EXPECT_FALSE(PiggyBankManager::CanAutoShowPopupLevelUnlock());
}

TEST_F(PiggyBankTest, TheDailyResetEmptiesByTheDaysSinceTheEndAndKeepsABoughtBank) {
    struct Case {
        const char* name;
        int gems;
        // Whole days from the countdown's end to the end of today, not to the current time.
        int endedDaysAgo;  // -1: no countdown
        int purchased, remote;
        int after;
    };
    // The three-day limit is measured to tonight. A countdown that ended three days before
    // 23:59:59 is only about 2 days and 10 hours old at 10:00, so measuring from the current time
    // would wrongly keep that bank.
    const Case cases[] = {
        {"no countdown below Rank1: emptied", kRank1 - 1, -1, 0, 1, 0},
        {"ended 2 days before tonight: kept", kRank1, 2, 0, 1, kRank1},
        {"ended 3 days before tonight: emptied", kRank1, 3, 0, 1, 0},
        {"a bought bank is kept", kRank1, 5, 1, 1, kRank1},
        {"piggyRemote 0: nothing", kRank1 - 1, -1, 0, 0, kRank1 - 1},
    };
    // The server clock stands at 10:00; the day ends at 23:59:59.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gems(c.gems);
        // Written in each case, so the flag of the bought bank does not reach the piggyRemote 0
        // case, where the switch alone must be what keeps the gems.
        game::OfferKeys::Set(PiggyBankManager::kPurchasedKey, c.purchased);
        GameSetting::piggyRemote = c.remote;
        // The key holds the end moment as text. Time() takes the seconds still to run, so an end
        // in the past is written to the key directly.
        if (c.endedDaysAgo < 0)
            OfferTime::Clear(PiggyBankManager::kTimeKey);
        else
            model().iap.SetString(PiggyBankManager::kTimeKey, game::DateTimeUtils::ToStringFormatExact(
                                                                  offertest::At("2026/03/01 23:59:59") -
                                                                  std::chrono::days(c.endedDaysAgo)));
        PiggyBankManager::ResetData();
        EXPECT_EQ(PiggyBankManager::Gem(), c.after);
    }
}

TEST_F(PiggyBankTest, ABoughtBankIsRenewedOnlyWithTheRemoteSwitchOn) {
    SetLevel(10);
    Gems(kRank1);
    game::OfferKeys::Set(PiggyBankManager::kPurchasedKey, 1);
    PiggyBankManager::Time("100");
    GameSetting::piggyRemote = 0;
    // With the switch off this changes nothing: the purchase flag stays and goes on hiding the
    // button.
    PiggyBankManager::ResetDataPurchased();
    EXPECT_FALSE(PiggyBankManager::CanShowButton()) << "stays bought and hidden";
    GameSetting::piggyRemote = 1;
    // Renewal empties the bank, drops the countdown and lifts the purchase, so the same level
    // offers a new bank at once.
    PiggyBankManager::ResetDataPurchased();
    EXPECT_EQ(PiggyBankManager::Gem(), 0);
    EXPECT_EQ(PiggyBankManager::Time(), "");
    EXPECT_TRUE(PiggyBankManager::CanShowButton());
}

TEST_F(PiggyBankTest, AFullBankReadsFullAfterARestartAndBothFillsShareOneScale) {
    // A fresh run: nothing remembered yet, so the stored count tells.
    SetLevel(10);
    Gems(kRank2);
    // The remembered count is still unset although 1000 gems are stored, so IsFull has to fall
    // back on the stored count.
    ASSERT_EQ(PiggyBankManager::GemCurrent, -1);
    EXPECT_TRUE(PiggyBankManager::IsFull());
    auto* object = engine::GameObject::Create("Button");
    auto* button = object->AddComponent<ButtonPiggyBank>();
    auto* label = engine::GameObject::Create("Label", object)->AddComponent<engine::Text>();
    auto* fill = engine::GameObject::Create("Fill", object)->AddComponent<engine::Image>();
    // The button is wired by hand with just the label and the fill; its other references stay
    // unset in this test.
    button->txtGem = label;
    button->imgProcessPiggy = fill;
    button->SetTextGem();
    EXPECT_EQ(label->text(), ButtonPiggyBank::FullText());
    EXPECT_EQ(ButtonPiggyBank::FullText(), "FULL");

    // Above the first threshold the fill at once is where the animated fill ends.
    Gems(650);
    // SetProcessGem draws from the remembered count. Above the first threshold the fill runs from
    // Rank1 to Rank2: (650 - 300) / (1000 - 300) = 0.5, not 650 / 1000.
    PiggyBankManager::GemCurrent = 650;
    button->SetProcessGem();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
    // Set below the stored 650 so that the animation has a distance to cover. It ends at the same
    // 0.5 and leaves the remembered count caught up.
    PiggyBankManager::GemCurrent = 600;
    button->PlaySetProcessGem();
    Pass(1);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
    EXPECT_EQ(PiggyBankManager::GemCurrent, 650);
    engine::Destroy(object);
}

TEST_F(PiggyBankTest, TheCountUpAndTheAnimatedFillFollowTheThresholds) {
    // Rank1 - 2 plus 5: 0.3 s up to the threshold with the label over Rank2, then 0.5 s between them.
    const auto plan = ButtonPiggyBank::FillPlan(kRank1 - 2, kRank1 + 3);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_FLOAT_EQ(plan[0].seconds, 0.3f);
    EXPECT_EQ(plan[0].to, kRank1);
    EXPECT_EQ(plan[0].over, kRank2);
    EXPECT_TRUE(plan[0].belowFirst);
    EXPECT_FLOAT_EQ(plan[1].seconds, 0.5f);
    EXPECT_FALSE(plan[1].belowFirst);
    // A step that stays under the first threshold is labelled over Rank1; one that starts exactly
    // on it, as in the next check, already counts towards Rank2.
    EXPECT_EQ(ButtonPiggyBank::FillPlan(10, 20).front().over, kRank1);
    EXPECT_EQ(ButtonPiggyBank::FillPlan(kRank1, kRank1 + 5).front().over, kRank2);

    auto* object = engine::GameObject::Create("Button");
    auto* button = object->AddComponent<ButtonPiggyBank>();
    auto* label = engine::GameObject::Create("Label", object)->AddComponent<engine::Text>();
    auto* added = engine::GameObject::Create("Added", object)->AddComponent<engine::Text>();
    button->txtGem = label;
    button->txtAddGem = added;
    struct Case {
        const char* name;
        int remembered, stored;
        const char* addedLabel;
    };
    // The added label is the stored count less the remembered one, even where the count-up starts
    // elsewhere: 40 - (-1) gives +41 though counting begins at 0, and 40 - 40 gives +0 though it
    // begins at 30.
    const Case cases[] = {
        {"from -1 counts from 0", -1, 40, "+41"},
        {"from an equal count counts from to - GemLevel1", 40, 40, "+0"},
        {"past the cap ends on FULL", kRank2 - 5, kRank2, "+5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gems(c.stored);
        PiggyBankManager::GemCurrent = c.remembered;
        button->PlayCountGemAnimation(false);
        // Two frames are enough to set the label and still catch the count on its way, between 30
        // and 39 for a stored 40.
        Frame();
        Frame();
        EXPECT_EQ(added->text(), c.addedLabel);
        if (c.remembered == c.stored) {
            EXPECT_LT(PiggyBankManager::GemCurrent, c.stored) << "it still counts up";
            EXPECT_GE(PiggyBankManager::GemCurrent, c.stored - 10);
        }
        // One second outlasts the count-up, after which the remembered count must equal the stored
        // one, or the next animation would start from a wrong number.
        Pass(1);
        EXPECT_EQ(PiggyBankManager::GemCurrent, c.stored);
        EXPECT_EQ(label->text(), c.stored >= kRank2 ? "FULL" : ButtonPiggyBank::Label(c.stored));
    }
    engine::Destroy(object);
}

TEST_F(PiggyBankTest, ARunningCountdownSchedulesTheBanksReminderAnHourBeforeItsEnd) {
    SetLevel(25);
    // One gem short of the threshold, so the win's 10 gems take the bank to 309 and arm Time1 the
    // way play does.
    Gems(kRank1 - 1);
    PiggyBankManager::AddGem();
    const game::ReminderInputs in = game::OnesignalManager::GatherInputs();
    EXPECT_EQ(in.piggyCountDown, kTime1);
    int piggy = 0;
    // The picker returns the low end of any random range, which makes the plan repeatable. The
    // bank's reminder falls at 259200 - 3600 = 255600 s.
    for (const game::PlannedReminder& r : game::ReminderSchedule::Plan(in, [](int lo, int) { return lo; }))
        if (r.number == game::LocalNotificationEnum::Piggy_Bank) {
            ++piggy;
            EXPECT_EQ(r.term, "PushLocal/Push28");
            EXPECT_DOUBLE_EQ(r.seconds, kTime1 - 3600);
        }
    EXPECT_EQ(piggy, 1);
}

TEST_F(PiggyBankTest, NoRowOneHidesTheBankAndGrantsNothing) {
    SetLevel(10);
    // An empty row has ID 0, so there is no row one to read thresholds or a product from. The 500
    // stored gems must survive both the purchase and the win below.
    row() = {};
    Gems(500);
    EXPECT_FALSE(PiggyBankManager::CanShowButton());
    EXPECT_FALSE(PiggyBankManager::CanShowButtonGamewin());
    EXPECT_FALSE(PiggyBankManager::CanBuyPiggyBank());
    const int gems = model().currency.CurrentGem();
    PiggyBankManager::SetPurchased(nullptr);
    PiggyBankManager::AddGem();
    EXPECT_EQ(model().currency.CurrentGem(), gems);
    EXPECT_EQ(PiggyBankManager::Gem(), 500);
}

// Adds what the popups need to the bank's fixture. The base SetUp goes first, so the row with its
// product id is in place by the time Init starts the store.
class PiggyBankPopupTest : public PiggyBankTest {
public:
    void SetUp() override {
        PiggyBankTest::SetUp();
        game::ConnectDB::LoadBoostData();
        Init();
        SetLevel(10);
    }
};

TEST_F(PiggyBankPopupTest, BuyBelowTheThresholdOpensTheInfoPopupAndStartsNoPurchase) {
    // One gem below Rank1, the largest count that cannot be bought yet; the press must lead to the
    // info popup without a store request.
    Gems(kRank1 - 1);
    opener().InitUIPiggyBank();
    Frame();
    auto* popup = game::PiggyBankController::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtGem->text(), std::to_string(kRank1 - 1));
    EXPECT_FALSE(popup->txtTimeCountdown->gameObject()->activeSelf()) << "no countdown stored";
    popup->btnBuy->Press();
    Frame();
    EXPECT_TRUE(store().requests().empty());
    EXPECT_NE(game::PiggyBankInfoController::Instance(), nullptr);
    Wait(1);
    testsupport::ShotNextFrame(
        "piggy_info_popup", [] { Frame(); }, 1920, 1080);
}

TEST_F(PiggyBankPopupTest, BuyGrantsTheStoredGemsAndHandsTheHideCallbackOnAfterTheRewards) {
    Gems(kRank1 + 40);
    PiggyBankManager::Time("600");
    int chained = 0;
    opener().InitUIPiggyBank(nullptr, {}, nullptr, [&] { ++chained; });
    Frame();
    auto* popup = game::PiggyBankController::Instance();
    ASSERT_NE(popup, nullptr);
    Pass(1);
    // The popup measures the whole bank: 340 / 1000 = 0.34. The map button's fill for the same
    // count would be (340 - 300) / 700, so the two scales must not be mixed.
    EXPECT_NEAR(popup->progress(), (kRank1 + 40.f) / kRank2, 1e-4) << "the progress runs in 0.7 s";
    testsupport::ShotNextFrame(
        "piggy_bank_popup", [] { Frame(); }, 1920, 1080);
    const int gems = model().currency.CurrentGem();
    store().OnNextPurchase(ScriptedStore::Outcome::Complete());
    popup->btnBuy->Press();
    Wait(0.2f);
    // The amount granted is the count in the bank, 340, and not a figure from the config row.
    EXPECT_EQ(model().currency.CurrentGem(), gems + kRank1 + 40);
    EXPECT_EQ(Int(PiggyBankManager::kPurchasedKey), 1);
    EXPECT_FLOAT_EQ(model().currency.TotalPurchases(), 4.99f);
    EXPECT_EQ(chained, 0) << "the chain waits for the reward popup";
    offertest::ClaimRewards([this](float s) { Wait(s); });
    EXPECT_EQ(chained, 1);
    EXPECT_FALSE(PiggyBankManager::CanShowButton()) << "a bought bank is not offered";
}

TEST_F(PiggyBankPopupTest, ALatePurchaseOfTheBanksProductIsGrantedByTheBank) {
    Gems(kRank1);
    const int gems = model().currency.CurrentGem();
    // No popup is open here. The product id finds its owner, and the grant takes the stored gems
    // and sets the purchase flag just as a press on Buy does.
    EXPECT_STREQ(game::OfferProducts::OwnerOf(kBundle), "PiggyBank");
    EXPECT_TRUE(game::OfferProducts::GrantByProductId(kBundle));
    EXPECT_EQ(model().currency.CurrentGem(), gems + kRank1);
    EXPECT_EQ(Int(PiggyBankManager::kPurchasedKey), 1);
}

}  // namespace
