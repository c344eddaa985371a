/*
 * Carries real-money purchases from store setup through the grant to reporting. DoInit leads to
 * InitializePurchasing, which gives the service a listener; OnInitialized then fills the static
 * store pointers that BuyProductID needs and the local price texts. BuyProductID queues an entry
 * in waiting_, and ProcessPurchase or OnPurchaseFailed removes it when the service answers. A
 * granted purchase goes on to Report, which calls LogEvent and CheckFirstIAP. LogEvent reads the
 * receipt from wrapper, so ProcessPurchase has to parse it before reporting.
 */
#include "game/store/IAPController.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/attribution/AttributionService.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebase.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/store/StorePurchaseGrant.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kLog = "IAP";
constexpr const char* kPurchaseFailedTerm = "IAP/Purchase_failed";

DataCommon* Common() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->common : nullptr;
}

// Not the same counter as totalCountBuyIAP: this one comes from the currency model, that one from
// the common data. Without a data model it reads 0.
int PurchaseCount() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->currency.TotalBuyIAP() : 0;
}

// Local wall-clock time held in a UTC-based time point: the zone offset is added to the instant
// itself. At 12:00:00.123 UTC with an offset of 7200 seconds the result reads 14:00:00.123. Use it
// for display text, not for differences against real instants.
DateTime LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::floor<std::chrono::milliseconds>(now) + std::chrono::seconds(local.tm_gmtoff);
}

// Digits with "," between thousands.
std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains. For "1234567" that is at i
        // = 1 (6 left) and i = 4 (3 left), giving "1,234,567"; the i > 0 test keeps "123" from
        // starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void ShowFailure(engine::PurchaseFailureReason reason) {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    if (!GameUtils::CheckHasInternet()) {
        ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET_PURCHASE);
        return;
    }
    // Online, the no-internet text would be wrong: the warning names what failed instead.
    const std::string what = engine::ReasonName(reason);
    // The reason text is captured by value, so the callback does not depend on this call still
    // being active.
    ui->InitUIWarning([what](PopWindowsBase* popup) {
        auto* warning = dynamic_cast<WarningController*>(popup);
        if (!warning) return;
        // The stock content is set first and the text replaced afterwards; in the reverse order
        // the no-internet wording would be written last.
        warning->SetTextContent(WarningController::WARNING_TYPE::NO_INTERNET_PURCHASE, 0, {});
        I18nExtension::SetTextI18n(warning->txtContent.Get(), kPurchaseFailedTerm, {{"0", what}});
    });
}

}  // namespace

void IAPController::OnDestroy() {
    // The instance handle may already read absent while the world is torn down.
    if (!Instance() || Instance() == this) {
        // These pointers are static, so a duplicate instance being destroyed must not clear what
        // the live one still uses.
        m_StoreController = nullptr;
        m_StoreExtensionProvider = nullptr;
    }
}

std::string IAPController::GetCurrencySymbol(const std::string& code) {
    for (const auto& [iso, symbol] : Currencies())
        if (iso == code) return symbol;
    // An unlisted code serves as its own symbol, so the price text still names the currency.
    return code;
}

std::string IAPController::PriceText(const std::string& isoCurrencyCode, double localizedPrice) {
    const std::string symbol = GetCurrencySymbol(isoCurrencyCode);
    // Only a price with a fraction gets decimals, and only the digits before the dot are grouped:
    // 1234.5 becomes "1234.50", then "1,234" plus ".50". Without a locale option fmt writes the
    // point as '.', which the search below relies on.
    if (localizedPrice != std::floor(localizedPrice)) {
        const std::string fixed = fmt::format("{:.2f}", localizedPrice);
        const size_t dot = fixed.find('.');
        return symbol + Grouped(fixed.substr(0, dot)) + fixed.substr(dot);
    }
    // The width of two pads single digits with a zero: 5 gives "05", while 12000 gives "12,000".
    return symbol + Grouped(fmt::format("{:02.0f}", localizedPrice));
}

void IAPController::DoInit() {
    ByteBrewTracking::CustomEventTracking("StartInitIAP", {});
    // The pointer is set only by OnInitialized, so after a failed start another DoInit tries
    // again.
    if (!m_StoreController) InitializePurchasing();
}

bool IAPController::IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }

void IAPController::InitializePurchasing() {
    // initializing_ covers the time between the request and the service's answer, when
    // IsInitialized is still false; without it a second call would register another listener.
    if (IsInitialized() || initializing_) return;
    initializing_ = true;
    // The product list is built from this table, so it has to be loaded before the loop.
    ConnectDB::LoadIAPPrice();
    std::vector<engine::ProductDefinition> products;
    for (const auto& [id, price] : ConnectDB::dictPriceIAP)
        products.push_back({id, engine::ProductType::Consumable});
    // The listener can outlive this object, so its callbacks go through a handle and do nothing
    // once the controller is gone, instead of using a dangling this.
    engine::Handle<IAPController> self(this);
    engine::PurchasingService& service = engine::Purchasing::Service();
    engine::StoreListener listener;
    listener.onInitialized = [self, &service] {
        // One service object fills both roles, store controller and extension provider.
        if (IAPController* iap = self.Get()) iap->OnInitialized(&service, &service);
    };
    listener.onInitializeFailed = [self](engine::InitializationFailureReason reason,
                                         const std::string& message) {
        if (IAPController* iap = self.Get()) iap->OnInitializeFailed(reason, message);
    };
    // With the controller gone nobody can grant, so the purchase stays with the store.
    listener.processPurchase = [self](const engine::Product& product) {
        IAPController* iap = self.Get();
        return iap ? iap->ProcessPurchase(product) : engine::PurchaseProcessingResult::Pending;
    };
    listener.onPurchaseFailed = [self](const engine::Product& product, engine::PurchaseFailureReason reason) {
        if (IAPController* iap = self.Get()) iap->OnPurchaseFailed(product, reason);
    };
    service.Initialize(std::move(listener), std::move(products));
}

void IAPController::OnInitialized(engine::PurchasingService* controller,
                                  engine::IExtensionProvider* extensions) {
    ByteBrewTracking::CustomEventTracking("EndInitIAP", {});
    initializing_ = false;
    m_StoreController = controller;
    m_StoreExtensionProvider = extensions;
    for (const engine::Product& product : controller->all()) {
        // Unavailable products get no local price entry. IAP_Currency is a single value that each
        // available product overwrites, so the last one's symbol stays.
        if (!product.availableToPurchase) continue;
        GameSetting::IAP_Currency = GetCurrencySymbol(product.metadata.isoCurrencyCode);
        GameSetting::localPriceDictionary[product.definition.id] =
            PriceText(product.metadata.isoCurrencyCode, product.metadata.localizedPrice);
    }
    // Raised only after the loop, so listeners find the price dictionary already filled.
    EventManager::RaiseRefreshPriceIAP();
    GameSetting::isLoadIAPDone = true;
    UIController::DestroyLoading();
}

void IAPController::OnInitializeFailed(engine::InitializationFailureReason reason) {
    // Releasing the guard is what allows a later attempt; left set, InitializePurchasing would
    // return at once from then on.
    initializing_ = false;
    engine::Log::Warning(
        kLog, std::string("OnInitializeFailed InitializationFailureReason:") + engine::ReasonName(reason));
}

void IAPController::OnInitializeFailed(engine::InitializationFailureReason reason,
                                       const std::string& message) {
    initializing_ = false;
    engine::Log::Warning(kLog, std::string("OnInitializeFailed InitializationFailureReason:") +
                                   engine::ReasonName(reason) + "_____ message :" + message);
}

void IAPController::BuyProductID(const std::string& productId, const std::string& popupName, TYPE_POPUP type,
                                 std::function<void()> onSuccess) {
    // Set before the checks, so both fields change even when the buy is refused below.
    this->popupName = popupName;
    typeShow = type;
    // This refusal is shown to the player; the later ones are only logged. isLoadIAPDone turns
    // true in OnInitialized, so a buy tapped before the store answers also ends here.
    if (!GameUtils::CheckHasInternet() || !GameSetting::isLoadIAPDone) {
        if (UIController* ui = UIController::Instance())
            ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET_PURCHASE);
        return;
    }
    if (!IsInitialized()) {
        engine::Log::Warning(kLog, "BuyProductID FAIL. Not initialized.");
        return;
    }
    const engine::Product* product = m_StoreController->WithID(productId);
    if (!product || !product->availableToPurchase) {
        engine::Log::Warning(
            kLog,
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        return;
    }
    // Queued before the purchase starts, so an answer that arrives during InitiatePurchase already
    // finds its entry.
    waiting_.push_back({productId, popupName, type, std::move(onSuccess)});
    isClickBuy = true;
    m_StoreController->InitiatePurchase(productId);
}

engine::PurchaseProcessingResult IAPController::ProcessPurchase(const engine::Product& product) {
    auto decoded = engine::ParseJson(product.receipt);
    // A receipt that is not a JSON object leaves wrapper null, which also drops the previous
    // purchase's receipt; LogEvent checks for that.
    wrapper = decoded && decoded->is_object() ? *decoded : engine::Json();
    const std::string& id = product.definition.id;
    // Finds the oldest waiting buy of this product. With A1, B, A2 waiting, a purchase of A takes
    // A1 and leaves B, A2.
    auto buy = std::find_if(waiting_.begin(), waiting_.end(),
                            [&](const WaitingBuy& b) { return b.productId == id; });
    m_LastTransationID = product.transactionID;
    if (buy == waiting_.end()) {
        // Nobody is waiting (a purchase finished after a restart, or late): grant it by its product id,
        // and keep it with the store when there is nothing to grant it from.
        if (!StorePurchaseGrant::GrantByProductId(id)) {
            engine::Log::Error(kLog, "a purchase of " + id + " has no catalogue row; left with the store");
            return engine::PurchaseProcessingResult::Pending;
        }
        popupName = "Restored";
        typeShow = TYPE_POPUP::AUTO_SHOW;
    } else {
        // The entry is moved out and erased before its grant runs. The grant may start another
        // buy, which adds to waiting_ and would invalidate the iterator.
        WaitingBuy taken = std::move(*buy);
        waiting_.erase(buy);
        popupName = taken.popupName;
        typeShow = taken.type;
        if (taken.onSuccess) taken.onSuccess();
    }
    // Worked out after the grant, so a buy started inside it is counted.
    isClickBuy = !waiting_.empty();
    Report(product);
    // Returned only once a grant has run: Complete lets the store finish the purchase, whereas
    // Pending keeps it open.
    return engine::PurchaseProcessingResult::Complete;
}

void IAPController::Report(const engine::Product& product) {
    const double price = product.metadata.localizedPrice;
    // The fraction is dropped, not rounded: 4.99 is reported as 4.
    const int wholePrice = static_cast<int>(std::trunc(price));
    // The grant has already run, so an exception from reporting must not escape and keep
    // ProcessPurchase from returning Complete. The calls after the catch run either way.
    try {
        LogEvent(product.definition.id, product.transactionID, {}, product.metadata.isoCurrencyCode,
                 static_cast<float>(price), product.storeSpecificId);
        MyFirebaseTracking::TrackInAppPurchase("in_app_purchase_custom", wholePrice, product.definition.id);
    } catch (const std::exception& e) {
        engine::Log::Warning(kLog, std::string("purchase report failed: ") + e.what());
    }
    CheckFirstIAP();
    ByteBrewTracking::TrackBuyIAPForLevel();
    UIController::DestroyLoading();
}

void IAPController::OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) {
    const std::string& id = product.definition.id;
    // A second buy of a product refused as already pending is the newest one; otherwise the oldest fails.
    auto match = [&](const WaitingBuy& b) { return b.productId == id; };
    if (reason == engine::PurchaseFailureReason::ExistingPurchasePending) {
        auto it = std::find_if(waiting_.rbegin(), waiting_.rend(), match);
        // A reverse iterator's base() points one element past the one it names, hence the step.
        // With A1, B, A2 waiting, the search stops at A2 (index 2), whose base() is index 3; after
        // std::next it is 2, so A2 goes and A1 keeps waiting.
        if (it != waiting_.rend()) waiting_.erase(std::next(it).base());
    } else {
        auto it = std::find_if(waiting_.begin(), waiting_.end(), match);
        if (it != waiting_.end()) waiting_.erase(it);
    }
    isClickBuy = !waiting_.empty();
    UIController::DestroyLoading();
    // A player who cancelled needs no warning, but the tracking below still records it.
    if (reason != engine::PurchaseFailureReason::UserCancelled) ShowFailure(reason);
    ByteBrewTracking::TrackIAPClickBuyFail(popupName, static_cast<int>(typeShow), id,
                                           engine::ReasonName(reason));
    MyFirebase::TrackEvent("Purchase_Fail",
                           {{"product_id", id},
                            {"has_internet", GameUtils::CheckHasInternet() ? "true" : "false"},
                            {"reason", std::to_string(static_cast<int>(reason))},
                            {"Price", fmt::format("{}", product.metadata.localizedPrice)}});
}

int IAPController::totalCountBuyIAP() const {
    DataCommon* common = Common();
    return common ? common->GetInt("totalCountBuyIAP", 0) : 0;
}

void IAPController::totalCountBuyIAP(int value) {
    // Without a data model the new value is dropped, and the getter goes on returning 0.
    if (DataCommon* common = Common()) common->SetInt("totalCountBuyIAP", value);
}

void IAPController::SyncPriceIAP(float price) {
    // The social network's purchase log, with no currency code, and its summed app event.
    AnalyticsRecorder::Record({"SocialPurchase", {engine::FloatToString(price), _currency}});
    AnalyticsRecorder::Record({"SocialAppEvent", {"Custom_Purchase", engine::FloatToString(price)}});
}

void IAPController::LogEvent(const std::string& productID, const std::string& transationID,
                             const std::string&, const std::string& isoCurrencyCode, float localizedPrice,
                             const std::string& storeSpecificId) {
    // Stands ahead of the exclusions below, so even a purchase that is not reported marks the
    // player as a paying one.
    if (DataCommon* common = Common()) common->SetInt("TypeUserInstall", static_cast<int>(TYPE_USER::IAP));
    if (APIServerManager::type_server == SERVER_TYPE::Dev || GameSetting::isUserTest ||
        DataLoginUtils::PlayerCountryCode() == FixedCountryCode)
        return;
    // The reported amount comes from the price table, not from the localized price. A product
    // without a row ends here, before it is counted.
    const float* row = ConnectDB::dictPriceIAP.Find(productID);
    if (!row) return;
    const float price = *row;
    SyncPriceIAP(price);
    // 85% of the table price is reported as revenue: 10.00 becomes 8.50. The recorder and the
    // attribution service get the same figure.
    const float revenue = price * 0.85f;
    AnalyticsRecorder::Record(
        {"AttributionRevenue",
         {AttributionPurchaseToken, engine::FloatToString(revenue), "USD", transationID}});
    engine::Attribution::Service().TrackPurchaseRevenue(
        {AttributionPurchaseToken, revenue, "USD", transationID});
    const int count = PurchaseCount();
    const std::string time = DateTimeUtils::ToStringFormatExact(LocalNow());
    // The count is part of the key, so with a count of 3 the time is stored under "TimePayment3"
    // and earlier payments keep theirs.
    if (DataCommon* common = Common()) common->SetString("TimePayment" + std::to_string(count), time);
    ByteBrewTracking::CustomEventTracking("UserPayment",
                                          {{"Payment", std::to_string(count)},
                                           {"TimePayment", time},
                                           {"Price", engine::FloatToString(price)},
                                           {"productID", productID},
                                           {"Hospital", std::to_string(GameSetting::IDHospital())},
                                           {"User_ID", std::to_string(DataLoginUtils::SyncUserId())}});
    const std::string store = wrapper.is_object() ? wrapper.value("Store", std::string()) : std::string();
    const std::string payloadText =
        wrapper.is_object() ? wrapper.value("Payload", std::string()) : std::string();
    // Payload is JSON held as text inside the receipt, so it needs a parse of its own; empty or
    // malformed text simply makes the receipt incomplete.
    auto payload = engine::ParseJson(payloadText);
    const bool complete = !store.empty() && payload && payload->is_object() && payload->contains("json") &&
                          payload->contains("signature");
    if (complete)
        AnalyticsRecorder::Record({"ByteBrewInAppPurchase",
                                   {"Google Play Store", isoCurrencyCode,
                                    engine::FloatToString(localizedPrice), storeSpecificId, ""}});
    else if (store == "Sandbox")  // the desktop's test store signs nothing: no store purchase to report
        engine::Log::Info(kLog, "sandbox purchase: not reported as a store purchase");
    else
        engine::Log::Warning(kLog, "purchase receipt lacks its store, payload, json or signature");
    // Reached whichever receipt branch ran, so an incomplete or sandbox receipt still counts. The
    // new total is stored before it is read back for Firebase.
    totalCountBuyIAP(totalCountBuyIAP() + 1);
    MyFirebaseTracking::SetIAPCount(totalCountBuyIAP());
}

void IAPController::CheckFirstIAP() {
    // The stored key makes this a one-time event. While the tracking service has not started
    // nothing is stored, so a later purchase can still send it.
    if (!ByteBrewTracking::serviceStarted || engine::Prefs::HasKey("first_iap")) return;
    DateTime start;
    if (DateTimeUtils::TryParseExactFormat(engine::Prefs::GetString("session_start"), start)) {
        // The launch time was stored on the game clock, so now is read from it too.
        const double days =
            std::chrono::duration<double, std::ratio<86400>>(TimeUtils::GetStableServerTime() - start)
                .count();
        ByteBrewTracking::CustomEventTracking("TimeUserBuyIAP",
                                              {{"Day", fmt::format("{}", days)},
                                               {"Level", std::to_string(GameData::OnGetLevel())},
                                               {"User_id", std::to_string(DataLoginUtils::SyncUserId())}});
    }
    // Written even when the start time could not be read, so the event is then skipped for good
    // and not retried.
    engine::Prefs::SetString("first_iap", "ok");
}

}  // namespace game
