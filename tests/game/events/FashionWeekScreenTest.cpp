// The fashion week's screens as a player meets them: the event screen's intro, how-to-play, track rows
// and claims, the offers that open after claims, and both offer screens bought through the scripted
// store.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "game/core/ConnectDB.h"
#include "game/core/TableClock.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/fashionweek/FashionWeekController.h"
#include "game/events/fashionweek/IAPFashionWeek.h"
#include "game/events/fashionweek/ItemFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeekIAP.h"
#include "game/events/fashionweek/TableFashionWeekIAPEmerald.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "tests/game/offers/OfferTestKit.h"
#include "tests/server/GameServer.h"
#include "tests/server/LocalServer.h"

namespace game {
namespace {

// Stored as the event id beside content id 1, so the two kinds of id hold different numbers in
// these tests.
constexpr int kEvent = 7;

// Returns the first match in the world's visiting order, or null when there is none; later matches
// do not replace it. The predicate is a plain function pointer, so a lambda passed here cannot
// capture anything.
template <class T>
T* Find(bool (*match)(const T&)) {
    T* found = nullptr;
    engine::World::ForEachObject(
        [&](engine::GameObject& o) {
            if (auto* c = o.GetComponent<T>(); c && !found && match(*c)) found = c;
        },
        false);
    return found;
}

class FashionScreen : public offertest::OfferTest {
protected:
    // The run state is reset first and a running week is then stored directly, without a server.
    // At 2026/03/01 10:00 the week has 3 days and 14 hours left. The closing assertion confirms
    // that the window, the unlock level and the run's flag all agree, so a later failure concerns
    // the screen and not the setup.
    void SetUp() override {
        OfferTest::SetUp();
        DataFashionWeek::ResetRun();
        TableClock::SetMonthOverride(3);
        TimeUtils::SyncServerTime(offertest::At("2026/03/01 10:00:00"));
        week().SetInt(DataFashionWeek::kKeyID, kEvent);
        week().SetInt(DataFashionWeek::kKeyIDFashionWeek, 1);
        week().SetString(DataFashionWeek::kKeyTimefrom, "2026/02/28 00:00:00");
        week().SetString(DataFashionWeek::kKeyTime, "2026/03/05 00:00:00");
        DataFashionWeek::ShowFashinWeek = true;
        SetLevel(30);
        Track({10, 10, 10, 10, 10});
        week().IntroFashionweek(1);  // the track shows in the play view; the intro tests start over
        ASSERT_TRUE(DataFashionWeek::CanShowButton());
    }
    // The run state and the month override are static and outlive the fixture, so they are cleared
    // for the tests that follow.
    void TearDown() override {
        DataFashionWeek::ResetRun();
        TableClock::SetMonthOverride(std::nullopt);
        OfferTest::TearDown();
    }
    DataFashionWeek& week() { return model().fashionWeek; }
    // Replaces the reward rows in the shared configuration. Levels count from 1, and a row's Point
    // is the price of that one level, not a running total: with rows of 10, a collection of 25
    // pays for two levels and leaves 5. Every row grants 100 coins.
    static void Track(const std::vector<int>& points) {
        auto& rows = offertest::Config().tableFashionWeekReward.datas;
        rows.clear();
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            FashionWeekData row;
            row.Level = i + 1;
            row.Point = points[i];
            row.Rewards = {{offertest::kCoin, 100, 0, 0}};
            rows.push_back(row);
        }
    }
    // Opens the screen as the map does; `settle` waits out the show animation, which holds the buttons.
    FashionWeekController* Open(bool settle = true) {
        // The last argument is the callback that hands on to the map's next step. Counting its
        // calls tells a normal close from one that stops the chain.
        opener().InitUIFashionWeek(nullptr, {}, nullptr, [this] { ++chainSteps; });
        Frame();
        Frame();
        // Tests that measure time from the moment of opening pass false, since this wait would
        // swallow the 0.3 seconds before the first how-to-play page.
        if (settle) Wait(0.6f);
        return FashionWeekController::Instance();
    }
    // Counts the recorded custom events whose first argument is the given name; calls without
    // arguments are passed over.
    static int Reports(const std::string& name) {
        int n = 0;
        for (const auto& call : AnalyticsRecorder::CallsOf("TrackCustomEvent"))
            if (!call.args.empty() && call.args[0] == name) ++n;
        return n;
    }
    // Takes a level counted from 1 and looks it up on the current screen instance at each call, so
    // it stays right after the screen has been closed and reopened. A level beyond the track
    // throws.
    static ItemFashionWeek* Row(int level) {
        return FashionWeekController::Instance()->lstItem.at(static_cast<std::size_t>(level - 1)).Get();
    }
    // Visibility includes the parents: an object that is active itself but sits under a hidden one
    // does not count as shown. A handle to nothing is not shown either.
    static bool Shown(const engine::Handle<engine::GameObject>& o) {
        return o.Get() && o->activeInHierarchy();
    }
    int coins() { return DataManager::Instance()->GetWorldmapCoin(1); }
    // The reward helper needs time to pass between its steps, so it is given this fixture's Wait.
    void CloseRewards() {
        offertest::ClaimRewards([this](float seconds) { Wait(seconds); });
    }
    // Stays at 0 when a screen goes away without running its callback.
    int chainSteps = 0;
};

TEST_F(FashionScreen, AFirstOpeningShowsTheIntroAndThenTheHowToPlay) {
    // SetUp marks the intro as already left, so that is undone here. Entry 0 of grHowtoPlay holds
    // the pages and entries 1 and 2 are the pages themselves, which is why a hidden entry 0 means
    // that they are closed.
    week().IntroFashionweek(0);
    FashionWeekController* screen = Open(false);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->grintro));
    EXPECT_FALSE(Shown(screen->grplay));
    EXPECT_EQ(screen->txtBtnPlay->text(), "Start");
    EXPECT_FALSE(Shown(screen->grHowtoPlay[0]));
    // The pages come up 0.3 seconds after opening. Entry 0 was still hidden just after the screen
    // appeared, and this wait carries the clock just past that point.
    Wait(0.35f);
    EXPECT_TRUE(Shown(screen->grHowtoPlay[1])) << "page 1 after 0.3 s";
    Wait(0.3f);
    screen->btnTapToContinue->Press();
    EXPECT_TRUE(Shown(screen->grHowtoPlay[2]));
    EXPECT_FALSE(Shown(screen->grHowtoPlay[1]));
    screen->btnHowtoPlayFrame->Press();
    EXPECT_FALSE(Shown(screen->grHowtoPlay[0])) << "a tap on page 2 closes the pages";
    EXPECT_EQ(week().HowToPlayFashionweek(), 1);
    // This press both leaves the intro and stores that it was left, so the label changes from
    // "Start" to "Play" and a later opening goes straight to the track.
    screen->btnPlay->Press();
    EXPECT_TRUE(Shown(screen->grplay)) << "Play leaves the intro";
    EXPECT_EQ(week().IntroFashionweek(), 1);
    EXPECT_EQ(screen->txtBtnPlay->text(), "Play");
    EXPECT_EQ(Reports("StartFashionWeek"), 1);
}

// By the time of the checks more than a second has passed, well beyond the 0.3 seconds after which
// the pages would have come up.
TEST_F(FashionScreen, ASecondOpeningInTheIntroSkipsTheHowToPlay) {
    week().IntroFashionweek(0);
    week().HowToPlayFashionweek(1);
    FashionWeekController* screen = Open();
    Wait(0.5f);
    EXPECT_TRUE(Shown(screen->grintro));
    EXPECT_FALSE(Shown(screen->grHowtoPlay[0]));
}

TEST_F(FashionScreen, RowsShowTheirStateAndOpeningClimbsTheTrack) {
    // Opening spends the collection on levels of 10 points: 25 pays for two, and the remaining 5
    // show as "5/10". Level 1 is recorded as claimed, level 2 is reached but unclaimed and level 3
    // is still locked. A locked row's button stays pressable, unlike a claimed one.
    week().CollectEmerald(25);  // two levels paid, 5 towards the third
    week().SetDataClaim(1);
    FashionWeekController* screen = Open();
    ASSERT_EQ(screen->lstItem.size(), 5u);
    EXPECT_EQ(week().EmeraldRank(), 2) << "building the track climbs all the collection pays for";
    EXPECT_EQ(Row(1)->state(), ItemFashionWeek::State::Claimed);
    EXPECT_EQ(Row(2)->state(), ItemFashionWeek::State::Claimable);
    EXPECT_EQ(Row(3)->state(), ItemFashionWeek::State::Locked);
    EXPECT_EQ(screen->txtProgress->text(), "5/10");
    EXPECT_FALSE(Row(1)->btnClaim->interactable());
    EXPECT_TRUE(Row(3)->btnClaim->interactable());
}

TEST_F(FashionScreen, PlayDuringALevelOnlyClosesTheScreen) {
    week().IntroFashionweek(1);
    FashionWeekController* screen = Open();
    // The game state is global, so it is put back to the map before the checks. The second of
    // waiting lets the closing finish before the instance is looked up.
    GameSetting::STATE_GAME = StateGame::GAMEPLAY;
    screen->btnPlay->Press();
    Wait(1);
    GameSetting::STATE_GAME = StateGame::MAP;
    EXPECT_EQ(FashionWeekController::Instance(), nullptr);
    EXPECT_EQ(chainSteps, 1) << "closed as Close closes it, its callback run";
    EXPECT_EQ(Reports("StartFashionWeek"), 1);
}

// Ranks 3 and 4 lie on either side of the point where scrolling begins. At rank 4 three rows have
// to leave on the left, so the content moves by -3 * (width + kRowGap); at rank 3 it stays where
// it started.
TEST_F(FashionScreen, TheTrackScrollsFromRankFourByTheRowsBefore) {
    Track(std::vector<int>(15, 10));
    for (const int rank : {3, 4}) {
        SCOPED_TRACE(rank);
        week().EmeraldRank(rank);
        FashionWeekController* screen = Open();
        ASSERT_NE(screen, nullptr);
        const float start = screen->content->anchoredPosition().x;
        Wait(0.6f);
        const float width =
            screen->lstItem[0]->gameObject()->GetComponent<engine::RectTransform>()->rect().width;
        // The first rank - 1 rows and their gaps scroll out on the left.
        const float want = -static_cast<float>(rank - 1) * (width + FashionWeekController::kRowGap);
        if (rank < 4)
            EXPECT_FLOAT_EQ(screen->content->anchoredPosition().x, start);
        else
            EXPECT_NEAR(screen->content->anchoredPosition().x, want, 0.5f);
        // The screen is closed and given time to go away, so the next pass opens a new one that
        // reads the new rank.
        screen->OnClickBtnClose();
        Wait(1);
    }
}

// Rank 15 on 15 rows leaves no next level to measure progress against, so the text is replaced and
// the bar is full.
TEST_F(FashionScreen, ACompleteTrackSaysCompletedAndHidesTheEmeraldOffer) {
    Track(std::vector<int>(15, 10));
    week().IntroFashionweek(1);
    week().EmeraldRank(15);
    FashionWeekController* screen = Open();
    EXPECT_EQ(screen->txtProgress->text(), "Completed");
    EXPECT_FLOAT_EQ(screen->progressBar->value(), 1);
    EXPECT_FALSE(Shown(screen->grIAPEmerald));
}

TEST_F(FashionScreen, TheCountdownClosesTheScreenWithoutItsCallback) {
    // The end is three seconds after the fixture's clock. Opening takes a little over half a
    // second, so the screen is still up at the first check and the four-second wait then carries
    // it past the end. Unlike a press on Close, this way out does not run the callback.
    week().SetString(DataFashionWeek::kKeyTime, "2026/03/01 10:00:03");
    Open();
    ASSERT_NE(FashionWeekController::Instance(), nullptr);
    Wait(4);
    EXPECT_EQ(FashionWeekController::Instance(), nullptr);
    EXPECT_EQ(chainSteps, 0) << "the chain stops at a screen its countdown closed";
}

// No emeralds are collected and the rank is 0, so level 2 is out of reach. Pressing its button
// changes neither the state nor the button.
TEST_F(FashionScreen, ALockedRowWithOneRewardKeepsItsButton) {
    FashionWeekController* screen = Open();
    ASSERT_NE(screen, nullptr);
    Row(2)->btnClaim->Press();
    EXPECT_TRUE(Row(2)->btnClaim->interactable());
    EXPECT_EQ(Row(2)->state(), ItemFashionWeek::State::Locked);
}

TEST_F(FashionScreen, AClaimIsRecordedWithItsGrantAndGrantsOnce) {
    // The rank is set directly, so level 1 is claimable without collecting anything.
    week().EmeraldRank(1);
    Open();
    const int before = coins();
    Row(1)->btnClaim->Press();
    EXPECT_EQ(week().GetDataClaim(1), 1) << "recorded in the step that grants";
    EXPECT_EQ(coins(), before + 100);
    // The second press comes before the reward popup is closed, so the claim recorded by the first
    // press has to stop it. The coins rise by 100 once, and the counter towards the pack offer by
    // one.
    Row(1)->btnClaim->Press();
    CloseRewards();
    EXPECT_EQ(coins(), before + 100) << "a second tap grants nothing";
    EXPECT_EQ(Row(1)->state(), ItemFashionWeek::State::Claimed);
    EXPECT_EQ(week().AutoShowFashionweekIAP(), 1);
}

// Claims are counted towards the pack offer, which opens at the third and sets the counter back to
// 0. With the pack ladder complete, claims 4 and 5 do not open it again. The emerald offer stays
// closed as well, because rank 5 on five rows is the end of the track.
TEST_F(FashionScreen, TheThirdClaimOpensThePackOfferAndTheFifthTheEmeraldOffer) {
    week().EmeraldRank(5);
    Open();
    for (int level = 1; level <= 3; ++level) {
        Row(level)->btnClaim->Press();
        CloseRewards();
    }
    ASSERT_NE(IAPFashionWeek::Instance(), nullptr) << "after the third claim";
    EXPECT_EQ(week().AutoShowFashionweekIAP(), 0);
    IAPFashionWeek::Instance()->OnClickBtnClose();
    Wait(1);
    ASSERT_NE(FashionWeekController::Instance(), nullptr) << "the offer's close reopens the screen";
    week().SetFashionweekIAP(3);  // the ladder is complete: the pack rule gives way
    for (int level = 4; level <= 5; ++level) {
        Row(level)->btnClaim->Press();
        CloseRewards();
    }
    EXPECT_EQ(IAPFashionWeek::Instance(), nullptr);
    EXPECT_EQ(IAPFashionWeekEmerald::Instance(), nullptr) << "rank 5 of 5 rows: the track is complete";
}

class FashionOffers : public FashionScreen {
protected:
    void SetUp() override {
        FashionScreen::SetUp();
        week().EmeraldRank(3);
        Init();
    }
    IAPFashionWeek* OpenPacks() {
        // Passes the same counting callback as Open, so a test can see whether a purchase handed
        // on the chain. The wait lets the offer finish showing before a button is pressed.
        opener().InitUIFashionWeekIAP(nullptr, {}, nullptr, [this] { ++chainSteps; });
        Wait(0.6f);
        return IAPFashionWeek::Instance();
    }
    // Find takes a lambda without captures, so the pack number reaches it through a static
    // variable that each call overwrites. The result is null when no cell for that pack exists.
    static IAPItemFashionWeek* Cell(int pack) {
        static int wanted = 0;
        wanted = pack;
        return Find<IAPItemFashionWeek>([](const IAPItemFashionWeek& c) { return c.idPack == wanted; });
    }
};

// SetFashionweekIAP read without an argument gives the last pack taken, and the pack after it is
// the one open. A press on a later pack sends the store no request. Pack 1 runs the chain's
// callback when its rewards close; pack 2 does not, since the offer comes back for the free pack
// instead.
TEST_F(FashionOffers, TheLadderOpensPackByPackAndPackTwoReopensOnTheFreePack) {
    ASSERT_NE(OpenPacks(), nullptr);
    EXPECT_TRUE(Cell(1)->active());
    EXPECT_FALSE(Cell(2)->active());
    EXPECT_FALSE(Cell(3)->active());
    Cell(2)->btnBuy->Press();
    EXPECT_TRUE(store().requests().empty()) << "pack 2 before pack 1 cannot be bought";
    // The outcome has to be queued before the press, because the scripted store uses it to answer
    // the request the press makes.
    store().OnNextPurchase(engine::ScriptedStore::Outcome::Complete());
    Cell(1)->btnBuy->Press();
    Wait(1);
    CloseRewards();
    EXPECT_EQ(week().SetFashionweekIAP(), 1);
    EXPECT_EQ(chainSteps, 1) << "pack 1's reward popup hands on the chain's step";
    ASSERT_NE(OpenPacks(), nullptr);
    EXPECT_TRUE(Cell(2)->active());
    store().OnNextPurchase(engine::ScriptedStore::Outcome::Complete());
    Cell(2)->btnBuy->Press();
    Wait(1);
    CloseRewards();
    EXPECT_EQ(chainSteps, 1) << "pack 2 drops the chain's step";
    ASSERT_NE(IAPFashionWeek::Instance(), nullptr) << "the offer reopens for the free pack";
    Frame();
    EXPECT_TRUE(Cell(3)->active());
    EXPECT_EQ(Cell(3)->txtPrice->text(), "Free");
    EXPECT_EQ(model().currency.TotalBuyIAP(), 2);
}

TEST_F(FashionOffers, TheFreePackNeedsNoConnectionAndIsNoPurchase) {
    // Two packs are taken, so the third, free one is open. The network is cut before the offer
    // opens, and the claim still grants its coins and completes the ladder. Neither purchase total
    // moves.
    week().SetFashionweekIAP(2);
    Offline();
    ASSERT_NE(OpenPacks(), nullptr);
    const int before = coins();
    Cell(3)->btnBuy->Press();
    CloseRewards();
    EXPECT_EQ(week().SetFashionweekIAP(), 3);
    EXPECT_GT(coins(), before);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 0) << "the free pack keeps a non-payer a non-payer";
    EXPECT_FLOAT_EQ(GameSetting::TotalBuyIAP(), 0);
    ASSERT_NE(OpenPacks(), nullptr);
    EXPECT_FALSE(Cell(3)->active());
    EXPECT_EQ(Cell(3)->txtPrice->text(), "Claimed");
    EXPECT_FALSE(Cell(3)->btnShowtxt->gameObject()->activeSelf());
}

TEST_F(FashionOffers, AnEmeraldPackAddsItsEmeraldsByTheSpendTier) {
    auto& rows = offertest::Config().tableFashionWeekIAPEmerald.datas;
    // The first two rows get different amounts so that the emeralds received reveal which tier was
    // used.
    rows[0].RewardPack1 = 200;
    rows[1].RewardPack1 = 300;
    // Rank 5 on the five-row track leaves no level for the bought emeralds to pay for, so the
    // collection can be compared with the pack's full amount.
    week().EmeraldRank(5);
    // Spending exactly this amount already counts as the second tier: 0 gives 200 emeralds and the
    // threshold itself gives 300.
    const float tier2 = offertest::Config().tableStoreType.datas.at(1).Buy;
    for (const auto& [spend, want] : {std::pair{0.f, 200}, {tier2, 300}}) {
        SCOPED_TRACE(spend);
        // Spend and collection are both set again in each pass, so the purchase made in the first
        // does not affect the second.
        GameSetting::TotalBuyIAP(spend);
        week().CollectEmerald(0);
        opener().InitUIFashionWeekIAPEmerald(nullptr, {}, nullptr, [this] { ++chainSteps; });
        Wait(0.6f);
        IAPItemFashionWeekEmerald* cell =
            Find<IAPItemFashionWeekEmerald>([](const IAPItemFashionWeekEmerald& c) { return c.idPack == 1; });
        ASSERT_NE(cell, nullptr);
        store().OnNextPurchase(engine::ScriptedStore::Outcome::Complete());
        cell->btnBuy->Press();
        Wait(1);
        EXPECT_EQ(week().CollectEmerald(), want);
        EXPECT_EQ(IAPFashionWeekEmerald::Instance(), nullptr) << "the offer closes with its callback";
        Wait(1);
    }
}

// A purchase the store delivers with no buy waiting (a restart mid-purchase) is granted as the pack
// its product names: an event pack of the week's row climbs the ladder, an emerald pack of any tier
// adds its emeralds.
TEST_F(FashionOffers, APurchaseWithNoBuyWaitingIsGrantedAsItsPack) {
    const auto& packs = offertest::Config().tableFashionWeekIAP.datas;
    // The content id indexes the pack table directly, so the table must have more rows than that
    // id.
    ASSERT_GT(packs.size(), static_cast<std::size_t>(DataFashionWeek::IDFashionWeek()));
    const ItemDataFashionWeek row = packs.at(static_cast<std::size_t>(DataFashionWeek::IDFashionWeek()));
    // A pack may list gems among other rewards or more than once, so the expected gain is the sum
    // over its gem entries.
    int gems = 0;
    for (const GameRewardItem& r : row.RewardsPack1)
        if (r.type == static_cast<int>(REWARD_TYPE::GEM)) gems += r.quantity;
    const int before = model().currency.CurrentGem();
    // The store reports a completed purchase although no button was pressed, so the product id is
    // all there is to tell which pack it was. The grant must still climb the ladder, count as one
    // purchase and consume the product once.
    store().Complete(row.BundlePack1);
    Wait(0.5f);
    EXPECT_EQ(week().SetFashionweekIAP(), 1);
    EXPECT_EQ(model().currency.CurrentGem(), before + gems);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
    EXPECT_EQ(store().consumed(), std::vector<std::string>{row.BundlePack1});
    CloseRewards();

    // The last row belongs to a different tier from the one a new player is offered. Its emeralds
    // must come from that row and not from the current tier's.
    const ItemDataFashionWeekEmerald top = offertest::Config().tableFashionWeekIAPEmerald.datas.back();
    week().CollectEmerald(0);
    store().Complete(top.BundlePack2);
    Wait(0.5f);
    EXPECT_EQ(week().CollectEmerald(), top.RewardPack2) << "another tier's pack is still its own";
    EXPECT_EQ(model().currency.TotalBuyIAP(), 2);
}

// Each spend tier sells its own products, every one priced; the pack file is the start-up tier's, the
// tiers meeting at their thresholds as the store's do.
TEST_F(FashionOffers, EachSpendTierSellsItsOwnPricedProducts) {
    // A set drops repeated ids, so the count below also proves that no product is shared between
    // packs or tiers: 3 tiers of 2 packs give 6, and the emerald rows add 8.
    std::set<std::string> products;
    for (int tier = 1; tier <= 3; ++tier) {
        const TableFashionWeekIAP table = TableFashionWeekIAP::LoadLocalCfg(tier);
        ASSERT_FALSE(table.datas.empty());
        products.insert(table.datas.front().BundlePack1);
        products.insert(table.datas.front().BundlePack2);
        // Rows within one tier's file may differ in their rewards but not in the product that
        // sells the first pack.
        for (const ItemDataFashionWeek& row : table.datas)
            EXPECT_EQ(row.BundlePack1, table.datas.front().BundlePack1) << "one product per pack and tier";
    }
    for (const ItemDataFashionWeekEmerald& row : offertest::Config().tableFashionWeekIAPEmerald.datas)
        products.insert({row.BundlePack1, row.BundlePack2});
    EXPECT_EQ(products.size(), 14u);  // two per tier in each table, and the emerald row that prices an outfit
    for (const std::string& id : products)
        EXPECT_TRUE(ConnectDB::dictPriceIAP.ContainsKey(id)) << id << " has no price";

    const auto& tiers = offertest::Config().tableStoreType.datas;
    const float buy1 = tiers.at(1).Buy, buy2 = tiers.at(2).Buy;
    const auto packOf = [](int tier) {
        return TableFashionWeekIAP::LoadLocalCfg(tier).datas.front().BundlePack1;
    };
    // The tiers do not meet alike: the first threshold belongs to the tier above it and the second
    // to the tier below. So tier 2 covers buy1 to buy2 with both ends included, and it takes 0.01
    // more to reach tier 3.
    for (const auto& [spend, tier] : {std::pair{buy1 - 0.01f, 1}, {buy1, 2}, {buy2, 2}, {buy2 + 0.01f, 3}}) {
        SCOPED_TRACE(spend);
        model().iap.TotalBuyIAP(spend);
        // Called without a tier, the loader picks one from the spend just stored; with a tier, as
        // in packOf, it ignores the spend.
        EXPECT_EQ(TableFashionWeekIAP::LoadLocalCfg().datas.front().BundlePack1, packOf(tier));
    }
}

TEST_F(FashionOffers, TheOffersOpenByThemselvesOncePerRun) {
    // Fifteen rows keep rank 6 short of the end, since a complete track would rule the emerald
    // offer out.
    Track(std::vector<int>(15, 10));
    EXPECT_FALSE(DataFashionWeek::CanAutoShowPopupIAP()) << "level 3 not claimed yet";
    week().SetDataClaim(3);
    // Asking is not free of effect: a true answer uses up this run's turn, which is why the same
    // call is false on the next line.
    EXPECT_TRUE(DataFashionWeek::CanAutoShowPopupIAP());
    EXPECT_FALSE(DataFashionWeek::CanAutoShowPopupIAP()) << "once per run";
    week().EmeraldRank(6);
    week().SetDataClaim(5);
    EXPECT_FALSE(DataFashionWeek::CanAutoShowPopupIAPEmerald()) << "no level won in this run";
    // Rank 6 and the claim of level 5 are already in place, so the won level was what was missing.
    // The second flag stands for an offer that a claim has already opened, and it blocks the
    // answer until it is cleared again.
    DataFashionWeek::isPass1Level = true;
    DataFashionWeek::IsFirstShowPopupIAPEmerald = true;
    EXPECT_FALSE(DataFashionWeek::CanAutoShowPopupIAPEmerald()) << "a claim opened it already";
    DataFashionWeek::IsFirstShowPopupIAPEmerald = false;
    EXPECT_TRUE(DataFashionWeek::CanAutoShowPopupIAPEmerald());
    EXPECT_FALSE(DataFashionWeek::CanAutoShowPopupIAPEmerald());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// From a profile with no week stored: the local server's week reaches the game at login, a won level
// earns emeralds, the screen climbs a level and its claim grants once.
class FashionRoad : public FashionScreen {
protected:
    // The base fixture stores a week of its own, so its keys are deleted and the run state reset:
    // whatever shows later must have come from the server. The clock, the routes and the week are
    // set up before the server starts, and both base addresses are taken from it once it runs. A
    // fixed device id keeps the login independent of the machine.
    void SetUp() override {
        FashionScreen::SetUp();
        for (const char* key : {DataFashionWeek::kKeyID, DataFashionWeek::kKeyIDFashionWeek,
                                DataFashionWeek::kKeyTimefrom, DataFashionWeek::kKeyTime})
            week().Delete(key);
        DataFashionWeek::ResetRun();
        game.emplace(server);
        game->ServeFashionWeek(true);
        game->SetClock([] { return std::string("2026/03/01 10:00:00"); });
        ASSERT_TRUE(server.Start());
        APIServerManager::LiveServerUrl = APIServerManager::SERVER_API_BASE_URL =
            server.Url(testserver::GameServer::kPrefix);
        DataLoginUtils::PlatformDeviceId = [] { return std::string("0123456789abcdef0123456789abcdef"); };
    }
    // The server stops first, so no request is answered while the rest is taken down. The
    // addresses and the device-id hook are static and would otherwise still apply in later tests.
    void TearDown() override {
        server.Stop();
        APIServerManager::LiveServerUrl.clear();
        APIServerManager::SERVER_API_BASE_URL.clear();
        DataLoginUtils::PlatformDeviceId = nullptr;
        FashionScreen::TearDown();
    }
    static const FashionWeek& Month() { return *DataFashionWeek::MonthRow(); }
    // The server answers in real time, so each game frame is followed by a short real sleep. The
    // 1500 rounds give it at least 3 seconds. The condition is asked once more at the end, so it
    // must not change anything when called.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1500 && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    testserver::LocalServer server;
    // Built in SetUp on top of the server above. Being declared after it, this is destroyed first
    // and does not outlive the server it was given.
    std::optional<testserver::GameServer> game;
};

TEST_F(FashionRoad, TheServersWeekIsEarnedClimbedAndClaimedOnce) {
    // With the stored keys gone nothing can show, which makes the reply to the login the sole
    // source of the week checked below.
    EXPECT_FALSE(DataFashionWeek::CanShowButton()) << "nothing before the login";
    engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    ASSERT_TRUE(FramesUntil([] { return DataFashionWeek::ShowFashinWeek; }));
    EXPECT_EQ(DataFashionWeek::ID(), 1);
    EXPECT_TRUE(DataFashionWeek::CanShowButton());
    EXPECT_GT(DataFashionWeek::GetTimeCountDown(), 0);

    week().IntroFashionweek(1);  // the intro left, so the track shows
    // The win adds the month row's ExcPass1level emeralds. That is enough for one level of the
    // server's track, so opening the screen raises the rank from 0 to 1 and makes row 1 claimable.
    week().SetExcPass1level();   // what the win screen calls when it grants a level's results
    EXPECT_EQ(week().GetcollectEmerald(), Month().ExcPass1level);
    FashionWeekController* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(week().EmeraldRank(), 1);
    EXPECT_EQ(Row(1)->state(), ItemFashionWeek::State::Claimable);
    // The reply loaded the week's own track, whose first level pays coins.
    const GameRewardItem reward = DataFashionWeek::Rows().at(0).Rewards.at(0);
    ASSERT_EQ(reward.type, offertest::kCoin);
    const int before = coins();
    // Two presses in a row, before the popup is closed, must grant a single reward. Level 1 was
    // the one level reached, so nothing is left to claim afterwards.
    Row(1)->btnClaim->Press();
    Row(1)->btnClaim->Press();
    CloseRewards();
    EXPECT_EQ(coins(), before + reward.quantity);
    EXPECT_FALSE(DataFashionWeek::CanClaimReward());
}

}  // namespace
}  // namespace game
