/*
 * Runs the device base class and its registry on small hospitals described in code, from unlock
 * levels, work figures and order lists to taps, boosts and the stored hospital id. Bench kinds,
 * registered before the tests run, pass calls straight on to the base class. A test usually sets
 * the player's level or a global flag, builds the hospital, then changes stored values and loads
 * the device again, because loading is where the figures are worked out. Settings and preferences
 * are reached through statics, so the order of writes within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesRegistration.h"
#include "game/devices/DevicesSOS.h"
#include "game/patients/OrderIds.h"
#include "tests/support/LevelBench.h"

namespace {

using game::GameSetting;
using testsupport::BenchDevice;
using testsupport::BenchHospital;

// A kind that runs the whole loading pattern and restores its table time when the super machine ends.
class BenchStation final : public engine::ComponentOf<BenchStation, game::Devices> {
public:
    const char* TypeName() const override { return "BenchStation"; }
    // The boost step comes last because it sets _wordTime to 0 while the super machine runs.
    // Placed before LoadWorkTime, its 0 would be replaced by the table time.
    void LoadInfo() override {
        LoadLevelDevices(true);
        LoadShownLevel();
        LoadLock();
        LoadRevenue();
        LoadWorkTime();
        LoadStock();
        UsingBoostSuperMachine();
    }
    // The optional holds a value here, and a held 0 is different from an empty optional: it is the
    // work time during the boost.
    std::optional<float> SuperMachineWorkTime() const override { return 0.f; }
    void ShowBubble() { ShowFirstUseBubble(); }
    // Adds up what LevelUpShow returns, so shows grows by one when the sequence plays and stays
    // put when the level was already shown.
    void LoadLevelUp() override { shows += LevelUpShow(0.5f); }
    int shows = 0;
};

// Kinds that feed the order lists as shelves and water stations do.
template <game::OrderIds::GroupKind Kind>
class BenchFeeder final : public engine::ComponentOf<BenchFeeder<Kind>, game::Devices> {
public:
    void AddGroup() override {
        // The base class depends on the template parameter, so its members are found only through
        // this->. CanAddGroup keeps a locked device out of the lists.
        if (this->CanAddGroup()) game::OrderIds::AddOrderGroups(Kind, this->ID_Order);
    }
};
using BenchShelf = BenchFeeder<game::OrderIds::GroupKind::Medicine>;
using BenchWater = BenchFeeder<game::OrderIds::GroupKind::Water>;

// Initialising this constant runs the registration before any test body, so the type names written
// in the device specs can be resolved when a hospital is built.
const bool kRegistered = [] {
    game::RegisterDeviceTypes();
    engine::TypeRegistry::Register<BenchStation>("BenchStation").Base<game::Devices>();
    engine::TypeRegistry::Register<BenchShelf>("BenchShelf").Base<game::Devices>();
    engine::TypeRegistry::Register<BenchWater>("BenchWater").Base<game::Devices>();
    return true;
}();

class DeviceRegistryTest : public testsupport::LevelBench {
protected:
    game::DataHospital& store() { return game::DataManager::GetInstance()->GetDataHospital(1); }
    // Gives null when the device is of another kind, so use it only with ids the spec builds as
    // BenchStation.
    BenchStation* station(int id) { return dynamic_cast<BenchStation*>(device(id)); }
};

TEST_F(DeviceRegistryTest, UnlockLevelComesFromTheUnlockRowOfTheDeviceOrder) {
    // The level is set before Build because the lock is worked out while the devices load: 6
    // reaches order 4's level 4 but not order 5's level 7.
    SetPlayerLevel(6);
    BenchHospital spec;
    // Hospital 1 unlocks order 4 at level 4 and order 5 at level 7; order 99 has no row.
    spec.devices = {{4, "BenchStation", 4, 3, 3, "4", 0, {0, 0, 0}},
                    {5, "BenchStation", 5, 4, 4, "5", 0, {2, 0, 0}},
                    {9, "BenchStation", 99, 8, 8, "9", 3, {4, 0, 0}}};
    Build(spec);

    EXPECT_EQ(device(4)->LevelUnlock, 4);
    EXPECT_EQ(device(5)->LevelUnlock, 7);
    EXPECT_EQ(device(9)->LevelUnlock, 3) << "no row: the scene value stays";
    EXPECT_TRUE(device(4)->isUnlock);
    EXPECT_FALSE(device(5)->isUnlock);
    // A locked device keeps its object but has its collider switched off.
    EXPECT_FALSE(device(5)->gameObject()->GetComponent<engine::Collider2D>()->enabled());

    SetPlayerLevel(7);
    // Loading again works out the lock afresh. The player's 7 now equals the required 7, which is
    // enough to unlock and to switch the collider back on.
    device(5)->LoadInfo();
    EXPECT_TRUE(device(5)->isUnlock);
    EXPECT_TRUE(device(5)->gameObject()->GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(DeviceRegistryTest, FiguresComeFromUpgradesOrTableDefaultsTruncated) {
    BenchHospital spec;
    spec.devices = {{1, "BenchStation", 1, 0, 0, "1", 0, {0, 0, 0}}};
    Build(spec);
    BenchStation& shelf = *station(1);
    // Table defaults of hospital 1's first device and revenue rows.
    EXPECT_EQ(shelf._LevelDevices, 1);
    EXPECT_EQ(shelf._Revenue, GameSetting::RevenueCoin[0]);
    EXPECT_FLOAT_EQ(shelf._wordTime, std::trunc(GameSetting::DeviceSpeed[0]));
    EXPECT_EQ(shelf._Max, GameSetting::DeviceSlot[0]);
    // With no upgrade stored, the lower stock figure is loaded equal to the upper one.
    EXPECT_EQ(shelf._Min, shelf._Max);

    // A negative rank, revenue, speed or slot means that nothing is stored for it, so the table
    // default applies.
    struct Case {
        const char* what;
        float rank, revenue, speed, slot, tableSpeed;
        int wantLevel, wantRevenue;
        float wantTime;
        int wantStock;
    };
    const int id = GameSetting::DeviceID[0], revenueId = GameSetting::RevenueID[0];
    // The cases run on one device and one store, and stored upgrades stay from case to case. The
    // case without upgrades must therefore come first. In the second, 2.7 gives level 2, 12.9
    // gives revenue 12 and 4.8 gives stock 4, but the upgraded time stays 3.5: only the table's
    // 6.7 is cut to 6. In the third, rank 9 is held to 5.
    for (const Case& c : {
             Case{"a fractional table time is truncated", -1, -1, -1, -1, 6.7f, 1,
                  GameSetting::RevenueCoin[0], 6, GameSetting::DeviceSlot[0]},
             Case{"upgrades win; ints truncate", 2.7f, 12.9f, 3.5f, 4.8f, 6.7f, 2, 12, 3.5f, 4},
             Case{"the rank is capped at the row's MaxRank", 9, 12, 3, 4, 6, 5, 12, 3, 4},
         }) {
        SCOPED_TRACE(c.what);
        // Written before LoadInfo, which reads the table again on each call.
        GameSetting::DeviceSpeed[0] = c.tableSpeed;
        if (c.rank >= 0) store().SetFloat("RankDeviceItem11", c.rank);
        if (c.revenue >= 0) store().SetFloat("RevenueRevenue" + std::to_string(revenueId), c.revenue);
        if (c.speed >= 0) store().SetFloat("DeviceSpeed" + std::to_string(id), c.speed);
        if (c.slot >= 0) store().SetFloat("DeviceSlot" + std::to_string(id), c.slot);
        shelf.LoadInfo();
        EXPECT_EQ(shelf._LevelDevices, c.wantLevel);
        EXPECT_EQ(shelf._Revenue, c.wantRevenue);
        EXPECT_FLOAT_EQ(shelf._wordTime, c.wantTime);
        EXPECT_EQ(shelf._Max, c.wantStock);
    }
}

TEST_F(DeviceRegistryTest, OrderListsFillWhenDevicesStartAndEmptyOnRestart) {
    // At level 7 orders 1, 3 and 5 are open while order 6 is still locked, so the lists show that
    // a locked shelf adds nothing.
    SetPlayerLevel(7);
    BenchHospital spec;
    spec.devices = {{1, "BenchShelf", 1, 0, 0, "1", 0, {0, 0, 0}},
                    {3, "BenchShelf", 3, 0, 0, "3", 0, {1, 0, 0}},
                    {6, "BenchShelf", 6, 0, 0, "6", 0, {2, 0, 0}},  // unlocks at level 10
                    {5, "BenchWater", 5, 0, 0, "5", 0, {3, 0, 0}},
                    {12, "DevicesnNone", 0, 0, 0, "", 0, {4, 0, 0}}};
    Build(spec);
    Frame();  // Start runs on the frame after the objects exist

    EXPECT_EQ(GameSetting::Group1, (std::vector<int>{1, 3}));
    // No device in this spec feeds the second group.
    EXPECT_TRUE(GameSetting::Group2.empty());
    EXPECT_EQ(GameSetting::Group3, (std::vector<int>{5}));
    EXPECT_EQ(GameSetting::List_ID_OrderCheckUp, (std::vector<int>{1, 3, 5}));
    // The same three ids as in the check-up list, followed by one extra entry, 203.
    EXPECT_EQ(GameSetting::List_ID_OrderMedicineStore, (std::vector<int>{1, 3, 5, 203}));

    registry().RestartDevices();
    for (const auto* list : {&GameSetting::Group1, &GameSetting::Group2, &GameSetting::Group3,
                             &GameSetting::List_ID_OrderCheckUp, &GameSetting::List_ID_OrderMedicineStore})
        EXPECT_TRUE(list->empty());
    // Gives the devices time to run on, so that a device adding itself again after the restart
    // would show up here.
    RunFor(0.5f);
    EXPECT_TRUE(GameSetting::Group1.empty()) << "only a new hospital's devices fill the lists again";
}

TEST_F(DeviceRegistryTest, InactiveDeviceFeedsNoList) {
    BenchHospital spec;
    // The trailing false builds device 1 inactive. Its order is the same kind as device 3's, so
    // the activity alone explains why 1 is missing from the group.
    spec.devices = {{1, "BenchShelf", 1, 0, 0, "1", 0, {0, 0, 0}, false},
                    {3, "BenchShelf", 3, 0, 0, "3", 0, {1, 0, 0}}};
    Build(spec);
    Frame();
    EXPECT_EQ(GameSetting::Group1, (std::vector<int>{3}));
}

TEST_F(DeviceRegistryTest, CheckBedSOSAnswersByBayBookings) {
    struct Case {
        int maxSos;
        bool sos1, sos2, want;
    };
    // With one emergency bed only the first booking counts, so a set sos2 changes nothing. With
    // two, one free booking is enough and both must be set for a refusal. Counts of 0 and 3 give
    // false even with nothing booked.
    for (const Case& c :
         {Case{0, false, false, false}, Case{1, false, false, true}, Case{1, true, false, false},
          Case{1, false, true, true}, Case{2, false, false, true}, Case{2, true, false, true},
          Case{2, false, true, true}, Case{2, true, true, false}, Case{3, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.maxSos) + " " + std::to_string(c.sos1) + std::to_string(c.sos2));
        BenchHospital spec = BenchHospital::Small();
        spec.maxSos = c.maxSos;
        Build(spec);
        game::DevicesSOS* bay = game::DevicesSOS::Instance();
        ASSERT_NE(bay, nullptr);
        bay->_SoS1 = c.sos1;
        bay->_SoS2 = c.sos2;
        EXPECT_EQ(registry().CheckBedSOS(), c.want);
        // The old hospital is destroyed and a frame passes before the next Build, so Instance()
        // finds the new bay, and the check after the loop finds none.
        engine::Destroy(hospital.Get());
        Frame();
    }
    Build(BenchHospital::Small());
    EXPECT_FALSE(registry().CheckBedSOS()) << "no ambulance bay";
}

TEST_F(DeviceRegistryTest, HaveBedNeedsAnUnlockedCleanBed) {
    Build(BenchHospital::Small());
    auto bed = [&](int id) { return static_cast<game::DevicesBed*>(device(id)); };
    struct Case {
        const char* what;
        bool unlock15, notClean15, unlock16, notClean16;
        bool want;
    };
    // A bed counts when it is unlocked and isBedNotClean is false, both on the same bed. In the
    // third case 15 is unlocked but not clean and 16 is clean but locked, so neither will do.
    for (const Case& c : {Case{"all locked", false, false, false, false, false},
                          Case{"one free", true, false, false, false, true},
                          Case{"unlocked but taken", true, true, false, true, false},
                          Case{"second free", true, true, true, false, true}}) {
        SCOPED_TRACE(c.what);
        bed(15)->isUnlock = c.unlock15;
        bed(15)->isBedNotClean = c.notClean15;
        bed(16)->isUnlock = c.unlock16;
        bed(16)->isBedNotClean = c.notClean16;
        // Bed 17 stays locked throughout, which leaves the answer to 15 and 16 alone.
        bed(17)->isUnlock = false;
        EXPECT_EQ(registry().HaveBed(), c.want);
    }
}

TEST_F(DeviceRegistryTest, ThreeTapsQueueThreeNumberedJobs) {
    Build(BenchHospital::Small());
    StartLevel();
    engine::GameObject* shelf = device(3)->gameObject();
    for (int i = 0; i < 3; ++i) Tap(shelf, {0.7f, 0});  // a release off the collider still counts

    // Repeated taps on one device are not merged: each adds its own job and its own marker.
    EXPECT_EQ(nurse.queue, (std::vector<int>{3, 3, 3}));
    ASSERT_EQ(nurse.markers.size(), 3u);
    const engine::Vec3 mask = device(3)->_PointCheckMask->transform().position();
    std::vector<float> xs;
    for (std::size_t i = 0; i < 3; ++i) {
        engine::GameObject* marker = nurse.markers[i].Get();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetComponent<engine::Text>()->text(), std::to_string(i + 1));
        const engine::Vec3 at = marker->transform().position();
        // The marker's x is scattered by up to 0.1 around the mask point, while y is taken over
        // exactly and z is 0.
        EXPECT_NEAR(at.x, mask.x, 0.1f);
        EXPECT_FLOAT_EQ(at.y, mask.y);
        EXPECT_FLOAT_EQ(at.z, 0);
        xs.push_back(at.x);
    }
    // Two markers may land on the same x by chance, so the check fails only if all three agree,
    // which would mean no scatter.
    EXPECT_FALSE(xs[0] == xs[1] && xs[1] == xs[2]);
    EXPECT_EQ(CountSound("Sound_click_device"), 3);
}

TEST_F(DeviceRegistryTest, TapQueuesNothingWhileGated) {
    Build(BenchHospital::Small());
    engine::GameObject* shelf = device(1)->gameObject();
    // Each gate is closed on its own and opened again before the next, so an empty queue can be
    // put down to that one gate.
    Tap(shelf);
    EXPECT_TRUE(nurse.queue.empty()) << "before the level plays";

    StartLevel();
    PauseLevel();
    Tap(shelf);
    EXPECT_TRUE(nurse.queue.empty()) << "paused";
    ResumeLevel();

    device(1)->isStart = true;
    Tap(shelf);
    EXPECT_TRUE(nurse.queue.empty()) << "the device's guard";
    device(1)->isStart = false;

    engine::EventSystem::SetSelectedGameObject(engine::GameObject::Create("Button"));
    Tap(shelf);
    EXPECT_TRUE(nurse.queue.empty()) << "a UI element is selected";
    engine::EventSystem::SetSelectedGameObject(nullptr);

    // The flag does not block the tap: the job is queued and the flag is cleared along with it.
    nurse.removeAll = true;
    Tap(shelf);
    EXPECT_EQ(nurse.queue, (std::vector<int>{1}));
    EXPECT_FALSE(nurse.removeAll);
}

TEST_F(DeviceRegistryTest, SuperMachineZeroesWorkTimeAndOverridingKindsRestoreIt) {
    BenchHospital spec;
    spec.devices = {{1, "BenchStation", 1, 0, 0, "1", 0, {0, 0, 0}},
                    {2, "DevicesnNone", 2, 0, 0, "", 0, {2, 0, 0}}};
    // Set before Build, so the boost is already running when the stations load.
    GameSetting::isUsingSuperMachine = true;
    Build(spec);
    EXPECT_FLOAT_EQ(station(1)->_wordTime, 0) << "LoadInfo applies a running boost";
    // Gives the plain device a time other than 0, so that the event's effect can be seen.
    device(2)->_wordTime = 4;

    game::EventManager::RaiseOnUsingBoostSuperMachineEvent();
    EXPECT_FLOAT_EQ(device(2)->_wordTime, 0);

    GameSetting::isUsingSuperMachine = false;
    // The same event marks the start and the end of the boost; the handlers tell them apart by
    // isUsingSuperMachine, so the flag is changed before raising it.
    game::EventManager::RaiseOnUsingBoostSuperMachineEvent();
    EXPECT_FLOAT_EQ(station(1)->_wordTime, std::trunc(GameSetting::DeviceSpeed[0]));
    EXPECT_FLOAT_EQ(device(2)->_wordTime, 0) << "the base keeps 0 until its next LoadInfo";

    // Switched off while it holds its table time. If it still heard the event, that time would
    // drop to 0.
    device(1)->gameObject()->SetActive(false);
    GameSetting::isUsingSuperMachine = true;
    game::EventManager::RaiseOnUsingBoostSuperMachineEvent();
    EXPECT_GT(station(1)->_wordTime, 0) << "a disabled device is not subscribed";
}

TEST_F(DeviceRegistryTest, LookupsByIdSkipMissingEntries) {
    Build(BenchHospital::Small());
    EXPECT_EQ(device(3)->Id_Devices, 3);
    EXPECT_EQ(device(4), nullptr);
    EXPECT_EQ(device(0), nullptr);
    // Ids without a device give null, whether they fall between used ids, as 4 does, or outside
    // them, as 0 and 34 do.
    EXPECT_EQ(device(34), nullptr);
    EXPECT_EQ(registry().GetPointDevices(15), device(15)->_PointDevices.Get());
    EXPECT_EQ(registry().GetPointDevices(5), nullptr);
    EXPECT_EQ(game::DevicesController::Find<game::Devices>(3), device(3));
    EXPECT_EQ(game::DevicesController::Find<game::DevicesSOS>(3), nullptr) << "another kind";
    EXPECT_EQ(game::DevicesController::Find<game::Devices>(4), nullptr);
    registry().RestartDevices();  // empty entries are skipped
    registry().LoadUseBootRobotServiceStart();
}

TEST_F(DeviceRegistryTest, FirstUseBubbleShowsOncePerDeviceIdAndHidesAfterTwoAndAHalfSeconds) {
    BenchHospital spec;
    spec.devices = {{2, "BenchStation", 2, 1, 1, "2", 0, {0, 0, 0}}};
    Build(spec);
    engine::GameObject* bubble = engine::GameObject::Create("Bubble", device(2)->gameObject());
    bubble->SetActive(false);
    // The bubble starts hidden and is handed to the device by hand, so the first call is what
    // makes it visible.
    device(2)->bubbleFirstTimeUse = bubble;
    station(2)->ShowBubble();
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(engine::Prefs::GetString("FirstTimeUseDevice2"), "Ok");
    RunFor(2.4f);
    EXPECT_TRUE(bubble->activeSelf());
    // Brings the total to 2.6 s, just past the 2.5 s for which the bubble stays.
    RunFor(0.2f);
    EXPECT_FALSE(bubble->activeSelf());
    // The stored preference, whose key ends in the device id, makes this second call do nothing.
    station(2)->ShowBubble();
    EXPECT_FALSE(bubble->activeSelf()) << "once per installation";
}

TEST_F(DeviceRegistryTest, TheLevelUpSequencePlaysOncePerChange) {
    BenchHospital spec;
    spec.devices = {{1, "BenchStation", 1, 0, 0, "1", 0, {0, 0, 0}}};
    Build(spec);
    StartLevel();
    // Starting the level has already called LoadLevelUp once. The sequence played because no shown
    // level was stored yet.
    EXPECT_EQ(station(1)->shows, 1) << "never shown unlocked before";
    RunFor(0.6f);
    EXPECT_EQ(CountSound("Sound_Unlock_Arrow_up"), 1);
    station(1)->LoadLevelUp();
    EXPECT_EQ(station(1)->shows, 1) << "the shown level is stored";

    // Rank 3 differs from the level last shown, so the sequence plays again and 3 is stored as the
    // shown level.
    store().SetFloat("RankDeviceItem11", 3);
    station(1)->LoadLevelUp();
    EXPECT_EQ(station(1)->shows, 2) << "an upgrade shows again";
    EXPECT_EQ(game::DataManager::GetDataModel()->tableDevices.GetInt("LV_Unlock11"), 3);
}

TEST_F(DeviceRegistryTest, OutOfRangeStoredHospitalIdIsRefusedWithAClearError) {
    std::vector<std::string> errors;
    // Keeps error lines only, so messages of other levels cannot upset the counts below.
    auto previous = engine::Log::SetSink([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    });
    // 0 and 8 lie just outside the hospitals 1 to 7; the others are far off on either side. Each
    // read falls back to 1 and logs one error that names the stored number.
    for (int stored : {0, 8, -3, 1000000}) {
        SCOPED_TRACE(stored);
        errors.clear();
        engine::Prefs::SetInt("CurrentHosp", stored);
        EXPECT_EQ(GameSetting::IDHospital(), 1);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("hospital id " + std::to_string(stored)), std::string::npos) << errors[0];
    }
    errors.clear();
    engine::Prefs::SetInt("CurrentHosp", 4);
    // The setter refuses 9 and leaves the stored 4 alone, so the read that follows still gives 4.
    GameSetting::IDHospital(9);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentHosp"), 4) << "an out-of-range id is not stored";
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(GameSetting::IDHospital(), 4);
    engine::Log::SetSink(previous);
}

}  // namespace
