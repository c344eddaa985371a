// The upgrade screen's two A/B roles (the screen before the level with its Play, or a screen reached
// from the level popup), its list rebuilt per hospital, Play's level preparation, the close button
// below the feature level, the win-streak panel and the hint hand.
#include "engine/io/Files.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/profile/fashion/ChangeFashion.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/store/StoreController.h"
#include "game/upgrade/DecorateController.h"
#include "tests/game/upgrade/UpgradeScreenKit.h"

namespace {

using game::GameSetting;
using upgradetest::ScreenTest;

// Drives the upgrade screen through its own buttons and through direct calls, then checks which
// popup is on top, which parts are active and what the game state and analytics recorder hold. The
// tests share the world that ScreenTest sets up: hospital 1, level 10, upgrade feature level 5 and
// both A/B switches at 1. Each test changes static settings or configuration before Open when the
// screen has to see them as it is built. A Frame follows each press so that its effects are in
// place before they are checked.
struct RoleCase {
    int abTest;
    game::StateGame state;
    bool playShown;
    bool opensLevelPopup;  // else back to the map
};

class UpgradeRoleTest : public ScreenTest, public ::testing::WithParamInterface<RoleCase> {};

// Runs each A/B value in both game states. The expected results differ only with the A/B value: 0
// hides Play and closes to the level popup, 1 shows Play and closes to the map.
TEST_P(UpgradeRoleTest, PlayAndCloseFollowTheRole) {
    const RoleCase c = GetParam();
    config().tableGameConfig.ControlUpgrade_ABTest = c.abTest;
    GameSetting::STATE_GAME = c.state;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Shown(screen().btnPlay), c.playShown);
    // Cleared after opening, so a ShowNavi event found below must come from the close press.
    events.clear();
    Press(screen().btnClose);
    Frame();
    EXPECT_FALSE(ScreenShown());
    // The closed screen is not destroyed: it hangs under the opener's parentPreInit again, which
    // is why screen() can still be used here.
    EXPECT_EQ(screen().gameObject()->parent(), opener().parentPreInit->gameObject());
    if (c.opensLevelPopup) {
        EXPECT_EQ(TopName(), upgradetest::kLevelPopup);
    } else {
        EXPECT_EQ(OpenCount(), 0);
        EXPECT_NE(std::find(events.begin(), events.end(), game::EventName::ShowNavi), events.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Roles, UpgradeRoleTest,
                         ::testing::Values(RoleCase{0, game::StateGame::MAP, false, true},
                                           RoleCase{0, game::StateGame::GAMEPLAY, false, true},
                                           RoleCase{1, game::StateGame::MAP, true, false},
                                           RoleCase{1, game::StateGame::GAMEPLAY, true, false}));

TEST_F(ScreenTest, PlayEntersLevelPlayAndOpensTheLevelPopupOnce) {
    ASSERT_NE(Open(), nullptr);
    game::AnalyticsRecorder::Clear();
    Press(screen().btnPlay);
    Frame();
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(TopName(), upgradetest::kLevelPopup);
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_FALSE(GameSetting::IsEndLess);
    EXPECT_EQ(GameSetting::Level, 10);
    const auto starts = game::AnalyticsRecorder::CallsOf("TrackLevelStart");
    // Exactly one start must be reported, and its first argument is the level 10 that the
    // fixture's SetUp chose.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].args, (std::vector<std::string>{"10", "2"}));
}

TEST_F(ScreenTest, PlayBeyondTheHospitalsLevelsStartsTheEndlessLevelWithLevelOneTables) {
    const int beyond = GameSetting::TotalLevelHos(1) + 1;
    // Guards the check below: the starting level must differ from 1, or ending at level 1 would
    // prove nothing.
    ASSERT_GT(beyond, 1);
    Level(beyond);
    ASSERT_NE(Open(), nullptr);
    Press(screen().btnPlay);
    Frame();
    EXPECT_TRUE(GameSetting::IsEndLess);
    EXPECT_EQ(GameSetting::Level, 1);
    EXPECT_EQ(TopName(), upgradetest::kLevelPopup);
}

TEST_F(ScreenTest, PlayInAnEmergencyRushStillEntersLevelPlay) {
    GameSetting::isEmergencyRush = true;
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Shown(screen().btnPlay));  // a rush always takes the screen-before-level role
    Press(screen().btnPlay);
    Frame();
    EXPECT_EQ(TopName(), upgradetest::kLevelPopup);
    EXPECT_EQ(OpenCount(), 1);
}

// Presses Play twice at a price of 50 gems. With 10 gems the store opens, the balance stays at 10
// and the screen remains. With 60 gems the price is taken, 60 - 50 = 10, and the level popup
// opens. Both halves end at 10, so the recorded gem changes are what tell them apart.
TEST_F(ScreenTest, ABoughtMinigamePlaySpendsItsGemsOrOpensTheStoresGemsWithNothingSpent) {
    auto Recorded = [](const char* operation) {
        return static_cast<int>(game::AnalyticsRecorder::CallsOf(operation).size());
    };
    GameSetting::isMiniEndLess = true;
    GameSetting::isBuyPlaysMini = true;
    GameSetting::intStartGem = 50;
    Gems(10);
    ASSERT_NE(Open(), nullptr);
    Press(screen().btnPlay);
    Frame();
    EXPECT_NE(game::StoreController::Instance(), nullptr);
    EXPECT_EQ(model().currency.CurrentGem(), 10);
    EXPECT_TRUE(ScreenShown());
    opener().ClearAllPopWindows();
    Frame();
    EXPECT_EQ(Recorded("TrackGemChange"), 0) << "nothing was spent, so no spend is reported";
    Gems(60);
    Open();
    // Set to -1 beforehand so that a value left over from earlier cannot pass the comparison with
    // M_Mode after the press.
    GameSetting::Mode = -1;
    Press(screen().btnPlay);
    Frame();
    EXPECT_EQ(model().currency.CurrentGem(), 10);
    EXPECT_EQ(TopName(), upgradetest::kLevelPopup);
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(GameSetting::Mode, GameSetting::M_Mode) << "the minigame's level was prepared";
    std::vector<std::vector<std::string>> spends;
    // Keeps only the calls whose first argument is MinigameEndless, so gem changes from other
    // sources do not disturb the comparison. The empty check must come before args[0] is read.
    for (const auto& call : game::AnalyticsRecorder::CallsOf("TrackGemChange"))
        if (!call.args.empty() && call.args[0] == "MinigameEndless") spends.push_back(call.args);
    EXPECT_EQ(spends,
              (std::vector<std::vector<std::string>>{{"MinigameEndless", "SPENT", "MinigameEndless", "50"}}));
    // Each Play reports a play, each bought one a bought play.
    int plays = 0, bought = 0;
    for (const auto& call : game::AnalyticsRecorder::CallsOf("TrackEventMinigameTimeUp")) {
        // Indexes 4 and 5 are read below, so shorter calls are skipped. Each comparison then adds
        // 0 or 1 to its counter.
        if (call.args.size() < 6) continue;  // its fields in order: ..., NumPlay, NumPlayGem, ...
        plays += call.args[4] == "NumPlay";
        bought += call.args[5] == "NumPlayGem";
    }
    // Both presses count, including the one that ended in the store without spending anything.
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(bought, 2);
}

TEST_F(ScreenTest, TheMapsDecorationLayerIsHiddenWhileTheScreenShows) {
    GameSetting::STATE_GAME = game::StateGame::MAP;
    auto* layer = engine::GameObject::Create("Decorate")->AddComponent<game::DecorateController>();
    Frame();
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(layer->gameObject()->activeSelf());
    Press(screen().btnClose);
    Frame();
    EXPECT_FALSE(ScreenShown());
    EXPECT_TRUE(layer->gameObject()->activeSelf());
}

TEST_F(ScreenTest, BelowTheFeatureLevelTheScreenHasNoCloseButton) {
    // The feature level is 5 here, so 4 is the last level without the button and 5 the first with
    // it.
    Level(4);
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Shown(screen().btnClose));
    // Hidden by a direct call, since at this level there is no close button to press.
    screen().OnHidePopup();
    Level(5);
    Open();
    EXPECT_TRUE(Shown(screen().btnClose));
}

TEST_F(ScreenTest, TheListIsBuiltFromTheHospitalsTemplateAndKeptWhileTheHospitalStays) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->gameObject()->name(), "ContentUpgrade1");
    EXPECT_EQ(game::UpgradeController::CurrentHos, 1);
    game::ManageItemUpgrade* first = list();
    screen().OnHidePopup();
    Open();
    // The same pointer after closing and reopening means that the list was kept, not built again.
    EXPECT_EQ(list(), first);
    EXPECT_EQ(list()->lstItemDevice.size(), config().upgradeData.Device.size());
    screen().OnHidePopup();
    GameSetting::IDHospital(2);
    // Load alone swaps the list once the hospital has changed; the screen is not reopened for it.
    screen().Load();
    Frame();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->gameObject()->name(), "ContentUpgrade2");
    EXPECT_EQ(game::UpgradeController::CurrentHos, 2);
}

// With an outfit on offer the wardrobe tab shows that outfit's picture, not an empty strip.
TEST_F(ScreenTest, TheWardrobeTabShowsTheOfferedOutfit) {
    config().tableGameConfig.OpenChangeFahion = 1;
    config().tableGameConfig.LevelUnlock_Fashion = 8;
    Level(10);
    game::DataManager::GetDataModel()->fashion.IdFashionRadom(7);
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(list(), nullptr);
    engine::GameObject* tab = list()->groupTabFashion.Get();
    ASSERT_TRUE(tab && tab->activeInHierarchy());
    auto* entry = tab->GetComponent<game::ChangeFashionMC>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->icon && entry->icon->gameObject()->activeInHierarchy()) << "the tab had no picture";
    // Guards index 7 below. The offered outfit id is used directly as the index into the picture
    // list, with no offset.
    ASSERT_GT(entry->lstImgFahion.size(), 7u);
    EXPECT_EQ(entry->icon->sprite(), entry->lstImgFahion[7]);
    EXPECT_TRUE(engine::Resources::Exists(entry->icon->sprite().name + ".png")) << entry->icon->sprite().name;
}

TEST_F(ScreenTest, TheWinStreakPanelTakesTheBoostsPlaceWhileItsRewardWaits) {
    // The value 2 brings up the win-streak panel and hides the boosts, and 1 does the opposite.
    // The screen is hidden and opened again in between so that it picks up the new value.
    model().currency.IsCheckClaimWinStreakReward(2);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(screen().ObjGrWinStreak->activeSelf());
    EXPECT_FALSE(screen().objButtonads->activeSelf());
    screen().OnHidePopup();
    model().currency.IsCheckClaimWinStreakReward(1);
    Open();
    EXPECT_FALSE(screen().ObjGrWinStreak->activeSelf());
    EXPECT_TRUE(screen().objButtonads->activeSelf());
}

TEST_F(ScreenTest, TheHintHandShowsAfterIdleSecondsUntilLevelSixAndATapRestartsIt) {
    Level(5);
    ASSERT_NE(Open(), nullptr);
    // With a limit of 5 seconds, the first call brings the idle time to 4 and the hand stays
    // hidden. The second brings it to 5.5, which shows the hand and sets the counter back to 0.
    screen().timeForm = 5;
    engine::GameObject* hand = screen().hand.Get();
    ASSERT_NE(hand, nullptr);
    screen().timeShowHand = 0;
    screen().UpdateHand(4.f);
    EXPECT_FALSE(hand->activeSelf());
    screen().UpdateHand(1.5f);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(screen().timeShowHand, 0.f);
    engine::Input::PointerDown({5, 5});
    Frame();  // the frame's own update sees the tap
    EXPECT_FALSE(hand->activeSelf());
    // Allows for the time of the frame that handled the tap, so the counter need not be exactly 0.
    EXPECT_LT(screen().timeShowHand, 0.1f);
    engine::Input::PointerUp({5, 5});
    Frame();
    Level(7);
    // Sixty seconds is far past the limit of 5, so what keeps the hand hidden here is the level.
    screen().UpdateHand(60.f);
    EXPECT_FALSE(hand->activeSelf());
}

}  // namespace
