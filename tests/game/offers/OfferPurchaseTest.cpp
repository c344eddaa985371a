// The purchase path every offer popup shares, against the scripted store: what each outcome grants,
// counts and shows; the popup's hide callback handed on through the reward popup and the first-purchase
// box, run once; purchases that complete after the popup closed or after a restart.
#include "engine/purchasing/ScriptedStore.h"
#include "game/core/ConnectDB.h"
#include "game/offers/DontGiveUpController.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/offers/StarterPackController.h"
#include "game/offers/StarterPackManager.h"
#include "game/popups/UIRewardBox.h"
#include "game/store/IAPRewardController.h"
#include "tests/game/offers/OfferTestKit.h"

namespace {

using engine::PurchaseFailureReason;
using engine::ScriptedStore;
using game::GameSetting;
using game::StarterPackController;
using game::StarterPackManager;
using offertest::Pack;

constexpr const char* kStarter1 = "hospital.starterpack01";
constexpr const char* kStarter2 = "hospital.starterpack02";

// Each test scripts the store's answer, presses the popup's button and then reads the model.
// chainSteps stands for the map's chain of popups, which must go on exactly once for each popup
// opened.
class OfferPurchaseTest : public offertest::OfferTest {
public:
    void SetUp() override {
        OfferTest::SetUp();
        game::ConnectDB::LoadBoostData();
        offertest::OpenGates();
        // The first row is sold while little has been spent, the second after five dollars. 200
        // gems against 450 tell which of them was granted.
        catalogue().StarterPack = {
            Pack("StartingPack", kStarter1, 2.99f, 3600, {{offertest::kGem, 200}, {offertest::kCoin, 3000}}),
            Pack("StartingPack", kStarter2, 4.99f, 3600, {{offertest::kGem, 450}}, 2)};
        auto& table = offertest::Config().tableGameConfig;
        table.ControlOnePurchaseOnly = 1;
        // The two lists are read side by side: 10 gems, 20 coins, 1 rocket and 5 more gems. Gems
        // appear twice, so the bonus adds 15 of them in all.
        table.rewardsFirstPurchaseID = {offertest::kGem, offertest::kCoin, offertest::kRocket,
                                        offertest::kGem};
        table.rewardsFirstPurchaseReward = {10, 20, 1, 5};
        // Arms the offer's period, which the popups opened later rely on.
        ASSERT_TRUE(StarterPackManager::CanShowButton());
    }
    // Opens the popup as the map's chain does, counting its hide callback.
    StarterPackController* Open() {
        // The hide callback does nothing but count, so a callback run twice shows as 2.
        opener().InitUIStarterPack(nullptr, {}, nullptr, [this] { ++chainSteps; });
        Frame();
        return StarterPackController::Instance();
    }
    // Claims whatever reward popup or box is up until none is.
    void CloseRewards() {
        offertest::ClaimRewards([this](float seconds) { Wait(seconds); });
    }
    int gems() { return model().currency.CurrentGem(); }
    // SetUp does not clear this, so a test that opens several popups in a row sets it back itself
    // where it matters.
    int chainSteps = 0;
};

TEST_F(OfferPurchaseTest, EachOutcomeOfTheStoreGrantsCountsOrWarnsAsAPlayerExpects) {
    struct Case {
        const char* name;
        bool online, pricesLoaded;
        ScriptedStore::Outcome outcome;
        bool granted, warning, asked;
    };
    // Cancelling is the player's own choice and brings no warning, a declined payment does. The
    // last two cases are stopped before the store is asked, although it would have answered with
    // success.
    const Case cases[] = {
        {"success", true, true, ScriptedStore::Outcome::Complete(), true, false, true},
        {"cancelled", true, true, ScriptedStore::Outcome::Fail(PurchaseFailureReason::UserCancelled), false,
         false, true},
        {"declined", true, true, ScriptedStore::Outcome::Fail(PurchaseFailureReason::PaymentDeclined), false,
         true, true},
        {"offline", false, true, ScriptedStore::Outcome::Complete(), false, true, false},
        {"prices not loaded", true, false, ScriptedStore::Outcome::Complete(), false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Leaving out Init is what makes the prices missing.
        if (c.pricesLoaded) Init();
        // Goes offline after the prices have loaded, so the connection is the one thing wrong in
        // that case.
        if (!c.online) Offline();
        const int before = gems();
        StarterPackController* popup = Open();
        ASSERT_NE(popup, nullptr);
        // Set for the refused cases too: a request that got through would complete and show up in
        // the gems.
        store().OnNextPurchase(c.outcome);
        popup->btnBuy->Press();
        Wait(0.2f);
        EXPECT_EQ(store().requests().size(), c.asked ? 1u : 0u);
        EXPECT_EQ(gems(), before + (c.granted ? 200 : 0));
        EXPECT_EQ(model().currency.TotalBuyIAP(), c.granted ? 1 : 0);
        // The count and the sums are kept apart: one purchase of 2.99 gives 1 in the count and
        // 2.99 in both sums.
        EXPECT_FLOAT_EQ(model().currency.TotalPurchases(), c.granted ? 2.99f : 0.f);
        EXPECT_FLOAT_EQ(GameSetting::TotalBuyIAP(), c.granted ? 2.99f : 0.f);
        EXPECT_EQ(Int("StarterPack_purchased"), c.granted ? 1 : 0);
        EXPECT_EQ(Warning() != nullptr, c.warning);
        EXPECT_EQ(StarterPackController::Instance() != nullptr, !c.granted)
            << "a failed buy leaves the popup open";
        // For a granted purchase the popup is already closed here, but its callback has been
        // handed on to the reward popup.
        EXPECT_EQ(chainSteps, 0) << "the chain waits for the reward popup";
        const auto clicks = game::AnalyticsRecorder::CallsOf("IAP_CLICK_BUY");
        // The click is recorded whenever the player is online, even if the prices are missing and
        // no request is sent.
        ASSERT_EQ(clicks.size(), c.online ? 1u : 0u);
        if (c.online) {
            // The event carries this exact spelling, so the check has to use it as well.
            EXPECT_EQ(clicks[0].args[0], "StaterPack");
        }
    }
}

// The callback passes through three hands on a first purchase: offer popup, reward popup, bonus
// box. It may run only when the last of them closes.
TEST_F(OfferPurchaseTest, TheChainGoesOnOnceAfterTheRewardPopupAndTheFirstPurchaseBox) {
    Init();
    store().OnNextPurchase(ScriptedStore::Outcome::Complete());
    Open()->btnBuy->Press();
    Wait(0.2f);
    ASSERT_NE(game::IAPRewardController::Instance(), nullptr);
    Wait(1.1f);
    game::IAPRewardController::Instance()->btnClaim->Press();
    // The box takes some time to appear, so the loop runs frame by frame up to a limit and the
    // assert after it reports a box that never came.
    for (int i = 0; i < 600 && !game::UIRewardBox::Instance(); ++i) Frame();
    ASSERT_NE(game::UIRewardBox::Instance(), nullptr) << "the first purchase brings the bonus box";
    EXPECT_EQ(chainSteps, 0);
    EXPECT_EQ(Int("No_ads"), 1) << "the bonus removes ads";
    CloseRewards();
    EXPECT_EQ(chainSteps, 1);

    // A second purchase (the next offer period) has no box.
    StarterPackManager::ResetData();
    ASSERT_TRUE(StarterPackManager::CanShowButton());
    chainSteps = 0;
    store().OnNextPurchase(ScriptedStore::Outcome::Complete());
    Open()->btnBuy->Press();
    Wait(0.2f);
    ASSERT_NE(game::IAPRewardController::Instance(), nullptr);
    Wait(1.1f);
    game::IAPRewardController::Instance()->btnClaim->Press();
    // Looks for the box in each frame, so one that appeared only briefly would be caught as well.
    for (int i = 0; i < 400 && chainSteps == 0; ++i) {
        Frame();
        EXPECT_EQ(game::UIRewardBox::Instance(), nullptr);
    }
    EXPECT_EQ(chainSteps, 1);
    CloseRewards();
    // Nothing that is still open may run the callback a second time.
    EXPECT_EQ(chainSteps, 1);
}

TEST_F(OfferPurchaseTest, CrossingFiveDollarsChangesTheNextAnswerNotTheOpenPopup) {
    Init();
    StarterPackController* popup = Open();
    ASSERT_EQ(popup->data.Bundle, kStarter1);
    // The total passes five dollars while the popup is open, so the manager already answers with
    // the second row.
    GameSetting::TotalBuyIAP(6);  // a store purchase meanwhile
    EXPECT_EQ(StarterPackManager::data().Bundle, kStarter2);
    // The popup keeps the row it was opened with, so the price the player sees and the product
    // requested stay the same.
    EXPECT_EQ(popup->data.Bundle, kStarter1);
    const int before = gems();
    store().OnNextPurchase(ScriptedStore::Outcome::Complete());
    popup->btnBuy->Press();
    Wait(0.2f);
    EXPECT_EQ(store().requests(), std::vector<std::string>{kStarter1});
    // Granting by the manager's current answer would have given 450.
    EXPECT_EQ(gems(), before + 200) << "what was bought is granted";
}

TEST_F(OfferPurchaseTest, APurchaseCompletingAfterThePopupClosedIsGrantedOnceAndRunsNoCallbackTwice) {
    Init();
    // The store accepts the request but gives no result until Complete is called.
    store().OnNextPurchase(ScriptedStore::Outcome::Deferred());
    StarterPackController* popup = Open();
    popup->btnBuy->Press();
    Wait(0.6f);  // the close button takes taps once the popup has shown
    popup->btnClose->Press();
    Wait(1);
    EXPECT_EQ(StarterPackController::Instance(), nullptr);
    // The popup closes with its purchase still pending, so the callback runs now and is used up.
    EXPECT_EQ(chainSteps, 1) << "closing runs the chain";
    const int before = gems();
    // No offer popup exists at this point, so the grant cannot depend on one.
    store().Complete(kStarter1);
    Wait(0.2f);
    EXPECT_EQ(gems(), before + 200);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
    EXPECT_EQ(Int("StarterPack_purchased"), 1);
    CloseRewards();
    // Closing the reward popup of the late purchase must not run the callback again.
    EXPECT_EQ(chainSteps, 1);
}

TEST_F(OfferPurchaseTest, AStarterPackDeliveredAtStartUpIsGrantedOnceAndClosesTheOffer) {
    const int before = gems();
    // Queued before Init, like a purchase that was paid for but not finished before a restart.
    store().DeliverAtStart(kStarter1);
    Init();
    Wait(0.2f);
    EXPECT_EQ(gems(), before + 200);
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
    EXPECT_EQ(Int("StarterPack_purchased"), 1);
    EXPECT_FALSE(StarterPackManager::CanShowButton());
    // Consuming it exactly once tells the store that the purchase was handled; otherwise it could
    // be delivered again.
    EXPECT_EQ(store().consumed(), std::vector<std::string>{kStarter1});
    CloseRewards();
    // 200 from the pack and 10 + 5 from the bonus make 215.
    EXPECT_EQ(gems(), before + 200 + 10 + 5) << "the first-purchase bonus comes once as well";
}

TEST_F(OfferPurchaseTest, DontGiveUpPopupsSellTheirOwnPackAndLeaveTheCatalogueRowAsLoaded) {
    Init();
    catalogue().DontGiveUp = {
        Pack("DontGiveUp", "hospital.dontgiveup01", 1.99f, 3600, {{offertest::kGem, 100}})};
    auto& rewards = offertest::Config().tableRewardDontGiveUp.datas;
    rewards.assign(6, {});
    // typeLose counts from 1 and the rows from 0, so a typeLose of 6 reads row 5.
    rewards[5].Rewards = {game::GameRewardItem::CreateNew(offertest::kGem, 15, 0)};
    game::DontGiveUpManager::typeLose = 6;
    const std::vector<game::GameRewardItem> loaded = catalogue().DontGiveUp[0].Rewards;
    // Opens twice on purpose. If the lose rewards were added to the catalogue row itself, the
    // second popup would hold three rewards instead of two.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        opener().InitUIDontGiveUp();
        Frame();
        game::DontGiveUpController* popup = game::DontGiveUpController::Instance();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->pack().size(), 2u);
        EXPECT_EQ(popup->pack()[1].quantity, 15);
        // The pack's own 100 gems are part of the sale but not of this text.
        EXPECT_EQ(popup->txtGem->text(), "15") << "only the lose-kind rewards are drawn";
        EXPECT_EQ(catalogue().DontGiveUp[0].Rewards.size(), loaded.size());
        Wait(0.6f);
        popup->btnClose->Press();
        Wait(1);
    }
    const int before = gems();
    opener().InitUIDontGiveUp();
    Frame();
    store().OnNextPurchase(ScriptedStore::Outcome::Complete());
    game::DontGiveUpController::Instance()->btnBuy->Press();
    Wait(0.2f);
    // The purchase grants what the popup held, 100 gems from the pack and 15 from the lose row,
    // even though the catalogue row lists only the first.
    EXPECT_EQ(gems(), before + 100 + 15);
    EXPECT_EQ(catalogue().DontGiveUp[0].Rewards.size(), loaded.size());
    EXPECT_EQ(Int("DontGiveUp_purchased"), 1);
}

}  // namespace
