// The back key's decision table: close the top popup, pause or resume a level, offer to quit from the
// map, and wait while an overlay, a tutorial, a loading screen or a reward box is on screen.
#include <functional>

#include "game/level/UIGameplay.h"
#include "game/levelend/GamePauseController.h"
#include "game/map/MapButtonController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/LoadSocial.h"
#include "game/popups/UIRewardBox.h"
#include "game/startup/LoadingController.h"
#include "game/tutorial/TutorialManage.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using game::GameSetting;
using game::StateGame;

// Helpers shared by the table and the single tests. MapBar and Hud are static, so a setup that
// ignores its fixture argument can still call them.
class BackKeyTest : public popuptest::PopupTest {
public:
    // A LeastPopup answers with its className, another popup with its TypeName. With no popup open
    // the result is an empty string, so a wrong state shows as a failed comparison and not as a
    // null access.
    std::string TopClass() const {
        game::PopWindowsBase* top = Top();
        auto* least = dynamic_cast<game::LeastPopup*>(top);
        return least ? least->className : top ? std::string(top->TypeName()) : std::string();
    }
    static void MapBar() {
        engine::GameObject::Create("MapButtons")->AddComponent<game::MapButtonController>();
    }
    static void Hud() { engine::GameObject::Create("HUD")->AddComponent<game::UIGameplay>(); }
};

TEST_F(BackKeyTest, DecisionTable) {
    struct Case {
        const char* name;
        StateGame state;
        std::function<void(BackKeyTest&)> setup;
        std::function<void(BackKeyTest&)> check;
    };
    const std::vector<Case> cases = {
        {"map without popup offers to quit", StateGame::MAP, [](BackKeyTest&) { MapBar(); },
         [](BackKeyTest& t) {
             EXPECT_EQ(t.TopClass(), "QuitGameController");
             EXPECT_EQ(t.OpenCount(), 1);
         }},
        {"map without its button bar does nothing", StateGame::MAP, [](BackKeyTest&) {},
         [](BackKeyTest& t) { EXPECT_EQ(t.OpenCount(), 0); }},
        {"map with a popup closes it", StateGame::MAP,
         [](BackKeyTest& t) {
             MapBar();
             // The button bar is present, so the quit offer is possible here. A count of 0 shows
             // that one press closes the popup and does not go on to open the quit popup.
             t.opener().InitUIDailyBonus();
         },
         [](BackKeyTest& t) { EXPECT_EQ(t.OpenCount(), 0); }},
        {"level without popup pauses", StateGame::GAMEPLAY, [](BackKeyTest&) { Hud(); },
         [](BackKeyTest& t) {
             EXPECT_TRUE(GameSetting::isPauseGame);
             EXPECT_NE(game::GamePauseController::Instance(), nullptr);
         }},
        {"level with only the pause popup resumes", StateGame::GAMEPLAY,
         [](BackKeyTest& t) {
             Hud();
             game::UIGameplay::Instance()->PauseGame();
         },
         [](BackKeyTest& t) {
             EXPECT_FALSE(GameSetting::isPauseGame);
             EXPECT_EQ(game::GamePauseController::Instance(), nullptr);
             EXPECT_EQ(t.OpenCount(), 0);
         }},
        {"level with two popups closes the top one", StateGame::GAMEPLAY,
         [](BackKeyTest& t) {
             Hud();
             game::UIGameplay::Instance()->PauseGame();
             // The store opens over the pause popup, so two are open. One press takes the count
             // from 2 to 1, and the level must stay paused because the pause popup is still there.
             t.opener().InitUIStore();
         },
         [](BackKeyTest& t) {
             EXPECT_EQ(t.OpenCount(), 1);
             EXPECT_EQ(t.TopClass(), "GamePauseController");
             EXPECT_TRUE(GameSetting::isPauseGame);
         }},
        {"level won: nothing", StateGame::GAMEPLAY,
         [](BackKeyTest& t) {
             Hud();
             t.opener().InitUIGameWin();
         },
         [](BackKeyTest& t) { EXPECT_EQ(t.TopClass(), "GameWinController"); }},
        {"waiting overlay: nothing", StateGame::MAP,
         [](BackKeyTest& t) {
             MapBar();
             // The overlay is given 20 seconds, far more than the 0.6 second wait before the
             // press, so it is still up. It is not counted as an open popup; a quit offer that got
             // through would make the count 1.
             t.opener().InitUILoading(20);
         },
         [](BackKeyTest& t) { EXPECT_EQ(t.OpenCount(), 0); }},
        {"tutorial running: nothing", StateGame::GAMEPLAY,
         [](BackKeyTest&) {
             Hud();
             // The HUD is there, so without the running tutorial this press would pause the level
             // as in the plain level case.
             engine::GameObject::Create("Tutorial")->AddComponent<game::TutorialManage>()->hasTutorial = true;
         },
         [](BackKeyTest&) { EXPECT_FALSE(GameSetting::isPauseGame); }},
        {"loading screen: nothing", StateGame::MAP,
         [](BackKeyTest& t) {
             MapBar();
             t.opener().CreatLoadingSceneMap(5);
         },
         [](BackKeyTest& t) { EXPECT_EQ(t.OpenCount(), 0); }},
        {"reward box open: nothing", StateGame::MAP,
         [](BackKeyTest& t) {
             MapBar();
             t.opener().InitRewardBox();
         },
         [](BackKeyTest& t) { EXPECT_NE(dynamic_cast<game::UIRewardBox*>(t.Top()), nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp once before the body, so TearDown must come first: it
        // ends the world left by the framework or by the previous case. The last SetUp is matched
        // by the framework's own TearDown.
        TearDown();  // each case starts from a fresh world
        SetUp();
        // Set after SetUp and before the case's setup, so the objects a case creates come up under
        // its own state.
        GameSetting::STATE_GAME = c.state;
        c.setup(*this);
        Wait(0.6f);
        BackKey();
        c.check(*this);
    }
}

TEST_F(BackKeyTest, ClosingThroughTheBackKeyRunsTheHideCallback) {
    MapBar();
    int hidden = 0;
    opener().InitUIDailyBonus(nullptr, {}, nullptr, [&] { ++hidden; });
    BackKey();  // works during the button lock too: it calls the close action directly
    // Exactly 1: a close that reported twice would fail here as well as one that never reported.
    EXPECT_EQ(hidden, 1);
}

// The key is pressed on both sides of the time-out. The first press opens nothing while the
// overlay exists, the second opens the quit popup, so it is the overlay that held the key back.
TEST_F(BackKeyTest, OverlayTimeOutGivesTheBackKeyBack) {
    MapBar();
    opener().InitUILoading(2);
    BackKey();
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_NE(game::LoadSocial::Instance(), nullptr);
    // Its wait is on real time: a paused game does not hold it up.
    engine::Time::SetTimeScale(0);
    // Just past the 2 seconds given to the overlay, with the time scale still at 0.
    Wait(2.1f);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(game::LoadSocial::Instance(), nullptr);
    BackKey();
    EXPECT_EQ(TopClass(), "QuitGameController");
}

}  // namespace
