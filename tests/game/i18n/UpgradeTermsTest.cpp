// The upgrade screen of each hospital with each of its tabs: every text it shows has an English text.
#include "game/upgrade/ManageItemUpgrade.h"
#include "tests/game/i18n/MissingTermsKit.h"
#include "tests/game/upgrade/UpgradeScreenKit.h"

namespace {

class UpgradeTerms : public upgradetest::ScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(UpgradeTerms, EveryTabShowsTextsNotKeys) {
    const int hospital = GetParam();
    game::GameSetting::IDHospital(hospital);
    config().upgradeData = game::UpgradeData::ReadTable(hospital);
    // Near the hospital's end most rows are open; a few stay locked and show their unlock text.
    Level(game::GameSetting::TotalLevelHos(hospital) - 5);
    i18ntest::MissingTerms missing;
    ASSERT_NE(Open(), nullptr);
    using Tab = game::TabUpgradeWantShow;
    for (Tab tab : {Tab::Staff, Tab::Devices, Tab::Revenue, Tab::Patience, Tab::Nurse, Tab::All}) {
        screen().ShowUpgrade(tab);
        Wait(0.6f);
    }
    EXPECT_EQ(missing.Report(), "") << "hospital " << hospital;
}

INSTANTIATE_TEST_SUITE_P(Hospitals, UpgradeTerms, ::testing::Values(1, 2, 3, 4, 5, 6, 7));

}  // namespace
