#pragma once
// The platform's install-attribution service as the game sees it: whether it has started, the
// campaign the install came from (empty for an organic install), and the ad and purchase revenue
// records it is given. One service is installed for the process (Attribution::Install); a desktop build
// starts at once, takes the campaign from a setting and appends each record to a JSON-lines file under
// the persistent folder (LocalAttribution). Main thread only.
#include <memory>
#include <string>

#include "engine/analytics/JsonLinesFile.h"

namespace engine {

struct AdRevenueRecord {
    std::string source;  // the mediation service's identifier
    double revenue = 0;
    std::string currency = "USD";
    std::string network, adUnit, placement;
};

struct PurchaseRevenueRecord {
    std::string eventToken;  // the attribution service's purchase event
    double price = 0;
    std::string currency;
    std::string transactionId;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual bool IsStarted() const = 0;
    virtual std::string CampaignName() const = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
    virtual void TrackPurchaseRevenue(const PurchaseRevenueRecord& record) = 0;
};

class LocalAttribution final : public AttributionService {
public:
    static constexpr const char* kFileName = "Analytics/attribution.jsonl";

    // The install's campaign (`corvenna --campaign NAME`); empty: organic.
    static void SetCampaign(std::string campaign);
    static const std::string& Campaign();

    explicit LocalAttribution(std::string path = "");
    bool IsStarted() const override { return true; }
    std::string CampaignName() const override { return Campaign(); }
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    void TrackPurchaseRevenue(const PurchaseRevenueRecord& record) override;
    const std::string& path() const { return file_.path(); }

private:
    JsonLinesFile file_;
};

class Attribution {
public:
    static AttributionService& Service();  // a local one when none was installed
    static void Install(std::unique_ptr<AttributionService> service);
    static void Reset();
};

}  // namespace engine
