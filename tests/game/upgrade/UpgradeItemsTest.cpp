// The upgrade rows: their display states, prices, purchases with coins or gems, the out-of-coins
// store and the steps after a purchase.
#include <gtest/gtest.h>

#include "game/daily/SeasonPassManager.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/startup/TimeUtils.h"
#include "game/store/StoreSmallStores.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeController.h"
#include "game/upgrade/UpgradeItems.h"
#include "tests/game/upgrade/UpgradeTestKit.h"

namespace {

using namespace game;

class UpgradeItemsTest : public upgradetest::UpgradeTest {
public:
    // PlaceRow is told the group, the id and, as a pointer to member, the field of this row type
    // that holds the id.
    UpgradeDeviceItem* Device() {
        return PlaceRow<UpgradeDeviceItem>("Device", 1, &UpgradeDeviceItem::deviceID);
    }
    // A null counts as hidden, so a part the row lacks does not crash the check. Only the object's
    // own flag is read: a part under a hidden parent still counts as shown.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(engine::GameObject* g) { return g && g->activeSelf(); }
    // A mark that is not reached may still be active, drawn with a sprite whose name contains
    // "none", so being active is not enough to count as lit.
    static int LitMarks(UpgradeItemBase* row) {
        int lit = 0;
        for (auto& mark : row->imgRank)
            if (mark && mark->gameObject()->activeSelf() &&
                mark->sprite().name.find("none") == std::string::npos)
                ++lit;
        return lit;
    }
};

TEST_F(UpgradeItemsTest, RowsShowLockedBuyableOrFull) {
    // The lit marks count the ranks bought, which is one less than the rank: rank 1 lights none
    // and rank 5 lights four.
    struct Case {
        int level;
        float savedRank;
        bool locked, full;
        int rank, lit;
    } cases[] = {
        {10, 1, false, false, 1, 0},  // buyable, nothing bought
        {10, 3, false, false, 3, 2},
        {3, 2, true, false, 2, 1},   // below the patience row's level 6: locked, marks kept behind the cover
        {3, 5, false, true, 5, 4},   // full wins over locked
        {10, 7, false, true, 5, 4},  // a saved rank past MaxRank shows full at MaxRank
    };
    for (const Case& c : cases) {
        Level(c.level);
        // The key ends in the hospital and then the item: 12 is item 2 of hospital 1. The rank is
        // saved before the row is placed, because the row takes its state from it while being set
        // up.
        hospital().SetFloat("RankPatienceItem12", c.savedRank);
        auto* row = PlaceRow<UpgradePatienceItem>("Patience", 2, &UpgradePatienceItem::patienceID);
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE("saved rank " + std::to_string(c.savedRank) + " at level " + std::to_string(c.level));
        EXPECT_EQ(row->currentRank, c.rank);
        EXPECT_EQ(row->maxedRank, c.full);
        EXPECT_EQ(row->unlocked, !c.locked);
        EXPECT_EQ(Shown(row->objLock.Get()), c.locked);
        EXPECT_EQ(Shown(row->objFully.Get()), c.full);
        EXPECT_EQ(Shown(row->btnUpgrade.Get()), !c.locked && !c.full);
        EXPECT_EQ(LitMarks(row), c.lit);
        // The old row is destroyed and a frame passes, so that the next case starts without it.
        engine::Destroy(row->gameObject());
        Frame();
    }
}

TEST_F(UpgradeItemsTest, HospitalOnesFirstDoctorIsFreeAtItsFirstRank) {
    // With no coins at all, the purchase below can only succeed if the price really is 0.
    Coins(0);
    auto* first = PlaceRow<UpgradeDoctorItem>("Doctor", 1, &UpgradeDoctorItem::doctorID);
    auto* second = PlaceRow<UpgradeDoctorItem>("Doctor", 2, &UpgradeDoctorItem::doctorID);
    EXPECT_EQ(first->currentPrice, 0);
    EXPECT_FALSE(Shown(first->imgPriceIcon.Get()));
    EXPECT_EQ(second->currentPrice, 80);
    first->OnClickBtnUpgrade();
    EXPECT_EQ(first->currentRank, 2);
    EXPECT_EQ(hospital().GetFloat("RankDoctorItem11"), 2.f);
    EXPECT_EQ(first->currentPrice, 90);  // the next rank is paid
    // Elsewhere the first doctor is paid like any other.
    GameSetting::IDHospital(2);
    // Ranks are saved per hospital, so the rank bought in hospital 1 does not count here. The row
    // is back at its first rank and asks 80 rather than the 90 of the second.
    first->OnSetUI();
    EXPECT_EQ(first->currentPrice, 80);
}

TEST_F(UpgradeItemsTest, ABoughtDeviceRankWritesItsSlotsAndTimeAndCountsEverything) {
    Coins(1000);
    auto* row = Device();
    int revenueRefreshes = 0;
    // Only events for device 1 are counted. The handler refers to a local variable, so it has to
    // be removed from the shared dispatcher before the test ends, with the same handler object
    // that was added.
    EventDispatcher::Handler counter(this, &revenueRefreshes, [&](EventName, std::any p) {
        if (std::any_cast<int>(p) == 1) ++revenueRefreshes;
    });
    EventDispatcher::Instance().AddListener(EventName::SetUIRevenueWhenUpgradeDevice, counter, 0);
    // Cleared first, so that finding it true at the end shows a purchase set it.
    UpgradeController::LoadLevelUp = false;
    // A running season with the upgrade quest drawn, and the upgrade happiness task started.
    const int unlock = GameSetting::LevelUnlock_SSP;
    GameSetting::LevelUnlock_SSP = 1;
    GameSetting::Open_Event_Happines = 1;
    SeasonPassData settings;
    settings.UnlockDailyQuest = 2 * 86400;
    config().tableSeasonPass.datas = {settings};
    // One reading of the clock serves both ends of the season, which therefore started 24 hours
    // ago and has 24 hours left whenever the test runs.
    const DateTime now = TimeUtils::GetStableServerTime();
    model().iap.SetInt("IDSSP", 5);
    model().iap.SetString("SSP_timeStart", DateTimeUtils::ToStringFormatExact(now - std::chrono::hours(24)));
    model().iap.SetString("SSP_time", DateTimeUtils::ToStringFormatExact(now + std::chrono::hours(24)));
    SeasonPassManager::ShowSeasonPass = true;
    // The season id has to be the same 5 that was stored under "IDSSP".
    model().seasonPass.SetShowIntro(5, 1);
    model().sspTask.AddListQuest(3, 1);
    model().happiness.SaveHappinessState({3, 3, 0, 10, HappinessTaskState::Doing});
    const int prices[] = {100, 140, 180, 220};
    // Entry i is the value after purchase i + 1. The first two purchases add a slot each, 3 then
    // 4, and the last two cut the time by a fifth each: 10 to 8, then 8 to 6.4. That is why the
    // time is compared with a tolerance.
    const float slots[] = {3, 4, 4, 4}, times[] = {10, 10, 8, 6.4f};
    int spent = 0;
    for (int i = 0; i < 4; ++i) {
        row->OnClickBtnUpgrade();
        spent += prices[i];
        EXPECT_EQ(GameData::GetSlot(1, 0), slots[i]) << i;
        EXPECT_NEAR(GameData::GetSpeed(1, 0), times[i], 1e-5) << i;
        Wait(0.4f);  // the button animation gives the button back
    }
    // The four prices add up to 640, so 360 coins remain, and the achievement must have counted
    // the same 640.
    EXPECT_EQ(Coins(), 1000 - spent);
    EXPECT_TRUE(row->maxedRank);
    EXPECT_EQ(CountUpgrade(), 4);
    EXPECT_EQ(model().achievement.GetAchievementData(7).Score, spent);
    // The settings are static, so they are put back before the assertion below, which could leave
    // the test early.
    GameSetting::LevelUnlock_SSP = unlock;
    GameSetting::Open_Event_Happines = 0;
    EXPECT_EQ(model().sspTask.GetSSPTaskData(3)->Score, 4) << "one upgrade quest step per rank";
    EXPECT_EQ(model().happiness.GetHappinessTaskData(3).Score, 4);
    EXPECT_EQ(revenueRefreshes, 4);
    EXPECT_TRUE(UpgradeController::LoadLevelUp);
    const auto clicks = AnalyticsRecorder::CallsOf("TrackClickUpgradeItem");
    ASSERT_EQ(clicks.size(), 4u);
    // The click reports the rank before the purchase and the completion the rank after it, so the
    // four purchases run from LevelCurrent=1 to LevelUpgrade=5.
    EXPECT_EQ(clicks[0].args, (std::vector<std::string>{"IDItem=1", "LevelCurrent=1"}));
    EXPECT_EQ(AnalyticsRecorder::CallsOf("TrackUpgradeItemComplete").back().args,
              (std::vector<std::string>{"IDItem=1", "LevelUpgrade=5"}));
    EventDispatcher::Instance().RemoveListener(EventName::SetUIRevenueWhenUpgradeDevice, counter);
}

TEST_F(UpgradeItemsTest, RevenueAndPatiencePurchasesWriteTheirValues) {
    Coins(1000);
    auto* revenue = PlaceRow<UpgradeRevenueItem>("Revenue", 1, &UpgradeRevenueItem::revenueID);
    revenue->OnClickBtnUpgrade();
    EXPECT_EQ(GameData::GetRevenue(1, 0), 12.f);
    // The wait is needed because the same row is pressed twice. The two patience rows are separate
    // and pressed once each, so they need none.
    Wait(0.4f);
    revenue->OnClickBtnUpgrade();
    EXPECT_EQ(GameData::GetRevenue(1, 0), 15.f);
    auto* chairs = PlaceRow<UpgradePatienceItem>("Patience", 1, &UpgradePatienceItem::patienceID);
    chairs->OnClickBtnUpgrade();
    // The fallback of -1 cannot be confused with a stored value, so a purchase that wrote nothing
    // would show.
    EXPECT_EQ(GameData::GetPatience(1, -1), 1.f);
    auto* wait = PlaceRow<UpgradePatienceItem>("Patience", 2, &UpgradePatienceItem::patienceID);
    wait->OnClickBtnUpgrade();
    EXPECT_EQ(GameData::GetPatience(2, -1), 3.f);
    EXPECT_EQ(Coins(), 1000 - 60 - 70 - 40 - 10);
}

TEST_F(UpgradeItemsTest, ACoinShortageAsksTheOutOfCoinsStoreAndBuysOnlyWhenItCompletes) {
    Coins(40);
    auto* row = Device();  // 100 coins: 60 missing at 20 coins a gem
    row->OnClickBtnUpgrade();
    Frame();
    auto* store = StoreAISmallController::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->_Gem, 3);
    EXPECT_EQ(store->currentPrice, 100);
    EXPECT_EQ(store->_insufficientCurrency, 60);
    // The purchase is kept in the store as an action to run later. Until it runs, nothing may
    // change: the rank, the coins and the upgrade count are all as before the press.
    ASSERT_TRUE(store->actionRepeat);
    EXPECT_EQ(row->currentRank, 1);
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(CountUpgrade(), 0);
    EXPECT_EQ(AnalyticsRecorder::CallsOf("TrackIAPPopupShow").back().args,
              (std::vector<std::string>{"UIStoreAISmall", "0", "Click_Upgrade"}));
    // Completed with gems for the rest: the 40 coins held are what is charged.
    store->actionRepeat();
    EXPECT_EQ(row->currentRank, 2);
    EXPECT_EQ(model().achievement.GetAchievementData(7).Score, 40);
    EXPECT_EQ(GameData::GetSlot(1, 0), 3.f);
}

TEST_F(UpgradeItemsTest, WhenAnAdsCoinsCoverTheShortageTheWholePriceIsReportedSpent) {
    Coins(40);
    auto* row = Device();
    row->OnClickBtnUpgrade();
    Frame();
    auto* store = StoreAISmallController::Instance();
    ASSERT_NE(store, nullptr);
    // The coins counted as spent are those held, up to the price. With 40 held the test above
    // counts 40; with 130 held the price of 100 is the cap.
    Coins(130);  // an ad in the store granted 90 coins: the store charges the whole 100
    store->actionRepeat();
    EXPECT_EQ(model().achievement.GetAchievementData(7).Score, 100);
}

TEST_F(UpgradeItemsTest, AutomaticDevicesAreBoughtWithGemsOrAskTheGemStore) {
    // The device costs 30 gems, so with 10 held the gem store is asked for the missing 20. With 35
    // held the same press buys it and leaves 5.
    Gems(10);
    auto* row = PlaceRow<UpgradeAutoDeviceItem>("AutoDevice", 1, &UpgradeAutoDeviceItem::autoDeviceID);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->currentPrice, 30);
    row->OnClickBtnUpgrade();
    Frame();
    ASSERT_NE(StoreSmallController::Instance(), nullptr);
    EXPECT_EQ(StoreSmallController::Instance()->Gem, 20);
    EXPECT_EQ(GameData::GetDeviceAuto(1, 0), 0.f);
    Gems(35);
    row->OnClickBtnUpgrade();
    EXPECT_EQ(model().currency.CurrentGem(), 5);
    EXPECT_EQ(GameData::GetDeviceAuto(1, 0), 1.f);
    // One purchase completes this row, unlike the coin device, which takes four.
    EXPECT_TRUE(row->maxedRank);
    EXPECT_EQ(CountUpgrade(), 1);
    EXPECT_EQ(model().achievement.GetAchievementData(7).Score, 0);  // gems count no coins spent
}

TEST_F(UpgradeItemsTest, NurseRowsShowTheirEffectAndBuyTheirRank) {
    Coins(500);
    auto* trays = PlaceRow<UpgradeNurseItem>("Nurse", 1, &UpgradeNurseItem::nurseID);
    ASSERT_NE(trays, nullptr);
    EXPECT_EQ(trays->txtPrice->text(), "100");
    EXPECT_TRUE(Shown(trays->imgArrow.Get()));
    trays->OnClickBtnUpgrade();
    // What is stored is the number of trays, not the rank: the first purchase brings the rank to 2
    // and the trays to 3.
    EXPECT_EQ(GameData::GetNumTray(), 3);
    EXPECT_EQ(Coins(), 400);
}

}  // namespace
