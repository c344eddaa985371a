// The season's other purchases through the scripted store: the speed-up pack of the season's last
// hours, reached from the season pass popup, and the two summer kickoff packs with their free outfit.
#include <gtest/gtest.h>

#include "game/core/ConnectDB.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/daily/SpeedUpPackController.h"
#include "game/daily/SpeedUpPackManager.h"
#include "game/daily/SummerKickoffPackController.h"
#include "game/daily/SummerKickoffPackItem.h"
#include "game/daily/SummerKickoffPackManager.h"
#include "game/map/MapButtonController.h"
#include "game/store/IAPRewardController.h"
#include "tests/game/daily/SeasonPurchaseKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

using engine::ScriptedStore;

// Buys the season's packs through a scripted store and compares the result with the saved data and
// the open popups. A test stores the season's end or the purchase flags, opens the popup, scripts
// the store's next answer, presses buy, and then claims the reward popup that follows. Expected
// amounts come from the store rows themselves, so the tests follow changes to the configured
// rewards. Popup pointers are fetched again after each reopening, as a purchase or a hide ends the
// earlier popup.
class SeasonPacks : public seasonbuytest::SeasonPurchaseTest {
public:
    // Folds level and score into one figure at 100 points a level, so a purchase that lifts the
    // level can still be compared: level 2 with score 40 gives 240.
    int Points() { return Record()->Score + 100 * Record()->Level; }
    // Claims the purchase reward popup and lets it close.
    void ClaimReward() {
        Wait(1.1f);
        // Without a reward popup this presses nothing and the helper just waits, so a test that
        // depends on the popup has to assert it first.
        if (IAPRewardController* reward = IAPRewardController::Instance()) reward->btnClaim->Press();
        Wait(3);
    }
    // Purchase flags are stored under the season's number followed by the suffix, which keeps one
    // season's purchases apart from the next one's.
    std::string Key(const char* suffix) { return std::to_string(seasonbuytest::kSeason) + suffix; }
};

TEST_F(SeasonPacks, TheSpeedUpButtonShowsOnlyInTheSeasonsLastHours) {
    // The window is read from the season table and used as seconds, so the cases below move with
    // the configuration.
    const int window = config().tableSeasonPass.datas.front().UnlockBonusPoint;
    struct Case {
        const char* name;
        int left;
        bool shown;
    };
    // The bound is strict: with exactly the window left the button is still hidden, and one second
    // less shows it.
    const Case cases[] = {
        {"a day and more left", window + 3600, false},
        {"exactly the window left", window, false},
        {"one second less", window - 1, true},
        {"an hour left", 3600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndIn(std::chrono::seconds(c.left));
        EXPECT_EQ(SpeedUpPackManager::CanShowButton(), c.shown);
        SeasonPassController* pass = OpenPass();
        ASSERT_NE(pass, nullptr);
        // The popup's own button has to agree with the manager's answer, so both are checked
        // against the same expectation.
        EXPECT_EQ(pass->btnSpeedUpPack->gameObject()->activeSelf(), c.shown);
        pass->OnHide(true);
        Frame();
    }
    // The time left would allow the button here, so the false result can come from map level 12
    // alone.
    EndIn(std::chrono::seconds(window - 1));
    model().GetDataWorldmap(1).Level(12);
    EXPECT_FALSE(SpeedUpPackManager::CanShowButton()) << "below the purchase offers' level";
}

TEST_F(SeasonPacks, TheSpeedUpPackIsBoughtFromThePassAndThePassComesBack) {
    Init();
    EndIn(std::chrono::seconds(3600));
    SeasonPassController* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    Wait(0.6f);
    pass->btnSpeedUpPack->Press();
    Frame();
    SpeedUpPackController* popup = SpeedUpPackController::Instance();
    ASSERT_NE(popup, nullptr);
    // The pass gives way to the pack instead of staying open beneath it.
    EXPECT_EQ(SeasonPassController::Instance(), nullptr);
    EXPECT_EQ(popup->txtTimeCountdown->text(), GameUtils::GetTimeStringUIMap(3600));
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "speed_up_pack", [] { Frame(); }, 1920, 1080)
                     .empty());
    const StoreItemData row = SpeedUpPackManager::data();
    ASSERT_FALSE(row.Rewards.empty());
    // The first reward's quantity is taken as the pack's points. The totals below are absolute, so
    // they rely on the record starting with no points: round one expects points, round two twice
    // that.
    const int points = row.Rewards.front().quantity;
    for (int bought = 1; bought <= 2; ++bought) {
        SCOPED_TRACE(bought);
        popup = SpeedUpPackController::Instance();
        ASSERT_NE(popup, nullptr);
        Wait(0.6f);
        // The outcome is scripted before the press, because the press is what starts the purchase.
        store().OnNextPurchase(ScriptedStore::Outcome::Complete());
        popup->btnBuy->Press();
        Wait(0.2f);
        EXPECT_EQ(Points(), points * bought);
        EXPECT_EQ(model().currency.TotalBuyIAP(), bought);
        ASSERT_NE(IAPRewardController::Instance(), nullptr);
        // The points are already saved at this stage, but the pass must stay away until the reward
        // popup has been claimed.
        EXPECT_EQ(SeasonPassController::Instance(), nullptr);
        ClaimReward();
        // Counting the open passes, rather than asking for an instance, also catches a pass that
        // was opened twice.
        EXPECT_EQ(OpenOf<SeasonPassController>(), 1) << "the pass reopens when the reward popup hides";
        // Again from the reopened pass: the pack sells any number of times.
        pass = SeasonPassController::Instance();
        ASSERT_NE(pass, nullptr);
        Wait(0.6f);
        pass->btnSpeedUpPack->Press();
        Frame();
    }
    // The pass was left for the pack three times, once before the loop and once in each round, and
    // none of these may count as the player closing it.
    EXPECT_EQ(passClosed, 0);
}

TEST_F(SeasonPacks, TheSpeedUpCountdownEndsAtOnceWithoutASeasonEnd) {
    model().iap.SetString(SeasonPassManager::kKeyTime, "");
    // A missing end gives -1 rather than 0, and the popup has to show the ended text by its first
    // frame.
    EXPECT_EQ(SpeedUpPackManager::GetTimeCountDown(), -1);
    opener().InitUISpeedUpPack();
    Frame();
    SpeedUpPackController* popup = SpeedUpPackController::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtTimeCountdown->text(), I18nExtension::GetTextI18n("IAP/Ended"));
    EXPECT_EQ(popup->txtPrice->text(), I18nExtension::GetTextI18n("IAP/Buy")) << "prices not loaded yet";
    // The store is started with the popup already open, so the label must change from the buy term
    // to the price without reopening.
    Init();
    EXPECT_EQ(popup->txtPrice->text(), GameSetting::getIAPPriceText(popup->data.Bundle));
}

TEST_F(SeasonPacks, TheSummerPacksSellInOrderWithinTheSeason) {
    // Two stored flags are the input; the other fields are what the popup's two cells, its free
    // button and the map button's check must answer.
    struct Case {
        const char* name;
        bool bought1, bought2;
        bool lock2, buy1, buy2, grey1, grey2, free, button;
    };
    // Grey marks a bought pack, not a locked one: with nothing bought, pack 2 is locked and cannot
    // be pressed, yet keeps its normal sprite. Its lock depends on pack 1 alone, so "pack 2 alone"
    // leaves pack 2 both locked and grey. The free outfit needs both flags.
    const Case cases[] = {
        {"none", false, false, true, true, false, false, false, false, true},
        {"pack 1", true, false, false, false, true, true, false, false, true},
        {"pack 2 alone", false, true, true, true, false, false, true, false, true},
        {"both", true, true, false, false, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are written in each case, zeros included, so nothing carries over from the
        // case before.
        model().iap.SetInt(Key("SKP_purchased1"), c.bought1);
        model().iap.SetInt(Key("SKP_purchased2"), c.bought2);
        EXPECT_EQ(SummerKickoffPackManager::CanShowButton(), c.button);
        opener().InitUISummerKickoffPack();
        Frame();
        SummerKickoffPackController* popup = SummerKickoffPackController::Instance();
        ASSERT_NE(popup, nullptr);
        auto* cell1 = popup->root->Find("Pack1")->GetComponent<SummerKickoffPackItem>();
        auto* cell2 = popup->root->Find("Pack2")->GetComponent<SummerKickoffPackItem>();
        EXPECT_FALSE(cell1->goLock->activeSelf());
        EXPECT_EQ(cell2->goLock->activeSelf(), c.lock2);
        EXPECT_EQ(cell1->btnBuy->interactable(), c.buy1);
        EXPECT_EQ(cell2->btnBuy->interactable(), c.buy2);
        // Compares with the cell's own grey sprite, so the test needs no asset name.
        auto grey = [](SummerKickoffPackItem* cell) {
            return cell->btnBuy->gameObject()->GetComponent<engine::Image>()->sprite() == cell->sprBtnGray;
        };
        EXPECT_EQ(grey(cell1), c.grey1);
        EXPECT_EQ(grey(cell2), c.grey2);
        EXPECT_EQ(popup->btnFree->interactable(), c.free);
        popup->OnHide(true);
        Frame();
    }
    // Only the current season's number changes. The old flags stay stored under the old number, so
    // the lookups for the new season find nothing bought. Its intro is marked as shown as well, so
    // that a pending intro is not what decides the answer.
    model().iap.SetInt(SeasonPassManager::kKeyID, seasonbuytest::kSeason + 1);
    model().seasonPass.SetShowIntro(seasonbuytest::kSeason + 1, 1);
    EXPECT_TRUE(SummerKickoffPackManager::CanShowButton()) << "a new season starts the offer afresh";
    EXPECT_FALSE(SummerKickoffPackManager::IsPurchased(1));
}

TEST_F(SeasonPacks, BuyingTheFirstSummerPackOpensTheSecond) {
    Init();
    opener().InitUISummerKickoffPack();
    Frame();
    SummerKickoffPackController* popup = SummerKickoffPackController::Instance();
    ASSERT_NE(popup, nullptr);
    auto* cell1 = popup->root->Find("Pack1")->GetComponent<SummerKickoffPackItem>();
    const StoreItemData row = SummerKickoffPackManager::dataPack1();
    // Read before the purchase, since the check below adds the pack's gems to what was already
    // there.
    const int gems = model().currency.CurrentGem();
    Wait(0.6f);
    store().OnNextPurchase(ScriptedStore::Outcome::Complete());
    cell1->btnBuy->Press();
    Wait(0.2f);
    // Comparing the whole list also fails if one press sent a second request.
    EXPECT_EQ(store().requests(), std::vector<std::string>{row.Bundle});
    EXPECT_TRUE(SummerKickoffPackManager::IsPurchased(1));
    EXPECT_FALSE(SummerKickoffPackManager::IsPurchased(2));
    // Only gem rewards are summed, because the balance checked next is the gem balance; a row may
    // hold other kinds too.
    int granted = 0;
    for (const GameRewardItem& reward : row.Rewards)
        if (reward.type == static_cast<int>(REWARD_TYPE::GEM)) granted += reward.quantity;
    EXPECT_EQ(model().currency.CurrentGem(), gems + granted);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
    ClaimReward();
    opener().InitUISummerKickoffPack();
    Frame();
    popup = SummerKickoffPackController::Instance();
    ASSERT_NE(popup, nullptr);
    // The cell is looked up in the newly opened popup; cell1 above belongs to the earlier one.
    auto* cell2 = popup->root->Find("Pack2")->GetComponent<SummerKickoffPackItem>();
    EXPECT_FALSE(cell2->goLock->activeSelf());
    EXPECT_TRUE(cell2->btnBuy->interactable());
    Wait(0.6f);
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "summer_kickoff", [] { Frame(); }, 1920, 1080)
                     .empty());
}

TEST_F(SeasonPacks, ReEnablingACellDrawsItsRewardsAfresh) {
    opener().InitUISummerKickoffPack();
    Frame();
    SummerKickoffPackController* popup = SummerKickoffPackController::Instance();
    ASSERT_NE(popup, nullptr);
    auto* cell = popup->root->Find("Pack2")->GetComponent<SummerKickoffPackItem>();
    const std::size_t rewards = SummerKickoffPackManager::dataPack2().Rewards.size();
    ASSERT_GT(rewards, 0u);
    EXPECT_EQ(cell->cells().size(), rewards);
    // The cell is switched off and on twice. If enabling only added views, a pack of three rewards
    // would end with nine: three at first and three more each time.
    for (int i = 0; i < 2; ++i) {
        cell->gameObject()->SetActive(false);
        cell->gameObject()->SetActive(true);
    }
    Frame();
    EXPECT_EQ(cell->cells().size(), rewards);
    // Counts the active children of both reward groups, not just the cell's list, so a view
    // dropped from the list but left on screen is caught too.
    int shown = 0;
    for (auto* group : {cell->groupReward1.Get(), cell->groupReward2.Get()})
        for (int i = 0; i < group->childCount(); ++i)
            if (group->GetChild(i)->activeSelf()) ++shown;
    EXPECT_EQ(shown, static_cast<int>(rewards));
}

TEST_F(SeasonPacks, TheFreeOutfitIsGivenOnceASeasonAfterBothPacks) {
    ConnectDB::LoadDataFashion();
    // Writing the flags directly reaches the free outfit without going through two purchases.
    model().iap.SetInt(Key("SKP_purchased1"), 1);
    model().iap.SetInt(Key("SKP_purchased2"), 1);
    const std::vector<GameRewardItem> skin = SummerKickoffPackManager::SeasonSkin();
    ASSERT_FALSE(skin.empty()) << "the season names an outfit";
    opener().InitUISummerKickoffPack();
    Frame();
    SummerKickoffPackController* popup = SummerKickoffPackController::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->btnFree->interactable());
    Wait(0.6f);
    popup->btnFree->Press();
    Frame();
    EXPECT_EQ(model().iap.GetInt(Key("SKP_freeClaimed"), 0), 1);
    for (const GameRewardItem& part : skin) {
        // Outfit reward types follow one another from HEAD while the fashion data counts kinds
        // from 1, so HEAD gives 1 and the type after it 2. For these rewards quantity holds the
        // part's id, not an amount.
        const int kind = part.type - static_cast<int>(REWARD_TYPE::HEAD) + 1;
        EXPECT_EQ(model().fashion.GetFashionData(part.quantity, kind).Unlock, 1) << "part " << kind;
    }
    ASSERT_NE(IAPRewardController::Instance(), nullptr) << "the reward popup shows what was given";
    EXPECT_EQ(SummerKickoffPackController::Instance(), nullptr);
    ClaimReward();
    opener().InitUISummerKickoffPack();
    Frame();
    popup = SummerKickoffPackController::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->btnFree->interactable()) << "not offered again this season";
    // Asked directly, the manager also refuses a second claim, so the rule does not rest on the
    // disabled button.
    EXPECT_TRUE(SummerKickoffPackManager::ClaimFree().empty());
}

// The map's summer button: shown while the season's packs are on sale, its tap opening the offer as a
// click from the map; both packs bought through it take it away, and a hidden season pass hides it.
TEST_F(SeasonPacks, TheMapsSummerButtonSellsBothPacksThenGoes) {
    Init();
    opener().InitUIMapButtons();
    Frame();
    MapButtonController* hud = MapButtonController::Instance();
    ASSERT_NE(hud, nullptr);
    // This pointer is kept for the whole test, because the map's buttons stay while the offer
    // opens and closes over them.
    engine::GameObject* button = hud->btnSummerKickoffPack->gameObject();
    ASSERT_TRUE(button->activeInHierarchy());
    EXPECT_EQ(hud->checksRun.back(), "SummerKickoffPack");
    // The column stacks what shows from its top: no gap where a hidden button stands.
    engine::GameObject* column = button->parent();
    float bottom = 0;
    int shown = 0;
    for (int i = 0; i < column->childCount(); ++i) {
        engine::GameObject* child = column->GetChild(i);
        // A hidden child leaves bottom untouched, so the next visible one is expected right where
        // the hidden one would have stood.
        if (!child->activeSelf()) continue;
        const engine::RectTransform* rt = engine::RectTransform::Of(child);
        // Turns the pivot position into the top edge. With y -60, height 100 and pivot 0.5 the top
        // is -10 and the bottom -110, so the next visible button must start at -144, which is 34
        // lower.
        const float top = rt->anchoredPosition().y + rt->size().y * (1 - rt->pivot().y);
        EXPECT_NEAR(top, shown == 0 ? -10.f : bottom - 34, 0.5f) << child->name();
        bottom = top - rt->size().y;
        ++shown;
    }
    // Without this the loop would pass on a column with nothing visible.
    EXPECT_GE(shown, 1);
    Wait(0.2f);  // the buttons' viewport check follows the layout
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "map_summer_button", [] { Frame(); }, 1920, 1080)
                     .empty());
    // The order matters: pack 2 stays locked until pack 1 is bought.
    for (const int pack : {1, 2}) {
        SCOPED_TRACE(pack);
        hud->btnSummerKickoffPack->button->Press();
        Frame();
        SummerKickoffPackController* popup = SummerKickoffPackController::Instance();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->locationInit, "Click_ButtonMap");
        EXPECT_EQ(popup->typeShow, TYPE_POPUP::CLICK_OPEN);
        Wait(0.6f);
        store().OnNextPurchase(ScriptedStore::Outcome::Complete());
        popup->root->Find(pack == 1 ? "Pack1" : "Pack2")
            ->GetComponent<SummerKickoffPackItem>()
            ->btnBuy->Press();
        Wait(0.2f);
        EXPECT_TRUE(SummerKickoffPackManager::IsPurchased(pack));
        ClaimReward();
        // The test does not ask the map to check its buttons again here, so the purchase itself
        // has to bring the change about.
        EXPECT_EQ(button->activeSelf(), pack == 1) << "the button stays until both packs are bought";
    }
    // Clearing both flags puts the packs back on sale, so the hidden season pass is the only
    // reason left for the button to go.
    model().iap.SetInt(Key("SKP_purchased1"), 0);
    model().iap.SetInt(Key("SKP_purchased2"), 0);
    SeasonPassManager::ShowSeasonPass = false;
    // The values were written behind the map's back, so its checks are run again by hand.
    hud->LoadCheckShow();
    EXPECT_FALSE(button->activeSelf()) << "no season pass, no summer packs";
}

}  // namespace
}  // namespace game
