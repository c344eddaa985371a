// The top bar's view made from its template: counters that count up only when they changed, the lives
// text it hosts, the key box (row 0 first, then drawn with the booster gate, bounded when nothing is
// allowed), the star bar and smile goal formulas, the smile claim, and the information views (the
// key, card and star popup and the star bubble).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/ui/Text.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/map/HeartController.h"
#include "game/map/InfoStar.h"
#include "game/map/TopbarManager.h"
#include "game/map/TopbarMapController.h"
#include "game/map/UiInforKeyCardStar.h"
#include "game/popups/BoxReward2020.h"
#include "game/popups/UIRewardBox.h"
#include "tests/game/popups/PopupTestKit.h"

namespace maptest {
namespace {

using game::ConfigRewardData;
using game::TopbarMapController;

// --- the rules on their own ---

TEST(TopbarRules, TheSmileGoalFollowsTheListThenGrowsByItsFirstEntry) {
    // The goal for a step is the entry after it: step 0 gives 20 and step 1 gives 30. From step 2
    // on there is no next entry, so the last one grows by the first for each further step: 30 + 0
    // * 10, then 30 + 10 and 30 + 20.
    const std::vector<int> goals{10, 20, 30};
    const int expected[] = {20, 30, 30, 40, 50};
    for (int step = 0; step < 5; ++step)
        EXPECT_EQ(TopbarMapController::TotalSmile(goals, step), expected[step]) << step;
    EXPECT_EQ(TopbarMapController::TotalSmile({}, 2), 0) << "no goals, no goal";
}

// A rank's own cost is added to those before it, so rank 2 covers stars 6 to 15 and rank 3 covers
// 16 to 35. With the stars already spent taken off, the bar is (stars - 1) / (cost - 1) * 0.78 +
// 0.22. For 10 stars with rank 1 done that is (10 - 5 - 1) / 9, the 4/9 in the table.
TEST(TopbarRules, TheStarImagesAndBarFollowTheRanks) {
    // Ranks of 5, 10 and 20 stars.
    const struct {
        // Stars collected in all; they are not reduced when a rank is completed, which is why rows
        // with done ranks still carry totals such as 25.
        int total;
        // Which ranks are already done. These flags choose the segment, not the total: 5 stars
        // fill the bar before rank 1 is marked done and leave it empty afterwards.
        bool r1, r2, r3;
        // Expected fill of each star image and of the bar. The minimum fill of an image applies
        // only once its rank has a star: 5 stars with rank 1 done leave image 2 at 0, while 6
        // stars lift it to 0.25.
        float i1, i2, i3, bar;
    } cases[] = {
        {0, false, false, false, 0, 0, 0, 0.025f},    // (0 - 1) / 4 * 0.78 + 0.22
        {1, false, false, false, 0.4f, 0, 0, 0.22f},  // 1/5 shows at least 0.4
        {3, false, false, false, 0.6f, 0, 0, 0.61f},
        {5, false, false, false, 1, 0, 0, 1},
        {5, true, false, false, 1, 0, 0, 0},          // rank 1 just done: the bar starts over
        {6, true, false, false, 1, 0.25f, 0, 0.22f},  // 1/10 shows at least 0.25
        {10, true, false, false, 1, 0.5f, 0, 0.22f + 4.f / 9.f * 0.78f},
        {15, true, false, false, 1, 1, 0, 1},
        {25, true, true, false, 1, 1, 0.5f, 0.22f + 9.f / 19.f * 0.78f},
        {16, true, true, false, 1, 1, 0.25f, 0.22f},
        {35, true, true, false, 1, 1, 1, 1},
        {2, false, false, true, 1, 1, 1, 1},  // rank 3 done fills everything
    };
    for (const auto& c : cases) {
        // 5, 10 and 20 are the costs of the single ranks, not running totals.
        const game::StarFill fill = TopbarMapController::StarsFor(5, 10, 20, c.total, c.r1, c.r2, c.r3);
        const std::string what = "T=" + std::to_string(c.total) + " ranks " + std::to_string(c.r1) +
                                 std::to_string(c.r2) + std::to_string(c.r3);
        // The fills come from float divisions such as 4/9, so they are compared within a
        // tolerance.
        EXPECT_NEAR(fill.images[0], c.i1, 1e-4) << what;
        EXPECT_NEAR(fill.images[1], c.i2, 1e-4) << what;
        EXPECT_NEAR(fill.images[2], c.i3, 1e-4) << what;
        EXPECT_NEAR(fill.bar, c.bar, 1e-4) << what;
    }
}

std::vector<game::BoostItemData> Boosters() {
    // Ids 1-3 and 6-12; ids 8 and above unlock at level 20. Reward ids are the booster id + 100.
    std::vector<game::BoostItemData> out;
    // Id 4 is in the table as well, open from level 1, yet the draws below accept no reward 104
    // and count five unlocked boosters. Leaving it out is therefore up to DrawKeyBox, not to this
    // table.
    for (int id : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}) {
        game::BoostItemData b;
        b.ID = id;
        // The offset keeps the two kinds of id apart, so a draw that returned booster ids in place
        // of reward ids would fail the checks below.
        b.ID_Reward = id + 100;
        b.LevelUnlock = id >= 8 ? 20 : 1;
        out.push_back(b);
    }
    return out;
}

// The third argument is how many boosters the row gives, not which one: a row with 3 yields three
// separate rewards. Fields not set here keep their defaults.
ConfigRewardData Row(int coin, int gem, int boost) {
    ConfigRewardData row;
    row.Coin = coin;
    row.Gem = gem;
    row.Boost = boost;
    return row;
}

TEST(TopbarRules, TheFirstKeyBoxGivesRowZeroAndLaterBoxesWaitForTheBoosterLevel) {
    // A fixed seed makes the draws the same on each run, so the sets collected below do not vary.
    engine::Random::Seed(7);
    const std::vector<ConfigRewardData> rows{Row(0, 0, 2), Row(50, 0, 0), Row(0, 5, 0), Row(0, 0, 1)};
    // The flag marks the first box ever; the two numbers after it are the player's level and the
    // level at which booster rows open. Level 1 against 10 would rule out row 0 in an ordinary
    // draw.
    const game::KeyBoxReward first = TopbarMapController::DrawKeyBox(rows, true, 1, 10, Boosters());
    EXPECT_EQ(first.row, 0) << "even though row 0 holds boosters below their level";

    std::set<int> below, above;
    // With only four rows, 200 draws are plenty for each permitted row to turn up, so the sets can
    // be compared whole rather than just checked for forbidden rows.
    for (int i = 0; i < 200; ++i) {
        below.insert(TopbarMapController::DrawKeyBox(rows, false, 5, 10, Boosters()).row);
        // A level equal to the gate counts as reached: 10 against 10 lets the booster rows in.
        above.insert(TopbarMapController::DrawKeyBox(rows, false, 10, 10, Boosters()).row);
    }
    EXPECT_EQ(below, (std::set<int>{1, 2})) << "rows with boosters wait for Level_UnlockBoost_1";
    EXPECT_EQ(above, (std::set<int>{0, 1, 2, 3}));

    const game::KeyBoxReward coins =
        TopbarMapController::DrawKeyBox({Row(50, 3, 0)}, false, 1, 10, Boosters());
    // A row without boosters is open at level 1. Its parts come out coins first, then gems, and
    // the zero booster count adds no entry.
    EXPECT_EQ(coins.ids, (std::vector<int>{1, 2}));  // COIN, GEM
    EXPECT_EQ(coins.amounts, (std::vector<int>{50, 3}));
}

TEST(TopbarRules, BoostersAreDifferentUnlockedOnesAndTheDrawEndsWhenNothingIsAllowed) {
    engine::Random::Seed(11);
    for (int i = 0; i < 50; ++i) {
        // The booster gate of 1 is passed here, so only each booster's own unlock level limits the
        // choice. At level 10 that shuts out ids 8 to 12.
        const game::KeyBoxReward box =
            TopbarMapController::DrawKeyBox({Row(0, 0, 3)}, false, 10, 1, Boosters());
        // The loop and the set below rely on the count, so a wrong size ends the test here.
        ASSERT_EQ(box.ids.size(), 3u);
        // A set drops duplicates, so its size stays 3 only if no booster was drawn twice.
        EXPECT_EQ(std::set<int>(box.ids.begin(), box.ids.end()).size(), 3u) << "three different boosters";
        for (int id : box.ids)
            EXPECT_TRUE(id == 101 || id == 102 || id == 103 || id == 106 || id == 107) << id;
        EXPECT_EQ(box.amounts, (std::vector<int>{1, 1, 1}));
    }
    // Every row holds boosters and the player is below their level: row 0 without its boosters.
    const game::KeyBoxReward none =
        TopbarMapController::DrawKeyBox({Row(20, 0, 1), Row(0, 0, 2)}, false, 3, 10, Boosters());
    // Neither row passes level 3 against 10, so redrawing until one fits would go on forever. The
    // fallback takes row 0, drops its booster and keeps its 20 coins.
    EXPECT_EQ(none.row, 0);
    EXPECT_EQ(none.ids, (std::vector<int>{1}));
    EXPECT_EQ(none.amounts, (std::vector<int>{20}));
    // Asking for more boosters than are unlocked gives those that are (five below level 20).
    const game::KeyBoxReward many = TopbarMapController::DrawKeyBox({Row(0, 0, 8)}, false, 10, 1, Boosters());
    // Eight are asked for, but the pool of different boosters holds only ids 1, 2, 3, 6 and 7. The
    // draw has to stop when the pool is empty instead of repeating or waiting for more.
    EXPECT_EQ(many.ids.size(), 5u);
}

// --- the view from its template ---

class TopbarView : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Showing the bar is what creates the instance that bar() hands out, so it comes before
        // anything that uses it.
        game::TopbarManager::ShowTopbarMap(1);
        // A fatal failure in SetUp makes gtest skip the test body, which is what lets bar()
        // dereference the instance without a check.
        ASSERT_TRUE(TopbarMapController::Instance()) << "the bar's template did not load";
        for (auto name : {game::EventName::AnimCoinTopbar, game::EventName::AnimGemTopbar})
            game::EventDispatcher::Instance().AddListener(
                name, game::EventDispatcher::Handler(this, &TopbarView::OnBounce), 0);
    }
    void TearDown() override {
        // The handlers point at this fixture object, which gtest destroys after each test, so they
        // must be taken off while it is still alive. Removal builds a handler from the same object
        // and method as the one that was added.
        for (auto name : {game::EventName::AnimCoinTopbar, game::EventName::AnimGemTopbar})
            game::EventDispatcher::Instance().RemoveListener(
                name, game::EventDispatcher::Handler(this, &TopbarView::OnBounce));
        PopupTest::TearDown();
    }
    static TopbarMapController& bar() { return *TopbarMapController::Instance(); }
    static game::DataModel& model() { return *game::DataManager::GetDataModel(); }
    static game::GameConfigManager& config() { return *game::GameConfigManager::Instance(); }
    void OnBounce(game::EventName name, std::any) {
        // Any event that is not the coin one counts as a gem bounce, which holds only while SetUp
        // registers just these two names.
        ++(name == game::EventName::AnimCoinTopbar ? coinBounces : gemBounces);
    }
    int coinBounces = 0, gemBounces = 0;
};

TEST_F(TopbarView, ACounterCountsUpOverHalfASecondOnlyWhenItsAmountChanged) {
    model().GetDataWorldmap(1).CurrentCoin(100);
    // Brings the counter to a known 100 first, so that the later change to 300 is the only one
    // measured. The tallies are cleared afterwards because this update may bounce too.
    bar().UpdateCoinGem();
    coinBounces = gemBounces = 0;

    model().GetDataWorldmap(1).CurrentCoin(300);
    bar().UpdateCoin();
    bar().UpdateGem();
    // No frame has run yet: the bounce is sent from inside UpdateCoin, while the text catches up
    // over the following frames.
    EXPECT_EQ(coinBounces, 1);
    EXPECT_EQ(gemBounces, 0) << "the gems did not change";
    Wait(0.25f);
    const int halfway = std::stoi(bar().txtCoin->text());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 300);
    // Together with the first wait this makes 0.6 s, just past the half second the count takes.
    Wait(0.35f);
    EXPECT_EQ(bar().txtCoin->text(), "300");
    bar().UpdateCoin();
    EXPECT_EQ(coinBounces, 1) << "an unchanged counter does not bounce";
}

TEST_F(TopbarView, TheBarShowsTheLivesItsClockKeeps) {
    // One life short of the maximum is the smallest change that starts a refill, and the bar is
    // shown again so that it picks the new number up.
    game::HeartController::SetNumHeart(game::HeartController::GetMaxHeart() - 1);
    game::TopbarManager::ShowTopbarMap(1);
    EXPECT_EQ(bar().txtHeart->text(), std::to_string(game::HeartController::GetMaxHeart() - 1) + "/" +
                                          std::to_string(game::HeartController::GetMaxHeart()));
    EXPECT_EQ(bar().heartState, TopbarMapController::HeartState::Normal) << "a refill period runs";
    EXPECT_TRUE(bar().objAddHeart->activeSelf());
}

// Full lives read the term; a life spent turns it into a count that stays one when the bar is shown
// again (its translation would run again then, as on a language change).
TEST_F(TopbarView, TheLivesCountOutlivesTheFullTermWhenTheBarShowsAgain) {
    const int max = game::HeartController::GetMaxHeart();
    game::HeartController::SetNumHeart(max);
    game::TopbarManager::ShowTopbarMap(1);
    const std::string full = bar().txtHeart->text();
    // Full lives must read as a word and not as a count, or the rest of the test would pass
    // without a term ever being replaced.
    EXPECT_NE(full, std::to_string(max) + "/" + std::to_string(max));
    // The text is checked before any frame runs, so spending a life has to update the bar
    // directly.
    game::HeartController::MinusHeart(true);
    const std::string count = std::to_string(max - 1) + "/" + std::to_string(max);
    EXPECT_EQ(bar().txtHeart->text(), count);
    Frame();
    // Switching the object off and on repeats the work done on enabling, where a translation would
    // put the full term back over the count.
    bar().gameObject()->SetActive(false);
    bar().gameObject()->SetActive(true);
    EXPECT_EQ(bar().txtHeart->text(), count) << "shown again";
}

// A full key bar while another reward box is open: the key box waits for that box to close, then
// opens, and the step after it still runs when it closes.
TEST_F(TopbarView, TheKeyBoxWaitsForAnOpenRewardBoxAndTheQueueGoesOn) {
    // With no key box opened so far the first goal, 5, applies, so 5 keys make a full bar.
    config().tableConfigBoxReward.KeyGameWin.Goal = {5, 10};
    // The two coin amounts tell the rows apart: 111 in the opened box proves that row 0 was used.
    config().tableRewardConfig.KeyReward = {Row(111, 0, 0), Row(222, 0, 0)};
    model().currency.TotalBoxKey(0);
    model().GetDataWorldmap(game::GameSetting::IDWorldMap).TotalKeys(5);
    bar().UpdateKey();
    opener().InitRewardBoxDecor(0, {222}, {1}, false, nullptr);
    Frame();
    game::BoxReward2020* other = game::BoxReward2020::Instance();
    ASSERT_TRUE(other);
    bool next = false;
    bar().CheckShowRewardKey([&] { next = true; });
    // One second is longer than the key's own animation, which the next test shows to end within
    // 0.8 s, so by now only the open box can be holding the key box back.
    Wait(1.f);
    EXPECT_EQ(game::BoxReward2020::Instance(), other) << "one box at a time";
    other->DoClose();
    Wait(2.f);
    game::BoxReward2020* box = game::BoxReward2020::Instance();
    ASSERT_TRUE(box) << "the key box was dropped";
    EXPECT_EQ(box->lstReward, (std::vector<int>{111}));
    // The step must wait for the key box itself to close; the closing of the other box must not
    // release it.
    EXPECT_FALSE(next);
    box->DoClose();
    Wait(2.f);
    EXPECT_TRUE(next) << "the queue stopped at the key box";
}

TEST_F(TopbarView, TheFirstKeyBoxOpensWithRowZeroAndRecordsIt) {
    config().tableConfigBoxReward.KeyGameWin.Goal = {5, 10};
    config().tableRewardConfig.KeyReward = {Row(111, 0, 0), Row(222, 0, 0)};
    model().currency.TotalBoxKey(0);
    model().GetDataWorldmap(game::GameSetting::IDWorldMap).TotalKeys(5);
    bar().UpdateKey();
    EXPECT_EQ(bar().txtKey->text(), "5/5");
    EXPECT_FLOAT_EQ(bar().progressKey->fillAmount(), 1);

    bool next = false;
    bar().CheckShowRewardKey([&] { next = true; });
    Wait(0.5f);
    EXPECT_FALSE(game::BoxReward2020::Instance()) << "the key plays first";
    Wait(0.3f);
    game::BoxReward2020* box = game::BoxReward2020::Instance();
    ASSERT_TRUE(box);
    // Prefs hold no first gift at this point, so the box takes row 0 without a draw, and the
    // record checked next makes later boxes ordinary draws.
    EXPECT_EQ(box->lstReward, (std::vector<int>{111}));
    EXPECT_EQ(engine::Prefs::GetString(TopbarMapController::kFirstGift, ""), "OK");
    EXPECT_FALSE(next) << "the next step waits for the box";

    // Below a full bar the next step runs at once.
    model().GetDataWorldmap(game::GameSetting::IDWorldMap).TotalKeys(2);
    // Two keys fall short of both goals, 5 and 10, so it does not matter here which of them
    // applies after the first box.
    bar().UpdateKey();
    bool direct = false;
    bar().CheckShowRewardKey([&] { direct = true; });
    // There is no wait before this check: with nothing to open, the callback runs before
    // CheckShowRewardKey returns.
    EXPECT_TRUE(direct);
}

TEST_F(TopbarView, AFullSmileBarPaysItsStepAndTheNextFullBarPaysAgain) {
    config().tableConfigBoxReward.SmileMap.Goal = {10, 20, 30};
    model().currency.currentStepSmile(0);
    // Plays one claim from start to end and tells whether a box opened. The closing is part of it,
    // since the smiles and the step are checked only after the box is gone.
    const auto claim = [&] {
        bar().UpdateSmile();
        Wait(0.6f);
        game::UIRewardBox* box = game::UIRewardBox::Instance();
        if (!box) return false;
        EXPECT_TRUE(box->isSmileReward);
        box->OnClickBtnClose();
        // Long enough for the box to close fully; one still open would be found by the next call
        // and taken for a new claim.
        Wait(1.5f);
        return true;
    };
    model().currency.TotalSmiles(25);
    ASSERT_TRUE(claim());
    EXPECT_EQ(model().currency.currentStepSmile(), 1);
    // Only the goal is taken off, so 25 - 20 leaves 5 smiles toward the next step.
    EXPECT_EQ(model().currency.TotalSmiles(), 5) << "step 0's goal of 20 is spent";
    // The flag carries the number of the step that was paid, 0, not the step the player is on now.
    EXPECT_EQ(game::DataManager::GetInstance()->GetTutorial("ClaimSmile0"), 1);

    // This sets the total rather than adding to the 5 left over. Step 1 has a goal of 30, so
    // exactly nothing remains after the claim.
    model().currency.TotalSmiles(30);
    EXPECT_TRUE(claim()) << "a second full bar in the same run claims again";
    EXPECT_EQ(model().currency.currentStepSmile(), 2);
    EXPECT_EQ(model().currency.TotalSmiles(), 0);

    // Step 2 still has a goal of 30 because growth starts one step later, which makes 29 the
    // largest total that must not pay.
    model().currency.TotalSmiles(29);
    EXPECT_FALSE(claim()) << "a bar short of its goal claims nothing";
}

TEST_F(TopbarView, TheCounterTapsOpenTheInformationOnTheirPanel) {
    // Gives false both for a hidden panel and for no popup at all, so the popup's existence is
    // asserted before a false result is relied on.
    const auto panelShown = [](int panel) {
        game::UiInforKeyCardStar* info = game::UiInforKeyCardStar::Instance();
        return info && info->objtypeInfo[panel]->activeSelf();
    };
    bar().ShowInfoCard();
    Wait(0.6f);
    ASSERT_TRUE(game::UiInforKeyCardStar::Instance());
    EXPECT_TRUE(panelShown(game::UiInforKeyCardStar::kCards));
    EXPECT_FALSE(panelShown(game::UiInforKeyCardStar::kKeys));
    game::UiInforKeyCardStar::Instance()->OnClickBtnClose();
    Wait(1.5f);
    // The popup has to be gone here, or the check after the star tap would find this one instead
    // of proving that none opened.
    EXPECT_FALSE(game::UiInforKeyCardStar::Instance());

    model().GetDataHospital(game::GameSetting::IDHospital()).CompleteStar3(1);
    bar().OnClickBtnStars();
    Wait(0.6f);
    EXPECT_FALSE(game::UiInforKeyCardStar::Instance())
        << "a hospital with every star rank has nothing to tell";
}

TEST_F(TopbarView, TheStarBubbleCountsTheMissingStarsAndHidesOnce) {
    model().GetDataHospital(game::GameSetting::IDHospital()).TotalStars(12);
    game::StarDecor row;
    row.Star1 = 5;
    row.Star2 = 10;
    row.Star3 = 20;
    row.ListIDReward_2 = {1, 2};
    row.Reward_2 = {100, 5};
    int hidden = 0;
    // Rank 2 needs the stars of ranks 1 and 2 together, 5 + 10 = 15; with 12 collected, 3 are
    // missing.
    opener().ShowInfoStar(opener().canvasObject(), {}, {}, row, 2, [&] { ++hidden; });
    game::InfoStar* bubble = game::InfoStar::Instance();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->star, 3);
    EXPECT_FLOAT_EQ(bubble->layout->spacing, -200) << "two rewards";
    // The spacing closes by 100 for each reward below four: -200 for two, -100 for three, 0 for
    // four.
    EXPECT_EQ(game::InfoStar::Spacing(3), -100);
    EXPECT_EQ(game::InfoStar::Spacing(4), 0);
    Wait(1.1f);
    EXPECT_EQ(hidden, 1) << "the callback runs a second after the bubble starts";
    EXPECT_TRUE(game::InfoStar::Instance()) << "the bubble itself stays";

    int closed = 0;
    bubble->onClose([&] { ++closed; });
    // The second call comes while the bubble is already closing and its callback must be dropped;
    // running both would advance a caller's queue twice.
    bubble->onClose([&] { ++closed; });
    Wait(1.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(game::InfoStar::Instance());
}

}  // namespace
}  // namespace maptest
