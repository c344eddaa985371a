// The desktop build's purchases end to end: the wrapper over the sandbox store with the shipped product
// file and confirmation panel; Buy grants after the panel's delay, Cancel closes without a word.
#include "engine/core/Log.h"
#include "engine/purchasing/SandboxStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/store/IAPRewardController.h"
#include "tests/game/store/StoreTestKit.h"

namespace {

using game::TYPE_POPUP;

// Drives purchases through the wrapper with a sandbox store in place of the kit's scripted one.
// SetUp swaps the service first and starts the wrapper afterwards, so the wrapper initialises
// against the sandbox. BuyProductID then makes the sandbox open its panel, and the tests find the
// panel's buttons by name and tap them. The grant callback raises a local counter, which shows
// whether and when the reward was given.
class SandboxPurchaseTest : public storetest::StoreTest {
public:
    void SetUp() override {
        StoreTest::SetUp();
        auto sandbox = std::make_unique<engine::SandboxStore>();
        // The raw pointer has to be taken before the move, because Install receives the unique_ptr
        // and the tests still need to reach the panel.
        sandbox_ = sandbox.get();
        engine::Purchasing::Install(std::move(sandbox));
        Init();
    }
    engine::GameObject* Panel() { return sandbox_->panel(); }
    engine::Button* PanelButton(const char* name) {
        return Panel()->Find(std::string("Panel/") + name)->GetComponent<engine::Button>();
    }

private:
    engine::SandboxStore* sandbox_ = nullptr;
};

TEST_F(SandboxPurchaseTest, BuyOnThePanelRunsTheGrantAfterAMoment) {
    ASSERT_TRUE(iap().IsInitialized());
    EXPECT_EQ(game::GameSetting::getIAPPriceText("hospital.gem01"), "$0.99");
    int runs = 0;
    engine::LogCapture log;
    iap().BuyProductID("hospital.gem01", "ShopFull", TYPE_POPUP::CLICK_OPEN, [&] { ++runs; });
    ASSERT_NE(Panel(), nullptr);
    auto text = [&](const char* path) { return Panel()->Find(path)->GetComponent<engine::Text>()->text(); };
    EXPECT_EQ(text("Panel/txtTitle"), "Sandbox purchase");
    EXPECT_EQ(text("Panel/txtProduct"), "hospital.gem01");
    EXPECT_EQ(text("Panel/txtPrice"), "USD 0.99");
    Tap(PanelButton("BtnBuy")->gameObject());
    EXPECT_EQ(Panel(), nullptr);
    // The tap closes the panel but grants nothing yet; the callback is expected only once the
    // following second has passed.
    EXPECT_EQ(runs, 0);
    Wait(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(iap().isClickBuy);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0)
        << "the sandbox's unsigned receipt is its nature, not a fault";
}

TEST_F(SandboxPurchaseTest, CancelOnThePanelClosesQuietly) {
    int runs = 0;
    iap().BuyProductID("hospital.gem01", "ShopFull", TYPE_POPUP::CLICK_OPEN, [&] { ++runs; });
    Tap(PanelButton("BtnCancel")->gameObject());
    Wait(1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Warning(), nullptr);
    // A cancelled buy must also leave the waiting list, not just skip the grant.
    EXPECT_TRUE(iap().waitingBuys().empty());
}

}  // namespace
