/*
 * Runs the check-up counter inside a small bench hospital and checks its timing, its payment, its
 * serve counts and both boosts. The fixture sets the config shares and a 10 s device time, then
 * waits until a patient is alive. Examine hands that patient to the counter, Serve closes its
 * orders one at a time, and RunFor moves the clock between checks. The counter's _time advances
 * once no order is open, so a test with orders has to serve them before any phase can pass. Serve
 * counts live in static GameSetting fields, so tests compare with a value read beforehand or set
 * the count to zero first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/GameConfigManager.h"
#include "game/devices/DevicesCounterCheckup.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/upgrade/GameData.h"
#include "tests/support/LevelBench.h"

namespace {

using game::CusObject;
using game::DevicesCounterCheckup;
using game::GameSetting;
using testsupport::BenchHospital;
using testsupport::kFrame;

// Coins for one finished examination; written into the config so that the payment checks have a
// known amount to compare with.
constexpr int kRevenueDefault = 25;

// Prepares a level whose device 13 is the check-up counter. A failed ASSERT in SetUp makes
// GoogleTest skip the test body, so the tests can use counter and the first live patient without
// checking them again.
class CheckupCounter : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        SetPlayerLevel(60);
        auto& config = game::GameConfigManager::Instance()->tableGameConfig;
        config.RevenueDefault = kRevenueDefault;
        // Shares of the 10 s device time: the doctor takes 0.5 * 10 = 5 s and the assistant the
        // last 0.3 * 10 = 3 s, which leaves a pause from 5 s to 7 s.
        config.Time_doctor_percent = 0.5f;
        config.Time_nurse_percent = 0.3f;
        LevelFlow flow;
        flow.ways = {1};
        flow.timeInit = 1000;
        SetFlow(flow);
        BenchHospital spec = BenchHospital::Small();
        // The type has to be changed before Build, because the cast to DevicesCounterCheckup below
        // depends on what is built for id 13.
        for (auto& d : spec.devices)
            if (d.id == 13) {
                d.type = "DevicesCounterCheckup";
                d.name = "1";
            }
        Build(spec);
        // Saved defaults are written at the first read: the time the level reads is the saved one.
        GameSetting::DeviceSpeed[0] = 10;
        game::GameData::SetSpeed(GameSetting::DeviceID[0], 10);
        counter = dynamic_cast<DevicesCounterCheckup*>(device(13));
        ASSERT_NE(counter, nullptr);
        ASSERT_TRUE(counter->isUnlock);
        // The tests tell the assistant's phase by whether this object is active, so it has to
        // exist before an examination runs.
        counter->_objManHinhYT = engine::GameObject::Create("Screen", counter->gameObject());
        StartLevel();
        // Gives the first patient time to appear; Examine calls front() on the live list, which
        // must not be empty.
        RunFor(1.1f);
        ASSERT_FALSE(patients().LiveCus().empty());
    }

    // The first waiting patient, not sick, placed at the counter with these check-up orders.
    CusObject* Examine(std::vector<int> orders) {
        // The orders go in before SetCusCounterCheckup, because the counter decides there whether
        // it has to wait: with {1, 3} _isCheckOrder is already true on return, while with {} the
        // timer starts right away.
        CusObject* cus = patients().LiveCus().front();
        cus->isNotSick = true;
        cus->id_Sick = 2;
        cus->Lst_OrderCheck = std::move(orders);
        cus->SetCusCounterCheckup();
        return cus;
    }
    // What the nurse does for each matched tray item.
    void Serve(CusObject* cus, std::size_t index) {
        // A served item becomes 0 and is not erased, so the other indexes stay valid: with {1, 3},
        // index 1 still means order 3 after index 0 was served. Once the last item is served the
        // counter empties the list, and no index may be used after that.
        cus->Lst_OrderCheck[index] = 0;
        counter->ServeFinishOrder();
    }
    bool ScreenShown() const { return counter->_objManHinhYT->activeSelf(); }

    DevicesCounterCheckup* counter = nullptr;
};

TEST_F(CheckupCounter, DoctorAndAssistantPhasesFollowTheConfiguredShares) {
    CusObject* cus = Examine({});
    EXPECT_FLOAT_EQ(counter->_timeBs, 5);
    EXPECT_FLOAT_EQ(counter->_timeDelay, 7);
    EXPECT_FLOAT_EQ(counter->_timeYt, 10);
    // The runs add up to 4.9, 5.1, 6.9, 7.1 and 10.1 s, so the checks sit just before or just
    // after the marks at 5, 7 and 10 s.
    RunFor(4.9f);
    EXPECT_TRUE(counter->is1);
    EXPECT_FALSE(counter->is2) << "the doctor still examines";
    RunFor(0.2f);
    EXPECT_TRUE(counter->is2);
    RunFor(1.8f);
    EXPECT_FALSE(ScreenShown()) << "the assistant starts at 7 s";
    RunFor(0.2f);
    EXPECT_TRUE(ScreenShown());
    EXPECT_TRUE(counter->isr1);
    // Read before the 10 s mark, so the difference later holds just the payment for the
    // examination.
    const int before = cus->_CountCoinCus;
    RunFor(3);
    EXPECT_TRUE(counter->_isFinish);
    EXPECT_FALSE(counter->_isWork);
    EXPECT_TRUE(counter->_isReady) << "held until the patient lies on a bed";
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(CountSound("Sound_Start_CounterCheckup"), 1);
    EXPECT_EQ(CountSound("Sound_End_CounterCheckup"), 1);
    EXPECT_EQ(cus->_CountCoinCus - before, kRevenueDefault);
    // More time on a finished counter that is still ready; a payment repeated per frame would show
    // up here.
    RunFor(2);
    EXPECT_EQ(cus->_CountCoinCus - before, kRevenueDefault) << "paid once";
}

TEST_F(CheckupCounter, CheckupOrdersFreezeTheTimerUntilAllAreServed) {
    CusObject* cus = Examine({1, 3});
    ASSERT_TRUE(counter->_isCheckOrder);
    // Three seconds would be well inside the doctor's phase if the timer ran, yet _time has to
    // stay 0 while an order is open.
    RunFor(3);
    EXPECT_FLOAT_EQ(counter->_time, 0);
    const int coins = cus->_CountCoinCus;
    const int served = GameSetting::countServedOrder;
    Serve(cus, 0);
    EXPECT_TRUE(counter->_isCheckOrder) << "one order still open";
    RunFor(1);
    EXPECT_FLOAT_EQ(counter->_time, 0);
    Serve(cus, 1);
    EXPECT_FALSE(counter->_isCheckOrder);
    EXPECT_TRUE(cus->Lst_OrderCheck.empty());
    // Two items were served but the count rises by one: the whole check-up is one served order,
    // counted when its last item closes.
    EXPECT_EQ(GameSetting::countServedOrder, served + 1);
    EXPECT_EQ(cus->_CountCoinCus, coins) << "check-up items pay nothing by themselves";
    RunFor(1);
    EXPECT_NEAR(counter->_time, 1, 2 * kFrame) << "resumes where it stopped";
    // With the 1 s before, 10.1 s of examination have passed, just over the device time, so the
    // payment is in. The 4 s spent waiting for the orders do not count.
    RunFor(9.1f);
    EXPECT_EQ(cus->_CountCoinCus, coins + kRevenueDefault);
}

TEST_F(CheckupCounter, OneSecondServeCountsOnlyQuickServesWithoutTheRobot) {
    struct Case {
        float wait;
        bool robot;
        int counted;
    };
    // A serve after 0.5 s counts and one after 1.5 s does not; the third case repeats 0.5 s with
    // the robot on, which must keep the count at 0.
    for (const Case& c : {Case{0.5f, false, 1}, Case{1.5f, false, 0}, Case{0.5f, true, 0}}) {
        SCOPED_TRACE(c.wait);
        // The cases share one counter and one patient, so the counter is freed and the count
        // cleared before a new check-up starts.
        counter->ResetDevices();
        GameSetting::countServedOrder1s = 0;
        CusObject* cus = patients().LiveCus().front();
        counter->_cus = cus;
        cus->Lst_OrderCheck = {5};
        counter->StartDoctorCheckup();
        RunFor(c.wait);
        // The level driver's boost timer would end a boost it did not start.
        GameSetting::isUsingRobotService = c.robot;
        Serve(cus, 0);
        EXPECT_EQ(GameSetting::countServedOrder1s, c.counted);
    }
}

TEST_F(CheckupCounter, SuperMachineEndsOnTheFirstFrameAfterTheOrders) {
    // Set before Examine, because the work time is fixed when the check-up starts: _wordTime is 0
    // straight after it.
    GameSetting::isUsingSuperMachine = true;
    CusObject* cus = Examine({6});
    EXPECT_FLOAT_EQ(counter->_timeBs, 5) << "phase marks keep the table time";
    EXPECT_FLOAT_EQ(counter->_wordTime, 0);
    // Even with a work time of 0 the open order holds the examination; it ends on the frame after
    // the serve.
    RunFor(1);
    EXPECT_FALSE(counter->_isFinish);
    Serve(cus, 0);
    Frame();
    EXPECT_TRUE(counter->_isFinish);
}

// Started from the HUD: the patient's serve reaches the counter, which clears its orders; the counter
// then examines on, and the patient is not served again while the boost lasts.
TEST_F(CheckupCounter, RobotServiceServesTheCheckupOnceAndStops) {
    CusObject* cus = Examine({1, 3});
    ASSERT_TRUE(counter->_isCheckOrder);
    const int served = GameSetting::countServedOrder;
    bool started = false;
    // The callback has to run inside this call, since started is checked before any frame passes.
    // It sets the boost flag and 60 s of boost, far longer than the roughly 2.6 s this test runs.
    patients().UseBootRobotService({0, 5, 0}, [&] {
        started = true;
        GameSetting::isUsingRobotService = true;
        GameSetting::TimeBoostRobotService = 60;
    });
    ASSERT_TRUE(started);
    RunFor(0.6f);
    EXPECT_TRUE(cus->Lst_OrderCheck.empty());
    EXPECT_FALSE(counter->_isCheckOrder);
    EXPECT_EQ(GameSetting::countServedOrder, served + 1);
    const float examined = counter->_time;
    bool servedAgain = false;
    // Checked frame by frame, because a serve animation that starts and ends within the 2 s would
    // not show in the final state.
    for (float t = 0; t < 2; t += kFrame) {
        Frame();
        servedAgain = servedAgain || cus->isAnimServe;
    }
    EXPECT_FALSE(servedAgain);
    EXPECT_GT(counter->_time, examined) << "the examination goes on";
    EXPECT_EQ(GameSetting::countServedOrder, served + 1);
}

TEST_F(CheckupCounter, RobotServiceServesEveryOpenOrderAtOnce) {
    CusObject* cus = Examine({1, 16, 5});
    const int served = GameSetting::countServedOrder;
    // One call closes three open orders without Serve zeroing them first, and the check-up still
    // counts as a single served order.
    counter->ServeFinishOrderBoost();
    EXPECT_FALSE(counter->_isCheckOrder);
    EXPECT_TRUE(cus->Lst_OrderCheck.empty());
    EXPECT_EQ(GameSetting::countServedOrder, served + 1);
}

}  // namespace
