/*
 * Plays a purchasing service whose outcomes are set beforehand. Initialize builds the products and
 * answers from a timer, or leaves the answer to a call of AnswerInitialization when holdInit_ is
 * set. InitiatePurchase records the request and takes the next outcome from script_; Complete and
 * Fail then call the listener directly. The listener's answer decides whether a purchase lands in
 * consumed_ or unfinished_.
 */
#include "engine/purchasing/ScriptedStore.h"

#include <fmt/format.h>

#include "engine/io/Json.h"

namespace engine {

ScriptedStore::~ScriptedStore() {
    // Pending timers hold this and must not run once the store is gone.
    for (TimerHandle& timer : timers_) timer.Cancel();
}

void ScriptedStore::Later(float delay, std::function<void()> fn) {
    std::erase_if(timers_, [](const TimerHandle& t) { return !t.Active(); });
    timers_.push_back(Timers::After(Clock::Real, delay, std::move(fn)));
}

void ScriptedStore::SetProduct(const std::string& id, double price, std::string currency, bool available) {
    // Removing the old row keeps one per id. Registered products are updated as well, so the call
    // works before or after Initialize.
    std::erase_if(data_, [&](const Data& d) { return d.id == id; });
    data_.push_back({id, price, std::move(currency), available});
    for (Product& product : products_)
        if (product.definition.id == id) {
            // currency was moved into the new row, so it is read back from there.
            product.metadata = {price, data_.back().currency};
            product.availableToPurchase = available;
        }
}

void ScriptedStore::Initialize(StoreListener listener, std::vector<ProductDefinition> products) {
    ++initializeCalls_;
    listener_ = std::move(listener);
    definitions_ = std::move(products);
    products_.clear();
    for (const ProductDefinition& definition : definitions_) {
        // A product without a row in data_ is available at 0.99 USD.
        Product product{definition, definition.id, true, {0.99, "USD"}, {}, {}};
        for (const Data& d : data_)
            if (d.id == definition.id) {
                product.metadata = {d.price, d.currency};
                product.availableToPurchase = d.available;
            }
        products_.push_back(std::move(product));
    }
    initAsked_ = true;
    if (!holdInit_) Later(0, [this] { AnswerInitialization(); });
}

void ScriptedStore::AnswerInitialization() {
    // Each Initialize is answered at most once, even if a timer and a direct call both arrive
    // here.
    if (!initAsked_) return;
    initAsked_ = false;
    // Read when answering, so a change made after Initialize still counts. A failure leaves
    // atStart_ waiting for a later success.
    if (failInit_) {
        if (listener_.onInitializeFailed) listener_.onInitializeFailed(initFailure_, "scripted failure");
        return;
    }
    initialized_ = true;
    if (listener_.onInitialized) listener_.onInitialized();
    // The ids are taken out first, so each is completed once and callbacks do not run while the
    // member is being walked.
    std::vector<std::string> waiting = std::move(atStart_);
    atStart_.clear();
    for (const std::string& id : waiting) Complete(id);
}

Product ScriptedStore::MakePurchase(const std::string& productId) {
    Product purchase;
    if (const Product* product = WithID(productId))
        purchase = *product;
    else
        purchase.definition.id = purchase.storeSpecificId = productId;
    purchase.transactionID = fmt::format("scripted-{}", ++transactions_);
    // The payload goes into the receipt as JSON text, so a reader parses the receipt first and
    // then its Payload string.
    const Json payload = {{"json", "{}"}, {"signature", "scripted"}};
    purchase.receipt =
        Json{{"Store", "Scripted"}, {"TransactionID", purchase.transactionID}, {"Payload", payload.dump()}}
            .dump();
    return purchase;
}

PurchaseProcessingResult ScriptedStore::Complete(const std::string& productId) {
    Product purchase = MakePurchase(productId);
    const PurchaseProcessingResult result =
        listener_.processPurchase ? listener_.processPurchase(purchase) : PurchaseProcessingResult::Pending;
    // consumed_ needs only the product id, but an unfinished purchase is kept whole, since
    // confirming it goes by transaction id.
    if (result == PurchaseProcessingResult::Complete)
        consumed_.push_back(productId);
    else
        unfinished_.push_back(std::move(purchase));
    return result;
}

void ScriptedStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    Product failed;
    if (const Product* product = WithID(productId))
        failed = *product;
    else
        failed.definition.id = productId;
    if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(failed, reason);
}

void ScriptedStore::InitiatePurchase(const std::string& productId) {
    requests_.push_back(productId);
    Outcome outcome;
    // Outcomes are used in order, one per request; an empty script leaves the default Outcome.
    if (!script_.empty()) {
        outcome = script_.front();
        script_.pop_front();
    }
    // A kind other than Complete or Fail schedules nothing, so the request stays unanswered. The
    // scripted delay applies to Complete alone.
    if (outcome.kind == Outcome::Kind::Complete)
        Later(outcome.delay, [this, productId] { Complete(productId); });
    else if (outcome.kind == Outcome::Kind::Fail)
        Later(0, [this, productId, reason = outcome.reason] { Fail(productId, reason); });
}

void ScriptedStore::ConfirmPendingPurchase(const std::string& transactionID) {
    for (auto it = unfinished_.begin(); it != unfinished_.end(); ++it)
        if (it->transactionID == transactionID) {
            // The id is copied before erase destroys the purchase, and the return avoids using the
            // invalidated iterator.
            consumed_.push_back(it->definition.id);
            unfinished_.erase(it);
            return;
        }
}

}  // namespace engine
