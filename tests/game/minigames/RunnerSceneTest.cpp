// The ambulance runner in the scene "MiniGameRun" over the shipped templates: the start screen and the
// intro, touches on the lane areas, obstacle and pickup contacts, the finish sequence, the result popups
// (grant order, rank, background, the paid continue), the hub's entry and the road from the hub's Play
// through a won run back to the map, played by the autoplayer at the lowest and the highest rank.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Random.h"
#include "engine/scene2d/Camera.h"
#include "game/autoplay/RunPlayer.h"
#include "game/core/GameSetting.h"
#include "game/level/SelectMiniGameController.h"
#include "game/map/HeartController.h"
#include "game/minigames/run/MiniGameRunScene.h"
#include "game/minigames/run/RunPopups.h"
#include "game/minigames/run/Runner.h"
#include "game/store/StoreSmallStores.h"
#include "game/tutorial/TutorialManage.h"
#include "tests/game/popups/PopupTestKit.h"

namespace minigamestest {
namespace {

using game::GameSetting;
using game::ItemSpawn;
using game::MiniGameRunController;

// Tests go through Enter, then StartRun, and only then place items. The accessors dereference the
// scene's singletons, so they may be used only after Enter has built the scene.
class RunnerTest : public popuptest::PopupTest {
protected:
    // Starts at rank 0 on the first background with the runner's tutorial marked as done, so a
    // plain test gets no demonstration. Tests with several cases call TearDown and SetUp
    // themselves to give each case a fresh world, and must set their own values after SetUp, which
    // overwrites them.
    void SetUp() override {
        PopupTest::SetUp();
        engine::Random::Seed(7);
        GameSetting::CurrentSceneMap = "MapHos1";
        GameSetting::IDGameDraw = 0;
        GameSetting::RankMinigameRun(0);
        GameSetting::BackGroundMiniGameRunner(1);
        game::DataManager::GetInstance()->SetTutorial("TutorialMinigameRun1", 1);
    }

    static MiniGameRunController& C() { return *MiniGameRunController::Instance(); }
    static game::SpawnItemMinigameRun& Spawner() { return *game::SpawnItemMinigameRun::Instance(); }
    static MiniGameRunController* Enter() {
        game::MiniGameRunScene::BuildScene(*engine::SceneManager::GetActiveScene());
        Wait(1.1f);  // the veil fades, Play is bound and the ambulance has driven to its lane
        return MiniGameRunController::Instance();
    }
    // Play, the intro, and no item of the spawner's own to get in the way.
    static void StartRun() {
        Tap(C().btnPlay.Get());
        Wait(MiniGameRunController::kIntro + 0.1f);
        // Puts the spawner's next item about a million seconds away; tests that want spawning set
        // a short time again.
        Spawner().timeSpwan = 1e6f;
    }
    // Touches the screen at the height of the lane's area, at world x 0. Going through the camera
    // and the input keeps the real touch path under test, and the frame after the press lets the
    // game see it before the release.
    static void TouchLane(int lane) {
        const engine::GameObject* area = (lane == 1 ? C().btn1 : lane == 2 ? C().btn2 : C().btn3).Get();
        const engine::Vec2 at =
            engine::Camera::main()->WorldToScreenPoint({0, area->transform().position().y, 0});
        engine::Input::PointerDown(at);
        Frame();
        engine::Input::PointerUp(at);
        Frame();
    }
    static float CarX() { return C().objCus->transform().position().x; }
    static float CarY() { return C().objCus->transform().position().y; }
    // An item of `kind` in `lane`, `ahead` world units in front of the ambulance.
    static ItemSpawn* Place(int kind, int lane, float ahead) {
        // The spawner builds a real item, which is then turned into the wanted one, so it has all
        // that a spawned item has. It is appended to the list, hence back().
        Spawner().SpawnItem();
        // Set again after the spawn so that no second item follows from the spawner's own timer.
        Spawner().timeSpwan = 1e6f;
        auto* item = Spawner().lstItemSpawn.back()->GetComponent<ItemSpawn>();
        item->kind = kind;
        // The tag has to change along with the kind: Obstacles() finds obstacles by tag alone.
        item->gameObject()->SetTag(game::RunnerSpawnRules::Tag(kind));
        item->inline_ = lane;
        // Placed at the lane's own height, so the ambulance meets it only if it is in that lane
        // when the item arrives.
        item->transform().SetPosition({CarX() + ahead, C().LanePoint(lane).y, 0});
        return item;
    }
    // The condition is tested before each frame and once more after the last, so a change in the
    // final frame still counts. Callers may act inside it: the autoplayer tests step their player
    // there, once a frame.
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Counts through the tag "ItemDie", wherever the objects hang in the scene; a true comparison
    // adds one.
    static int Obstacles() {
        int n = 0;
        engine::World::ForEachObject([&](engine::GameObject& o) { n += o.CompareTag("ItemDie"); }, false);
        return n;
    }
    // Coins belong to the current world map, while gems are one balance in the shared data.
    static int Coins() { return game::DataManager::GetInstance()->GetWorldmapCoin(GameSetting::IDWorldMap); }
    static int Gems() { return game::DataManager::GetDataModel()->currency.CurrentGem(); }
    static void SetGems(int gems) { game::DataManager::GetDataModel()->currency.CurrentGem(gems); }
};

TEST_F(RunnerTest, TheStartScreenWaitsForPlayAndTheIntroStartsTheRun) {
    ASSERT_NE(Enter(), nullptr);
    EXPECT_TRUE(C().isPauseGame);
    EXPECT_FALSE(C().imgBlur->activeInHierarchy());
    EXPECT_NEAR(CarY(), C().LanePoint(2).y, 1e-3);
    EXPECT_NEAR(CarX(), -5.5f, 1e-3) << "a wide screen's lane x";
    TouchLane(1);
    // Longer than a lane change takes, so an accepted touch would have moved the ambulance by now.
    Wait(0.5f);
    EXPECT_NEAR(CarY(), C().LanePoint(2).y, 1e-3) << "lane touches wait for the run";
    Tap(C().btnPlay.Get());
    // The two waits straddle the end of the intro: still paused 0.2 s before it, running about 0.1
    // s after it.
    Wait(MiniGameRunController::kIntro - 0.2f);
    EXPECT_TRUE(C().isPauseGame) << "the intro";
    Wait(0.3f);
    EXPECT_FALSE(C().isPauseGame);
    EXPECT_EQ(game::CusMinigameRun::Instance()->animCar, "action");
    EXPECT_FALSE(C().btnPlay->activeInHierarchy());
    EXPECT_GT(C().totalTimeWin, 0.f);
}

TEST_F(RunnerTest, TheLanesAndStartMarkersFollowTheScreenShape) {
    struct Case {
        int width;
        float laneX, markerX;
    };
    // 1920 by 1080 is a wide 16:9 screen and 1440 by 1080 a 4:3 one. The narrower screen moves
    // lanes and markers alike by one unit, so the markers stay 2.43 in front of the lanes in both.
    for (const Case& c : {Case{1920, -5.5f, -3.07f}, Case{1440, -4.5f, -2.07f}}) {
        SCOPED_TRACE(c.width);
        TearDown();
        SetUp();
        // The size is set before Enter, so the scene is built for this screen shape.
        engine::Screen::SetSize(c.width, 1080);
        ASSERT_NE(Enter(), nullptr);
        for (int lane = 1; lane <= 3; ++lane) EXPECT_NEAR(C().LanePoint(lane).x, c.laneX, 1e-4);
        EXPECT_NEAR(CarX(), c.laneX, 1e-3);
        for (const auto& marker : C().objStart)
            EXPECT_NEAR(marker->transform().position().x, c.markerX, 1e-4);
    }
}

TEST_F(RunnerTest, AFirstRunShowsTheDemonstrationAndGoesOnWithoutTutorialSteps) {
    // Undoes the mark SetUp made, so this counts as a player's first run.
    game::DataManager::GetInstance()->SetTutorial("TutorialMinigameRun1", 0);
    ASSERT_NE(Enter(), nullptr);
    EXPECT_FALSE(C().btn1->activeSelf()) << "lane areas wait for the tutorial";
    EXPECT_TRUE(C().objMC->activeSelf());
    Tap(C().btnPlay.Get());
    Wait(MiniGameRunController::kIntro + 0.3f);
    EXPECT_TRUE(C().itemTutDie->activeSelf());
    EXPECT_TRUE(C().itemTutReward->activeSelf());
    // By 0.9 s after the intro the demonstration has ended without any tutorial answering it.
    Wait(0.6f);
    // Nothing in the tutorial tables answers the run's steps: the run must not stay paused.
    EXPECT_FALSE(C().isPauseGame);
    EXPECT_TRUE(C().btn1->activeSelf());
    EXPECT_FALSE(C().itemTutDie->activeSelf());
}

TEST_F(RunnerTest, TheTutorialsStepsPressLaneOneThenLaneTwoAndOpenTheLaneAreas) {
    game::DataManager::GetInstance()->SetTutorial("TutorialMinigameRun1", 0);
    ASSERT_NE(Enter(), nullptr);
    // Created after Enter and with no steps yet, so the demonstration ends as in a run without a
    // tutorial; the steps are put in by hand below.
    auto* tutorial = engine::GameObject::Create("TutorialManage")->AddComponent<game::TutorialManage>();
    Tap(C().btnPlay.Get());
    // The demonstration is over by now and has opened the lane areas, which is why they are closed
    // again next.
    Wait(MiniGameRunController::kIntro + 0.9f);
    C().SetLaneAreas(false);  // as a tutorial with steps leaves them
    game::TutorialManage::ListTutorial.assign(2, {});
    // Action 86 presses lane 1 and leaves the areas closed; action 87 presses lane 2 and opens
    // them. Both end the pause.
    game::TutorialManage::ListTutorial[0].idAction = 86;
    game::TutorialManage::ListTutorial[1].idAction = 87;
    struct Step {
        int lane;
        bool areas;
    };
    const Step steps[] = {{1, false}, {2, true}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        C().isPauseGame = true;  // as the tutorial's wait leaves it
        tutorial->idStep = i;
        // GetAction returns the action for the current idStep, and the second pair of brackets
        // runs it.
        tutorial->GetAction()();
        EXPECT_FALSE(C().isPauseGame);
        Wait(0.3f);
        EXPECT_NEAR(CarY(), C().LanePoint(steps[i].lane).y, 1e-3);
        EXPECT_EQ(C().btn1->activeSelf(), steps[i].areas);
    }
    // The list is static and would otherwise carry these steps into later tests.
    game::TutorialManage::ListTutorial.clear();
}

// The run starts in lane 2, so the first touch is a move between neighbours. Each wait of 0.3 s
// lets a move finish before the next touch or check.
TEST_F(RunnerTest, TouchesOnTheLaneAreasMoveTheAmbulanceOneLaneAtATime) {
    ASSERT_NE(Enter(), nullptr);
    StartRun();
    TouchLane(1);
    Wait(0.3f);
    EXPECT_NEAR(CarY(), C().LanePoint(1).y, 1e-3);
    TouchLane(3);  // from lane 1 the press stops in lane 2
    Wait(0.3f);
    EXPECT_NEAR(CarY(), C().LanePoint(2).y, 1e-3);
    EXPECT_EQ(C().lanes.line, 2);
}

TEST_F(RunnerTest, AnObstacleCrashesTheRunUnlessTheShieldTakesIt) {
    struct Case {
        bool shield;
        bool crashes;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.shield);
        TearDown();
        SetUp();
        ASSERT_NE(Enter(), nullptr);
        StartRun();
        // Given directly, without a pickup item, so the obstacle is the only contact in the test.
        if (c.shield) C().ShieldPickup();
        ItemSpawn* item = Place(game::kObstacle, 2, 2.5f);
        // The item is destroyed during the test; the handle then turns false, where a raw pointer
        // would dangle.
        engine::Handle<ItemSpawn> held(item);
        ASSERT_TRUE(RunUntil([&] { return held && held->taken; }, 2));
        EXPECT_FALSE(C().isHaveBoost) << "a hit always costs the shield";
        // The checks at 0.6 s and 0.9 s after the contact lie on either side of the popup's delay
        // of 0.75 s. In the shielded case it must not be there at either time.
        Wait(0.6f);
        EXPECT_EQ(game::LoseMinigameRun::Instance(), nullptr) << "the popup waits 0.75 s";
        Wait(0.3f);
        EXPECT_EQ(game::LoseMinigameRun::Instance() != nullptr, c.crashes);
        EXPECT_EQ(C().isPauseGame, c.crashes);
        EXPECT_EQ(game::CusMinigameRun::Instance()->animCar, c.crashes ? "idle2" : "action");
        Wait(0.2f);
        EXPECT_FALSE(held) << "the obstacle is gone";
        if (c.crashes) {
            // The lane is kept through the crash; a paid continue puts the ambulance back in it.
            EXPECT_EQ(C().lanes.line, 2);
        }
    }
}

TEST_F(RunnerTest, PickupsFlyToTheTopBarAndAddTheirAmounts) {
    struct Case {
        int kind;
        // A pointer to the counter this pickup should raise, so one loop can check a different
        // member in each case.
        int MiniGameRunController::*counter;
        int amount;  // 0: the row's rewardCoin or rewardHeart, read below
        bool sparkle;
    };
    const Case cases[] = {
        {game::kCoin, &MiniGameRunController::totalCoinClaim, -1, true},
        {game::kGem, &MiniGameRunController::totalGemClaim, 1, true},
        {game::kPoint, &MiniGameRunController::totalPointClaim, 1, true},
        {game::kBoostFirst, &MiniGameRunController::totalBoostSpeed, 1, true},
        {game::kBoostFirst + 1, &MiniGameRunController::totalBoostTime, 1, false},
        {game::kBoostLast, &MiniGameRunController::totalBoostHeart, -2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TearDown();
        SetUp();
        ASSERT_NE(Enter(), nullptr);
        StartRun();
        // -1 stands for rewardCoin and -2 for rewardHeart. They are read here, after Enter,
        // because the controller holds them and it is rebuilt for each case.
        const int amount = c.amount == -1 ? C().rewardCoin : c.amount == -2 ? C().rewardHeart : c.amount;
        // With an amount of zero, the check on arrival could not tell a counted pickup from an
        // ignored one.
        ASSERT_GT(amount, 0);
        engine::Handle<ItemSpawn> item(Place(c.kind, 2, 2.f));
        ASSERT_TRUE(RunUntil([&] { return item && item->taken; }, 2));
        // Two moments of the flight: after 0.2 s the item is taken but not yet counted, and after
        // a further 0.8 s it is gone and its amount has been added.
        Wait(0.2f);
        ASSERT_TRUE(item) << "still flying";
        EXPECT_EQ(item->lstEffect[0]->activeSelf(), c.sparkle);
        EXPECT_EQ(C().*c.counter, 0) << "counted on arrival";
        Wait(0.8f);
        EXPECT_FALSE(item);
        EXPECT_EQ(C().*c.counter, amount);
        EXPECT_FALSE(C().isPauseGame);
    }
}

TEST_F(RunnerTest, EveryShieldPickupLastsTheFullShieldTime) {
    ASSERT_NE(Enter(), nullptr);
    StartRun();
    for (int pickup = 0; pickup < 2; ++pickup) {
        SCOPED_TRACE(pickup);
        engine::Handle<ItemSpawn> item(Place(game::kShield, 2, 2.f));
        ASSERT_TRUE(RunUntil([&] { return item && item->taken; }, 2));
        Frame();
        EXPECT_TRUE(C().isHaveBoost);
        // Close to timeBoost on both rounds: a pickup refills the time and does not add to what is
        // left.
        EXPECT_NEAR(C().timeusingBoost, C().timeBoost, 0.05f);
        EXPECT_TRUE(game::CusMinigameRun::Instance()->item->activeSelf());
        // Leaves at most 30 percent of the shield when the second pickup comes. After that one,
        // 0.7 and the 0.4 below make 1.1 times the shield time, so it must have run out.
        Wait(C().timeBoost * 0.7f);
    }
    Wait(C().timeBoost * 0.4f);
    EXPECT_FALSE(C().isHaveBoost);
    EXPECT_FALSE(game::CusMinigameRun::Instance()->item->activeSelf());
}

TEST_F(RunnerTest, TheFinishComesWithTwoSecondsLeftAndThePickupSceneOpensTheWinPopup) {
    ASSERT_NE(Enter(), nullptr);
    StartRun();
    // Only point pickups, so the run cannot crash; a short run.
    auto& rules = Spawner().rules;
    rules.totalPoint = 100;
    // Zero quotas leave points as the only kind with any share.
    rules.totalDie = rules.totalGem = rules.totalCoin = rules.totalBoostGP = rules.totalBoostGame = 0;
    // A high limit on pickups in a row, or the rules would call for an obstacle between them.
    rules.maxItemReward = 100;
    // Wakes the spawner that StartRun had put off.
    Spawner().timeSpwan = 0.5f;
    // With 7 s in all, the finish is due at 7 - 2 = 5 and spawning stops at 7 - 3 = 4.
    C().totalTimeWin = 7;
    size_t spawned = 0;
    float lastSpawn = -1, finishAt = -1;
    while (!C().isWin && C().timeplay < 20) {
        Frame();
        // A growing list marks a new item; the time kept is that of the latest one.
        if (Spawner().lstItemSpawn.size() > spawned)
            spawned = Spawner().lstItemSpawn.size(), lastSpawn = C().timeplay;
        // Taken only once, on the first frame that shows the finish.
        if (finishAt < 0 && C().objEndGame->activeSelf()) finishAt = C().timeplay;
    }
    ASSERT_TRUE(C().isWin);
    EXPECT_GT(spawned, 2u);
    EXPECT_LE(lastSpawn, 4.f) << "nothing in the last 3 s";
    EXPECT_NEAR(finishAt, 5.f, 0.05f);
    EXPECT_EQ(C().speedItem, 0.f);
    // The list still has its entries after the win, but the objects behind the handles have been
    // destroyed.
    for (const auto& item : Spawner().lstItemSpawn) EXPECT_FALSE(item);
    // The pickup scene plays between the win and the popup, so the popup gets up to 8 s to appear.
    ASSERT_TRUE(RunUntil([] { return game::NextMinigameRun::Instance() != nullptr; }, 8));
    auto* car = game::CusMinigameRun::Instance();
    EXPECT_TRUE(car->cus->activeSelf()) << "the patient is aboard";
    EXPECT_FALSE(car->cusItemEndGame->activeSelf());
    EXPECT_NEAR(C()._camera->orthographicSize(), 3.5f, 1e-3);
    EXPECT_TRUE(C().isPauseGame);
    EXPECT_EQ(car->animCar, "action");
}

TEST_F(RunnerTest, TheWinPopupGrantsInTableOrderLeavesPointsAndRaisesTheRank) {
    ASSERT_NE(Enter(), nullptr);
    // The counters are filled by hand in place of a run, because the popup pays out what the
    // controller holds.
    C().totalCoinClaim = 30, C().totalGemClaim = 2, C().totalPointClaim = 5;
    C().totalBoostHeart = 300, C().totalBoostTime = 1, C().totalBoostSpeed = 1;
    const int coins = Coins(), gems = Gems();
    const int rockets = game::DataManager::GetDataModel()->currency.Boost_Rocket();
    const int unlimited = game::HeartController::TimeSecondsInfinityBackup();
    opener().InitUINextMinigameRun();
    Frame();
    game::NextMinigameRun* win = game::NextMinigameRun::Instance();
    ASSERT_NE(win, nullptr);
    std::vector<int> types;
    for (const auto& reward : win->Rewards) types.push_back(reward.type);
    // Five rewards for six counters: the 5 points give none. The order is not that of the type
    // numbers, as 6 comes before 5 and 4.
    EXPECT_EQ(types, (std::vector<int>{1, 2, 6, 5, 4})) << "coin, gem, rocket, freeze, unlimited lives";
    EXPECT_EQ(Coins(), coins + 30);
    EXPECT_EQ(Gems(), gems + 2);
    EXPECT_EQ(game::DataManager::GetDataModel()->currency.Boost_Rocket(), rockets + 1);
    // The heart counter is in seconds: 300 collected lengthen the unlimited lives by 300.
    EXPECT_EQ(game::HeartController::TimeSecondsInfinityBackup(), unlimited + 300)
        << "for the top bar to add";
    // Five rewards less the coin and the gem leave three lines.
    EXPECT_EQ(win->lstobjBoost.size(), 3u) << "a line for each reward but coins and gems";
    EXPECT_EQ(GameSetting::RankMinigameRun(), 1);
    EXPECT_EQ(GameSetting::BackGroundMiniGameRunner(), 2);
    // The reward items are switched on over time, so all of them are checked only after 1.5 s.
    Wait(1.5f);
    for (const auto& item : win->Items) EXPECT_TRUE(item->activeSelf());
}

TEST_F(RunnerTest, TheRankRisesToMaxRankThenStartsOver) {
    const int maxRank = game::GameConfigManager::Instance()->tableLevelMinigameRun.datas.front().maxRank;
    // With a maxRank of 1 the first two cases below would be the same one.
    ASSERT_GT(maxRank, 1);
    // One step up from the bottom, the step that reaches maxRank, and the win at maxRank, which
    // goes back to 0.
    for (const auto& [before, after] :
         std::vector<std::pair<int, int>>{{0, 1}, {maxRank - 1, maxRank}, {maxRank, 0}}) {
        SCOPED_TRACE(before);
        TearDown();
        SetUp();
        // Set after SetUp, which puts the rank back to 0 and the background to 1.
        GameSetting::RankMinigameRun(before);
        GameSetting::BackGroundMiniGameRunner(2);
        ASSERT_NE(Enter(), nullptr);
        EXPECT_FALSE(C().RankGame[0]->activeSelf());
        opener().InitUINextMinigameRun();
        Frame();
        EXPECT_EQ(GameSetting::RankMinigameRun(), after);
        // The background goes from 2 back to 1 whatever the rank does, so the two change
        // independently.
        EXPECT_EQ(GameSetting::BackGroundMiniGameRunner(), 1);
    }
}

TEST_F(RunnerTest, AnEmptyRunGrantsNothingAndItsContinueRestartsAfterOneAndAHalfSeconds) {
    ASSERT_NE(Enter(), nullptr);
    const int coins = Coins(), gems = Gems();
    opener().InitUINextMinigameRun();
    Wait(1.5f);
    game::NextMinigameRun* win = game::NextMinigameRun::Instance();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->Rewards.empty());
    for (const auto& item : win->Items) EXPECT_FALSE(item->activeSelf());
    // Rank and background move on even when nothing was collected.
    EXPECT_EQ(GameSetting::RankMinigameRun(), 1);
    EXPECT_EQ(GameSetting::BackGroundMiniGameRunner(), 2);
    Tap(win->btnClaim->gameObject());
    // 1.3 s and then 0.3 s more lie on either side of the delay of 1.5 s before the restart.
    Wait(1.3f);
    EXPECT_FALSE(C().imgBlur->activeSelf()) << "not yet";
    Wait(0.3f);
    EXPECT_TRUE(C().imgBlur->activeSelf()) << "the restart's veil";
    // The restart happens inside the running scene; no scene is loaded for it.
    EXPECT_FALSE(opener().isLoadingScene);
    Wait(1.5f);
    EXPECT_EQ(game::NextMinigameRun::Instance(), nullptr);
    EXPECT_TRUE(C().RankGame[1]->activeSelf()) << "the second background";
    EXPECT_TRUE(C().btnPlay->activeSelf());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
    // Another run starts from the start screen.
    StartRun();
    EXPECT_FALSE(C().isPauseGame);
}

TEST_F(RunnerTest, TheLosePopupContinuesForGemsInTheCrashLaneOrOpensTheStore) {
    // One case with exactly the price of a continue and one with a single gem too few.
    for (int gems : {10, 9}) {
        SCOPED_TRACE(gems);
        TearDown();
        SetUp();
        ASSERT_NE(Enter(), nullptr);
        StartRun();
        // The two gem amounts are chosen around this price, so the test stops if the table changes
        // it.
        ASSERT_EQ(C().gemRetry, 10);
        // Leaves the starting lane first, so that coming back in lane 3 cannot be mistaken for a
        // reset to lane 2.
        TouchLane(3);
        Wait(0.3f);
        engine::Handle<ItemSpawn> hit(Place(game::kObstacle, 3, 2.5f));
        ASSERT_TRUE(RunUntil([] { return game::LoseMinigameRun::Instance() != nullptr; }, 3));
        // A second obstacle in another lane, placed while the run stands still after the crash. It
        // shows that a continue clears the whole road and not just what was hit.
        Place(game::kObstacle, 1, 6.f);
        ASSERT_GE(Obstacles(), 1);
        // Set just before the purchase, so the balance checked afterwards depends on nothing
        // earlier in the run.
        SetGems(gems);
        Wait(0.5f);
        Tap(game::LoseMinigameRun::Instance()->btnCountinue->gameObject());
        Wait(0.5f);
        if (gems == 10) {
            EXPECT_EQ(Gems(), 0);
            EXPECT_EQ(game::LoseMinigameRun::Instance(), nullptr);
            EXPECT_FALSE(C().isPauseGame);
            EXPECT_NEAR(CarY(), C().LanePoint(3).y, 1e-3) << "the crash lane";
            EXPECT_EQ(Obstacles(), 0);
        } else {
            EXPECT_EQ(Gems(), 9);
            ASSERT_NE(game::StoreSmallController::Instance(), nullptr);
            // The store is told how many gems are missing, 10 - 9 = 1. The lose popup stays open
            // beneath it and the run stays paused, so the player can still continue after buying.
            EXPECT_EQ(game::StoreSmallController::Instance()->Gem, 1) << "the shortfall";
            EXPECT_NE(game::LoseMinigameRun::Instance(), nullptr);
            EXPECT_TRUE(C().isPauseGame);
        }
    }
}

TEST_F(RunnerTest, TheHubEntryOpensAtTheFirstDrawingLevelAndNotOnAnUnusableTable) {
    auto* config = game::GameConfigManager::Instance();
    const int unlock = config->tableGameDraw.datas.front().LevelUnlock;
    // Keeps the level one below the unlock at 1 or more.
    ASSERT_GT(unlock, 1);
    struct Case {
        int level;
        bool emptyTable;
        bool open;
    };
    for (const Case& c :
         {Case{unlock - 1, false, false}, Case{unlock, false, true}, Case{unlock, true, false}}) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        game::DataManager::GetDataModel()->GetDataWorldmap(GameSetting::IDWorldMap).Level(c.level);
        if (c.emptyTable) game::GameConfigManager::Instance()->tableLevelMinigameRun.datas.clear();
        engine::LogCapture log;
        auto* object = engine::GameObject::Create("Entry");
        // Inactive while it is put together, so the entry wakes only when btnPlay is set; it
        // decides then whether to show the button.
        object->SetActive(false);
        auto* entry = object->AddComponent<game::ItemRunner>();
        auto* play = engine::GameObject::Create("btnPlay", object)->AddComponent<engine::Button>();
        entry->btnPlay = play;
        object->SetActive(true);
        EXPECT_EQ(play->gameObject()->activeSelf(), c.open);
        // The table is named in the log only when it cannot be used; an entry closed by the
        // player's level stays silent.
        EXPECT_EQ(log.Contains("\"MiniGameRun\""), c.emptyTable);
        // A marker value: it survives if Play refuses, and becomes 0 if Play goes to the runner.
        GameSetting::IDGameDraw = 5;
        // Called directly, even where the button is hidden. Below the unlock level it still goes
        // to the runner, so the level is enforced by hiding the button and not by Play.
        entry->Play();
        EXPECT_EQ(GameSetting::IDGameDraw, c.emptyTable ? 5 : 0)
            << "Play goes to the runner when the table is usable";
    }
}

TEST_F(RunnerTest, FromTheHubsRunnerTabAWonRunIsGrantedAndLeadsBackToTheMap) {
    // Keeps the session's managers alive through the two scene loads of this test, into the run
    // and back to the map.
    for (const auto& root : engine::SceneManager::GetActiveScene()->roots())
        engine::DontDestroyOnLoad(root.get());
    // A first run, so the player has to get through the demonstration as well.
    game::DataManager::GetInstance()->SetTutorial("TutorialMinigameRun1", 0);
    game::GameConfigManager::Instance()->tableGameConfig.ShowRunner = 1;
    game::DataManager::GetDataModel()->GetDataWorldmap(GameSetting::IDWorldMap).Level(40);
    // Marks the hub's drawing tutorial as done before the hub opens.
    game::DataManager::GetInstance()->SetTutorial(game::SelectMiniGameController::kTutorialDraw, 1);
    GameSetting::IDGameDraw = 3;  // left by an earlier drawing puzzle
    opener().InitUISelectMiniGame();
    Wait(1.5f);
    game::SelectMiniGameController* hub = game::SelectMiniGameController::Instance();
    ASSERT_NE(hub, nullptr);
    Tap(hub->btnRunner->gameObject());
    Wait(1);
    auto* entry = hub->tabRunner->GetComponentInChildren<game::ItemRunner>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->btnPlay->gameObject()->activeInHierarchy());
    // Read before the run, because the win popup pays the coins as soon as it opens.
    const int coins = Coins();
    Tap(entry->btnPlay->gameObject());
    EXPECT_EQ(GameSetting::IDGameDraw, 0);
    ASSERT_TRUE(RunUntil([] { return MiniGameRunController::Instance() != nullptr; }, 10));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MiniGameRun");
    game::RunPlayer player;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The player acts first and RunUntil then runs the frame, so each decision is made on
            // the current state of the scene.
            player.Step();
            return game::NextMinigameRun::Instance() != nullptr;
        },
        90));
    EXPECT_EQ(player.crashes, 0);
    // The controller still exists under the popup, so its counter can be compared with what was
    // paid.
    EXPECT_EQ(Coins(), coins + C().totalCoinClaim);
    EXPECT_EQ(GameSetting::RankMinigameRun(), 1);
    // The same player goes on stepping through the win popup until a scene load begins; only then
    // is the win counted for it.
    ASSERT_TRUE(RunUntil(
        [&] {
            player.Step();
            return opener().isLoadingScene;
        },
        10));
    EXPECT_EQ(player.wins, 1);
    // The name SetUp stored in CurrentSceneMap, which is where the road leads back to.
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene()->name() == "MapHos1"; }, 10));
}

TEST_F(RunnerTest, TheAutoplayerWinsAtTheLowestAndTheHighestRank) {
    const int maxRank = game::GameConfigManager::Instance()->tableLevelMinigameRun.datas.front().maxRank;
    // Two ranks with six seeds each make twelve complete runs.
    for (int rank : {0, maxRank}) {
        for (int seed = 1; seed <= 6; ++seed) {  // each seed draws its own difficulty type and items
            SCOPED_TRACE(rank * 10 + seed);
            TearDown();
            SetUp();
            // Seeded after SetUp, which sets its own seed, and before Enter, so that all the draws
            // of the run follow from this one. Seeds below 10 keep the number different for each
            // rank and seed.
            engine::Random::Seed(rank * 10 + seed);
            GameSetting::RankMinigameRun(rank);
            ASSERT_NE(Enter(), nullptr);
            game::RunPlayer player;
            // The limit of 120 s leaves room for the longer runs of the highest rank.
            ASSERT_TRUE(RunUntil(
                [&] {
                    player.Step();
                    return game::NextMinigameRun::Instance() != nullptr;
                },
                120))
                << player.crashes << " crashes";
            EXPECT_EQ(player.crashes, 0);
            // Avoiding every obstacle is not enough: the player must also have picked something
            // up.
            EXPECT_GT(C().totalPointClaim + C().totalCoinClaim + C().totalGemClaim, 0);
        }
    }
}

}  // namespace
}  // namespace minigamestest
