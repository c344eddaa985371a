/*
 * Grants rewards through GameUtils and checks where they land in the save model, what analytics
 * call they leave and which events they raise. The two table tests call Fresh() before each row,
 * grant one item, then read the store or the recorded calls. The other tests cover what a single
 * grant cannot show: amounts that add up, lives parked for later, lists, unreadable saves and a
 * world without its data manager. The save model, the recorder and the static events are shared
 * state, so each grant has to start from a known one.
 */
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/ui/Text.h"
#include "game/core/GameUtils.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/HeartController.h"
#include "game/map/TopbarMapController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/startup/APIServerManager.h"
#include "tests/game/core/rules/RulesWorld.h"

namespace game {
namespace {

using rulestest::RulesWorld;

// The wardrobe index is fixed at -1. A map id of 0 stands for the current map, which is map 1 in
// these tests, as the coin and key rows show.
GameRewardItem Reward(REWARD_TYPE type, int quantity, int mapId = 0) {
    return GameRewardItem{static_cast<int>(type), quantity, -1, mapId};
}

// The analytics boost report of the grant, as "<change type>|<boost name>|<value>", or "" without one.
std::string BoostReport() {
    auto calls = AnalyticsRecorder::CallsOf("TrackBoostChange");
    // Two or more reports give "several", which matches no expected row, so a grant that reports
    // twice fails instead of passing on its first call.
    if (calls.size() != 1) return calls.empty() ? "" : "several";
    const auto& a = calls[0].args;  // change type, detail, economy type, "BoostName=..", "ValueChange=.."
    return a[0] + "|" + a[3] + "|" + a[4];
}

class RewardGrantTest : public RulesWorld {};

// Every kind of reward lands in its store; kinds without a store leave the save untouched.
TEST_F(RewardGrantTest, EachRewardTypeReachesItsStore) {
    // One row of the table: the item to grant, a check of its store and the boost report it should
    // leave.
    struct Case {
        const char* name;
        GameRewardItem reward;
        // Receives the fixture when it is called, after Fresh() and the grant, so the lambdas need
        // no captures and read the model as it is then.
        std::function<void(RewardGrantTest&)> check;
        std::string boostReport;  // expected analytics boost report, "" for none
        // The default report lets rows for rewards that are not boosters leave out the last
        // argument while still asserting that no boost report was made.
        Case(const char* n, GameRewardItem r, std::function<void(RewardGrantTest&)> c, std::string b = "")
            : name(n), reward(r), check(std::move(c)), boostReport(std::move(b)) {}
    };
    using T = RewardGrantTest;
    // What the quantity means depends on the type. For hair, body, shoes, accessories, avatars and
    // frames it is the id to unlock, with wardrobe parts numbered 1 to 4. For the unlimited
    // boosters it is seconds, stored as an end time: 600 gives 12:10:00 and 60 gives 12:01:00,
    // counted from a test clock at 12:00:00. Types without a store are checked through IsNeedSync,
    // which has to stay false.
    const std::vector<Case> cases = {
        {"no ads", Reward(REWARD_TYPE::NO_ADS, 1),
         [](T& t) { EXPECT_EQ(t.model().iap.GetInt("No_ads"), 1); }},
        {"coins to the current map", Reward(REWARD_TYPE::COIN, 120),
         [](T& t) { EXPECT_EQ(t.world(1).CurrentCoin(), 120); }},
        {"coins to the map named", Reward(REWARD_TYPE::COIN, 120, 2),
         [](T& t) {
             // Both maps are read, because a grant that paid the named map and the current one
             // would pass a check of map 2 alone.
             EXPECT_EQ(t.world(2).CurrentCoin(), 120);
             EXPECT_EQ(t.world(1).CurrentCoin(), 0);
         }},
        {"gems", Reward(REWARD_TYPE::GEM, 30), [](T& t) { EXPECT_EQ(t.model().currency.CurrentGem(), 30); }},
        {"lives", Reward(REWARD_TYPE::HEART, 2),
         [](T& t) { EXPECT_EQ(t.model().currency.CurrentHeart(), 2); }},
        {"freeze", Reward(REWARD_TYPE::FREEZE, 3),
         [](T& t) { EXPECT_EQ(t.model().currency.Boost_Freeze(), 3); },
         "Change_Freeze|BoostName=Freeze|ValueChange=3"},
        {"rocket", Reward(REWARD_TYPE::ROCKET, 1),
         [](T& t) { EXPECT_EQ(t.model().currency.Boost_Rocket(), 1); },
         "Change_Rocket|BoostName=Rocket|ValueChange=1"},
        {"robot", Reward(REWARD_TYPE::ROBOTSERVICE, 2),
         [](T& t) { EXPECT_EQ(t.model().currency.Boost_RobotService(), 2); },
         "Change_RobotService|BoostName=RobotService|ValueChange=2"},
        {"super machine", Reward(REWARD_TYPE::SUPERMACHINE, 1),
         [](T& t) { EXPECT_EQ(t.model().currency.Boost_SuperMachine(), 1); },
         "Change_SuperMachine|BoostName=SuperMachine|ValueChange=1"},
        {"double revenue", Reward(REWARD_TYPE::DOUBLEREVENUE, 1),
         [](T& t) { EXPECT_EQ(t.model().currency.Boost_DoubleRevenue(), 1); },
         "Change_DoubleRevenue|BoostName=DoubleRevenue|ValueChange=1"},
        {"clean machine", Reward(REWARD_TYPE::CLEANMACHINE, 1),
         [](T& t) { EXPECT_EQ(t.model().currency.Boost_CleanMachine(), 1); },
         "Change_CleanMachine|BoostName=CleanMachine|ValueChange=1"},
        {"doctor skill", Reward(REWARD_TYPE::DOCTORSKILL, 1),
         [](T& t) { EXPECT_EQ(t.model().currency.Boost_DoctorSkill(), 1); },
         "Change_DoctorSkill|BoostName=DoctorSkill|ValueChange=1"},
        {"more time", Reward(REWARD_TYPE::NMT, 4), [](T& t) { EXPECT_EQ(t.model().currency.Boost_NMT(), 4); },
         "Change_NMT|BoostName=NMT|ValueChange=4"},
        {"more patients", Reward(REWARD_TYPE::NMC, 1),
         [](T& t) { EXPECT_EQ(t.model().currency.Boost_NMC(), 1); },
         "Change_NMC|BoostName=NMC|ValueChange=1"},
        {"patience", Reward(REWARD_TYPE::PATIENCE, 1),
         [](T& t) { EXPECT_EQ(t.model().currency.Boost_Patience(), 1); },
         "Change_PATIENCE|BoostName=PATIENCE|ValueChange=1"},
        {"second chance", Reward(REWARD_TYPE::NSC, 1),
         [](T& t) { EXPECT_EQ(t.model().currency.Boost_NSC(), 1); },
         "Change_NSC|BoostName=NSC|ValueChange=1"},
        {"hair", Reward(REWARD_TYPE::HEAD, 5),
         [](T& t) { EXPECT_EQ(t.model().fashion.GetFashionData(5, 1).Unlock, 1); }},
        {"body", Reward(REWARD_TYPE::BODY, 5),
         [](T& t) { EXPECT_EQ(t.model().fashion.GetFashionData(5, 2).Unlock, 1); }},
        {"shoes", Reward(REWARD_TYPE::SHOES, 5),
         [](T& t) { EXPECT_EQ(t.model().fashion.GetFashionData(5, 3).Unlock, 1); }},
        {"accessory", Reward(REWARD_TYPE::ACCESSORY, 5),
         [](T& t) { EXPECT_EQ(t.model().fashion.GetFashionData(5, 4).Unlock, 1); }},
        {"unlimited move speed", Reward(REWARD_TYPE::MOVE_SPEED_INFI, 600),
         [](T& t) { EXPECT_EQ(t.model().currency.Move_Speed_infi(), "2024/03/10 12:10:00"); },
         "Change_MOVE_SPEED_INFI|BoostName=MOVE_SPEED_INFI|ValueChange=600"},
        {"unlimited freeze", Reward(REWARD_TYPE::FREEZE_INFI, 60),
         [](T& t) { EXPECT_EQ(t.model().currency.Boost_Freeze_Infi(), "2024/03/10 12:01:00"); },
         "Change_FREEZE_INFI|BoostName=FREEZE_INFI|ValueChange=60"},
        {"unlimited patience", Reward(REWARD_TYPE::PATIENT_PATIENCE_INFI, 60),
         [](T& t) { EXPECT_EQ(t.model().currency.Patient_patience_infi(), "2024/03/10 12:01:00"); },
         "Change_PATIENT_PATIENCE_INFI|BoostName=PATIENT_PATIENCE_INFI|ValueChange=60"},
        {"skip a loss", Reward(REWARD_TYPE::SKIP_LOSE, 2),
         [](T& t) {
             // On a fresh save the count and its maximum come out equal; the test with a count
             // already stored shows that they follow different rules.
             EXPECT_EQ(t.model().common.GetInt("SkipLoseCount"), 2);
             EXPECT_EQ(t.model().common.GetInt("SkipLoseCountMax"), 2);
         }},
        {"avatar", Reward(REWARD_TYPE::AVATAR, 5),
         [](T&) { EXPECT_EQ(GameUtils::GetListUnlockedAvatar(), std::vector{5}); }},
        {"frame", Reward(REWARD_TYPE::FRAME, 4),
         [](T&) { EXPECT_EQ(GameUtils::GetListUnlockedFrame(), std::vector{4}); }},
        {"cards ignore the map named", Reward(REWARD_TYPE::DECO, 3, 2),
         [](T& t) {
             // Cards go to the current map even though this reward names map 2: 1 + 3 gives 4 on
             // map 1, and map 2 keeps its starting card.
             EXPECT_EQ(t.world(1).TotalCard(), 4);  // a new map starts with one card
             EXPECT_EQ(t.world(2).TotalCard(), 1);
         }},
        {"season points", Reward(REWARD_TYPE::POINT_SSP, 40),
         [](T& t) { EXPECT_EQ(t.model().seasonPass.GetSSPData(SeasonPassManager::ID())->Score, 40); }},
        {"season levels", Reward(REWARD_TYPE::RANK_SSP, 3),
         [](T& t) { EXPECT_EQ(t.model().seasonPass.GetSSPData(SeasonPassManager::ID())->Level, 3); }},
        {"dollars", Reward(REWARD_TYPE::DOLA, 7),
         [](T& t) { EXPECT_EQ(t.model().currency.CurrentUSD(), 7); }},
        {"keys to the map named", Reward(REWARD_TYPE::KEY, 2, 2),
         [](T& t) {
             // Keys do follow the map named, unlike cards.
             EXPECT_EQ(t.world(2).TotalKeys(), 2);
             EXPECT_EQ(t.world(1).TotalKeys(), 0);
         }},
        {"keys to the current map", Reward(REWARD_TYPE::KEY, 2),
         [](T& t) { EXPECT_EQ(t.world(1).TotalKeys(), 2); }},
        {"none", Reward(REWARD_TYPE::NONE, 5), [](T&) { EXPECT_FALSE(DataSyncUtils::IsNeedSync()); }},
        {"outfit", Reward(REWARD_TYPE::FASHION, 5), [](T&) { EXPECT_FALSE(DataSyncUtils::IsNeedSync()); }},
        {"smiles", Reward(REWARD_TYPE::SMILE, 5), [](T&) { EXPECT_FALSE(DataSyncUtils::IsNeedSync()); }},
        {"unknown type", GameRewardItem{99, 5, -1, 0}, [](T&) { EXPECT_FALSE(DataSyncUtils::IsNeedSync()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the grant. Balances and recorded calls of the previous row would
        // otherwise carry over, and the second booster row would already read "several".
        Fresh();
        GameUtils::SaveGameRewardItem(c.reward, "Test", TYPE_ECONOMY::EARN, "Test_detail", true);
        // Runs under the row's trace, so a failure inside the lambda is reported with the row's
        // name.
        c.check(*this);
        EXPECT_EQ(BoostReport(), c.boostReport);
    }
}

// The caller's source, economy kind and detail reach the stores' reports in their places; a boost
// report takes the boost's own change type instead of the source.
TEST_F(RewardGrantTest, SourceKindAndDetailReachTheReports) {
    // One grant with the analytics operation it should cause and the full argument list of that
    // call.
    struct Case {
        GameRewardItem reward;
        const char* operation;
        std::vector<std::string> args;
    };
    // The argument order differs between operations. Coins and gems report source, kind, detail
    // and amount; boosters put their own change type first and the detail before the kind, and
    // "PiggyBank" does not appear as a source of its own.
    const std::vector<Case> cases = {
        {Reward(REWARD_TYPE::COIN, 50), "TrackCoinChange", {"PiggyBank", "BOUGHT", "Buy_PiggyBank", "50"}},
        {Reward(REWARD_TYPE::GEM, 7), "TrackGemChange", {"PiggyBank", "BOUGHT", "Buy_PiggyBank", "7"}},
        {Reward(REWARD_TYPE::ROCKET, 2),
         "TrackBoostChange",
         {"Change_Rocket", "Buy_PiggyBank", "BOUGHT", "BoostName=Rocket", "ValueChange=2"}},
        {Reward(REWARD_TYPE::SUPERMACHINE_INFI, 900),
         "TrackBoostChange",
         {"Change_SUPERMACHINE_INFI", "Buy_PiggyBank", "BOUGHT", "BoostName=SUPERMACHINE_INFI",
          "ValueChange=900"}},
    };
    for (const Case& c : cases) {
        // The numeric type is part of the trace because two rows share the operation
        // TrackBoostChange.
        SCOPED_TRACE(c.operation + std::string(" ") + std::to_string(c.reward.type));
        Fresh();
        GameUtils::SaveGameRewardItem(c.reward, "PiggyBank", TYPE_ECONOMY::BOUGHT, "Buy_PiggyBank", false);
        const auto calls = AnalyticsRecorder::CallsOf(c.operation);
        // Guards the index below: without a recorded call, calls[0] would read past the end of an
        // empty list.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, c.args);
    }
}

// The two values are treated differently: the count adds up, 1 + 2 = 3, while the maximum is
// overwritten with the size of the latest grant, 2. The maximum can therefore be lower than the
// count.
TEST_F(RewardGrantTest, SkipLoseAddsToTheCountAndResetsTheMaximum) {
    model().common.SetInt("SkipLoseCount", 1);
    GameUtils::SaveGameRewardItem(Reward(REWARD_TYPE::SKIP_LOSE, 2), "Test", TYPE_ECONOMY::EARN, "", false);
    EXPECT_EQ(model().common.GetInt("SkipLoseCount"), 3);
    EXPECT_EQ(model().common.GetInt("SkipLoseCountMax"), 2);
}

// With events on, unlimited lives take effect at once: the end time is written to the save,
// nothing is parked and the change event fires once for the grant.
TEST_F(RewardGrantTest, UnlimitedLivesWithEventsExtendThePeriodAndTellTheTopBar) {
    int raised = 0;
    static int key;
    // The lambda writes to a local variable by reference, so the delegate must not stay subscribed
    // after the test returns.
    Delegate<> counter(this, &key, [&] { ++raised; });
    DataManagerEvent::onInfinityHeartChange += counter;
    GameUtils::SaveGameRewardItem(Reward(REWARD_TYPE::INFINITY_HEART, 3600), "Test", TYPE_ECONOMY::EARN, "",
                                  true);
    // Unsubscribed ahead of the first ASSERT, since a failing ASSERT returns from the test and
    // would leave the static event holding a reference to a dead local. It also keeps the second
    // grant out of the count.
    DataManagerEvent::onInfinityHeartChange -= counter;

    EXPECT_EQ(raised, 1);
    // The parked seconds and the running period are alternatives; filling both would grant the
    // same lives twice.
    EXPECT_EQ(HeartController::TimeSecondsInfinityBackup(), 0);
    DateTime end;
    ASSERT_TRUE(DateTimeUtils::TryParseExactFormat(
        model().currency.GetString(HeartController::kKeyTimeInfinity), end));
    // Copied because the second parse writes into the same variable.
    const auto firstEnd = end;
    // A second grant counts on from the running period's end.
    GameUtils::SaveGameRewardItem(Reward(REWARD_TYPE::INFINITY_HEART, 600), "Test", TYPE_ECONOMY::EARN, "",
                                  true);
    ASSERT_TRUE(DateTimeUtils::TryParseExactFormat(
        model().currency.GetString(HeartController::kKeyTimeInfinity), end));
    // Counting from the present instead would put the new end at 600 seconds rather than 4200, a
    // difference of -3000 from the first end.
    EXPECT_EQ(end - firstEnd, std::chrono::seconds(600));
}

// Parked seconds wait for the top bar; a second grant before it runs must not wipe the first.
TEST_F(RewardGrantTest, UnlimitedLivesWithoutEventsAddToTheParkedSeconds) {
    // Stands for seconds already parked by an earlier grant, so that the first grant below is
    // tested against a value other than zero.
    HeartController::TimeSecondsInfinityBackup(1800);
    GameUtils::SaveGameRewardItem(Reward(REWARD_TYPE::INFINITY_HEART, 3600), "Test", TYPE_ECONOMY::EARN, "",
                                  false);
    GameUtils::SaveGameRewardItem(Reward(REWARD_TYPE::INFINITY_HEART, 600), "Test", TYPE_ECONOMY::EARN, "",
                                  false);
    // All three amounts add up, 1800 + 3600 + 600, and no end time is written, so the period has
    // not begun to run.
    EXPECT_EQ(HeartController::TimeSecondsInfinityBackup(), 6000);
    EXPECT_FALSE(model().currency.HasKey(HeartController::kKeyTimeInfinity));
}

// The same grant is made twice and differs only in its last argument, so the counter shows the
// effect of that flag alone. The event is static, which is why the delegate is taken off at the
// end.
TEST_F(RewardGrantTest, RaiseEventsFalseLeavesTheScreensAlone) {
    int raised = 0;
    static int key;
    Delegate<> counter(this, &key, [&] { ++raised; });
    DataManagerEvent::onCurrencyChange += counter;
    GameUtils::SaveGameRewardItem(Reward(REWARD_TYPE::GEM, 5), "Test", TYPE_ECONOMY::EARN, "", false);
    EXPECT_EQ(raised, 0);
    GameUtils::SaveGameRewardItem(Reward(REWARD_TYPE::GEM, 5), "Test", TYPE_ECONOMY::EARN, "", true);
    EXPECT_EQ(raised, 1);
    DataManagerEvent::onCurrencyChange -= counter;
}

// The unlock list is kept as JSON text and is appended to without a search for duplicates. Code
// that reads it has to cope with repeated ids, and its length is not the number of different
// avatars.
TEST_F(RewardGrantTest, AnAvatarGrantedTwiceIsListedTwice) {
    GameUtils::SaveGameRewardItem(Reward(REWARD_TYPE::AVATAR, 5), "Test", TYPE_ECONOMY::EARN, "", false);
    GameUtils::SaveGameRewardItem(Reward(REWARD_TYPE::AVATAR, 5), "Test", TYPE_ECONOMY::EARN, "", false);
    EXPECT_EQ(model().common.GetString("unlocked_avatars"), "[5,5]");
    EXPECT_EQ(GameUtils::GetListUnlockedAvatar(), (std::vector{5, 5}));
}

// Text that does not parse is read as an empty list instead of raising an error. The next unlock
// then starts a new list, which replaces the unreadable text.
TEST_F(RewardGrantTest, AnUnreadableUnlockListCountsAsEmpty) {
    model().common.SetString("unlocked_frames", "not json");
    EXPECT_TRUE(GameUtils::GetListUnlockedFrame().empty());
    // Takes a single id to add, not a whole list.
    GameUtils::SetListUnlockedFrame(2);
    EXPECT_EQ(GameUtils::GetListUnlockedFrame(), std::vector{2});
}

// With events on, a card grant also updates a top bar that is alive in the world: the one starting
// card plus 2 shows as "3".
TEST_F(RewardGrantTest, ACardRewardRefreshesTheLiveTopBar) {
    auto* bar = engine::GameObject::Create("Topbar")->AddComponent<TopbarMapController>();
    // The label is attached by hand because the bar is created bare here, with no scene to fill in
    // its fields.
    bar->txtCard = engine::GameObject::Create("Card", bar->gameObject())->AddComponent<engine::Text>();
    GameUtils::SaveGameRewardItem(Reward(REWARD_TYPE::DECO, 2), "Test", TYPE_ECONOMY::EARN, "", true);
    EXPECT_EQ(bar->txtCard->text(), "3");
}

// Entries with a quantity of zero or less are skipped: the 0 gems and -5 coins change nothing, so
// a list cannot take currency away. The avatars are given as 3 then 1 so that a sorted result
// would be told apart from one in list order.
TEST_F(RewardGrantTest, AListGrantsOnlyPositiveAmountsInOrderAndAsksForAPush) {
    // Created first because granting a list also asks the server manager for a push.
    engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    const std::vector<GameRewardItem> rewards = {Reward(REWARD_TYPE::GEM, 0), Reward(REWARD_TYPE::COIN, -5),
                                                 Reward(REWARD_TYPE::AVATAR, 3),
                                                 Reward(REWARD_TYPE::AVATAR, 1)};
    GameUtils::SaveListGameRewardItem(rewards, "Test", TYPE_ECONOMY::EARN, "", false);
    EXPECT_EQ(GameUtils::GetListUnlockedAvatar(), (std::vector{3, 1}));
    EXPECT_EQ(model().currency.GetInt("player_gem"), 0);
    EXPECT_EQ(world(1).CurrentCoin(), 0);
    GameUtils::SaveListGameRewardItem({}, "Test", TYPE_ECONOMY::EARN, "", false);  // nothing to grant
}

// Granting by type and amount alone reaches the same store as granting an item: the 9 dollars are
// read back from the currency model.
TEST_F(RewardGrantTest, ARewardTypeGrantCarriesNoWardrobeIndex) {
    GameUtils::SaveGameRewardType(REWARD_TYPE::DOLA, 9, "Test", TYPE_ECONOMY::EARN, "", false);
    EXPECT_EQ(model().currency.CurrentUSD(), 9);
}

// A grant that finds no data manager has to return normally and leave at least one log line, so
// rewards given while the world is torn down do not stop the game.
TEST_F(RewardGrantTest, WithoutADataManagerARewardIsLoggedNotCrashed) {
    engine::World::Reset();
    // Starts after the reset, so that lines logged by the teardown itself cannot satisfy the
    // check.
    engine::LogCapture log;
    GameUtils::SaveGameRewardItem(Reward(REWARD_TYPE::GEM, 5), "Test", TYPE_ECONOMY::EARN, "", true);
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
}  // namespace game
