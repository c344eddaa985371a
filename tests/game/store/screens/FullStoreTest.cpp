// The full store: which cells its full view builds and in which order, the offer cards' rules, the
// boost tab, tab taps held back by the pop-in, the coin tab's late scroll and the rows re-read after
// the first real-money purchase.
#include "engine/input/Input.h"
#include "engine/purchasing/ScriptedStore.h"
#include "engine/render/SpriteImages.h"
#include "engine/ui/Canvas.h"
#include "game/core/EventDispatcher.h"
#include "game/map/TopbarLayout.h"
#include "game/map/TopbarManager.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/UIRewardBox.h"
#include "game/popups/effects/RewardEffectItemController.h"
#include "game/services/OnesignalManager.h"
#include "game/store/AnimItemStore.h"
#include "game/store/IAPRewardController.h"
#include "game/store/StoreBigItemController.h"
#include "game/store/StoreBoostItem.h"
#include "game/store/StoreFreeGemItem.h"
#include "game/store/StoreHeartItemController.h"
#include "game/store/StoreItemBase.h"
#include "game/upgrade/DecorateController.h"
#include "tests/game/offers/OfferStates.h"
#include "tests/game/store/screens/StoreScreensTestKit.h"
#include "tests/support/FrameShot.h"

namespace {

using game::StoreController;
using storescreens::Row;

// Opens the real store screen over prepared offer states and store tables and inspects the cells
// it builds, their parents, the current tab and the scroll position. Offers and tables must be set
// before opening, since the cells are built from them then. Freshly built cells pop in, and while
// isPlayAnim is set the store ignores tab taps and its close button, so tests settle between taps.
// The last tests run a whole purchase, from the gem cell through the reward popups back to the
// store, and watch the top bar.
constexpr int kGem = static_cast<int>(game::REWARD_TYPE::GEM);

// Adds waiting for the pop-in, a check whether cells are still popping, and the purchase run
// shared by the last two tests.
class FullStoreTest : public storescreens::StoreScreensTest {
public:
    // Waits out the pop-in of whatever the last build started.
    void Settle() {
        // The bound of 600 frames keeps a pop-in that never ends from hanging the run, and the
        // instance is asked each time because the store may close meanwhile.
        for (int i = 0; i < 600 && StoreController::Instance() && StoreController::Instance()->isPlayAnim;
             ++i)
            Frame();
    }
    static bool AnyPopping(const std::vector<engine::Handle<engine::GameObject>>& cells) {
        for (const auto& cell : cells)
            if (auto* anim = cell ? cell->GetComponent<game::AnimItemStore>() : nullptr;
                anim && anim->Running())
                return true;
        return false;
    }
    void BuyAndClaim(bool overUpgrade);
};

// The small list holds gems and then coins, and the heart list holds hearts and then free gems;
// the big list opens with the offers and ends with the packs.
TEST_F(FullStoreTest, TheFullViewPlacesOffersPacksGemsCoinsAndHeartsInOrder) {
    struct Case {
        const char* name;
        bool holiday, greatDeals, newBeginning, starter, special, pickOne;
        int numPack;
        std::vector<std::string> offers;
    };
    // numPack counts some of the offer cards, not all: PickOne in the first case and SpecialOffer
    // in the second stand in the list without adding to it. The first case also turns on the
    // starter pack, which gives way to NewBeginning, and the special offer, which is left out at a
    // count of 3 but let in at 2.
    const std::vector<Case> cases = {
        {"three counted offers leave out the special offer",
         true,
         true,
         true,
         true,
         true,
         true,
         3,
         {"CyberMonday", "GreatDeals", "NewBeginning", "PickOne"}},
        {"two counted offers let it in",
         false,
         true,
         false,
         true,
         true,
         false,
         2,
         {"GreatDeals", "StartingPack", "SpecialOffer"}},
        {"no offer", false, false, false, false, false, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Outside hospital 1 a running special offer does not hold the starter pack back.
        game::GameSetting::IDHospital(2);
        offertest::NewBeginning(c.newBeginning);
        offertest::StarterPack(c.starter);
        offertest::SpecialOffer(c.special);
        offertest::CyberMonday(c.holiday);
        // Each offer table is cut to a single known row, so the expected card names do not depend
        // on the shipped configuration.
        config().tableStore.NewBeginning = {Row(1, "NewBeginning", kGem, 150)};
        config().tableStore.StarterPack = {Row(1, "StartingPack", kGem, 200)};
        config().tableStore.SpecialOffer = {Row(1, "SpecialOffer", kGem, 500)};
        if (c.greatDeals) offertest::GreatDeals(50);
        if (c.pickOne) offertest::PickOne(50);
        StoreController* store = OpenStore([](StoreController& s) { s.OpenStoreGems(); });
        ASSERT_NE(store, nullptr);
        // The regular packs follow the offers in table order, whatever offers are running, so with
        // no offer the list is the packs alone.
        std::vector<std::string> expected = c.offers;
        for (const auto& pack : config().tableStore.Pack) expected.push_back(pack.Name);
        EXPECT_EQ(Names(store->listBigItem), expected);
        EXPECT_EQ(store->numPack, c.numPack);
        std::vector<std::string> small;
        for (const auto* list : {&config().tableStore.Gem, &config().tableStore.Coin})
            for (const auto& row : *list) small.push_back(row.Name);
        EXPECT_EQ(Names(store->listSmallItem), small);
        // Both kinds share one list, so the index decides the group: the first cells, as many as
        // there are gem rows, sit under the gem group and the rest under the coin group.
        for (size_t i = 0; i < store->listSmallItem.size(); ++i)
            EXPECT_EQ(store->listSmallItem[i]->parent(),
                      i < config().tableStore.Gem.size() ? store->groupGem.Get() : store->groupCoin.Get());
        ASSERT_EQ(store->listHeartItem.size(),
                  config().tableStore.Heart.size() + config().tableStore.FreeGem.size());
        EXPECT_NE(store->listHeartItem.front()->GetComponent<game::StoreHeartItemController>(), nullptr);
        EXPECT_NE(store->listHeartItem.back()->GetComponent<game::StoreFreeGemItem>(), nullptr);
        EXPECT_EQ(store->idCurrentTab, 1);
        EXPECT_TRUE(store->isShowFull);

        // Without settling, the tap on the boost tab would be ignored and the rebuild would never
        // be tested. The final comparison also catches cards added twice or numPack counted on top
        // of its old value.
        Settle();
        store->OnClickBtnTab(2);  // the boost tab and back rebuilds the same cards
        Settle();
        store->OnClickBtnTab(1);
        EXPECT_EQ(Names(store->listBigItem), expected);
        EXPECT_EQ(store->numPack, c.numPack);
    }
}

// The card normally shows the row of the player's tier, here ID 2. The layout table can name
// another row for the store, here the copied one with ID 4.
TEST_F(FullStoreTest, TheGreatDealsCardTakesTheShopRowOfItsTierWhenTheLayoutAsks) {
    offertest::GreatDeals(50);
    game::StoreItemData shop = config().tableStore.GreatDeals[0];
    shop.ID = 4;
    config().tableStore.GreatDeals.push_back(shop);
    // One recorded purchase moves the player to the second tier, whose layout entry is at index 1
    // of the table.
    model().iap.SetInt("GreatDeals_purchased", 1);
    game::GreatDealsManager::data();  // tier 2, as the purchase's save chooses it
    auto& ab = config().tableGreatDealsABTest.datas;
    struct Case {
        int typeUI, idPackShop, expectedId;
    };
    // TypeUI 0 keeps the tier's own row; an unknown shop id falls back to it too.
    for (const Case c : {Case{0, 4, 2}, Case{1, 4, 4}, Case{1, 99, 2}}) {
        // Folds both inputs into one number for the failure message: the cases read 4, 104 and
        // 199.
        SCOPED_TRACE(c.typeUI * 100 + c.idPackShop);
        ab[1].TypeUI = c.typeUI;
        ab[1].IDPackShop = c.idPackShop;
        StoreController* store = OpenStore([](StoreController& s) { s.UpdateUIFull(false); });
        ASSERT_FALSE(store->listBigItem.empty());
        auto* card = store->listBigItem.front()->GetComponent<game::StoreBigItemController>();
        EXPECT_EQ(card->data.ID, c.expectedId);
        // The fixture is kept between cases, so the store is closed and a frame passes; the next
        // opening then builds its card from the changed layout entry.
        store->OnHide(true);
        Frame();
    }
}

// Checks what opening the store does outside itself: the shop-seen flag, the player tag, the map's
// walkers and the sorting of the close button.
TEST_F(FullStoreTest, OpenOverTheMapItMarksTheShopSeenStillsTheWalkersAndKeepsItsCloseOnTop) {
    // Both are static and outlive a test, so they are cleared first; otherwise an earlier test
    // could have set what is checked here.
    game::TopbarMapController::showShop = false;
    game::OnesignalManager::tags.clear();
    Level(30);
    auto* layer = engine::GameObject::Create("Decorate")->AddComponent<game::DecorateController>();
    auto* walkers = engine::GameObject::Create("Walkers", layer->gameObject());
    // The layer is made by hand rather than from a template, so its walkers group has to be
    // assigned before the store looks for it.
    layer->groupAnim = walkers;
    Frame();
    StoreController* store = OpenStore([](StoreController& s) { s.OpenStoreGems(); });
    ASSERT_NE(store, nullptr);
    Frame();
    EXPECT_TRUE(game::TopbarMapController::showShop);
    EXPECT_EQ(game::OnesignalManager::tags["User_IAP"], "UserIAP") << "a player past level 24 is tagged";
    EXPECT_FALSE(walkers->activeSelf()) << "the map's walkers stand still behind the store";
    auto* closeCanvas = store->btnClose->gameObject()->GetComponent<engine::Canvas>();
    auto* storeCanvas = store->gameObject()->GetComponentInParent<engine::Canvas>();
    ASSERT_TRUE(closeCanvas && storeCanvas);
    EXPECT_TRUE(closeCanvas->overrideSorting());
    // One above the store's own canvas is enough to keep the button over the cells, and
    // overrideSorting must be on for the order to count.
    EXPECT_EQ(closeCanvas->sortingOrder(), storeCanvas->sortingOrder() + 1);
    // Closing is ignored during the pop-in, so the walkers would stay hidden if the click came
    // earlier.
    Settle();
    store->OnClickBtnClose();
    EXPECT_TRUE(walkers->activeSelf());
}

TEST_F(FullStoreTest, TabTapsAndCloseWaitForThePopIn) {
    StoreController* store = OpenStore([](StoreController& s) { s.OpenTabBoost(); });
    // The test means nothing unless the pop-in is running, so it stops here if the store opened
    // without one.
    ASSERT_TRUE(store->isPlayAnim);
    EXPECT_TRUE(AnyPopping(store->listSmallItem));
    store->OnClickBtnTab(1);
    // The early tap is dropped and not remembered: tab 2 stays after it, and the later tap has to
    // be made anew.
    EXPECT_EQ(store->idCurrentTab, 2);
    EXPECT_FALSE(store->isShowFull);
    store->OnClickBtnClose();
    Frame();
    // A frame passes first, so a store that had been closed by the click would be gone by now.
    EXPECT_EQ(StoreController::Instance(), store);
    Settle();
    EXPECT_FALSE(store->isPlayAnim);
    store->OnClickBtnTab(1);
    EXPECT_EQ(store->idCurrentTab, 1);
    EXPECT_TRUE(store->isShowFull);
}

// Going from the boost tab to coins builds the full view, waits a moment and then scrolls, while
// going to gems switches at once and lets the cells pop in from the left end.
TEST_F(FullStoreTest, FromTheBoostTabCoinsScrollLateWithoutPopInAndGemsPopInAtTheStart) {
    StoreController* store = OpenStore([](StoreController& s) { s.OpenTabBoost(); });
    Settle();
    store->OnClickBtnTab(0);
    EXPECT_TRUE(store->isShowFull);
    EXPECT_FALSE(AnyPopping(store->listSmallItem));
    EXPECT_EQ(store->idCurrentTab, 2);  // not yet
    // Two waits bracket the delay: after 0.05 seconds the tab is still 2 and taps are blocked, and
    // after 0.15 in all the tab is 0 and the block is lifted. A change of the delay beyond these
    // bounds breaks the test.
    Wait(0.05f);
    EXPECT_EQ(store->idCurrentTab, 2);
    EXPECT_TRUE(store->isPlayAnim);
    Wait(0.1f);
    EXPECT_EQ(store->idCurrentTab, 0);
    EXPECT_FALSE(store->isPlayAnim);
    Wait(1.f);
    EXPECT_GT(store->scrollRect->horizontalNormalizedPosition(), 0.05f);

    store->OnClickBtnTab(2);
    Settle();
    store->OnClickBtnTab(1);
    EXPECT_EQ(store->idCurrentTab, 1);
    EXPECT_TRUE(AnyPopping(store->listSmallItem));
    Wait(1.f);
    EXPECT_NEAR(store->scrollRect->horizontalNormalizedPosition(), 0, 0.001f);
}

// The input goes through the real pointer events over the middle of a 1920 by 1080 screen, where
// cells lie, so it also shows that the cells do not swallow the wheel or the drag.
TEST_F(FullStoreTest, TheRowScrollsWithTheWheelAndWithADragOverTheCells) {
    StoreController* store = OpenStore([](StoreController& s) { s.UpdateUIFull(false); });
    Frame();
    engine::ScrollRect* view = store->scrollRect.Get();
    ASSERT_NEAR(view->horizontalNormalizedPosition(), 0, 0.001f);
    const engine::Vec2 centre{960, 540};
    engine::Input::PointerMove(centre);
    engine::Input::Scroll({0, 3});
    Frame();
    // The position after the wheel becomes the base for the drag, so the drag has to move the row
    // further by itself.
    const float wheeled = view->horizontalNormalizedPosition();
    EXPECT_GT(wheeled, 0.01f);
    engine::Input::PointerDown(centre);
    Frame();
    // Ten steps of 40 pixels move the pointer 400 to the left, from 960 to 560. Each step gets its
    // own frame, so the view sees a movement and not a single jump; dragging left raises the
    // scroll position.
    for (int step = 1; step <= 10; ++step) {
        engine::Input::PointerMove({centre.x - 40.f * step, centre.y});
        Frame();
    }
    engine::Input::PointerUp({centre.x - 400, centre.y});
    Frame();
    EXPECT_GT(view->horizontalNormalizedPosition(), wheeled + 0.01f);
}

TEST_F(FullStoreTest, TheBoostTabShowsTheBoostersByPositionAndSkipsPositionZero) {
    // Two boosters now hold position 2. Both must appear, side by side with Freeze first, so a
    // lookup that keeps one booster per position would fail here.
    game::ConnectDB::dictBooster.Find(7)->Pos = 2;   // Freeze shares RobotService's place
    game::ConnectDB::dictBooster.Find(12)->Pos = 0;  // CleanMachine off the tab
    StoreController* store = OpenStore([](StoreController& s) { s.OpenTabBoost(); });
    std::vector<std::string> shown;
    for (const auto& cell : store->listSmallItem)
        shown.push_back(cell->GetComponent<game::StoreBoostItem>()->itemData.Boost);
    // Six of the boosters remain: CleanMachine at position 0 is missing, and the others follow
    // their positions.
    EXPECT_EQ(shown, (std::vector<std::string>{"Freeze", "RobotService", "Rocket", "DoubleRevenue",
                                               "SuperMachine", "DoctorSkill"}));
    for (const auto& cell : store->listSmallItem) EXPECT_EQ(cell->parent(), store->groupBoost.Get());
    EXPECT_FALSE(Shown(store->groupGem));
    EXPECT_TRUE(Shown(store->groupBoost));
}

// After the first purchase the rows change with the spending tier. The store re-reads its cells in
// place, so the count stays and the same cell shows a larger amount under the same name.
TEST_F(FullStoreTest, TheFirstPurchaseReloadReReadsEveryCellFromTheNewTier) {
    StoreController* store = OpenStore([](StoreController& s) { s.UpdateUIFull(false); });
    const size_t cells = store->listSmallItem.size();
    // The pointer is kept across the reload on purpose: it stays usable because the cells are
    // given new data and are not rebuilt.
    auto* first = store->listSmallItem.front()->GetComponent<game::StoreItemBase>();
    ASSERT_EQ(first->data.Name, "Gem01");
    // The quantity is copied before the reload, since the cell's data is replaced by it.
    const int tier1 = first->data.Rewards[0].quantity;
    model().iap.TotalBuyIAP(60.f);  // above the top tier's threshold
    game::EventDispatcher::Instance().Dispatch(game::EventName::ReloadFisrtPurchase, std::any{});
    EXPECT_EQ(store->listSmallItem.size(), cells);
    EXPECT_EQ(first->data.Name, "Gem01");
    EXPECT_GT(first->data.Rewards[0].quantity, tier1);
    auto* pack = store->listBigItem.front()->GetComponent<game::StoreBigItemController>();
    EXPECT_EQ(pack->data.Name, config().tableStore.Pack.front().Name);
    // The table is read again after the event, so the card is compared with the new tier's rows
    // and not with the ones it was built from.
    EXPECT_EQ(pack->data.Rewards[0].quantity, config().tableStore.Pack.front().Rewards[0].quantity);
}

// The bought pack's reward closes over the store: the store keeps its own top bar (the full one,
// drawn over popups, covered its tabs and its close button), whether the upgrade screen waits
// unshown behind the map or the store was opened over it; the full bar comes back as the store
// closes over the upgrade screen.
void FullStoreTest::BuyAndClaim(bool overUpgrade) {
    // The wrapper has to be initialised before the gem cell can start a real-money purchase.
    Init();
    Level(30);
    engine::Destroy(topbar().gameObject());  // the real bar instead of the kit's stand-in
    Frame();
    game::TopbarManager::ShowTopbarMap(1);
    ASSERT_NE(game::TopbarManager::Bar(), nullptr);
    // The upgrade screen is prepared in both runs and shown only in one, because merely having it
    // waiting must not bring the full bar back over the store.
    opener().PreInitUpgrade(false);
    if (overUpgrade) opener().InitUIUpgrade();
    Frame();
    // The depth of the top bar's state stack before the store opens; after closing, the same depth
    // shows that each pushed state was popped.
    const std::size_t before = game::TopbarManager::States().size();
    StoreController* shop = OpenStore([](StoreController& s) { s.UpdateUIFull(false); });
    ASSERT_NE(shop, nullptr);
    Settle();
    // The layout is held by reference through the whole run, so the bar object has to survive the
    // store and the popups.
    auto& bar = *game::TopbarManager::Bar()->GetComponent<game::TopbarLayout>();
    EXPECT_FALSE(game::TopbarLayout::Shows(bar.groupHeart)) << "the store's own bar: coins and gems";
    auto* gems = shop->listSmallItem.front()->GetComponent<game::StoreItemBase>();
    store().OnNextPurchase(engine::ScriptedStore::Outcome::Complete());
    gems->OnClickBtnBuy();
    // The reward popup comes after the store's answer, so it is polled for up to 120 frames
    // instead of being expected after a fixed number. The waits further down work the same way,
    // with 600 frames for popups that have to animate away.
    for (int i = 0; i < 120 && !game::IAPRewardController::Instance(); ++i) Frame();
    ASSERT_NE(game::IAPRewardController::Instance(), nullptr);
    game::IAPRewardController::Instance()->OnClickBtnClaim();
    for (int i = 0; i < 600 && game::IAPRewardController::Instance(); ++i) Frame();
    ASSERT_EQ(game::IAPRewardController::Instance(), nullptr);
    // The first purchase's bonus box follows.
    for (int i = 0; i < 120 && !game::UIRewardBox::Instance(); ++i) Frame();
    // The bonus box is not required: its contents are checked and claimed only if it came within
    // the 120 frames.
    if (game::UIRewardBox* box = game::UIRewardBox::Instance()) {
        Wait(2);  // the gift opens into its cards
        EXPECT_FALSE(box->listRewardItem.empty());
        for (const auto& card : box->listRewardItem) {
            const engine::Sprite icon = card->imgReward->sprite();
            // An icon without an image would be drawn as a placeholder, so each card's sprite name
            // must lead to a loaded image.
            EXPECT_NE(engine::SpriteImages::Find(icon.name), nullptr) << "a placeholder tile: " << icon.name;
        }
        if (!overUpgrade) {
            testsupport::ShotNextFrame(
                "first-purchase-bonus", [] { Frame(); }, 1920, 1080);
        }
        box->OnClickBtnClaim();
    }
    for (int i = 0; i < 600 && game::UIRewardBox::Instance(); ++i) Frame();
    Frame();
    // Compares with the pointer from the start, so a store that was closed and opened again would
    // fail, not only one that is missing.
    ASSERT_EQ(StoreController::Instance(), shop) << "the full store stays open";
    testsupport::ShotNextFrame(
        overUpgrade ? "store-after-purchase-upgrade" : "store-after-purchase-map", [] { Frame(); }, 1920,
        1080);
    // The hidden heart group marks the store's own bar. Here it shows that closing the reward
    // popups returned to the store's bar and not to the full one beneath it.
    EXPECT_FALSE(game::TopbarLayout::Shows(bar.groupHeart)) << "the store's own bar again";
    Settle();
    shop->OnClickBtnClose();
    Wait(1);
    ASSERT_EQ(StoreController::Instance(), nullptr);
    // Checked after the store is gone, because the store's own bar state counts as pushed while it
    // is open.
    ASSERT_EQ(game::TopbarManager::States().size(), before) << "nothing left pushed";
    if (overUpgrade) {
        EXPECT_TRUE(game::TopbarLayout::Shows(bar.groupHeart)) << "the upgrade screen's full bar";
    }
}

// The upgrade screen is prepared but not shown, so the map lies directly under the store.
TEST_F(FullStoreTest, AfterAPurchaseOverTheMapTheStoreKeepsItsTopBar) { BuyAndClaim(false); }

// The upgrade screen is open under the store, so this run also checks that its full bar, hearts
// included, returns at the end.
TEST_F(FullStoreTest, AfterAPurchaseOverTheUpgradeScreenTheStoreKeepsItsTopBar) { BuyAndClaim(true); }

}  // namespace
