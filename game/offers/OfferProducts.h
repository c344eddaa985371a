#pragma once
// Which offer sells a product id: a purchase the store delivers with no buy waiting (a restart
// mid-purchase, or a late one) belongs to the offer whose catalogue list holds that product, and that
// offer grants it through its own purchase grant (no hide callback) so it is also marked bought. The
// store asks here before granting from a bare catalogue row. Static; main thread.
#include <string>

namespace game {

class OfferProducts {
public:
    // Grants the purchase through its offer; false when no offer sells the product.
    static bool GrantByProductId(const std::string& productId);
    // The offer's tracking name for the product, or null.
    static const char* OwnerOf(const std::string& productId);
};

}  // namespace game
