#pragma once
// The game's one entry to real-money purchases. At start it registers every product of the price table
// with the platform purchasing service as a consumable; once the service answers it keeps each
// product's local price text for the price buttons. A buy button calls BuyProductID with its own grant;
// when the service reports that product's purchase the grant runs once and the purchase is reported.
// Each buy waiting for the service keeps its own product and grant, so two taps never swap grants and
// a failed buy leaves nothing behind; a purchase that arrives with no buy waiting (after a restart, or
// late) is granted from the catalogue row of its product id, and is never consumed ungranted.
// Persistent singleton over the installed engine::PurchasingService; main thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Json.h"
#include "engine/purchasing/PurchasingService.h"
#include "game/core/SingletonPersistent.h"

namespace game {

// How a purchase screen was opened: by a tap, or by the game.
enum class TYPE_POPUP : int { CLICK_OPEN = 0, AUTO_SHOW = 1 };

class IAPController final : public SingletonPersistent<IAPController> {
public:
    const char* TypeName() const override { return "IAPController"; }

    // Build settings: purchases from this country code are granted but never counted or reported, and
    // the attribution service's purchase event token.
    static inline std::string FixedCountryCode = "ZZ";
    static inline std::string AttributionPurchaseToken = "p7x2k9";

    static inline engine::PurchasingService* m_StoreController = nullptr;
    static inline engine::IExtensionProvider* m_StoreExtensionProvider = nullptr;
    // True while at least one buy waits for the service.
    bool isClickBuy = false;
    std::string m_LastTransationID;
    static inline std::string _currency;  // no code is handed to the social network's purchase log
    std::string popupName;                // of the buy being reported
    TYPE_POPUP typeShow = TYPE_POPUP::CLICK_OPEN;
    engine::Json wrapper;  // the receipt of the purchase being processed

    struct WaitingBuy {
        std::string productId;
        std::string popupName;
        TYPE_POPUP type = TYPE_POPUP::CLICK_OPEN;
        std::function<void()> onSuccess;
    };
    const std::vector<WaitingBuy>& waitingBuys() const { return waiting_; }

    // ISO 4217 code to display symbol, in table order.
    static const std::vector<std::pair<std::string, std::string>>& Currencies();
    static std::string GetCurrencySymbol(const std::string& code);
    // The price button text: the symbol then the price, "#,##0.00" with a fraction, else "0,0" (5 is 05).
    static std::string PriceText(const std::string& isoCurrencyCode, double localizedPrice);

    void DoInit();
    void InitializePurchasing();
    bool IsInitialized() const;
    void BuyProductID(const std::string& productId, const std::string& popupName, TYPE_POPUP type,
                      std::function<void()> onSuccess);

    static void SyncPriceIAP(float price);
    int totalCountBuyIAP() const;
    void totalCountBuyIAP(int value);
    void LogEvent(const std::string& productID, const std::string& transationID, const std::string& token,
                  const std::string& isoCurrencyCode, float localizedPrice,
                  const std::string& storeSpecificId);
    void CheckFirstIAP();

    // The service's listener calls.
    void OnInitialized(engine::PurchasingService* controller, engine::IExtensionProvider* extensions);
    void OnInitializeFailed(engine::InitializationFailureReason reason);
    void OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& message);
    engine::PurchaseProcessingResult ProcessPurchase(const engine::Product& product);
    void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason);

protected:
    void OnDestroy() override;

private:
    void Report(const engine::Product& product);
    bool initializing_ = false;
    std::vector<WaitingBuy> waiting_;
};

}  // namespace game
