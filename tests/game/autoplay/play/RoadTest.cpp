// The road from hospital 1's map into a level, tapped as a player taps: which screen the map's Play
// opens by level, A/B group, lives and level kind; the level popup's difficulty and what it remembers;
// what each route books from the level reward table; the level driver started exactly once; and the
// ways the road refuses (no lives, a rush in a hospital that is not here) without trapping the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/level/GoalController.h"
#include "game/level/SellectLevel.h"
#include "game/levelend/LostHeartController.h"
#include "game/map/HeartController.h"
#include "game/map/MapButtonController.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/UpgradeButtonAds.h"
#include "game/upgrade/UpgradeController.h"
#include "tests/game/autoplay/play/PlayBench.h"

namespace play {
namespace {

using game::GameSetting;
using game::LoopPlayer;

class Road : public HospitalOneLevel {
protected:
    void SetUp() override {
        HospitalOneLevel::SetUp();
        engine::GameObject* tutorial = engine::GameObject::Create("TutorialManage");
        engine::DontDestroyOnLoad(tutorial);
        tutorial_ = tutorial->AddComponent<game::TutorialManage>();
    }
    void ShowMap(int level) {
        SetPlayerLevel(level);
        // Past hospital 1's levels the next hospital is open: the map has nothing to unlock.
        if (level > GameSetting::TotalLevelHos(1))
            game::DataManager::GetInstance()->GetDataWorldmap(1).HospitalUnlocked(2);
        SetHospital(1);
        GameSetting::isCheckAutoShowPopup = false;
        engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
        Frame();
        Frame();
        ASSERT_TRUE(LoopPlayer::PassArrival([this] { Frame(); }));
        ASSERT_TRUE(hud());
    }
    static game::MapButtonController* hud() { return game::MapButtonController::Instance(); }
    static game::UIController& opener() { return *game::UIController::Instance(); }
    static game::GameConfigManager& config() { return *game::GameConfigManager::Instance(); }
    static bool Open(const char* path) { return opener().IsActivePopup(path); }
    static void CloseAll() {
        std::vector<game::PopWindowsBase*> open;
        for (const auto& entry : opener().lstPopupShow)
            if (engine::GameObject* object = entry.Get())
                if (auto* popup = object->GetComponent<game::PopWindowsBase>()) open.push_back(popup);
        for (game::PopWindowsBase* popup : open) popup->OnHide(true);
        Frame();
    }
    static void Tap(engine::Button* button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(LoopPlayer::TapUi(button->gameObject()));
        Frame();
    }
    // Level starts the driver has been asked for: each start asks the tutorial for its level step once.
    int Starts() const {
        int n = 0;
        if (game::TutorialManage* tutorial = tutorial_.Get())
            for (const auto& r : tutorial->requests) n += !r.isMap && r.typeShow == 1;
        return n;
    }
    static void SetRewardRows() {
        using Item = game::GameRewardItem;
        auto row = [](std::vector<Item> items) {
            game::ItemRewardLevel r;
            r.Rewards = std::move(items);
            return r;
        };
        const int coin = 1, gem = 2, key = 63;
        config().tableRewardLevel.datas = {row({{coin, 10, 0, 0}, {gem, 1, 0, 0}, {key, 1, 0, 0}}),
                                           row({{coin, 50, 0, 0}, {gem, 0, 0, 0}, {key, 2, 0, 0}}),
                                           row({{coin, 100, 0, 0}, {gem, 2, 0, 0}, {key, 3, 0, 0}})};
    }
    // Taps the level popup's Play once it shows.
    void PlayLevelPopup() {
        game::SellectLevel* popup = game::SellectLevel::Instance();
        ASSERT_TRUE(popup);
        RunFor(1.4f);
        CloseRewardInfo(popup);
        Tap(popup->btnPlay.Get());
    }
    // Before the difficulty tutorial is done the popup opens the reward panel over itself; a tap on
    // its backdrop closes it.
    static void CloseRewardInfo(game::SellectLevel* popup) {
        engine::GameObject* info = popup->InforReward.Get();
        if (!info || !info->activeInHierarchy()) return;
        RunFor(0.6f);
        ASSERT_TRUE(LoopPlayer::TapUi(info, 0.05f, 0.05f));
        Frame();
        ASSERT_FALSE(info->activeInHierarchy());
    }

    engine::Handle<game::TutorialManage> tutorial_;
};

// --- which screen the map's Play opens ---

struct RouteCase {
    const char* name;
    int abTest, level, lives;
    bool unlimited;
    const char* opens;  // "goal", "level", "upgrade" or "lives"
    bool inLevelView;
};

class Routing : public Road, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routing, PlayOpensTheScreenOfItsRoute) {
    const RouteCase& c = GetParam();
    config().tableGameConfig.ControlUpgrade_ABTest = c.abTest;
    config().tableLevelUnlockFeature.Level_unlock_Upgrade = 8;
    ShowMap(c.level);
    game::HeartController::SetNumHeart(c.lives);
    if (c.unlimited) game::HeartController::SetTimeInfinity(3600);
    Tap(hud()->btnPlay.Get());
    Frame();
    const std::string opens = c.opens;
    EXPECT_EQ(Open(game::UIConstants::UIGoal), opens == "goal");
    EXPECT_EQ(Open(game::UIConstants::UISellectLevelNew), opens == "level");
    EXPECT_EQ(Open(game::UIConstants::UILostHeart), opens == "lives");
    game::UpgradeController* upgrade = opener().upgradeController.Get();
    EXPECT_EQ(upgrade && upgrade->gameObject()->activeSelf(), opens == "upgrade");
    EXPECT_EQ(GameSetting::STATE_GAME == game::StateGame::GAMEPLAY, c.inLevelView);
    EXPECT_EQ(GameSetting::IsEndLess, c.level > GameSetting::TotalLevelHos(1));
}

INSTANTIATE_TEST_SUITE_P(
    ByLevelGroupAndLives, Routing,
    ::testing::Values(RouteCase{"EarlyLevelStraightIntoPlay", 0, 7, 3, false, "goal", true},
                      RouteCase{"FromTheUnlockTheLevelPopup", 0, 8, 3, false, "level", false},
                      RouteCase{"OtherGroupUpToSixTheGoalPopup", 1, 6, 3, false, "goal", true},
                      RouteCase{"OtherGroupFromSevenTheLevelPopupInPlay", 1, 7, 3, false, "level", true},
                      RouteCase{"OtherGroupFromTheUnlockTheUpgradeScreen", 1, 8, 3, false, "upgrade", false},
                      RouteCase{"NoLivesTheOutOfLivesPopup", 0, 8, 0, false, "lives", false},
                      RouteCase{"NoLivesButUnlimitedGoesOn", 0, 8, 0, true, "level", false},
                      RouteCase{"EndlessNeedsNoLife", 0, 41, 0, false, "level", false},
                      RouteCase{"EndlessInTheOtherGroupTheUpgradeScreen", 1, 41, 0, false, "upgrade", false}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

// The endless minigame and the emergency rush never take the level-popup variant: up to level 6 they
// get the goal popup, later the level popup, whatever the group.
TEST_F(Road, SpecialModesFollowTheOtherGroupsRule) {
    config().tableGameConfig.ControlUpgrade_ABTest = 0;
    config().tableLevelUnlockFeature.Level_unlock_Upgrade = 3;
    const struct {
        bool mini;
        int level;
        const char* path;
    } cases[] = {{true, 5, game::UIConstants::UIGoal},
                 {true, 9, game::UIConstants::UISellectLevelNew},
                 {false, 6, game::UIConstants::UIGoal},
                 {false, 7, game::UIConstants::UISellectLevelNew}};
    ShowMap(1);
    for (const auto& c : cases) {
        SetPlayerLevel(c.level);
        GameSetting::isMiniEndLess = c.mini;
        GameSetting::isEmergencyRush = !c.mini;
        EXPECT_FALSE(game::GameUtils::IsControlUpgrade());
        opener().InitUISellectLevel();
        EXPECT_TRUE(Open(c.path)) << (c.mini ? "minigame" : "rush") << " at level " << c.level;
        CloseAll();
    }
}

// --- the level popup's difficulty ---

TEST_F(Road, DifficultyMovesWithinOneAndTheUnlockedMaximumAndIsRemembered) {
    const auto& unlocks = config().tableLevelUnlockFeature;
    const int level = unlocks.Level_unlock_Difficutl_3;  // all three difficulties open
    ShowMap(level);
    Tap(hud()->btnPlay.Get());
    game::SellectLevel* popup = game::SellectLevel::Instance();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->MaxDifficult, 3);
    const int start = popup->Difficult;
    ASSERT_GE(start, 1);
    struct Step {
        void (game::SellectLevel::*op)();
        int after;
        char effect;  // 'u' the up effect plays, 'd' the down one, 0 neither
    };
    popup->ClickD1();
    const Step steps[] = {
        {&game::SellectLevel::DownDifficult, 1, 0}, {&game::SellectLevel::UpDifficult, 2, 'u'},
        {&game::SellectLevel::UpDifficult, 3, 'u'}, {&game::SellectLevel::UpDifficult, 3, 0},
        {&game::SellectLevel::ClickD2, 2, 'd'},     {&game::SellectLevel::ClickD3, 3, 'u'},
        {&game::SellectLevel::ClickD1, 1, 'd'},     {&game::SellectLevel::ClickD1, 1, 0}};
    ASSERT_TRUE(popup->effectUp && popup->effectDown);
    auto glows = [](engine::GameObject* effect) {
        auto* clip = effect->GetComponent<engine::ClipAnimation>();
        return effect->activeSelf() && clip && clip->IsPlaying("play");
    };
    for (const Step& s : steps) {
        popup->effectUp->SetActive(false);
        popup->effectDown->SetActive(false);
        (popup->*s.op)();
        EXPECT_EQ(glows(popup->effectUp.Get()), s.effect == 'u') << s.after;
        EXPECT_EQ(glows(popup->effectDown.Get()), s.effect == 'd') << s.after;
        EXPECT_EQ(popup->Difficult, s.after);
        EXPECT_EQ(GameSetting::DifficultLevel(), s.after) << "each change is stored";
        const int goal = s.after == 3   ? GameSetting::Goal3
                         : s.after == 2 ? GameSetting::Goal2
                                        : GameSetting::Goal1;
        EXPECT_EQ(GameSetting::GoalLevel, goal);
    }
    popup->ClickD2();
    CloseRewardInfo(popup);
    popup->OnClickBtnClose();
    RunFor(0.5f);
    ASSERT_FALSE(game::SellectLevel::Instance());

    // The same level again keeps the choice; another level opens at its own difficulty.
    Tap(hud()->btnPlay.Get());
    ASSERT_TRUE(game::SellectLevel::Instance());
    EXPECT_EQ(game::SellectLevel::Instance()->Difficult, 2);
    EXPECT_EQ(GameSetting::DifficultLevelComplete(), level);
}

TEST_F(Road, AStoredChoiceAboveTheUnlockedMaximumIsBroughtDownAndCannotRise) {
    const int level = config().tableLevelUnlockFeature.Level_unlock_Difficutl_2;  // two difficulties open
    GameSetting::DifficultLevelComplete(level);
    GameSetting::DifficultLevel(3);
    ShowMap(level);
    Tap(hud()->btnPlay.Get());
    game::SellectLevel* popup = game::SellectLevel::Instance();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->MaxDifficult, 2);
    EXPECT_EQ(popup->Difficult, 2);
    popup->UpDifficult();
    EXPECT_EQ(popup->Difficult, 2);
    popup->ClickD3();
    EXPECT_EQ(popup->Difficult, 2);
    EXPECT_EQ(popup->idClick, 3) << "the locked third step shows its unlock bubble";
    RunFor(1.6f);
    EXPECT_EQ(popup->idClick, 0) << "the bubble goes by itself";
}

// --- what each route books, and the level started once ---

TEST_F(Road, TheEarlyRouteBooksTheFirstRowAndKeysFromTheOpeningDifficulty) {
    SetRewardRows();
    ShowMap(1);
    Tap(hud()->btnPlay.Get());
    game::GoalController* goal = game::GoalController::Instance();
    ASSERT_TRUE(goal);
    EXPECT_FALSE(goal->FromLevelPopupRoute());
    ASSERT_TRUE(
        LoopPlayer::TapUi(goal->btnOutside->gameObject(), 0.05f, 0.05f));  // within the guard: nothing
    RunFor(0.6f);
    EXPECT_FALSE(goal->started());
    ASSERT_TRUE(LoopPlayer::TapUi(goal->btnOutside->gameObject(), 0.05f, 0.05f));
    ASSERT_TRUE(RunUntil(3, [] { return GameSetting::isPlayGame; }));
    EXPECT_EQ(GameSetting::rewardCoin, 10);
    EXPECT_EQ(GameSetting::rewardGem, 1);
    const int keyRow = GameSetting::OpenDifficulty - 1;
    EXPECT_EQ(GameSetting::collectedKey, keyRow >= 0 && keyRow < 3 ? keyRow + 1 : 0);
    EXPECT_EQ(GameSetting::GoalLevel, GameSetting::Goal1);
    RunFor(4);  // the show routine's 3 s pass without a second start
    EXPECT_EQ(Starts(), 1);
    EXPECT_FALSE(game::GoalController::Instance());
}

// The goal popup opened by the level popup's Play keeps the chosen difficulty's goal and booking.
TEST_F(Road, TheLevelPopupsChoiceSurvivesTheGoalPopup) {
    SetRewardRows();
    const int level = config().tableLevelUnlockFeature.Level_unlock_Difficutl_3;
    ShowMap(level);
    Tap(hud()->btnPlay.Get());
    ASSERT_TRUE(game::SellectLevel::Instance());
    game::SellectLevel::Instance()->ClickD2();
    PlayLevelPopup();
    Frame();
    ASSERT_TRUE(game::GoalController::Instance());
    EXPECT_TRUE(game::GoalController::Instance()->FromLevelPopupRoute());
    ASSERT_TRUE(RunUntil(6, [] { return GameSetting::isPlayGame; }));
    EXPECT_EQ(GameSetting::GoalLevel, GameSetting::Goal2);
    EXPECT_EQ(GameSetting::rewardCoin, 50);
    EXPECT_EQ(GameSetting::rewardGem, 0);
    EXPECT_EQ(GameSetting::collectedKey, 2);
    RunFor(2);
    EXPECT_EQ(Starts(), 1);
}

TEST_F(Road, TheGoalPopupsCloseStartsTheLevelOnceAndSkipsTheFlight) {
    ShowMap(1);
    Tap(hud()->btnPlay.Get());
    game::GoalController* goal = game::GoalController::Instance();
    ASSERT_TRUE(goal);
    RunFor(0.1f);  // the hospital is built on the next frame
    goal->OnClickBtnClose();
    EXPECT_EQ(Starts(), 1);
    RunFor(5);
    EXPECT_EQ(Starts(), 1);
    EXPECT_TRUE(GameSetting::isPlayGame);
}

// The level start is reported on the way in: the map's Play, the difficulty steps, the level popup's
// Play and the goal popup's start statistics, each once.
TEST_F(Road, TheRoadIntoALevelReportsItsStart) {
    game::AnalyticsRecorder::Clear();
    const int level = config().tableLevelUnlockFeature.Level_unlock_Difficutl_2;
    ShowMap(level);
    Tap(hud()->btnPlay.Get());
    game::SellectLevel* popup = game::SellectLevel::Instance();
    ASSERT_TRUE(popup);
    RunFor(1.4f);
    popup->UpDifficult();
    popup->DownDifficult();
    PlayLevelPopup();
    ASSERT_TRUE(RunUntil(6, [] { return GameSetting::isPlayGame; }));
    auto custom = [](const std::string& name) {
        std::vector<std::vector<std::string>> found;
        for (const game::AnalyticsCall& call : game::AnalyticsRecorder::CallsOf("CustomEventTracking"))
            if (!call.args.empty() && call.args[0] == name) found.push_back(call.args);
        return found;
    };
    const std::string at = "Level=" + std::to_string(level);
    EXPECT_EQ(custom("ClickBtnPlayMap"),
              (std::vector<std::vector<std::string>>{{"ClickBtnPlayMap", at, "Hospital=1"}}));
    EXPECT_EQ(custom("ClickUpDifficult").size(), 1u);
    EXPECT_EQ(custom("ClickDownDifficult").size(), 1u);
    ASSERT_EQ(custom("PlayDifficult").size(), 1u);
    EXPECT_EQ(custom("PlayDifficult")[0][1], "Difficult=" + std::to_string(GameSetting::DifficultLevel()));
    const auto drops = game::AnalyticsRecorder::CallsOf("UserDropDatabase");
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].args, (std::vector<std::string>{std::to_string(level), "1", "0", "0"}));
    // The first service hears the start from the level popup's Play and from the goal popup; the second
    // with step 1 from the map's Play and step 3 from the level popup's.
    EXPECT_EQ(game::AnalyticsRecorder::CallsOf("TrackLevelStart").size(), 4u);
    std::vector<std::vector<std::string>> steps;
    for (const game::AnalyticsCall& call : game::AnalyticsRecorder::CallsOf("TrackLevelStart"))
        if (call.args.size() == 2) steps.push_back(call.args);
    EXPECT_EQ(steps, (std::vector<std::vector<std::string>>{{std::to_string(level), "1"},
                                                            {std::to_string(level), "3"}}));
}

// A doctor-speed boost taken by ad on the upgrade screen shows on the level popup's badge with its
// size, and the level gets its value.
TEST_F(Road, TheLevelPopupsBadgeShowsTheAdBoostTakenAndGivesItToTheLevel) {
    ShowMap(5);
    game::ConnectDB::LoadInfoAdsUpgrade();  // as the upgrade screen loads it where the ad was watched
    game::DataManager::GetDataModel()->common.SetInt("AdsUpgrade", 2);
    GameSetting::MoreAdsDoctorSpeed = 0;
    Tap(hud()->btnPlay.Get());
    game::SellectLevel* popup = game::SellectLevel::Instance();
    ASSERT_TRUE(popup);
    RunFor(0.5f);
    const int size = game::UpgradeButtonAds::RewardOf(2);
    ASSERT_GT(size, 0);
    EXPECT_FLOAT_EQ(GameSetting::MoreAdsDoctorSpeed, static_cast<float>(size));
    ASSERT_GT(popup->upgradeButtonAds.size(), 2u);
    engine::GameObject* badge = popup->upgradeButtonAds[2].Get();
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(badge->Find("txtBadge")->GetComponent<engine::Text>()->text(),
              "+" + std::to_string(size) + "%");
}

// --- refusals ---

TEST_F(Road, OutOfLivesThePopupsPlayWorksAgainOnceALifeComesBack) {
    ShowMap(5);
    Tap(hud()->btnPlay.Get());
    game::SellectLevel* popup = game::SellectLevel::Instance();
    ASSERT_TRUE(popup);
    game::HeartController::SetNumHeart(0);
    PlayLevelPopup();
    EXPECT_TRUE(Open(game::UIConstants::UILostHeart));
    Frame();
    game::LostHeartController* lives = game::LostHeartController::Instance();
    ASSERT_TRUE(lives);
    EXPECT_GE(lives->orderInLayer, popup->orderInLayer + 10) << "above the level popup and its own panels";
    EXPECT_FALSE(popup->btnPlay->IsInteractable());
    EXPECT_TRUE(popup->btnClose->gameObject()->activeInHierarchy()) << "the player can leave meanwhile";
    EXPECT_FALSE(game::GoalController::Instance());
    game::HeartController::AddHeart(1, true);
    EXPECT_TRUE(popup->btnPlay->IsInteractable());
}

TEST_F(Road, ARushInAHospitalThatIsNotHereLeavesTheMapAsItWasAndSaysSo) {
    ShowMap(5);
    GameSetting::CurrentSceneMap = "MapHos1";
    game::DataManager::GetDataModel()->eventEmergencyRush.SetInt("IDEvent", 5);
    const int mode = GameSetting::Mode;
    EXPECT_FALSE(hud()->StartEmergencyRush());
    EXPECT_FALSE(GameSetting::isEmergencyRush);
    EXPECT_FALSE(GameSetting::isMiniEndLess);
    EXPECT_EQ(GameSetting::CurrentSceneMap, "MapHos1");
    EXPECT_EQ(GameSetting::IDHospital(), 1);
    EXPECT_EQ(GameSetting::Mode, mode);
    EXPECT_TRUE(Open(game::UIConstants::UIWarning));
}

}  // namespace
}  // namespace play
