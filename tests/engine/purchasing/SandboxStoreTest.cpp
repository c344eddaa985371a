// The sandbox store: products and prices from its file, the confirmation panel, Buy delivering after
// its delay, Cancel failing as cancelled, and purchases left pending coming back at the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/purchasing/SandboxStore.h"
#include "engine/purchasing/ScriptedStore.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::PurchaseFailureReason;
using engine::PurchaseProcessingResult;

// Builds one template node as JSON. Children default to an empty array, not null, so a leaf has
// the same layout as a node with children.
engine::Json Node(const std::string& name, engine::Json components,
                  engine::Json children = engine::Json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

// Runs a SandboxStore against files written into a temporary resource root. The listener's
// callbacks only note what they were told in the fields below, and tests move time with Wait, then
// read those fields.
class SandboxStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        // The process id keeps test processes that run at the same time out of each other's files.
        root_ = std::filesystem::temp_directory_path() / ("sandbox-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
        // The resource root is shared by the whole process, so the old one is kept here and put
        // back in TearDown.
        previous_ = engine::Resources::Root();
        engine::Resources::SetRoot(root_.string());
        // A template cached under the same name from another root would otherwise stand in for the
        // panel written below.
        engine::Templates::ClearCache();
        // gem03 is left out on purpose: Start asks for it too, which gives the tests a product
        // that is known but not on sale.
        Write("Products", {{"gem01", {{"price", 0.99}, {"currency", "USD"}}},
                           {"gem02", {{"price", 25000}, {"currency", "VND"}}}});
        auto text = [](const char* name) {
            return Node(name, {{{"type", "RectTransform"}}, {{"type", "Text"}}});
        };
        auto button = [](const char* name) {
            return Node(name, {{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "Button"}}});
        };
        // The names below the root form the paths given to Find, such as "Panel/BtnBuy"; the
        // root's own name, SandboxPurchase, isn't part of them.
        Write("Panel", Node("SandboxPurchase", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}},
                            {Node("Panel", {{{"type", "RectTransform"}}},
                                  {text("txtTitle"), text("txtProduct"), text("txtPrice"), button("BtnBuy"),
                                   button("BtnCancel")})}));
        // Built only now, when both files exist. Being an optional, it can also be replaced in the
        // middle of a test. The last argument is the delivery delay in seconds.
        store_.emplace("Products", "Panel", 0.5f);
        listener_.onInitialized = [this] { ++initialized; };
        listener_.onInitializeFailed = [this](engine::InitializationFailureReason, const std::string&) {
            ++initFailed;
        };
        listener_.processPurchase = [this](const engine::Product& p) {
            delivered.push_back(p);
            // Read at the moment of delivery, so a test chooses Complete or Pending by setting the
            // field before the purchase arrives.
            return answer;
        };
        listener_.onPurchaseFailed = [this](const engine::Product& p, PurchaseFailureReason reason) {
            failed.emplace_back(p.definition.id, engine::ReasonName(reason));
        };
    }
    void TearDown() override {
        // The store goes first, while the world, the resource root and the files it was built on
        // are still in place.
        store_.reset();
        engine::World::Reset();
        engine::Resources::SetRoot(previous_);
        engine::Templates::ClearCache();
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& path, const engine::Json& json) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(root_ / (path + ".json")) << json.dump();
    }
    static void Wait(float seconds) {
        // Time passes in whole steps of 0.05 s, so a wait that isn't a multiple runs slightly
        // over. Wait(0.1f) makes two steps.
        for (float t = 0; t < seconds; t += 0.05f) engine::World::Step(0.05f);
    }
    // Can be called again on the same store, which the pending test uses as the next start. The
    // short wait is needed because initialisation answers on a later step, not inside the call.
    void Start() {
        store_->Initialize(listener_, {{"gem01"}, {"gem02"}, {"gem03"}});
        Wait(0.1f);
    }
    // Needs an open panel: panel() is null before a purchase begins and again after a button
    // closes it.
    std::string Label(const char* path) const {
        return store_->panel()->Find(path)->GetComponent<engine::Text>()->text();
    }
    void Press(const char* path) const {
        store_->panel()->Find(path)->GetComponent<engine::Button>()->Press();
    }

    std::optional<engine::SandboxStore> store_;
    engine::StoreListener listener_;
    int initialized = 0, initFailed = 0;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::vector<engine::Product> delivered;
    std::vector<std::pair<std::string, std::string>> failed;

private:
    std::filesystem::path root_;
    std::string previous_;
};

TEST_F(SandboxStoreTest, RegistersProductsWithTheFilePricesAndAnswersAfterTheCall) {
    store_->Initialize(listener_, {{"gem01"}, {"gem02"}, {"gem03"}});
    EXPECT_EQ(initialized, 0);  // never inside the call
    Wait(0.1f);
    EXPECT_EQ(initialized, 1);
    ASSERT_EQ(store_->all().size(), 3u);
    EXPECT_TRUE(store_->WithID("gem01")->availableToPurchase);
    EXPECT_DOUBLE_EQ(store_->WithID("gem02")->metadata.localizedPrice, 25000);
    EXPECT_EQ(store_->WithID("gem02")->metadata.isoCurrencyCode, "VND");
    EXPECT_FALSE(store_->WithID("gem03")->availableToPurchase);  // not in the file
}

TEST_F(SandboxStoreTest, WithoutAProductFileInitialisationFails) {
    // Has its own store because the fixture's was built with a valid product file; both report to
    // the same listener.
    engine::SandboxStore missing("Nothing", "Panel");
    missing.Initialize(listener_, {{"gem01"}});
    Wait(0.1f);
    EXPECT_EQ(initFailed, 1);
    EXPECT_FALSE(missing.IsInitialized());
}

TEST_F(SandboxStoreTest, BuyShowsThePanelAndDeliversAfterTheDelay) {
    Start();
    store_->InitiatePurchase("gem02");
    ASSERT_NE(store_->panel(), nullptr);
    EXPECT_EQ(Label("Panel/txtTitle"), "Sandbox purchase");
    EXPECT_EQ(Label("Panel/txtProduct"), "gem02");
    // The currency code comes first, then the price with two decimals, even for a whole amount
    // such as 25000.
    EXPECT_EQ(Label("Panel/txtPrice"), "VND 25000.00");
    Press("Panel/BtnBuy");
    // 0.3 s is short of the 0.5 s delay, so the panel has closed but nothing has arrived. The 0.4
    // s further on brings the total to about 0.7 s, past the delay.
    Wait(0.3f);
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(store_->panel(), nullptr);
    Wait(0.4f);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].definition.id, "gem02");
    EXPECT_FALSE(delivered[0].transactionID.empty());
    EXPECT_NE(delivered[0].receipt.find("\"Store\""), std::string::npos);
    EXPECT_TRUE(failed.empty());
}

TEST_F(SandboxStoreTest, CancelFailsAsCancelledAndDeliversNothing) {
    Start();
    store_->InitiatePurchase("gem01");
    Press("Panel/BtnCancel");
    // Twice the delivery delay, so a purchase that went through despite the cancel would have
    // shown up by now.
    Wait(1);
    EXPECT_TRUE(delivered.empty());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], std::make_pair(std::string("gem01"), std::string("cancelled")));
    EXPECT_EQ(store_->panel(), nullptr);
}

TEST_F(SandboxStoreTest, RefusedPurchasesFailWithTheirReason) {
    struct Case {
        const char* product;
        bool panelOpen;
        const char* reason;
    };
    for (const Case c : {Case{"gem03", false, "product_unavailable"},
                         Case{"nope", false, "product_unavailable"}, Case{"gem02", true, "pending"}}) {
        SCOPED_TRACE(c.product);
        // A new store for each case, so a panel left open by one can't turn the next refusal into
        // "pending".
        store_.emplace("Products", "Panel", 0.5f);
        failed.clear();
        Start();
        // Left unanswered, so gem01 is still open when gem02 is requested. The single failure
        // expected below is gem02's; gem01 neither fails nor completes.
        if (c.panelOpen) store_->InitiatePurchase("gem01");
        store_->InitiatePurchase(c.product);
        Wait(0.1f);
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].second, c.reason);
    }
}

TEST_F(SandboxStoreTest, APendingPurchaseComesBackAtTheNextStartUntilConfirmed) {
    Start();
    // Set before buying, so the delivery is received but not finished, and the store has to keep
    // it.
    answer = PurchaseProcessingResult::Pending;
    store_->InitiatePurchase("gem01");
    Press("Panel/BtnBuy");
    Wait(1);
    ASSERT_EQ(delivered.size(), 1u);
    // A copy, not a reference: the next start appends to delivered, which may move its elements.
    const std::string transaction = delivered[0].transactionID;
    Start();
    ASSERT_EQ(delivered.size(), 2u);
    // The same transaction id marks this as the old purchase coming back, not a second one. The
    // answer is still Pending, so receiving it again doesn't settle it.
    EXPECT_EQ(delivered[1].transactionID, transaction);
    store_->ConfirmPendingPurchase(transaction);
    Start();
    // The count stays at 2: once confirmed, the purchase isn't delivered at a further start.
    EXPECT_EQ(delivered.size(), 2u);
}

}  // namespace
