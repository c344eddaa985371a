// The upgrade screen of each hospital with each of its tabs, the detail popup of each row and the doctor
// choice of each specialty: every text they show has an English text.
#include "game/upgrade/DetailController.h"
#include "game/upgrade/ManageItemUpgrade.h"
#include "game/upgrade/UIChooseDoctor.h"
#include "tests/game/data/terms/MissingTermsKit.h"
#include "tests/game/upgrade/UpgradeScreenKit.h"

namespace {

// Shows the upgrade screens of one hospital per test instance and checks the terms they asked for.
// The first fixture opens the full screen and goes through its tabs; the second opens the detail
// popup row by row and then the doctor choice for each specialty. Both select the hospital in
// GameSetting before anything opens, because the screens read it from there, and both report once
// at the end with the hospital's number.
class UpgradeTerms : public upgradetest::ScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(UpgradeTerms, EveryTabShowsTextsNotKeys) {
    const int hospital = GetParam();
    game::GameSetting::IDHospital(hospital);
    // The table must belong to the hospital selected above and be in place before Open, which
    // builds the screen from it.
    config().upgradeData = game::UpgradeData::ReadTable(hospital);
    // Near the hospital's end most rows are open; a few stay locked and show their unlock text.
    Level(game::GameSetting::TotalLevelHos(hospital) - 5);
    i18ntest::MissingTerms missing;
    ASSERT_NE(Open(), nullptr);
    using Tab = game::TabUpgradeWantShow;
    // The tabs are switched on one open screen, and the wait after each switch lets its rows set
    // their texts.
    for (Tab tab : {Tab::Staff, Tab::Devices, Tab::Revenue, Tab::Patience, Tab::Nurse, Tab::All}) {
        screen().ShowUpgrade(tab);
        Wait(0.6f);
    }
    EXPECT_EQ(missing.Report(), "") << "hospital " << hospital;
}

INSTANTIATE_TEST_SUITE_P(Hospitals, UpgradeTerms, ::testing::Values(1, 2, 3, 4, 5, 6, 7));

}  // namespace

namespace {

class UpgradePopupTerms : public upgradetest::UpgradeTest, public ::testing::WithParamInterface<int> {
public:
    void SetUp() override {
        UpgradeTest::SetUp();
        game::GameSetting::IDHospital(GetParam());
        // The map is static, so entries left by an earlier test are dropped before the five are
        // written.
        game::GameSetting::_LoadInfoDoctor.clear();
        // Keys count from 0 while the first value counts from 1: i = 2 stores {3, 8, 40} under key
        // 2.
        for (int i = 0; i < 5; ++i) game::GameSetting::_LoadInfoDoctor[i] = {i + 1, 4 * i, 20 + 10 * i};
    }
};

TEST_P(UpgradePopupTerms, TheDetailPopupOfEveryRowAndEachSpecialtysDoctorChoiceShowTextsNotKeys) {
    i18ntest::MissingTerms missing;
    const game::UpgradeData table = game::UpgradeData::ReadTable(GetParam());
    for (const auto* group : {&table.Nurse, &table.Doctor, &table.Device, &table.Revenue, &table.Patience})
        for (const game::UpgradeItemData& row : *group) {
            // Capturing the row by reference holds because the table lives until the end of the
            // test.
            opener().InitUIDetail([&row](game::PopWindowsBase* popup) {
                auto* detail = dynamic_cast<game::DetailController*>(popup);
                if (!detail) return;
                // Doctor rows are filled by a method of their own that takes no sprite. The others
                // need one, and a single tray picture does for all of them since only texts are
                // checked.
                if (row.Group == "Doctor")
                    detail->SetUIDoctor(row);
                else
                    detail->SetUI(row, engine::Sprite::Named("Res1/Upgrade/NurseTray"));
            });
            Frame();
            // Stops at the first row whose popup is absent and names it; an absent popup would ask
            // for no terms.
            ASSERT_NE(game::DetailController::Instance(), nullptr) << row.NameKey;
            opener().ClearAllPopWindows();
            Frame();
        }
    for (int specialty = 1; specialty <= 5; ++specialty) {
        opener().InitUIChooseDoctor([specialty](game::PopWindowsBase* popup) {
            // The specialty is set in the callback, before the frame below runs, so the popup has
            // it when it first updates.
            auto* choose = static_cast<game::UIChooseDoctor*>(popup);
            choose->Id_Sick = specialty;
            choose->LvUnlock = 0;
        });
        Frame();
        game::UIChooseDoctor* choose = game::UIChooseDoctor::Instance();
        ASSERT_NE(choose, nullptr);
        choose->SetNumDoctor(specialty);
        opener().ClearAllPopWindows();
        Frame();
    }
    EXPECT_EQ(missing.Report(), "") << "hospital " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Hospitals, UpgradePopupTerms, ::testing::Values(1, 2, 3, 4, 5, 6, 7));

}  // namespace
