// The rules of the map HUD's offer, feature and event buttons, on the HUD made from its template: the
// offers' sale marks and countdowns, the starter pack's switch, the racing and emergency-rush state
// machines, the win-streak marks, and the minigame button's unlock level.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/events/emergencyrush/DataEmergencyRush.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/SelectMiniGameController.h"
#include "game/map/MapButtonBase.h"
#include "game/map/MapButtonController.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/NewBeginningManager.h"
#include "game/offers/PickOneOfferManager.h"
#include "game/offers/StarterPackManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/DecorateManager.h"
#include "tests/game/offers/OfferStates.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/RacingStage.h"

namespace {

using game::EventEmergencyRushManager;
using game::EventRacingManager;
using game::MapButtonBase;
using game::MapButtonController;

// A stored time text `seconds` from the game clock.
std::string In(int seconds) {
    // The clock is read at each call. A negative argument gives a time already past, which is how
    // the tests below build windows that have begun or ended.
    return game::DateTimeUtils::ToStringFormatExact(game::TimeUtils::GetStableServerTime() +
                                                    std::chrono::seconds(seconds));
}

// Each test first writes the static settings, tables and stored data that the HUD reads, then lets
// the HUD run a check or a tick, and last reads the widgets. The helpers at the end only read what
// the HUD left on its buttons. A test that changes a setting after the HUD exists has to run the
// matching check, or wait for the running countdown, before it looks.
class MapButtonRules : public popuptest::PopupTest {
protected:
    // Level 30 is only the starting point. Tests whose outcome hangs on an unlock level set their
    // own.
    void SetUp() override {
        PopupTest::SetUp();
        ResetEvents();
        SetLevel(30);
        // The piggy bank (open from its level on a fresh profile) stays out of the columns counted here.
        offertest::Config().tableLevelUnlockFeature.Level_unlock_Piggy = 1000;
    }
    // The settings, the event state and the synced clock are static and outlive a test, so they
    // are put back here while the base fixture is still up. ResetSync undoes the clock that Stored
    // moves.
    void TearDown() override {
        ResetEvents();
        game::TimeUtils::ResetSync();
        PopupTest::TearDown();
    }
    // Puts the events and the starter pack's switch in the off state. The offers test also calls
    // it between its cases, so a caller that wants the starter pack has to turn the switch on
    // again afterwards.
    static void ResetEvents() {
        racingstage::Clear();
        EventEmergencyRushManager::ResetRun();
        game::GameSetting::Open_event_Racing = 0;
        game::GameSetting::Open_IAP_StarterPack = 0;
        offertest::PickOneClosed();
        offertest::GreatDealsClosed();
    }
    // An offer period stored for `left` seconds as the button reads it a frame later: stored ends keep
    // whole seconds, so one armed on a whole second gets one more to still read `left`.
    static int Stored(int left) {
        // Moves the game clock back to its last whole second before the offer is stored. With a
        // clock at 7.4 s it becomes 7.0 s, and a period of 3600 is stored as 3601: a frame later a
        // little over 3600 seconds remain, which reads as 3600 when cut to whole seconds. Zero or
        // less is returned unchanged, so an ended offer gets no extra second.
        const auto now = game::TimeUtils::GetStableServerTime();
        game::TimeUtils::SyncServerTime(now - now.time_since_epoch() % std::chrono::seconds(1));
        return left > 0 ? left + 1 : left;
    }
    // The offer's only catalogue row, with this sale.
    static void OfferRow(std::vector<game::StoreItemData>& list, int sale) {
        // The whole catalogue is replaced by a single row, so whichever row the offer picks
        // carries this sale.
        list.assign(1, {});
        list[0].Sale = sale;
        list[0].Time = 86400;
    }
    static void SetLevel(int level) {
        // Only the stored level changes. A HUD that already exists shows it after its next check.
        game::DataManager::GetInstance()->GetDataWorldmap(game::GameSetting::IDWorldMap).Level(level);
    }
    MapButtonController& Hud() {
        // The HUD is made at the first call, so whatever a test sets before that call is what the
        // checks run at its creation see. Later calls return the same HUD without checking
        // anything again.
        if (!MapButtonController::Instance()) opener().InitUIMapButtons();
        return *MapButtonController::Instance();
    }
    static bool Shown(const engine::Handle<MapButtonBase>& button) {
        // A missing button counts as hidden, so an expected false does not prove that the button
        // exists. The offers test asserts the handle first for that reason. Only the button's own
        // flag is read, not those of its parents.
        return button && button->gameObject()->activeSelf();
    }
    static bool InColumn(const std::vector<engine::Handle<engine::GameObject>>& column,
                         const engine::Handle<MapButtonBase>& button) {
        // The column lists game objects while the HUD's fields hold button views, so the two are
        // compared by the object behind each. The button has to exist, as its handle is followed
        // without a check.
        return std::any_of(column.begin(), column.end(),
                           [&](const auto& h) { return h.Get() == button->gameObject(); });
    }
    static std::string Countdown(const engine::Handle<MapButtonBase>& button) {
        return button->txtTimeCountdown->text();
    }
    static std::string Rank(const engine::Handle<MapButtonBase>& button) { return button->txtRank->text(); }
};

// Every offer goes through the same two stages: running with a 30 percent sale and an hour left,
// then run out. The second stage calls no check, so the change has to come from the countdown
// itself.
TEST_F(MapButtonRules, RunningOffersShowTheirSaleAndCountdownAndLeaveTheColumnWhenTheyEnd) {
    game::GameSetting::Open_IAP_StarterPack = 1;
    struct Case {
        const char* name;
        std::function<void(int sale, int left)> run;
        // A pointer to the HUD's field rather than a handle, because this list is built before the
        // HUD exists. It is applied to the HUD inside the loop.
        engine::Handle<MapButtonBase> MapButtonController::*button;
        std::string mark;
    };
    const std::vector<Case> cases = {
        {"starter pack",
         [](int sale, int left) {
             // The first three offers take their sale from the store table, so the row is written
             // before the offer starts. Pick one and great deals get the sale through their own
             // helpers instead.
             OfferRow(offertest::Config().tableStore.StarterPack, sale);
             offertest::StarterPack(true, Stored(left));
         },
         &MapButtonController::btnStarterPack, "-30%"},
        {"new beginning",
         [](int sale, int left) {
             OfferRow(offertest::Config().tableStore.NewBeginning, sale);
             offertest::NewBeginning(true, Stored(left));
         },
         &MapButtonController::btnNewBeginning, "-30%"},
        {"don't give up",
         [](int sale, int left) {
             OfferRow(offertest::Config().tableStore.DontGiveUp, sale);
             offertest::DontGiveUp(true, Stored(left));
         },
         &MapButtonController::btnDontGiveUp, "-30%"},
        {"pick one", [](int sale, int left) { offertest::PickOne(sale, Stored(left)); },
         &MapButtonController::btnPickOneOffer, "-30%"},
        // Layout 0: the badge is the default pack's sale.
        {"great deals", [](int sale, int left) { offertest::GreatDeals(sale, Stored(left)); },
         &MapButtonController::btnGreatDeals, "-30%"},
    };
    for (const Case& c : cases) {
        // Ends the offer of the previous case, so the one under test is alone in the right column.
        // The last expectation, that the frame hides with the column, depends on that.
        ResetEvents();
        game::GameSetting::Open_IAP_StarterPack = 1;
        c.run(30, 3600);
        MapButtonController& hud = Hud();
        // The HUD is made only in the first case. In the later ones it already exists and learns
        // of the new offer through this check.
        hud.LoadCheckShow();
        // One frame passes before the label is read, which also brings the stored 3601 seconds
        // down to a reading of 3600.
        Frame();
        // A reference to the HUD's own field, so the expectations after the offer ends look at the
        // same button.
        const engine::Handle<MapButtonBase>& button = hud.*c.button;
        ASSERT_TRUE(button) << c.name;
        EXPECT_TRUE(Shown(button)) << c.name;
        EXPECT_TRUE(InColumn(hud.lstRightButton, button)) << c.name;
        EXPECT_EQ(Rank(button), c.mark) << c.name;
        EXPECT_EQ(Countdown(button), game::GameUtils::GetTimeStringUIMap(3600)) << c.name;
        EXPECT_TRUE(hud.objBtnRight->activeSelf()) << c.name;

        // The offer has run out: its manager no longer offers it.
        c.run(30, 0);
        // Slightly longer than the one-second tick, so at least one tick falls inside the wait.
        Wait(1.1f);
        EXPECT_FALSE(Shown(button)) << c.name << ": it leaves at the next tick";
        EXPECT_FALSE(InColumn(hud.lstRightButton, button)) << c.name;
        EXPECT_FALSE(hud.objBtnRight->activeSelf()) << c.name << ": an empty column hides its frame";
    }
}

TEST_F(MapButtonRules, TheStarterPackStaysHiddenWhileSwitchedOff) {
    OfferRow(offertest::Config().tableStore.StarterPack, 30);
    // The offer itself is running with ten minutes left, so the switch, which ResetEvents left at
    // 0, is the only thing that keeps the button hidden.
    offertest::StarterPack(true, 600);
    MapButtonController& hud = Hud();
    EXPECT_FALSE(Shown(hud.btnStarterPack));
    game::GameSetting::Open_IAP_StarterPack = 1;
    // The check reads the switch anew, so the button appears on the existing HUD.
    hud.CheckShowBtnStarterPack();
    EXPECT_TRUE(Shown(hud.btnStarterPack));
}

// Each row sets the switch, four times and the intro flag, then runs the button's check once on
// the same HUD. Rows that expect the button follow rows that do not and the other way round, so
// the check has to work in both directions.
TEST_F(MapButtonRules, TheRacingButtonFollowsTheEventsPhases) {
    const std::string result = game::I18nExtension::GetTextI18n("EventRacing/Result");
    // The phases as stored times around now: shown from, play start, play end, shown until.
    struct Case {
        // The four times are offsets in seconds from now and are turned into stored texts by In.
        // For example, shown from -60 with a start of 300 is a race that was announced a minute
        // ago and begins in five.
        const char* what;
        int open;
        int showFrom, start, end, showTo;
        int intro;
        // These two are not fed to the event. They only select the extra expectations at the end
        // of the loop.
        bool announced, gift;
        bool shown;
    };
    // The intro flag matters only before the race is over: with 0 both the announced and the
    // playing rows stay hidden, while the row with a gift to claim is shown although its intro
    // flag is 0 too. The last two rows lie outside the shown period, one after it and one before
    // it.
    const Case cases[] = {
        {"switched off", 0, -60, -60, 600, 1200, 1, false, false, false},
        {"playing, intro not seen", 1, -60, -60, 600, 1200, 0, false, false, false},
        {"announced, intro not seen", 1, -60, 300, 600, 1200, 0, true, false, false},
        {"announced, intro seen", 1, -60, 300, 600, 1200, 1, true, false, true},
        {"playing, intro seen", 1, -60, -60, 600, 1200, 1, false, false, true},
        {"over, gift to claim", 1, -1200, -600, -10, 600, 0, false, true, true},
        {"over, result window closed", 1, -1200, -600, -300, -10, 1, false, false, false},
        {"not announced yet", 1, 60, 300, 600, 1200, 1, false, false, false},
    };
    MapButtonController& hud = Hud();
    for (const Case& c : cases) {
        game::GameSetting::Open_event_Racing = c.open;
        // The stage is the same in every row, so the differences in outcome come from the switch,
        // the times and the intro flag.
        racingstage::Stage(4, true);
        racingstage::Times(In(c.showFrom), In(c.start), In(c.end), In(c.showTo));
        EventRacingManager::FirstTimeShowIntro(c.intro);
        // The rank mark is turned on beforehand, so finding it off in the announced row proves
        // that the check put it away.
        hud.btnEventRacing->SetActiveGoRank(true);
        hud.CheckShowBtnEventRacing();
        Frame();
        EXPECT_EQ(Shown(hud.btnEventRacing), c.shown) << c.what;
        // The column list has to agree with the button's visibility, since the column's frame and
        // arrows are worked out from that list.
        EXPECT_EQ(InColumn(hud.lstLeftButton, hud.btnEventRacing), c.shown) << c.what;
        if (c.announced && c.shown) {
            EXPECT_FALSE(hud.btnEventRacing->goRank->activeSelf()) << c.what;
        }
        // With the race over, the label carries the result text in place of a time.
        if (c.gift && c.shown) {
            EXPECT_EQ(Countdown(hud.btnEventRacing), result) << c.what;
        }
    }
}

// Unlike the test above, the check runs only once here. Both later changes of phase have to be
// noticed by the button's countdown while it is running.
TEST_F(MapButtonRules, ARaceEndsIntoItsResultWindowAndLeavesWhenThatCloses) {
    game::GameSetting::Open_event_Racing = 1;
    racingstage::Stage(4, true);
    racingstage::Times(In(-60), In(-60), In(2), In(600));
    EventRacingManager::FirstTimeShowIntro(1);
    MapButtonController& hud = Hud();
    hud.CheckShowBtnEventRacing();
    Frame();
    ASSERT_TRUE(Shown(hud.btnEventRacing));
    // The race still has about two seconds to go, so the label must hold a time and not yet the
    // result text.
    EXPECT_NE(Countdown(hud.btnEventRacing), game::I18nExtension::GetTextI18n("EventRacing/Result"));

    // The race ends with a gift waiting: the result window's countdown takes over.
    racingstage::Times(In(-60), In(-60), In(-1), In(600));
    Wait(1.1f);
    EXPECT_TRUE(Shown(hud.btnEventRacing));
    EXPECT_EQ(Countdown(hud.btnEventRacing), game::I18nExtension::GetTextI18n("EventRacing/Result"));

    // Now the end of the shown period is past as well, so the next tick has nothing left to count
    // and takes the button out of its column.
    racingstage::Times(In(-60), In(-60), In(-2), In(-1));
    Wait(1.1f);
    EXPECT_FALSE(Shown(hud.btnEventRacing));
    EXPECT_FALSE(InColumn(hud.lstLeftButton, hud.btnEventRacing));

    // The rank label is written even though the button is hidden by now: rank 7 becomes "#7".
    hud.SetRankUserEventRacing(7);
    EXPECT_EQ(Rank(hud.btnEventRacing), "#7");
}

TEST_F(MapButtonRules, TheEmergencyRushButtonIsGreyBelowItsLevelAndShowsAClaimableGift) {
    game::GameConfigManager::Instance()->tableGameConfig.Open_EmergencyRush = 1;
    game::GameConfigManager::Instance()->tableGameConfig.LevelShowEventEmergencyRush = 20;
    const std::string finished = game::I18nExtension::GetTextI18n("EmergencyRush/Finished");
    MapButtonController& hud = Hud();
    // The check sets the button's state, and the frame after it gives the countdown a chance to
    // write its text before the label is read.
    const auto check = [&] {
        hud.CheckShowBtnEventEmergencyRush();
        Frame();
    };

    // A rush of event 3 stored as its schedule stores it, begun an hour ago.
    game::DataEmergencyRush& rush = game::DataManager::GetDataModel()->eventEmergencyRush;
    // Only the end differs between uses. The status, the event's id and the start are rewritten
    // with it, so the stored rush stays consistent.
    const auto window = [&](int endIn) {
        EventEmergencyRushManager::status = 1;
        rush.SetInt(game::DataEmergencyRush::kKeyID, 3);
        rush.SetString(game::DataEmergencyRush::kKeyTimeStart, In(-3600));
        rush.SetString(game::DataEmergencyRush::kKeyTimeEnd, In(endIn));
    };

    // One level below the 20 set above. The grey animation is chosen at this level although the
    // button is not shown.
    SetLevel(19);
    window(600);
    check();
    EXPECT_EQ(hud.btnEventEmergencyRush->NameAnim, "Active-xam");
    EXPECT_FALSE(Shown(hud.btnEventEmergencyRush)) << "locked: neither play nor a claim";

    // The stored window is left as it was, so the level alone turns the animation and brings the
    // button in.
    SetLevel(20);
    check();
    EXPECT_EQ(hud.btnEventEmergencyRush->NameAnim, "Active");
    EXPECT_TRUE(Shown(hud.btnEventEmergencyRush));
    // Read once and kept, so all the comparisons below are made against the same text.
    const std::string left = Countdown(hud.btnEventEmergencyRush);
    // Ten minutes from when the end was set, less the wall-clock time the checks above took.
    bool tenMinutes = false;
    for (int seconds = 590; seconds <= 600; ++seconds)
        tenMinutes = tenMinutes || left == game::GameUtils::GetTimeStringUIMap(seconds);
    EXPECT_TRUE(tenMinutes) << left;

    // The event ends while the button shows: it stays with its dot and the finished text.
    rush.SetString(game::DataEmergencyRush::kKeyTimeEnd, In(-1));
    // No check is called here: the change to the finished text has to come from the countdown's
    // own tick.
    Wait(1.1f);
    EXPECT_TRUE(Shown(hud.btnEventEmergencyRush));
    EXPECT_EQ(Countdown(hud.btnEventEmergencyRush), finished);
    EXPECT_TRUE(hud.btnEventEmergencyRush->goNoti->activeSelf());

    // The claim phase: shown with a score, hidden once claimed or without any score.
    EventEmergencyRushManager::TotalScore(40);
    check();
    EXPECT_TRUE(Shown(hud.btnEventEmergencyRush)) << "a gift to claim";
    EXPECT_EQ(Countdown(hud.btnEventEmergencyRush), finished);
    EventEmergencyRushManager::ClaimDone(1);
    check();
    EXPECT_FALSE(Shown(hud.btnEventEmergencyRush)) << "the gift was claimed";
    // The claim flag is cleared again, so that the zero score is the only reason left to hide the
    // button.
    EventEmergencyRushManager::ClaimDone(0);
    EventEmergencyRushManager::TotalScore(0);
    check();
    EXPECT_FALSE(Shown(hud.btnEventEmergencyRush)) << "no score: the claim is sent instead";

    game::GameConfigManager::Instance()->tableGameConfig.Open_EmergencyRush = 0;
    check();
    EXPECT_FALSE(Shown(hud.btnEventEmergencyRush)) << "switched off";
}

// The rows run in order on one button, and the last row depends on what the row before it left in
// the labels and the fill.
TEST_F(MapButtonRules, TheWinStreakMarksFollowTheStreak) {
    struct Case {
        int streak;
        bool blue;
        const char *mark1, *mark2, *mark3;
        float fill;
        const char* rank;
    };
    // Streak 1 stands halfway between the outer marks 0 and 2, hence the fill of 0.5. At 2 the
    // marks move up to 1, 2, 3, which puts the streak in the middle again with the same fill. At 5
    // the button turns grey and shows its rank mark "x5" instead.
    const Case cases[] = {
        {0, true, "0", "1", "2", 0, nullptr},
        {1, true, "0", "1", "2", 0.5f, nullptr},
        {2, true, "1", "2", "3", 0.5f, nullptr},
        {5, false, "1", "2", "3", 0.5f, "x5"},  // labels and fill stay as they were
    };
    MapButtonController& hud = Hud();
    MapButtonBase& button = *hud.btnEventWinStreak;
    for (const Case& c : cases) {
        // Stores the streak. The call below takes it from there, so the order of the two matters.
        game::DataManager::GetDataModel()->currency.WinStreak(c.streak);
        hud.SetRankUserBtnWinStreakh();
        const std::string what = "streak " + std::to_string(c.streak);
        EXPECT_EQ(button.imgBtnBg->sprite(), c.blue ? button.sprBtnBgBlue : button.sprBtnBgGray) << what;
        // The icon and the rank mark take turns: the blue look has the icon, the grey one the
        // mark.
        EXPECT_EQ(button.imgBtnIcon->activeSelf(), c.blue) << what;
        EXPECT_EQ(button.goRank->activeSelf(), !c.blue) << what;
        EXPECT_EQ(button.txtRank1->text(), c.mark1) << what;
        EXPECT_EQ(button.txtRank2->text(), c.mark2) << what;
        EXPECT_EQ(button.txtRank3->text(), c.mark3) << what;
        EXPECT_FLOAT_EQ(button.imgproset->fillAmount(), c.fill) << what;
        // A null rank means that the label is not compared, since its mark is hidden in those
        // rows.
        if (c.rank) {
            EXPECT_EQ(Rank(hud.btnEventWinStreak), c.rank) << what;
        }
        // The countdown stays on in both looks.
        EXPECT_TRUE(button.goTimeCountdown->activeSelf()) << what;
    }
}

TEST_F(MapButtonRules, TheMinigameButtonShowsFromItsUnlockLevel) {
    // The unlock table is static and shared with other tests, so a copy is kept and put back at
    // the end.
    const auto saved = game::ConnectDB::dictUnlockMiniGame;
    game::LevelUnlockMiniGame row;
    // Two unlock levels, of which the first decides: 11 is below both and hides the button, while
    // 12 is enough although 20 is not reached.
    row.Level = {12, 20};
    game::ConnectDB::dictUnlockMiniGame.Set(1, row);
    MapButtonController& hud = Hud();
    SetLevel(11);
    hud.CheckShowBtnMiniGame();
    EXPECT_FALSE(hud.btnMiniGame->gameObject()->activeSelf());
    SetLevel(12);
    hud.CheckShowBtnMiniGame();
    EXPECT_TRUE(hud.btnMiniGame->gameObject()->activeSelf());
    game::ConnectDB::dictUnlockMiniGame = saved;
}

// The dot has two sources. Without a hub it follows the unlock levels and the record of what was
// seen; with the hub open it follows the news on the hub's tabs. The test goes through the first
// source, then opens the hub once without and once with news.
TEST_F(MapButtonRules, TheMinigameDotAnnouncesEachUnlockLevelOnceAndAnOpenHubDecides) {
    const auto saved = game::ConnectDB::dictUnlockMiniGame;
    game::LevelUnlockMiniGame row;
    row.Level = {12, 15};
    game::ConnectDB::dictUnlockMiniGame.Set(1, row);
    game::GameConfigManager& config = *game::GameConfigManager::Instance();
    config.tableGameConfig.ShowPullpin = config.tableGameConfig.ShowASMR = 1;
    // The level tables are emptied so that the hub, when first opened, has no new level to
    // announce on its tabs.
    config.tableGameDraw.datas.clear();
    config.tableGameMinigameEndLess.datas.clear();
    // A reference, so clearing and filling it changes the live table, while savedPins below is a
    // separate copy for the end.
    auto& pins = config.tableGamePullPin.datas;
    const auto savedPins = pins;
    pins.clear();
    MapButtonController& hud = Hud();
    // Runs the check before each reading, as neither a new level nor a seen mark moves the dot by
    // itself.
    auto dot = [&] {
        hud.CheckShowNotiMinigame();
        return hud.imgNoticeMinigame->activeSelf();
    };
    SetLevel(12);
    EXPECT_TRUE(dot()) << "an unlock level is announced";
    // Records the dot as seen while the level is 12. The record does not hold for 15, where the
    // dot comes back.
    game::GameSetting::SetNoticeMinigame("imgNoticeMinigame", 1);
    EXPECT_FALSE(dot()) << "seen at this level stays seen";
    SetLevel(15);
    EXPECT_TRUE(dot()) << "the next unlock level is announced again";

    opener().InitUISelectMiniGame(nullptr, {}, nullptr, nullptr);
    Frame();
    ASSERT_NE(game::SelectMiniGameController::Instance(), nullptr);
    EXPECT_FALSE(dot()) << "the open hub has no news";
    game::SelectMiniGameController::Instance()->OnClickBtnClose();
    // Closing takes some time. The old hub has to be gone before the next one is opened, so that
    // the new one is built with the level added below.
    Wait(1);
    ASSERT_EQ(game::SelectMiniGameController::Instance(), nullptr);

    game::ItemGamePullPin pin;
    pin.Level = pin.LevelMode = 1;
    pin.ModePin = 1;
    // Unlocked from level 1, so it is open to the player at level 15 and counts as news.
    pin.LevelUnlock = 1;
    pins.push_back(pin);
    opener().InitUISelectMiniGame(nullptr, {}, nullptr, nullptr);
    Frame();
    // Makes sure that the hub really has news, so that the dot is tested against a known cause.
    ASSERT_TRUE(game::SelectMiniGameController::HasTabNews());
    EXPECT_TRUE(dot()) << "the open hub still shows news";
    pins = savedPins;
    game::ConnectDB::dictUnlockMiniGame = saved;
}

// The dot needs a decoration whose unlock level is reached and whose stored record is not marked
// as built. The levels 9, 10 and 40 and one stored record take it through each combination.
TEST_F(MapButtonRules, TheDeviceDotShowsWhileADecorationIsUnlockedButNotBuilt) {
    const auto saved = game::DecorateManager::lstItemDecor;
    game::ItemDecorCfg early, late;
    early.ID = 1, early.LevelUnlock = 10;
    late.ID = 2, late.LevelUnlock = 40;
    MapButtonController& hud = Hud();
    game::DecorateManager::lstItemDecor = {early, late};
    auto dot = [&] {
        hud.CheckShowNoticeDevice();
        return hud.imgNoticeDevice->activeSelf();
    };
    // A reference to the stored data of the current hospital, so the record written below is the
    // one the check reads.
    game::DataHospital& store =
        game::DataManager::GetInstance()->GetDataHospital(game::GameSetting::IDHospital());
    SetLevel(9);
    EXPECT_FALSE(dot()) << "nothing unlocked yet";
    SetLevel(10);
    EXPECT_TRUE(dot()) << "the first decoration waits to be built";
    // Starts from the stored record and changes only its id and its Unlock mark, then writes it
    // back. With decoration 1 done and decoration 2 waiting for level 40, nothing is left to build
    // at level 10.
    game::ModelDecorateData built = store.dataDecorate.GetDecorateData(1);
    built.id = 1, built.Unlock = 1;
    store.dataDecorate.SetData(built);
    EXPECT_FALSE(dot()) << "built, and the second is not unlocked";
    SetLevel(40);
    EXPECT_TRUE(dot());
    // The second decoration is still not built at level 40, so the empty list alone puts the dot
    // out.
    game::DecorateManager::lstItemDecor.clear();
    EXPECT_FALSE(dot()) << "an unsorted list has nothing to offer";
    game::DecorateManager::lstItemDecor = saved;
}

}  // namespace
