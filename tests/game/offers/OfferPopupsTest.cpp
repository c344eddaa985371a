// Each offer popup shows its own row: header, sale, price, and every reward in the place its layout
// gives it (cells copied from the templates, or the fixed coin and gem texts).
#include <functional>

#include "game/core/I18nExtension.h"
#include "game/offers/DontGiveUpController.h"
#include "game/offers/NeverGiveUpController.h"
#include "game/offers/NewBeginningController.h"
#include "game/offers/NoAdsController.h"
#include "game/offers/SpecialOfferController.h"
#include "game/offers/StarterPackController.h"
#include "tests/game/offers/OfferTestKit.h"
#include "tests/support/FrameShot.h"

namespace {

using offertest::kCoin;
using offertest::kGem;
using offertest::kRocket;
using offertest::Pack;

// Active copies under a group (its template stays inactive elsewhere).
int Cells(const engine::Handle<engine::GameObject>& group) {
    // A missing group gives 0, because the loop tests the handle before it asks for children.
    // Inactive children are skipped, so a template inside a group would not be counted either.
    int n = 0;
    for (int i = 0; group && i < group->childCount(); ++i)
        if (group->GetChild(i)->activeSelf()) ++n;
    return n;
}

// Each catalogue list is cut down to one known row, so the text and cell counts below can be
// worked out from SetUp alone.
class OfferPopupsTest : public offertest::OfferTest {
public:
    void SetUp() override {
        OfferTest::SetUp();
        // Initializes the store first, so that the popups find loaded prices and not the
        // placeholder.
        Init();
        // Coins and gems share one place and the rocket has another, which is why most popups
        // below show 2 cells in the first group and 1 in the second.
        const std::vector<std::pair<int, int>> rewards{{kGem, 200}, {kCoin, 3000}, {kRocket, 2}};
        catalogue().StarterPack = {Pack("StartingPack", "hospital.starterpack01", 2.99f, 3600, rewards)};
        catalogue().NewBeginning = {Pack("NewBeginning", "hospital.newbeginning01", 1.99f, 3600, rewards)};
        catalogue().SpecialOffer = {Pack("SpecialOffer", "hospital.specialoffer01", 4.99f, 3600, rewards)};
        catalogue().NeverGiveUp = {Pack("NeverGiveUp", "hospital.nevergiveup01", 2.99f, 3600, rewards)};
        // This pack holds gems alone, so any coins or boosters in its popup must come from the
        // lose table.
        catalogue().DontGiveUp = {Pack("DontGiveUp", "hospital.dontgiveup01", 1.99f, 3600, {{kGem, 100}})};
        auto& lose = offertest::Config().tableRewardDontGiveUp.datas;
        // Six empty rows, of which only the first gets rewards. That row is the one used here, as
        // the 700 coins below show.
        lose.assign(6, {});
        lose[0].Rewards = {game::GameRewardItem::CreateNew(kCoin, 700, 0),
                           game::GameRewardItem::CreateNew(kRocket, 1, 0)};
    }
    // Opens a popup, lets it show, and keeps a picture of it.
    void Show(const char* name, const std::function<void()>& open) {
        open();
        // One frame lets the popup fill itself before the picture is taken, and the capture then
        // runs a further frame.
        Frame();
        testsupport::ShotNextFrame(
            name, [] { Frame(); }, 1920, 1080);
    }
};

// The popups are opened one after another without being closed. Each has its own Instance(), so
// the earlier ones do not disturb the checks.
TEST_F(OfferPopupsTest, EachPopupPlacesItsRowsRewardsWhereItsLayoutSays) {
    Show("starter", [this] { opener().InitUIStarterPack(); });
    auto* starter = game::StarterPackController::Instance();
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(Cells(starter->groupReward1), 2);
    EXPECT_EQ(Cells(starter->groupReward2), 1);
    EXPECT_EQ(starter->txtHeader->text(), "Starter Pack -50%");
    EXPECT_EQ(starter->txtPrice->text(), game::GameSetting::getIAPPriceText("hospital.starterpack01"));
    EXPECT_EQ(starter->txtSale->text(), "-50%");

    Show("newbeginning", [this] { opener().InitUINewBeginning(); });
    auto* fresh = game::NewBeginningController::Instance();
    ASSERT_NE(fresh, nullptr);
    // This layout writes coins and gems into fixed texts, so the rocket alone becomes a copied
    // cell.
    EXPECT_EQ(fresh->txtCoin->text(), "3000");
    EXPECT_EQ(fresh->txtGem->text(), "200");
    EXPECT_EQ(Cells(fresh->groupReward2), 1);

    Show("special", [this] { opener().InitUISpecialOffer(); });
    auto* special = game::SpecialOfferController::Instance();
    ASSERT_NE(special, nullptr);
    // The same three rewards as in the starter pack, split the same way: coins and gems first, the
    // rocket apart.
    EXPECT_EQ(Cells(special->groupReward1), 2);
    EXPECT_EQ(Cells(special->groupReward2), 1);

    Show("nevergiveup", [this] { opener().InitUINeverGiveUp(); });
    auto* never = game::NeverGiveUpController::Instance();
    ASSERT_NE(never, nullptr);
    EXPECT_EQ(never->txtHeader->text(), "NEVER GIVE UP");
    EXPECT_EQ(Cells(never->groupReward1), 2);
    EXPECT_EQ(Cells(never->groupReward2), 1);

    Show("dontgiveup", [this] { opener().InitUIDontGiveUp(); });
    auto* dont = game::DontGiveUpController::Instance();
    ASSERT_NE(dont, nullptr);
    // The pack itself has no coins, so 700 can come only from the lose table.
    EXPECT_EQ(dont->txtCoin->text(), "700") << "the lose-kind coins";
    EXPECT_EQ(Cells(dont->contentBoost), 1);
    // The pack for sale joins both sources: one gem reward from the catalogue and two rewards from
    // the lose table.
    EXPECT_EQ(dont->pack().size(), 3u);

    // The no-ads offer waits for a first interstitial, so one is counted before its popup opens.
    game::GameSetting::countAdsInter = 1;
    Show("noads", [this] { opener().InitUINoAds(); });
    auto* noAds = game::NoAdsController::Instance();
    ASSERT_NE(noAds, nullptr);
    EXPECT_EQ(noAds->numshowNoAds, 1);
    int cards = 0;
    // Looks the cards up by component, so the check does not depend on their names or their place
    // in the popup. Each card must show the price of its own product.
    for (auto* card : noAds->gameObject()->GetComponentsInChildren<game::NoAdsItem>()) {
        ++cards;
        EXPECT_FALSE(card->data.Bundle.empty());
        EXPECT_EQ(card->txtPrice->text(), game::GameSetting::getIAPPriceText(card->data.Bundle));
    }
    // Without this count the loop would pass even if no card was found.
    EXPECT_EQ(cards, 2);
}

}  // namespace
