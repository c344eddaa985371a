/*
 * Exercises the weather machine, device 14, on a small bench level built by Begin from a list of
 * delays. A start shows first in isCheckStartWeather and, kStartDelay later, in isWeather. The
 * weather then ends through StartDevicesHarmonic or through the automatic mode, and the tests read
 * the outcome from GameSetting's counter, an achievement score and a patient's remaining patience.
 * The settings and the tutorial flag are static, so they outlive a single case and have to be put
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameConfigManager.h"
#include "game/devices/DevicesHarmonic.h"
#include "game/tutorial/TutorialManage.h"
#include "tests/support/LevelBench.h"

namespace {

using game::DevicesHarmonic;
using game::GameSetting;
using testsupport::BenchHospital;

// Steps that add up exactly, so start times can be read to the frame.
constexpr float kStep = 1.f / 64.f;

class WeatherMachineTest : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        game::TutorialManage::HaveTutorials = false;
        HireDoctors({1, 2});
        SetPlayerLevel(25);  // above hospital 1's automatic-device unlock
    }
    void TearDown() override {
        game::TutorialManage::HaveTutorials = false;
        LevelBench::TearDown();
    }
    // The default first patient at 1000 seconds keeps patients out of the cases that only time the
    // weather. The settings, the flow and the automatic mode are all in place before StartLevel.
    void Begin(std::vector<float> weather, float firstPatient = 1000, bool automatic = false) {
        if (engine::GameObject* previous = hospital.Get()) {
            engine::Destroy(previous);
            Frame();
        }
        GameSetting::run_ = {};  // each case is a new level: its run starts clean, as a level load leaves it
        GameSetting::Weather = std::move(weather);
        LevelFlow flow;
        flow.timeFirst = firstPatient;
        SetFlow(flow);
        BenchHospital spec = BenchHospital::Small();
        spec.devices.push_back({14, "DevicesHarmonic", 0, 0, 0, "", 0, {6, 2, 0}});
        Build(spec);
        if (automatic) OwnAutomaticMode();
        StartLevel();
    }
    // Looks the device up afresh on each call, because Begin replaces the hospital. The cast is
    // dereferenced unchecked, so call it only after Begin.
    DevicesHarmonic& machine() const { return *dynamic_cast<DevicesHarmonic*>(device(14)); }
    static void OwnAutomaticMode() {
        const int id = game::GameConfigManager::Instance()->upgradeData.AutoDevice.at(1).ID;
        game::DataManager::GetInstance()->GetDataHospital(1).SetFloat(
            "DeviceAutoDeviceAuto" + std::to_string(id), 1);
    }
    // Seconds until the weather start is triggered, or -1 when it is not within `limit`.
    float UntilStart(float limit) {
        // The frame has already run when the flag is read, hence t + kStep: a delay of 5 is seen
        // on frame 320, and 320 / 64 is exactly 5.
        for (float t = 0; t < limit; t += kStep) {
            Frame(kStep);
            if (machine().isCheckStartWeather) return t + kStep;
        }
        return -1;
    }
    static int WeatherAchievement() {
        return game::DataManager::GetDataModel()->achievement.GetAchievementData(8).Score;
    }
};

TEST_F(WeatherMachineTest, TheWeatherListGivesTheFirstAndTheNextDelay) {
    struct Case {
        std::vector<float> list;
        float first, next;  // -1: no such weather
    };
    // A leading 0 is passed over: {0, 5} starts after 5 seconds and again after 5, while {0} alone
    // brings no weather.
    const Case cases[] = {
        {{0}, -1, -1},
        {{0, 5}, 5, 5},
        {{3}, 3, -1},  // a single delay must not read a second one
        {{3, 4}, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.list));
        Begin(c.list);
        EXPECT_FLOAT_EQ(UntilStart(30), c.first);
        if (c.first < 0) {
            EXPECT_FALSE(machine().isWeather);
            continue;
        }
        EXPECT_FALSE(machine().isWeather) << "weather arrives a moment after its start";
        RunFor(DevicesHarmonic::kStartDelay + 0.05f);
        ASSERT_TRUE(machine().isWeather);
        machine().StartDevicesHarmonic();  // the nurse services it
        EXPECT_FALSE(machine().isWeather);
        // Expecting 1 in every case relies on Begin starting the count afresh.
        EXPECT_EQ(GameSetting::countStopWeather, 1);
        // The next delay is timed from the service just made, not from the start of the earlier
        // weather.
        EXPECT_FLOAT_EQ(UntilStart(30), c.next);
    }
}

TEST_F(WeatherMachineTest, TheAutomaticModeEndsEachWeatherAfterTwoSecondsAndCountsIt) {
    // The second delay of 100 seconds keeps another weather from starting and being counted within
    // the test.
    Begin({1, 100}, 1000, true);
    EXPECT_TRUE(machine().isAutomatic);
    ASSERT_FLOAT_EQ(UntilStart(5), 1);
    RunFor(DevicesHarmonic::kStartDelay + 0.05f);
    ASSERT_TRUE(machine().isWeather);
    // The weather is already about 0.05 seconds old here. With an automatic end of 2 seconds, this
    // stops at 1.95, still raining, and the next 0.1 reaches 2.05, just past the end.
    RunFor(DevicesHarmonic::kAutomaticEnd - 0.1f);
    EXPECT_TRUE(machine().isWeather);
    RunFor(0.1f);
    EXPECT_FALSE(machine().isWeather);
    EXPECT_EQ(GameSetting::countStopWeather, 1);
    EXPECT_EQ(WeatherAchievement(), 1);
}

TEST_F(WeatherMachineTest, ANurseServiceBeforeTheAutomaticEndCountsOnce) {
    Begin({1, 100}, 1000, true);
    UntilStart(5);
    RunFor(DevicesHarmonic::kStartDelay + 0.5f);
    machine().StartDevicesHarmonic();
    // The service came about half a second into the weather, so this wait passes the moment of the
    // automatic end, which must not add a second count.
    RunFor(DevicesHarmonic::kAutomaticEnd);
    EXPECT_EQ(GameSetting::countStopWeather, 1);
    EXPECT_EQ(WeatherAchievement(), 1);
}

TEST_F(WeatherMachineTest, TheDelayCountsOnlyWhileTheLevelRunsAndOutsideMostTutorials) {
    struct Case {
        const char* what;
        bool paused, tutorial;
        int level;
        bool counts;
    };
    const Case cases[] = {
        {"running", false, false, 130, true},
        {"paused", true, false, 130, false},
        {"tutorial", false, true, 130, false},
        {"tutorial on a weather level", false, true, 129, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlayerLevel(c.level);
        Begin({2, 100});
        // Raised only after Begin, so the level starts without a tutorial and just the countdown
        // runs under one.
        game::TutorialManage::HaveTutorials = c.tutorial;
        if (c.paused) PauseLevel();
        // Three seconds outlast the delay of 2, so a countdown that runs must have triggered by
        // now.
        RunFor(3);
        EXPECT_EQ(machine().isCheckStartWeather, c.counts);
        game::TutorialManage::HaveTutorials = false;
        if (c.paused) {
            ResumeLevel();
            EXPECT_FLOAT_EQ(UntilStart(5), 2) << "the paused seconds did not count";
        }
    }
}

TEST_F(WeatherMachineTest, WaitingPatientsLosePatienceTwiceAsFastWhileTheWeatherRuns) {
    Begin({20, 100}, 1);
    game::CusObject* cus = nullptr;
    // The first delay of 20 seconds lies beyond this 10 second search, so the patient is found
    // before any weather comes by itself.
    for (float t = 0; t < 10 && !(cus && cus->isStartCusTimeWait); t += kStep) {
        Frame(kStep);
        if (!cus && !patients().LiveCus().empty()) cus = patients().LiveCus().front();
    }
    ASSERT_TRUE(cus && cus->isStartCusTimeWait);
    float before = cus->timeCus;
    RunFor(1);
    EXPECT_NEAR(before - cus->timeCus, 1, 0.05f);
    EXPECT_FALSE(cus->_CusOrder->isWeatherShown);

    machine().StartWeather();
    RunFor(DevicesHarmonic::kStartDelay + 0.05f);
    ASSERT_TRUE(machine().isWeather);
    before = cus->timeCus;
    RunFor(1);
    EXPECT_NEAR(before - cus->timeCus, 2, 0.05f);
    EXPECT_TRUE(cus->_CusOrder->isWeatherShown);

    machine().StartDevicesHarmonic();
    // Read again after the service, so the faster loss during the weather stays out of this
    // second's measure.
    before = cus->timeCus;
    RunFor(1);
    EXPECT_NEAR(before - cus->timeCus, 1, 0.05f);
}

}  // namespace
