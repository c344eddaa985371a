// The best-offer card: which running offer it picks, the store pack it falls back on (doubled for a
// first purchase), its cells after a refresh, and its purchases on the out-of-lives popup, where the
// 30 minutes of unlimited lives it adds are its own and never written into the catalogue.
#include "engine/purchasing/ScriptedStore.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameUtils.h"
#include "game/levelend/LostHeartController.h"
#include "game/map/HeartController.h"
#include "game/offers/EventRacingIAPController.h"
#include "game/offers/StarterPackManager.h"
#include "tests/game/offers/OfferTestKit.h"
#include "tests/support/FrameShot.h"

namespace {

using engine::ScriptedStore;
using game::EventRacingIAPController;
using game::StoreItemData;
using offertest::kCoin;
using offertest::kGem;
using offertest::kRocket;
using offertest::Pack;

// The enum value as an int, the form in which the tests compare it with a reward's type.
constexpr int kHeart = static_cast<int>(game::REWARD_TYPE::INFINITY_HEART);

// Counts the active direct children only, so cells that are hidden and not destroyed do not count.
// An empty handle gives 0.
int Cells(const engine::Handle<engine::GameObject>& group) {
    int n = 0;
    for (int i = 0; group && i < group->childCount(); ++i)
        if (group->GetChild(i)->activeSelf()) ++n;
    return n;
}

// Reward and duration are fixed, so only sale and price can decide between two offers. Sale comes
// before price here, while Pack takes the price earlier and the sale last.
StoreItemData Offer(const char* bundle, int sale, float price) {
    return Pack("Offer", bundle, price, 3600, {{kGem, 10}}, 1, sale);
}

// Each rule is tested with the rules before it tied, so a wrong order of comparison changes the
// winner. In the last case "a" falls out with a sale of 20 against 40, and "c" then beats "b" with
// a price of 3 against 9.
TEST(FindBestOffer, SoonestEndThenLargestSaleThenLowestPriceThenCollectionOrder) {
    struct Case {
        const char* name;
        std::vector<StoreItemData> packs;
        // Runs parallel to `packs`: entry i is the time left of pack i. Zero and negative values
        // both mean that the offer is not running.
        std::vector<int> countdowns;
        const char* best;
    };
    const Case cases[] = {
        {"the soonest end wins whatever the sales", {Offer("a", 10, 1), Offer("b", 90, 1)}, {120, 3600}, "a"},
        {"equal ends: the larger sale", {Offer("a", 10, 1), Offer("b", 50, 5)}, {60, 60}, "b"},
        {"equal sales: the lower price", {Offer("a", 50, 5), Offer("b", 50, 2)}, {60, 60}, "b"},
        {"equal prices: the first collected", {Offer("a", 50, 2), Offer("b", 50, 2)}, {60, 60}, "a"},
        {"ended offers do not compete with running ones",
         {Offer("a", 90, 1), Offer("b", 10, 9)},
         {0, 500},
         "b"},
        {"none running: largest sale, then lowest price",
         {Offer("a", 20, 1), Offer("b", 40, 9), Offer("c", 40, 3)},
         {0, -1, 0},
         "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EventRacingIAPController::FindBestOffer(c.packs, c.countdowns).Bundle, c.best);
    }
}

// The fixture empties the five timed lists, so the card falls back on the one store pack unless a
// test adds a running offer. That pack has two currency rewards and one booster, which fill the
// card's two cell groups with 2 and 1 cells.
class BestOfferCardTest : public offertest::OfferTest {
public:
    void SetUp() override {
        OfferTest::SetUp();
        game::ConnectDB::LoadBoostData();
        Init();
        // No timed offer runs: their lists are empty.
        for (auto* list : {&catalogue().StarterPack, &catalogue().SpecialOffer, &catalogue().PickOne,
                           &catalogue().GreatDeals, &catalogue().NewBeginning})
            list->clear();
        catalogue().Pack = {
            Pack("Pack01", "hospital.pack01", 4.99f, 0, {{kGem, 300}, {kCoin, 2000}, {kRocket, 1}}, 1, 0)};
        offertest::Config().tableGameConfig.ControlFirstPurchase = 1;
        offertest::Config().tableGameConfig.ControlOnePurchaseOnly = 0;
    }
    // The host object is created inactive and the card is attached to it before a frame runs, so
    // callers get a card that has had its first update. `after` is handed on as the action that
    // follows a purchase.
    EventRacingIAPController* Host(std::function<void()> after = nullptr) {
        host = engine::GameObject::Create("Host", opener().canvasObject());
        host->SetActive(false);
        EventRacingIAPController* card = EventRacingIAPController::Host(host, "DailyBonus", std::move(after));
        Frame();
        return card;
    }
    void Buy(EventRacingIAPController* card) {
        // The outcome has to be queued before the press, because the purchase takes the next
        // scripted answer. The wait then gives it time to come back to the card.
        store().OnNextPurchase(ScriptedStore::Outcome::Complete());
        card->btnBuy->Press();
        Wait(0.2f);
    }
    engine::GameObject* host = nullptr;
};

// Follows one player from non-payer to payer. The first purchase is doubled in the display and in
// the grant: 2000 coins read 4000, and 300 gems pay out 600. It also raises the purchase total to
// 1, which ends the doubling for the refilled card.
TEST_F(BestOfferCardTest, WithNoOfferTheStorePackShowsAndSellsDoubledToANonPayer) {
    EventRacingIAPController* card = Host();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isStore);
    EXPECT_EQ(card->data.Bundle, "hospital.pack01");
    EXPECT_TRUE(card->objX2->activeSelf());
    EXPECT_EQ(card->txtCoinGem->text(),
              game::GameUtils::GetRewardQuantityFormat(game::REWARD_TYPE::COIN, 4000))
        << "the last coin-or-gem cell written (the coins) reads twice the row";
    EXPECT_EQ(Cells(card->groupReward1), 2);
    EXPECT_EQ(Cells(card->groupReward2), 1);
    EXPECT_FALSE(card->rewardIH->activeSelf()) << "no unlimited lives off the out-of-lives popup";

    const int gems = model().currency.CurrentGem();
    Buy(card);
    EXPECT_EQ(model().currency.CurrentGem(), gems + 600);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
    offertest::ClaimRewards([this](float s) { Wait(s); });
    // The card refilled itself: a payer now sees the plain amounts, and one set of cells.
    EXPECT_FALSE(card->objX2->activeSelf());
    EXPECT_EQ(Cells(card->groupReward1), 2);
    EXPECT_EQ(Cells(card->groupReward2), 1);
    // Refilling must replace the cells and not add to them. If each refresh appended, the first
    // group would grow from 2 cells to 4 and then 6.
    card->RefreshPack();
    card->RefreshPack();
    EXPECT_EQ(Cells(card->groupReward1), 2);
    EXPECT_EQ(Cells(card->groupReward2), 1);
}

TEST_F(BestOfferCardTest, ARunningOfferIsShownAndItsOwnerGrantsIt) {
    offertest::OpenGates();
    catalogue().StarterPack = {
        Pack("StartingPack", "hospital.starterpack01", 2.99f, 3600, {{kGem, 200}, {kRocket, 2}})};
    // More than a check: asking for the button arms the starter pack's period, and the card picks
    // among offers that are running.
    ASSERT_TRUE(game::StarterPackManager::CanShowButton());
    int after = 0;
    EventRacingIAPController* card = Host([&] { ++after; });
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isStore);
    EXPECT_EQ(card->data.Bundle, "hospital.starterpack01");
    EXPECT_TRUE(card->CountdownRunning());
    EXPECT_EQ(card->txtTimeCountdown->text(),
              game::GameUtils::GetTimeStringUIMap(game::StarterPackManager::GetTimeCountDown()));
    Buy(card);
    EXPECT_EQ(Int("StarterPack_purchased"), 1) << "the owner marks its offer bought";
    EXPECT_EQ(after, 1) << "the host's action runs";
}

// The card works on its own copy of the row. The copy ends with an added unlimited-lives reward,
// while the catalogue row must keep its two rewards when the card is shown, after the purchase and
// after the claim; otherwise every later sale of that pack would bring lives too.
TEST_F(BestOfferCardTest, OnTheOutOfLivesPopupTheAddedLivesAreTheCardsOwnAndNeverTheCatalogues) {
    offertest::OpenGates();
    catalogue().StarterPack = {
        Pack("StartingPack", "hospital.starterpack01", 2.99f, 3600, {{kGem, 200}, {kRocket, 2}})};
    ASSERT_TRUE(game::StarterPackManager::CanShowButton());
    game::HeartController::SetNumHeart(0);
    opener().InitUILostHeart();
    Frame();
    Frame();
    game::LostHeartController* popup = game::LostHeartController::Instance();
    ASSERT_NE(popup, nullptr);
    auto* card = popup->iapController->GetComponentInChildren<EventRacingIAPController>();
    ASSERT_NE(card, nullptr) << "the popup hosts the card";
    EXPECT_TRUE(popup->iapController->activeSelf());
    EXPECT_TRUE(card->rewardIH->activeSelf());
    EXPECT_EQ(card->data.Rewards.back().type, kHeart);
    testsupport::ShotNextFrame(
        "piggy_card_lostheart", [] { Frame(); }, 1920, 1080);
    EXPECT_EQ(catalogue().StarterPack[0].Rewards.size(), 2u) << "the catalogue row stays as it is";

    // Taken before the purchase, since the check below is on the gain and not on the total.
    const int infinity = game::HeartController::GetTotalTimeRemainInfinity();
    Buy(card);
    EXPECT_EQ(Int("StarterPack_purchased"), 1);
    EXPECT_EQ(catalogue().StarterPack[0].Rewards.size(), 2u);
    offertest::ClaimRewards([this](float s) { Wait(s); });
    // Thirty minutes are 1800 seconds; the 10 seconds less allow for the time that runs while the
    // rewards are claimed.
    EXPECT_GE(game::HeartController::GetTotalTimeRemainInfinity(), infinity + 1790)
        << "the card granted 30 minutes";
    EXPECT_EQ(game::LostHeartController::Instance(), nullptr) << "a purchase closes the popup";

    // The same pack bought elsewhere brings no lives: the row never carried them.
    EXPECT_EQ(catalogue().StarterPack[0].Rewards.size(), 2u);
    // The size alone would miss a reward that had been swapped for lives, so the types are checked
    // as well.
    for (const auto& reward : catalogue().StarterPack[0].Rewards) EXPECT_NE(reward.type, kHeart);
}

// With no timed offer and no store pack there is nothing to sell. The card still exists, but with
// empty data and its object switched off.
TEST_F(BestOfferCardTest, AShortPackListHidesTheCardAndGrantsNothing) {
    catalogue().Pack.clear();
    EventRacingIAPController* card = Host();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->data.Bundle.empty());
    EXPECT_FALSE(card->gameObject()->activeSelf());
    // Pressed directly although the card is hidden: an empty pack must not reach the store even
    // then.
    card->btnBuy->Press();
    Wait(0.2f);
    EXPECT_TRUE(store().requests().empty());
}

}  // namespace
