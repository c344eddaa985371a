// The first analytics layer: each event's keys in order as the service receives them, the economy
// reports' rules, the gates, the counters and the start-up's "first_open".
#include <gtest/gtest.h>

#include <functional>

#include "engine/io/Prefs.h"
#include "engine/social/Social.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/startup/APIServerManager.h"
#include "tests/game/services/ServicesWorld.h"

namespace {

using game::ByteBrewTracking;
using game::TYPE_ECONOMY;
using servicestest::Keys;
using servicestest::KeysOf;
using servicestest::ValueOf;

// Sends reports through the analytics layer and compares what a recording first service received:
// event names, keys in order and single values. A test sets the wallet, the game mode or the
// player's country, calls a tracking method and picks the events out by name. Recorded events pile
// up during a test, so tests that need a fresh count clear the list between steps.
class EventLayerTest : public servicestest::ServicesWorld {
protected:
    ByteBrewTracking& layer() { return *ByteBrewTracking::Instance(); }
    void Gems(int balance) { data->m_DataCurrency().CurrentGem(balance); }
    // A race whose button shows, as the schedule and the version file leave it.
    static void RaceOpen() {
        // The manager is created only when there is none, so a second call does not add another to
        // the scene.
        if (!game::GameConfigManager::Instance())
            engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
        game::GameSetting::Open_event_Racing = 1;
        racingstage::Stage(4, true);
    }
};

TEST_F(EventLayerTest, EachEventCarriesItsKeysInOrder) {
    // Names are compared letter by letter, so "ValueBefor" has to stay spelled as the layer sends
    // it.
    const Keys change{"ChangeType",  "Type",  "Definition", "ValueBefor", "ValueAfter",
                      "ValueChange", "Level", "Hospital",   "WorldMap",   "User_id"};
    const Keys level{"Level", "Hospital", "WorldMap", "ModeLevel", "StateLevel", "User_id"};
    const Keys buy{"PopupName", "Type", "ProductId", "Level", "Hospital", "WorldMap", "User_id"};
    // Each row pairs an event name with the game call that should cause it and the exact key list,
    // order included.
    struct Case {
        const char* event;
        std::function<void(game::DataManager&)> send;
        Keys keys;
    };
    // The two economy events name their fourth key after the kind of change: EARN sends "Earned"
    // and BOUGHTGEM sends "BoughtGem". The gem and coin changes go through the data manager, the
    // way the game makes them, not straight to the layer.
    const Case cases[] = {
        {"GemChange",
         [](game::DataManager& d) { d.m_DataCurrency().AddGem(5, TYPE_ECONOMY::EARN, "Shop", "x", false); },
         change},
        {"CoinChange",
         [](game::DataManager& d) { d.AddWorldmapCoin(1, 7, "Level", "Win", TYPE_ECONOMY::EARN, false); },
         change},
        {"GemEconomy",
         [](game::DataManager&) { ByteBrewTracking::GemEconomy(3, 5, TYPE_ECONOMY::EARN, "Shop"); },
         {"AppVersion", "Level", "User_ID", "Earned", "Resources"}},
        {"CoinEconomy",
         [](game::DataManager&) { ByteBrewTracking::CoinEconomy(3, 5, TYPE_ECONOMY::BOUGHTGEM, "Convert"); },
         {"AppVersion", "Level", "User_ID", "BoughtGem", "Resources"}},
        {"Level", [](game::DataManager&) { ByteBrewTracking::TrackLevelStart(); }, level},
        {"LevelWhenOpenEvent",
         [](game::DataManager&) {
             // The same level start as in the row before, but with the race open it is also looked
             // for under another event name, with the same keys.
             RaceOpen();
             ByteBrewTracking::TrackLevelStart();
         },
         level},
        {"CompleteAdsReward",
         [](game::DataManager&) { ByteBrewTracking::TrackAdsRewardComplete(nullptr, "AdsGamewin"); },
         {"Level", "Hospital", "WorldMap", "Location", "TotalAds", "User_id"}},
        {"IAP_CLICK_BUY",
         [](game::DataManager&) { ByteBrewTracking::TrackIAPClickBuy("NoAds", 0, "noads01"); }, buy},
        {"IAP_CLICK_BUY_WHEN_EVENT_RACING_OPEN",
         [](game::DataManager&) {
             // As with the level start, an open race brings a second event name for the click,
             // carrying the same keys.
             RaceOpen();
             ByteBrewTracking::TrackIAPClickBuy("NoAds", 0, "noads01");
         },
         buy},
        {"LevelMinigame",
         [](game::DataManager&) { ByteBrewTracking::TrackLevelMiniComplete({}); },
         {"LevelMinigame", "WorldMap", "StateLevel", "User_id"}},
        {"TimeOpenGameToMap",
         [](game::DataManager&) { ByteBrewTracking::TrackTimeOpenGameToMap(0); },
         {"Internet", "Time"}},
        {"Tutorials1",
         [](game::DataManager&) { game::MyFirebaseTracking::TrackTutorial("2", "TutorialLevel1", "0"); },
         {"Level", "Hospital", "User_id", "step_id", "step_name", "tutorial_type"}},
        {"UserPayment",
         [](game::DataManager&) {
             // The caller passes its own "User_ID" and the layer appends "User_id", so the
             // expected list ends with both.
             ByteBrewTracking::CustomEventTracking("UserPayment", {{"Payment", "1"},
                                                                   {"TimePayment", "2024/03/10 12:00:00"},
                                                                   {"Price", "0.99"},
                                                                   {"productID", "gem01"},
                                                                   {"Hospital", "1"},
                                                                   {"User_ID", "0"}});
         },
         {"Payment", "TimePayment", "Price", "productID", "Hospital", "User_ID", "User_id"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        firstService->events.clear();
        // Closes a race opened by an earlier row, which would otherwise change the events of the
        // rows after it.
        racingstage::Clear();
        c.send(*data);
        const auto sent = First(c.event);
        // Must stop the test on failure, because the first entry is read on the next line.
        ASSERT_EQ(sent.size(), 1u) << "sent once";
        EXPECT_EQ(KeysOf(sent[0].params), c.keys);
    }
}

TEST_F(EventLayerTest, EconomyReportsFollowTheirZeroRules) {
    Gems(10);
    // The last argument is the amount. For gems, 0 drops both the change event and the economy
    // report.
    layer().TrackGemChange("Shop", TYPE_ECONOMY::EARN, "x", 0);
    EXPECT_TRUE(First("GemChange").empty());
    EXPECT_TRUE(First("GemEconomy").empty()) << "a gem change of 0 sends nothing";

    layer().TrackCoinChange("Shop", TYPE_ECONOMY::SPENT, "x", 0);
    ASSERT_EQ(First("CoinChange").size(), 1u);
    ASSERT_EQ(First("CoinEconomy").size(), 1u) << "a coin change of 0 still reports";
    // With an amount of 0 the report goes out without its amount and resource keys, leaving three
    // of the usual five.
    EXPECT_EQ(KeysOf(First("CoinEconomy")[0].params), (Keys{"AppVersion", "Level", "User_ID"}));

    // Called directly, a balance report is sent even for 0, as an empty wallet is worth knowing.
    ByteBrewTracking::GemEconomy(4, 0, TYPE_ECONOMY::BALANCE, "");
    const auto balance = First("GemEconomy");
    ASSERT_EQ(balance.size(), 1u);
    EXPECT_EQ(ValueOf(balance[0].params, "Balance"), "0");

    layer().TrackGemChange("Shop", TYPE_ECONOMY::SPENT, "Booster", -3);
    const auto spent = First("GemChange");
    ASSERT_EQ(spent.size(), 1u);
    // The wallet already holds the new balance when the change is tracked, so the old one is
    // worked out backwards: 10 - (-3) = 13.
    EXPECT_EQ(ValueOf(spent[0].params, "ValueBefor"), "13");
    EXPECT_EQ(ValueOf(spent[0].params, "ValueAfter"), "10");
    // The last entry is taken because the balance report above is still in the list.
    EXPECT_EQ(ValueOf(First("GemEconomy").back().params, "Spent"), "-3");
}

TEST_F(EventLayerTest, EndlessModesReplaceOrSilenceTheirReports) {
    Gems(10);
    game::GameSetting::isMiniEndLess = true;
    layer().TrackGemChange("Shop", TYPE_ECONOMY::EARN, "x", 4);
    ASSERT_EQ(First("GemChange").size(), 1u);
    // In this mode the caller's "Shop" is replaced by fixed texts, which are spelled differently
    // in the two events.
    EXPECT_EQ(ValueOf(First("GemChange")[0].params, "ChangeType"), "MinigameEndles");
    EXPECT_EQ(ValueOf(First("GemEconomy")[0].params, "Resources"), "MinigameEndless");
    // The wallet holds 10 after a gain of 4, so the value sent is 10 - 4 = 6.
    EXPECT_EQ(ValueOf(First("Minigame_TimeUp")[0].params, "Gempent"), "6");
    ByteBrewTracking::TrackLevelStart();
    EXPECT_EQ(ValueOf(First("Level")[0].params, "StateLevel"), "Started_MinigameEndless");
    // The level start still sends its event in this mode, but no progression report goes with it.
    EXPECT_TRUE(firstService->progressions.empty());

    // The two endless flags are separate. The first is switched off so that only the second one's
    // rules are seen below.
    game::GameSetting::isMiniEndLess = false;
    game::GameSetting::IsEndLess = true;
    firstService->events.clear();
    layer().TrackGemChange("Shop", TYPE_ECONOMY::EARN, "x", 4);
    layer().TrackCoinChange("Shop", TYPE_ECONOMY::EARN, "x", 4);
    // Only the economy reports fall silent in this mode; the change event itself is still sent.
    EXPECT_EQ(First("GemChange").size(), 1u);
    EXPECT_TRUE(First("GemEconomy").empty()) << "a hospital's endless level has no economy reports";
    EXPECT_TRUE(First("CoinEconomy").empty());
}

TEST_F(EventLayerTest, ThePurchaseGateBlocksShowClickAndSuccessByCountryCode) {
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    // Either condition closes the gate by itself: the tester flag with a US code, or the QA
    // country code without the flag.
    const Case cases[] = {
        {"tester", [] { game::GameSetting::isUserTest = true; }},
        {"QA country",
         [] { game::DataLoginUtils::PlayerCountryCode(game::APIServerManager::QACountryCode); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        firstService->events.clear();
        secondService->Join();
        // Each row starts from an ordinary US player, and only then applies its own condition; the
        // other way round these lines would wipe it out.
        game::GameSetting::isUserTest = false;
        game::DataLoginUtils::PlayerCountryCode("US");
        c.set();
        layer().TrackIAPPopupShow("NoAds", 0, "Map");
        ByteBrewTracking::TrackIAPClickBuy("NoAds", 0, "noads01");
        ByteBrewTracking::TrackIAPClickBuySuccess("NoAds", 0, "noads01");
        ByteBrewTracking::TrackIAPClickBuyFail("NoAds", 0, "noads01", "cancelled");
        ByteBrewTracking::TrackIAPPopupClose("NoAds", 0, "Map");
        std::vector<std::string> names;
        for (const auto& e : firstService->events) names.push_back(e.name);
        // Five reports were made and two arrive. Comparing the whole list proves that show, click
        // and success were held back, and that failure and close are not gated.
        EXPECT_EQ(names, (std::vector<std::string>{"IAP_BUY_RESULT_FAIL", "IAP_POPUP_CLOSE"}));
    }
    // The counter-check: the same click from an ordinary player does arrive, so the silence above
    // came from the gate.
    game::DataLoginUtils::PlayerCountryCode("US");
    game::GameSetting::isUserTest = false;
    firstService->events.clear();
    ByteBrewTracking::TrackIAPClickBuy("NoAds", 0, "noads01");
    EXPECT_EQ(First("IAP_CLICK_BUY").size(), 1u) << "a player elsewhere is reported";
}

TEST_F(EventLayerTest, BeforeTheServiceStartsOnlyTheExceptionsGetThrough) {
    // From here on the service counts as not started, yet it still records whatever the layer lets
    // through.
    firstService->SetReady(false);
    Gems(10);
    layer().TrackGemChange("Shop", TYPE_ECONOMY::EARN, "x", 4);
    layer().TrackCoinChange("Shop", TYPE_ECONOMY::EARN, "x", 4);
    ByteBrewTracking::TrackLevelStart();
    ByteBrewTracking::CustomEventTracking("StartLoadMap", {});
    game::MyFirebaseTracking::TrackTutorial("1", "TutorialLevel1", "0");
    std::vector<std::string> names;
    for (const auto& e : firstService->events) names.push_back(e.name);
    // The gem reports, the level start and the custom event are dropped, not kept for later. The
    // coin reports and the tutorial step pass, the economy report ahead of the change event.
    EXPECT_EQ(names, (std::vector<std::string>{"CoinEconomy", "CoinChange", "Tutorials1"}));
}

TEST_F(EventLayerTest, AdCountersStartAtOneEachRunAndStoreTheirCount) {
    engine::Prefs::SetInt("totalAdsReward", 0);  // as every start sets it
    ByteBrewTracking::TrackAdsRewardComplete(nullptr, "AdsPopupHeart");
    ByteBrewTracking::TrackAdsRewardComplete(nullptr, "AdsPopupHeart");
    const auto sent = First("CompleteAdsReward");
    ASSERT_EQ(sent.size(), 2u);
    // The count is raised before it is sent, so the first reward after a start reports 1, not 0.
    EXPECT_EQ(ValueOf(sent[0].params, "TotalAds"), "1");
    EXPECT_EQ(ValueOf(sent[1].params, "TotalAds"), "2");
    EXPECT_EQ(engine::Prefs::GetInt("totalAdsReward"), 2);
    ASSERT_EQ(firstService->adEvents.size(), 2u);
    // Finding the prefix at position 0 means the text starts with it; what follows the last colon
    // is left unchecked.
    EXPECT_EQ(firstService->adEvents[0].rfind("Reward:AdsPopupHeart:", 0), 0u);
}

TEST_F(EventLayerTest, AWatchedRewardReachesTheSocialNetworkOnlyOnceItStarted) {
    auto scripted = std::make_unique<engine::ScriptedSocial>();
    // The reference is taken before ownership moves to the registry, and is valid only until the
    // reset at the end.
    engine::ScriptedSocial& social = *scripted;
    engine::Social::Install(std::move(scripted));
    ByteBrewTracking::TrackAdsRewardComplete(nullptr, "AdsPopupHeart");
    EXPECT_TRUE(social.events.empty());
    // Starts the service without a callback.
    social.Init(nullptr);
    ByteBrewTracking::TrackAdsRewardComplete(nullptr, "AdsPopupHeart");
    // Two rewards were watched but one event is there: the one before the start was dropped, not
    // queued.
    EXPECT_EQ(social.events, std::vector<std::string>{"User_WatchAds"});
    engine::Social::Reset();
}

TEST_F(EventLayerTest, FirstOpenIsSentOncePerInstall) {
    ByteBrewTracking::SendFirstOpen("SceneDownload");
    ByteBrewTracking::SendFirstOpen("SceneDownload");
    ASSERT_EQ(First("first_open").size(), 1u);
    EXPECT_EQ(KeysOf(First("first_open")[0].params), (Keys{"first_version", "sceneName"}));
    // This stored key is what keeps the second call quiet, and it outlasts the run.
    EXPECT_TRUE(engine::Prefs::HasKey("first_open"));
    // Clearing the store removes the key, so the next call counts as the first again.
    engine::Prefs::DeleteAll();
    ByteBrewTracking::SendFirstOpen("SceneDownload");
    EXPECT_EQ(First("first_open").size(), 2u) << "a cleared store is a new install";
}

TEST_F(EventLayerTest, WithoutASaveLoadedAnUpgradeReportReadsAnEmptyWallet) {
    // Takes the loaded save away with the rest of the world, so from here on the test looks only
    // at the recorded events.
    engine::World::Reset();
    EXPECT_NO_THROW(ByteBrewTracking::Instance()->TrackClickUpgradeItem({{"IDItem", "1"}}));
    ASSERT_EQ(First("UpgradeHos1").size(), 1u);
    // The report is still sent without a wallet to read, with 0 in place of the coins.
    EXPECT_EQ(ValueOf(First("UpgradeHos1")[0].params, "CurrentCoins"), "0");
}

}  // namespace
