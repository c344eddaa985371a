// The map HUD made from its template: the full check's order, the columns and their arrows, the slide
// positions recorded once, the idle hand's timings, the level label's size, the subscriptions renewed
// at each enable, the one-second countdown, and the button view's replay period, viewport test and rank
// marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonBase.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarLayout.h"
#include "game/map/TopbarManager.h"
#include "game/popups/PopWindowsBase.h"
#include "game/upgrade/GameData.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using game::MapButtonController;

// Tests of the HUD as a whole. Each starts at level 1 and makes the HUD at its first call to Hud,
// so settings written before that call are seen by the check that runs at creation. Time moves
// only through Frame and Wait, which is what drives the slides, the idle hand and the countdown.
class MapHud : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        SetLevel(1);
    }
    // Both hand flags are static and outlive the HUD, so they are cleared here to keep the hand
    // from starting in the next test.
    void TearDown() override {
        MapButtonController::checkShowHand = false;
        MapButtonController::canShowHand = false;
        PopupTest::TearDown();
    }
    static void SetLevel(int level) {
        game::DataManager::GetInstance()->GetDataWorldmap(game::GameSetting::IDWorldMap).Level(level);
    }
    MapButtonController& Hud() {
        if (!MapButtonController::Instance()) opener().InitUIMapButtons();
        MapButtonController* hud = MapButtonController::Instance();
        EXPECT_TRUE(hud);
        return *hud;
    }
    // The position relative to the object's anchors, which is the value the slides move.
    static engine::Vec2 At(engine::GameObject* object) {
        return engine::RectTransform::Of(object)->anchoredPosition();
    }
};

TEST_F(MapHud, TheFullCheckRunsTheButtonChecksInTheirOrder) {
    // The order is part of what is tested: a check moved, added or left out makes the comparison
    // fail, and this list has to change with it.
    const std::vector<std::string> order = {
        "DailyReward",    "PiggyBank",        "GreatDeals",         "NoAds",
        "SpecialOffer",   "StarterPack",      "NewBeginning",       "DontGiveUp",
        "BlackFriday",    "CyberMonday",      "FashionWeekIAP",     "PickOneOffer",
        "Happiness",      "SeasonPass",       "EventRacing",        "Social",
        "Fashion",        "EventFashionWeek", "EventEmergencyRush", "MiniGame",
        "EventWinStreak", "SummerKickoffPack"};
    // No check was asked for yet, so this shows that making the HUD already runs the full list.
    EXPECT_EQ(Hud().checksRun, order);
    Hud().LoadCheckShow();
    EXPECT_EQ(Hud().checksRun, order) << "a second check runs the same list again, not after the first";
}

TEST_F(MapHud, TheLevelLabelShrinksWithTheNumbersLength) {
    // Each change of size is tested from both sides: 8 still has 70 and 9 already 60, 99 still has
    // 60 and 100 already 40.
    const struct { int level, size; } cases[] = {{8, 70}, {9, 60}, {99, 60}, {100, 40}};
    for (const auto& c : cases) {
        SetLevel(c.level);
        Hud().LoadCheckShow();
        EXPECT_EQ(Hud().txtLevel->fontSize(), c.size) << "level " << c.level;
    }
}

TEST_F(MapHud, AColumnScrollsFromItsCapacityAndShowsItsArrowsByPosition) {
    // The capacity depends on the screen's shape: a 1920 by 1080 screen scrolls from three
    // buttons, the narrower 1440 by 1080 from four. Each shape is tried just below its limit and
    // at it.
    const struct {
        int width, height, buttons;
        bool scrolls;
    } cases[] = {
        {1920, 1080, 2, false}, {1920, 1080, 3, true}, {1440, 1080, 3, false}, {1440, 1080, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " with " +
                     std::to_string(c.buttons));
        // The HUD is made in the first case and kept for the others, so the new size has to be
        // picked up when the column is checked and not only at creation.
        engine::Screen::SetSize(c.width, c.height);
        MapButtonController& hud = Hud();
        // Forgets whatever the creation check listed, so the count below starts from zero.
        hud.lstRightButton.clear();
        hud.CheckArrowRight();
        EXPECT_FALSE(hud.objBtnRight->activeSelf()) << "an empty column has no frame";
        std::vector<engine::GameObject*> shown;
        for (int i = 0; i < c.buttons; ++i) {
            auto* button = engine::GameObject::Create("Extra" + std::to_string(i),
                                                      hud.scrollButtonsRight->content()->gameObject());
            engine::RectTransform::Ensure(button);
            hud.SetActiveRightButton(button, true);
            hud.SetActiveRightButton(button, true);
            shown.push_back(button);
        }
        EXPECT_EQ(static_cast<int>(hud.lstRightButton.size()), c.buttons)
            << "a button shown twice is listed once";
        EXPECT_TRUE(hud.objBtnRight->activeSelf());
        EXPECT_EQ(hud.scrollButtonsRight->enabled(), c.scrolls);
        // Position 1 is the top of the column. Nothing lies above it, so the up arrow stays off in
        // every case and the down arrow depends on whether the column scrolls.
        hud.scrollButtonsRight->SetVerticalNormalizedPosition(1);
        hud.CheckArrowRight();
        EXPECT_EQ(hud.btnArrowDownRight->gameObject()->activeSelf(), c.scrolls);
        EXPECT_FALSE(hud.btnArrowUpRight->gameObject()->activeSelf());
        // Buttons are taken out of the column before they are destroyed, so the list keeps no
        // entry for an object that is gone.
        for (engine::GameObject* b : shown) hud.SetActiveRightButton(b, false);
        EXPECT_TRUE(hud.lstRightButton.empty());
        for (engine::GameObject* b : shown) engine::Destroy(b);
    }
}

TEST_F(MapHud, ArrowTapsScrollPastTheEnds) {
    MapButtonController& hud = Hud();
    // Starts from the middle, so there is room to move either way and the direction of the tap
    // shows.
    hud.scrollButtonsLeft->SetVerticalNormalizedPosition(0.5f);
    hud.ClickArrow(false, false);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(hud.scrollAmount, 160);
    // Only an upper limit is tested, because the tap may carry the position below 0, past the
    // bottom end.
    EXPECT_LT(hud.scrollButtonsLeft->verticalNormalizedPosition(), 0.01f);
}

TEST_F(MapHud, SlidePositionsAreTakenOnceSoASecondCheckWhileSlidOutDoesNotMoveWhereTheyReturn) {
    MapButtonController& hud = Hud();
    engine::GameObject* left = hud.groupLeftButtons.at(0).Get();
    engine::GameObject* bottom = hud.groupBottomButtons.at(0).Get();
    // Taken before the first slide, as the recorded positions and both slides are compared with
    // these.
    const engine::Vec2 home = At(left), bottomHome = At(bottom);
    ASSERT_EQ(hud.posGoupLeftButtons.size(), 1u);
    EXPECT_EQ(hud.posGoupLeftButtons[0].x, home.x);
    ASSERT_TRUE(hud.isShowing);

    // The slide is started through the event rather than by a direct call, so the HUD's
    // subscription is tested along with it.
    game::EventDispatcher::Instance().Dispatch(game::EventName::HideNavi, std::any{});
    Wait(0.5f);
    EXPECT_FALSE(hud.isShowing);
    // The side group leaves to the left: a home at x = 100 would end near -1100. The tolerance of
    // 1 allows for the last step of the movement.
    EXPECT_NEAR(At(left).x, home.x - 1200, 1);
    EXPECT_NEAR(At(bottom).y, bottomHome.y - 300, 1) << "the bottom row with Play leaves too";

    hud.LoadCheckShow();  // records nothing new, and brings the groups back in
    // If the positions were recorded again at this moment, the home would become the place off
    // screen, 1200 to the left, and the group would never come back.
    EXPECT_EQ(hud.posGoupLeftButtons[0].x, home.x);
    Wait(0.5f);
    EXPECT_TRUE(hud.isShowing);
    EXPECT_NEAR(At(left).x, home.x, 1);
    EXPECT_NEAR(At(bottom).y, bottomHome.y, 1);
}

TEST_F(MapHud, TheIdleHandWaitsTwoSecondsUpToLevelFiveFiveLaterAndNeverAtSeven) {
    // Level 7 still gets the five-second delay, but the hand stays away when it has passed.
    const struct {
        int level;
        float delay;
        bool ever;
    } cases[] = {{5, 2, true}, {6, 5, true}, {7, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        SetLevel(c.level);
        MapButtonController& hud = Hud();
        hud.LoadCheckShow();
        EXPECT_FLOAT_EQ(hud.timeEndShowHand, c.delay);
        // The popup flag is cleared and the hand is allowed only after the check, so the wait
        // measured below begins here.
        game::PopWindowsBase::isShowPopup = false;
        MapButtonController::checkShowHand = true;
        // Looks shortly before and shortly after the delay: for two seconds that is at 1.8, still
        // hidden, and at 2.2, shown.
        Wait(c.delay - 0.2f);
        EXPECT_FALSE(hud.objArrow->activeSelf());
        Wait(0.4f);
        EXPECT_EQ(hud.objArrow->activeSelf(), c.ever);
        // A touch puts it away and starts the wait again.
        engine::Input::PointerDown({10, 10});
        // A frame passes between press and release, so the HUD gets to see the pointer down.
        Frame();
        engine::Input::PointerUp({10, 10});
        EXPECT_FALSE(hud.objArrow->activeSelf());
        EXPECT_FALSE(MapButtonController::canShowHand);
        // Stops the wait before the next row changes the level and the delay.
        MapButtonController::checkShowHand = false;
    }
}

// A disable dropped the ads-loaded refresh and the two hand events for good; each enable takes them
// again, and only once.
TEST_F(MapHud, EveryEnableSubscribesTheAdsRefreshAndTheHandEventsOnce) {
    MapButtonController& hud = Hud();
    // Three rounds would pile up subscriptions if hiding did not drop them or if showing added a
    // second one. The count below must still be one.
    for (int i = 0; i < 3; ++i) {
        hud.OnHide();
        hud.OnShow();
    }
    EXPECT_EQ(game::EventManager::onLoadAdsDone.Count(), 1u);
    // Empties the log of checks, so what follows shows only the refresh that the event caused, and
    // that it ran once.
    hud.checksRun.clear();
    game::EventManager::RaiseLoadAds();
    EXPECT_EQ(hud.checksRun, std::vector<std::string>{"DailyReward"});
    // The hand is turned on directly, so the event has something to hide.
    hud.objArrow->SetActive(true);
    game::EventDispatcher::Instance().Dispatch(game::EventName::HideHandPlay, std::any{});
    EXPECT_FALSE(hud.objArrow->activeSelf());
    engine::Destroy(hud.gameObject());
    // Gives the destroyed HUD a frame to go away and drop its subscription.
    Frame();
    EXPECT_EQ(game::EventManager::onLoadAdsDone.Count(), 0u);
}

// Sliding the buttons back brings the top bar back in its map layout, whatever a popup left on it.
TEST_F(MapHud, SlidingInResetsTheTopBarToItsMapLayout) {
    game::TopbarManager::ShowTopbarMap(1);
    MapButtonController& hud = Hud();
    Frame();
    ASSERT_TRUE(hud.isShowing);
    // The buttons have to be out first, so that the later ShowNavi really slides them in.
    hud.HideNavi();
    game::TopbarManager::ShowTopbarCard(true, false, true);
    auto* layout = game::TopbarManager::Bar()->GetComponent<game::TopbarLayout>();
    // Confirms that the bar has left its map layout. Without this the expectations below could
    // pass with nothing having been reset.
    ASSERT_TRUE(layout->isShowTopbarCustom);
    hud.ShowNavi();
    EXPECT_FALSE(layout->isShowTopbarCustom);
    EXPECT_FALSE(game::TopbarLayout::Shows(layout->groupCard));
    EXPECT_TRUE(game::TopbarLayout::Shows(layout->groupHeart));
    EXPECT_TRUE(game::TopbarManager::Shown());
}

// The win streak's countdown: it shows the window's time left at once and every second of real
// time, a new check replaces it (one per button), it stops with the HUD, and a window that has run out
// starts the streak over.
TEST_F(MapHud, TheWinStreakCountdownTicksEverySecondOnceAndAnExpiredWindowResetsTheStreak) {
    game::GameConfigManager::Instance()->tableGameConfig.ControlStreakreward = 1;
    // Unlocked from level 1, which is the level SetUp leaves, so the button may show.
    game::GameConfigManager::Instance()->tableLevelUnlockFeature.LevelUnlockWinStreak = 1;
    game::DataModel& model = *game::DataManager::GetDataModel();
    model.currency.WinStreak(2);
    // The time left is stored as text. Ninety seconds is far longer than the waits below, so the
    // window does not run out before the test wants it to.
    game::GameSetting::timeinStreak("90");
    MapButtonController& hud = Hud();
    Frame();
    game::MapButtonBase* button = hud.btnEventWinStreak.Get();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_TRUE(button->goTimeCountdown->activeSelf());
    // The label may have been written just before a second passed: if it says 90 and the time left
    // now reads 89, the text for 89 + 1 still matches.
    const auto shows = [&] {
        const int left = game::GameSetting::GetTimeCountDownWinStreak();
        const std::string text = button->txtTimeCountdown->text();
        return text == game::GameUtils::GetTimeStringUIMap(left) ||
               text == game::GameUtils::GetTimeStringUIMap(left + 1);
    };
    EXPECT_TRUE(shows()) << button->txtTimeCountdown->text();
    // Blanks the label, so the text found after the wait must have been written by a tick.
    button->txtTimeCountdown->SetText("");
    Wait(1.1f);
    EXPECT_TRUE(shows()) << "ticks each second";

    // Keeps the id of the running countdown, because the next check stores a new one in the same
    // field.
    const engine::RoutineId first = hud.tcdWinStreak;
    hud.LoadCheckShow();
    EXPECT_FALSE(hud.IsRoutineRunning(first)) << "a new check replaces the countdown";
    EXPECT_TRUE(hud.IsRoutineRunning(hud.tcdWinStreak));
    hud.OnHide();
    EXPECT_FALSE(hud.IsRoutineRunning(hud.tcdWinStreak)) << "it ends with the HUD";
    // Hiding ended the countdown. It has to run again here, since the expired window below is left
    // for its tick to notice.
    hud.OnShow();

    game::GameSetting::timeinStreak("-5");
    Wait(1.1f);
    // The streak of 2 set at the start is gone, and the time left is positive again, over an hour,
    // although -5 was stored.
    EXPECT_EQ(model.currency.WinStreak(), 0);
    EXPECT_GT(game::GameSetting::GetTimeCountDownWinStreak(), 3600) << "a new window";
}

// These tests need no HUD: the view is put on a bare object and given only the fields that the
// tested method reads.
class ButtonView : public popuptest::PopupTest {};

TEST_F(ButtonView, RanksFollowTheirStyleAndAnUnknownStyleChangesNothing) {
    auto* object = engine::GameObject::Create("Button");
    auto* view = object->AddComponent<game::MapButtonBase>();
    auto* rank = engine::GameObject::Create("Rank1", object)->AddComponent<engine::Image>();
    // Only the first rank image is set, and the style is read back from its sprite's name.
    view->imgRank1 = rank;
    view->sprTimeBgBlue = engine::Sprite::Named("blue");
    view->sprTimeBgGray = engine::Sprite::Named("grey");
    view->SetImgRank(1);
    EXPECT_EQ(rank->sprite().name, "grey");
    view->SetImgRank(0);
    EXPECT_EQ(rank->sprite().name, "blue");
    // Style 3 comes right after style 0, so "blue" here means that the sprite was left alone.
    view->SetImgRank(3);
    EXPECT_EQ(rank->sprite().name, "blue");
    view->SetTextRank("x");  // without a rank label nothing is written and nothing fails
}

TEST_F(ButtonView, TheReplayPeriodIsTheConfiguredPausePlusTheAnimationsLength) {
    auto* view = engine::GameObject::Create("Button")->AddComponent<game::MapButtonBase>();
    game::GameSetting::TimeLoop_AnimButton_Map = 6;
    // With a pause of 6 and an animation of 1.5 seconds, a replay starts every 7.5 seconds.
    view->Time = 1.5f;
    EXPECT_FLOAT_EQ(view->ReplayPeriod(), 7.5f);
    EXPECT_TRUE(view->InsideViewport()) << "a button without a viewport always shows its content";
}

}  // namespace
