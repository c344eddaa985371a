// The minigames reached from hospital 1's map by taps, from a fresh profile: the map's Play at a level
// that offers a minigame, the hub's pull-pin entry played to its win and back, a care entry's baby scene
// won the same way, the endless tab's free and paid plays through the upgrade screen, and an endless
// play of a hospital whose bundle is not here.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "game/autoplay/CarePlayer.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/autoplay/PullPinPlayer.h"
#include "game/core/ConnectDB.h"
#include "game/level/SelectMiniGameController.h"
#include "game/level/SellectLevel.h"
#include "game/levelend/GameWinController.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapController.h"
#include "game/minigames/ItemEndLess.h"
#include "game/minigames/ItemPullPin.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/UIGameWinPullPin.h"
#include "game/minigames/UIInfoMinigame.h"
#include "game/popups/UIController.h"
#include "game/popups/decor/TipText.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/upgrade/UpgradeController.h"
#include "tests/game/autoplay/play/PlayBench.h"

namespace minigamestest {
namespace {

using game::GameSetting;
using game::LoopPlayer;
using game::SelectMiniGameController;

// Plays the minigame flows from hospital 1's map by pressing on-screen buttons, with autoplay
// helpers solving the scenes. A test first stores progress, gems or counters, then calls ShowMap,
// and goes on through the map's own Play or through OpenHub and one of its tabs. Until waits for a
// state to be reached, such as a controller appearing or the map coming back, while RunFor gives
// popups time to settle before the next tap. Outcomes are read from the controllers, the
// GameSetting fields, the data model and the saved prefs.
class MiniGameMap : public play::HospitalOneLevel {
protected:
    // The listed levels are loaded again on each call, so a test that rebuilds the fixture between
    // cases gets them back as well.
    void SetUp() override {
        HospitalOneLevel::SetUp();
        game::ConnectDB::LoadLevelUnlockMiniGame();  // start-up's shared tables: which levels offer one
    }
    // The level and unlocked hospitals are written before the scene loads, so the map starts from
    // them. The fatal checks in this helper return only from the helper itself; the calling test
    // carries on with its next line.
    void ShowMap(int level, int hospitalsUnlocked = 1) {
        SetPlayerLevel(level);
        game::DataManager::GetInstance()->GetDataWorldmap(1).HospitalUnlocked(hospitalsUnlocked);
        SetHospital(1);
        GameSetting::isCheckAutoShowPopup = false;
        engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
        Frame();
        Frame();
        ASSERT_TRUE(LoopPlayer::PassArrival([] { Frame(); }));
        ASSERT_TRUE(hud());
    }
    // A press and release at the centre of a screen button, as a mouse gives them.
    static void TapUi(engine::GameObject* object) {
        ASSERT_TRUE(LoopPlayer::TapUi(object)) << object->name();
    }
    static game::MapButtonController* hud() { return game::MapButtonController::Instance(); }
    static game::DataModel& model() { return *game::DataManager::GetDataModel(); }
    // Returns whether `done` came true within the given seconds, so callers have to check the
    // result. `done` may also act: the autoplay tests step their players inside it.
    template <class F>
    static bool Until(float seconds, F done) {
        return RunUntil(seconds, done);
    }
    // The hub from the map's minigame button, on the tab of `tab`'s button.
    static SelectMiniGameController* OpenHub(engine::Handle<engine::Button> SelectMiniGameController::*tab) {
        TapUi(hud()->btnMiniGame->gameObject());
        // A hub that does not appear within 3 seconds gives nullptr, and no tab is tapped.
        if (!Until(3, [] { return SelectMiniGameController::Instance() != nullptr; })) return nullptr;
        SelectMiniGameController* hub = SelectMiniGameController::Instance();
        RunFor(1);
        // The tab is passed as a pointer to a member of the hub, so this one line serves
        // btnPullPin, btnASMR and btnEndless.
        TapUi((hub->*tab)->gameObject());
        RunFor(3);  // the entries pop in one after another, the last after 1.7 s
        return hub;
    }
    // Finds the entry by its hospital ID and not by its place in the list. Empty handles and
    // objects without the component are passed over, and nullptr means that no entry matched.
    static game::ItemEndLess* EndlessEntry(SelectMiniGameController* hub, int hospital) {
        for (const auto& e : hub->lstitemEndless)
            if (auto* entry = e ? e->GetComponent<game::ItemEndLess>() : nullptr;
                entry && entry->ID == hospital)
                return entry;
        return nullptr;
    }
};

// An offer needs three things at once: a listed level, a next row that is already open, and no
// skip mark for that level. Row 8 opens at 28, so level 24 gets no offer with progress 8, while
// level 36 does until its mark is set.
TEST_F(MiniGameMap, TheMapOffersTheNextMinigameAtAListedLevelUntilItIsSkippedOrWon) {
    struct Case {
        const char* name;
        int level, progress;
        bool skipped, offered;
    };
    // Row 8 is the first pull-pin level (open from 28); row 1 the first care scene (from 7).
    const Case cases[] = {
        {"listed level, open row", 36, 8, false, true},
        {"listed level, first care scene", 12, 1, false, true},
        {"level not listed", 37, 8, false, false},
        {"row not open yet", 24, 8, false, false},
        {"skipped or won there", 36, 8, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The stored progress is the number of the next row to offer: with 8, the tap on Play is
        // expected to leave IDLevelMiniGame at 8.
        model().currency.TotalLevelMiniGamePullPin(c.progress);
        // The mark is kept per player level, here "SkipMiniLevel36", and has to be stored before
        // ShowMap because the map's offer state is read straight after loading.
        if (c.skipped) engine::Prefs::SetInt("SkipMiniLevel" + std::to_string(c.level), 1);
        ShowMap(c.level);
        EXPECT_EQ(hud()->isPlayMiniGame, c.offered);
        if (c.offered) {
            EXPECT_EQ(hud()->imgIconPlay->sprite().name, hud()->sprIconMini.name);
        }
        TapUi(hud()->btnPlay->gameObject());
        RunFor(0.5f);
        EXPECT_EQ(game::UIInfoMinigame::Instance() != nullptr, c.offered);
        if (c.offered) {
            EXPECT_EQ(GameSetting::IDLevelMiniGame, c.progress);
            // Row 8 is a pull-pin row with mode 1, and row 1 is a care scene with mode 0.
            EXPECT_EQ(GameSetting::PinMode, c.progress == 8 ? 1 : 0);
        } else {
            EXPECT_TRUE(game::SellectLevel::Instance() || game::UpgradeController::Instance())
                << "the level's own road";
        }
    }
}

TEST_F(MiniGameMap, TheOfferedPullPinLevelIsPlayedFromTheMapsPlayAndNotOfferedAgainOnceWon) {
    model().currency.TotalLevelMiniGamePullPin(8);
    ShowMap(36);
    TapUi(hud()->btnPlay->gameObject());
    ASSERT_TRUE(Until(2, [] { return game::UIInfoMinigame::Instance() != nullptr; }));
    RunFor(0.5f);
    TapUi(game::UIInfoMinigame::Instance()->btnPlay->gameObject());
    ASSERT_TRUE(Until(10, [] { return game::PullPinGameController::Instance() != nullptr; }));
    game::PullPinPlayer player;
    // Each check also moves the player one step, so the wait itself plays the level. The end needs
    // all three conditions: the map's scene is active, its buttons exist, and the pull-pin
    // controller is gone.
    ASSERT_TRUE(Until(120,
                      [&player] {
                          player.Step();
                          return engine::SceneManager::GetActiveScene()->name() == "MapHos1" && hud() &&
                                 !game::PullPinGameController::Instance();
                      }))
        << player.attempts << " attempts";
    RunFor(2);
    // A win leaves the same per-level mark as a skip and moves progress from 8 to 9. The mark is
    // why level 36 makes no offer for row 9 either.
    EXPECT_EQ(engine::Prefs::GetInt("SkipMiniLevel36", 0), 1);
    EXPECT_EQ(model().currency.TotalLevelMiniGamePullPin(), 9);
    ASSERT_TRUE(hud());
    EXPECT_FALSE(hud()->isPlayMiniGame);
}

TEST_F(MiniGameMap, AHubPullPinEntryIsWonByTapsAndShowsCompletedBackOnTheMap) {
    ShowMap(30);
    SelectMiniGameController* hub = OpenHub(&SelectMiniGameController::btnPullPin);
    ASSERT_NE(hub, nullptr);
    auto* entry = hub->lstitemPullPin.front()->GetComponent<game::ItemPullPin>();
    ASSERT_NE(entry, nullptr);
    // Row 8 is open at level 30, and being first in its tab it needs no earlier win.
    ASSERT_EQ(entry->idLevel, 8);
    ASSERT_FALSE(entry->isCompleted);
    TapUi(entry->btnPlay->gameObject());
    EXPECT_EQ(GameSetting::IDLevelMiniGame, 8);
    ASSERT_TRUE(Until(10, [] { return game::PullPinGameController::Instance() != nullptr; }))
        << engine::SceneManager::GetActiveScene()->name();
    game::PullPinPlayer player;
    bool won = false;
    ASSERT_TRUE(Until(120,
                      [&] {
                          // The win popup is gone by the time the map is back, so seeing it once
                          // is remembered. It is looked for before the step, as the step may be
                          // the one that closes it.
                          won = won || game::UIGameWinPullPin::Instance();
                          player.Step();
                          return won && engine::SceneManager::GetActiveScene()->name() == "MapHos1" &&
                                 hud() && !game::PullPinGameController::Instance();
                      }))
        << player.attempts << " attempts";
    RunFor(2);
    // The hub and its entry are fetched again after the trip through the minigame; the pointers
    // from before belong to the earlier visit to the map.
    hub = OpenHub(&SelectMiniGameController::btnPullPin);
    ASSERT_NE(hub, nullptr);
    entry = hub->lstitemPullPin.front()->GetComponent<game::ItemPullPin>();
    EXPECT_TRUE(entry->isCompleted);
    EXPECT_TRUE(entry->objtick->activeInHierarchy());
    EXPECT_EQ(entry->txtbtn->text(), "Completed");
}

TEST_F(MiniGameMap, AHubCareEntryOpensItsBabySceneWhichIsWonByFollowingTheHandAndLeadsBack) {
    // Care entries open one after another: the five before this one were won, as their win popups mark.
    for (int done = 1; done <= 5; ++done)
        game::DataManager::GetInstance()->SetTutorial(
            SelectMiniGameController::kLevelMiniGame + std::to_string(done), 1);
    ShowMap(30);
    SelectMiniGameController* hub = OpenHub(&SelectMiniGameController::btnASMR);
    ASSERT_NE(hub, nullptr);
    // The care entry is searched for by its level number, so the test does not depend on its
    // position in the tab.
    game::ItemPullPin* entry = nullptr;
    for (const auto& e : hub->lstitemASMR)
        if (auto* item = e ? e->GetComponent<game::ItemPullPin>() : nullptr; item && item->idLevel == 6)
            entry = item;
    ASSERT_NE(entry, nullptr);
    TapUi(entry->btnPlay->gameObject());
    ASSERT_TRUE(Until(10, [] { return game::MiniGameManager::Instance() != nullptr; }))
        << engine::SceneManager::GetActiveScene()->name();
    // Care scenes run under the pull-pin controller too, and its gameplay object is named after
    // the row: row 6 gives "MiniGame6".
    EXPECT_EQ(game::PullPinGameController::Instance()->objGameplay, "MiniGame6");
    game::CarePlayer care;
    game::PullPinPlayer popups;
    bool won = false;
    // Two players share the wait: one makes the gestures in the baby scene, the other deals with
    // the popups after it. The claim count of 1 then shows that the reward was taken exactly once.
    ASSERT_TRUE(Until(120,
                      [&] {
                          won = won || game::UIGameWinPullPin::Instance();
                          care.Step();
                          popups.Step();
                          return won && engine::SceneManager::GetActiveScene()->name() == "MapHos1" &&
                                 hud() && !game::PullPinGameController::Instance();
                      }))
        << care.gestures << " gestures";
    EXPECT_EQ(popups.claims, 1);
}

// On a fresh profile level 12 has reached the threshold of 10 with no play used, so the free
// button shows. The tap closes the hub and opens the upgrade screen, and only that screen's Play
// leads on to the level selection.
TEST_F(MiniGameMap, AFreeEndlessPlayReachesTheUpgradeScreenAndItsPlayTheLevel) {
    ShowMap(12);
    SelectMiniGameController* hub = OpenHub(&SelectMiniGameController::btnEndless);
    ASSERT_NE(hub, nullptr);
    game::ItemEndLess* entry = EndlessEntry(hub, 1);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->btnPlay->gameObject()->activeInHierarchy());
    TapUi(entry->btnPlay->gameObject());
    ASSERT_TRUE(Until(10, [] {
        auto* screen = game::UpgradeController::Instance();
        return screen && screen->gameObject()->activeInHierarchy();
    }));
    EXPECT_EQ(GameSetting::keyData, "NumFree110");
    EXPECT_TRUE(GameSetting::isFreePlaysMini);
    EXPECT_EQ(SelectMiniGameController::Instance(), nullptr);
    RunFor(1);
    TapUi(game::UpgradeController::Instance()->btnPlay->gameObject());
    EXPECT_TRUE(Until(3, [] { return game::SellectLevel::Instance() != nullptr; }));
    EXPECT_TRUE(GameSetting::isMiniEndLess);
}

TEST_F(MiniGameMap, APaidEndlessPlayThatWinsLeavesTheFreePlaysAsTheyWere) {
    model().tableEndLess.SetInt("NumFree110", 1);
    // These leftovers are a trap: a win that stored NumFree under keyData would turn the count of
    // 1 into 0, which the check after the win screen would catch.
    GameSetting::keyData = "NumFree110";  // left by an earlier free play
    GameSetting::NumFree = 0;
    model().currency.CurrentGem(100);
    ShowMap(12);
    SelectMiniGameController* hub = OpenHub(&SelectMiniGameController::btnEndless);
    ASSERT_NE(hub, nullptr);
    game::ItemEndLess* entry = EndlessEntry(hub, 1);
    ASSERT_TRUE(entry->btnPlayGem->gameObject()->activeInHierarchy());
    TapUi(entry->btnPlayGem->gameObject());
    ASSERT_TRUE(Until(10, [] {
        auto* screen = game::UpgradeController::Instance();
        return screen && screen->gameObject()->activeInHierarchy();
    }));
    EXPECT_EQ(model().currency.CurrentGem(), 100) << "charged by the upgrade screen's Play";
    RunFor(1);
    TapUi(game::UpgradeController::Instance()->btnPlay->gameObject());
    // The price of 20 is taken here, 100 - 20 = 80, and not at the hub's gem button, where the
    // balance was still 100.
    EXPECT_EQ(model().currency.CurrentGem(), 80);
    ASSERT_TRUE(Until(3, [] { return game::SellectLevel::Instance() != nullptr; }));
    // The level itself is not played: the win screen is opened directly, with a GameController
    // added if none exists yet.
    if (!game::GameController::Instance())
        engine::GameObject::Create("Hospital")->AddComponent<game::GameController>();
    game::UIController::Instance()->InitUIGameWin();
    Frame();
    ASSERT_NE(game::GameWinController::Instance(), nullptr);
    EXPECT_EQ(model().tableEndLess.GetInt("NumFree110", 0), 1);
    EXPECT_EQ(model().tableEndLess.GetInt("NumFree125", 0), 0);
}

TEST_F(MiniGameMap, AnEndlessPlayOfAHospitalWithoutItsBundleSwitchesNothingAndSaysItIsOnItsWay) {
    // Level 200 with five hospitals unlocked makes hospital 4's entry playable, so the only thing
    // that holds it back is its bundle.
    ShowMap(200, 5);
    SelectMiniGameController* hub = OpenHub(&SelectMiniGameController::btnEndless);
    ASSERT_NE(hub, nullptr);
    game::ItemEndLess* entry = EndlessEntry(hub, 4);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->btnPlay->gameObject()->activeInHierarchy());
    // The scene name is copied before the tap, so the later comparison shows that the refused play
    // did not change it.
    const std::string scene = GameSetting::CurrentSceneMap;
    TapUi(entry->btnPlay->gameObject());
    RunFor(0.2f);
    EXPECT_EQ(GameSetting::IDHospital(), 1);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentHosp", 1), 1);
    EXPECT_EQ(GameSetting::CurrentSceneMap, scene);
    EXPECT_FALSE(GameSetting::isMiniEndLess);
    EXPECT_FALSE(GameSetting::isFreePlaysMini);
    EXPECT_NE(engine::FindObjectOfType<game::TipText>(), nullptr) << "the player is told";
    // Either state is accepted, because the download may still be waiting in the queue or may
    // already have become the current one.
    EXPECT_TRUE(game::DownloadBundleHospital::dicNeedDown.ContainsKey(4) ||
                game::DownloadBundleHospital::itemDownloading.has_value())
        << "its download is queued";
    // The extra second would expose a scene change or a hub closing that was merely delayed.
    RunFor(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MapHos1");
    EXPECT_NE(SelectMiniGameController::Instance(), nullptr);
}

}  // namespace
}  // namespace minigamestest
