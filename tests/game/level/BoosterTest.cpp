// In-level booster presses through both button paths, and the pre-level booster panel's unlimited
// slots and spending at Play.
#include "game/core/ConnectDB.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeek.h"
#include "game/level/InLevelBoost.h"
#include "game/level/ManageBoostLevel.h"
#include "game/level/ModelBooster.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/level/LevelTestKit.h"

namespace {

using game::BOOST_TYPE;
using game::GameSetting;
using leveltest::LevelTest;

// Fixture for both booster routes: presses inside a level and the panel before it. It sets up the
// three things a spent booster feeds (analytics, the happiness task and the fashion week), so a
// test can check the stock and all side effects of one press together.
class BoosterTest : public LevelTest {
public:
    void SetUp() override {
        LevelTest::SetUp();
        // Every booster used here is unlocked from level 1, so no press is refused for the
        // player's level unless a test raises LevelUnlock itself. The effect time of 10 is the
        // value the freeze test expects back.
        for (int id : {6, 7, 8, 9, 10, 11, 12}) {
            game::BoostItemData row;
            row.ID = id;
            row.LevelUnlock = 1;
            row.TimeOfEffect = 10;
            game::ConnectDB::dictBooster.Set(id, row);
        }
        // The recorder is static, so calls left by an earlier test would spoil the counts below.
        game::AnalyticsRecorder::Clear();
        ManageReset();
        // The booster happiness task, started, counts every booster spent.
        GameSetting::Open_Event_Happines = 1;
        // Task 3 starts at score 0 in the Doing state; HappinessScore reads that same task back.
        model().happiness.SaveHappinessState({3, 4, 0, 100, game::HappinessTaskState::Doing});
        RunFashionWeek();
    }
    void TearDown() override {
        game::DataFashionWeek::ResetRun();
        LevelTest::TearDown();
    }
    // These flags are static and survive the panel that set them, so a booster chosen in one test
    // would still be on in the next. Only the flags of the four pre-level boosters are cleared
    // here.
    static void ManageReset() {
        game::ManageBoostLevel::isInfinityBoost1 = game::ManageBoostLevel::isInfinityBoost2 = false;
        game::ManageBoostLevel::isInfinityBoost3 = game::ManageBoostLevel::isInfinityBoost4 = false;
        GameSetting::isUsingRocket = GameSetting::isUsingDoctorSkill = false;
        GameSetting::isUsingDoubleRevenue = GameSetting::isUsingSuperMachine = false;
    }
    // A fashion week from yesterday to tomorrow, open at every level, so boosters earn emeralds.
    static void RunFashionWeek() {
        // The window is built around the current server time, 24 hours to either side, so the
        // event is running whenever the tests are run.
        const auto now = game::TimeUtils::GetStableServerTime();
        model().fashionWeek.SetInt(game::DataFashionWeek::kKeyID, 1);
        model().fashionWeek.SetString(game::DataFashionWeek::kKeyTimefrom,
                                      game::DateTimeUtils::ToStringFormatExact(now - std::chrono::hours(24)));
        model().fashionWeek.SetString(game::DataFashionWeek::kKeyTime,
                                      game::DateTimeUtils::ToStringFormatExact(now + std::chrono::hours(24)));
        for (auto& row : config().tableFashionWeek.datas) row.LevelUnlock = 1;
        game::DataFashionWeek::ShowFashinWeek = true;
    }
    static int Emeralds() { return model().fashionWeek.GetcollectEmerald(); }
    // Expected emeralds are taken from this row and not written as numbers, so a change to the
    // table's rewards does not break the tests.
    static const game::FashionWeek& Month() { return *game::DataFashionWeek::MonthRow(); }
    int Stock(BOOST_TYPE type) { return model().currency.GetBoost(type); }
    int HappinessScore() { return model().happiness.GetHappinessTaskData(3).Score; }
    std::vector<game::AnalyticsCall> Reports() {
        return game::AnalyticsRecorder::CallsOf("TrackBoostChange");
    }
    // A button carrying its model, as the HUD's layout places it.
    game::ModelBooster* Button(BOOST_TYPE type) {
        engine::GameObject* object = engine::GameObject::Create("btn");
        // The object stays inactive while its fields are filled, so the model first wakes with its
        // button and booster type already set.
        object->SetActive(false);
        auto* model = object->AddComponent<game::ModelBooster>();
        model->_btn = object->AddComponent<engine::Button>();
        model->_boostType = type;
        object->SetActive(true);
        return model;
    }
};

TEST_F(BoosterTest, APressSpendsOnceOnEitherPathAndReportsTheStockAsText) {
    Level(1, 1, 0, 60);
    game::UIGameplay* hud = Hud();
    model().currency.Boost_Freeze(5);
    game::ModelBooster* freeze = Button(BOOST_TYPE::Freeze);
    // The HUD and the model now share one button, the arrangement in which a single press could be
    // handled twice; the stock must still drop by one.
    hud->_freeze = freeze;
    Frame();
    freeze->_btn->onClick.Emit();  // the button's own path
    EXPECT_EQ(Stock(BOOST_TYPE::Freeze), 4);
    EXPECT_TRUE(GameSetting::isUsingFreeze);
    EXPECT_FLOAT_EQ(GameSetting::TimeBoostFreeze, 10);
    ASSERT_EQ(Reports().size(), 1u);
    // The arguments are copied because the vector Reports() returns is gone at the end of this
    // statement.
    const std::vector<std::string> args = Reports()[0].args;
    for (const char* expected : {"Boost_FREEZE", "Using Gameplay", "valueBefor=5", "valueAfter=4",
                                 "valueChange=1", "BoostName=FREEZE"})
        EXPECT_NE(std::find(args.begin(), args.end(), expected), args.end()) << expected;
    hud->ClickBtnBoostFreeze();  // the HUD's path
    EXPECT_EQ(Stock(BOOST_TYPE::Freeze), 3);
    EXPECT_EQ(Reports().size(), 2u);
    // Both paths feed the same counters: two presses took the stock from 5 to 3, so the task and
    // the freeze count each stand at 2.
    EXPECT_EQ(HappinessScore(), 2);
    EXPECT_EQ(game::GameController::numUsingFreeze, 2);
}

TEST_F(BoosterTest, APressThatFindsNothingToDoSpendsAndReportsNothing) {
    Level(1, 1, 0, 60);
    Hud();
    model().currency.Boost_RobotService(2);
    model().currency.Boost_CleanMachine(2);
    // No order is open and no bed is dirty yet, so both presses must leave the stock of 2, the
    // reports and the task untouched.
    game::InLevelBoost::Press(BOOST_TYPE::RobotService, {});
    game::InLevelBoost::Press(BOOST_TYPE::CleanMachine, {});
    EXPECT_EQ(Stock(BOOST_TYPE::RobotService), 2);
    EXPECT_EQ(Stock(BOOST_TYPE::CleanMachine), 2);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(HappinessScore(), 0);
    EXPECT_FALSE(GameSetting::isUsingRobotService);

    // Now there is work for both boosters. Each press costs one from its stock however many orders
    // or beds it serves.
    cus->openOrders = 2;
    devices->dirtyBeds = 3;
    game::InLevelBoost::Press(BOOST_TYPE::RobotService, {});
    game::InLevelBoost::Press(BOOST_TYPE::CleanMachine, {});
    EXPECT_EQ(Stock(BOOST_TYPE::RobotService), 1);
    EXPECT_EQ(Stock(BOOST_TYPE::CleanMachine), 1);  // three beds, one booster
    EXPECT_TRUE(GameSetting::isUsingRobotService);
    // A clean machine from stock does its work at once and leaves no running state behind, unlike
    // the robot service and unlike the unlimited clean machine tested further down.
    EXPECT_FALSE(GameSetting::isUsingCleanMachine);
    EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(BoosterTest, AnEmptyStockPausesForTheBuyPopupAndTheEndOrTheFreezeTutorialIgnoresThePress) {
    Level(1, 1, 0, 60);
    // Nothing is in stock, so the press opens one popup and pauses the game in place of starting a
    // freeze.
    game::InLevelBoost::Press(BOOST_TYPE::Freeze, {});
    EXPECT_TRUE(GameSetting::isPauseGame);
    EXPECT_EQ(OpenCount(), 1);

    model().currency.Boost_Freeze(3);
    // Works on a copy of the row and stores it back, so the other fields of the freeze booster
    // keep their values.
    game::BoostItemData row = *game::ConnectDB::dictBooster.Find(7);
    row.LevelUnlock = 10;  // the player stands on Freeze's unlock level, its tutorial not done
    game::ConnectDB::dictBooster.Set(7, row);
    game::InLevelBoost::Press(BOOST_TYPE::Freeze, {});
    EXPECT_EQ(Stock(BOOST_TYPE::Freeze), 3);
    // The unlock level goes back to 1 so that the tutorial rule no longer applies and the last
    // press tests the end of the game.
    row.LevelUnlock = 1;
    game::ConnectDB::dictBooster.Set(7, row);
    GameSetting::isEndGame = true;
    game::InLevelBoost::Press(BOOST_TYPE::Freeze, {});
    EXPECT_EQ(Stock(BOOST_TYPE::Freeze), 3);
}

// Clean machine: a flight to each cleaned bed, the stock text right after the spend, and the event
// marks and the rush report of a use (that report only inside an emergency rush).
TEST_F(BoosterTest, CleanMachineFliesToEachCleanedBedAndEachSpendShowsTheNewStock) {
    Level(1, 1, 0, 60);
    game::UIGameplay* hud = Hud();
    engine::GameObject::Create("EffectController")->AddComponent<game::EffectController>();
    // The hidden object is the pattern the flights are copied from. The counts below find the
    // copies by the start of their name and leave the pattern itself out.
    engine::GameObject* fly = engine::GameObject::Create("CleanFly", hud->gameObject());
    fly->SetActive(false);
    hud->objBoostCleanMachine = fly;
    hud->txtCleanMachine = engine::GameObject::Create("txt", hud->gameObject())->AddComponent<engine::Text>();
    hud->txtFreeze = engine::GameObject::Create("txt", hud->gameObject())->AddComponent<engine::Text>();
    model().currency.Boost_CleanMachine(3);
    model().currency.Boost_Freeze(3);
    devices->dirtyBeds = 2;
    game::InLevelBoost::Press(BOOST_TYPE::CleanMachine, {});
    EXPECT_EQ(Stock(BOOST_TYPE::CleanMachine), 2);
    EXPECT_EQ(hud->txtCleanMachine->text(), "2");
    int flights = 0;
    engine::World::ForEachObject(
        [&](engine::GameObject& g) { flights += &g != fly && g.name().rfind("CleanFly", 0) == 0; }, false);
    EXPECT_EQ(flights, 2);
    // Emeralds are earned per booster used and not per bed: two beds were cleaned, yet ExcAutoBed
    // is added once.
    EXPECT_EQ(Emeralds(), Month().ExcAutoBed);
    EXPECT_TRUE(game::AnalyticsRecorder::CallsOf("TrackEventEmergencyRush").empty());

    // The clean machine above was used outside a rush, so the single rush report expected below
    // can only come from this freeze.
    GameSetting::isEmergencyRush = true;
    game::InLevelBoost::Press(BOOST_TYPE::Freeze, {});
    EXPECT_EQ(hud->txtFreeze->text(), "2");
    // The emerald total runs on from the clean machine, hence the sum of the two rewards.
    EXPECT_EQ(Emeralds(), Month().ExcAutoBed + Month().ExcFreeze);
    const auto rush = game::AnalyticsRecorder::CallsOf("TrackEventEmergencyRush");
    ASSERT_EQ(rush.size(), 1u);
    EXPECT_NE(std::find(rush[0].args.begin(), rush[0].args.end(), "Boost_FREEZE"), rush[0].args.end());
    // The flag is static, so it is put down by hand before the test ends.
    GameSetting::isEmergencyRush = false;
}

// Was: the unlimited clean machine cleaned its beds with nothing flying to them.
TEST_F(BoosterTest, AnUnlimitedCleanMachineCleansEachBedAsItGetsDirtyWithItsFlightAndSpendsNothing) {
    Level(1, 1, 0, 60);
    game::UIGameplay* hud = Hud();
    engine::GameObject::Create("EffectController")->AddComponent<game::EffectController>();
    engine::GameObject* fly = engine::GameObject::Create("CleanFly", hud->gameObject());
    fly->SetActive(false);
    hud->objBoostCleanMachine = fly;
    hud->btnCleanMachine =
        engine::GameObject::Create("btnClean", hud->gameObject())->AddComponent<engine::Button>();
    model().currency.Boost_CleanMachine(3);
    // An unlimited booster is stored as the text of its end time, here ten minutes ahead. The
    // ordinary stock of 3 stays beside it and must not be touched.
    model().currency.SetString(game::DataCurrency::BoostInfiKey(game::REWARD_TYPE::CLEANMACHINE_INFI),
                               game::DateTimeUtils::ToStringFormatExact(
                                   game::TimeUtils::GetStableServerTime() + std::chrono::minutes(10)));
    // Counts the copies by their name prefix, without the hidden pattern they are made from.
    const auto flights = [fly] {
        int n = 0;
        engine::World::ForEachObject(
            [&](engine::GameObject& g) { n += &g != fly && g.name().rfind("CleanFly", 0) == 0; }, false);
        return n;
    };
    Frame();
    EXPECT_EQ(flights(), 0) << "nothing dirty, nothing flies";
    // No press follows: the next frame alone must notice the two dirty beds and send a flight to
    // each.
    devices->dirtyBeds = 2;
    Frame();
    EXPECT_EQ(flights(), 2);
    EXPECT_EQ(Stock(BOOST_TYPE::CleanMachine), 3);
    EXPECT_TRUE(GameSetting::isUsingCleanMachine);
}

TEST_F(BoosterTest, AFreezeOnTheLastPatientCountsTowardItsAchievement) {
    // The customer total is set before the level is set up, so that the level starts with its last
    // customer; the assertion on NumCus confirms it.
    GameSetting::Cus = 1;
    Level(0, 1, 0);
    Hud();
    Frame();
    ASSERT_EQ(driver->NumCus, 1);
    model().currency.Boost_Freeze(3);
    // NumCus is already 1, but two patients are still present, so this freeze must not score. The
    // achievement depends on the patients present as well as on the customers left.
    cus->count = 2;
    game::InLevelBoost::Press(BOOST_TYPE::Freeze, {});
    EXPECT_EQ(model().achievement.GetAchievementData(12).Score, 0) << "two patients are still there";
    // The first freeze is ended by hand, so the second press differs from the first in the patient
    // count and not in a freeze still running.
    GameSetting::isUsingFreeze = false;
    cus->count = 1;
    game::InLevelBoost::Press(BOOST_TYPE::Freeze, {});
    EXPECT_EQ(model().achievement.GetAchievementData(12).Score, 1);
}

// Adds the pre-level panel to the booster fixture. A test stores stock and unlimited times first
// and then calls Panel(), because the panel takes up running unlimited boosters as it opens.
class BoostPanelTest : public BoosterTest {
public:
    // Stores an end time that many seconds from now under the given key. Zero makes the booster
    // run out at once, which lets a test end it without waiting.
    void SetInfinite(const char* key, int secondsAhead) {
        model().currency.SetString(
            key, game::DateTimeUtils::ToStringFormatExact(game::TimeUtils::GetStableServerTime() +
                                                          std::chrono::seconds(secondsAhead)));
    }
    game::ManageBoostLevel* Panel() {
        auto* panel = engine::GameObject::Create("Boosts")->AddComponent<game::ManageBoostLevel>();
        // One frame lets the panel start and read the stored boosters before the test uses it.
        Frame();
        return panel;
    }
};

TEST_F(BoostPanelTest, UnlimitedSlotsIgnoreClicksAreNotSpentAndSwitchOffWhenTheirTimeRunsOut) {
    model().currency.Boost_Rocket(2);
    model().currency.Boost_DoubleRevenue(2);
    SetInfinite("Boost_Rocket_Infi", 2);
    game::ManageBoostLevel* panel = Panel();
    // The rocket is on without a click, because its unlimited time was running when the panel
    // opened.
    EXPECT_TRUE(game::ManageBoostLevel::isInfinityBoost1);
    EXPECT_TRUE(GameSetting::isUsingRocket);
    // A click on the unlimited rocket must not switch it off, while the next click, on a booster
    // from stock, does switch that one on.
    panel->UsingBoostRocket();
    EXPECT_TRUE(GameSetting::isUsingRocket);
    panel->UsingBoostDoubleRevenue();
    EXPECT_TRUE(GameSetting::isUsingDoubleRevenue);
    // Both boosters are in use, but only the one from stock is paid for: DoubleRevenue goes from 2
    // to 1 and Rocket stays at 2.
    panel->CheckMinusBoost();
    EXPECT_EQ(Stock(BOOST_TYPE::Rocket), 2);
    EXPECT_EQ(Stock(BOOST_TYPE::DoubleRevenue), 1);

    // Moves the end time to now. The frame after it must clear both the unlimited mark and the use
    // of the booster.
    SetInfinite("Boost_Rocket_Infi", 0);
    Frame();
    EXPECT_FALSE(game::ManageBoostLevel::isInfinityBoost1);
    EXPECT_FALSE(GameSetting::isUsingRocket);
    panel->UsingBoostRocket();  // an ordinary booster again
    EXPECT_TRUE(GameSetting::isUsingRocket);
}

TEST_F(BoostPanelTest, SpendingAtPlayCountsFastTravelMarksTheEventAndReportsARush) {
    model().currency.Boost_Rocket(2);
    model().currency.Boost_SuperMachine(2);
    game::ManageBoostLevel* panel = Panel();
    panel->UsingBoostRocket();
    panel->UsingBoostSuperMachine();
    // The rush flag is up just for the spending, the step that sends the reports checked below.
    GameSetting::isEmergencyRush = true;
    panel->CheckMinusBoost();
    GameSetting::isEmergencyRush = false;
    EXPECT_EQ(model().achievement.GetAchievementData(22).Score, 1) << "only the rocket is fast travel";
    EXPECT_EQ(Emeralds(), Month().ExcDoubleSpeed + Month().ExcSuperMachine);
    const auto rush = game::AnalyticsRecorder::CallsOf("TrackEventEmergencyRush");
    // One report per booster spent, the rocket's first. The names are matched letter by letter, so
    // they must stay spelled as the game sends them.
    ASSERT_EQ(rush.size(), 2u);
    EXPECT_NE(std::find(rush[0].args.begin(), rush[0].args.end(), "Boost_Double_Speed"), rush[0].args.end());
    EXPECT_NE(std::find(rush[1].args.begin(), rush[1].args.end(), "Supper_Machine"), rush[1].args.end());
}

TEST_F(BoostPanelTest, TheHudEndsARunningUnlimitedBoosterMidLevel) {
    SetInfinite("Boost_Rocket_Infi", 100);
    SetInfinite("Boost_SuperMachine_Infi", 100);
    // The static flags the panel set stay behind when it is destroyed, and from here on the HUD
    // has to watch the end times.
    engine::Destroy(Panel()->gameObject());  // the level popup has closed
    Level(7, 1, 0);
    game::UIGameplay* hud = Hud();
    // Four hidden icons, one per pre-level booster, each with its unlimited mark as a child at the
    // same index. Slot 0 is the rocket and slot 2 the super machine.
    for (int i = 0; i < 4; ++i) {
        hud->IconBoost.push_back(engine::GameObject::Create("icon", hud->gameObject()));
        hud->IconBoost.back()->SetActive(false);
    }
    for (int i = 0; i < 4; ++i) {
        hud->objInfinity.push_back(engine::GameObject::Create("infinity", hud->IconBoost[i].Get()));
        hud->objInfinity.back()->SetActive(false);
    }
    engine::GameObject* blur = engine::GameObject::Create("blur", hud->gameObject());
    blur->AddComponent<engine::RectTransform>();
    hud->imgBlur = blur->AddComponent<engine::Image>();
    Frame();
    hud->AnimUseBoost();
    // Two boosters are running, so two icons are counted, and the blur behind them gets the height
    // for two.
    EXPECT_EQ(hud->index, 2);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(hud->imgBlur->gameObject())->sizeDelta().y, 225);
    // No flying copies in this layout: the icons still arrive, with their unlimited marks.
    Wait(1);
    EXPECT_TRUE(hud->objInfinity[0]->activeSelf());
    EXPECT_FALSE(hud->objInfinity[1]->activeSelf());
    EXPECT_TRUE(hud->objInfinity[2]->activeSelf());
    // Only the rocket runs out. Its icon goes and the count falls from 2 to 1, while the super
    // machine has time left and must stay on.
    SetInfinite("Boost_Rocket_Infi", 0);
    Frame();
    EXPECT_FALSE(GameSetting::isUsingRocket);
    EXPECT_TRUE(GameSetting::isUsingSuperMachine);
    EXPECT_EQ(hud->index, 1);
    EXPECT_FALSE(hud->IconBoost[0]->activeSelf());
    EXPECT_TRUE(Has("Walker.UsingBoostRocket"));
}

}  // namespace
