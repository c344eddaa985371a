/*
 * Acts out purchases with a product file, a confirmation panel and real-time timers.
 * InitiatePurchase opens the panel, its buttons lead to Answer, and Answer schedules a delivery or
 * a failure, so the listener hears the outcome from a timer. A purchase answered Pending waits in
 * unfinished_ until it is confirmed or the next successful Initialize delivers it again. No panel
 * opens before initialisation has succeeded.
 */
#include "engine/purchasing/SandboxStore.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr const char* kLog = "Purchasing";

void SetLabel(GameObject* panel, const char* path, const std::string& text) {
    GameObject* label = panel->Find(path);
    if (Text* t = label ? label->GetComponent<Text>() : nullptr) t->SetText(text);
}

Button* ButtonAt(GameObject* panel, const char* path) {
    GameObject* g = panel->Find(path);
    return g ? g->GetComponent<Button>() : nullptr;
}

}  // namespace

SandboxStore::SandboxStore(std::string productFile, std::string panel, float completeDelay)
    : productFile_(std::move(productFile)), panelPath_(std::move(panel)), completeDelay_(completeDelay) {}

// Timers and button handlers hold this, so both must go before the store does.
SandboxStore::~SandboxStore() {
    for (TimerHandle& timer : timers_) timer.Cancel();
    ClosePanel();
}

void SandboxStore::Later(float delay, std::function<void()> fn) {
    // Drops finished timers, so the list does not grow with every call.
    std::erase_if(timers_, [](const TimerHandle& t) { return !t.Active(); });
    timers_.push_back(Timers::After(Clock::Real, delay, std::move(fn)));
}

void SandboxStore::Initialize(StoreListener listener, std::vector<ProductDefinition> definitions) {
    listener_ = std::move(listener);
    const std::optional<Json> file = Resources::LoadJson(productFile_);
    // The new listener gets this failure, while products_ and initialized_ keep what an earlier
    // call left.
    if (!file || !file->is_object()) {
        ENGINE_LOG_ERROR(kLog, "sandbox store: no product file {}", productFile_);
        Later(0, [this] {
            if (listener_.onInitializeFailed)
                listener_.onInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                             "no product file");
        });
        return;
    }
    products_.clear();
    for (ProductDefinition& definition : definitions) {
        Product product;
        product.storeSpecificId = definition.id;
        auto row = file->find(definition.id);
        // The object test must come before value, which works only on objects. A row with price
        // 1.99 and no currency is offered at 1.99 USD; a price written as a string leaves the
        // product listed but unavailable.
        if (row != file->end() && row->is_object() && row->value("price", Json()).is_number()) {
            product.availableToPurchase = true;
            product.metadata.localizedPrice = (*row)["price"].get<double>();
            product.metadata.isoCurrencyCode = row->value("currency", std::string("USD"));
        } else {
            ENGINE_LOG_WARNING(kLog, "sandbox store: {} is not in the product file", definition.id);
        }
        product.definition = std::move(definition);
        products_.push_back(std::move(product));
    }
    Later(0, [this] {
        // Set before the callback, so the listener can start a purchase from inside onInitialized.
        initialized_ = true;
        if (listener_.onInitialized) listener_.onInitialized();
        // What an earlier start left pending comes again, as a platform store would deliver it.
        std::vector<Product> again = std::move(unfinished_);
        // Deliver may put a purchase back into unfinished_, so the loop walks a separate list and
        // the member starts empty.
        unfinished_.clear();
        for (Product& purchase : again) Deliver(std::move(purchase));
    });
}

void SandboxStore::InitiatePurchase(const std::string& productId) {
    const Product* product = WithID(productId);
    // Before a successful start any id fails as PurchasingUnavailable; afterwards an unknown or
    // unpriced one fails as ProductUnavailable.
    if (!initialized_ || !product || !product->availableToPurchase) {
        Fail(productId, initialized_ ? PurchaseFailureReason::ProductUnavailable
                                     : PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    // Only an open panel blocks a new purchase; one waiting out its delivery delay does not.
    if (panel_) {
        Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    GameObject* panel = Templates::Instantiate(panelPath_);
    if (!panel) {
        ENGINE_LOG_ERROR(kLog, "sandbox store: no confirmation panel {}", panelPath_);
        Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    DontDestroyOnLoad(panel);
    panel_ = panel;
    SetLabel(panel, "Panel/txtTitle", kTitle);
    SetLabel(panel, "Panel/txtProduct", productId);
    SetLabel(panel, "Panel/txtPrice", PanelPrice(*product));
    // The handlers copy the id, because the reference may end with this call. Answer looks the
    // product up again rather than keeping a pointer into products_.
    if (Button* buy = ButtonAt(panel, "Panel/BtnBuy"))
        buy->onClick.Connect([this, productId] { Answer(productId, true); });
    if (Button* cancel = ButtonAt(panel, "Panel/BtnCancel"))
        cancel->onClick.Connect([this, productId] { Answer(productId, false); });
}

std::string SandboxStore::PanelPrice(const Product& product) {
    // A price of 4.5 in USD reads "USD 4.50".
    return fmt::format("{} {:.2f}", product.metadata.isoCurrencyCode, product.metadata.localizedPrice);
}

GameObject* SandboxStore::panel() const { return panel_.Get(); }

void SandboxStore::ClosePanel() {
    if (GameObject* panel = panel_.Get()) Destroy(panel);
    panel_.Reset();
}

void SandboxStore::Answer(const std::string& productId, bool bought) {
    if (!panel_) return;  // a second tap on the closing panel
    ClosePanel();
    if (!bought) {
        Fail(productId, PurchaseFailureReason::UserCancelled);
        return;
    }
    const Product* product = WithID(productId);
    if (!product) return;
    Product purchase = *product;
    // The counter rises first, so a store's first purchase is "sandbox-1".
    purchase.transactionID = fmt::format("sandbox-{}", ++transactions_);
    Json receipt = {{"Store", "Sandbox"}, {"TransactionID", purchase.transactionID}, {"Payload", ""}};
    purchase.receipt = receipt.dump();
    // The timer carries its own copy, so rebuilding products_ during the delay does not alter the
    // purchase.
    Later(completeDelay_, [this, purchase] { Deliver(purchase); });
}

void SandboxStore::Deliver(Product purchase) {
    // With no handler the purchase counts as Pending and is kept rather than lost.
    const PurchaseProcessingResult result =
        listener_.processPurchase ? listener_.processPurchase(purchase) : PurchaseProcessingResult::Pending;
    // The stored copy keeps its transaction id and receipt, so a later delivery repeats the same
    // ones.
    if (result == PurchaseProcessingResult::Pending) unfinished_.push_back(std::move(purchase));
}

void SandboxStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    Product failed;
    // An unknown id still reaches the listener, in a product that carries only that id.
    if (const Product* product = WithID(productId))
        failed = *product;
    else
        failed.definition.id = productId;
    Later(0, [this, failed, reason] {
        if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(failed, reason);
    });
}

void SandboxStore::ConfirmPendingPurchase(const std::string& transactionID) {
    // An unknown transaction id removes nothing.
    std::erase_if(unfinished_, [&](const Product& p) { return p.transactionID == transactionID; });
}

}  // namespace engine
