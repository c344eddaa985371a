#pragma once
// The platform's in-app purchasing service as the game sees it: products registered by id, their
// availability, local price and currency, and purchases whose outcome comes back later through the
// listener's callbacks, always on the main thread. One service is installed for the process
// (Purchasing::Install); a desktop build has no platform store, so the sandbox store stands in, and
// tests install a scripted store.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

const char* ReasonName(InitializationFailureReason reason);
// A player's cancel reads "cancelled".
const char* ReasonName(PurchaseFailureReason reason);

// Complete consumes the purchase; Pending keeps it with the store, which delivers it again at the next
// start until it is confirmed.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

struct Product {
    ProductDefinition definition;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    std::string receipt;        // JSON text of the purchase being delivered, else empty
    std::string transactionID;  // of the purchase being delivered, else empty
};

// What the service calls back. The game binds these to its own handler through a checked handle, so a
// callback whose handler is gone does nothing.
struct StoreListener {
    std::function<void()> onInitialized;
    std::function<void(InitializationFailureReason, const std::string& message)> onInitializeFailed;
    std::function<PurchaseProcessingResult(const Product&)> processPurchase;
    std::function<void(const Product&, PurchaseFailureReason)> onPurchaseFailed;
};

// Extra store-specific operations; none are offered here, but the service hands one over as the
// platform's does.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

class PurchasingService : public IExtensionProvider {
public:
    // Registers the products and answers once through the listener (initialised or failed). Purchases
    // left unfinished by an earlier run are delivered after a successful answer.
    virtual void Initialize(StoreListener listener, std::vector<ProductDefinition> products) = 0;
    virtual bool IsInitialized() const = 0;
    virtual const std::vector<Product>& all() const = 0;
    const Product* WithID(const std::string& id) const;
    // The outcome comes back through processPurchase or onPurchaseFailed, never inside this call.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Consumes a purchase the listener answered Pending for.
    virtual void ConfirmPendingPurchase(const std::string& transactionID) = 0;
};

class Purchasing {
public:
    // The installed service; a sandbox store when none was installed.
    static PurchasingService& Service();
    static void Install(std::unique_ptr<PurchasingService> service);
    static void Reset();
};

}  // namespace engine
