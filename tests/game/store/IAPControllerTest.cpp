// The purchasing wrapper over a scripted store: registration and local price texts, refused buys,
// a purchase's grant and its reports, test purchases kept out of the reports, the first-purchase event,
// and purchases that arrive with no buy waiting, out of order, failed or cancelled.
#include <cstdlib>
#include <ctime>

#include "engine/attribution/AttributionService.h"
#include "engine/ui/Text.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventManager.h"
#include "game/core/I18nExtension.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/store/IAPRewardController.h"
#include "game/store/StorePurchaseGrant.h"
#include "game/store/TableStore.h"
#include "tests/game/store/StoreTestKit.h"

namespace {

using engine::PurchaseFailureReason;
using engine::ScriptedStore;
using game::GameSetting;
using game::IAPController;
using game::TYPE_POPUP;

constexpr const char* kGem1 = "hospital.gem01";
constexpr const char* kGem2 = "hospital.gem02";

class IAPControllerTest : public storetest::StoreTest {
public:
    // Buys a product, counting its grant's runs in `runs`.
    void Buy(const std::string& id, int* runs,
             ScriptedStore::Outcome outcome = ScriptedStore::Outcome::Deferred()) {
        // The outcome has to be scripted before the buy, because it applies to the next purchase
        // request.
        store().OnNextPurchase(outcome);
        iap().BuyProductID(id, "ShopFull", TYPE_POPUP::CLICK_OPEN, [this, runs] {
            ++*runs;
            model().currency.TotalBuyIAP(model().currency.TotalBuyIAP() + 1);
        });
    }
    // Gives an empty string when no warning is open or it has no content text, so a comparison
    // fails with a readable message and does not dereference null.
    std::string WarningText() {
        return Warning() && Warning()->txtContent ? Warning()->txtContent->text() : std::string();
    }
};

TEST_F(IAPControllerTest, RegistersThePriceTableAsConsumablesInItsOrder) {
    Init();
    game::ConnectDB::LoadIAPPrice();
    ASSERT_EQ(store().registered().size(), game::ConnectDB::dictPriceIAP.size());
    size_t i = 0;
    // Walks the price table and the registered list side by side. The sizes were asserted equal
    // above, so the index stays in range, and it moves on only in the second check, after both
    // fields of the same entry were read.
    for (const auto& [id, price] : game::ConnectDB::dictPriceIAP) {
        EXPECT_EQ(store().registered()[i].id, id);
        EXPECT_EQ(store().registered()[i++].type, engine::ProductType::Consumable);
    }
    EXPECT_TRUE(iap().IsInitialized());
    iap().DoInit();  // a second start registers nothing again
    Frame();
    EXPECT_EQ(store().initializeCalls(), 1);
}

TEST_F(IAPControllerTest, PriceTextsShowTheLocalSymbolAndFormat) {
    struct Case {
        const char* id;
        double price;
        const char* currency;
        const char* text;
    };
    // Whole prices show no decimals and at least two digits, so 5 USD reads $05 and 25000 VND gets
    // only a thousands separator. Fractional prices show two decimals, so 12.5 becomes 12.50. ZMW
    // has no symbol of its own and shows its code.
    const Case cases[] = {{kGem1, 0.99, "USD", "$0.99"},
                          {kGem2, 25000, "VND", "\u20AB25,000"},
                          {"hospital.gem03", 5, "USD", "$05"},
                          {"hospital.gem04", 12.5, "ZMW", "ZMW12.50"},
                          {"hospital.gem05", 1234.5, "EUR", "\u20AC1,234.50"},
                          {"hospital.gem06", 1999999, "KRW", "\u20A91,999,999"}};
    for (const Case& c : cases) store().SetProduct(c.id, c.price, c.currency);
    store().SetProduct("hospital.gem07", 2.99, "USD", false);
    int refreshed = 0;
    game::EventManager::RefreshPriceIAP onRefresh([&] { ++refreshed; });
    // Subscribed before Init because the refresh is raised during it, and unsubscribed right after
    // so that the handler does not outlive its use of the local counter. One refresh covers all
    // seven products.
    game::EventManager::onRefreshPriceIAP.Subscribe(onRefresh);
    EXPECT_EQ(GameSetting::getIAPPriceText(kGem1), "");
    Init();
    game::EventManager::onRefreshPriceIAP.Unsubscribe(onRefresh);
    for (const Case& c : cases) EXPECT_EQ(GameSetting::getIAPPriceText(c.id), c.text) << c.id;
    EXPECT_EQ(GameSetting::getIAPPriceText("hospital.gem07"), "");  // not available
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(GameSetting::isLoadIAPDone);
}

TEST_F(IAPControllerTest, CurrencyTableKeepsItsRowsAndMarks) {
    EXPECT_EQ(IAPController::Currencies().size(), 103u);
    EXPECT_EQ(IAPController::Currencies().front().first, "AED");
    EXPECT_EQ(IAPController::Currencies().back().first, "ZWL");
    // The right-to-left mark is invisible when printed, so it is spelled out as an escape. Some
    // symbols end in the mark, some in the mark and a space, and some in a plain space; trimming
    // the table would break these price texts.
    const std::string rlm = "\u200F";
    EXPECT_TRUE(IAPController::GetCurrencySymbol("AED").ends_with(rlm));
    EXPECT_TRUE(IAPController::GetCurrencySymbol("SAR").ends_with(rlm + " "));
    EXPECT_EQ(IAPController::GetCurrencySymbol("AFN"), "\u060B ");
    EXPECT_EQ(IAPController::GetCurrencySymbol("XOF"), "XOF");
    EXPECT_EQ(IAPController::GetCurrencySymbol("ZMW"), "ZMW");
}

TEST_F(IAPControllerTest, BuyingBeforeTheStoreAnsweredOrOfflineShowsThePurchaseWarning) {
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "before the store answered");
        // Rebuilds the fixture so each pass starts from fresh state. The first pass skips Init, so
        // the store has not answered yet; the second initializes normally and only then loses the
        // connection.
        TearDown();
        SetUp();
        if (offline) {
            Init();
            Offline();
        }
        int runs = 0;
        // The store is scripted to complete at once, so if the buy got through, the grant would
        // run and the zero count below would fail.
        Buy(kGem1, &runs, ScriptedStore::Outcome::Complete());
        Wait(0.5f);
        EXPECT_TRUE(store().requests().empty());
        EXPECT_FALSE(iap().isClickBuy);
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(WarningText(), game::I18nExtension::GetTextI18n("No_internet_content1"));
    }
}

// Covers two kinds of refusal: an id the store has never heard of, and a known product marked
// unavailable. Neither may leave a waiting buy behind, because a later purchase of that product
// could then run a stale grant.
TEST_F(IAPControllerTest, AProductTheStoreDoesNotSellOnlyLogs) {
    store().SetProduct(kGem2, 4.99, "USD", false);
    Init();
    int runs = 0;
    Buy("hospital.unknown", &runs);
    Buy(kGem2, &runs);
    Frame();
    EXPECT_TRUE(store().requests().empty());
    EXPECT_TRUE(iap().waitingBuys().empty());
    EXPECT_EQ(Warning(), nullptr);
}

// Keeps the purchase records it is given.
class RecordedAttribution final : public engine::AttributionService {
public:
    bool IsStarted() const override { return true; }
    std::string CampaignName() const override { return ""; }
    void TrackAdRevenue(const engine::AdRevenueRecord&) override {}
    void TrackPurchaseRevenue(const engine::PurchaseRevenueRecord& record) override {
        purchases.push_back(record);
    }
    std::vector<engine::PurchaseRevenueRecord> purchases;
};

TEST_F(IAPControllerTest, APurchaseRunsItsGrantOnceAndIsReported) {
    auto recorded = std::make_unique<RecordedAttribution>();
    // Ownership moves to the attribution service on the next line, so this reference is the way to
    // read the records afterwards. It is used only before the Reset further down.
    RecordedAttribution& attribution = *recorded;
    engine::Attribution::Install(std::move(recorded));
    Init();
    int runs = 0;
    // The half-second delay leaves a window in which the buy is still pending, so isClickBuy can
    // be seen as true before the wait of 0.7 seconds carries the purchase through.
    Buy(kGem1, &runs, ScriptedStore::Outcome::Complete(0.5f));
    EXPECT_TRUE(iap().isClickBuy);
    Wait(0.7f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(iap().isClickBuy);
    EXPECT_EQ(store().consumed(), std::vector<std::string>{kGem1});
    EXPECT_EQ(model().common.GetInt("TypeUserInstall", 0), 3);
    EXPECT_EQ(iap().totalCountBuyIAP(), 1);
    EXPECT_TRUE(model().common.HasKey("TimePayment1"));  // counted after the grant raised the count
    const auto revenue = game::AnalyticsRecorder::CallsOf("AttributionRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    // The reported revenue is the price times 0.85, here about 0.84 for a price of 0.99. The
    // factor is applied in float, and the expected text is built the same way so that the strings
    // match exactly.
    EXPECT_EQ(revenue[0].args[1], engine::FloatToString(0.99f * 0.85f));
    EXPECT_EQ(revenue[0].args[2], "USD");
    ASSERT_EQ(attribution.purchases.size(), 1u);
    EXPECT_EQ(attribution.purchases[0].eventToken, IAPController::AttributionPurchaseToken);
    EXPECT_FLOAT_EQ(static_cast<float>(attribution.purchases[0].price), 0.99f * 0.85f);
    EXPECT_EQ(attribution.purchases[0].currency, "USD");
    // Both reports must carry the same transaction id, so one purchase can be matched between
    // them.
    EXPECT_EQ(attribution.purchases[0].transactionId, revenue[0].args[3]);
    EXPECT_FALSE(attribution.purchases[0].transactionId.empty());
    engine::Attribution::Reset();
    EXPECT_EQ(CustomEvents("UserPayment"), 1);
    const auto custom = game::AnalyticsRecorder::CallsOf("TrackInAppPurchase");
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0].args, (std::vector<std::string>{"in_app_purchase_custom", "0", kGem1}));
    EXPECT_EQ(Count("SetIAPCount"), 1);
    EXPECT_EQ(Count("BuyIAPLevel"), 1);
    EXPECT_EQ(engine::Prefs::GetString("first_iap"), "ok");
}

// Each pass sets just one of the three conditions, and any one of them is enough to keep the
// purchase out of the revenue report, the payment event and the payment counters. The grant, the
// install type, the custom purchase event and the first-purchase mark still go through.
TEST_F(IAPControllerTest, TestAndQaPurchasesAreGrantedButNeverCounted) {
    enum Kind { DevServer, TestUser, FixedCountry };
    for (const Kind kind : {DevServer, TestUser, FixedCountry}) {
        SCOPED_TRACE(kind);
        TearDown();
        SetUp();
        if (kind == DevServer) game::APIServerManager::type_server = game::SERVER_TYPE::Dev;
        if (kind == TestUser) GameSetting::isUserTest = true;
        if (kind == FixedCountry) engine::Prefs::SetString("countryCode", IAPController::FixedCountryCode);
        Init();
        int runs = 0;
        Buy(kGem1, &runs, ScriptedStore::Outcome::Complete());
        Wait(0.2f);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(model().common.GetInt("TypeUserInstall", 0), 3);
        EXPECT_EQ(Count("AttributionRevenue"), 0);
        EXPECT_EQ(CustomEvents("UserPayment"), 0);
        EXPECT_FALSE(model().common.HasKey("TimePayment1"));
        EXPECT_EQ(iap().totalCountBuyIAP(), 0);
        EXPECT_EQ(Count("TrackInAppPurchase"), 1);
        EXPECT_EQ(engine::Prefs::GetString("first_iap"), "ok");
    }
}

TEST_F(IAPControllerTest, FirstPurchaseEventIsSentOnceAndWaitsForTheService) {
    const auto twoDaysAgo = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()) -
                            std::chrono::hours(48);
    // The first-purchase event measures from this stored session start, so the test writes one
    // before the store is initialized.
    engine::Prefs::SetString("session_start", game::DateTimeUtils::ToStringFormatExact(twoDaysAgo));
    game::ByteBrewTracking::serviceStarted = false;
    Init();
    int runs = 0;
    Buy(kGem1, &runs, ScriptedStore::Outcome::Complete());
    Wait(0.1f);
    // While the tracking service is down, the first-purchase mark must stay unset. Setting it here
    // would lose the event, since the mark is what stops it from being sent again.
    EXPECT_FALSE(engine::Prefs::HasKey("first_iap"));
    game::ByteBrewTracking::serviceStarted = true;
    // The first of these buys sends the held-back event and sets the mark; the second finds the
    // mark and sends nothing. That makes three grants in total but one event.
    for (int i = 0; i < 2; ++i) {
        Buy(kGem1, &runs, ScriptedStore::Outcome::Complete());
        Wait(0.1f);
    }
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(CustomEvents("TimeUserBuyIAP"), 1);
    EXPECT_EQ(engine::Prefs::GetString("first_iap"), "ok");
}

TEST_F(IAPControllerTest, TheFirstPurchaseDayCountsFromTheLaunchWhateverTheTimeZone) {
    // The first scene stores the launch on the game clock; a player nine hours ahead of UTC buys at once.
    const char* zone = std::getenv("TZ");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string previous = zone ? zone : "";
    // POSIX zone strings count hours west of UTC, so the minus sign means nine hours ahead. tzset
    // makes the C library pick up the change.
    setenv("TZ", "JST-9", 1);
    tzset();
    engine::Prefs::SetString(
        "session_start", game::DateTimeUtils::ToStringFormatExact(game::TimeUtils::GetStableServerTime()));
    Init();
    int runs = 0;
    Buy(kGem1, &runs, ScriptedStore::Outcome::Complete());
    Wait(0.1f);
    // The zone is put back before any assertion, because ASSERT_EQ returns from the test and would
    // otherwise leave the changed zone to later tests. A variable that was not set before is
    // removed, not set to empty.
    if (zone)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    std::string day;
    for (const auto& call : game::AnalyticsRecorder::CallsOf("CustomEventTracking"))
        if (call.args.size() > 1 && call.args[0] == "TimeUserBuyIAP") day = call.args[1];
    // Searching backwards from position 0 makes this a prefix test. If no event was sent, day is
    // empty and the test stops here, before stod would throw.
    ASSERT_EQ(day.rfind("Day=", 0), 0u) << day;
    // The tolerance of 0.01 day is 14.4 minutes. Mixing local time with UTC would shift the result
    // by nine hours, or 0.375 day, and fail.
    EXPECT_NEAR(std::stod(day.substr(4)), 0.0, 0.01);
}

TEST_F(IAPControllerTest, APurchaseDeliveredAtStartWithNoBuyWaitingIsGrantedByItsProduct) {
    const game::StoreItemData* row = game::StorePurchaseGrant::FindRow(kGem1);
    ASSERT_NE(row, nullptr);
    const int gems = model().currency.CurrentGem();
    // Worked out before Init, because Init is where the purchase arrives and is granted. The first
    // reward's quantity counts twice when doubling applies to the row.
    const int expected = row->Rewards[0].quantity * (game::StorePurchaseGrant::Doubling(*row) ? 2 : 1);
    store().DeliverAtStart(kGem1);
    Init();
    EXPECT_EQ(model().currency.CurrentGem(), gems + expected);
    EXPECT_EQ(store().consumed(), std::vector<std::string>{kGem1});
    EXPECT_EQ(model().currency.TotalBuyIAP(), 1);
    // Two totals share a name: the one in the currency model counts purchases and reads 1, while
    // this one adds up money and equals the row's price.
    EXPECT_FLOAT_EQ(GameSetting::TotalBuyIAP(), row->Price);
    EXPECT_EQ(Count("AttributionRevenue"), 1);
    EXPECT_NE(game::IAPRewardController::Instance(), nullptr);
}

// The cases cover four lists of the store table, and two of them use the second row, so a grant
// that simply took the first row of a list would not pass by position alone.
TEST_F(IAPControllerTest, ARestoredPurchaseGrantsTheRowItWasBoughtAsAndRecordsItsOffer) {
    using List = std::vector<game::StoreItemData> game::TableStore::*;
    struct Case {
        const char* name;
        List list;
        size_t row;
        const char* record;  // the purchase-store key of the owning offer, or nullptr
    };
    const Case cases[] = {
        {"save-me pack", &game::TableStore::SaveMe, 0, nullptr},
        {"survival pack", &game::TableStore::Survival, 1, nullptr},
        {"great deals", &game::TableStore::GreatDeals, 0, "GreatDeals_purchased"},
        {"pick one", &game::TableStore::PickOne, 1, "BuyPickOneAll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The member pointer picks the list from the current table instance, so it has to be
        // applied after SetUp has rebuilt the fixture.
        const auto& rows = game::GameConfigManager::Instance()->tableStore.*c.list;
        ASSERT_GT(rows.size(), c.row);
        const game::StoreItemData row = rows[c.row];
        ASSERT_FALSE(row.Rewards.empty());
        ASSERT_EQ(row.Rewards[0].type, static_cast<int>(game::REWARD_TYPE::GEM));
        const int gems = model().currency.CurrentGem();
        const int expected = row.Rewards[0].quantity * (game::StorePurchaseGrant::Doubling(row) ? 2 : 1);
        store().DeliverAtStart(row.Bundle);
        Init();
        EXPECT_EQ(model().currency.CurrentGem(), gems + expected);
        EXPECT_EQ(store().consumed(), std::vector<std::string>{row.Bundle});
        if (c.record) {
            EXPECT_EQ(model().iap.GetInt(c.record), 1);
        }
    }
}

// With no row to grant from, the purchase must not be consumed: it stays in the store's unconsumed
// list, and neither the revenue report nor the custom purchase event is sent.
TEST_F(IAPControllerTest, APurchaseOfAProductNoRowSellsIsKeptWithTheStore) {
    const int gems = model().currency.CurrentGem();
    store().DeliverAtStart("hospital.piggy01");
    Init();
    EXPECT_EQ(model().currency.CurrentGem(), gems);
    EXPECT_TRUE(store().consumed().empty());
    ASSERT_EQ(store().unconsumed().size(), 1u);
    EXPECT_EQ(Count("AttributionRevenue"), 0);
    EXPECT_EQ(Count("TrackInAppPurchase"), 0);
}

TEST_F(IAPControllerTest, TwoBuysEachKeepTheirOwnGrantWhateverCompletesFirst) {
    Init();
    int first = 0, second = 0;
    Buy(kGem1, &first);
    Buy(kGem2, &second);
    EXPECT_EQ(iap().waitingBuys().size(), 2u);
    // Completes the second buy first. Grants are matched by product id and not by order, and
    // isClickBuy stays true until the last waiting buy is finished.
    store().Complete(kGem2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(iap().isClickBuy);
    store().Complete(kGem1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(iap().isClickBuy);
    EXPECT_EQ(store().consumed(), (std::vector<std::string>{kGem2, kGem1}));
}

TEST_F(IAPControllerTest, AFailedBuyLeavesNoGrantBehind) {
    Init();
    int runs = 0;
    Buy(kGem1, &runs, ScriptedStore::Outcome::Fail(PurchaseFailureReason::PaymentDeclined));
    Frame();
    Frame();
    EXPECT_TRUE(iap().waitingBuys().empty());
    EXPECT_FALSE(iap().isClickBuy);
    // A late purchase of that product is granted from its row, not by the failed buy's callback.
    const int gems = model().currency.CurrentGem();
    // The failed buy has been removed from the waiting list, so this completion finds no callback.
    // The run count stays at zero while the gems rise through the row's grant.
    store().Complete(kGem1);
    EXPECT_EQ(runs, 0);
    EXPECT_GT(model().currency.CurrentGem(), gems);
}

TEST_F(IAPControllerTest, ACancelClosesQuietlyWhileOtherFailuresSayWhatFailed) {
    struct Case {
        PurchaseFailureReason reason;
        bool offline;
        const char* warning;  // nullptr: no warning
    };
    // The cases below keep only c_str() pointers, so these strings must stay in named variables
    // that live as long as the loop.
    const std::string declined = game::I18nExtension::GetTextI18n("IAP/Purchase_failed", {{"0", "declined"}});
    const std::string noInternet = game::I18nExtension::GetTextI18n("No_internet_content1");
    for (const Case c : {Case{PurchaseFailureReason::UserCancelled, false, nullptr},
                         Case{PurchaseFailureReason::PaymentDeclined, false, declined.c_str()},
                         Case{PurchaseFailureReason::PaymentDeclined, true, noInternet.c_str()}}) {
        SCOPED_TRACE(engine::ReasonName(c.reason) + std::string(c.offline ? " offline" : ""));
        TearDown();
        SetUp();
        Init();
        int runs = 0;
        Buy(kGem1, &runs);
        // The connection drops only after the buy has been sent. Going offline earlier would
        // refuse the buy before it reached the store, and there would be no request to fail.
        if (c.offline) Offline();
        store().Fail(kGem1, c.reason);
        Frame();
        EXPECT_EQ(runs, 0);
        if (c.warning)
            EXPECT_EQ(WarningText(), c.warning);
        else
            EXPECT_EQ(Warning(), nullptr);
        // The failure is reported once with its reason in all three cases, including the cancel
        // that shows the player nothing.
        const auto fail = game::AnalyticsRecorder::CallsOf("IAP_BUY_RESULT_FAIL");
        ASSERT_EQ(fail.size(), 1u);
        EXPECT_EQ(fail[0].args[3], engine::ReasonName(c.reason));
        EXPECT_EQ(Count("MyFirebase.TrackEvent"), 1);
    }
}

}  // namespace
