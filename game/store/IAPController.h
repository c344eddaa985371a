#pragma once
// Least form of the purchasing service's entry point: a purchase request is refused with the purchase
// warning while offline or before the store's prices are known; otherwise it is recorded and its success
// callback kept. Nothing ever delivers it in the running game (no store is connected); a test delivers
// or drops the kept purchase. Static; main thread only.
#include <functional>
#include <string>
#include <vector>

namespace game {

class IAPController {
public:
    struct Request {
        std::string productId;
        std::string popupName;
        int typeShow = 0;
    };

    // False when the request was refused (offline, or prices not loaded).
    static bool BuyProductID(const std::string& productId, const std::string& popupName, int typeShow,
                             std::function<void()> onSuccess);

    // Test script: runs the kept purchase's success callback; false when none is pending.
    static bool DeliverPurchase();
    // Test script: the kept purchase fails (or is cancelled) and is forgotten.
    static void FailPurchase() { pending_ = nullptr; }
    static bool HasPendingPurchase() { return static_cast<bool>(pending_); }
    static void Reset() {
        requests.clear();
        pending_ = nullptr;
    }

    static inline std::vector<Request> requests;

private:
    static inline std::function<void()> pending_;
};

}  // namespace game
