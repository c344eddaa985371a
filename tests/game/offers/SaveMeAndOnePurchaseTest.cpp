// The lose popup's save-me cell (its row climbing after purchases and falling after refusals, its grant
// and the lose popup's refresh) and the one-purchase popup (once a day before any purchase; Go leads
// to the store's gem tab, which carries on the chain).
#include "engine/purchasing/ScriptedStore.h"
#include "game/core/ConnectDB.h"
#include "game/levelend/GameLoseController.h"
#include "game/offers/OfferProducts.h"
#include "game/offers/SaveMePack.h"
#include "game/offers/UIOnePurchaseOnly.h"
#include "game/store/StoreController.h"
#include "tests/game/offers/OfferTestKit.h"
#include "tests/support/FrameShot.h"

namespace {

using engine::ScriptedStore;
using game::SaveMePack;
using game::UIOnePurchaseOnly;
using offertest::kGem;
using offertest::Pack;

// Covers two offers aimed at purchases: the save-me cell inside the lose popup and the
// one-purchase popup. The cell shows the catalogue row named by a stored index, and counters of
// purchases and refusals move that index up or down, starting over when a limit is reached. A
// refusal is a lose popup closed with the cell showing and nothing bought. The one-purchase popup
// is guarded by a flag for the day, and its Go button passes the pending hide callback to the
// store popup instead of running it.
constexpr int kSkipLose = static_cast<int>(game::REWARD_TYPE::SKIP_LOSE);

class SaveMeTest : public offertest::OfferTest {
public:
    void SetUp() override {
        OfferTest::SetUp();
        game::ConnectDB::LoadBoostData();
        Init();
        // Leaves exactly the three rows built below. Row i gives i skips and 60 x i gems, so an
        // amount tells which row was granted; stored indexes start at 0, so index 1 is
        // hospital.saveme02.
        catalogue().SaveMe.clear();
        for (int i = 1; i <= 3; ++i) {
            game::StoreItemData row = Pack("SaveMe", "hospital.saveme0" + std::to_string(i), 1.99f * i, 0,
                                           {{kSkipLose, i}, {kGem, 60 * i}}, i, 10);
            // Two purchases raise the row and three refusals lower it. The limits differ, so
            // mixing them up would show in the results.
            row.TimeUp = 2;
            row.TimeDown = 3;
            catalogue().SaveMe.push_back(row);
        }
    }
    int Common(const char* key) { return model().common.GetInt(key, 0); }
    void SetRow(int row) { model().common.SetInt(SaveMePack::kRowKey, row); }
    // One lose popup shown and closed with the cell up; returns the cell while it lives (for buying).
    SaveMePack* OpenLose() {
        // A hidden cell is still returned; null means that the popup or the cell is missing. The
        // pointer must not be used after CloseLose.
        opener().InitUIGameLose();
        Frame();
        game::GameLoseController* lose = game::GameLoseController::Instance();
        return lose && lose->saveMePack ? lose->saveMePack->GetComponent<SaveMePack>() : nullptr;
    }
    void CloseLose() {
        // Does nothing if no lose popup is up. Hiding it is what counts the refusal, and the wait
        // lets it go before the next one opens.
        if (game::GameLoseController* lose = game::GameLoseController::Instance()) lose->OnHide(true);
        Wait(1);
    }
};

TEST_F(SaveMeTest, RefusalsLowerTheRowAndPurchasesRaiseItWithinItsThreeRows) {
    struct Case {
        const char* name;
        int row;
        int refusals, purchases;
        int rowAfter, showAfter, buyAfter;
    };
    // Row 2 reaches TimeDown at the third refusal: it drops to 1 and the count returns to 0. After
    // two refusals the count just stands at 2. At either end the row stays put, but its count
    // restarts all the same. Refusals are listed before purchases because a grant leaves skip
    // charges on the profile, and an owned charge hides the cell.
    const Case cases[] = {
        {"row 0 with TimeDown 3 stays and restarts its count", 0, 3, 0, 0, 0, 0},
        {"row 2 falls to 1 after three refusals", 2, 3, 0, 1, 0, 0},
        {"two refusals leave the row", 2, 2, 0, 2, 2, 0},
        {"TimeUp at row 2 keeps 2 and restarts the count", 2, 0, 2, 2, 0, 0},
        {"TimeUp at row 0 raises it", 0, 0, 2, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : {SaveMePack::kRowKey, SaveMePack::kBuyKey, SaveMePack::kShowKey})
            model().common.SetInt(key, 0);
        // Follows the loop above, which sets the row key to 0 along with the two counters.
        SetRow(c.row);
        for (int i = 0; i < c.refusals; ++i) {
            ASSERT_NE(OpenLose(), nullptr);
            CloseLose();
        }
        // Grants directly, with no store or popup, so these cases measure the row's climb alone.
        // At row 0 the second grant reaches TimeUp and moves the row to 1.
        for (int i = 0; i < c.purchases; ++i) SaveMePack::GrantRow(catalogue().SaveMe[c.row], 0, nullptr);
        EXPECT_EQ(Common(SaveMePack::kRowKey), c.rowAfter);
        EXPECT_EQ(Common(SaveMePack::kShowKey), c.showAfter);
        EXPECT_EQ(Common(SaveMePack::kBuyKey), c.buyAfter);
    }
}

TEST_F(SaveMeTest, BuyingGrantsTheChargesHidesTheCellShowsTheSkipButtonAndCountsNoRefusal) {
    // Index 1 is the second row: 2 skips and 120 gems, the amounts checked after the purchase.
    SetRow(1);
    SaveMePack* cell = OpenLose();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->gameObject()->activeSelf()) << "no charge owned: the cell shows";
    EXPECT_EQ(cell->data.Bundle, "hospital.saveme02");
    EXPECT_EQ(cell->txtContent->text(), "Skip 2 lost levels");
    Wait(1);
    testsupport::ShotNextFrame(
        "piggy_save_me", [] { Frame(); }, 1920, 1080);
    const int gems = model().currency.CurrentGem();
    store().OnNextPurchase(ScriptedStore::Outcome::Complete());
    cell->btnBuy->Press();
    Wait(0.2f);
    EXPECT_EQ(Common("SkipLoseCount"), 2);
    EXPECT_EQ(model().currency.CurrentGem(), gems + 120);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
    offertest::ClaimRewards([this](float s) { Wait(s); });
    // Looked up again after the rewards: the lose popup must have stayed open underneath them.
    game::GameLoseController* lose = game::GameLoseController::Instance();
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(lose->saveMePack->activeSelf());
    // Compared with the popup's own rule instead of plain true, as owning a charge need not be the
    // rule's sole condition.
    EXPECT_EQ(lose->btnSkipLose->gameObject()->activeSelf(), lose->CanShowBtnSkipLose())
        << "the lose popup refreshed its skip button";
    CloseLose();
    EXPECT_EQ(Common(SaveMePack::kShowKey), 0) << "bought while shown: no refusal";

    // A charge owned: the next lose popup has no cell.
    SaveMePack* next = OpenLose();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->gameObject()->activeSelf());
    CloseLose();
}

TEST_F(SaveMeTest, AShortListHidesTheCellAndALatePurchaseIsGrantedFromItsRow) {
    SetRow(2);
    // Two rows leave indexes 0 and 1, so the stored index 2 points past the end. The cell hides,
    // and closing the popup counts no refusal for something the player never saw.
    catalogue().SaveMe.resize(2);
    SaveMePack* cell = OpenLose();
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->gameObject()->activeSelf());
    CloseLose();
    EXPECT_EQ(Common(SaveMePack::kShowKey), 0);

    // The row is found by product id and not by the stored index, which is still 2: the first
    // row's single skip is granted.
    EXPECT_STREQ(game::OfferProducts::OwnerOf("hospital.saveme01"), "SaveMePack");
    EXPECT_TRUE(game::OfferProducts::GrantByProductId("hospital.saveme01"));
    EXPECT_EQ(Common("SkipLoseCount"), 1);
}

class OnePurchaseTest : public offertest::OfferTest {
public:
    void SetUp() override {
        OfferTest::SetUp();
        Init();
        auto& config = offertest::Config();
        config.tableGameConfig.ControlOnePurchaseOnly = 1;
        // Two parallel lists, the id at an index belonging to the amount at the same index. The
        // popup starts at index 1, so its first label reads x500 and its third x2, while the 10 at
        // index 0 is not among those two.
        config.tableGameConfig.rewardsFirstPurchaseID = {kGem, 1, 4, 6};
        config.tableGameConfig.rewardsFirstPurchaseReward = {10, 500, 3600, 2};
        config.tableLevelUnlockFeature.LevelUnlockOnePurchaseOnly = 12;
        // False means that today's showing is still unused.
        UIOnePurchaseOnly::isFirstSessionOfDay(false);
    }
};

TEST_F(OnePurchaseTest, AtMostOnceADayBeforeAnyPurchaseAndNeverWithAdsRemoved) {
    // Asking is enough to use up the day: a true answer sets the flag, whether or not a popup is
    // then opened.
    EXPECT_TRUE(UIOnePurchaseOnly::CanShowPopup());
    EXPECT_FALSE(UIOnePurchaseOnly::CanShowPopup()) << "once a day, even if closed at once";
    UIOnePurchaseOnly::isFirstSessionOfDay(false);  // as the daily reset does
    EXPECT_TRUE(UIOnePurchaseOnly::CanShowPopup());

    struct Case {
        const char* name;
        int bought, noAds, level, control;
    };
    // Each case breaks one condition and leaves the other three met; level 11, for example, is one
    // short of the unlock level 12.
    const Case closed[] = {
        {"after a purchase", 1, 0, 30, 1},
        {"with ads removed", 0, 1, 30, 1},
        {"below its level", 0, 0, 11, 1},
        {"with the bonus off", 0, 0, 30, 0},
    };
    for (const Case& c : closed) {
        SCOPED_TRACE(c.name);
        // Cleared in each case, so that a refusal comes from the case's own condition and not from
        // a day already used.
        UIOnePurchaseOnly::isFirstSessionOfDay(false);
        model().currency.TotalBuyIAP(c.bought);
        game::OfferKeys::Set("No_ads", c.noAds);
        SetLevel(c.level);
        offertest::Config().tableGameConfig.ControlOnePurchaseOnly = c.control;
        EXPECT_FALSE(UIOnePurchaseOnly::CanShowPopup());
        EXPECT_FALSE(UIOnePurchaseOnly::isFirstSessionOfDay()) << "a closed popup uses up nothing";
    }
}

TEST_F(OnePurchaseTest, ItShowsItemsOneToThreeAndGoHandsTheChainToTheGemStore) {
    int chained = 0;
    opener().InitUIOnePurchaseOnly(nullptr, {}, nullptr, [&] { ++chained; });
    Frame();
    UIOnePurchaseOnly* popup = UIOnePurchaseOnly::Instance();
    ASSERT_NE(popup, nullptr);
    testsupport::ShotNextFrame(
        "piggy_one_purchase", [] { Frame(); }, 1920, 1080);
    EXPECT_EQ(popup->num1->text(), "x500");
    EXPECT_EQ(popup->num3->text(), "x2");
    EXPECT_EQ(Count("TrackEventOnePurchaseOnly"), 1);
    popup->btnGo->Press();
    Wait(1);
    // Go closes this popup, yet its callback has not run: it now belongs to the store popup and
    // fires once, when that one is closed.
    EXPECT_EQ(chained, 0) << "the store carries the chain on";
    game::StoreController* store = game::StoreController::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->locationShow, "Click_ShopGem");
    EXPECT_EQ(store->typeShow, game::TYPE_POPUP::AUTO_SHOW);
    store->OnClickBtnClose();
    Wait(1);
    EXPECT_EQ(chained, 1);
}

}  // namespace
