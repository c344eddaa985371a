// Wait kinds on the level's devices and patients, and kind 38's test of beds that clean themselves.
#include <chrono>
#include <string>

#include "game/core/GameConfigManager.h"
#include "game/devices/DevicesController.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/tutorial/TutorialWaits.h"
#include "tests/game/tutorial/TutorialKit.h"

namespace tutorial {
namespace {

using game::CusObject;

// Runs a one-step tutorial whose wait kind is the thing under test. The beds are entries of the
// registry's device list, bed one at index 15 and bed two at index 16, and a test seats or removes
// patients by writing to them directly.
class Waits : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        cus_ = OneWaitingPatient();
    }
    // The step is a plain tap without a delay, so it shows as soon as the wait of the given kind
    // ends. Passing false makes the request search the gameplay list, which is replaced on every
    // call.
    void Run(int kind, float T = 0) {
        ItemStepTutorial s = TapAnywhere();
        s.typeWaitShowStep = kind;
        s.timeWaitShowNextStep = T;
        TutorialManage::TutorialGamePlay = {Make<game::DataTutorialGamePlay>(1, 7, "Wait", {s})};
        manager().InitStepTutorial(false, 7, nullptr);
    }
    // Returned by reference, so that a test can shorten the registry's own list; it has to put the
    // list back afterwards.
    std::vector<engine::Handle<game::Devices>>& all() { return registry()._Devices_All; }
    // A null patient empties the bed. The id must lie within the list, since it is not checked.
    void Seat(int id, CusObject* cus) { all()[static_cast<std::size_t>(id)].Get()->_cus = cus; }
    // A second patient standing in for whoever lies on the other bed.
    CusObject* Extra() {
        auto* object = engine::GameObject::Create("Extra");
        // The object is switched off before the component goes on; only the patient's isCheckOrder
        // is used.
        object->SetActive(false);
        return object->AddComponent<CusObject>();
    }
    CusObject* cus_ = nullptr;
};

TEST_F(Waits, KindFiveWaitsOnBedOneOnlyWhenTheListHoldsIt) {
    Seat(15, cus_);
    // A copy of the handles, because shortening the list drops its tail. With 15 entries the last
    // index is 14, so bed one at 15 is missing; with 16 it is the last entry and its patient holds
    // the wait.
    auto saved = all();
    all().resize(15);
    Run(5);
    EXPECT_TRUE(UntilShown(0.2f)) << "15 entries: nothing to wait on";
    manager().StopOnTutorials();
    all() = saved;
    all().resize(16);
    Run(5);
    EXPECT_FALSE(UntilShown(0.5f));
    Seat(15, nullptr);
    EXPECT_TRUE(UntilShown(0.2f));
    all() = saved;
}

// Three stages: bed one empty, then taken by a patient who is not ready, then ready. Bed two is
// ready all along, and only the last stage ends the wait.
TEST_F(Waits, KindFifteenWaitsForBedOneBeforeBedTwo) {
    CusObject* second = Extra();
    second->isCheckOrder = true;
    cus_->isCheckOrder = false;
    Seat(16, second);
    Run(15);
    EXPECT_FALSE(UntilShown(0.5f)) << "bed 2 ready first does not end the wait";
    Seat(15, cus_);
    EXPECT_FALSE(UntilShown(0.3f));
    cus_->isCheckOrder = true;
    EXPECT_TRUE(UntilShown(0.3f));
}

TEST_F(Waits, KindThirtyEightEndsTheTutorialWhenBedsCleanThemselves) {
    auto boostEndsIn = [](double seconds) {
        const game::DateTime at = game::TimeUtils::GetStableServerTime() +
                                  std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
        // The end of the boost is saved as text and not as a number, so it passes through the same
        // format the game reads back.
        game::DataManager::GetDataModel()->currency.Boost_CleanMachine_Infi(
            game::DateTimeUtils::ToStringFormatExact(at));
    };
    struct Case {
        const char* what;
        double boostSeconds;  // < 0: no boost
        bool automatic;
        bool finishes;
    };
    // The stored text has whole seconds: the clock stands half a second past one.
    RunFor(0.5f);
    const Case cases[] = {
        {"half a second of boost left", 0.5, false, false},
        {"two seconds left", 2, false, true},
        {"no boost, the automatic device", -1, true, true},
        {"neither", -1, false, false},
    };
    const auto& autoRows = game::GameConfigManager::Instance()->upgradeData.AutoDevice;
    ASSERT_FALSE(autoRows.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::DataManager::GetDataModel()->currency.Boost_CleanMachine_Infi("");
        if (c.boostSeconds >= 0) boostEndsIn(c.boostSeconds);
        // Written on every pass, as 1 or 0, so that the device turned on in the third case does
        // not reach the fourth.
        game::DataManager::GetInstance()->GetDataHospital(1).SetFloat(
            "DeviceAutoDeviceAuto" + std::to_string(autoRows[0].ID), c.automatic ? 1.f : 0.f);
        EXPECT_EQ(game::TutorialWaits::BedsCleanThemselves(), c.finishes);
        manager().FinishAction = nullptr;
        manager().StopOnTutorials();
        Run(38);
        // No frame runs after the request: when the beds clean themselves the tutorial is marked
        // done within the request itself, and otherwise it is still waiting. Its step is not shown
        // in either case.
        EXPECT_EQ(Done("Wait"), c.finishes);
        EXPECT_EQ(manager().hasTutorial, !c.finishes);
        EXPECT_FALSE(manager().IsStepShown());
        // Takes the done mark back. Otherwise the last case, which must be left waiting, would
        // find its record done and start nothing.
        TutorialManage::SetTutorial("Wait", 0);
    }
}

TEST_F(Waits, ADeviceGoneDuringTheWaitStopsTheTutorial) {
    Seat(15, cus_);
    int finished = 0;
    ItemStepTutorial s = TapAnywhere();
    s.typeWaitShowStep = 5;
    TutorialManage::TutorialGamePlay = {Make<game::DataTutorialGamePlay>(1, 7, "Gone", {s})};
    manager().InitStepTutorial(false, 7, [&] { ++finished; });
    // Lets the wait get under way first, so the device vanishes in the middle of it. The tutorial
    // then ends as a stop does: the callback runs and the cover goes, but the record stays
    // pending.
    Frame();
    engine::Destroy(all()[15].Get()->gameObject());
    RunFor(0.2f);
    EXPECT_FALSE(manager().hasTutorial);
    EXPECT_FALSE(manager().objBlock.Get()->activeSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Done("Gone"));
}

}  // namespace
}  // namespace tutorial
