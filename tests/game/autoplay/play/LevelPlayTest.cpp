// Hospital 1 played through taps with the authored template and tables: one scripted patient from
// arrival to a clean bed again, and whole levels won by the autoplayer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/patients/CusOrder.h"
#include "game/tutorial/TutorialManage.h"
#include "tests/game/autoplay/play/PlayBench.h"

namespace play {
namespace {

using game::AutoPlayer;
using game::CusObject;
using game::GameSetting;

// Level 1: the first patient is tapped onto bed 1, calls its doctor with a tap on the bed and asks for
// the shelf's item; the player taps the shelf, then the bed.
class ScriptedPatient : public HospitalOneLevel, public ::testing::WithParamInterface<int> {};

TEST_P(ScriptedPatient, IsServedFromTheShelfPaysAndLeavesABedTheNurseCleans) {
    const int shelfId = GetParam();
    EnterLevel(1);
    ASSERT_EQ(TemplateShortfall(), "");
    game::TypeMedicine* medicine = shelf(shelfId);
    ASSERT_TRUE(medicine);
    const int item = medicine->ID_Order;
    ASSERT_EQ(item, shelfId);

    CusObject* cus = nullptr;
    ASSERT_TRUE(RunUntil(20, [&] {
        const auto live = patients().LiveCus();
        cus = live.empty() ? nullptr : live.front();
        return cus && cus->isStartCusTimeWait;
    }));
    ASSERT_FALSE(cus->isNotSick);
    *cus->LstOrder1 = {item};
    AutoPlayer::TapNow(cus->gameObject());
    Frame();
    ASSERT_EQ(cus->id_Bed, 1);
    EXPECT_TRUE(bed(15)->isStart_Bed);
    EXPECT_TRUE(Queue().empty());

    // The doctor comes on a tap on the bed, and the order opens when the treatment starts.
    ASSERT_TRUE(RunUntil(10, [&] { return cus->_CusOrder->isOderDoctor; }));
    AutoPlayer::TapNow(bed(15)->gameObject());
    EXPECT_TRUE(cus->_CusOrder->isClickOderDoctor);
    EXPECT_TRUE(Queue().empty()) << "the tap that calls the doctor sends no nurse";
    ASSERT_TRUE(RunUntil(30, [&] { return cus->isCheckOrder; }));
    EXPECT_TRUE(bed(15)->_doctor);
    EXPECT_EQ(*cus->Lst_IdOrder, std::vector<int>{item});

    const int stock = medicine->_Min;
    ASSERT_GE(stock, 1);
    const int levelCoins = GameSetting::_CoinCusFinish;
    RunFor(0.6f);  // the bed takes taps again after its short guard
    AutoPlayer::TapNow(medicine->gameObject());
    AutoPlayer::TapNow(bed(15)->gameObject());
    EXPECT_EQ(Queue(), (std::vector<int>{shelfId, 15}));

    // She walks to the shelf's stop and picks one box.
    const auto onTray = [&] {
        const auto& tray = Nurse()._lstIDMedicine_Tray;
        return std::find(tray.begin(), tray.end(), item) != tray.end();
    };
    ASSERT_TRUE(RunUntil(20, onTray));
    const engine::Vec3 stop = registry().GetPointDevices(shelfId)->transform().position();
    EXPECT_NEAR(Nurse().transform().position().x, stop.x, 0.06f);
    EXPECT_NEAR(Nurse().transform().position().y, stop.y, 0.06f);
    EXPECT_EQ(medicine->_Min, stock - 1);

    // She serves the bed, and the patient earns the shelf's revenue.
    const int coinsBefore = cus->_CountCoinCus;
    ASSERT_TRUE(RunUntil(20, [&] { return cus->Lst_IdOrder->empty(); }));
    EXPECT_FALSE(onTray());
    EXPECT_EQ(cus->_CountCoinCus - coinsBefore, medicine->_Revenue);

    // The treatment runs out: the patient is discharged, pays into the level's coins and is gone
    // 2.5 s later, perhaps before the pharmacist, who walks over meanwhile, has filled the shelf again.
    const engine::Handle<CusObject> patient(cus);
    int earned = -1;
    const auto discharged = [&] {
        if (earned < 0 && patient.Get() && patient.Get()->isOutBed) earned = patient.Get()->_CountCoinCus;
        return earned >= 0;
    };
    // Shelf 6 does not stand yet at level 1: the pharmacist refills a shelf only once it is empty.
    if (stock == 1) {
        ASSERT_TRUE(RunUntil(30, [&] {
            discharged();
            return medicine->_Min == stock;
        }));
        EXPECT_EQ(CountSound("Sound_pills"), 1);
    } else {
        RunUntil(10, [&] {
            discharged();
            return false;
        });
        EXPECT_EQ(medicine->_Min, stock - 1);
        EXPECT_EQ(CountSound("Sound_pills"), 0);
    }
    ASSERT_TRUE(RunUntil(60, discharged));
    EXPECT_TRUE(RunUntil(3, [&] { return GameSetting::_CoinCusFinish - levelCoins >= earned; }))
        << GameSetting::_CoinCusFinish - levelCoins << " of " << earned;
    EXPECT_EQ(GameSetting::_CusFinishOrder, 1);
    ASSERT_TRUE(bed(15)->isBedClean);
    EXPECT_FALSE(bed(15)->isReady_Bed);

    // A tap on the dirty bed: she walks over and cleans it in the level's cleaning time.
    ASSERT_GT(GameSetting::SpeedCleanBed, 0);
    AutoPlayer::TapNow(bed(15)->gameObject());
    ASSERT_TRUE(RunUntil(20, [&] { return bed(15)->iscleaning; }));
    float cleaning = 0;
    while (!bed(15)->isReady_Bed && cleaning < 10) {
        Frame();
        cleaning += kFrame;
    }
    EXPECT_NEAR(cleaning, GameSetting::SpeedCleanBed, 2 * kFrame);
    EXPECT_FALSE(bed(15)->isBedNotClean);
    EXPECT_EQ(GameSetting::countCleanBed, 1);
}

INSTANTIATE_TEST_SUITE_P(Shelves, ScriptedPatient, ::testing::Values(1, 3));

// The autoplayer alone, on level 1 with every patient asking for item 3 and a tray that starts full of
// water nobody ordered: it bins the water, calls the doctors, fetches from shelf 3 and serves, and
// cleans the beds, so patients leave healed and the nurse is never sent to fail.
TEST_F(HospitalOneLevel, TheAutoplayerServesThroughTapsAndBinsWhatNobodyNeeds) {
    EnterLevel(1);
    ASSERT_TRUE(RunUntil(5, [] { return Nurse().isNurseReady; }));
    Nurse()._lstIDMedicine_Tray.assign(Nurse()._lstIDMedicine_Tray.size(), 5);
    AutoPlayer player;
    int failures = 0;
    std::string lastPose;
    for (float t = 0; t < 90 && GameSetting::_CusFinishOrder < 3; t += kFrame) {
        for (CusObject* cus : patients().LiveCus())
            if (cus->LstOrder1->empty() && !cus->isCheckOrder && !cus->isOutBed) *cus->LstOrder1 = {3};
        player.Step();
        Frame();
        const std::string& pose = Nurse()._setnameAin;
        failures += pose == "OhNo" && lastPose != "OhNo";
        lastPose = pose;
    }
    EXPECT_GE(GameSetting::_CusFinishOrder, 3);
    EXPECT_GE(GameSetting::countCleanBed, 1);
    EXPECT_EQ(CountSound("Sound_click_bin"), 1) << "the water goes into the bin once";
    EXPECT_EQ(failures, 0);
}

// Orders that no single pick serves, each from the level it unlocks at: the needle the sterilizer makes
// from a tool, the record the desk types, the sample the lab works and the nurse brings back. Every
// patient asks for it alone, and the autoplayer alone serves them.
struct ChainedOrder {
    const char* name;
    int level;
    int order;
};

class ChainedOrderLevel : public HospitalOneLevel, public ::testing::WithParamInterface<ChainedOrder> {};

TEST_P(ChainedOrderLevel, IsServedByTheAutoplayer) {
    const ChainedOrder c = GetParam();
    EnterLevel(c.level);
    ASSERT_TRUE(RunUntil(5, [] { return Nurse().isNurseReady; }));
    AutoPlayer player;
    for (float t = 0; t < 120 && GameSetting::_CusFinishOrder < 2; t += kFrame) {
        for (CusObject* cus : patients().LiveCus())
            if (cus->LstOrder1->empty() && !cus->isCheckOrder && !cus->isOutBed) *cus->LstOrder1 = {c.order};
        player.Step();
        Frame();
    }
    EXPECT_GE(GameSetting::_CusFinishOrder, 2) << c.name;
}

INSTANTIATE_TEST_SUITE_P(HospitalOne, ChainedOrderLevel,
                         ::testing::Values(ChainedOrder{"SterilizedNeedle", 13, 8},
                                           ChainedOrder{"MedicalRecord", 16, 7},
                                           ChainedOrder{"LabTest", 25, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every level of the first ten is won within a few minutes by the autoplayer alone.
class AutoPlayedLevel : public HospitalOneLevel, public ::testing::WithParamInterface<int> {};

TEST_P(AutoPlayedLevel, IsWon) {
    const int level = GetParam();
    EnterLevel(level);
    ASSERT_EQ(TemplateShortfall(), "");
    AutoPlayer player;
    float played = 0;
    for (; played < 300 && !GameSetting::isEndGame; played += kFrame) {
        player.Step();
        Frame();
    }
    EXPECT_TRUE(GameSetting::isEndGame) << "level " << level << " still runs after " << played << " s";
    EXPECT_FALSE(GameSetting::isPauseGame) << "level " << level << " ended lost";
    EXPECT_GE(game::GameController::ScoreOfGoalType(), game::GameController::GoalInForce())
        << "level " << level;
    EXPECT_GT(player.taps, 0);
}

INSTANTIATE_TEST_SUITE_P(HospitalOne, AutoPlayedLevel, ::testing::Range(1, 11));

// Patients are made from a handful of templates; each must roll and serve its own orders.
TEST_F(HospitalOneLevel, PatientsOfOneTemplateKeepTheirOwnOrders) {
    // The first level's tutorial gives its scripted patient an order at once; these start without.
    game::TutorialManage::SetTutorial("GamePlay11", 1);
    EnterLevel(1);
    ASSERT_TRUE(RunUntil(30, [&] { return patients().LiveCus().size() >= 2; }));
    const auto live = patients().LiveCus();
    CusObject* a = live[0];
    CusObject* b = live[1];
    for (CusObject* cus : {a, b}) EXPECT_TRUE(cus->LstOrder1->empty());
    a->LstOrder1->push_back(3);
    a->Lst_IdOrder = a->LstOrder1;
    EXPECT_TRUE(b->LstOrder1->empty());
    EXPECT_TRUE(b->Lst_IdOrder->empty());
    engine::GameObject* copy = engine::Instantiate(a->gameObject());
    auto* twin = copy->GetComponent<CusObject>();
    // A copy keeps what it was made with, in lists of its own, with the open order still one of them.
    EXPECT_EQ(*twin->LstOrder1, std::vector<int>{3});
    EXPECT_EQ(twin->Lst_IdOrder, twin->LstOrder1);
    twin->LstOrder1->clear();
    EXPECT_EQ(*a->LstOrder1, std::vector<int>{3});
}

}  // namespace
}  // namespace play
