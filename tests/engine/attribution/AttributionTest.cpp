// The local attribution service: started at once, the campaign from its setting, and each revenue
// record appended to its file with its fields in order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/attribution/AttributionService.h"

namespace {

TEST(AttributionTest, RecordsAreAppendedInOrderAndTheCampaignIsTheSetting) {
    const auto file =
        std::filesystem::temp_directory_path() / ("attribution-" + std::to_string(::getpid()) + ".jsonl");
    // Records are appended, so a leftover file from an earlier run with the same process id would
    // push the line count past two.
    std::filesystem::remove(file);
    engine::LocalAttribution service(file.string());
    EXPECT_TRUE(service.IsStarted());
    EXPECT_EQ(service.CampaignName(), "") << "organic unless told";
    engine::LocalAttribution::SetCampaign("spring_iaa");
    EXPECT_EQ(service.CampaignName(), "spring_iaa");
    // SetCampaign is static, so the name would outlive this service and reach later tests in the
    // same process.
    engine::LocalAttribution::SetCampaign("");

    service.TrackAdRevenue({"sandbox_mediation", 0.002, "USD", "Sandbox", "0000000000000002", "HeartAds"});
    service.TrackPurchaseRevenue({"p7x2k9", 0.8415, "USD", "sandbox-1"});
    // The service is still alive here, so both records must be readable as soon as their Track
    // calls have returned, not only once the service is destroyed.
    std::ifstream in(file);
    std::vector<engine::OrderedJson> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(engine::OrderedJson::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    std::vector<std::string> keys;
    // OrderedJson keeps keys in the order they were parsed, so this list shows the order in the
    // file; a sorting JSON type would hide a changed field order.
    for (const auto& [key, value] : lines[0].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "kind", "source", "revenue", "currency", "network",
                                              "adUnit", "placement"}));
    EXPECT_EQ(lines[0]["placement"], "HeartAds");
    EXPECT_EQ(lines[1]["kind"], "purchase_revenue");
    EXPECT_EQ(lines[1]["eventToken"], "p7x2k9");
    EXPECT_EQ(lines[1]["transactionId"], "sandbox-1");
    std::filesystem::remove(file);
}

}  // namespace
