#pragma once
// A purchasing service for tests, scripted from the test body: how initialisation answers, what each
// purchase does (completes after a delay, stays deferred until the test completes it, or fails with a
// reason), purchases delivered with no buy waiting (at start-up or at any moment), and what the game
// consumed or left pending. Answers never come inside the call that asked; delays run on real time.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/purchasing/PurchasingService.h"

namespace engine {

class ScriptedStore final : public PurchasingService {
public:
    struct Outcome {
        enum class Kind { Deferred, Complete, Fail } kind = Kind::Deferred;
        float delay = 0;  // Complete: real seconds before delivery
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
        static Outcome Deferred() { return {}; }
        static Outcome Complete(float delay = 0) { return {Kind::Complete, delay, {}}; }
        static Outcome Fail(PurchaseFailureReason reason) { return {Kind::Fail, 0, reason}; }
    };

    ~ScriptedStore() override;

    // A product's store data; registered products not set here cost 0.99 USD and are available.
    void SetProduct(const std::string& id, double price, std::string currency, bool available = true);
    // Initialisation answers on the next tick unless held; a held one waits for AnswerInitialization.
    void HoldInitialization() { holdInit_ = true; }
    void FailInitialization(InitializationFailureReason reason) { initFailure_ = reason, failInit_ = true; }
    void AnswerInitialization();
    // Queued outcomes of the next purchase starts, in order; Deferred once the queue is empty.
    void OnNextPurchase(Outcome outcome) { script_.push_back(outcome); }
    // A purchase of this product left unfinished by an earlier run: delivered right after initialising.
    void DeliverAtStart(const std::string& productId) { atStart_.push_back(productId); }

    // Delivers a purchase of the product now (a deferred one completing, or one nobody asked for).
    PurchaseProcessingResult Complete(const std::string& productId);
    void Fail(const std::string& productId, PurchaseFailureReason reason);

    const std::vector<std::string>& requests() const { return requests_; }
    const std::vector<std::string>& consumed() const { return consumed_; }  // product ids
    const std::vector<Product>& unconsumed() const { return unfinished_; }
    const std::vector<ProductDefinition>& registered() const { return definitions_; }
    int initializeCalls() const { return initializeCalls_; }

    void Initialize(StoreListener listener, std::vector<ProductDefinition> products) override;
    bool IsInitialized() const override { return initialized_; }
    const std::vector<Product>& all() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionID) override;

private:
    struct Data {
        std::string id;
        double price;
        std::string currency;
        bool available;
    };
    Product MakePurchase(const std::string& productId);
    void Later(float delay, std::function<void()> fn);

    StoreListener listener_;
    std::vector<ProductDefinition> definitions_;
    std::vector<Data> data_;
    std::vector<Product> products_;
    std::deque<Outcome> script_;
    std::vector<std::string> atStart_, requests_, consumed_;
    std::vector<Product> unfinished_;
    std::vector<TimerHandle> timers_;
    bool holdInit_ = false, failInit_ = false, initialized_ = false, initAsked_ = false;
    InitializationFailureReason initFailure_ = InitializationFailureReason::PurchasingUnavailable;
    int transactions_ = 0, initializeCalls_ = 0;
};

}  // namespace engine
