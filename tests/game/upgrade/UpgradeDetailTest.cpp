// The upgrade detail popup (a row's texts with its icon, or a doctor row's hired doctors in the colour
// the hospital gives the specialty) and the illness-difficulty popup opened from the indicator.
#include "game/core/I18nExtension.h"
#include "game/upgrade/DetailController.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UIIllnessDifficulty.h"
#include "tests/game/upgrade/UpgradeScreenKit.h"

namespace {

using game::DetailController;

class DetailTest : public upgradetest::UpgradeTest {
public:
    // Opens the popup and fills it from its callback, choosing the doctor or the plain layout by
    // the row's group. The row is captured by copy, so the callback does not depend on the
    // caller's object still being alive. The result is null if the popup did not open.
    DetailController* OpenFor(const game::UpgradeItemData& row) {
        opener().InitUIDetail([row](game::PopWindowsBase* popup) {
            // The callback is handed the base popup type; any other popup fails the cast and is
            // left unfilled.
            auto* detail = dynamic_cast<DetailController*>(popup);
            if (!detail) return;
            if (row.Group == "Doctor")
                detail->SetUIDoctor(row);
            else
                detail->SetUI(row, engine::Sprite::Named("Res1/Upgrade/NurseTray"));
        });
        Frame();
        return DetailController::Instance();
    }
    // The figures shown, as "index:skin".
    static std::vector<std::string> Figures(DetailController* detail) {
        // Empty handles and hidden figures are skipped, but the index kept is the place in
        // Ani_Doctor, so the text shows which slot was used as well as which skin.
        std::vector<std::string> out;
        for (std::size_t i = 0; i < detail->Ani_Doctor.size(); ++i)
            if (auto* figure = detail->Ani_Doctor[i].Get(); figure && figure->gameObject()->activeSelf())
                out.push_back(std::to_string(i) + ":" + figure->initialSkin());
        return out;
    }
};

// In these cases gender 1 gives a boy and 0 a girl.
struct DoctorCase {
    int hospital;
    int doctorId;
    std::vector<int> genders;  // hired, in order
    std::vector<std::string> figures;
};

class DetailDoctorTest : public DetailTest, public ::testing::WithParamInterface<DoctorCase> {};

TEST_P(DetailDoctorTest, ShowsTheHiredDoctorsInTheSpecialtysColour) {
    const DoctorCase& c = GetParam();
    // The hospital is chosen before the popup opens, because the colour depends on hospital and
    // doctor together: doctor 1 is green in hospital 1 and purple in hospital 6.
    game::GameSetting::IDHospital(c.hospital);
    for (int gender : c.genders) game::GameData::SetDataDoctor(c.doctorId, gender);
    DetailController* detail = OpenFor(upgradetest::Row("Doctor", c.doctorId, 5, {8}, {4}, {80}));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Figures(detail), c.figures);
    EXPECT_FALSE(detail->imgIcon->gameObject()->activeSelf());
    EXPECT_EQ(detail->txtName->text(),
              game::I18nExtension::GetTextI18n("Upgrade/Doctor" + std::to_string(c.doctorId)));
}

// The slot is the hiring position, plus 2 for a girl. Hiring {1, 0} puts the boy in slot 0 and the
// girl in 1 + 2 = 3. Hiring {0, 1} puts the girl in 0 + 2 = 2 and the boy in 1. Figures lists by
// slot, so the boy comes first even when he was hired second.
INSTANTIATE_TEST_SUITE_P(
    Hospitals, DetailDoctorTest,
    ::testing::Values(DoctorCase{1, 1, {}, {}},                // nobody hired: no figure
                      DoctorCase{1, 1, {1}, {"0:boy-green"}},  // hospital 1's first is green
                      DoctorCase{6, 1, {0}, {"2:girl-purple"}},
                      DoctorCase{3, 2, {1, 0}, {"0:boy-blue", "3:girl-blue"}},  // other hospitals: blue
                      DoctorCase{6, 5, {0, 1}, {"1:boy-blue", "2:girl-blue"}}));

TEST_F(DetailTest, AnotherRowShowsItsIconAndTexts) {
    game::UpgradeItemData row = upgradetest::Row("Nurse", 1, 3, {2, 3, 4}, {}, {100});
    // The detail text is looked up from this key with "Upgrade/" in front, not from the group and
    // id as a doctor's name is.
    row.DetailKey = "NurseTray_detail";
    DetailController* detail = OpenFor(row);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->imgIcon->gameObject()->activeSelf());
    EXPECT_EQ(detail->imgIcon->sprite().name, "Res1/Upgrade/NurseTray");
    EXPECT_EQ(detail->txtDetail->text(), game::I18nExtension::GetTextI18n("Upgrade/NurseTray_detail"));
    EXPECT_TRUE(Figures(detail).empty());
    detail->btnOK->onClick.Emit();
    Frame();
    // Closing takes effect by the next frame, and the popup's instance must then be gone so that a
    // later opening starts afresh.
    EXPECT_EQ(DetailController::Instance(), nullptr);
}

TEST_F(DetailTest, TheIndicatorsInfoOpensTheIllnessPopupWhichItsButtonCloses) {
    // The table is loaded before the screen opens, so that the list has its rows' data from the
    // start.
    config().upgradeData = game::UpgradeData::ReadTable(1);
    opener().InitUIUpgrade();
    Wait(0.6f);
    game::ManageItemUpgrade* list = game::UpgradeController::Instance()->m_ItemUpgrade.Get();
    ASSERT_NE(list, nullptr);
    list->btnInforDifficult->onClick.Emit();
    Frame();
    game::UIIllnessDifficulty* popup = game::UIIllnessDifficulty::Instance();
    ASSERT_NE(popup, nullptr);
    // The popup gets time to finish showing before its button is pressed.
    Wait(0.6f);
    popup->btnHide->onClick.Emit();
    Frame();
    EXPECT_EQ(game::UIIllnessDifficulty::Instance(), nullptr);
}

}  // namespace
