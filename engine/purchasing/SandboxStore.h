#pragma once
// The purchasing service of a desktop build: it never takes money. Products and their local prices
// come from a product file; a buy shows the store's own confirmation panel ("Sandbox purchase": the
// product, its price, Buy and Cancel). Buy delivers the purchase after a short real-time delay; Cancel
// fails it as cancelled. Purchases the game leaves pending are delivered again at the next start of
// this run. Main thread only; its timers run on real time.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "engine/purchasing/PurchasingService.h"

namespace engine {

class GameObject;

class SandboxStore final : public PurchasingService {
public:
    static constexpr const char* kProductFile = "Engine/SandboxProducts";
    static constexpr const char* kPanel = "Moulds/Platform/SandboxPurchase";
    static constexpr const char* kTitle = "Sandbox purchase";
    static constexpr float kCompleteDelay = 0.8f;

    explicit SandboxStore(std::string productFile = kProductFile, std::string panel = kPanel,
                          float completeDelay = kCompleteDelay);
    ~SandboxStore() override;

    void Initialize(StoreListener listener, std::vector<ProductDefinition> products) override;
    bool IsInitialized() const override { return initialized_; }
    const std::vector<Product>& all() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionID) override;

    // The open confirmation panel, else null; the panel's Buy and Cancel are its children "BtnBuy" and
    // "BtnCancel" under "Panel".
    GameObject* panel() const;
    // The price as the panel shows it: the currency code and the number with two decimals.
    static std::string PanelPrice(const Product& product);

private:
    void Later(float delay, std::function<void()> fn);
    void Answer(const std::string& productId, bool bought);
    void Deliver(Product purchase);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    void ClosePanel();

    std::string productFile_, panelPath_;
    float completeDelay_;
    StoreListener listener_;
    std::vector<Product> products_;
    std::vector<Product> unfinished_;  // answered Pending, not yet confirmed
    bool initialized_ = false;
    Handle<GameObject> panel_;
    std::vector<TimerHandle> timers_;
    int transactions_ = 0;
};

}  // namespace engine
