#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/HospitalTraits.h"
#include "game/startup/BundleLinks.h"

namespace {

// A hospital read as bundled is entered only through its content bundle, so the built-in content must
// ship one for exactly those hospitals.
TEST(HospitalTraitsTest, BundledHospitalsAreTheOnesShippedAsBundles) {
    for (int hospital = 1; hospital <= game::HospitalTraits::kHospitals; ++hospital) {
        SCOPED_TRACE(hospital);
        const std::string zip =
            game::BundleLinks::ContentFolder() + "/Bundles/hos" + std::to_string(hospital) + ".zip";
        EXPECT_EQ(game::HospitalTraits::IsBundled(hospital), std::filesystem::exists(zip));
    }
}

}  // namespace
