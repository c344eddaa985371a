// The ad boosts of the upgrade screen (one per level, daily limits, the A/B switch and the rush, the
// values the level reads, the unlimited boosts shown taken) and the coins-for-an-ad panel.
#include <chrono>

#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/store/AdsFreeManager.h"
#include "game/upgrade/WatchToUpgrade.h"
#include "tests/game/upgrade/UpgradeScreenKit.h"

namespace {

using game::GameSetting;
using upgradetest::ScreenTest;

// These ids are what BtnAdsUpgrade and Boost take, and also what "AdsUpgrade" holds once a boost
// is taken, with 0 there for none. They must stay within 1 to 4, the range Offered walks.
constexpr int kNurseSpeed = 1, kDoctorSpeed = 2, kPatience = 3, kCoins = 4;

class AdsTest : public ScreenTest {
public:
    // Level 20 lies above the highest unlock level the tests mention, 12 for coins, so a boost
    // missing from the screen is missing for the reason under test. A test about levels or the
    // connection overrides these two afterwards.
    void SetUp() override {
        ScreenTest::SetUp();
        Level(20);  // every boost of the shipped table is unlocked
        upgradetest::Online(true);
    }
    // Watches the ad of boost `id` to its end.
    void Watch(int id) {
        // The ad is made ready before the press, since a press with no ad ready grants nothing.
        // The assertion then catches a press that asked for no ad; it leaves only this helper, so
        // the calling test goes on and fails at its own checks too.
        game::MaxController::SetRewardedAdReady(true);
        screen().BtnAdsUpgrade(id);
        ASSERT_TRUE(game::MaxController::CompleteRewardedAd());
        Wait(0.3f);
    }
    // A taken boost stays visible with its button switched off, so it is listed here as well.
    // Tests that need to tell taken from available also look at interactable(). The ids come out
    // in ascending order, which the expected lists rely on.
    std::vector<int> Offered() {
        std::vector<int> out;
        for (int id = 1; id <= 4; ++id)
            if (Shown(Boost(id))) out.push_back(id);
        return out;
    }
    // The end time is counted from the stable server time, not the device clock. A negative number
    // gives a time already past, as the expiry test uses.
    static std::string InFuture(int seconds) {
        return game::DateTimeUtils::ToStringFormatExact(game::TimeUtils::GetStableServerTime() +
                                                        std::chrono::seconds(seconds));
    }
    // A missing key reads as 0, so an expected 0 means "never written or still zero".
    static int Common(const char* key) { return model().common.GetInt(key, 0); }
};

TEST_F(AdsTest, OneBoostPerLevelAndItsValueReachesTheLevel) {
    ASSERT_NE(Open(), nullptr);
    // All four are checked first, so that the shorter list after the ad can only come from the
    // boost being taken.
    ASSERT_EQ(Offered(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Boost(kNurseSpeed)->txtMore->text(), "+20%");
    Watch(kNurseSpeed);
    // Taking one boost hides the other three and leaves the taken one on show with its button off.
    EXPECT_EQ(Offered(), (std::vector<int>{kNurseSpeed}));
    EXPECT_FALSE(Boost(kNurseSpeed)->button()->interactable());
    EXPECT_EQ(Common("AdsUpgrade"), kNurseSpeed);
    EXPECT_EQ(Common("CountAdsNurseSpeed"), 1);
    EXPECT_FLOAT_EQ(GameSetting::MoreAdsNurseSpeed, 20);
    // A second boost asks for no ad until the level starts.
    game::MaxController::requests.clear();
    // The request list was emptied just before this press, so the ad watched earlier cannot be
    // mistaken for a new request.
    screen().BtnAdsUpgrade(kDoctorSpeed);
    EXPECT_TRUE(game::MaxController::requests.empty());
    // Shown again before the level: still taken, the value kept.
    screen().OnHidePopup();
    Open();
    EXPECT_EQ(Offered(), (std::vector<int>{kNurseSpeed}));
    EXPECT_FLOAT_EQ(GameSetting::MoreAdsNurseSpeed, 20);
}

TEST_F(AdsTest, WithoutInternetTheWarningShowsAndNoAdIsAsked) {
    ASSERT_NE(Open(), nullptr);
    // The connection drops only after the screen is open, so it is the press itself that has to
    // notice it.
    upgradetest::Online(false);
    screen().BtnAdsUpgrade(kNurseSpeed);
    EXPECT_TRUE(game::MaxController::requests.empty());
    EXPECT_EQ(TopName(), "UIWarning");
    EXPECT_EQ(Common("AdsUpgrade"), 0);
}

TEST_F(AdsTest, TheCoinBoostWritesTheCoinsTheLevelEndAdds) {
    ASSERT_NE(Open(), nullptr);
    Watch(kCoins);
    EXPECT_FLOAT_EQ(GameSetting::MoreAdsCoinEarning, 100);
    // This counter's key starts with "Coint", unlike "CountAdsNurseSpeed". The text has to match
    // the key the game writes letter for letter, or the read falls back to 0.
    EXPECT_EQ(Common("CointAdsCoinEarning"), 1);
}

TEST_F(AdsTest, AnAdClosedEarlyOrNotReadyGrantsNothing) {
    ASSERT_NE(Open(), nullptr);
    // Two ways to get nothing are tried in turn: a press while no ad is ready, then a press that
    // does start an ad which is not watched to its end. Neither may leave a trace that the checks
    // below can see.
    screen().BtnAdsUpgrade(kPatience);  // no ad ready
    game::MaxController::SetRewardedAdReady(true);
    screen().BtnAdsUpgrade(kPatience);
    ASSERT_TRUE(game::MaxController::FailRewardedAd());
    Wait(0.3f);
    EXPECT_EQ(Common("AdsUpgrade"), 0);
    // The daily count must not move either, or an unfinished ad would use up one of the day's
    // views.
    EXPECT_EQ(Common("CointAdsCusPatience"), 0);
    EXPECT_EQ(Offered(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(AdsTest, ADailyLimitHidesTheBoostUntilTheNextDay) {
    // The counter is put straight at the limit, as if three ads had been watched today. The limit
    // belongs to one boost: doctor speed disappears while 1, 3 and 4 stay on offer.
    model().common.SetInt("CountAdsDoctorSpeed", 3);  // the shipped limit
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Offered(), (std::vector<int>{1, 3, 4}));
    screen().OnHidePopup();
    // A next-day time long past makes CheckResetNewDay treat the day as over and clear the
    // counter. The screen is hidden before and opened after, so that it works out its boosts again
    // from the cleared value.
    model().common.SetString("time_next_day", "2020/01/01 00:00:00");
    data().CheckResetNewDay();
    Open();
    EXPECT_EQ(Offered(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(AdsTest, BoostsUnlockByLevel) {
    // At level 9 the thresholds 6 and 8 are reached and 10 and 12 are not, which leaves boosts 1
    // and 2.
    Level(9);  // nurse speed from 6, doctor speed from 8, patience from 10, coins from 12
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Offered(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(screen().objButtonads->activeSelf());
    screen().OnHidePopup();
    // Level 5 is below even the first threshold, 6. With no boost left to show, the object that
    // holds the ad buttons is hidden as well.
    Level(5);
    Open();
    EXPECT_TRUE(Offered().empty());
    EXPECT_FALSE(screen().objButtonads->activeSelf());
}

// Either reason is enough alone to stop the offers: the switch at 0 without a rush, or the switch
// at 1 during a rush.
struct OffCase {
    int abSwitch;
    bool rush;
};

class AdsOffTest : public AdsTest, public ::testing::WithParamInterface<OffCase> {};

TEST_P(AdsOffTest, NoBoostIsOfferedYetARunningUnlimitedPatienceShowsTaken) {
    // Both settings are in place before Open, because the screen decides what to offer as it
    // shows.
    config().tableGameConfig.Control_ABTest_AdsUpgrade = GetParam().abSwitch;
    GameSetting::isEmergencyRush = GetParam().rush;
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Offered().empty());
    screen().OnHidePopup();
    // The unlimited patience has an hour left. It does not come from an ad, so it is shown and its
    // value of 10 applied even where ad boosts are off.
    model().currency.Patient_patience_infi(InFuture(3600));
    Open();
    EXPECT_EQ(Offered(), (std::vector<int>{kPatience}));
    EXPECT_FALSE(Boost(kPatience)->button()->interactable());
    EXPECT_FLOAT_EQ(GameSetting::MoreAdsCusPatience, 10);
}

INSTANTIATE_TEST_SUITE_P(SwitchAndRush, AdsOffTest, ::testing::Values(OffCase{0, false}, OffCase{1, true}));

// Each id in `taken` must also be in `offered`, since a taken boost is still on the screen. A
// value of 0 means the boost does not reach the level.
struct UnlimitedCase {
    bool nurse, patience;
    std::vector<int> taken;    // shown taken
    std::vector<int> offered;  // shown at all
    float nurseValue, patienceValue;
};

class UnlimitedTest : public AdsTest, public ::testing::WithParamInterface<UnlimitedCase> {};

// Each unlimited boost is shown and applied on its own, not only while the other also runs.
TEST_P(UnlimitedTest, EachUnlimitedBoostShowsTakenAndReachesTheLevel) {
    const UnlimitedCase& c = GetParam();
    if (c.nurse) model().currency.Move_Speed_infi(InFuture(600));
    if (c.patience) model().currency.Patient_patience_infi(InFuture(600));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Offered(), c.offered);
    // Only the taken boosts are checked for a dead button; the id is printed to tell which one
    // failed.
    for (int id : c.taken) EXPECT_FALSE(Boost(id)->button()->interactable()) << id;
    EXPECT_FLOAT_EQ(GameSetting::MoreAdsNurseSpeed, c.nurseValue);
    EXPECT_FLOAT_EQ(GameSetting::MoreAdsCusPatience, c.patienceValue);
}

// With one unlimited boost running, the other three remain on show beside it. With both running
// only those two are left, {1, 3}, and both values, 20 and 10, apply together.
INSTANTIATE_TEST_SUITE_P(Runs, UnlimitedTest,
                         ::testing::Values(UnlimitedCase{true, false, {1}, {1, 2, 3, 4}, 20, 0},
                                           UnlimitedCase{false, true, {3}, {1, 2, 3, 4}, 0, 10},
                                           UnlimitedCase{true, true, {1, 3}, {1, 3}, 20, 10}));

TEST_F(AdsTest, AnExpiredUnlimitedBoostIsOfferedAgain) {
    // The end time passed five seconds ago. The saved text is still there, so it is the comparison
    // with the present time that must free the button and bring the value back to 0.
    model().currency.Move_Speed_infi(InFuture(-5));
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Boost(kNurseSpeed)->button()->interactable());
    EXPECT_FLOAT_EQ(GameSetting::MoreAdsNurseSpeed, 0);
    EXPECT_EQ(game::UpgradeController::CountTime(""), -1);
    EXPECT_EQ(game::UpgradeController::CountTime("not a time"), -1);
}

// --- coins for an ad in the out-of-coins store ---

class WatchToUpgradeTest : public upgradetest::UpgradeTest {
public:
    // The panel is built by hand with just the parts it is given here. The organic and IAA rewards
    // differ, 50 against 80, so the coins shown tell which of the two was picked.
    void SetUp() override {
        UpgradeTest::SetUp();
        // The ad state is static and outlives a test, so it is cleared here and again in TearDown.
        game::MaxController::Reset();
        game::AdsFreeManager::limitAdsCoin = 3;
        game::AdsFreeManager::RewardCoinOganic = 50;
        game::AdsFreeManager::RewardCoinIAA = 80;
        game::AdsFreeManager::ConditionCoin = 30;
        game::GameSetting::_typeUser = game::TYPE_USER::IAA;
        upgradetest::Online(true);
        engine::GameObject* panel = engine::GameObject::Create("Watch", opener().canvasObject());
        watch = panel->AddComponent<game::WatchToUpgrade>();
        auto text = [panel](const char* name) {
            return engine::GameObject::Create(name, panel)->AddComponent<engine::Text>();
        };
        watch->txtSale = text("Sale");
        watch->txtCoin = text("Coin");
        engine::GameObject* button = engine::GameObject::Create("Convert", panel);
        // The image goes on the button's own object, because that is where the test looks for the
        // grey sprite.
        button->AddComponent<engine::Image>();
        watch->btnConvert = button->AddComponent<engine::Button>();
        watch->txtWatchAds = engine::GameObject::Create("Label", button)->AddComponent<game::TextStyle>();
        watch->btnDeActive = "Ui_upgrade_btn_watch_off";
    }
    void TearDown() override {
        game::MaxController::Reset();
        game::AdsFreeManager::limitAdsCoin = 0;
        UpgradeTest::TearDown();
    }
    // The press goes through the button's own click event, so the panel's handler is tested along
    // with the reward.
    void WatchOne() {
        game::MaxController::SetRewardedAdReady(true);
        watch->btnConvert->onClick.Emit();
        ASSERT_TRUE(game::MaxController::CompleteRewardedAd());
        Frame();
    }
    game::WatchToUpgrade* watch = nullptr;
};

TEST_F(WatchToUpgradeTest, EachViewPaysAndTheLimitingViewGreysTheButton) {
    Coins(0);
    // One view of the three is already used, so two remain. The first pays 80 and leaves the
    // button live at a count of 2; the second brings the coins to 160 and the count to 3, which
    // greys it.
    model().common.SetInt("UpgradeAdsCoinCount", 1);
    watch->SetUI();
    EXPECT_EQ(watch->txtCoin->text(), "80");
    WatchOne();
    EXPECT_EQ(Coins(), 80);
    EXPECT_TRUE(watch->btnConvert->interactable());
    WatchOne();
    EXPECT_EQ(Coins(), 160);
    EXPECT_EQ(model().common.GetInt("UpgradeAdsCoinCount", 0), 3);
    EXPECT_FALSE(watch->btnConvert->interactable());
    EXPECT_EQ(watch->btnConvert->gameObject()->GetComponent<engine::Image>()->sprite().name,
              "Ui_upgrade_btn_watch_off");
    EXPECT_EQ(watch->txtWatchAds->typeText, "ButtonGrey");
}

TEST_F(WatchToUpgradeTest, AnUnknownPlayerTypeGetsTheOrganicCoins) {
    // The value 9 is cast in to stand for a player type the panel does not know. It must fall back
    // to the organic 50, not to the 80 this fixture's IAA type would get.
    game::GameSetting::_typeUser = static_cast<game::TYPE_USER>(9);
    watch->SetUI();
    EXPECT_EQ(watch->txtCoin->text(), "50");
}

}  // namespace
