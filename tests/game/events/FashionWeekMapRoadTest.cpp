// The fashion week along the road the running game takes, from a fresh profile at the month's unlock
// level: the login takes the local server's week, the map shows the event's button with its countdown,
// a level won by taps earns emeralds, the next arrival opens the event screen at track level 1 and its
// claim pays once.
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/ui/ScrollRect.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameUtils.h"
#include "game/core/TableClock.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/fashionweek/FashionWeekController.h"
#include "game/events/fashionweek/FashionWeekShowButtonMap.h"
#include "game/events/fashionweek/ItemFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeek.h"
#include "game/levelend/GameWinController.h"
#include "game/map/MapButtonBase.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "tests/game/autoplay/play/PlayBench.h"
#include "tests/server/GameServer.h"
#include "tests/server/LocalServer.h"
#include "tests/support/FrameShot.h"

namespace {

using game::DataFashionWeek;
using game::LoopPlayer;

// Runs the game against a local server inside the test process. The server's address, the device
// id, the month and the week's run state are static, so SetUp replaces them and TearDown resets
// them for the tests that follow.
class FashionWeekMapRoadTest : public play::HospitalOneLevel {
protected:
    void SetUp() override {
        HospitalOneLevel::SetUp();
        game::ConnectDB::LoadDataGame();
        DataFashionWeek::ResetRun();
        // Fixes the month, so that the row MonthRow returns does not depend on the day the test
        // runs.
        game::TableClock::SetMonthOverride(3);
        game.emplace(server);
        game->ServeFashionWeek(true);
        game->SetClock([] { return std::string(testsupport::kClockStart); });
        // The server is started before its address is handed to the game, so the first request
        // finds it listening.
        ASSERT_TRUE(server.Start());
        game::APIServerManager::LiveServerUrl = game::APIServerManager::SERVER_API_BASE_URL =
            server.Url(testserver::GameServer::kPrefix);
        // A fixed device id keeps the login independent of the machine the test runs on.
        game::DataLoginUtils::PlatformDeviceId = [] {
            return std::string("fedcba9876543210fedcba9876543210");
        };
    }
    void TearDown() override {
        // The server stops first, before the hooks and addresses it was used with are cleared.
        server.Stop();
        game::APIServerManager::LiveServerUrl.clear();
        game::APIServerManager::SERVER_API_BASE_URL.clear();
        game::DataLoginUtils::PlatformDeviceId = nullptr;
        game::TableClock::SetMonthOverride(std::nullopt);
        DataFashionWeek::ResetRun();
        HospitalOneLevel::TearDown();
    }
    static game::DataFashionWeek& Week() { return game::DataManager::GetDataModel()->fashionWeek; }
    static int Coins() { return game::DataManager::GetInstance()->GetDataWorldmap(1).CurrentCoin(); }
    // Frames with a little real time each, so the server's replies arrive.
    template <class F>
    static bool Served(F done) {
        // At most 1500 rounds with a 2 millisecond sleep each, so a reply gets at least three real
        // seconds before the wait gives up. The condition is asked once more at the end, so one
        // met in the last frame still counts.
        for (int i = 0; i < 1500 && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    testserver::LocalServer server;
    // Declared after the server it is built on, so it is destroyed before it. The member does not
    // hide the namespace of the same name, since a name in front of a double colon is looked up
    // among namespaces and types only.
    std::optional<testserver::GameServer> game;
};

TEST_F(FashionWeekMapRoadTest, TheButtonCountsDownAWonLevelEarnsAndTheClaimPaysOnce) {
    // The month opens the week at a level the autoplayer is sure to win (one of the first ten).
    const int level = 8;
    ASSERT_NE(DataFashionWeek::MonthRow(), nullptr);
    // Changes the shared table row in place, so it has to happen before the login and the map read
    // the unlock level. Player level and unlock level are then both 8, the lowest level at which
    // the week is open.
    const_cast<game::FashionWeek*>(DataFashionWeek::MonthRow())->LevelUnlock = level;
    SetPlayerLevel(level);
    SetHospital(1);
    // Adding the component starts the login; its reply arrives over real sockets, hence the wait
    // with Served rather than a fixed number of frames.
    engine::GameObject::Create("APIServerManager")->AddComponent<game::APIServerManager>();
    ASSERT_TRUE(Served([] { return DataFashionWeek::ShowFashinWeek; })) << "the login takes the week";
    ASSERT_TRUE(DataFashionWeek::CanShowButton());

    engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
    Frame();
    Frame();
    ASSERT_TRUE(LoopPlayer::PassArrival([] { Frame(); })) << "the first arrival shows the screen once";
    EXPECT_EQ(Week().AutoShowFashionweek(), 1);
    game::MapButtonController* hud = game::MapButtonController::Instance();
    ASSERT_NE(hud, nullptr);
    game::MapButtonBase* button = hud->btnEventFashionWeek.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject()->activeInHierarchy());
    EXPECT_TRUE(button->goTimeCountdown->activeSelf())
        << "the countdown is on (the column shows it when scrolled to)";
    EXPECT_FALSE(hud->btnEventEndless->gameObject()->activeSelf()) << "the switched-off train stays hidden";
    // A little over one second lets the countdown text be refreshed at least once before it is
    // read.
    RunFor(1.1f);
    const std::string shown = button->txtTimeCountdown->text();
    const int left = DataFashionWeek::GetTimeCountDown();
    // The clock may pass a second between the drawing of the text and the reading of the time
    // left, so with 100 seconds left the text for 101 is accepted too.
    EXPECT_TRUE(shown == game::GameUtils::GetTimeStringUIMap(left) ||
                shown == game::GameUtils::GetTimeStringUIMap(left + 1))
        << shown;
    ASSERT_NE(game::FashionWeekShowButtonMap::Instance(), nullptr);
    // The left column scrolled to its end, where the event's button stands.
    if (engine::ScrollRect* column = hud->scrollButtonsLeft.Get()) column->SetVerticalNormalizedPosition(0);
    RunFor(0.2f);
    std::printf("map with the fashion-week button: %s\n", testsupport::ShotNextFrame(
                                                              "fashion_week_map", [] { Frame(); }, 1920, 1080)
                                                              .c_str());

    // A level won by taps; the way back stops where the arrival opens the screen again.
    auto& world = game::DataManager::GetInstance()->GetDataWorldmap(1);
    LoopPlayer loop;
    // Stops once the level has risen and the event screen is open, or after 400 simulated seconds.
    // The checks after the loop tell which of the two was not reached.
    for (float t = 0; t < 400 && !(world.Level() > level && game::FashionWeekController::Instance());
         t += testsupport::kFrame) {
        loop.Step();
        Frame();
    }
    ASSERT_GT(world.Level(), level) << "the level was won";
    EXPECT_TRUE(DataFashionWeek::isPass1Level);
    game::FashionWeekController* screen = game::FashionWeekController::Instance();
    ASSERT_NE(screen, nullptr) << "a reached level waits, so the arrival opens the screen";
    RunFor(0.8f);
    // The claim below needs track level 1, so the win must have earned enough emeralds for it.
    ASSERT_GE(Week().EmeraldRank(), 1) << "the win's emeralds climbed the track";
    game::ItemFashionWeek* first = screen->lstItem.at(0).Get();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->state(), game::ItemFashionWeek::State::Claimable);
    std::printf("fashion-week screen after the win: %s\n",
                testsupport::ShotNextFrame(
                    "fashion_week_screen", [] { Frame(); }, 1920, 1080)
                    .c_str());

    // Adds up the coin rewards of the first row alone; rewards of other types do not show in the
    // coin balance compared below.
    int paid = 0;
    for (const game::GameRewardItem& r : DataFashionWeek::Rows().at(0).Rewards)
        if (r.type == static_cast<int>(game::REWARD_TYPE::COIN)) paid += r.quantity;
    const int coins = Coins();
    first->btnClaim->Press();
    // A second press at once must not pay again: the balance may grow by one payment only.
    first->btnClaim->Press();
    RunFor(1.5f);
    EXPECT_EQ(Coins(), coins + paid);
    // Track levels count from 1 while rows and list items count from 0, so level 1 here is row 0
    // and item 0 above.
    EXPECT_EQ(Week().GetDataClaim(1), 1);
    EXPECT_EQ(first->state(), game::ItemFashionWeek::State::Claimed);
}

}  // namespace
