// Patients under the in-level boosts, while paused and after the level has ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesCounterTest.h"
#include "game/devices/DevicesECG.h"
#include "game/devices/DoctorController.h"
#include "game/devices/DoctorMovement.h"
#include "game/level/GameController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusController.h"
#include "game/patients/CusOrder.h"
#include "tests/support/LevelBench.h"

namespace {

using game::CusObject;
using game::GameSetting;
using testsupport::BenchHospital;
using testsupport::kFrame;

// Fixture for a level that is already running. SetUp only prepares doctors 1 and 2 and the player
// level; each test then calls Begin itself, because additional devices must be in the hospital
// before it is built and the level starts.
class BoostsTest : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        HireDoctors({1, 2});
        SetPlayerLevel(8);
    }
    // Patients every 2 s from 1 s on; orders drawn from group 2 = {5}, paid 7 a piece by device 5.
    void Begin(const std::vector<testsupport::BenchDevice>& extra = {}) {
        LevelFlow flow;
        flow.ways = {3};
        flow.wayGap = {2};
        flow.timeInit = 1000;
        // 202 is a group id, not an item: it stands for two draws from group 2. As Group2 holds
        // only 5, each order comes out as {5, 5} and is worth 2 x 7 = 14 coins, the sum the
        // serving tests count on.
        flow.ids = {202};
        flow.numOrder = {0, 1, 0};
        SetFlow(flow);
        BenchHospital spec = BenchHospital::Small();
        spec.devices.push_back({5, "DevicesnNone", 5, 0, 0, "", 0, {-2, 4, 0}});
        for (const auto& d : extra) spec.devices.push_back(d);
        // The unlocks and the price below are set on built devices, so Build comes first;
        // StartLevel comes last, so that the first patient already finds the group, the unlocks
        // and the price in place.
        Build(spec);
        GameSetting::Group2 = {5};
        for (int id = 15; id <= 17; ++id) device(id)->isUnlock = true;
        device(5)->_Revenue = 7;
        StartLevel();
    }
    std::vector<CusObject*> Live() const { return patients().LiveCus(); }
    // Gives the patient up to 10 s of game time to reach its slot. A failed ASSERT leaves only
    // this helper, not the test that called it, so after a timeout the test runs on with the
    // failure recorded.
    static void UntilWaiting(CusObject* cus) {
        for (float t = 0; t < 10 && !cus->isStartCusTimeWait; t += kFrame) Frame();
        ASSERT_TRUE(cus->isStartCusTimeWait);
    }
    // Puts a waiting patient on a bed with its doctor; `orders` orders over `treatment` seconds.
    void ToBed(CusObject* cus, int sick, int orders, float treatment) {
        // The order of steps matters: the patient must be waiting before the tap can send it to a
        // bed, its sickness, order count and treatment time are written before LoadOrder runs, and
        // the doctor is called only after it has had 0.2 s on the bed.
        UntilWaiting(cus);
        cus->id_Sick = sick;
        cus->Cus_NumOrder = orders;
        cus->TimeHospitalBed_Cus = treatment;
        cus->LoadOrder();
        Tap(cus->gameObject());
        ASSERT_TRUE(cus->isSleep);
        RunFor(0.2f);
        cus->_CusOrder->ClickOderDoctor();
    }
    // The condition is tested before the first frame, so one that already holds costs no game
    // time. It runs once more in the final assert, so it must give the same answer when asked
    // twice in a row.
    static void Until(const std::function<bool()>& done, float limit = 20) {
        for (float t = 0; t < limit && !done(); t += kFrame) Frame();
        ASSERT_TRUE(done());
    }
    game::GameController& driver() const { return *game::GameController::Instance(); }
    // Counts the TrackCusOut calls that carry `arg` as one whole argument, at whatever position; a
    // call that holds it twice still counts once.
    static int CountAnalytics(const std::string& arg) {
        int n = 0;
        for (const auto& call : Analytics())
            n += call.operation == "TrackCusOut" &&
                 std::find(call.args.begin(), call.args.end(), arg) != call.args.end();
        return n;
    }
};

TEST_F(BoostsTest, FreezeHoldsTheMeterFullAndGreenAndItDrainsFromFullAfter) {
    Begin();
    RunFor(1.1f);
    CusObject* cus = Live().front();
    UntilWaiting(cus);
    // With a tenth of its patience left the meter turns red within one frame, so the full green
    // meter seen later can only come from the freeze.
    cus->timeCus = cus->TimeWait_Cus * 0.1f;
    Frame();
    ASSERT_TRUE(cus->isAcsionRed);
    ASSERT_EQ(cus->_CoinBed, 0);

    GameSetting::isUsingFreeze = true;
    GameSetting::TimeBoostFreeze = 60;
    // The flag and the time are set first, then this call refills the meter on its own: the next
    // line checks it before a frame has run.
    patients().ResetTimeUsingFreeze();
    EXPECT_FLOAT_EQ(cus->timeCus, cus->TimeWait_Cus);
    RunFor(5);
    EXPECT_FLOAT_EQ(cus->timeCus, cus->TimeWait_Cus);
    EXPECT_FLOAT_EQ(cus->_fillAmount, 1);
    EXPECT_TRUE(cus->isAcsionBlue);
    EXPECT_FALSE(cus->isAcsionYellow || cus->isAcsionRed);
    EXPECT_EQ(cus->_CoinBed, GameSetting::CoinBed);
    EXPECT_EQ(cus->_CusOrder->processColor, "00ff00");
    EXPECT_EQ(cus->currentAnim, "order2");
    // Patients keep arriving during the 5 s, and each frame updates all of them. The count must
    // equal the patients present, so it grows once per patient and not once per frame.
    EXPECT_EQ(GameSetting::countCusFreeze, static_cast<int>(Live().size())) << "each waiting patient once";

    // The frozen 5 s leave no debt: one second after the boost ends the meter is short by about 1,
    // not 6. The tolerance absorbs the rounding of a second to whole frames.
    GameSetting::isUsingFreeze = false;
    GameSetting::TimeBoostFreeze = 0;
    RunFor(1);
    EXPECT_NEAR(cus->timeCus, cus->TimeWait_Cus - 1, 0.05f);
    EXPECT_FALSE(cus->isAnimBoost);
}

TEST_F(BoostsTest, PatienceRescueAddsAShareOfTheFullPatience) {
    Begin();
    RunFor(1.1f);
    CusObject* cus = Live().front();
    struct Case {
        int percent;
        float want;
    };
    // The percentage is taken of the full patience, 40, and added to the 10 left: 50 gives 10 + 20
    // = 30 and 25 gives 10 + 10 = 20. For 100 and 200 the sums would be 50 and 90, so the result
    // stops at the full 40.
    for (const Case& c : {Case{50, 30}, Case{100, 40}, Case{25, 20}, Case{200, 40}}) {
        SCOPED_TRACE(c.percent);
        cus->TimeWait_Cus = 40;
        cus->timeCus = 10;
        cus->isAcsionRed = cus->isAcsionYellow = true;
        patients().UseNMP(c.percent);
        EXPECT_FLOAT_EQ(cus->timeCus, c.want);
        // No frame runs between the call and this check, so it shows the colour flags as UseNMP
        // itself leaves them, with no later meter update mixed in.
        EXPECT_FALSE(cus->isAcsionRed || cus->isAcsionYellow || cus->isAcsionBlue);
    }
}

TEST_F(BoostsTest, RobotServiceWithNothingOpenStartsNothing) {
    Begin();
    // By 4 s patients have come at 1 s and 3 s, but none has been sent to a bed or seen by a
    // doctor, so there are patients and still no open order.
    RunFor(4);
    ASSERT_FALSE(Live().empty());
    bool started = false;
    // The callback is how the caller learns that a serve has begun; the HUD sets the boost's flag
    // and time in it. It must stay silent here, or a boost would be spent on nothing.
    patients().UseBootRobotService({0, 5, 0}, [&] { started = true; });
    EXPECT_FALSE(started);
    for (CusObject* cus : Live()) EXPECT_FALSE(cus->isAnimServe);
}

TEST_F(BoostsTest, RobotServiceServesEveryOpenOrderHalfASecondLaterAndThoseOpeningMeanwhile) {
    Begin();
    engine::GameObject* tray = engine::GameObject::Create("Nurse", hospital.Get());
    auto* nurse = tray->AddComponent<game::NurseMovement>();
    // The component is disabled so that its own per-frame work stays out of the test; it only
    // lends its tray list to the level driver.
    nurse->SetEnabled(false);
    game::GameController::Instance()->_NurseMovement.Set(nurse);
    nurse->_lstIDMedicine_Tray = {1, 25, 22, 30};
    RunFor(1.1f);
    CusObject* cus = Live().front();
    ToBed(cus, 1, 3, 6);
    Until([&] { return cus->isCheckOrder; });
    // Fixes the starting point for the sums below: group id 202 has expanded to two items of
    // device 5, at 7 coins each.
    ASSERT_EQ(*cus->Lst_IdOrder, (std::vector<int>{5, 5}));

    // Started by the HUD, as its button does; the level driver then serves every frame of the boost.
    bool started = false;
    patients().UseBootRobotService({0, 5, 0}, [&] {
        started = true;
        GameSetting::isUsingRobotService = true;
        GameSetting::TimeBoostRobotService = 60;
    });
    // No frame has run since the call, so the callback, the emptied order list, the serving flag
    // and the cleared tray are all effects of the call itself. Only the items and the coins wait
    // for the half second.
    ASSERT_TRUE(started);
    EXPECT_TRUE(patients().Lst_ALlOrderLstCus.empty());
    EXPECT_TRUE(cus->isAnimServe);
    // Removed items leave a 0 in their place, so the tray keeps its four positions and 22 is still
    // third.
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{1, 0, 22, 0})) << "only service items go";
    const int coins = cus->_CountCoinCus;
    // The two waits bracket the half second: at 0.45 s both items are still open, at 0.55 s they
    // are gone and paid.
    RunFor(0.45f);
    EXPECT_EQ(cus->Lst_IdOrder->size(), 2u);
    RunFor(0.1f);
    EXPECT_TRUE(cus->Lst_IdOrder->empty());
    EXPECT_FALSE(cus->isCheckOrder);
    EXPECT_FALSE(cus->isAnimServe);
    EXPECT_EQ(cus->_CountCoinCus - coins, 14);
    // This counter goes up by one for an order, not for an item: two items were served here and it
    // stands at 1.
    EXPECT_EQ(GameSetting::countServedOrder, 1);

    // The next order opens while the boost runs: served within a frame of opening, once, 0.5 s on.
    Until([&] { return cus->isCheckOrder || cus->isAnimServe; });
    Frame();
    EXPECT_TRUE(cus->isAnimServe);
    // The same bracket for the second order: still open 0.4 s after the serve was seen, closed by
    // 0.55 s. The total of 28 is two orders of 14, so a serve repeated on every frame of the boost
    // would show up here as a larger sum.
    RunFor(0.4f);
    EXPECT_TRUE(cus->isCheckOrder);
    RunFor(0.15f);
    EXPECT_FALSE(cus->isCheckOrder);
    EXPECT_EQ(cus->_CountCoinCus - coins, 28) << "no item is paid twice";
    EXPECT_EQ(GameSetting::countServedOrder, 2);
}

// The revenue map is the level's: it pays whether or not the last patient to arrive is still there.
TEST_F(BoostsTest, RobotServePaysTheItemsAfterTheNewestPatientHasGone) {
    Begin();
    // Arrivals at 1 s and 3 s make two patients; the first is served while the second, the newest,
    // is removed.
    RunFor(3.1f);
    ASSERT_GE(Live().size(), 2u);
    CusObject* cus = Live().front();
    ToBed(cus, 1, 3, 6);
    Until([&] { return cus->isCheckOrder; });
    ASSERT_NE(Live().back(), cus) << "an older patient is served";
    engine::Destroy(Live().back()->gameObject());
    Frame();
    const int coins = cus->_CountCoinCus;
    // The boost flag is left unset, so this one call does all the serving and the 14 coins cannot
    // come from a later frame.
    patients().UseBootRobotService({0, 5, 0}, [] {});
    RunFor(0.6f);
    EXPECT_EQ(cus->_CountCoinCus - coins, 14);
}

// A serve reaches every station once: the ECG hands its result over, the lab drops its queue; then
// nothing is left to serve and nothing flies again while the boost lasts.
TEST_F(BoostsTest, RobotServiceHandsOverTheEcgResultAndServesTheLabOnceThenStops) {
    Begin({{10, "DevicesCounterTest", 10, 1, 0, "2", 0, {2, 4, 0}},
           {11, "DevicesECG", 11, 1, 1, "2", 0, {4, 4, 0}}});
    RunFor(1.1f);
    CusObject* cus = Live().front();
    ToBed(cus, 1, 1, 6);  // one order only: nothing opens after it
    Until([&] { return cus->isCheckOrder; });
    auto* ecg = dynamic_cast<game::DevicesECG*>(device(11));
    auto* lab = dynamic_cast<game::DevicesCounterTest*>(device(10));
    ASSERT_TRUE(ecg && lab);
    *cus->Lst_IdOrder = {111};
    // The patient's order was just replaced by the single item 111, and the machine is started by
    // hand with this patient set first. After its working time the result lies ready for the serve
    // to hand over.
    ecg->_cus = cus;
    ecg->StartDevicesECG();
    RunFor(ecg->_wordTime + 0.2f);
    ASSERT_TRUE(ecg->_isFinish);
    // Gives the lab a queued order of the same patient, so that one serve has two stations to
    // clear.
    lab->AddOrder(100, 1, cus->_CusOrder.Get(), true);
    ASSERT_EQ(lab->_LstCusOrder.size(), 1u);

    patients().UseBootRobotService({0, 5, 0}, [] {
        GameSetting::isUsingRobotService = true;
        GameSetting::TimeBoostRobotService = 60;
    });
    RunFor(0.6f);
    EXPECT_EQ(CountSound("Sound_ECG_slide"), 1) << "the machine hands its result over";
    EXPECT_FALSE(ecg->_isReady);
    EXPECT_TRUE(cus->Lst_IdOrder->empty());
    EXPECT_TRUE(lab->_LstCusOrder.empty());
    EXPECT_TRUE(lab->Lst_IdOrder.empty());
    // A serve lasts only half a second, so a check after the 2 s could miss one that came and
    // went. The flag is therefore collected on every frame.
    bool servedAgain = false;
    for (float t = 0; t < 2; t += kFrame) {
        Frame();
        servedAgain = servedAgain || cus->isAnimServe;
    }
    EXPECT_FALSE(servedAgain);
}

// Pause is a flag: per-frame steps halt, while waits already running go on in game time.
TEST_F(BoostsTest, PauseHaltsMetersAndWalksButNotRunningWaits) {
    Begin();
    RunFor(1.1f);
    CusObject* bedded = Live().front();
    ToBed(bedded, 1, 3, 6);
    Until([&] { return bedded->isCheckOrder; });
    // The second patient must be caught while it is still walking to its slot; the assert on
    // isGoOn below stops the test if it has already arrived.
    Until([&] { return Live().size() >= 2; }, 5);
    Frame();
    CusObject* walking = Live()[1];
    ASSERT_TRUE(walking->isGoOn) << "on its way to its slot";

    // The serve starts just before the pause, so its half-second wait has to run out inside the
    // paused second that follows.
    bedded->UseBoostRobotService({0, 5, 0});
    PauseLevel();
    // Position and bed time are read after PauseLevel, so any difference found later would have
    // arisen during the pause.
    const engine::Vec3 held = walking->transform().position();
    const float bedTime = bedded->timeBed;
    RunFor(1);
    EXPECT_EQ(walking->transform().position(), held);
    EXPECT_EQ(walking->currentAnim, "order2");
    EXPECT_TRUE(walking->isP && walking->isResetAnim);
    EXPECT_EQ(bedded->currentAnim, "lay") << "a patient on a bed keeps its pose";
    EXPECT_FLOAT_EQ(bedded->timeBed, bedTime);
    EXPECT_TRUE(bedded->Lst_IdOrder->empty()) << "the serve's wait ran out while paused";

    ResumeLevel();
    // Resuming clears isP at once, but the walking animation and the position change only with the
    // next frame, which is why the checks stand on both sides of it.
    EXPECT_FALSE(walking->isP);
    Frame();
    EXPECT_EQ(walking->currentAnim, walking->walkMark);
    EXPECT_FALSE(walking->isResetAnim);
    EXPECT_NE(walking->transform().position(), held);
}

TEST_F(BoostsTest, AtLevelEndWaitingPatientsWalkOutFastAndTheWinWaitsForThem) {
    Begin();
    RunFor(1.1f);
    CusObject* examined = Live().front();
    // With no orders and 100 s of treatment the first doctor stays at this bed for the whole test,
    // while the half second given to the second patient sends the other doctor back early.
    ToBed(examined, 1, 0, 100);
    Until([&] { return Live().size() >= 2; });
    CusObject* discharged = Live()[1];
    ToBed(discharged, 2, 0, 0.5f);
    Until([&] { return Live().size() >= 3 && Live()[2]->isInBar; });
    CusObject* waiting = Live()[2];
    auto& doctors = *game::DoctorController::Instance();
    game::DoctorMovement* returning = nullptr;
    // The condition also records its finding: it keeps the doctor whose isEnd is set, and the loop
    // after it takes the other live doctor as the one still examining.
    Until([&] {
        for (auto* d : doctors.LiveDoctors())
            if (d->isEnd) returning = d;
        return returning != nullptr;
    });
    game::DoctorMovement* examining = nullptr;
    for (auto* d : doctors.LiveDoctors())
        if (d != returning) examining = d;
    ASSERT_TRUE(examining && examining->isReady);

    GameSetting::Goal1 = 0;
    driver().LoadAnimEndGame(true);
    ASSERT_TRUE(GameSetting::isEndGame);
    const engine::Vec3 examinerAt = examining->transform().position();
    const engine::Vec3 returnerAt = returning->transform().position();
    const engine::Vec3 before = waiting->transform().position();
    // Exactly one frame lies between the two positions, so the distance is the speed times one
    // frame: one and a half times the normal walking speed.
    Frame();
    const engine::Vec3 after = waiting->transform().position();
    const float step = std::hypot(after.x - before.x, after.y - before.y);
    EXPECT_NEAR(step, 1.5f * GameSetting::SpeedCus * kFrame, 1e-4f);
    EXPECT_TRUE(waiting->isOutCusWin && waiting->isLeave);
    EXPECT_FALSE(waiting->_CusOrder->gameObject()->activeSelf());
    Frame();
    EXPECT_EQ(examining->transform().position(), examinerAt);
    EXPECT_NE(returning->transform().position(), returnerAt) << "a returning doctor walks on";

    // The handle turns empty when the patient's object is destroyed. From here on the test asks
    // the handle and no longer touches the raw `waiting` pointer, which would dangle.
    engine::Handle<engine::GameObject> leaver = waiting->gameObject();
    const int outBefore = GameSetting::_CusOutOrder;
    Until([&] { return !leaver; });
    EXPECT_EQ(GameSetting::_CusOutOrder, outBefore + 1);
    EXPECT_EQ(CountAnalytics("StateMove=MoveGamewin"), 1) << "one report per walk-out";
    EXPECT_TRUE(examined->isSleep) << "a patient on a bed stays";
    Until([&] { return examining->currentAnim == "win"; }, 10);
    EXPECT_TRUE(patients().HaveCusWaitInBar());
}

TEST_F(BoostsTest, AtLevelEndAPatientFromTheCheckupTakesItsHospitalsExitFirst) {
    Begin();
    RunFor(1.1f);
    CusObject* cus = Live().front();
    UntilWaiting(cus);
    const auto& spawner = patients();
    // The route is copied as plain positions before the walk starts, in the order in which the
    // points must be reached.
    auto at = [](const engine::Handle<engine::GameObject>& g) { return g->transform().position(); };
    const std::vector<engine::Vec3> route{at(spawner._PointOutQK), at(spawner._OffPoint[5]),
                                          at(spawner._pointIn), at(spawner._PointOut)};
    SetHospital(2);
    cus->isCusCheckup = true;
    GameSetting::isEndGame = true;
    engine::Handle<engine::GameObject> leaver = cus->gameObject();
    std::vector<engine::Vec3> visited;
    std::vector<int> orders;
    // The route points the patient stands on, in order (each leg ends on its point).
    for (float t = 0; t < 20 && leaver; t += kFrame) {
        // The sorting order is read before the frame, since the patient may be destroyed during
        // it; the check right after the frame keeps `cus` from being used once it is gone.
        orders.push_back(cus->sortingOrder);
        Frame();
        if (!leaver) break;
        const engine::Vec3 p = cus->transform().position();
        // Only x and y are compared, within 1e-4. A patient that stands on a point for several
        // frames adds it once, because a point equal to the last one recorded is skipped.
        for (const engine::Vec3& r : route)
            if (std::hypot(p.x - r.x, p.y - r.y) < 1e-4f && (visited.empty() || visited.back() != r))
                visited.push_back(r);
    }
    EXPECT_FALSE(leaver);
    EXPECT_EQ(visited, route) << "check-up exit, the hospital's exit point, the entry, the street";
    EXPECT_EQ(GameSetting::_CusOutOrder, 1);
    // The order 23 must turn up at some moment of the walk; the test does not fix on which leg.
    EXPECT_NE(std::find(orders.begin(), orders.end(), 23), orders.end());
}

TEST_F(BoostsTest, RestartRemovesEveryPatientAndDrawsAnew) {
    Begin();
    RunFor(6);
    ASSERT_GE(Live().size(), 2u);
    // The counter is made non-zero by hand, so that the 0 after the restart shows a real reset.
    GameSetting::_CusOutOrder = 2;
    patients().RestartCus();
    Frame();
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(patients().MaxCusInit, 0);
    EXPECT_EQ(patients().MinCusInit, 0);
    EXPECT_EQ(GameSetting::_CusOutOrder, 0);
    EXPECT_FALSE(patients().Lst_AllNumCusOrder.empty()) << "drawn again for the new run";
    for (const auto& slot : patients()._NextPoint) EXPECT_FALSE(slot->isReady);
    // The schedule starts over as well: the first patient is due 1 s after the restart, so after
    // 1.1 s exactly one has been created.
    RunFor(1.1f);
    EXPECT_EQ(patients().MaxCusInit, 1);
}

TEST_F(BoostsTest, TutorialTypeOverrideSetsTheNextPatientsType) {
    Begin();
    GameSetting::TypeCus = {5, 5, 0};
    GameSetting::AllCus = 10;
    GameSetting::Check = 5;
    struct Case {
        int idOrder, firstType;
    };
    // Both cases run on the same level one after the other, so the second also shows that the
    // types are set up anew. The forced first patient is part of the mix: type 1 still occurs 5
    // times in the list whether it leads or not.
    for (const Case& c : {Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.idOrder);
        patients().AddTypeCusTut(c.idOrder);
        ASSERT_FALSE(patients().Lst_ALLTypeCus.empty());
        EXPECT_EQ(patients().Lst_ALLTypeCus.front(), c.firstType);
        const auto& types = patients().Lst_ALLTypeCus;
        EXPECT_EQ(std::count(types.begin(), types.end(), 1), 5) << "the check-ups still add up";
    }
}

TEST_F(BoostsTest, TutorialPatientsComeScripted) {
    Begin();
    const std::vector<int> script{3, 6};
    // No frame runs in this test, so the flow's own first patient, due at 1 s, cannot come in
    // between and the counters show only the two scripted ones.
    patients().InitCusTutorials(true, 201, &script, true);
    CusObject* onBed = patients()._cus.Get();
    ASSERT_TRUE(onBed);
    EXPECT_TRUE(onBed->isSleep);
    EXPECT_EQ(*onBed->LstOrder1, script);
    EXPECT_EQ(patients().MinCusInit, 0) << "a bed patient holds no slot";
    EXPECT_FALSE(patients()._NextPoint[0]->isReady);

    patients().InitCusTutorials(false, 0, nullptr, false);
    CusObject* queued = patients()._cus.Get();
    ASSERT_TRUE(queued && queued != onBed);
    EXPECT_FALSE(queued->isSleep);
    // MinCusInit counts slot holders, here only the queued patient, while MaxCusInit below counts
    // both created patients. The queued one stands on its slot at once, without walking in.
    EXPECT_EQ(patients().MinCusInit, 1);
    EXPECT_EQ(queued->transform().position(),
              patients()._NextPoint[queued->id_Point]->transform().position());
    EXPECT_EQ(patients().MaxCusInit, 2);
}

}  // namespace
