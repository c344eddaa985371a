// The care-scene list as the hub's care tab opens it: a card per row, locked below its level with the
// find-keys panel on Play, the note asking for the row before, the replay of a won row paying nothing,
// the card choosing its own scene, the scroll to the last row played (found by id), and a short row.
// Then the win screen of a scene played from the list: the grant in the minigame state only, the
// header by language, the hint hand, Continue's way out through the host, the close that leads the
// same way, and the back key left alone. A scene from the list ends there; one from the hub keeps the
// pull-pin popup.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/i18n/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/CarePlayer.h"
#include "game/core/GameConfigManager.h"
#include "game/data/DataManager.h"
#include "game/level/SelectMiniGameController.h"
#include "game/minigames/MiniGameLevel.h"
#include "game/minigames/UIGameWinPullPin.h"
#include "game/minigames/WinMiniGameController.h"
#include "game/minigames/care/CareLaunch.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIController.h"
#include "game/upgrade/GameData.h"
#include "tests/game/minigames/PullPinTestKit.h"

namespace pullpintest {
namespace {

using game::GameSetting;

// Tests set the map level and the won rows first, then open the list, click its cards and read
// what the click left in GameSetting. The helpers are static because they work on the game's
// shared instances, so the order of calls within a test matters.
class CareListTest : public PullPinTest {
protected:
    static void MapLevel(int level) { game::DataManager::GetInstance()->GetDataWorldmap(1).Level(level); }
    // A won row is a 1 under "MiniLevel:" and its id, the same key the win screen is later
    // expected to set.
    static void Won(int id) {
        game::DataManager::GetInstance()->SetTutorial("MiniLevel:" + std::to_string(id), 1);
    }
    // A frame runs between the request and the lookup, so the list is read after it has had a
    // frame to come up.
    static game::MiniGameLevel* Open() {
        game::UIController::Instance()->OpenPopupWindows(game::UIConstants::UIMiniGameLevel);
        Frame();
        return game::MiniGameLevel::Instance();
    }
    // Cards are looked up by ID because their place in the row can differ from it. A missing card
    // throws with its id, which fails the test with a clear message instead of returning a bad
    // reference.
    static game::ItemMiniGameLevel& Card(int id) {
        for (const auto& c : game::MiniGameLevel::Instance()->lstItemLevel)
            if (c->ID == id) return *c.Get();
        throw std::runtime_error("no card " + std::to_string(id));
    }
    // This is the live table by reference, not a copy. Tests that shorten or reorder it do so
    // before Open, since the cards are made from its rows.
    static std::vector<game::ItemMiniGameData>& Rows() {
        return game::GameConfigManager::Instance()->tableLevelMinigame.datas;
    }
};

// Map level 9 with row 1 won gives three card states in one list: row 1 complete, row 2 open and
// row 3 locked until level 13.
TEST_F(CareListTest, CardsShowTheirLockNoteAndProgressAndPlayTheirOwnScene) {
    MapLevel(9);
    Won(1);
    // Progress is stored per row as a percentage, so 37 here has to appear as "37%" on card 2.
    game::DataManager::GetDataModel()->tutorial.SetFloat("MiniLevelComplete:2", 37);
    game::MiniGameLevel* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lstItemLevel.size(), Rows().size());
    // Row 3 unlocks at 13: locked.
    game::ItemMiniGameLevel& locked = Card(3);
    EXPECT_EQ(locked.imglock->sprite().name, "PopupLevelMinigame/BG-LOCK");
    EXPECT_TRUE(locked.objLock->activeSelf());
    EXPECT_FALSE(locked.btnPlay->gameObject()->activeSelf());
    EXPECT_FALSE(locked.ProcessBar->activeSelf());
    // These values differ from what a care card sets, so a locked card that started its scene
    // would show. They also make the later click on card 2 prove that it puts PinMode back to 0.
    GameSetting::PinMode = 1, GameSetting::PinLevel = 7;  // a pull-pin row loaded last
    locked.ClickPlay();
    EXPECT_TRUE(locked.popupFinKey->activeSelf()) << "a locked card's Play opens its find-keys panel";
    EXPECT_NE(game::MiniGameLevel::Instance(), nullptr);
    EXPECT_EQ(GameSetting::PinMode, 1) << "and starts nothing";
    EXPECT_EQ(locked.txtContent->text(), "1 unlocks at level 13");
    // Row 1 won: complete; row 2 open, its best shown.
    EXPECT_TRUE(Card(1).txtCompleate->gameObject()->activeSelf());
    EXPECT_EQ(Card(1).txtProcess->text(), "100%");
    EXPECT_FALSE(Card(1).objReward->activeSelf());
    EXPECT_EQ(Card(2).txtProcess->text(), "37%");
    EXPECT_EQ(Card(2).imglock->sprite().name, "PopupLevelMinigame/Minigame12");
    EXPECT_FALSE(Card(2).txtPlayPrevious->activeSelf());
    EXPECT_EQ(Card(2).txtLevel->text(), "Level 1-2");
    Card(2).ClickPlay();
    EXPECT_EQ(GameSetting::PinMode, 0);
    EXPECT_EQ(GameSetting::PinLevel, 2) << "the card plays its own scene";
    EXPECT_EQ(GameSetting::IDMiniGame, 2);
    EXPECT_EQ(GameSetting::rewardCoin, 400);
    EXPECT_EQ(GameSetting::rewardGem, 4);
    // Besides the scene and the rewards, the click leaves the mark that tells a scene started from
    // the list from one started in the hub.
    EXPECT_TRUE(game::CareLaunch::TakeFromList());
}

TEST_F(CareListTest, TheFindKeysPanelsButtonClosesTheListForTheMapsNextLevel) {
    MapLevel(9);
    Open();
    game::ItemMiniGameLevel& locked = Card(3);
    locked.ClickFindKey();
    // The panel's scale is animated, so it is measured after half a second, when it should be back
    // at 1.
    Wait(0.5f);
    auto* panel = locked.popupFinKey->GetComponent<game::FinkeyMinigame>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->root->transform().localScale().x, 1.f) << "popped back to its size";
    panel->FindKey();
    Wait(0.5f);
    EXPECT_EQ(game::MiniGameLevel::Instance(), nullptr);
}

// Level 40 is past row 3's unlock level of 13, so the unwon row 2 is what holds card 3 back. Card
// 2 is free because row 1 is won. Replaying row 1 still selects its scene, with both rewards at 0.
TEST_F(CareListTest, TheNextRowWaitsForTheOneBeforeAndAWonRowPaysNothing) {
    MapLevel(40);
    Won(1);
    Open();
    EXPECT_TRUE(Card(3).txtPlayPrevious->activeSelf()) << "row 2 is not won";
    EXPECT_FALSE(Card(3).btnPlay->gameObject()->activeSelf());
    EXPECT_FALSE(Card(2).txtPlayPrevious->activeSelf());
    Card(1).ClickPlay();
    EXPECT_EQ(GameSetting::rewardCoin, 0);
    EXPECT_EQ(GameSetting::rewardGem, 0);
    EXPECT_EQ(GameSetting::PinLevel, 1);
}

TEST_F(CareListTest, TheListScrollsToTheLastRowPlayedFoundByItsId) {
    MapLevel(60);
    struct Case {
        int rows, last;
        std::optional<float> a;  // none: no scroll
    };
    // Row 4 of 14 is not scrolled to, while row 5 is. The distance also depends on the table: a is
    // 500 for row 5 of 14, but 100 when row 5 is the last of 5.
    for (const Case& c : {Case{14, 4, std::nullopt}, Case{14, 5, 500.f}, Case{5, 5, 100.f}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, last " + std::to_string(c.last));
        TearDown();
        SetUp();
        // Both the table and the last row played are set before Open, because the list works out
        // its scroll as it opens.
        Rows().resize(c.rows);
        GameSetting::IDMiniGame = c.last;
        game::MiniGameLevel* list = Open();
        // Forcing the layout first makes start the position after the cards are placed; without it
        // the layout's own shift could be taken for scrolling.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list->viewPort.Get());
        const float start = list->viewPort->transform().localPosition().x;
        Wait(1.5f);
        const float now = list->viewPort->transform().localPosition().x;
        if (!c.a) {
            EXPECT_FLOAT_EQ(now, start);
            continue;
        }
        // The expected end is the negative of the card's x plus the start plus twice a. For a of
        // 100 the last term is 200, and for 500 it is 1000.
        const float x = Card(c.last).transform().localPosition().x;
        // Within the few units the row's layout settles by; a of 100 and 500 lie 800 apart.
        EXPECT_NEAR(now, -(x + start + 2 * *c.a), 30.f);
    }
}

TEST_F(CareListTest, AShortRowShowsZeroAndCardsAreFoundByIdNotPlace) {
    MapLevel(60);
    Rows().resize(3);
    // RewardNum holds the gem amount first and the coin amount second, so a list with one entry
    // has no coins. The edit comes before the swap, while index 0 is still id 1, and the short row
    // then moves to the end with its id.
    Rows()[0].RewardNum = {6};
    std::swap(Rows()[0], Rows()[2]);  // ids 3, 2, 1 in the row
    game::MiniGameLevel* list = Open();
    EXPECT_EQ(Card(1).txtReward1->text(), "6");
    EXPECT_EQ(Card(1).txtReward2->text(), "0") << "the missing coin amount";
    EXPECT_EQ(Card(1).rewardCoin, 0);
    // Further along the row means a smaller target, since the content moves towards negative x. An
    // id without a card, such as 9, gives no target instead of a default position.
    const std::optional<float> first = list->ScrollTarget(1), third = list->ScrollTarget(3);
    ASSERT_TRUE(first && third);
    EXPECT_LT(*first, *third) << "row 1 stands last, so the row moves further for it";
    EXPECT_FALSE(list->ScrollTarget(9));
}

TEST_F(CareListTest, TheCareTabsButtonOpensTheList) {
    game::UIController::Instance()->OpenPopupWindows(game::UIConstants::UISelectMiniGame);
    Frame();
    game::SelectMiniGameController* hub = game::SelectMiniGameController::Instance();
    ASSERT_NE(hub, nullptr);
    hub->ShowTabASMR();
    Frame();
    engine::GameObject* button = nullptr;
    // The button is found by its component, not by an object name, and pressed through its own
    // click event, so the wiring from button to list is covered too.
    for (auto* b : hub->gameObject()->GetComponentsInChildren<game::OpenCareList>(true))
        button = b->gameObject();
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->onClick.Emit();
    Frame();
    EXPECT_NE(game::MiniGameLevel::Instance(), nullptr);
}

// Every picture the screen shows has its art; the screen is written where a person can look at it.
void ExpectDrawnWithArt(engine::GameObject& screen, const std::string& file) {
    // The logical screen and the headless backend are given the same size, so the layout fills the
    // picture that is saved.
    engine::Screen::SetSize(1920, 1080);
    auto backend = engine::SdlBackend::CreateHeadless(1920, 1080);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    // Counting the pictures keeps the check from passing on an empty screen, where the loop would
    // have nothing to compare.
    int drawn = 0;
    for (const engine::Image* i : screen.GetComponentsInChildren<engine::Image>()) {
        // An image without a sprite name asks for no art, so it is neither checked nor counted.
        if (i->sprite().name.empty()) continue;
        ++drawn;
        EXPECT_TRUE(i->sprite().HasImage()) << i->sprite().name << " on " << i->gameObject()->name();
    }
    EXPECT_GT(drawn, 5);
    // The request has to come before the step, because the step draws the frame that is captured.
    // The result can be read once the step returns.
    engine::Renderer::RequestScreenshot((std::filesystem::path(::testing::TempDir()) / file).string());
    engine::World::Step(1.f / 60.f);
    EXPECT_TRUE(engine::Renderer::LastScreenshotOk());
    // The renderer was handed a bare pointer to a local backend, so it is detached before the
    // backend is destroyed at the end of the function.
    engine::Renderer::SetBackend(nullptr);
}

TEST_F(CareListTest, TheListIsDrawnWithItsOwnArt) {
    MapLevel(9);
    Won(1);
    game::MiniGameLevel* list = Open();
    Wait(1.5f);
    ExpectDrawnWithArt(*list->gameObject(), "carelist.png");
}

// ---- the win screen ----

class CareWinTest : public CareListTest {
protected:
    // A scene is entered through the host first, then the settings a card click would leave are
    // written over it. Level 1 and rank 3 give the title "Level 1-3", id 3 gives the key
    // "MiniLevel:3", and the rewards are the amounts the grant is measured by.
    void SetUp() override {
        CareListTest::SetUp();
        ASSERT_NE(Enter({0, 0, 3}), nullptr);
        GameSetting::IDMiniGame = 3, GameSetting::LevelMiniGame = 1, GameSetting::RankMiniGame = 3;
        GameSetting::rewardCoin = 600, GameSetting::rewardGem = 5;
    }
    // The win screen is opened directly, without playing the scene to its end.
    static game::WinMiniGameController* OpenWin() {
        game::UIController::Instance()->InitUIGameWinMiniGame();
        Frame();
        return game::WinMiniGameController::Instance();
    }
    // Coins belong to a world map, here world 1, while gems are read from the shared currency
    // data.
    static int Coins() { return game::DataManager::GetInstance()->GetDataWorldmap(1).CurrentCoin(); }
    static int Gems() { return game::DataManager::GetDataModel()->currency.CurrentGem(); }
};

TEST_F(CareWinTest, TheScreenGrantsOnlyInTheMinigameState) {
    for (bool minigame : {false, true}) {
        SCOPED_TRACE(minigame ? "minigame" : "map");
        TearDown();
        SetUp();
        // SetUp leaves the game in the minigame state, so the map case changes it here. That must
        // happen before OpenWin, because the grant is made as the screen opens.
        if (!minigame) GameSetting::STATE_GAME = game::StateGame::MAP;
        // Balances are compared as differences, so the amounts a player starts with do not matter.
        const int coins = Coins(), gems = Gems();
        game::WinMiniGameController* win = OpenWin();
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(Coins() - coins, minigame ? 600 : 0);
        EXPECT_EQ(Gems() - gems, minigame ? 5 : 0);
        EXPECT_EQ(GameSetting::GetHasKey("MiniLevel:3"), minigame ? 1 : 0);
        EXPECT_EQ(win->txtLevel->text(), minigame ? "Level 1-3" : "Level")
            << "the template's text when not granted";
        EXPECT_EQ(engine::Prefs::GetInt("SkipMiniLevel" + std::to_string(game::GameData::OnGetLevel())), 1);
    }
}

// A header index of -1 means that the language has no picture, and the text is shown instead.
// English has index 0, so its picture is the first entry of lstText. French stands for the text
// case.
TEST_F(CareWinTest, TheHeaderIsAPictureForFiveLanguagesAndTextOtherwise) {
    const std::pair<const char*, int> cases[] = {{"English", 0}, {"Japanese", 1}, {"Korean", 2},
                                                 {"German", 3},  {"Chinese", 4},  {"French", -1}};
    for (const auto& [language, index] : cases)
        EXPECT_EQ(game::WinMiniGameController::HeaderIndex(language), index) << language;
    for (const char* language : {"English", "French"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage(language));
        game::WinMiniGameController* win = OpenWin();
        const bool picture = std::string(language) == "English";
        EXPECT_EQ(win->imgTextCongrat->gameObject()->activeSelf(), picture);
        EXPECT_EQ(win->txtWin->activeSelf(), !picture);
        if (picture) {
            EXPECT_EQ(win->imgTextCongrat->sprite(), win->lstText[0]);
        }
        // The screen is hidden and given a frame before the next language opens a new one. English
        // is then restored, because the language is global and would carry over into later tests.
        win->OnHide(false);
        Frame();
        engine::LocalizationManager::SetCurrentLanguage("English");
    }
}

TEST_F(CareWinTest, TheScreenIsDrawnWithItsOwnArt) {
    game::WinMiniGameController* win = OpenWin();
    Wait(2.f);
    ExpectDrawnWithArt(*win->gameObject(), "carewin.png");
}

// The waits bracket each limit: still hidden at 7.3 seconds and shown at 7.6, then after the tap
// still hidden at 2.9 and shown at 3.1. The tap itself hides the hand and starts the shorter wait.
TEST_F(CareWinTest, TheHandShowsAfterSevenAndAHalfSecondsAndThreeAfterATap) {
    game::WinMiniGameController* win = OpenWin();
    Wait(7.3f);
    EXPECT_FALSE(win->objHand->activeSelf());
    Wait(0.3f);
    EXPECT_TRUE(win->objHand->activeSelf());
    engine::Input::PointerDown({5, 5});
    Frame();
    engine::Input::PointerUp({5, 5});
    EXPECT_FALSE(win->objHand->activeSelf());
    Wait(2.9f);
    EXPECT_FALSE(win->objHand->activeSelf());
    Wait(0.2f);
    EXPECT_TRUE(win->objHand->activeSelf());
}

TEST_F(CareWinTest, ContinueLeavesThroughTheHostAtOnceWithoutAGemReward) {
    for (int gems : {0, 5}) {
        SCOPED_TRACE(gems);
        TearDown();
        SetUp();
        // SetUp has just written a reward of 5 gems, so the case's amount replaces it before the
        // screen opens.
        GameSetting::rewardGem = gems;
        game::WinMiniGameController* win = OpenWin();
        Wait(1.5f);
        win->OnClickBtnContinue();
        // The button is disabled within the click itself, well before the host goes away.
        EXPECT_FALSE(win->btnContinue->interactable());
        Wait(0.9f);
        EXPECT_NE(game::PullPinGameController::Instance(), nullptr);
        // In both cases the host is still there 0.9 seconds after the click. Without gems it has
        // to be gone by 1.1 seconds; with gems it is given until 2.4.
        Wait(gems ? 1.5f : 0.2f);
        EXPECT_EQ(game::PullPinGameController::Instance(), nullptr) << "the host's way back ran";
        EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::MAP);
    }
}

// The back key must neither pause the host under the win screen nor close the screen. Closing by
// button ends in the same state as Continue: host gone and game state back on the map.
TEST_F(CareWinTest, TheCloseLeadsThroughTheHostAndTheBackKeyIsIgnored) {
    game::WinMiniGameController* win = OpenWin();
    BackKey();
    EXPECT_FALSE(game::PullPinGameController::Instance()->isPause);
    EXPECT_NE(game::WinMiniGameController::Instance(), nullptr);
    win->OnClickBtnClose();
    Wait(1.1f);
    EXPECT_EQ(game::PullPinGameController::Instance(), nullptr);
    EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::MAP);
}

TEST_F(CareWinTest, AListSceneEndsInTheWinScreenAndAHubSceneInThePullPinPopup) {
    const struct {
        // Scene 3 is run by the old manager and scene 13 by the newer play controller, so both
        // ways of ending a scene are tried with both origins.
        int scene;
        bool fromList;
    } cases[] = {{3, true}, {3, false}, {13, true}, {13, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("MiniGame" + std::to_string(c.scene) +
                     (c.fromList ? " from the list" : " from the hub"));
        TearDown();
        // The base SetUp is called by name because this class's own would enter scene 3 and
        // overwrite the settings below.
        CareListTest::SetUp();
        // The row id 5 differs from both scene numbers, so the final check shows that the win is
        // recorded under the card's id and not under the scene's.
        GameSetting::IDMiniGame = 5, GameSetting::rewardCoin = 1000, GameSetting::rewardGem = 7;
        // The mark is made before Enter, so it is already there when the scene starts.
        if (c.fromList) game::CareLaunch::MarkFromList();
        ASSERT_NE(Enter({0, 0, c.scene}), nullptr);
        const int coins = Coins();
        game::CarePlayer care;
        // The loop is capped at 3600 frames, a minute at 60 frames a second. It stops at whichever
        // win popup appears first, so a wrong one fails the checks below instead of running out
        // the time.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            care.Step();
            if (game::WinMiniGameController::Instance() || game::UIGameWinPullPin::Instance()) break;
            Frame();
        }
        EXPECT_EQ(game::WinMiniGameController::Instance() != nullptr, c.fromList);
        EXPECT_EQ(game::UIGameWinPullPin::Instance() != nullptr, !c.fromList);
        if (c.fromList) {
            EXPECT_EQ(Coins() - coins, 1000) << "the card's amounts";
            EXPECT_EQ(GameSetting::GetHasKey("MiniLevel:5"), 1);
        }
    }
}

}  // namespace
}  // namespace pullpintest
