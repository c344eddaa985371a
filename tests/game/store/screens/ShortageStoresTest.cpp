// The two shortage stores: the gem packs offered around a gem shortage (with the last-row mend), and
// the out-of-coins store's packs, ad panel and conversion, down to an ad that covers the shortage and
// lets the waiting upgrade complete.
#include "game/core/EventDispatcher.h"
#include "game/core/I18nExtension.h"
#include "game/store/AdsFreeManager.h"
#include "game/store/CoinConvert.h"
#include "game/store/StoreSmallItemController.h"
#include "game/upgrade/WatchToUpgrade.h"
#include "tests/game/store/screens/StoreScreensTestKit.h"

namespace {

using game::StoreAISmallController;
using game::StoreSmallController;
using storescreens::Row;

// Row takes the reward type as a plain int, hence the cast.
constexpr int kGem = static_cast<int>(game::REWARD_TYPE::GEM);

// Fixture that opens either shortage store with a known shortage. It swaps the loaded gem packs
// for four fixed ones, so the expected offers can be written as literal amounts.
class ShortageStoresTest : public storescreens::StoreScreensTest {
public:
    void SetUp() override {
        // The base step must come first: it loads the whole store table and would overwrite the
        // gem packs set below.
        StoreScreensTest::SetUp();
        config().tableStore.Gem = {Row(1, "Gem01", kGem, 80), Row(2, "Gem02", kGem, 500),
                                   Row(3, "Gem03", kGem, 1200), Row(4, "Gem04", kGem, 2500)};
        // At 100 coins a gem, a shortage of 200 coins is priced at 2 gems.
        config().tableGameConfig.convert_GemToCoin = 100;
    }
    // Opens the gem store for a player `missing` gems short. The callback passes the shortage to
    // the store, and a frame runs before the instance is read. The result can be null, so a caller
    // checks it before use.
    StoreSmallController* GemStore(int missing) {
        opener().InitUIStoreSmall([missing](game::PopWindowsBase* popup) {
            if (auto* store = dynamic_cast<StoreSmallController*>(popup)) store->SetData(missing);
        });
        Frame();
        return StoreSmallController::Instance();
    }
    // Reads the pack amounts in list order. Null entries and objects without an item cell, such as
    // the two buttons that share the list, are skipped.
    std::vector<int> Offered(StoreSmallController* store) {
        std::vector<int> amounts;
        for (const auto& obj : store->lstObj)
            if (auto* cell = obj ? obj->GetComponent<game::StoreSmallItemController>() : nullptr)
                amounts.push_back(cell->data.ListReward[0]);
        return amounts;
    }
    // Opens the out-of-coins store for an upgrade costing `price` when the player is `missing`
    // coins short. The gem price is worked out from the shortage. The lambda copies its captures,
    // `action` included, and passing nullptr gives an empty action.
    StoreAISmallController* CoinStore(int price, int missing, std::function<void()> action) {
        opener().InitUIStoreAISmall([=](game::PopWindowsBase* popup) {
            if (auto* store = dynamic_cast<StoreAISmallController*>(popup))
                store->OutOfGem(game::CoinConvert::GemPrice(missing), price, missing, action);
        });
        Frame();
        return StoreAISmallController::Instance();
    }
};

TEST_F(ShortageStoresTest, TheGemStoreOffersTwoPacksAroundTheShortage) {
    struct Case {
        int missing;
        bool paid;
        std::vector<int> offered;
    };
    // The covering pack is the first that holds at least the missing amount. A payer gets it and
    // the next one up: 300 gives 500 and 1200. A player who never paid gets the smallest pack with
    // it: 2000 gives 80 and 2500. When 80 already covers, 500 joins it, and when nothing covers,
    // as with 5000, the first two packs are offered.
    const std::vector<Case> cases =
        {
            {30, false, {80, 500}},   {30, true, {80, 500}},   {300, false, {80, 500}},
            {300, true, {500, 1200}}, {5000, true, {80, 500}}, {2000, false, {80, 2500}},
            {2000, true, {2500}},  // the covering pack is the last: nothing is read past the table
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.missing) + (c.paid ? " paid" : " never paid"));
        // Set before the store opens, because the packs are picked while it is being filled.
        model().currency.TotalBuyIAP(c.paid ? 1 : 0);
        StoreSmallController* store = GemStore(c.missing);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(Offered(store), c.offered);
        // The cells, then the more button and the close button pop in.
        EXPECT_EQ(store->lstObj.size(), c.offered.size() + 2);
        // Closes this store so that the next case reads the offers of its own.
        store->OnHide(true);
        Frame();
    }
    EXPECT_TRUE(StoreSmallController::PackRows({}, 10, true).empty());
}

TEST_F(ShortageStoresTest, TheShortageTextCountsOneGemApart) {
    for (const int missing : {1, 2}) {
        StoreSmallController* store = GemStore(missing);
        // The expected text goes through the same lookup as the game's, so this checks which term
        // is picked and the number put in it, not the wording.
        const char* term = missing > 1 ? "IAP/Gem_short2" : "IAP/Gem_short1";
        EXPECT_EQ(Text(store->txtContent),
                  game::I18nExtension::GetTextI18n(term, {{"0", std::to_string(missing)}}));
        store->OnHide(true);
        Frame();
    }
}

// The panel needs both a player of type IAA and a count of watched ads below the limit. With a
// limit of 3, a count of 2 shows it and 3 gives the last pack its place back.
TEST_F(ShortageStoresTest, APlayerWhoBuysNothingSeesTheAdPanelInPlaceOfTheLastCoinPack) {
    game::AdsFreeManager::limitAdsCoin = 3;
    // Taken from the loaded catalogue, since the fixture replaces the gem rows and leaves the coin
    // packs alone.
    const size_t packs = config().tableStore.PackCoin.size();
    struct Case {
        const char* name;
        game::TYPE_USER type;
        int adsWatched;
        bool panel;
    };
    for (const Case c : {Case{"buys nothing", game::TYPE_USER::IAA, 2, true},
                         Case{"buys nothing, limit reached", game::TYPE_USER::IAA, 3, false},
                         Case{"organic", game::TYPE_USER::ORGANIC, 0, false},
                         Case{"paying", game::TYPE_USER::IAP, 0, false}}) {
        SCOPED_TRACE(c.name);
        game::GameSetting::_typeUser = c.type;
        model().common.SetInt(game::AdsFreeManager::kUpgradeAdsCoinCount, c.adsWatched);
        StoreAISmallController* store = CoinStore(500, 200, nullptr);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->listSmallItem.size(), c.panel ? packs - 1 : packs);
        EXPECT_EQ(Shown(store->_watchads), c.panel);
        // The panel is not an entry of this list, so a shown panel makes the list one shorter.
        for (const auto& cell : store->listSmallItem)
            EXPECT_EQ(cell->GetComponent<game::StoreSmallItemController>()->itemType,
                      game::StoreItemBase::STORE_ITEM_TYPE::PACKCOIN);
        EXPECT_TRUE(Shown(store->objHeader2));
        EXPECT_FALSE(Shown(store->objHeader1));
        EXPECT_FALSE(Shown(store->objMore));
        store->OnHide(true);
        Frame();
    }
    // The limit is global state, so it is put back to zero for the tests that follow.
    game::AdsFreeManager::limitAdsCoin = 0;
}

TEST_F(ShortageStoresTest, AnAdThatCoversTheShortageLetsTheUpgradeCompleteForCoinsOnly) {
    Coins(300);
    Gems(10);
    int completed = 0;
    // The action captures `completed` by reference, which works because the store closes before
    // the test ends.
    StoreAISmallController* store = CoinStore(500, 200, [&] { ++completed; });
    game::CoinConvert* convert = store->coinConvert.Get();
    EXPECT_TRUE(Shown(convert->grPriceGem));
    EXPECT_EQ(Text(convert->txtGemConvert), "2");
    // The panel's ad pays 150 coins twice.
    for (int ad = 0; ad < 2; ++ad) {
        // Stands in for the ad: the coins are added by hand, then the event reports the same 150
        // to the open store.
        model().GetDataWorldmap(game::GameSetting::IDWorldMap).CurrentCoin(Coins() + 150);
        game::EventDispatcher::Instance().Dispatch(game::EventName::ResetUIConvert, std::any(150));
    }
    // 200 missing less two payments of 150 leaves -100. Once the shortage is covered, the gem
    // price gives way to the upgrade button, which shows the full price of 500.
    EXPECT_EQ(store->_insufficientCurrency, -100);
    EXPECT_TRUE(Shown(convert->grUpgrade));
    EXPECT_FALSE(Shown(convert->grPriceGem));
    EXPECT_EQ(Text(convert->txtCurrency), "500");
    convert->btnConvert->onClick.Emit();
    Frame();
    EXPECT_EQ(completed, 1);
    // 300 held plus 300 from ads less the price of 500 leaves 100, and the gems stay untouched.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(StoreAISmallController::Instance(), nullptr);
}

TEST_F(ShortageStoresTest, TheConversionTakesEveryCoinHeldAndItsGemsOrGoesToTheStore) {
    struct Case {
        int gems;
        bool converts;
    };
    // The price is 550 with 300 coins held, so 250 are missing, at a cost of 2 gems. Ten gems pay
    // for it, leaving 8 gems and no coins. One gem is too few, so nothing is taken, the action
    // does not run and the full store opens on tab 1.
    for (const Case c : {Case{10, true}, Case{1, false}}) {
        SCOPED_TRACE(c.gems);
        Coins(300);
        Gems(c.gems);
        int completed = 0;
        StoreAISmallController* store = CoinStore(550, 250, [&] { ++completed; });
        game::CoinConvert* convert = store->coinConvert.Get();
        EXPECT_EQ(Text(convert->txtCurrency), "250");
        convert->btnConvert->onClick.Emit();
        Frame();
        EXPECT_EQ(StoreAISmallController::Instance(), nullptr);
        EXPECT_EQ(completed, c.converts ? 1 : 0);
        EXPECT_EQ(Coins(), c.converts ? 0 : 300);
        EXPECT_EQ(Gems(), c.converts ? c.gems - 2 : c.gems);
        game::StoreController* full = game::StoreController::Instance();
        EXPECT_EQ(full != nullptr, !c.converts);
        // The full store is null after a successful conversion, so its view is checked and closed
        // only in the refused case.
        if (full) {
            EXPECT_TRUE(full->isShowFull);
            EXPECT_EQ(full->idCurrentTab, 1);
            full->isPlayAnim = false;
            full->OnHide(true);
            Frame();
        }
    }
}

}  // namespace
