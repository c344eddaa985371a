// The map's arrival queue: its order against recording rows, hospital 4's doctor rows, the guard, the
// wait for the win popup, the queue held by a showing row and the rows that wait for the map, for an
// open reward box and for the first doctor chooser.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/levelend/GameWinController.h"
#include "game/map/AutoPopupChain.h"
#include "game/map/MapController.h"
#include "game/offers/GreatDealsManager.h"
#include "game/popups/BoxReward2020.h"
#include "game/startup/LoadingController.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UIChooseDoctor.h"
#include "tests/game/map/chain/ChainTestKit.h"
#include "tests/game/offers/OfferStates.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using namespace chaintest;
using AutoPopupChainTest = ChainTest;

// The rows as they run in every hospital but 4.
const std::vector<std::string> kOrder = {"CanClaimNotification",
                                         "CanAutoPopThankUpdate",
                                         "CanAutoWelcomeBack",
                                         "CanAutoCheckRewardKey",
                                         "CanAutoCheckShowNewItem",
                                         "CanAutoCheckShowDeco",
                                         "CanShowPopupNavi",
                                         "CanAutoShowRewardHos",
                                         "CanAutoShowDailyBonus",
                                         "CheckShowTutorialTutorialASMR",
                                         "CheckShowTutorialFirstTimeOpenGame",
                                         "CanAutoShowPiggyBank",
                                         "CheckShowChooseDoctor",
                                         "CanAutoShowRate",
                                         "CheckShowTutorial",
                                         "CheckShowTutorialBuyBoost",
                                         "CheckShowTutorialType1",
                                         "CanAutoShowAchievementNoti",
                                         "CanAutoShowNoAds",
                                         "CanAutoShowDontGiveUp",
                                         "CanAutoShowSpecialOffer",
                                         "CanAutoShowDailyReward",
                                         "CanAutoShowStarterPack",
                                         "CanAutoShowNewBeginning",
                                         "CanAutoShowGreatDeals",
                                         "CanAutoShowPiggyBankLevelUnlock",
                                         "CanAutoShowFashionWeekIAP",
                                         "CanAutoShowFashionWeekIAPEmerald",
                                         "CanAutoShowCyberMonday",
                                         "CanAutoShowBlackFriday",
                                         "CanAutoShowNewAvatar",
                                         "CanAutoShowMysteriousGift",
                                         "CanAutoLoginFacebook",
                                         "CanAutoShowSSPIntro",
                                         "CanAutoShowSeasonPass",
                                         "CanAutoShowFashionWeek",
                                         "CanAutoShowRewardEmergencyRush",
                                         "CanShowEventPopupEventRacing",
                                         "CanShowRewardEventRacing",
                                         "CheckShowTutorialUpgrade",
                                         "CheckShowTutorialFashion",
                                         "CheckShowTutorialDraw",
                                         "CheckAutoShowTutLevel3",
                                         "CanAutoShowPickOneOffer",
                                         "CanShowOnePurchaseOnly",
                                         "CanShowUIWinStreakReward",
                                         "CanShowUIWinStreak",
                                         "CanAutoShowSeasonPassADD",
                                         "CanShowHandButtonPlay"};

// The order is checked right after the call, with no frame stepped in between, so a queue in which
// no row shows or waits runs through to its last row inside CanAutoShowPopupList itself.
TEST_F(AutoPopupChainTest, RowsWithNothingToShowRunTheWholeQueueInOrder) {
    Fake();
    AutoPopupChain::CanAutoShowPopupList();
    EXPECT_EQ(ran, kOrder);
}

// One pass for each hospital from 1 to 7. Hospital 4 expects 50 rows instead of 49: the single
// doctor chooser row gives way to two at the same place, and the other rows keep their order.
TEST_F(AutoPopupChainTest, HospitalFourRunsItsTwoDoctorRowsInPlaceOfTheOne) {
    for (int hospital = 1; hospital <= 7; ++hospital) {
        SCOPED_TRACE(hospital);
        std::vector<std::string> expected = kOrder;
        if (hospital == 4) {
            auto at = std::find(expected.begin(), expected.end(), "CheckShowChooseDoctor");
            // erase returns the position after the removed row, and insert puts the pair in front
            // of it, so both land between CanAutoShowPiggyBank and CanAutoShowRate. The old
            // iterator is invalid after the erase, hence the reassignment.
            at = expected.erase(at);
            expected.insert(at, {"CheckShowChooseDoctor1Hos4", "CheckShowChooseDoctor2Hos4"});
        }
        // The record of run rows adds up across queues, so it is emptied before each hospital is
        // compared.
        ran.clear();
        Fake();
        GameSetting::IDHospital(hospital);
        // The previous pass left this guard set. Unless it is cleared, the next call builds no
        // queue and the record stays empty.
        GameSetting::isCheckAutoShowPopup = false;
        AutoPopupChain::CanAutoShowPopupList();
        EXPECT_EQ(ran, expected);
    }
}

// Three rows are told to show a popup, the 3rd, 21st and 47th of the queue. A showing row is
// recorded first and then holds the queue, so each Close releases the rows up to and including the
// next showing one.
TEST_F(AutoPopupChainTest, AShowingRowHoldsTheRestUntilItsPopupCloses) {
    Fake({ChainRow::CanAutoWelcomeBack, ChainRow::CanAutoShowSpecialOffer, ChainRow::CanShowUIWinStreak});
    AutoPopupChain::CanAutoShowPopupList();
    EXPECT_EQ(ran.back(), "CanAutoWelcomeBack");
    // CanAutoWelcomeBack is the third row: the two before it had nothing to show, and the 46 after
    // it have not run.
    EXPECT_EQ(ran.size(), 3u);
    Close();
    EXPECT_EQ(ran.back(), "CanAutoShowSpecialOffer");
    Close();
    EXPECT_EQ(ran.back(), "CanShowUIWinStreak");
    Close();
    EXPECT_EQ(ran, kOrder);
    // No continuation is left over: three popups were shown and three closes used them up.
    EXPECT_TRUE(held.empty());
}

TEST_F(AutoPopupChainTest, TheGuardLetsOneQueueRunPerArrival) {
    Fake();
    // A leftover from an earlier unlock. The queue has to drop it at its start, because the great
    // deals row reads the same flag and would otherwise stay silent for an unlock that belongs to
    // a past arrival.
    map->isShowReward = true;
    AutoPopupChain::CanAutoShowPopupList();
    EXPECT_TRUE(GameSetting::isCheckAutoShowPopup);
    EXPECT_FALSE(map->isShowReward) << "a new queue starts without the last unlock";
    AutoPopupChain::CanAutoShowPopupList();
    // A second queue would have doubled the record from 49 rows to 98.
    EXPECT_EQ(ran.size(), kOrder.size()) << "a second arrival without a clearing transition builds nothing";

    // Two arrival routines side by side, as on a scene load: one queue.
    ran.clear();
    // Two flags stand between an arrival and its queue: this one, checked when the queue is built,
    // and the controller's own autoPopupListCalled. Both are put back so that the two routines
    // start like a first arrival.
    GameSetting::isCheckAutoShowPopup = false;
    map->autoPopupListCalled = false;
    map->StartRoutine(AutoPopupChain::Init());
    map->StartRoutine(AutoPopupChain::Init());
    Wait(0.3f);
    EXPECT_EQ(ran, kOrder);
    EXPECT_TRUE(map->autoPopupListCalled);
}

// Here the wait comes before the first row, unlike the waits inside single rows further down: the
// record stays empty for as long as a GameWinController instance exists.
TEST_F(AutoPopupChainTest, AfterAWonLevelNothingRunsUntilTheWinPopupIsGone) {
    Fake();
    engine::GameObject* win = engine::GameObject::Create("Win");
    win->AddComponent<game::GameWinController>();
    ASSERT_NE(game::GameWinController::Instance(), nullptr);
    AutoPopupChain::CanAutoShowPopupList();
    Wait(0.5f);
    EXPECT_TRUE(ran.empty());
    engine::Destroy(win);
    Frame();
    Frame();
    EXPECT_EQ(ran, kOrder) << "the queue runs from its first row once the win popup has gone";
}

// The second argument of Fake names rows that keep their real code. The real key box row is the
// one that waits for the map; the faked rows before it run in any game state, so exactly three are
// recorded while the state is GAMEPLAY.
TEST_F(AutoPopupChainTest, AQueueBuiltOutsideTheMapWaitsForTheMapAndRunsEveryRow) {
    Fake({}, {ChainRow::CanAutoCheckRewardKey});
    GameSetting::STATE_GAME = StateGame::GAMEPLAY;
    AutoPopupChain::CanAutoShowPopupList();
    Wait(0.2f);
    EXPECT_EQ(ran, Rows({ChainRow::CanClaimNotification, ChainRow::CanAutoPopThankUpdate,
                         ChainRow::CanAutoWelcomeBack}));
    GameSetting::STATE_GAME = StateGame::MAP;
    Frame();
    Frame();
    // The real row does not write itself into the record, which leaves 48 of the 49 names.
    EXPECT_EQ(ran.size(), kOrder.size() - 1) << "every row but the key box, which is not faked";
    EXPECT_EQ(ran.back(), "CanShowHandButtonPlay");
}

// Same start as the test before, but the guard is cleared while the queue waits. The waiting row
// takes a cleared guard as the sign that its queue is out of date and ends without running the
// rows after it.
TEST_F(AutoPopupChainTest, AWaitingQueueGivesWayToTheNextArrivalsOwn) {
    Fake({}, {ChainRow::CanAutoCheckRewardKey});
    GameSetting::STATE_GAME = StateGame::GAMEPLAY;
    AutoPopupChain::CanAutoShowPopupList();
    // The level ends and its way back clears the guard before the map shows.
    GameSetting::isCheckAutoShowPopup = false;
    // The guard must already be clear when the state turns to MAP. With the guard still set, the
    // waiting row would carry on, as in the test before, and the record would grow past three.
    GameSetting::STATE_GAME = StateGame::MAP;
    Wait(0.2f);
    EXPECT_EQ(ran.size(), 3u) << "the old queue ends; the new arrival builds its own";
}

// The same key box row also waits while a BoxReward2020 instance exists. The three faked rows
// ahead of it have run by then, and destroying the box lets the queue go on from where it stopped.
TEST_F(AutoPopupChainTest, TheKeyBoxRowGoesOnOnceAnOpenRewardBoxCloses) {
    Fake({}, {ChainRow::CanAutoCheckRewardKey});
    engine::GameObject* box = engine::GameObject::Create("Box");
    box->AddComponent<game::BoxReward2020>();
    ASSERT_NE(game::BoxReward2020::Instance(), nullptr);
    AutoPopupChain::CanAutoShowPopupList();
    Wait(0.2f);
    EXPECT_EQ(ran.size(), 3u);
    engine::Destroy(box);
    Frame();
    Frame();
    EXPECT_EQ(ran.back(), "CanShowHandButtonPlay") << "the rest of the queue is not lost";
}

TEST_F(AutoPopupChainTest, GreatDealsIsAskedOnlyWhenNoUnlockShowed) {
    Fake({}, {ChainRow::CanAutoShowGreatDeals});
    offertest::GreatDeals(50);
    game::GameSetting::FirstTimeShowGreatDeal = false;
    AutoPopupChain::SetBuilder(ChainRow::CanAutoShowRewardHos, [this](ChainStep next) -> ChainStep {
        return [this, next] {
            map->isShowReward = true;
            AutoPopupChain::Run(next);
        };
    });
    AutoPopupChain::CanAutoShowPopupList();
    EXPECT_FALSE(game::GameSetting::FirstTimeShowGreatDeal) << "its one-shot record is kept for later";
    EXPECT_EQ(ran.back(), "CanShowHandButtonPlay");

    map->isShowReward = false;
    // The same row run by itself, with no step after it. With the flag down it makes its offer and
    // uses up the one-shot record, which shows that the unlock alone held it back above.
    AutoPopupChain::Run(AutoPopupChain::Builder(ChainRow::CanAutoShowGreatDeals)(nullptr));
    EXPECT_TRUE(game::GameSetting::FirstTimeShowGreatDeal);
    // The record is a static that outlives the test, so it is put back by hand.
    game::GameSetting::FirstTimeShowGreatDeal = false;
}

// PopupStep takes a condition, a function that shows the popup and the step to run next. The show
// function is given a hide callback, kept here so that the test decides when the popup closes.
TEST_F(AutoPopupChainTest, APopupStepHandsOnItsNextStepExactlyOnce) {
    int next = 0;
    bool due = true;
    game::UIController::Callback hide;
    ChainStep step = AutoPopupChain::PopupStep(
        [&] { return due; }, [&](game::UIController&, ChainStep h) { hide = std::move(h); }, [&] { ++next; });
    step();
    EXPECT_EQ(next, 0) << "a shown popup does not run the next step itself";
    ASSERT_TRUE(hide);
    hide();
    // A popup may report its closing twice. The second report is ignored, so the count stays at 1
    // and the rest of the queue does not run twice.
    hide();
    EXPECT_EQ(next, 1);
    // The condition is read each time the step runs, not when it is built, so the same step now
    // goes the other way and brings the count from 1 to 2.
    due = false;
    step();
    EXPECT_EQ(next, 2) << "nothing to show: at once";
}

// The arrival hides the navigation; it comes back when the arrival builds no queue, or when the queue
// is through, but not while a queue still holds a popup on screen.
TEST_F(AutoPopupChainTest, TheNavigationTheArrivalHidesComesBackOnceNoQueueHoldsIt) {
    using game::EventName;
    // Each call stands for one arrival and starts with an empty event list. It leaves the guard
    // and the record of rows alone, so after the first call the later arrivals build no queue.
    auto arrive = [this] {
        events.clear();
        map->StartRoutine(AutoPopupChain::Init());
        Wait(0.3f);
    };
    // Every row is faked, so the unlock row does not show the navigation itself.
    Fake({ChainRow::CanAutoShowDailyBonus});
    arrive();
    ASSERT_EQ(ran.back(), "CanAutoShowDailyBonus");
    EXPECT_EQ(events, (std::vector<EventName>{EventName::HideNavi})) << "the daily bonus keeps it hidden";

    // A second arrival without a clearing transition builds nothing, and the popup still holds the queue.
    arrive();
    // Building no queue is not enough to bring the navigation back: the first arrival's popup is
    // still open, so HideNavi comes without a ShowNavi.
    EXPECT_EQ(events, (std::vector<EventName>{EventName::HideNavi}));
    EXPECT_TRUE(AutoPopupChain::Arriving());

    events.clear();
    Close();
    EXPECT_EQ(ran, kOrder);
    EXPECT_EQ(events, (std::vector<EventName>{EventName::ShowNavi})) << "the queue is through";
    EXPECT_FALSE(AutoPopupChain::Arriving());

    // The guard is still set but the earlier queue has finished, so this arrival hides the
    // navigation and gives it back itself. The row count stays at 49.
    arrive();
    EXPECT_EQ(events, (std::vector<EventName>{EventName::HideNavi, EventName::ShowNavi}))
        << "an arrival that builds no queue gives it back";
    EXPECT_EQ(ran.size(), kOrder.size());
}

// The arrival's wait reads the tree only after it changed: one kept wait answers as a fresh search
// after each change that can make or end an active loading screen, and after none.
TEST_F(AutoPopupChainTest, TheWaitForTheLoadingScreenSeesEveryChangeThatMakesOrEndsOne) {
    using game::LoadingController;
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* screen = nullptr;
    engine::GameObject* other = nullptr;
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    // One change to the object tree, with whether no active loading screen is left after it. The
    // changes build on each other, so the order of the table matters.
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool gone;
    };
    const std::vector<Change> changes = {
        {"nothing yet", [] {}, true},
        {"a screen made",
         [&] {
             screen = engine::GameObject::Create("Loading", holder);
             screen->AddComponent<LoadingController>();
         },
         false},
        {"nothing changed", [] {}, false},
        {"an object made elsewhere", [&] { other = engine::GameObject::Create("Other"); }, false},
        {"its holder hidden", [&] { holder->SetActive(false); }, true},
        {"its holder shown", [&] { holder->SetActive(true); }, false},
        {"moved under a hidden object", [&] { screen->SetParent(hidden); }, true},
        {"moved back", [&] { screen->SetParent(holder); }, false},
        {"its component destroyed", [&] { engine::Destroy(screen->GetComponent<LoadingController>()); },
         true},
        {"a frame later", [] { Frame(); }, true},
        {"a screen added to another object", [&] { other->AddComponent<LoadingController>(); }, false},
        {"a second screen while that one lives",
         [&] { engine::GameObject::Create("Second", holder)->AddComponent<LoadingController>(); }, false},
        {"the first of them hidden", [&] { other->SetActive(false); }, false},
        {"the second destroyed", [&] { engine::Destroy(holder->Find("Second")); }, true},
        {"the first shown and destroyed",
         [&] {
             // Shown and destroyed within one change, so the wait sees just the end result. The
             // object was hidden two changes earlier, and showing it first makes this the end of
             // an active screen.
             other->SetActive(true);
             engine::Destroy(other);
         },
         true},
    };
    // One wait is kept for the whole table. A new one for each change would have no earlier answer
    // to hold on to, and a stale answer could not show up.
    game::LoadingScreenGone wait;
    for (const Change& change : changes) {
        change.apply();
        // A fresh search first confirms the table's own expectation, then the kept wait must agree
        // with it. No frame is stepped here, so a destroyed screen has to count as gone at once.
        EXPECT_EQ(engine::FindObjectOfType<LoadingController>() == nullptr, change.gone) << change.what;
        EXPECT_EQ(wait(), change.gone) << change.what;
    }
}

// On the map the queue starts only once the loading screen has gone.
TEST_F(AutoPopupChainTest, AnArrivalBuildsItsQueueOnlyOnceTheLoadingScreenHasGone) {
    Fake();
    engine::GameObject* screen = engine::GameObject::Create("Loading");
    screen->AddComponent<game::LoadingController>();
    map->StartRoutine(AutoPopupChain::Init());
    // Longer than the 0.3 seconds in which an unhindered arrival runs its whole queue in the guard
    // test, so an empty record means the routine is waiting and not merely late.
    Wait(0.5f);
    EXPECT_TRUE(ran.empty());
    engine::Destroy(screen);
    Wait(0.1f);
    EXPECT_EQ(ran, kOrder);
}

}  // namespace
