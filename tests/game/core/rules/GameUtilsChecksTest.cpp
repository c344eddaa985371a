/*
 * Drives the yes/no checks of GameUtils from state that each test sets up first: static
 * GameSetting flags, the screen size, balances and levels in the save model, and a connectivity
 * component. It also pins how a popup step path grows, and what the profile request sends and
 * reports when the test plays the server's part. Most tests run on RulesWorld, which supplies
 * model() and world(). The screen size and the reachability override belong to the whole process,
 * so the tests that change them put them back.
 */
#include <string>
#include <vector>

#include "engine/net/Reachability.h"
#include "engine/render/Screen.h"
#include "game/core/GameConstan.h"
#include "game/core/GameUtils.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/APIServerManager.h"
#include "tests/game/core/rules/RulesWorld.h"

namespace game {
namespace {

using rulestest::RulesWorld;

class GameUtilsChecksTest : public RulesWorld {};

// A kind is reported only when its flag is the sole one set. With endless and rush both on, all
// three special kinds are false and so is the normal level, so callers cannot assume that one of
// the four holds. Control upgrades stay on for the normal level and for plain endless, and are off
// in the other rows.
TEST_F(GameUtilsChecksTest, ExactlyOneLevelKindHoldsAtATime) {
    struct Case {
        bool endless, mini, rush;
        // Expected answers, in the order in which the loop asks for them.
        bool isEndless, isMini, isRush, isNormal, isControlUpgrade;
    };
    const Case cases[] = {
        {false, false, false, false, false, false, true, true},
        {true, false, false, true, false, false, false, true},  // the endless event is not tested
        {false, true, false, false, true, false, false, false},
        {false, false, true, false, false, true, false, false},
        {true, false, true, false, false, false, false, false},
        {true, true, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        GameSetting::IsEndLess = c.endless;
        GameSetting::isMiniEndLess = c.mini;
        GameSetting::isEmergencyRush = c.rush;
        // The bools print as digits, so a failure in the row with endless and rush set is traced
        // as "101".
        SCOPED_TRACE(std::to_string(c.endless) + std::to_string(c.mini) + std::to_string(c.rush));
        EXPECT_EQ(GameUtils::IsEndLess(), c.isEndless);
        EXPECT_EQ(GameUtils::IsMinigameEndless(), c.isMini);
        EXPECT_EQ(GameUtils::IsEventEmergencyRush(), c.isRush);
        EXPECT_EQ(GameUtils::IsLevelNormal(), c.isNormal);
        EXPECT_EQ(GameUtils::IsControlUpgrade(), c.isControlUpgrade);
    }
}

// The scene checks compare one shared state value, so entering gameplay needs no separate step to
// leave the map. The shape checks depend on the ratio of width to height.
TEST_F(GameUtilsChecksTest, SceneStateAndScreenShape) {
    GameSetting::STATE_GAME = StateGame::MAP;
    EXPECT_TRUE(GameUtils::InSceneMap());
    EXPECT_FALSE(GameUtils::InSceneGameplay());
    GameSetting::STATE_GAME = StateGame::GAMEPLAY;
    EXPECT_TRUE(GameUtils::InSceneGameplay());
    GameSetting::STATE_GAME = StateGame::None;
    EXPECT_FALSE(GameUtils::IsSceneMiniGame());

    struct Screen {
        int width, height;
        bool ipad, max;
    };
    // The ratios are about 1.78, 2.22, 1.33, 2.0 and 1.65. They fix the edges of both checks: 2.0
    // already counts as max while 1.78 does not, and 1.33 counts as an iPad while 1.65 does not.
    const Screen screens[] = {{1920, 1080, false, false},
                              {2400, 1080, false, true},
                              {1024, 768, true, false},
                              {2160, 1080, false, true},
                              {1650, 1000, false, false}};
    // The size is static and outlives this test, so it is kept here and restored after the loop.
    // Otherwise later tests would run on the last row's 1650x1000.
    const int oldWidth = engine::Screen::width(), oldHeight = engine::Screen::height();
    for (const Screen& s : screens) {
        engine::Screen::SetSize(s.width, s.height);
        EXPECT_EQ(GameUtils::IsScreenIpad(), s.ipad) << s.width << "x" << s.height;
        EXPECT_EQ(GameUtils::IsScreenMax(), s.max) << s.width << "x" << s.height;
    }
    engine::Screen::SetSize(oldWidth, oldHeight);
    EXPECT_FALSE(GameUtils::IPhoneX());
}

TEST_F(GameUtilsChecksTest, BalancesReportTheShortfall) {
    world(1).CurrentCoin(320);
    // Starts at a value that no correct shortfall can have, so a check that forgets to write its
    // result is noticed.
    int shortfall = -1;
    EXPECT_FALSE(GameUtils::CheckEnoughCoin(500, shortfall));
    EXPECT_EQ(shortfall, 180);
    // Having exactly the price is enough, and success writes 0 over the 180 left by the failed
    // check (500 - 320).
    EXPECT_TRUE(GameUtils::CheckEnoughCoin(320, shortfall));
    EXPECT_EQ(shortfall, 0);
    world(2).CurrentCoin(10000);  // another map's coins do not count
    EXPECT_FALSE(GameUtils::CheckEnoughCoin(500));

    model().currency.CurrentGem(5);
    // Gems follow the same rule with one balance for all maps: 8 - 5 leaves 3 missing, and a price
    // of 5 is met exactly.
    EXPECT_FALSE(GameUtils::CheckEnoughGem(8, shortfall));
    EXPECT_EQ(shortfall, 3);
    EXPECT_TRUE(GameUtils::CheckEnoughGem(5));

    EXPECT_FALSE(GameUtils::CheckEnoughBoost(BOOST_TYPE::Rocket));
    model().currency.Boost_Rocket(1);
    EXPECT_TRUE(GameUtils::CheckEnoughBoost(BOOST_TYPE::Rocket));
}

// The comparison includes the player's own level: at level 12 a feature of level 12 is open and
// one of level 13 is not.
TEST_F(GameUtilsChecksTest, FeaturesUnlockAtThePlayersLevel) {
    world(1).Level(12);
    EXPECT_TRUE(GameUtils::CheckUnlockFeature(12));
    EXPECT_TRUE(GameUtils::CheckUnlockFeature(1));
    EXPECT_FALSE(GameUtils::CheckUnlockFeature(13));
}

// Without the component the answer is false, whatever the network does. Once it exists, the
// platform flag or the verified flag is enough by itself, even while the override still says
// unreachable.
TEST_F(GameUtilsChecksTest, InternetNeedsTheWatcher) {
    EXPECT_FALSE(GameUtils::CheckHasInternet());
    auto* watcher = engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
    EXPECT_TRUE(GameUtils::CheckHasInternet()) << "no server configured: the sandbox world is online";
    engine::Reachability::SetOverride(false);
    EXPECT_FALSE(GameUtils::CheckHasInternet());
    watcher->SetPlatformReachable(true);
    EXPECT_TRUE(GameUtils::CheckHasInternet());
    // The platform flag is taken back first, so that the true answer below can come only from the
    // verified flag.
    watcher->SetPlatformReachable(false);
    watcher->SetVerified(true);
    EXPECT_TRUE(GameUtils::CheckHasInternet());
    // The override is static and is not tied to the watcher's life, so it has to be cleared by
    // hand.
    engine::Reachability::SetOverride(std::nullopt);
}

// Steps count from 1. Step n is appended with ">" when the current path is exactly the steps
// before it; otherwise the result is empty. Step 1 ignores the current path and starts afresh,
// which is why "anything" still gives "UIEditProfile".
TEST(StepPathTest, StepsBuildThePathInOrder) {
    const std::vector<std::string>& steps = GameConstan::StepAutoShowStarterPack;  // UIEditProfile, BackMap
    struct Case {
        std::string current;
        int step;
        std::string path;
    };
    const Case cases[] = {
        {"", 1, "UIEditProfile"},
        {"anything", 1, "UIEditProfile"},
        {"", 2, ""},
        {"UIEditProfile", 2, "UIEditProfile>BackMap"},
        {"UIStore", 2, ""},
        {"UIEditProfile>BackMap", 2, ""},
        {"UIEditProfile>BackMap", 3, ""},  // past the end of the list
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUtils::AddStepAutoShowPopup(steps, c.current, c.step), c.path)
            << c.current << " " << c.step;
    // The check wants the complete path; a correct beginning such as the first step alone does not
    // pass.
    EXPECT_TRUE(GameUtils::CheckStepAutoShowPopup(steps, "UIEditProfile>BackMap"));
    EXPECT_FALSE(GameUtils::CheckStepAutoShowPopup(steps, "UIEditProfile"));
    // With an empty list even step 1 lies past the end, so the result is empty and no element is
    // read.
    EXPECT_EQ(GameUtils::AddStepAutoShowPopup({}, "", 1), "");
}

class SendProfileTest : public RulesWorld {};

// Sends the profile twice, once answered and once failed. Each attempt has to leave two analytics
// calls: StartConnect when it begins, then Connected or ConnectError depending on how it ends.
TEST_F(SendProfileTest, PostsTheProfileAndReportsTheOutcome) {
    auto* server = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    // Held requests stay readable in SentRequests, and the test decides their outcome through
    // Answer and Fail.
    server->HoldUnsent(true);
    model().social.fbAvatarUrl("https://img.example/a.png");
    model().common.SetString("player_name", "Mai");
    GameUtils::SendProfile();
    ASSERT_EQ(server->SentRequests().size(), 1u);
    // The reference points into the server's own list. All reads through it come before Answer, so
    // the test does not rely on how long a settled request is kept.
    const APIBase& request = *server->SentRequests()[0].request;
    EXPECT_EQ(request.protocol(), "user_change_profile");
    ASSERT_EQ(request.GetPostData().size(), 4u);  // the login fields, then the profile
    EXPECT_EQ(request.GetPostData()[3].first, "new_profile");
    // The body is compared as text, so the order of members counts too. Neither id is set in this
    // test; both come out as the default 1.
    EXPECT_EQ(
        request.GetPostData()[3].second,
        R"({"avatar_id":1,"fullname":"Mai","avatar_frame":1,"avatar_url":"https://img.example/a.png"})");
    ASSERT_TRUE(server->Answer(R"({"status":"0","data":{}})"));
    GameUtils::SendProfile();
    ASSERT_TRUE(server->Fail(500, "server error"));

    // Collects the second argument of each call in the order recorded, so a missing, extra or
    // swapped report fails the comparison.
    std::vector<std::string> states;
    for (const AnalyticsCall& call : AnalyticsRecorder::CallsOf("TrackConnectServer")) {
        EXPECT_EQ(call.args[0], "APIChangeProfile");
        states.push_back(call.args[1]);
    }
    EXPECT_EQ(states,
              (std::vector<std::string>{"StartConnect", "Connected", "StartConnect", "ConnectError"}));
}

// With no name or avatar link stored, the request still carries all four members: the name falls
// back to "Player#12345" and the link is an empty string rather than being left out.
TEST_F(SendProfileTest, ANewPlayerSendsTheDefaultProfile) {
    auto* server = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    server->HoldUnsent(true);
    GameUtils::SendProfile();
    ASSERT_EQ(server->SentRequests().size(), 1u);
    EXPECT_EQ(server->SentRequests()[0].request->GetPostData().back().second,
              R"({"avatar_id":1,"fullname":"Player#12345","avatar_frame":1,"avatar_url":""})");
}

}  // namespace
}  // namespace game
