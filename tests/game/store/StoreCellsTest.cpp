// The store cells: the buy flow for gem-priced and real-money rows, the first-purchase doubling shown
// and granted, the spend totals after a purchase, price captions, and the big card's reward groups,
// countdown and purchased handling.
#include "engine/templates/Template.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/I18nExtension.h"
#include "game/offers/PickOneOfferManager.h"
#include "game/store/ConvertController.h"
#include "game/store/StoreBigItemController.h"
#include "game/store/StoreController.h"
#include "game/store/StoreSmallItemController.h"
#include "tests/game/offers/OfferStates.h"
#include "tests/game/store/StoreTestKit.h"

namespace {

using engine::GameObject;
using engine::ScriptedStore;
using game::GameRewardItem;
using game::REWARD_TYPE;
using game::StoreBigItemController;
using game::StoreItemData;
using game::StoreSmallItemController;
using Kind = game::StoreItemBase::STORE_ITEM_TYPE;

// Builds store cells from hand-made rows, presses their buy buttons and compares captions, wallet,
// totals and reported events. Row makes the data, Small and Big instantiate the cell under the
// popup canvas and bind the row to it, and the scripted store answers the real-money buys.
// Configuration and the next store outcome must be set before the cell is bound or pressed, since
// the result depends on them. Several tests loop over cases and restart the whole fixture by hand,
// so that purchase totals from one case do not reach the next.
constexpr int kCoin = static_cast<int>(REWARD_TYPE::COIN);
constexpr int kGem = static_cast<int>(REWARD_TYPE::GEM);
constexpr int kRocket = static_cast<int>(REWARD_TYPE::ROCKET);
constexpr int kHeartInfinity = static_cast<int>(REWARD_TYPE::INFINITY_HEART);
constexpr int kUsd = static_cast<int>(REWARD_TYPE::DOLA);

// The rewards go in twice, as parallel id and amount lists and as ready reward items, and both
// must describe the same pairs in the same order. An empty bundle is used for rows priced in gems,
// while real-money rows carry a bundle and leave priceGem at 0.
StoreItemData Row(const std::string& name, const std::string& bundle,
                  std::vector<std::pair<int, int>> rewards, int sale = 0, int priceGem = 0,
                  float price = 4.99f) {
    StoreItemData row;
    std::vector<int> ids, amounts;
    std::vector<GameRewardItem> items;
    for (auto [type, quantity] : rewards) {
        ids.push_back(type);
        amounts.push_back(quantity);
        items.push_back(GameRewardItem::CreateNew(type, quantity, 0));
    }
    row.Data(1, name, sale, priceGem, bundle, ids, amounts, price, 0, items);
    return row;
}

// Adds to the store fixture an initialised purchasing wrapper, a counter of first-purchase reload
// events and shortcuts for making cells and reading the wallet.
class StoreCellsTest : public storetest::StoreTest {
public:
    void SetUp() override {
        StoreTest::SetUp();
        // The case loops call SetUp again on the same object, so the member initialiser alone
        // would not clear the count.
        reloads = 0;
        Init();
        game::EventDispatcher::Instance().AddListener(
            game::EventName::ReloadFisrtPurchase,
            game::EventDispatcher::Handler(this, &StoreCellsTest::OnReload), 0);
    }
    void TearDown() override {
        // The listener points at this fixture, so it is removed before the base tears the world
        // down; the event and handler must match those given to AddListener.
        game::EventDispatcher::Instance().RemoveListener(
            game::EventName::ReloadFisrtPurchase,
            game::EventDispatcher::Handler(this, &StoreCellsTest::OnReload));
        StoreTest::TearDown();
    }
    game::GameConfigManager& config() { return *game::GameConfigManager::Instance(); }
    template <class T>
    T* Cell(const char* path) {
        // The frame passes before the caller binds a row, so Init works on a cell that has already
        // lived through one update. A missing template or a missing component both give null,
        // which Small and Big pass on without calling Init.
        GameObject* g = engine::Templates::Instantiate(path, opener().canvasObject());
        Frame();
        return g ? g->GetComponent<T>() : nullptr;
    }
    StoreSmallItemController* Small(const StoreItemData& row, Kind kind) {
        auto* cell = Cell<StoreSmallItemController>("Moulds/UI/Store/StoreSmallItem");
        if (cell) cell->Init(row, kind);
        return cell;
    }
    StoreBigItemController* Big(const StoreItemData& row) {
        auto* card = Cell<StoreBigItemController>("Moulds/UI/Store/StoreBigItem");
        if (card) card->Init(row, Kind::PACK);
        return card;
    }
    int Gems() { return model().currency.CurrentGem(); }
    int Coins() { return model().GetDataWorldmap(game::GameSetting::IDWorldMap).CurrentCoin(); }
    static std::string Text(const engine::Handle<engine::Text>& t) { return t ? t->text() : "<none>"; }
    // Reads the object's own active flag, not its parents'; a missing object counts as hidden.
    static bool Shown(const engine::Handle<engine::GameObject>& g) { return g && g->activeSelf(); }
    int reloads = 0;

private:
    void OnReload(game::EventName, std::any) { ++reloads; }
};

// Covers what the cell promises and what the purchase grants in one run, so the two cannot drift
// apart. A pack of 500 gems becomes 1000 only when the switch is on and the row has no discount.
TEST_F(StoreCellsTest, FirstPurchaseDoublesAGemPackWithoutADiscount) {
    struct Case {
        const char* name;
        int controlFirstPurchase, sale;
        int shown, granted;
    };
    for (const Case c :
         {Case{"first purchase, no discount", 1, 0, 1000, 1000}, Case{"with a discount", 1, 20, 500, 500},
          Case{"bonus switched off", 0, 0, 500, 500}}) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each case first closes that world and opens
        // a new one. Without this the second case would no longer be a first purchase.
        TearDown();
        SetUp();
        config().tableGameConfig.ControlFirstPurchase = c.controlFirstPurchase;
        const StoreItemData row = Row("Gem02", "hospital.gem02", {{kGem, 500}}, c.sale);
        StoreSmallItemController* cell = Small(row, Kind::GEM);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Text(cell->txtRewardQuantity), std::to_string(c.shown));
        // A shown amount other than 500 serves as the mark of a doubled case throughout the loop:
        // the old quantity is visible, the reload event fires once and the analytics flag is 1.
        EXPECT_EQ(Shown(cell->objGemOld), c.shown != 500);
        if (c.shown != 500) {
            EXPECT_EQ(Text(cell->txtPriceGemOld), "500");
        }
        const int gems = Gems();
        // The outcome is queued before the press, because the store takes it when the purchase
        // request arrives. The two frames after the press give the answer and the grant time to
        // come through.
        store().OnNextPurchase(ScriptedStore::Outcome::Complete());
        cell->btnBuy->Press();
        Frame();
        Frame();
        EXPECT_EQ(Gems(), gems + c.granted);
        // One counter holds the number of purchases and the two others hold money: after one buy
        // at 4.99 they read 1, 4.99 and 4.99.
        EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
        EXPECT_FLOAT_EQ(model().currency.TotalPurchases(), row.Price);
        EXPECT_FLOAT_EQ(game::GameSetting::TotalBuyIAP(), row.Price);
        EXPECT_EQ(reloads, c.shown != 500 ? 1 : 0);
        const auto success = game::AnalyticsRecorder::CallsOf("IAP_BUY_RESULT_SUCCESS");
        ASSERT_EQ(success.size(), 1u);
        // The first-purchase flag is expected as the last argument of the success event, so an
        // argument added after it would break this check.
        EXPECT_EQ(success[0].args.back(), std::string("FirstPurchase=") + (c.shown != 500 ? "1" : "0"));
        cell->Init(row, Kind::GEM);  // the rebuilt store after the purchase
        // Binding the same row again after the buy shows the plain 500 in every case, as the
        // doubling is used up.
        EXPECT_EQ(Text(cell->txtRewardQuantity), "500");
    }
}

// Unlike the gem packs, a coin pack with a 20 percent sale still doubles. With the switch on, 2000
// coins show and grant 4000 and the sale badge is hidden; with it off, 2000 stay 2000 and the
// badge shows.
TEST_F(StoreCellsTest, CoinPacksDoubleOnlyWithTheirSwitchWhateverTheirDiscount) {
    for (const int coinX2 : {1, 0}) {
        SCOPED_TRACE(coinX2);
        TearDown();
        SetUp();
        config().tableGameConfigABTest.Control_ABTest_CoinX2 = coinX2;
        const StoreItemData row = Row("PackCoin01", "hospital.coinpack01", {{kCoin, 2000}}, 20);
        StoreSmallItemController* cell = Small(row, Kind::PACKCOIN);
        EXPECT_EQ(Text(cell->txtRewardQuantity), coinX2 ? "4000" : "2000");
        EXPECT_EQ(Shown(cell->objSale), !coinX2);
        const int coins = Coins();
        store().OnNextPurchase(ScriptedStore::Outcome::Complete());
        cell->OnClickBtnBuy();
        Frame();
        Frame();
        EXPECT_EQ(Coins(), coins + (coinX2 ? 4000 : 2000));
        const auto click = game::AnalyticsRecorder::CallsOf("IAP_CLICK_BUY");
        ASSERT_EQ(click.size(), 1u);
        EXPECT_EQ(click[0].args[0], "Small_Store");
    }
}

// Each kind is bought for 30 gems, once with 20 held and once with 40. With 40 the row is paid,
// leaving 10, and the reward arrives; with 20 nothing changes in the wallet and the open store
// turns to its gem tab.
TEST_F(StoreCellsTest, GemPricedRowsTakeTheirGemsOrSendThePlayerForMore) {
    struct Case {
        Kind kind;
        int type, quantity;
    };
    for (const Case c : {Case{Kind::COIN, kCoin, 1000}, Case{Kind::BOOST, kRocket, 2}}) {
        SCOPED_TRACE(game::StoreItemBase::KindName(c.kind));
        for (const int gemsHeld : {20, 40}) {
            TearDown();
            SetUp();
            // The store must be open before the cell is pressed, since the shortage is answered by
            // the store's own instance changing its view and tab.
            opener().InitUIStore(nullptr, {}, nullptr, nullptr);
            Frame();
            // This local hides the fixture's store() accessor, which is why the scripted store is
            // reached through this-> below.
            game::StoreController* store = game::StoreController::Instance();
            ASSERT_NE(store, nullptr);
            model().currency.CurrentGem(gemsHeld);
            const int coins = Coins(), rockets = model().currency.Boost_Rocket();
            StoreSmallItemController* cell = Small(Row("Coin01", "", {{c.type, c.quantity}}, 0, 30), c.kind);
            cell->OnClickBtnBuy();
            Frame();
            const bool enough = gemsHeld >= 30;
            EXPECT_EQ(Gems(), enough ? gemsHeld - 30 : gemsHeld);
            // Coins and rockets are both checked for both kinds, so a reward paid into the wrong
            // balance is caught as well as a missing one.
            EXPECT_EQ(Coins(), coins + (enough && c.type == kCoin ? c.quantity : 0));
            EXPECT_EQ(model().currency.Boost_Rocket(),
                      rockets + (enough && c.type == kRocket ? c.quantity : 0));
            // Short of gems: the store shows its full view on the gem tab.
            EXPECT_EQ(store->idCurrentTab, enough ? -1 : 1);
            EXPECT_EQ(store->isShowFull, !enough);
            // A row priced in gems must never reach the platform store, whether or not the player
            // can pay.
            EXPECT_TRUE(this->store().requests().empty());
        }
    }
}

// The price is 20 and 5 gems are held, so the popup is asked for the missing 15, not for the whole
// price. The 5 gems stay until the player decides.
TEST_F(StoreCellsTest, ADollarRowShortOfGemsOpensTheConversionWithTheMissingGems) {
    model().currency.CurrentGem(5);
    StoreSmallItemController* cell = Small(Row("USD01", "", {{kUsd, 100}}, 0, 20), Kind::USD);
    cell->OnClickBtnBuy();
    Frame();
    auto* convert = dynamic_cast<game::ConvertController*>(Top());
    ASSERT_NE(convert, nullptr);
    EXPECT_EQ(convert->insufficientType, static_cast<int>(game::INSUFFICIENT_TYPE::GEM));
    EXPECT_EQ(convert->insufficientCurrency, 15);
    EXPECT_TRUE(convert->showAtShop);
    EXPECT_EQ(Gems(), 5);
}

TEST_F(StoreCellsTest, ARealMoneyBuyOfflineShowsThePurchaseWarningOnly) {
    StoreSmallItemController* cell = Small(Row("Gem01", "hospital.gem01", {{kGem, 80}}), Kind::GEM);
    // The connection drops only after the cell is bound, so the check under test is the one made
    // at the click.
    Offline();
    cell->OnClickBtnBuy();
    Frame();
    EXPECT_TRUE(store().requests().empty());
    ASSERT_NE(Warning(), nullptr);
    // The click event is not reported either: the offline check comes before the analytics call.
    EXPECT_EQ(Count("IAP_CLICK_BUY"), 0);
}

TEST_F(StoreCellsTest, ThePriceCaptionWaitsForThePricesAndFollowsTheirRefresh) {
    TearDown();
    SetUp();
    // SetUp has already initialised the wrapper, so the loaded flag and the price table are put
    // back by hand to the state before the prices arrive.
    game::GameSetting::isLoadIAPDone = false;
    game::GameSetting::localPriceDictionary.clear();
    StoreSmallItemController* cell = Small(Row("Gem01", "hospital.gem01", {{kGem, 80}}), Kind::GEM);
    EXPECT_EQ(Text(cell->txtPrice), game::I18nExtension::GetTextI18n("IAP/Buy"));
    game::GameSetting::localPriceDictionary["hospital.gem01"] = "$0.99";
    // The cell is not bound again here; the refresh event alone must replace the general buy
    // caption with the local price.
    game::EventManager::RaiseRefreshPriceIAP();
    EXPECT_EQ(Text(cell->txtPrice), "$0.99");
}

// Four rewards split into groups: gems and coins in the first, the rocket in the second, and the
// timed heart in a place of its own.
TEST_F(StoreCellsTest, TheBigCardGroupsItsRewardsAndShowsItsBadge) {
    const StoreItemData row = Row("Pack01", "hospital.pack01",
                                  {{kGem, 300}, {kCoin, 2000}, {kRocket, 1}, {kHeartInfinity, 3600}}, 25);
    StoreBigItemController* card = Big(row);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->lstReward1.size(), 2u);
    // The row names gems before coins and the list keeps that order, but on screen the coin stands
    // first, so the sibling indices run against the list.
    EXPECT_LT(card->lstReward1[1]->GetSiblingIndex(), card->lstReward1[0]->GetSiblingIndex());  // coin first
    EXPECT_EQ(card->lstReward2.size(), 1u);
    EXPECT_TRUE(Shown(card->rewardIH));
    EXPECT_TRUE(Shown(card->objSale));
    EXPECT_FALSE(Shown(card->objTime));
    card->Init(row, Kind::PACK);  // a rebuild replaces the reward objects
    // Destroyed reward objects leave the hierarchy by the end of a frame, so the child count is
    // read only after one has passed. Two children then prove that the old pair is gone, since
    // leftovers would make four.
    Frame();
    EXPECT_EQ(card->lstReward1.size(), 2u);
    EXPECT_EQ(card->groupReward1->childCount(), 2);
}

// The badge reads its sale or bonus percent; a pack with neither shows no "+0%".
TEST_F(StoreCellsTest, TheBigCardsBadgeShowsOnlyWithASaleOrABonus) {
    struct Case {
        int sale, bonus;
        bool badge;
    };
    for (const Case c : {Case{0, 0, false}, Case{25, 0, true}, Case{0, 10, true}}) {
        SCOPED_TRACE(std::to_string(c.sale) + "/" + std::to_string(c.bonus));
        StoreItemData row = Row("Pack01", "hospital.pack01", {{kGem, 300}, {kCoin, 2000}}, c.sale);
        row.Bonus = c.bonus;
        StoreBigItemController* card = Big(row);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Shown(card->objSale), c.badge);
    }
}

// A cleared timer (-1 here) and one that ends now both show the ended caption with no countdown
// running, while 125 seconds left keep it going. The time group itself stays visible in all three
// cases.
TEST_F(StoreCellsTest, ATimedCardWithNoTimeLeftEndsOnItsFirstTick) {
    struct Case {
        int timeLeft;
        bool ended;
    };
    for (const Case c : {Case{-1, true}, Case{0, true}, Case{125, false}}) {
        SCOPED_TRACE(c.timeLeft);
        offertest::OpenGates();
        if (c.timeLeft < 0)
            game::OfferTime::Clear("StarterPack_time");
        else
            offertest::EndIn("StarterPack_time", c.timeLeft);
        StoreItemData row = Row("StartingPack", "hospital.starterpack", {{kGem, 200}}, 50);
        // The row needs a Time of its own to count as a timed card; the time actually left comes
        // from the stored StarterPack_time.
        row.Time = 86400;
        StoreBigItemController* card = Big(row);
        EXPECT_TRUE(Shown(card->objTime));
        EXPECT_EQ(Text(card->txtCountdownTime) == game::I18nExtension::GetTextI18n("IAP/Ended"), c.ended);
        EXPECT_EQ(card->CountdownRunning(), !c.ended);
        // The fixture is not restarted between these cases, so the card is removed by hand and a
        // frame lets the removal finish.
        engine::Destroy(card->gameObject());
        Frame();
    }
}

// After the buy the offer pauses, and the card's survival depends on how long. With 30 the pause
// is below a minute and the card stays; with 3600 the offer hides and its card is destroyed.
TEST_F(StoreCellsTest, BuyingAnOfferCardKeepsItOnlyWhileTheOfferStillShows) {
    for (const bool stillShows : {true, false}) {
        SCOPED_TRACE(stillShows);
        offertest::PickOne(50);
        // The purchase pauses the offer; a pause under a whole minute does not hide it.
        offertest::Config().tableGameConfig.TimeShowPickOneAgain = stillShows ? 30.f : 3600.f;
        StoreBigItemController* card = Big(Row("PickOne", "hospital.zone04", {{kGem, 200}}, 50));
        // The handle turns empty when the object is destroyed, so it can be asked afterwards,
        // where the raw card pointer would dangle.
        engine::Handle<GameObject> object(card->gameObject());
        store().OnNextPurchase(ScriptedStore::Outcome::Complete());
        card->OnClickBtnBuy();
        Frame();
        Frame();
        EXPECT_EQ(model().iap.GetInt("BuyPickOneAll", 0), 1);
        EXPECT_EQ(static_cast<bool>(object), stillShows);
        if (object) engine::Destroy(object.Get());
        Frame();
    }
}

}  // namespace
