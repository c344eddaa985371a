/*
 * Tests the version comparison, the number parsing and the stored product ids of GameConstan.
 * CompareString answers whether the second version is later than the first, and it falls back on
 * GameSetting::strVersion when the second is empty. The product id functions read a preference
 * when called without an argument and write it when given one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/io/Prefs.h"
#include "game/core/GameConstan.h"
#include "game/core/GameSetting.h"

namespace game {
namespace {

TEST(GameConstanTest, CompareStringComparesPartsAsNumbers) {
    struct Case {
        const char* installed;
        const char* newest;
        bool later;
    };
    // The first part that differs decides: "2.5.0" against "2.4" is 5 against 4, so the extra part
    // does not matter. Length counts only when all shared parts are equal.
    const Case cases[] = {
        {"1.9.3", "1.10.0", true},  // numbers, not text
        {"2.4.0", "2.4.0", false}, {"2.4.1", "2.4.0", false}, {"2.4.0", "2.4.1", true},
        {"2.4", "2.4.0", true},  // a longer newest version counts as later, even with zeros
        {"2.4.0", "2.4", false},   {"2.5.0", "2.4", false},   {"2.4.9", "2.5", true},
        {"3", "10", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameConstan::CompareString(c.installed, c.newest), c.later)
            << c.installed << " vs " << c.newest;
}

TEST(GameConstanTest, CompareStringStandsInTheRemoteVersionForAnEmptyNewest) {
    // strVersion is global, so the old value is put back for other tests.
    const std::string saved = GameSetting::strVersion;
    GameSetting::strVersion = "2.4.0";
    EXPECT_TRUE(GameConstan::CompareString("2.3.9", ""));
    EXPECT_FALSE(GameConstan::CompareString("2.4.0", ""));
    GameSetting::strVersion = saved;
}

TEST(GameConstanTest, CompareStringThrowsOnAPartThatIsNotANumber) {
    // "2..0" and "" contain an empty part, which is no number either. "1.0-beta" throws although 1
    // against 2 would already settle the comparison, so a bad part is not skipped.
    for (const char* bad : {"2.x.0", "2..0", "", "1.0-beta"})
        EXPECT_THROW(GameConstan::CompareString(bad, "2.4.0"), std::invalid_argument) << bad;
}

TEST(GameConstanTest, ConvertStringToFloatReadsADecimalPoint) {
    EXPECT_FLOAT_EQ(GameConstan::ConvertStringToFloat("0.75"), 0.75f);
    EXPECT_FLOAT_EQ(GameConstan::ConvertStringToFloat(" -1.5 "), -1.5f);
    EXPECT_FLOAT_EQ(GameConstan::ConvertStringToFloat("2e3"), 2000.f);
    EXPECT_THROW(GameConstan::ConvertStringToFloat("0,75"), std::invalid_argument);
    EXPECT_THROW(GameConstan::ConvertStringToFloat(""), std::invalid_argument);
}

TEST(GameConstanTest, ProductIdsReadThePreferenceWithTheirDefault) {
    // The in-memory preferences hold no product ids yet, so the first reads return the built-in
    // defaults.
    engine::Prefs::UseMemory();
    EXPECT_EQ(GameConstan::IAP_Gem01(), "hospital.gem01");
    EXPECT_EQ(GameConstan::IAP_Flash09(), "hospital.flash09");
    EXPECT_EQ(GameConstan::IAP_LimatedSale(), "bundle01sale");
    EXPECT_EQ(GameConstan::IAP_Bundle1_Sale(), "bundle01sale");
    GameConstan::IAP_Gem01("test.gem01");
    EXPECT_EQ(engine::Prefs::GetString("IAP_Gem01"), "test.gem01");
    EXPECT_EQ(GameConstan::IAP_Gem01(), "test.gem01");
    EXPECT_EQ(GameConstan::IAP_Gem02(), "hospital.gem02");
    GameConstan::MailSupport("help@example.org");
    EXPECT_EQ(GameConstan::MailSupport(), "help@example.org");
}

}  // namespace
}  // namespace game
