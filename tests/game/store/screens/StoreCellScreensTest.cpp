// The boost tab's cells (locks, the free first rocket, a purchase short of gems), the unlimited-lives cell
// and the free-gem cell's claim, ad and cooldown, which runs on the game clock across a restart.
#include <chrono>

#include "engine/templates/Template.h"
#include "game/core/I18nExtension.h"
#include "game/map/HeartController.h"
#include "game/startup/DateTimeUtils.h"
#include "game/store/InforBoost.h"
#include "game/store/StoreBoostItem.h"
#include "game/store/StoreFreeGemItem.h"
#include "game/store/StoreHeartItemController.h"
#include "game/tutorial/TutorialManage.h"
#include "tests/game/store/screens/StoreScreensTestKit.h"

namespace {

using game::StoreBoostItem;
using game::StoreController;
using game::StoreFreeGemItem;
using namespace std::chrono_literals;

// Fixture for single cells. Booster cells are built straight on the canvas without a store around
// them, while the free-gem cell is found inside a really opened store.
class StoreCellScreensTest : public storescreens::StoreScreensTest {
public:
    // Builds a booster cell from its template, gives it a frame, then fills it from the booster
    // table. The lookup result is dereferenced unchecked, so the key must exist in the table.
    StoreBoostItem* BoostCell(int tableKey) {
        engine::GameObject* g =
            engine::Templates::Instantiate("Moulds/UI/Store/StoreBoostItem", opener().canvasObject());
        Frame();
        auto* cell = g->GetComponent<StoreBoostItem>();
        cell->Init(*game::ConnectDB::dictBooster.Find(tableKey));
        return cell;
    }
    // Writes 0 as well as 1, so a case can clear a flag that an earlier one left set.
    void Tutorial(const char* key, bool done) {
        game::DataManager::GetInstance()->SetTutorial(key, done ? 1 : 0);
    }
    // The free-gem cell sits in the same list as the lives cells and is told apart by its
    // component. Returns null when the list holds none.
    StoreFreeGemItem* FreeGemCell() {
        StoreController* store = OpenStore([](StoreController& s) { s.UpdateUIFull(false); });
        for (const auto& cell : store->listHeartItem)
            if (auto* gem = cell->GetComponent<StoreFreeGemItem>()) return gem;
        return nullptr;
    }
    // Does nothing to a store that is not open, but still runs the frame.
    void CloseStore() {
        if (StoreController* store = StoreController::Instance()) store->OnHide(true);
        Frame();
    }
    // A fixed start time, so the cooldown sums do not depend on the machine's clock.
    static game::DateTime T0() {
        game::DateTime t;
        game::DateTimeUtils::TryParseExactFormat("2026/03/01 12:00:00", t);
        return t;
    }
};

TEST_F(StoreCellScreensTest, BoosterCellsLockBelowTheirLevelAndTheRocketUntilItsTutorial) {
    struct Case {
        const char* name;
        int key, level;
        bool mapTutorialDone, locked;
    };
    // Read from the table, so the last case tests the exact unlock level even if the table
    // changes.
    const int rocketLevel = game::ConnectDB::dictBooster.Find(6)->LevelUnlock;
    // Freeze opens at level 6, so 5 and 6 test both sides of its limit. Level 30 is high enough
    // for the rocket, which leaves the unfinished map tutorial as the reason for its lock.
    for (const Case c :
         {Case{"freeze below its level", 7, 5, true, true}, Case{"freeze at its level", 7, 6, true, false},
          Case{"rocket before the map tutorial", 6, 30, false, true},
          Case{"rocket after it", 6, rocketLevel, true, false}}) {
        SCOPED_TRACE(c.name);
        Level(c.level);
        Tutorial(StoreBoostItem::kTutorialRocketMap, c.mapTutorialDone);
        StoreBoostItem* cell = BoostCell(c.key);
        EXPECT_EQ(Shown(cell->txtUnlock), c.locked);
        EXPECT_EQ(Shown(cell->btnBuy), !c.locked);
        EXPECT_EQ(Shown(cell->objNumboost), !c.locked);
        // The unlock text is filled in for open cells too, where it is merely hidden, so it is
        // compared in each case.
        EXPECT_EQ(Text(cell->txtUnlock),
                  game::I18nExtension::GetTextI18n("Boost/Boost_detail_unlock1",
                                                   {{"0", std::to_string(cell->itemData.LevelUnlock)}}));
    }
}

TEST_F(StoreCellScreensTest, TheFirstRocketIsFreeOnceThenCostsItsPrice) {
    Level(30);
    Tutorial(StoreBoostItem::kTutorialRocketMap, true);
    // With no gems at all, the first purchase can succeed only by being free.
    Gems(0);
    StoreBoostItem* cell = BoostCell(6);
    EXPECT_EQ(Text(cell->txtPrice), "FREE");
    EXPECT_FALSE(Shown(cell->imgPrice));
    const int rockets = model().currency.Boost_Rocket();
    cell->ClickBuy();
    EXPECT_EQ(model().currency.Boost_Rocket(), rockets + cell->itemData.NumReward);
    EXPECT_EQ(Gems(), 0);
    // Claiming the free rocket marks this tutorial as done, and from then on the cell shows its
    // price and the gem icon.
    EXPECT_TRUE(game::TutorialManage::HasTutorial(StoreBoostItem::kTutorialFreeRocket));
    EXPECT_EQ(Text(cell->txtPrice), std::to_string(cell->itemData.Price));
    EXPECT_TRUE(Shown(cell->imgPrice));
    EXPECT_EQ(Text(cell->txtNumBoost), std::to_string(rockets + 1));

    // The second costs gems; short of them, the open store turns to its full view on the gem tab.
    StoreController* store = OpenStore([](StoreController& s) { s.OpenTabBoost(); });
    cell->ClickBuy();
    EXPECT_EQ(model().currency.Boost_Rocket(), rockets + 1);
    EXPECT_TRUE(store->isShowFull);
    EXPECT_EQ(store->idCurrentTab, 1);
    Gems(100);
    cell->ClickBuy();
    EXPECT_EQ(model().currency.Boost_Rocket(), rockets + 2);
    EXPECT_EQ(Gems(), 100 - cell->itemData.Price);
}

TEST_F(StoreCellScreensTest, TheInfoButtonNamesTheBoosterAndSaysWhatItDoes) {
    StoreBoostItem* cell = BoostCell(7);
    // Goes through the button's own event, so the link from button to popup is tested as well.
    cell->btninforBoost->onClick.Emit();
    Frame();
    auto* info = dynamic_cast<game::InforBoost*>(Top());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Text(info->txtNameBoost), game::I18nExtension::GetTextI18n("Boost/Name_Freeze"));
    // Both sides use the same lookup, so a missing term that came back as its key would still
    // match. The last check rules that out.
    EXPECT_EQ(Text(info->txtContent), game::I18nExtension::GetTextI18n("Boost/Info_Freeze"));
    EXPECT_NE(Text(info->txtContent), "Boost/Info_Freeze");  // a real term, not its key
}

TEST_F(StoreCellScreensTest, AnUnlimitedLivesCellSellsItsPeriodOrTurnsTheStoreToItsGems) {
    StoreController* store = OpenStore([](StoreController& s) { s.OpenTabBoost(); });
    auto* cell = engine::Templates::Instantiate("Moulds/UI/Store/StoreHeartItem", opener().canvasObject())
                     ->GetComponent<game::StoreHeartItemController>();
    Frame();
    cell->Init(config().tableStore.Heart.front());  // one hour for 40 gems
    EXPECT_EQ(Text(cell->txtRewardQuantity), "1h");
    Gems(100);
    // The hour costs 40 of the 100 gems, leaving 60. The remaining time is compared with 3600
    // seconds within 2, because the clock runs on during the test.
    cell->ClickBuy();
    EXPECT_EQ(Gems(), 60);
    EXPECT_NEAR(game::HeartController::GetTotalTimeRemainInfinity(), 3600, 2);
    // Ten gems are short of the price of 40, so the click takes nothing and turns the open store
    // to its gem tab.
    Gems(10);
    store->isPlayAnim = true;
    cell->ClickBuy();
    EXPECT_EQ(Gems(), 10);
    EXPECT_TRUE(store->isShowFull);
    EXPECT_EQ(store->idCurrentTab, 1);
}

TEST_F(StoreCellScreensTest, TheFreeGemCellClaimsThenCoolsDownOnTheGameClockAcrossARestart) {
    game::TimeUtils::SyncServerTime(T0());
    Gems(0);
    StoreFreeGemItem* cell = FreeGemCell();
    ASSERT_NE(cell, nullptr);
    const int amount = cell->_rewardItem.quantity;
    EXPECT_TRUE(Shown(cell->btnBuy));
    EXPECT_FALSE(Shown(cell->btnBuyAds));
    // The first claim needs no ad. It pays the gems, records one claim and brings up the ad button
    // for the next.
    cell->ClickBuy();
    EXPECT_EQ(Gems(), amount);
    EXPECT_EQ(model().iap.ClaimFreeGem(), 1);
    EXPECT_TRUE(Shown(cell->btnBuyAds));

    // An ad must be ready before the click, or the request releases the button without showing
    // one.
    game::MaxController::SetRewardedAdReady(true);
    cell->btnBuyAds->onClick.Emit();
    ASSERT_TRUE(game::MaxController::CompleteRewardedAd());
    // The reward is read after a short wait, not straight after the ad completes.
    Wait(0.2f);
    EXPECT_EQ(Gems(), 2 * amount);
    EXPECT_FALSE(Shown(cell->btnBuyAds));
    EXPECT_TRUE(Shown(cell->objTime));
    const int cooldown = cell->itemData.Time;
    EXPECT_NEAR(StoreFreeGemItem::GetTimeCountDown(), cooldown, 1);

    // The game restarts later, still inside the cooldown: the countdown shows from the first frame.
    CloseStore();
    // Moves the clock to 2 seconds before the cooldown has passed since the start time. About that
    // much is left, so the 3-second wait below runs past its end.
    game::TimeUtils::SyncServerTime(T0() + std::chrono::seconds(cooldown - 2));
    // The old cell belonged to the closed store, so the pointer is fetched again from the new one.
    cell = FreeGemCell();
    EXPECT_FALSE(Shown(cell->btnBuy));
    EXPECT_FALSE(Shown(cell->btnBuyAds));
    EXPECT_TRUE(Shown(cell->objTime));
    Wait(3.f);
    EXPECT_TRUE(Shown(cell->btnBuyAds));
    EXPECT_FALSE(Shown(cell->objTime));

    // A stored end that does not parse counts as no cooldown.
    CloseStore();
    StoreFreeGemItem::TimeCountDown("not a time");
    // -1 is the value for no cooldown, so the ad button is offered at once.
    EXPECT_EQ(StoreFreeGemItem::GetTimeCountDown(), -1);
    EXPECT_TRUE(Shown(FreeGemCell()->btnBuyAds));
}

TEST_F(StoreCellScreensTest, AFreeGemAdNotShownOrNotEarnedReleasesTheButton) {
    // Marks the free claim as used, which leaves the ad as the way to get gems.
    model().iap.ClaimFreeGem(1);
    Gems(0);
    StoreFreeGemItem* cell = FreeGemCell();
    cell->OnClickBtnWatchAds();  // no ad ready
    EXPECT_FALSE(cell->isClickAds);
    game::MaxController::SetRewardedAdReady(true);
    cell->OnClickBtnWatchAds();
    // The flag stays set while the ad is up. A failed ad clears it without paying, so the next
    // click can start another.
    EXPECT_TRUE(cell->isClickAds);
    ASSERT_TRUE(game::MaxController::FailRewardedAd());
    EXPECT_FALSE(cell->isClickAds);
    EXPECT_EQ(Gems(), 0);
    game::MaxController::SetRewardedAdReady(true);
    cell->OnClickBtnWatchAds();
    ASSERT_TRUE(game::MaxController::CompleteRewardedAd());
    Wait(0.2f);
    EXPECT_EQ(Gems(), cell->_rewardItem.quantity);
    // Three clicks make three requests, counting the one made with no ad ready.
    EXPECT_EQ(game::MaxController::requests.size(), 3u);
}

}  // namespace
