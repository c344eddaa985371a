// The doctor chooser's rule on arrival: a first doctor for kinds 3 and above at their arrival level, a
// second doctor while fewer doctors are held than the levels entitle, and hospital 4's variant.
#include "game/core/GameSetting.h"
#include "game/upgrade/ChooseDoctorRule.h"
#include "game/upgrade/GameData.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using game::ChooseDoctorRule;
using game::DoctorChoice;
using game::GameSetting;

class ChooseDoctorRuleTest : public popuptest::PopupTest {
public:
    void SetUp() override {
        PopupTest::SetUp();
        GameSetting::IDHospital(1);
        // Kind k arrives at level 10k and gets its second doctor at level 10k + 5.
        GameSetting::_LoadInfoDoctor.clear();
        for (int key = 0; key < 5; ++key)
            GameSetting::_LoadInfoDoctor[key] = {key + 1, 10 * (key + 1), 10 * (key + 1) + 5};
    }
    static void Hire(int kind, int count) {
        for (int i = 0; i < count; ++i) game::GameData::SetDataDoctor(kind, 0);
    }
    static void Handled(int level) {
        game::DataManager::GetDataModel()->GetDataHospital(GameSetting::IDHospital()).Lv_UpDoctor(level);
    }
};

TEST_F(ChooseDoctorRuleTest, OwedDoctorsCountOnePerArrivalPassedAndOnePerSecondLevelReached) {
    struct Case {
        const char* what;
        int level, held;
        bool hospital4, owed;
    };
    // Level 15: kind 1 arrived (above 10) and its second doctor is due (15): two entitlements.
    for (const Case& c : {Case{"at kind 1's arrival nothing is owed yet", 10, 0, false, false},
                          Case{"hospital 4 counts the arrival level itself", 10, 0, true, true},
                          Case{"two entitled, one held", 15, 1, false, true},
                          Case{"two entitled, two held", 15, 2, false, false}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Hire(1, c.held);
        EXPECT_EQ(ChooseDoctorRule::DoctorsOwed(c.level, c.hospital4), c.owed);
    }
}

TEST_F(ChooseDoctorRuleTest, TheFirstKindInOrderWhoseTestHoldsIsChosen) {
    struct Case {
        const char* what;
        int level;
        std::vector<int> held;  // doctors per kind 1..5
        int handled;
        std::optional<DoctorChoice> expected;
    };
    const std::vector<Case> cases = {
        {"kind 3 arrives without a doctor", 30, {1, 1, 0, 0, 0}, 25, DoctorChoice{3, 0}},
        {"kind 3 arrives but is already staffed", 30, {1, 1, 1, 0, 0}, 25, std::nullopt},
        {"kinds 1 and 2 never get the first-doctor chooser", 20, {1, 0, 0, 0, 0}, 15, std::nullopt},
        {"kind 1's second doctor comes first", 30, {1, 1, 0, 0, 0}, 0, DoctorChoice{0, 15}},
        {"a handled second-doctor level is not offered again", 16, {1, 0, 0, 0, 0}, 15, std::nullopt},
        {"nothing owed, nothing offered", 16, {2, 0, 0, 0, 0}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        for (int kind = 1; kind <= 5; ++kind) Hire(kind, c.held[kind - 1]);
        Handled(c.handled);
        EXPECT_EQ(ChooseDoctorRule::Choice(c.level), c.expected);
    }
}

TEST_F(ChooseDoctorRuleTest, HospitalFourSplitsTheTestsAndChecksEveryTableRow) {
    GameSetting::_LoadInfoDoctor[5] = {6, 60, 62};  // a sixth row, beyond the five kinds
    Hire(1, 1);
    Hire(2, 1);
    EXPECT_EQ(ChooseDoctorRule::ChoiceHos4First(30), (DoctorChoice{3, 0}));
    Hire(3, 1);
    Handled(55);
    EXPECT_EQ(ChooseDoctorRule::ChoiceHos4First(62), std::nullopt);
    EXPECT_EQ(ChooseDoctorRule::ChoiceHos4Second(62), (DoctorChoice{0, 62})) << "the sixth row counts";
    EXPECT_EQ(ChooseDoctorRule::Choice(62), std::nullopt) << "every other hospital reads five rows only";
}

}  // namespace
