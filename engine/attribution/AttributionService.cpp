/*
 * Keeps one process-wide attribution service and provides the local one, which turns each revenue
 * record into a JSON line with a wall-clock time and appends it to a file. The installed service
 * and the campaign sit in function statics, so they exist from their first use.
 */
#include "engine/attribution/AttributionService.h"

#include <chrono>

#include "engine/io/Files.h"

namespace engine {
namespace {

std::unique_ptr<AttributionService>& Installed() {
    static std::unique_ptr<AttributionService> service;
    return service;
}

std::string& CampaignSetting() {
    static std::string campaign;
    return campaign;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Creates the local service on demand, so after Reset, or after installing null, the next call
// gets a new one. References from earlier calls end when the service is replaced.
AttributionService& Attribution::Service() {
    if (!Installed()) Installed() = std::make_unique<LocalAttribution>();
    return *Installed();
}

void Attribution::Install(std::unique_ptr<AttributionService> service) { Installed() = std::move(service); }

void Attribution::Reset() { Installed().reset(); }

// The setting belongs to the process, not to an instance, so it can be set before any service
// exists and outlives Reset.
void LocalAttribution::SetCampaign(std::string campaign) { CampaignSetting() = std::move(campaign); }
const std::string& LocalAttribution::Campaign() { return CampaignSetting(); }

LocalAttribution::LocalAttribution(std::string path)
    : file_(path.empty() ? Files::Combine(Files::PersistentDataPath(), kFileName) : std::move(path)) {}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& r) {
    OrderedJson line;
    line["time"] = WallSeconds();
    line["kind"] = "ad_revenue";
    line["source"] = r.source;
    line["revenue"] = r.revenue;
    line["currency"] = r.currency;
    line["network"] = r.network;
    line["adUnit"] = r.adUnit;
    line["placement"] = r.placement;
    file_.Append(line);
}

void LocalAttribution::TrackPurchaseRevenue(const PurchaseRevenueRecord& r) {
    OrderedJson line;
    line["time"] = WallSeconds();
    line["kind"] = "purchase_revenue";
    line["eventToken"] = r.eventToken;
    line["price"] = r.price;
    line["currency"] = r.currency;
    line["transactionId"] = r.transactionId;
    file_.Append(line);
}

}  // namespace engine
