/*
 * Names failure reasons, finds products by id and owns the one service of the process. Service
 * creates a SandboxStore when the slot is empty; Install replaces what is there and Reset drops
 * it. A reference from Service must not be kept across either of those, since the object behind it
 * is destroyed.
 */
#include "engine/purchasing/PurchasingService.h"

#include "engine/purchasing/SandboxStore.h"

namespace engine {

const char* ReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

const char* ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "unavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "pending";
        case PurchaseFailureReason::ProductUnavailable:
            return "product_unavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "signature_invalid";
        case PurchaseFailureReason::UserCancelled:
            return "cancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "declined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "duplicate";
        case PurchaseFailureReason::Unknown:
            return "unknown";
    }
    return "unknown";
}

// Returns the first match, or null. The pointer leads into the service's own list, so it must not
// outlive a rebuild of that list.
const Product* PurchasingService::WithID(const std::string& id) const {
    for (const Product& product : all())
        if (product.definition.id == id) return &product;
    return nullptr;
}

namespace {
// A function static is built on first use, so callers do not depend on the order of static
// initialisation.
std::unique_ptr<PurchasingService>& Installed() {
    static std::unique_ptr<PurchasingService> service;
    return service;
}
}  // namespace

PurchasingService& Purchasing::Service() {
    if (!Installed()) Installed() = std::make_unique<SandboxStore>();
    return *Installed();
}

void Purchasing::Install(std::unique_ptr<PurchasingService> service) { Installed() = std::move(service); }

void Purchasing::Reset() { Installed().reset(); }

}  // namespace engine
