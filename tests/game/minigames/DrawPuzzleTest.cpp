// The one-stroke drawing puzzle in the scene "MiniGameRun" over the shipped templates: strokes made of
// real pointer input at the points' screen positions, the edge rules, win and loss with their timing,
// the colour pairs and the demonstration, the result popups, the hub entry, the figures themselves,
// and the whole road from the hub's Play to the map.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene2d/Camera.h"
#include "game/autoplay/DrawPlayer.h"
#include "game/core/GameSetting.h"
#include "game/core/RewardKinds.h"
#include "game/level/SelectMiniGameController.h"
#include "game/minigames/HubEntry.h"
#include "game/minigames/draw/DrawFigures.h"
#include "game/minigames/draw/DrawPopups.h"
#include "game/minigames/draw/DrawPuzzle.h"
#include "game/minigames/run/MiniGameRunScene.h"
#include "game/services/AnalyticsRecorder.h"
#include "tests/game/popups/PopupTestKit.h"

namespace minigamestest {
namespace {

using game::GameSetting;
using game::LevelDraw;
using game::LineDrawControl;

// Plays the drawing puzzle through pointer events at the points' screen positions and compares the
// edges, segments and popups that result. Enter builds the scene for one puzzle id, after which
// Press, Move and Release advance one frame apiece and the tests read the LevelDraw and
// LineDrawControl singletons. The puzzle id, rewards and demonstration flag live in shared
// GameSetting state, so a test changes them after SetUp and before it enters the puzzle or opens a
// popup. Later tests open the win popup directly, fill in a hub entry by hand, or let DrawPlayer
// do the drawing.
class DrawTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // A fixed seed makes the random colour pair repeatable; tests about colours seed again
        // after this.
        engine::Random::Seed(5);
        GameSetting::CurrentSceneMap = "MapHos1";
        GameSetting::isCompleted = false;
        // The win popup tests expect exactly these amounts to be added to the balance.
        GameSetting::rewardCoin = 300;
        GameSetting::rewardGem = 3;
        // Marks the demonstration as already shown. Otherwise puzzle 1 would hold its points and
        // ignore the first strokes.
        GameSetting::TutDraw(1);
    }

    static LineDrawControl* Enter(int id) {
        // The scene takes its puzzle from this setting, so it has to be written before the build.
        GameSetting::IDGameDraw = id;
        game::MiniGameRunScene::BuildScene(*engine::SceneManager::GetActiveScene());
        Frame();
        Frame();  // the chosen puzzle starts the frame after the screen
        // Null when no puzzle came up, so one check on the result covers both the level and its
        // screen.
        return LevelDraw::Instance() ? LineDrawControl::Instance() : nullptr;
    }
    static LineDrawControl& Screen() { return *LineDrawControl::Instance(); }
    static LevelDraw& Level() { return *LevelDraw::Instance(); }
    static engine::Vec2 At(int point) {
        // Looks the point up by its idPoint, not by its place in the list, and skips null handles.
        // An id that is not found gives a default position, not an error.
        for (const auto& handle : Level().lstPoint)
            if (handle && handle->idPoint == point)
                return engine::Camera::main()->WorldToScreenPoint(handle->transform().position());
        return {};
    }
    // Pointer input as a finger gives it, one frame each.
    static void Press(int point) {
        engine::Input::PointerDown(At(point));
        Frame();
    }
    static void Move(int point) {
        engine::Input::PointerMove(At(point));
        Frame();
    }
    static void MoveAway() {
        // A spot near the corner of the screen that the tests use as a place beside the points.
        engine::Input::PointerMove({5, 5});
        Frame();
    }
    static void Release() {
        engine::Input::PointerUp(engine::Input::mousePosition());
        Frame();
    }
    // Press on the first point of `stroke` and drag through the rest.
    static void Trace(const std::vector<int>& stroke) {
        // The stroke must hold at least one point. The pointer stays down afterwards, so a test
        // can go on moving or call Release itself.
        Press(stroke.front());
        for (size_t i = 1; i < stroke.size(); ++i) Move(stroke[i]);
    }
    static int LiveSegments() {
        int n = 0;
        // Segments already marked for destruction are left out. The rubber band sits in the same
        // list, so an open stroke counts one more than the edges drawn.
        for (const auto& s : Screen().lstLine)
            if (s && !s->IsDestroying()) ++n;
        return n;
    }
    static int Coins() { return game::DataManager::GetInstance()->GetWorldmapCoin(GameSetting::IDWorldMap); }
    static int Gems() { return game::DataManager::GetDataModel()->currency.CurrentGem(); }
};

// If an edge were keyed by writing its digits together, 1-12 and 11-2 would both read 112. Storing
// the two numbers as an ordered pair keeps them apart and still makes 12-1 equal to 1-12.
TEST_F(DrawTest, EdgesAreUnorderedPairsSoDigitsNeverRunTogether) {
    ASSERT_NE(Enter(1), nullptr);
    Level().lineCpl.insert(LevelDraw::Edge(1, 12));
    EXPECT_TRUE(Level().HasEdge(12, 1));
    EXPECT_FALSE(Level().HasEdge(11, 2)) << "1-12 and 11-2 are two edges";
    EXPECT_FALSE(Level().HasEdge(2, 11));
}

TEST_F(DrawTest, AStrokeCountsNewEdgesOnlyAndIgnoresWhatIsNotAnEdge) {
    // Puzzle 1: a square 1-2-3-4 with the diagonal 1-3.
    ASSERT_NE(Enter(1), nullptr);
    // Capture starts after the scene is built, so the error count covers the strokes alone.
    engine::LogCapture log;
    Press(1);
    EXPECT_TRUE(Level().isStartGame);
    Move(2);
    EXPECT_EQ(Screen().countLineWin, 1);
    // The refused move leaves the stroke standing at 2, which is why pointStart is checked as well
    // as the count.
    Move(1);
    EXPECT_EQ(Screen().countLineWin, 1) << "tracing 2-1 back is the same edge";
    EXPECT_EQ(Level().pointStart, 2);
    // Leaving first makes the next move a new entry into point 2.
    MoveAway();
    Move(2);
    EXPECT_EQ(Screen().countLineWin, 1) << "re-entering the standing point draws nothing";
    // The refusal neither ends the stroke nor moves its start, so the next move to 3 is still
    // judged from 2, where an edge exists.
    Move(4);
    EXPECT_EQ(Screen().countLineWin, 1) << "2 and 4 are not joined";
    EXPECT_EQ(Level().pointStart, 2);
    Move(3);
    EXPECT_EQ(Screen().countLineWin, 2);
    EXPECT_EQ(Level().pointStart, 3);
    EXPECT_EQ(LiveSegments(), 3) << "two drawn segments and the rubber band";
    // Retraced edges and unjoined points are ignored; none of them counts as a loss.
    EXPECT_EQ(game::LoseDrawController::Instance(), nullptr);
    // Each edge is traced in the log, but a drawn edge is no error.
    EXPECT_TRUE(log.Contains("Line23"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DrawTest, AReleaseAnywhereLosesButATouchBesideThePointsDoesNothing) {
    ASSERT_NE(Enter(1), nullptr);
    MoveAway();
    // No point lies under this press, so no stroke begins and the release has nothing to lose.
    engine::Input::PointerDown({5, 5});
    Frame();
    Release();
    Wait(0.5f);
    EXPECT_EQ(game::LoseDrawController::Instance(), nullptr);
    Press(1);
    Release();
    // The same half second as above: since the popup does appear here, its absence after the first
    // release was not just a matter of waiting too little.
    Wait(0.5f);
    EXPECT_NE(game::LoseDrawController::Instance(), nullptr) << "touch and release at once loses";
    EXPECT_FALSE(Level().isStartGame);
    EXPECT_EQ(Level().pointStart, 0);
    EXPECT_EQ(LiveSegments(), 0) << "the rubber band goes with the release";
}

TEST_F(DrawTest, TheWinPopupFollowsTheLastEdgeAfterOneAndAHalfSecondsAndTouchesBetweenDrawNothing) {
    ASSERT_NE(Enter(1), nullptr);
    // Puzzle 1 has five edges, and points 1 and 3 have three each, so a single stroke has to run
    // from one of these two to the other.
    const std::vector<int> stroke = game::DrawStroke(*game::DrawFigureOf(1));
    Trace(stroke);
    EXPECT_TRUE(Screen().isWinGame);
    EXPECT_FALSE(Level().isStartGame);
    for (const auto& effect : Level().lstEffect) EXPECT_TRUE(effect->gameObject()->activeSelf());
    // Counted after the win, so the comparison below holds whether or not the rubber band is still
    // in the list.
    const int segments = LiveSegments();
    // Goes back to the point before last and then to the first one. With the stroke closed by the
    // win, neither may add a segment.
    Move(stroke[stroke.size() - 2]);
    Move(stroke.front());
    Release();
    EXPECT_EQ(LiveSegments(), segments);
    // The checks sit on both sides of the delay: 1.3 seconds is still too early, and 1.6 in total
    // is past the 1.5.
    Wait(1.3f);
    EXPECT_EQ(game::WinDrawControl::Instance(), nullptr);
    Wait(0.3f);
    EXPECT_NE(game::WinDrawControl::Instance(), nullptr);
    EXPECT_EQ(game::LoseDrawController::Instance(), nullptr) << "a release after the win is no loss";
    EXPECT_FALSE(Screen().enabled());
}

// Puzzle 1 before its demonstration must use pair 0, even after a retry; otherwise the pair is
// random but repeatable from the seed.
TEST_F(DrawTest, ColourPairsByPuzzleDemonstrationAndRetry) {
    struct Case {
        const char* name;
        int id, tut;
        bool pairZero;
    };
    for (const Case& c : std::vector<Case>{{"first puzzle before the demonstration", 1, 0, true},
                                           {"first puzzle after it", 1, 1, false},
                                           {"another puzzle", 3, 0, false}}) {
        SCOPED_TRACE(c.name);
        std::set<int> seen;
        std::vector<int> first;
        // Six seeds with two draws apiece give up to twelve pairs, enough to expect more than two
        // different ones when the choice is random.
        for (int seed = 1; seed <= 6; ++seed) {
            TearDown();
            SetUp();
            // SetUp writes both the demonstration flag and a seed of its own, so these two lines
            // must come after it, and before Enter, which picks the pair.
            GameSetting::TutDraw(c.tut);
            engine::Random::Seed(seed);
            ASSERT_NE(Enter(c.id), nullptr);
            // Copied now because the repaint below may replace colorIndex.
            const int pair = Level().colorIndex;
            ASSERT_EQ(Level().colorList.size(), 12u);
            // One index serves both lists, so points and line must change colour together.
            EXPECT_EQ(Level().lstPoint.front()->image->color(), Level().colorList[pair]);
            EXPECT_EQ(Level().line->startColor(), Level().colorLineList[pair]);
            first.push_back(pair);
            Screen().ClearLines();  // the retry's repaint
            seen.insert(pair);
            seen.insert(Level().colorIndex);
            if (c.pairZero) {
                EXPECT_EQ(Level().colorIndex, 0) << "also after a retry";
            }
        }
        if (c.pairZero) {
            EXPECT_EQ(seen, std::set<int>{0});
        } else {
            EXPECT_GT(seen.size(), 2u) << "pairs are drawn";
            // The same seed gives the same pair.
            TearDown();
            SetUp();
            GameSetting::TutDraw(c.tut);
            // Repeats the first round of the loop, which also used seed 1, so the pair must equal
            // the first one recorded.
            engine::Random::Seed(1);
            ASSERT_NE(Enter(c.id), nullptr);
            EXPECT_EQ(Level().colorIndex, first.front());
        }
    }
    // Channels are stored as fractions of 255, so 155 becomes about 0.608. The two checks touch
    // the first and the last of the twelve pairs.
    EXPECT_EQ(LevelDraw::Instance()->colorList[0], (engine::Color{155 / 255.f, 207 / 255.f, 83 / 255.f, 1}));
    EXPECT_EQ(LevelDraw::Instance()->colorLineList[11],
              (engine::Color{243 / 255.f, 22 / 255.f, 67 / 255.f, 1}));
}

TEST_F(DrawTest, TheDemonstrationHoldsThePointsUntilItEnds) {
    // Undoes the flag from SetUp, so entering puzzle 1 starts the demonstration.
    GameSetting::TutDraw(0);
    ASSERT_NE(Enter(1), nullptr);
    EXPECT_TRUE(Level().Demonstrating());
    // A press and release on a point would normally lose; here it must start nothing.
    Press(1);
    Release();
    EXPECT_FALSE(Level().isStartGame);
    EXPECT_EQ(game::LoseDrawController::Instance(), nullptr) << "points ignore touches meanwhile";
    Wait(0.8f);
    EXPECT_TRUE(Level().objTutorial->activeSelf());
    // Waits for the end instead of assuming its length, and gives up after ten seconds so that a
    // demonstration that never ends fails the next check instead of hanging.
    for (float t = 0; t < 10 && Level().Demonstrating(); t += 1.f / 60) Frame();
    EXPECT_FALSE(Level().Demonstrating());
    // The demonstration records itself as seen when it ends, so the next visit does not hold the
    // points again.
    EXPECT_EQ(GameSetting::TutDraw(), 1);
    EXPECT_FALSE(Level().objTutorial->activeSelf());
    Press(1);
    EXPECT_TRUE(Level().isStartGame);
}

TEST_F(DrawTest, RetryClearsSegmentsAndEdgesAndThePuzzleCanBeWonAfter) {
    ASSERT_NE(Enter(2), nullptr);
    // Draws 1-2 and 2-3 and leaves the rest open, so the release loses. The rubber band goes then,
    // which leaves the two segments counted below.
    Trace({1, 2, 3});
    Release();
    Wait(0.8f);
    game::LoseDrawController* lose = game::LoseDrawController::Instance();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(LiveSegments(), 2) << "drawn segments stay until the retry";
    Tap(lose->btnRetry->gameObject());
    Wait(0.6f);
    EXPECT_EQ(LiveSegments(), 0);
    // LiveSegments skips dying and null entries, so an empty list is checked separately to show
    // that no old handles remain.
    EXPECT_TRUE(Screen().lstLine.empty());
    EXPECT_TRUE(Level().lineCpl.empty());
    EXPECT_EQ(Screen().countLineWin, 0);
    // Shows that the edges were really forgotten: leftovers would not count as new, and the total
    // needed for the win could not be reached.
    Trace(game::DrawStroke(*game::DrawFigureOf(2)));
    EXPECT_TRUE(Screen().isWinGame);
}

TEST_F(DrawTest, LoseQuitGoesToTheMap) {
    ASSERT_NE(Enter(1), nullptr);
    Press(1);
    Release();
    Wait(0.8f);
    game::LoseDrawController* lose = game::LoseDrawController::Instance();
    ASSERT_NE(lose, nullptr);
    Tap(lose->btnQuit->gameObject());
    EXPECT_TRUE(opener().isLoadingScene);
}

TEST_F(DrawTest, APuzzleIdWithoutAFigureWarnsAndReturnsToTheMap) {
    engine::LogCapture log;
    // Figures are numbered from 1 to the count, so this is the first id without one. The result is
    // not asserted because no level is expected.
    Enter(game::DrawFigureCount() + 1);
    EXPECT_TRUE(log.Contains("no drawing puzzle"));
    EXPECT_TRUE(opener().isLoadingScene);
    EXPECT_EQ(LevelDraw::Instance(), nullptr);
}

TEST_F(DrawTest, AFirstCompletionIsMarkedAndGrantedAtOnceAndTheClaimLoadsTheMapOnce) {
    // The claim loads a real scene. Keeping the current roots alive lets the test go on using the
    // kit's objects after the change.
    for (const auto& root : engine::SceneManager::GetActiveScene()->roots())
        engine::DontDestroyOnLoad(root.get());
    int mapBuilds = 0;
    // The callback counts only the map named in SetUp and holds a reference to a local variable,
    // so it must be disconnected before the test ends.
    const auto watch = engine::SceneManager::sceneLoaded().Connect([&mapBuilds](engine::Scene& scene, auto) {
        if (scene.name() == "MapHos1") ++mapBuilds;
    });
    GameSetting::IDGameDraw = 4;
    // Read before the popup opens, because opening it already grants the reward.
    const int coins = Coins(), gems = Gems();
    opener().InitUIWinGameDraw();
    Frame();
    game::WinDrawControl* win = game::WinDrawControl::Instance();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(game::DataManager::GetInstance()->GetTutorial("DrawCompleted4"), 1);
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(Gems(), gems + 3);
    EXPECT_EQ(win->txtBtn->text(), "Tap to claim");
    Wait(1.5f);
    for (const auto& item : win->Items) {
        EXPECT_TRUE(item->activeSelf());
    }
    engine::GameObject* claim = win->btnClaim->gameObject();
    Tap(claim);
    // The second tap comes while the first claim is still under way and must cause neither a
    // second load nor a second grant.
    Tap(claim);
    // Long enough for the coin and gem flights to land and for the load to follow; a second load
    // would show in the count by then.
    Wait(6);
    engine::SceneManager::sceneLoaded().Disconnect(watch);
    EXPECT_EQ(mapBuilds, 1) << "both flights arrive, the map loads once";
    EXPECT_EQ(game::WinDrawControl::Instance(), nullptr);
    EXPECT_EQ(Coins(), coins + 300) << "the claim grants nothing more";
}

TEST_F(DrawTest, AReplayGrantsNothingReportsNoCoinsAndLeadsStraightBack) {
    GameSetting::IDGameDraw = 2;
    // State of a puzzle already won: the completed flag is set and both rewards are zero.
    GameSetting::isCompleted = true;
    GameSetting::rewardCoin = GameSetting::rewardGem = 0;
    const int coins = Coins(), gems = Gems();
    opener().InitUIWinGameDraw();
    Wait(1.5f);
    game::WinDrawControl* win = game::WinDrawControl::Instance();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(win->txtBtn->text(), "Continue");
    const auto calls = game::AnalyticsRecorder::CallsOf("TrackLevelEndMinigame");
    ASSERT_EQ(calls.size(), 1u);
    // The third recorded argument carries the coins as text, so a replay has to report "0".
    EXPECT_EQ(calls[0].args.at(2), "0");
    // No wait follows the tap: with nothing to fly to the counters, the return must begin at once.
    Tap(win->btnClaim->gameObject());
    EXPECT_TRUE(opener().isLoadingScene) << "the first tap returns";
}

TEST_F(DrawTest, EveryFigureIsTraceableInOneStrokeAndMatchesTheTable) {
    const auto& rows = game::GameConfigManager::Instance()->tableGameDraw.datas;
    ASSERT_FALSE(rows.empty());
    // Checked from the table to the figures only: a row without a figure fails, while a figure
    // without a row would pass.
    for (const auto& row : rows) {
        EXPECT_NE(game::DrawFigureOf(row.ID), nullptr) << "row " << row.ID;
    }
    for (int id = 1; id <= game::DrawFigureCount(); ++id) {
        SCOPED_TRACE(id);
        const game::DrawFigure& f = *game::DrawFigureOf(id);
        ASSERT_LE(f.points.size(), 20u);
        const auto adjacency = game::DrawAdjacency(f);
        // A connected figure can be drawn in one stroke only if no point, or exactly two, have an
        // odd number of edges. In puzzle 1, points 1 and 3 have three edges and points 2 and 4
        // have two, so the count is 2.
        int odd = 0;
        // Points are numbered from 1 and the adjacency list is indexed by that number, hence the
        // start at 1 and the inclusive end.
        for (size_t p = 1; p <= f.points.size(); ++p) {
            EXPECT_FALSE(adjacency[p].empty()) << "point " << p << " is joined to something";
            odd += adjacency[p].size() % 2;
        }
        EXPECT_TRUE(odd == 0 || odd == 2) << odd << " odd points";
        std::set<std::pair<int, int>> distinct;
        // Edge puts both directions into one form, so a figure listing 1-3 and 3-1 would give a
        // set smaller than its list.
        for (auto [a, b] : f.edges) distinct.insert(LevelDraw::Edge(a, b));
        EXPECT_EQ(distinct.size(), f.edges.size()) << "no edge twice";
        const std::vector<int> stroke = game::DrawStroke(f);
        // A stroke over n edges visits n + 1 points, so the five edges of puzzle 1 need six. A
        // figure in separate parts could not reach that length.
        EXPECT_EQ(stroke.size(), f.edges.size() + 1) << "connected and traceable";
    }
    ASSERT_NE(Enter(7), nullptr);
    EXPECT_EQ(Level().totalLineWin, static_cast<int>(game::DrawFigureOf(7)->edges.size()));
}

TEST_F(DrawTest, TheEntryGatesOnTheUnlockLevelAndThePreviousPuzzle) {
    struct Case {
        const char* name;
        int level, unlock;
        bool previousDone;
        bool play, lock, hint;
        std::string unlockText;
    };
    // The level is checked before the previous puzzle: the first two cases stay locked although it
    // is done. One level past the total for hospital 6 shows "Coming" instead of a level number.
    // With the level reached, only the previous puzzle chooses between Play and the hint.
    const std::vector<Case> cases = {
        {"below its level", 5, 10, true, false, true, false, "unlocks at level 10"},
        {"beyond hospital 6", 5, GameSetting::TotalLevelHos(6) + 1, true, false, true, false, "Coming"},
        {"open, previous not done", 12, 10, false, false, false, true, ""},
        {"open, previous done", 12, 10, true, true, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        game::DataManager::GetDataModel()->GetDataWorldmap(GameSetting::IDWorldMap).Level(c.level);
        // The row below has ID 2, so puzzle 1 is the one that must be complete.
        if (c.previousDone) game::DataManager::GetInstance()->SetTutorial("DrawCompleted1", 1);
        auto* object = engine::GameObject::Create("ItemDraw");
        auto* entry = object->AddComponent<game::ItemDraw>();
        // Walks over the addresses of the four text fields, so the assignment through slot fills
        // the entry itself.
        for (auto* slot : {&entry->txtUnlock, &entry->txtcontent, &entry->txtLevel, &entry->txtbtn}) {
            auto* child = engine::GameObject::Create("t");
            child->SetParent(object);
            *slot = child->AddComponent<engine::Text>();
        }
        auto* play = engine::GameObject::Create("play");
        play->SetParent(object);
        entry->btnPlay = play->AddComponent<engine::Button>();
        auto* lock = engine::GameObject::Create("lock");
        lock->SetParent(object);
        entry->btnLock = lock->AddComponent<engine::Button>();
        game::ItemGameDraw row;
        row.ID = 2;
        row.LevelUnlock = c.unlock;
        // The heart is there to show that a reward of another kind disturbs neither the coin nor
        // the gem amount.
        row.Rewards = {{static_cast<int>(game::REWARD_TYPE::COIN), 300},
                       {static_cast<int>(game::REWARD_TYPE::GEM), 3},
                       {static_cast<int>(game::REWARD_TYPE::HEART), 1}};
        entry->SetData(row);
        EXPECT_EQ(play->activeSelf(), c.play);
        EXPECT_EQ(lock->activeSelf(), c.lock);
        EXPECT_EQ(entry->txtcontent->gameObject()->activeSelf(), c.hint);
        // Expected in the locked cases too, so the rewards are read whatever state the entry is
        // in.
        EXPECT_EQ(entry->rewardCoin, 300);
        EXPECT_EQ(entry->rewardGem, 3);
        if (!c.unlockText.empty()) {
            EXPECT_NE(entry->txtUnlock->text().find(c.unlockText), std::string::npos)
                << entry->txtUnlock->text();
        }
        if (c.name == std::string("beyond hospital 6")) {
            EXPECT_EQ(entry->map, "");
        }
    }
}

TEST_F(DrawTest, TheHubsPlayLoadsTheSceneWhereTheAutoplayerWinsAndTheClaimReturns) {
    // Play leaves the current scene, so its roots are kept alive for the part of the test that
    // follows the load.
    for (const auto& root : engine::SceneManager::GetActiveScene()->roots())
        engine::DontDestroyOnLoad(root.get());
    game::GameConfigManager::Instance()->tableGameConfig.ShowDraw = 1;
    game::DataManager::GetDataModel()->GetDataWorldmap(GameSetting::IDWorldMap).Level(40);
    game::DataManager::GetInstance()->SetTutorial(game::SelectMiniGameController::kTutorialDraw, 1);
    // Opens the second entry, which is the one played below.
    game::DataManager::GetInstance()->SetTutorial("DrawCompleted1", 1);
    GameSetting::TutDraw(0);
    opener().InitUISelectMiniGame();
    Wait(1.5f);
    game::SelectMiniGameController* hub = game::SelectMiniGameController::Instance();
    ASSERT_NE(hub, nullptr);
    Tap(hub->btnDraw->gameObject());
    Wait(1.5f);
    ASSERT_GE(hub->lstitemDraw.size(), 2u);
    auto* entry = hub->lstitemDraw[1]->GetComponent<game::ItemDraw>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->btnPlay->gameObject()->activeInHierarchy());
    // Taken before Play, since the win adds the reward before any claim.
    const int coins = Coins();
    const int reward = entry->rewardCoin;
    EXPECT_GT(reward, 0);
    Tap(entry->btnPlay->gameObject());
    EXPECT_EQ(GameSetting::IDGameDraw, 2);
    // The load takes an unknown number of frames, so the loop runs until the level exists, for ten
    // seconds at most.
    for (float t = 0; t < 10 && !LevelDraw::Instance(); t += 1.f / 60) Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MiniGameRun");
    ASSERT_NE(LevelDraw::Instance(), nullptr);
    EXPECT_EQ(Level().id, 2);
    game::DrawPlayer player;
    for (float t = 0; t < 30 && !game::WinDrawControl::Instance(); t += 1.f / 60) {
        // The player acts before the frame that handles its input, so the two calls keep this
        // order.
        player.Step();
        Frame();
    }
    ASSERT_NE(game::WinDrawControl::Instance(), nullptr) << player.strokes << " strokes";
    EXPECT_EQ(Coins(), coins + reward);
    // The same player goes on past the win, because it also has to press the claim button that
    // leads back to the map.
    for (float t = 0; t < 10 && !opener().isLoadingScene; t += 1.f / 60) {
        player.Step();
        Frame();
    }
    EXPECT_EQ(player.claims, 1);
    EXPECT_TRUE(opener().isLoadingScene);
}

TEST_F(DrawTest, EveryPuzzleIsWonByOneDragAlongItsStroke) {
    // A drag passing over a point it does not aim at would draw a stray edge and break the stroke.
    for (int id = 1; id <= game::DrawFigureCount(); ++id) {
        SCOPED_TRACE(id);
        TearDown();
        SetUp();
        ASSERT_NE(Enter(id), nullptr);
        game::DrawPlayer player;
        for (float t = 0; t < 20 && !Screen().isWinGame; t += 1.f / 60) {
            player.Step();
            Frame();
        }
        EXPECT_TRUE(Screen().isWinGame);
        // The player retries after a loss and could still win, so the stroke count is what shows
        // that the first drag was unbroken.
        EXPECT_EQ(player.strokes, 1);
        EXPECT_EQ(game::LoseDrawController::Instance(), nullptr);
    }
}

TEST_F(DrawTest, TheAutoplayerRetriesAfterABrokenStroke) {
    ASSERT_NE(Enter(10), nullptr);
    game::DrawPlayer player;
    // Makes the player break off its first stroke early. The expected course is one loss, one
    // retry and a second stroke that wins, hence the counts 1 and 2.
    player.breakAfter = 3;
    for (float t = 0; t < 30 && !game::WinDrawControl::Instance(); t += 1.f / 60) {
        player.Step();
        Frame();
    }
    EXPECT_NE(game::WinDrawControl::Instance(), nullptr);
    EXPECT_EQ(player.retries, 1);
    EXPECT_EQ(player.strokes, 2);
}

}  // namespace
}  // namespace minigamestest
