/*
 * Checks how patients enter the ward: when they are created, which order counts, types and
 * sicknesses are drawn for them, how they fill the slots and what happens when their patience
 * ends. A test fills a LevelFlow, Begin turns it into a running level, and the test then steps
 * frames and reads the spawner and its live patients. Taps stand in for the player. Some tests
 * write patient fields directly to reach a state at once, and GameSetting is static state that the
 * tests and the level share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/io/Random.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesSOS.h"
#include "game/patients/CusController.h"
#include "game/tutorial/TutorialManage.h"
#include "tests/support/LevelBench.h"

namespace {

using game::CusController;
using game::CusObject;
using game::GameSetting;
using testsupport::BenchHospital;

class SpawnerTest : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        HireDoctors({1, 2});
        SetPlayerLevel(8);
    }
    // The order matters: the flow is set before the hospital is built, and the chairs and bed
    // unlocks are written before StartLevel, so the level starts with them in place. With 0 chairs
    // the queue starts at slot 2 and has four slots.
    void Begin(const LevelFlow& flow, int chairs = 2, BenchHospital spec = BenchHospital::Small()) {
        SetFlow(flow);
        Build(spec);
        if (chairs > 0 && !GameSetting::PatienceID.empty())
            game::DataManager::GetInstance()->GetDataHospital(1).SetFloat(
                "PatiencePatience" + std::to_string(GameSetting::PatienceID[0]), static_cast<float>(chairs));
        for (int id = 15; id <= 17; ++id) device(id)->isUnlock = true;
        StartLevel();
    }
    std::vector<CusObject*> Live() const { return patients().LiveCus(); }
    // Runs until the patient stands at its slot with its patience started.
    void UntilWaiting(CusObject* cus, float limit = 10) {
        for (float t = 0; t < limit && !cus->isStartCusTimeWait; t += testsupport::kFrame) Frame();
        // A fatal assert leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(cus->isStartCusTimeWait);
    }
    static void TapPatient(CusObject* cus) { Tap(cus->gameObject()); }
};

// The expected times come from the default flow: a first patient at 1 s, two more at steps of 2 s,
// then 10 s until the next group of three.
TEST_F(SpawnerTest, WavesComeAtTheirTimesAndTheTimerRunsOnWhileTheSlotsAreFull) {
    Begin({});
    // A frame step that adds up exactly, so the schedule can be read to the frame.
    constexpr float kStep = 1.f / 64.f;
    std::vector<float> created;
    int seen = 0;
    float now = 0;
    for (int frame = 0; frame < 64 * 31; ++frame) {
        Frame(kStep);
        now += kStep;
        if (patients().MaxCusInit > seen) {
            seen = patients().MaxCusInit;
            created.push_back(now);
        }
        // The first patient goes to a bed at 16 s, so every later one finds a slot.
        if (frame == 64 * 16) {
            CusObject* first = Live().front();
            ASSERT_TRUE(first->isStartCusTimeWait);
            Tap(first->gameObject(), {}, kStep);
            // Tap has run two frames of kStep itself, so clock and frame counter both move on by
            // two; otherwise the later creation times would read 1/32 s early.
            now += 2 * kStep;
            frame += 2;
            ASSERT_TRUE(first->isSleep);
        }
    }
    const std::vector<float> want{1, 3, 5, 15, 17, 19, 29};
    ASSERT_EQ(created.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(created[i], want[i], 1e-4f) << i;
}

// The fourth patient comes at 15 s and takes the last slot, so the count must still be 4 at 18 s
// and at 21 s. The tap sends the front patient to a bed, and the overdue one must not wait for
// another interval.
TEST_F(SpawnerTest, APatientWaitingForASlotComesInTheFrameOneFrees) {
    Begin({}, 0);  // four slots
    EXPECT_EQ(patients().Point_Cus, 4);
    RunFor(18);
    EXPECT_EQ(patients().MaxCusInit, 4) << "the fifth is due at 17 s but every slot is taken";
    RunFor(3);
    EXPECT_EQ(patients().MaxCusInit, 4);
    TapPatient(Live().front());
    EXPECT_EQ(patients().MaxCusInit, 5) << "created as soon as the slot freed";
}

// The caps {2, 4, 4} allow two patients with one order, four with two and four with three, ten in
// all. The draw is random, so 40 seeds are tried.
TEST_F(SpawnerTest, TheFirstPatientOfABatchHasOneOrder) {
    LevelFlow flow;
    flow.cusOrder = {2, 4, 4};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        Begin(flow);
        ASSERT_EQ(patients().Lst_AllNumCusOrder.size(), 10u);
        EXPECT_EQ(patients().Lst_AllNumCusOrder[0], 1);
        std::vector<int> counts(4, 0);
        for (int n : patients().Lst_AllNumCusOrder) counts[static_cast<std::size_t>(n)]++;
        EXPECT_EQ(counts, (std::vector<int>{0, 2, 4, 4})) << "the caps hold";
        RunFor(1.2f);
        ASSERT_FALSE(Live().empty());
        EXPECT_EQ(Live().front()->Cus_NumOrder, 1);
        engine::Destroy(hospital.Get());
        Frame();
    }
}

// The five patients with three orders are lowered to two, so {5, 0, 5} gives five ones, five twos
// and no threes.
TEST_F(SpawnerTest, ThreeOrderPatientsTakeTwoWhenNoneHasTwo) {
    LevelFlow flow;
    flow.cusOrder = {5, 0, 5};
    Begin(flow);
    std::vector<int> counts(4, 0);
    for (int n : patients().Lst_AllNumCusOrder) counts[static_cast<std::size_t>(n)]++;
    EXPECT_EQ(counts, (std::vector<int>{0, 5, 5, 0}));
}

TEST_F(SpawnerTest, LevelOneBringsPatients17And45And2First) {
    SetPlayerLevel(1);
    Begin({});
    GameSetting::Level = 1;
    RunFor(5.5f);
    std::vector<int> ids;
    for (CusObject* cus : Live()) ids.push_back(cus->idPatient);
    EXPECT_EQ(ids, (std::vector<int>{17, 45, 2}));
}

struct SickCase {
    const char* what;
    std::vector<int> doctors;  // one entry per doctor owned
};

// Each seed gives 40 draws, ten from LoadInfo and ten from each of three more batches. Only the
// first two staffs are checked for repeats; for the others the kind and the number of draws are
// checked.
TEST_F(SpawnerTest, SicknessDrawFollowsItsRulesAndAlwaysEnds) {
    for (const SickCase& c :
         {SickCase{"three single doctors", {1, 2, 3}}, SickCase{"two kinds", {1, 2}},
          SickCase{"two doctors and one", {1, 1, 2}}, SickCase{"mixed", {1, 1, 2, 3, 3, 4}}}) {
        SCOPED_TRACE(c.what);
        // Hiring adds to the doctors already owned, so each case starts from fresh saved data;
        // otherwise the kinds 1 and 2 hired in SetUp would join every pool.
        engine::Prefs::UseMemory();
        game::DataManager::GetInstance()->Model().LoadAllDatas();
        HireDoctors(c.doctors);
        SetFlow({});
        Build(BenchHospital::Small());
        CusController& spawner = patients();
        for (unsigned seed = 1; seed <= 100; ++seed) {
            engine::Random::Seed(seed);
            spawner.LoadInfo();
            std::vector<int> sick = spawner.Lst_AllSick;
            for (int batch = 0; batch < 3; ++batch) {
                spawner.Lst_AllNumCusOrder.clear();
                spawner.Lst_AllSick.clear();
                spawner.RandomListCus();
                sick.insert(sick.end(), spawner.Lst_AllSick.begin(), spawner.Lst_AllSick.end());
            }
            ASSERT_EQ(sick.size(), 40u);
            for (int kind : sick)
                EXPECT_NE(std::find(c.doctors.begin(), c.doctors.end(), kind), c.doctors.end());
            // Single doctors never treat twice in a row; a two-kind pool alternates within a batch and
            // draws the first of a batch freely.
            const bool twoKinds = c.doctors == std::vector<int>{1, 2};
            if (c.doctors == std::vector<int>{1, 2, 3} || twoKinds) {
                for (std::size_t i = 1; i < sick.size(); ++i) {
                    // Draws 10, 20 and 30 open a batch, and with two kinds they may equal the draw
                    // before. With three kinds these borders are checked too.
                    if (twoKinds && i % 10 == 0) continue;
                    ASSERT_NE(sick[i], sick[i - 1]) << "seed " << seed << " at " << i;
                }
            }
        }
        engine::Destroy(hospital.Get());
        Frame();
    }
}

// Sitting down turns 40 s of patience into 80 s, and three more seconds on the chair must not make
// it 160.
TEST_F(SpawnerTest, ChairsDoublePatienceOnce) {
    LevelFlow flow;
    flow.timeWait = 40;
    Begin(flow, 2);
    RunFor(1.1f);
    CusObject* first = Live().front();
    EXPECT_EQ(first->id_Point, 0);
    for (float t = 0; t < 5 && !first->isXtime; t += testsupport::kFrame) Frame();
    ASSERT_TRUE(first->isInChair);
    EXPECT_FLOAT_EQ(first->TimeWait_Cus, 80);
    RunFor(3);
    EXPECT_FLOAT_EQ(first->TimeWait_Cus, 80) << "once";
    EXPECT_EQ(first->currentAnim, "sit");
    const engine::Vec3 seat = patients()._PointChair[0]->transform().position();
    EXPECT_NEAR(first->transform().position().x, seat.x, 1e-4);
    EXPECT_NEAR(first->transform().position().y, seat.y, 1e-4);
}

// Both borders belong to the better band: 0.5 is still band 0 and 0.25 still band 1. An empty
// meter gives -1 instead of a band.
TEST_F(SpawnerTest, BandsSwitchAtExactlyHalfAndAQuarter) {
    EXPECT_EQ(CusObject::BandOf(0.5f), 0);
    EXPECT_EQ(CusObject::BandOf(0.4999f), 1);
    EXPECT_EQ(CusObject::BandOf(0.25f), 1);
    EXPECT_EQ(CusObject::BandOf(0.2499f), 2);
    EXPECT_EQ(CusObject::BandOf(0.f), -1);

    LevelFlow flow;
    flow.coinBed = 7;
    flow.goalType = 3;
    Begin(flow, 0);
    RunFor(1.1f);
    CusObject* cus = Live().front();
    UntilWaiting(cus);
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<game::TutorialManage>();
    tutorial->isTutorial = true;  // holds the meter still
    struct Case {
        float left;
        std::string colour;
        int coin, smile;
        bool smileIcon;
    };
    // Of 60 s, 30 left is a fill of 0.5, 15 is 0.25 and 12 is 0.2. The bed coin of 7 is paid
    // whole, then halved with the fraction dropped (3), then not at all. The last row returns to
    // green to show that the change can be undone.
    for (const Case& c : {Case{30, "74ff29", 7, 1, true}, Case{15, "ffdf30", 3, 0, false},
                          Case{12, "f10600", 0, 0, false}, Case{30, "74ff29", 7, 1, true}}) {
        SCOPED_TRACE(c.left);
        cus->isAcsionBlue = c.colour != "74ff29" && cus->isAcsionBlue;
        cus->timeCus = c.left;
        cus->TimeWait_Cus = 60;
        Frame();
        EXPECT_FLOAT_EQ(cus->_fillAmount, c.left / 60);
        EXPECT_EQ(cus->_CusOrder->processColor, c.colour);
        EXPECT_EQ(cus->_CoinBed, c.coin);
        EXPECT_EQ(cus->_SmileBedvCheck, c.smile);
        EXPECT_EQ(cus->_CusOrder->isSmileShown, c.smileIcon);
    }
    EXPECT_EQ(CountSound("Sound_Boy_old_yellow") + CountSound("Sound_Boy_young_yellow") +
                  CountSound("Sound_Boy_Adult_yellow") + CountSound("Sound_Girl_Adult_yellow") +
                  CountSound("Sound_Girl_young_yellow"),
              1);
}

// The two runs differ in the player's level: one below LevelCusNoTime, then exactly at it.
// Patience lasts 2 s, so 10 s lets it run out and, in the second run, lets a patient reach the
// street, where _CusOutOrder counts it.
TEST_F(SpawnerTest, PatienceOutLeavesOnlyFromTheNoTimeLevel) {
    LevelFlow flow;
    flow.timeWait = 2;
    SetPlayerLevel(game::GameConfigManager::Instance()->tableGameConfig.LevelCusNoTime - 1);
    Begin(flow, 0);
    RunFor(10);
    ASSERT_FALSE(Live().empty());
    for (CusObject* cus : Live()) EXPECT_FALSE(cus->isLeave);
    EXPECT_FALSE(GameSetting::_CusOut);
    EXPECT_EQ(GameSetting::_CusOutOrder, 0);

    engine::Destroy(hospital.Get());
    Frame();
    SetPlayerLevel(game::GameConfigManager::Instance()->tableGameConfig.LevelCusNoTime);
    Begin(flow, 0);
    RunFor(10);
    EXPECT_TRUE(GameSetting::_CusOut);
    EXPECT_TRUE(GameSetting::hadCusOut);
    EXPECT_GE(GameSetting::_CusOutOrder, 1) << "walked out to the street";
    EXPECT_FALSE(game::AnalyticsRecorder::CallsOf("TrackCusOut").empty());
}

// Here the end of patience sets _CusOut, yet nobody walks out, so isLeave stays false and
// _CusOutOrder stays 0.
TEST_F(SpawnerTest, ConditionOneLosesTheLevelAndThePatientStays) {
    LevelFlow flow;
    flow.timeWait = 2;
    GameSetting::Condition1 = 1;
    Begin(flow, 0);
    RunFor(5);
    EXPECT_TRUE(GameSetting::_CusOut);
    ASSERT_FALSE(Live().empty());
    EXPECT_FALSE(Live().front()->isLeave);
    EXPECT_EQ(GameSetting::_CusOutOrder, 0);
}

TEST_F(SpawnerTest, AnEmergencyWhosePatienceRunsOutIsLost) {
    BenchHospital spec = BenchHospital::Small();
    spec.maxSos = 2;
    LevelFlow flow;
    // Holds back the ordinary patients, so that the emergency is the only live one.
    flow.timeFirst = 100;
    Begin(flow, 0, spec);
    game::CusController::TimeWait_CusSos = 1;
    game::DevicesSOS::Instance()->_SoS1 = true;
    patients().InsCus(true);
    ASSERT_EQ(Live().size(), 1u);
    CusObject* sos = Live().front();
    EXPECT_TRUE(sos->isSoS);
    EXPECT_EQ(game::DevicesSOS::Instance()->Lst_ALLTypeSoS.size(), 1u);
    // The patient is put on its bed by hand. Its wait of 1 s ends within the 1.5 s below, which
    // removes it and frees the bed.
    sos->id_Bed = 7;
    sos->isStartCusTimeWait = true;  // the bay starts its wait on the emergency bed
    RunFor(1.5f);
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(GameSetting::_CusOutOrder, 1);
    EXPECT_FALSE(game::DevicesSOS::Instance()->_SoS1) << "its bed is free again";
}

TEST_F(SpawnerTest, TheQueueMovesUpWithoutPassingALowerSlot) {
    LevelFlow flow;
    // One wave of ten, half a second apart, fills slots 2 to 5 within the first 4 s.
    flow.ways = {10};
    flow.wayGap = {0.5f};
    Begin(flow, 0);
    RunFor(4);
    std::vector<CusObject*> queue = Live();
    ASSERT_EQ(queue.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(queue[static_cast<std::size_t>(i)]->id_Point, i + 2);
    for (CusObject* cus : queue) UntilWaiting(cus);

    // Only patients behind the gap move: the one in slot 2 stays, those in 4 and 5 go to 3 and 4,
    // and slot 5 is left for the fifth.
    TapPatient(queue[1]);  // slot 3 frees
    EXPECT_EQ(queue[0]->id_Point, 2);
    EXPECT_EQ(queue[2]->id_Point, 3);
    EXPECT_EQ(queue[3]->id_Point, 4);
    RunFor(0.6f);
    CusObject* fifth = Live().back();
    EXPECT_EQ(fifth->id_Point, 5);

    // A scrambled list order: the nearest patient behind the free slot still moves first.
    std::swap(patients()._ListCus[1], patients()._ListCus[2]);
    TapPatient(queue[0]);  // slot 2 frees
    EXPECT_EQ(queue[2]->id_Point, 2);
    EXPECT_EQ(queue[3]->id_Point, 3);
    EXPECT_EQ(fifth->id_Point, 4);
    RunFor(3);
    for (CusObject* cus : {queue[2], queue[3], fifth}) {
        const engine::Vec3 slot = BenchHospital::SlotAt(cus->id_Point);
        EXPECT_NEAR(cus->transform().position().x, slot.x, 0.11f);
    }
}

TEST_F(SpawnerTest, AFailedCreationLeavesTheCountsAsTheyWere) {
    BenchHospital spec = BenchHospital::Small();
    // Without a template no patient can be made. The first is due at 1 s, so by 1.5 s a creation
    // has failed and neither count may have moved.
    spec.patientTemplates = 0;
    game::AnalyticsRecorder::Clear();
    Begin({}, 0, spec);
    RunFor(1.5f);
    EXPECT_EQ(patients().MaxCusInit, 0);
    EXPECT_EQ(patients().MinCusInit, 0);
    EXPECT_TRUE(Live().empty());
}

// The counts {2, 1, 0} make a cycle of three draws: two from the first group, here 1 or 3, and one
// from the second, here 201. Six draws are two cycles, hence four and two.
TEST_F(SpawnerTest, OrderGroupDrawsFollowTheCountsAndStayBounded) {
    LevelFlow flow;
    flow.numOrder = {2, 1, 0};
    flow.ids = {1, 3, 201};
    Begin(flow);
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(patients().RandomOrder());
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 201), 2) << "one group draw per cycle of three";
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](int id) { return id == 1 || id == 3; }), 4);

    GameSetting::NumOrder = {0, 0, 0};
    patients().listNumOrder.clear();
    EXPECT_EQ(patients().RandomOrder(), 0) << "no count above 0: nothing is drawn, and the draw ends";
}

// The flow asks for seven sick patients (type 0) and three not sick (type 1). A not-sick one may
// open the batch, follow at least three sick ones in a row, or come once no sick one is left. So 0
// 0 0 1 0 0 0 1 0 1 passes, as no 0 follows the last 1.
TEST_F(SpawnerTest, TypesPlaceANotSickPatientOnlyWhereAllowed) {
    LevelFlow flow;
    flow.check = 3;
    flow.typeCus = {7, 3, 0};
    flow.ways = {3};
    for (unsigned seed = 1; seed <= 50; ++seed) {
        engine::Random::Seed(seed);
        Begin(flow);
        const std::vector<int>& types = patients().Lst_ALLTypeCus;
        EXPECT_EQ(std::count(types.begin(), types.end(), 1), 3);
        EXPECT_EQ(std::count(types.begin(), types.end(), 0), 7);
        int sickRun = 0;
        for (std::size_t i = 0; i < types.size(); ++i) {
            if (types[i] == 1) {
                const bool sickLeft =
                    std::count(types.begin() + static_cast<std::ptrdiff_t>(i), types.end(), 0) > 0;
                EXPECT_TRUE(i == 0 || sickRun >= 3 || !sickLeft) << "seed " << seed << " at " << i;
                sickRun = 0;
            } else {
                ++sickRun;
            }
        }
        engine::Destroy(hospital.Get());
        Frame();
    }
}

}  // namespace
