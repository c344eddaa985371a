// The gold pass bought from the season pass popup through the scripted store: what each pack grants
// and marks, the outcomes that change nothing, a purchase delivered at start-up, the reward popup's
// entries and the unlock played on the pass it reopens.
#include <gtest/gtest.h>

#include "game/core/GameUtils.h"
#include "game/daily/RewardSSPController.h"
#include "game/daily/SSPGoldPassController.h"
#include "game/map/HeartController.h"
#include "game/store/TableSeasonPassIAP.h"
#include "tests/game/daily/SeasonPurchaseKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

using engine::PurchaseFailureReason;
using engine::ScriptedStore;

// Follows a purchase from the pass through the gold pass popup to the reward popup and back to the
// pass. The scripted store is told its answer first, then a buy button is pressed, and the effects
// are read from the saved flag, the season's record, the purchase totals and the popups now open.
// Only one of these popups is meant to stand at a time, so an Instance() that is null or not shows
// how far the chain has come. The callback given when the pass was opened travels along the chain
// and fires only when the reopened pass closes.
constexpr int kPoint = static_cast<int>(REWARD_TYPE::POINT_SSP);
constexpr int kRank = static_cast<int>(REWARD_TYPE::RANK_SSP);
constexpr int kGem = static_cast<int>(REWARD_TYPE::GEM);

class GoldPass : public seasonbuytest::SeasonPurchaseTest {
public:
    void SetUp() override {
        SeasonPurchaseTest::SetUp();
        config().tableGameConfig.ControlSeasonPassPack2 = 1;
        config().tableGameConfig.MaxHeart = 5;
        // Differs from the ordinary maximum of 5, so the rise in lives that comes with the gold
        // pass can be seen.
        config().tableGameConfig.MaxHeartSSP = 8;
    }
    // The road a player takes: the pass, then its gold button.
    SSPGoldPassController* OpenGoldPass() {
        // Returns null if the pass didn't open, and the gold popup's instance may be null too, so
        // callers assert on the result.
        SeasonPassController* pass = OpenPass();
        if (!pass) return nullptr;
        Wait(0.6f);
        pass->btnUnlock->Press();
        Frame();
        return SSPGoldPassController::Instance();
    }
    // Replaces a pack's goods. The same reward is held in three lists that match by index, so all
    // are emptied and filled together. A pack outside the table makes at() throw.
    static void SetPack(int pack, std::vector<std::pair<int, int>> rewards) {
        StoreItemData& row = config().tableSeasonpassIAP.SeasonPass.at(static_cast<std::size_t>(pack));
        row.ListRewardID.clear();
        row.ListReward.clear();
        row.Rewards.clear();
        for (auto [type, amount] : rewards) {
            row.ListRewardID.push_back(type);
            row.ListReward.push_back(amount);
            row.Rewards.push_back(GameRewardItem::CreateNew(type, amount, 0));
        }
    }
    // The key begins with the season id, so a purchase counts for that season only.
    std::string Flag() { return std::to_string(seasonbuytest::kSeason) + "GoldPass_purchased"; }
    const StoreItemData& Row(int pack) { return config().tableSeasonpassIAP.SeasonPass.at(pack); }
};

TEST_F(GoldPass, TheFirstPackOpensTheGoldTrackRaisesTheLivesAndGrantsNothingAtOnce) {
    Init();
    const int gems = model().currency.CurrentGem();
    ASSERT_EQ(HeartController::GetMaxHeart(), 5);
    SSPGoldPassController* popup = OpenGoldPass();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(SeasonPassController::Instance(), nullptr) << "the pass steps aside for the gold pass";
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "gold_pass", [] { Frame(); }, 1920, 1080)
                     .empty());
    // The outcome has to be queued before the press, because the buy request takes it.
    store().OnNextPurchase(ScriptedStore::Outcome::Complete());
    popup->btnBuy1->Press();
    Wait(0.2f);
    // Comparing the whole list proves both the product asked for and that it was asked for once.
    EXPECT_EQ(store().requests(), std::vector<std::string>{Row(0).Bundle});
    EXPECT_EQ(model().iap.GetInt(Flag(), 0), 1);
    EXPECT_EQ(Record()->Type, DataSeasonPass::SSPTypeGold);
    EXPECT_EQ(HeartController::GetMaxHeart(), 8);
    EXPECT_EQ(model().currency.CurrentGem(), gems) << "the row's goods are shown, not granted";
    EXPECT_EQ(Record()->Level, 0);
    EXPECT_EQ(Record()->Score, 0);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
    EXPECT_FLOAT_EQ(model().currency.TotalPurchases(), Row(0).Price);
    EXPECT_EQ(SSPGoldPassController::Instance(), nullptr);
    RewardSSPController* reward = RewardSSPController::Instance();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->idPack, 0);
    EXPECT_EQ(reward->data.Bundle, Row(0).Bundle);
    Wait(1.5f);
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "gold_pass_reward", [] { Frame(); }, 1920, 1080)
                     .empty());
    // The pass gave way to the other popups, but its opener isn't told yet, since the pass comes
    // back after the reward.
    EXPECT_EQ(passClosed, 0);
    EXPECT_EQ(CustomEvents("SeasionPass"), 1);
}

TEST_F(GoldPass, TheSecondPackGrantsOnlyItsLastPointsOrLevelsEntry) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> rewards;
        int level, score;
    };
    // 250 points are worth two levels with 50 left over. In the first row the later levels entry
    // wins and gives 3 and 0; in the second the later points entry wins and gives 2 and 50. Adding
    // both entries up would give 5 and 50 in either order.
    const Case cases[] = {
        {"points then levels", {{kGem, 50}, {kPoint, 250}, {kRank, 3}}, 3, 0},
        {"levels then points", {{kRank, 3}, {kPoint, 250}, {kGem, 50}}, 2, 50},
        {"neither", {{kGem, 50}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag, record and totals from one row would spoil the next, so the world is rebuilt.
        // The framework's own SetUp before the test and TearDown after it keep the calls paired.
        TearDown();
        SetUp();
        Init();
        SetPack(1, c.rewards);
        const int gems = model().currency.CurrentGem();
        SSPGoldPassController* popup = OpenGoldPass();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->btnBuy2->gameObject()->activeSelf());
        store().OnNextPurchase(ScriptedStore::Outcome::Complete());
        popup->btnBuy2->Press();
        Wait(0.2f);
        EXPECT_EQ(model().iap.GetInt(Flag(), 0), 1);
        EXPECT_EQ(Record()->Level, c.level);
        EXPECT_EQ(Record()->Score, c.score);
        // The row lists 50 gems, yet the balance stays as it was.
        EXPECT_EQ(model().currency.CurrentGem(), gems);
        ASSERT_NE(RewardSSPController::Instance(), nullptr);
        EXPECT_EQ(RewardSSPController::Instance()->idPack, 1);
    }
}

TEST_F(GoldPass, WithoutTheSecondPackSwitchOnlyTheFirstIsOffered) {
    config().tableGameConfig.ControlSeasonPassPack2 = 0;
    Init();
    SSPGoldPassController* popup = OpenGoldPass();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->btnBuy2->gameObject()->activeSelf());
    EXPECT_EQ(popup->txtLevel->text(), "") << "the second pack's line is left as authored";
    EXPECT_TRUE(popup->btnBuy1->gameObject()->activeSelf());
}

TEST_F(GoldPass, ACancelledFailedOrOfflineBuyChangesNothing) {
    struct Case {
        const char* name;
        bool online;
        ScriptedStore::Outcome outcome;
    };
    // The offline row is scripted to succeed, so its zero requests show that the buy stops before
    // the store is reached, not that the store refused it.
    const Case cases[] = {
        {"cancelled", true, ScriptedStore::Outcome::Fail(PurchaseFailureReason::UserCancelled)},
        {"declined", true, ScriptedStore::Outcome::Fail(PurchaseFailureReason::PaymentDeclined)},
        {"offline", false, ScriptedStore::Outcome::Complete()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Init();
        SSPGoldPassController* popup = OpenGoldPass();
        ASSERT_NE(popup, nullptr);
        // Cut only once the popup is open, so that the press is what meets the missing connection.
        if (!c.online) Offline();
        store().OnNextPurchase(c.outcome);
        popup->btnBuy2->Press();
        Wait(0.3f);
        EXPECT_EQ(store().requests().size(), c.online ? 1u : 0u);
        EXPECT_EQ(model().iap.GetInt(Flag(), 0), 0);
        EXPECT_NE(Record()->Type, DataSeasonPass::SSPTypeGold);
        EXPECT_EQ(Record()->Score, 0);
        EXPECT_EQ(model().currency.TotalBuyIAP(), 0);
        EXPECT_EQ(RewardSSPController::Instance(), nullptr);
        EXPECT_NE(SSPGoldPassController::Instance(), nullptr) << "the popup stays for another try";
        if (!c.online) {
            ASSERT_NE(Warning(), nullptr);
            EXPECT_EQ(Warning()->_warningType, WarningController::WARNING_TYPE::NO_INTERNET_PURCHASE);
        }
    }
}

TEST_F(GoldPass, APurchaseDeliveredAtStartUpUnlocksThePassOnce) {
    // Queued before Init, since the delivery comes as the store starts up; no popup or button
    // takes part in this purchase.
    store().DeliverAtStart(Row(0).Bundle);
    Init();
    Frame();
    EXPECT_EQ(model().iap.GetInt(Flag(), 0), 1);
    EXPECT_EQ(Record()->Type, DataSeasonPass::SSPTypeGold);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
    EXPECT_EQ(store().consumed(), std::vector<std::string>{Row(0).Bundle});
    EXPECT_NE(RewardSSPController::Instance(), nullptr);
    // Leaves time for a repeated delivery to be counted before the total is checked again.
    Wait(1);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1) << "granted once";
}

TEST_F(GoldPass, ClosingTheRewardPopupOpensOnePassWhoseGoldLocksOpenOneAfterAnother) {
    Init();
    model().seasonPass.AddScore(seasonbuytest::kSeason, 250, false);  // level 2
    SSPGoldPassController* popup = OpenGoldPass();
    ASSERT_NE(popup, nullptr);
    store().OnNextPurchase(ScriptedStore::Outcome::Complete());
    popup->btnBuy1->Press();
    Wait(0.2f);
    RewardSSPController* reward = RewardSSPController::Instance();
    ASSERT_NE(reward, nullptr);
    Wait(0.6f);
    reward->btnClose->Press();
    Frame();
    // Counts the open popups rather than asking for the instance, which couldn't reveal a second
    // pass.
    EXPECT_EQ(OpenOf<SeasonPassController>(), 1);
    EXPECT_EQ(OpenOf<RewardSSPController>(), 0);
    SeasonPassController* pass = SeasonPassController::Instance();
    ASSERT_NE(pass, nullptr);
    // The checks below reach index 3, so at least four entries are needed.
    ASSERT_GE(pass->lstItemGold.size(), 4u);
    auto locked = [&](int k) {
        return pass->lstItemGold[static_cast<std::size_t>(k)]->imgLock->gameObject()->activeSelf();
    };
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(locked(k)) << k;
    // Each lock plays its 1.5 s opening, a fifth of a second after the one before.
    Wait(1.5f - 0.05f);
    // At 1.45 s the first lock is still closed. The loop then looks at 1.55, 1.75 and 1.95 s, each
    // 0.05 s after lock 0, 1 or 2 opens at 1.5, 1.7 or 1.9 s, while the next one must still be
    // closed.
    EXPECT_TRUE(locked(0));
    for (int k = 0; k < 3; ++k) {
        Wait(0.1f);
        EXPECT_FALSE(locked(k)) << k;
        EXPECT_TRUE(locked(k + 1)) << k + 1;
        Wait(0.1f);
    }
    Wait(5);
    // At level 2 the entry at index 2 is reached and the one at index 3 is not.
    EXPECT_TRUE(pass->lstItemGold[2]->ClaimShown()) << "the reached gold rewards can be claimed";
    EXPECT_FALSE(pass->lstItemGold[3]->ClaimShown());
    EXPECT_EQ(passClosed, 0);
    pass->btnClose->Press();
    Frame();
    EXPECT_EQ(passClosed, 1) << "whoever opened the pass hears of its closing";
}

TEST_F(GoldPass, RewardEntriesPopInOneAfterAnotherThePointsIconLarger) {
    SetPack(1, {{kGem, 500}, {kPoint, 1000}, {static_cast<int>(REWARD_TYPE::INFINITY_HEART), 3600}});
    // Opens the reward popup directly, without a purchase; the last argument chooses the pack
    // filled above.
    opener().InitUIRewardSSP(nullptr, {}, nullptr, 1);
    RewardSSPController* reward = RewardSSPController::Instance();
    ASSERT_NE(reward, nullptr);
    Frame();  // starts: the entries are made
    ASSERT_EQ(reward->lstitem.size(), 3u);
    // One frame has already run since the popup opened, so the test's clock starts at a sixtieth
    // of a second.
    const float started = 1.f / 60.f;
    auto scale = [&](int k) {
        return reward->lstitem[static_cast<std::size_t>(k)]->transform().localScale().x;
    };
    auto icon = [&](int k) {
        return reward->lstitem[static_cast<std::size_t>(k)]->Find("imgReward")->transform().localScale().x;
    };
    EXPECT_FLOAT_EQ(icon(0), 1.f);
    EXPECT_FLOAT_EQ(icon(1), RewardSSPController::kPointIconScale);
    EXPECT_FLOAT_EQ(icon(2), 1.f);
    float now = started;
    for (int k = 0; k < 3; ++k) {
        const float at = RewardSSPController::PopInStart(k);
        EXPECT_NEAR(at, 0.65f + 0.05f * k, 1e-5f);
        // The clock runs on from entry to entry. For the first, starting at 0.65 s, the scale is
        // read at about 0.63 s and must be 0, then just past 0.68 s and must have grown. That is
        // still before the second one's start at 0.70 s, so the steps can be told apart.
        for (; now < at - 0.02f; now += 1.f / 60.f) Frame();
        EXPECT_FLOAT_EQ(scale(k), 0.f) << k;
        for (; now < at + 0.03f; now += 1.f / 60.f) Frame();
        EXPECT_GT(scale(k), 0.f) << k;
    }
    Wait(1);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(scale(k), 1.f, 1e-4f) << k;
}

TEST(GoldPassScroll, TheSecondPackScrollsToTheNewLevelWithinTheTrack) {
    struct Case {
        int level, maxRankGold;
        float viewport, content, target;
    };
    // Level 40 is held to rank 30, giving -450 x 25 = -11250. In the last row the content is only
    // 1000 longer than the viewport, so the -3150 that level 12 asks for stops at -1000.
    const Case cases[] = {
        {0, 30, 1280, 335 * 30, 0},          // 1800 clamped to 0
        {12, 30, 1280, 335 * 30, -3150},     // -450 x (12 - 5)
        {40, 30, 1280, 335 * 40, -11250},    // the gold track's last rank
        {12, 30, 1280, 1280 + 1000, -1000},  // a shorter track stops at its end
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(
            SeasonPassController::UnlockScrollTarget(c.level, c.maxRankGold, c.viewport, c.content), c.target)
            << c.level;
}

TEST_F(GoldPass, EachShowingDrawsTheExtraRewardCellsAfresh) {
    SetPack(0, {{kGem, 200},
                {static_cast<int>(REWARD_TYPE::ROCKET), 2},
                {static_cast<int>(REWARD_TYPE::FREEZE), 3},
                {static_cast<int>(REWARD_TYPE::HEAD), 4}});
    SSPGoldPassController* popup = OpenGoldPass();
    ASSERT_NE(popup, nullptr);
    // Of the four rewards only the rocket and the freeze get a cell.
    EXPECT_EQ(popup->boostCells().size(), 2u) << "gems have their own line, wardrobe parts none";
    EXPECT_EQ(popup->lstQuantityRewards[0]->text(), "x200");
    // Two more draws on the same popup would leave six cells if the old ones weren't replaced.
    popup->SetUI();
    popup->SetUI();
    Frame();
    EXPECT_EQ(popup->boostCells().size(), 2u);
    int shown = 0;
    // Counts the children themselves, because leftovers could stay on screen even when boostCells
    // is right. Inactive children and those already being destroyed are left out.
    for (int i = 0; i < popup->groupBoost->childCount(); ++i)
        if (popup->groupBoost->GetChild(i)->activeSelf() && !popup->groupBoost->GetChild(i)->IsDestroying())
            ++shown;
    EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace game
