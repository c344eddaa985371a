// The doctor choice popup: the new-specialty and second-doctor steps, the gender step and the hire.
#include <gtest/gtest.h>

#include "game/upgrade/GameData.h"
#include "game/upgrade/UIChooseDoctor.h"
#include "tests/game/upgrade/UpgradeTestKit.h"

namespace {

using namespace game;

// Opens the popup the way the map does and reads back which parts of it are visible. The kit below
// it supplies the hospital, its saved data and the popup opener.
class ChooseDoctorTest : public upgradetest::UpgradeTest {
public:
    void SetUp() override {
        UpgradeTest::SetUp();
        GameSetting::_LoadInfoDoctor.clear();
        // Doctor i + 1 gets 20 + 10 * i as the level of its second doctor: 20, 30, 40, 50 and 60
        // for doctors 1 to 5.
        for (int i = 0; i < 5; ++i) GameSetting::_LoadInfoDoctor[i] = {i + 1, 4 * i, 20 + 10 * i};
    }
    // Opens the popup as the map's chain does and lets its first frame set it up.
    UIChooseDoctor* Open(int idSick, int lvUnlock) {
        // The callback fills in the two fields before the popup's first frame, which builds its
        // cards from them. Set after that frame, they would come too late.
        opener().InitUIChooseDoctor([idSick, lvUnlock](PopWindowsBase* popup) {
            auto* choose = static_cast<UIChooseDoctor*>(popup);
            choose->Id_Sick = idSick;
            choose->LvUnlock = lvUnlock;
        });
        Frame();
        return UIChooseDoctor::Instance();
    }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    // The cards are indexed by doctor number, so index 0 is left out and the result is in rising
    // order.
    static std::vector<int> Cards(UIChooseDoctor* c) {
        std::vector<int> shown;
        for (int n = 1; n <= 5; ++n)
            if (Shown(c->gr_DoctorSetSick[static_cast<std::size_t>(n)].Get())) shown.push_back(n);
        return shown;
    }
};

// An unlock level of 0 with a specialty given asks for a first doctor. Choosing the card leads to
// the gender step, where 1 is preset and is saved if nothing else is picked.
TEST_F(ChooseDoctorTest, ANewSpecialtyIsHiredAsAManUnlessAWomanIsChosen) {
    UIChooseDoctor* choose = Open(3, 0);
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(Cards(choose), std::vector<int>{3});
    EXPECT_FALSE(Shown(choose->btnClose.Get()));
    EXPECT_EQ(choose->_gridLayoutGroup->padding.left, -500);  // one card stands in the middle
    choose->SetNumDoctor(3);
    EXPECT_TRUE(choose->_GrDoctor[0]->activeSelf());
    EXPECT_FALSE(choose->_GrDoctor[1]->activeSelf());
    choose->btnSetGenderDoctor->Press();
    Frame();
    EXPECT_EQ(GameData::GetDataDoctor(3).IdGender, std::vector<int>{1});
    // A first hire leaves the recorded second-doctor level alone.
    EXPECT_EQ(hospital().Lv_UpDoctor(), 0);
    EXPECT_EQ(UIChooseDoctor::Instance(), nullptr);

    choose = Open(4, 0);
    choose->SetNumDoctor(4);
    // Gender 0 replaces the preset 1, and the picture of the chosen side changes before anything
    // is saved.
    choose->SetGenderDoctor(0);
    EXPECT_EQ(choose->imgSelect[0]->sprite(), choose->sprSelect[1]);
    choose->BtnSaveGenderDoctor();
    EXPECT_EQ(GameData::GetDataDoctor(4).IdGender, std::vector<int>{0});
}

// One doctor is enough to leave the card out: a second one is not offered by way of the specialty,
// only by way of an unlock level.
TEST_F(ChooseDoctorTest, ASpecialtyAlreadyStaffedShowsNoCardAndNoClose) {
    GameData::SetDataDoctor(2, 1);
    UIChooseDoctor* choose = Open(2, 0);
    EXPECT_TRUE(Cards(choose).empty());
    EXPECT_TRUE(choose->_GrDoctor[1]->activeSelf());
    EXPECT_FALSE(Shown(choose->btnClose.Get()));
}

TEST_F(ChooseDoctorTest, SecondDoctorsAreOfferedAtTheirUnlockLevelAndRecordIt) {
    // Comes first, because the doctor records below are written to the current hospital.
    GameSetting::IDHospital(2);
    GameData::SetDataDoctor(1, 1);
    GameData::SetDataDoctor(3, 0);
    GameData::SetDataDoctor(2, 1);
    GameData::SetDataDoctor(2, 0);  // full already
    Level(30);                      // doctor 2's second-doctor level
    UIChooseDoctor* choose = Open(0, 30);
    // Doctor 2 has two already, and 4 and 5 have none, which leaves those with exactly one. Doctor
    // 3 is offered although its own second-doctor level is 40: the level reached opens the step,
    // and the staffing decides the cards.
    EXPECT_EQ(Cards(choose), (std::vector<int>{1, 3}));
    EXPECT_EQ(choose->_lstiDSetNum, (std::vector<int>{1, 3}));
    EXPECT_EQ(choose->Id_Sick, 3);  // the highest offered, without a tap
    EXPECT_NE(choose->_gridLayoutGroup->padding.left, -500);
    EXPECT_FALSE(Shown(choose->btnClose.Get()));
    choose->SetGenderDoctor(0);
    choose->BtnSaveGenderDoctor();
    // The first 0 was saved above and the second is this hire; the new gender is added behind the
    // old one.
    EXPECT_EQ(GameData::GetDataDoctor(3).IdGender, (std::vector<int>{0, 0}));
    // The level is recorded in the hospital where the hire was made, and hospital 1 keeps its 0.
    EXPECT_EQ(data().GetDataHospital(2).Lv_UpDoctor(), 30);
    EXPECT_EQ(data().GetDataHospital(1).Lv_UpDoctor(), 0);
}

TEST_F(ChooseDoctorTest, PastEverySecondDoctorLevelOnlyTheCloseButtonShows) {
    GameData::SetDataDoctor(1, 1);
    // The highest second-doctor level is 60, so at 99 there is no step to show, even though doctor
    // 1 still has room for a second.
    Level(99);
    UIChooseDoctor* choose = Open(0, 99);
    EXPECT_FALSE(choose->_GrDoctor[0]->activeSelf());
    EXPECT_FALSE(choose->_GrDoctor[1]->activeSelf());
    EXPECT_TRUE(Shown(choose->btnClose.Get()));
    choose->OnClickBtnClose();
    Frame();
    EXPECT_EQ(GameData::GetDataDoctor(1).numDoctor, 1);  // closing hires nobody
}

}  // namespace
