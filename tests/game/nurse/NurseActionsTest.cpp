// What the nurse does on arrival at a device: picking items from stock stations with the tray-full and
// empty-station notices, emptying the tray into the bin, the weather machine, an arrival at no device
// point, and the hints that show where missing items come from.
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameConfigManager.h"
#include "game/devices/DevicesECG.h"
#include "game/devices/DevicesHarmonic.h"
#include "game/level/GameController.h"
#include "game/nurse/NurseSuggest.h"
#include "game/popups/effects/EffectController.h"
#include "tests/game/nurse/NurseTestWorld.h"

namespace {

// A station kind of the test that has every nurse act: each is recorded, and taking lowers the stock
// and is counted.
class TestStation final : public engine::ComponentOf<TestStation, game::Devices> {
public:
    const char* TypeName() const override { return "TestStation"; }
    int takes = 0;
    std::vector<std::string> calls;
    bool HasNurseAct(NurseAct) const override { return true; }

protected:
    void OnNurseAct(NurseAct act) override {
        static const char* const names[] = {"Take", "Give", "Return", "Open", "Close", "Serve"};
        calls.push_back(names[static_cast<int>(act)]);
        if (act == NurseAct::Take) {
            --_Min;
            ++takes;
        }
    }
};

// Remembers which ring point each ring lit, in order.
class RingProbe final : public engine::ComponentOf<RingProbe> {
public:
    static inline std::vector<std::string> lit;

protected:
    void OnEnable() override {
        if (engine::GameObject* parent = gameObject()->parent()) lit.push_back(parent->parent()->name());
    }
};

class NurseActions : public test::NurseWorld {
protected:
    void SetUp() override {
        NurseWorld::SetUp();
        RingProbe::lit.clear();
        // A level served by patient count with patients still to come: it does not end by itself.
        game::GameSetting::Mode = 0;
        game::GameSetting::Cus = 5;
        config = engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
        config->tableGameConfig.Time_AutoTut_Show_bubble = 2;
        auto* effects = engine::GameObject::Create("Effects")->AddComponent<game::EffectController>();
        ring = engine::GameObject::Create("Ring");
        ring->AddComponent<RingProbe>();
        ring->SetActive(false);
        effects->EffectInit.assign(4, {});
        effects->EffectInit[3] = ring;

        std::vector<engine::Vec3> points;
        for (int i = 0; i < 8; ++i) points.push_back({static_cast<float>(2 * i), 0, 0});
        Graph(points, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}});
        driver = AddDriver();
        suggest = nurse->_NurseSuggest.Get();
        game::GameSetting::NotificationGamePlay = 0;
        Frames(1);
    }

    // A device of kind K with id `id` standing at waypoint `node`, with its ring point.
    template <class K = TestStation>
    K* Station(int id, int node, int stock = 3) {
        Registry();
        engine::GameObject* object = engine::GameObject::Create("Device" + std::to_string(id), scene);
        auto* device = object->AddComponent<K>();
        device->Id_Devices = id;
        device->_Min = stock;
        device->_PointDevices = controller->_List_Point[node];
        device->_PointShowRing = engine::GameObject::Create("Ring", object);
        if (registry->_Devices_All.size() <= static_cast<std::size_t>(id))
            registry->_Devices_All.resize(id + 1);
        if (registry->_ListPointDevices.size() <= static_cast<std::size_t>(id))
            registry->_ListPointDevices.resize(id + 1);
        registry->_Devices_All[id] = device;
        registry->_ListPointDevices[id] = controller->_List_Point[node];
        return device;
    }
    void Remove(TestStation* station) {
        const int id = station->Id_Devices;
        registry->_Devices_All[id].Reset();
        registry->_ListPointDevices[id].Reset();
        engine::Destroy(station->gameObject());
        Frames(1);
    }
    // She stands at the waypoint and acts there, as on arrival.
    void ArriveAt(int node) {
        PlaceNurse(Node(node));
        nurse->isNurseReady = false;
        nurse->LoadNurseTake();
    }
    void Tray(std::vector<int> items) { nurse->_lstIDMedicine_Tray = std::move(items); }
    int RingsOn(int id) const {
        int n = 0;
        for (const auto& name : RingProbe::lit) n += name == "Device" + std::to_string(id);
        return n;
    }
    bool BubbleShown() const { return suggest->_OrderSuggest->activeSelf(); }

    game::GameConfigManager* config = nullptr;
    game::GameController* driver = nullptr;
    game::NurseSuggest* suggest = nullptr;
    engine::GameObject* ring = nullptr;
};

TEST_F(NurseActions, PickingAtStockStations) {
    struct Case {
        int id, stock;
        std::vector<int> tray, trayAfter;
        const char* pose;
        int notice;
        bool bubble;
    };
    const Case cases[] = {
        {1, 2, {0, 0}, {1, 0}, "WalkOut", 0, false},
        {23, 1, {4, 0}, {4, 16}, "WalkOut", 0, false},  // shelf 23 holds medicine 16
        {24, 1, {0}, {13}, "WalkOut", 0, false},        // tool station 24 holds item 13
        {5, 1, {0}, {5}, "WalkUp", 0, false},
        {1, 2, {5, 4}, {5, 4}, "OhNo", 3, false},  // full tray: stock stays
        {3, 0, {0, 0}, {0, 0}, "OhNo", 4, true},   // empty shelf
        {9, 0, {0}, {0}, "OhNo", 0, true},         // empty tool station: no notice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TestStation* station = Station(c.id, 2, c.stock);
        Tray(c.tray);
        driver->isCheck = false;
        game::GameSetting::NotificationGamePlay = 0;
        suggest->isCheckShowSuggest = false;
        suggest->_OrderSuggest->SetActive(false);
        ArriveAt(2);
        EXPECT_EQ(nurse->iD_Devices, c.id);
        EXPECT_EQ(nurse->_lstIDMedicine_Tray, c.trayAfter);
        EXPECT_EQ(nurse->_setnameAin, c.pose);
        EXPECT_EQ(game::GameSetting::NotificationGamePlay, c.notice);
        EXPECT_EQ(BubbleShown(), c.bubble);
        EXPECT_EQ(station->_Min, c.stock - (c.trayAfter != c.tray ? 1 : 0));
        Frames(90);
        EXPECT_TRUE(nurse->isNurseReady);
        Remove(station);
    }
}

TEST_F(NurseActions, SameShelfNextSkipsTheIdlePose) {
    Station(1, 2);
    Tray({0, 0});
    // The next job is this shelf again.
    controller->intEnd = 1;
    controller->_l_End = {1};
    ArriveAt(2);
    bool ready = false;
    for (int i = 0; i < 5 && !ready; ++i) {
        Frames(1);
        ready = nurse->isNurseReady;
        EXPECT_NE(nurse->_setnameAin, "idle");
    }
    EXPECT_TRUE(ready);
    // Another device next: she goes idle in between.
    controller->_l_End = {3};
    ArriveAt(2);
    Frames(3);
    EXPECT_EQ(nurse->_setnameAin, "idle");
}

TEST_F(NurseActions, ArrivalAtNoDevicePointDoesNothing) {
    TestStation* shelf = Station(1, 2);
    Tray({0, 0});
    ArriveAt(2);
    Frames(60);
    ASSERT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{1, 0}));
    // From a waypoint that is no device's point she must not pick from shelf 1 again.
    ArriveAt(5);
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{1, 0}));
    EXPECT_EQ(shelf->_Min, 2);
    EXPECT_NE(nurse->_setnameAin, "OhNo");
    Frames(60);
    EXPECT_TRUE(nurse->isNurseReady);
    EXPECT_FALSE(nurse->isNurseBusy);
}

TEST_F(NurseActions, WalkToShelfPicksOnArrival) {
    TestStation* shelf = Station(1, 6);
    StraightRoutes({1});
    Tray({0});
    Tap(1);
    Frames(600);
    EXPECT_EQ(NursePos(), Node(6));
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{1}));
    EXPECT_EQ(shelf->takes, 1);
    EXPECT_TRUE(nurse->isNurseReady);
    EXPECT_TRUE(controller->_l_End.empty());
}

TEST_F(NurseActions, BinTakesOnlyItemsBelowTwenty) {
    TestStation* bin = Station(12, 3);
    Tray({3, 101, 22});
    ArriveAt(3);
    EXPECT_TRUE(game::GameSetting::_CusTrash);
    EXPECT_EQ(nurse->_setnameAin, "trash2");
    Frames(30);
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{0, 101, 22}));
    EXPECT_EQ(bin->calls, (std::vector<std::string>{"Open", "Close"}));
    Frames(60);
    game::GameSetting::_CusTrash = false;
    ArriveAt(3);
    EXPECT_EQ(nurse->_setnameAin, "OhNo");
    EXPECT_FALSE(game::GameSetting::_CusTrash);
    EXPECT_EQ(bin->calls.size(), 2u);
}

TEST_F(NurseActions, WeatherMachineOnlyDuringWeather) {
    auto* machine = Station<game::DevicesHarmonic>(14, 4);
    ArriveAt(4);
    EXPECT_EQ(nurse->_setnameAin, "OhNo");
    Frames(90);
    machine->isWeather = true;
    ArriveAt(4);
    EXPECT_EQ(nurse->_setnameAin, "WalkRight");
    EXPECT_FALSE(machine->isWeather);
}

TEST_F(NurseActions, EcgResultOnlyWhenFinishedAndRoomOnTheTray) {
    auto* ecg = Station<game::DevicesECG>(11, 4);
    ecg->id_Medicine = 112;
    Tray({0, 0});
    ArriveAt(4);
    EXPECT_EQ(nurse->_setnameAin, "OhNo");
    Frames(90);
    ecg->_isFinish = true;
    Tray({5, 9});
    ArriveAt(4);
    EXPECT_EQ(game::GameSetting::NotificationGamePlay, 3);
    EXPECT_TRUE(ecg->_isFinish);
    Frames(90);
    Tray({5, 0});
    ArriveAt(4);
    EXPECT_EQ(nurse->_setnameAin, "WalkUp");
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{5, 0}));
    Frames(8);
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{5, 112}));
    EXPECT_FALSE(ecg->_isFinish);
}

TEST_F(NurseActions, ActionPoseFollowsTheHospital) {
    struct Case {
        int hospital, id;
        const char* pose;
    };
    const Case cases[] = {{5, 1, "WalkUp"},     {6, 1, "WalkRight"}, {6, 23, "WalkOut"}, {2, 4, "WalkUp"},
                          {3, 24, "WalkRight"}, {7, 5, "WalkRight"}, {2, 5, "WalkRight"}};
    for (const Case& c : cases) {
        game::GameSetting::IDHospital(c.hospital);
        TestStation* station = Station(c.id, 1);
        Tray({0});
        ArriveAt(1);
        EXPECT_EQ(nurse->_setnameAin, c.pose) << "hospital " << c.hospital << " device " << c.id;
        Frames(60);
        Remove(station);
    }
}

TEST_F(NurseActions, MachinesSwapWhatTheyTakeForWhatTheyGive) {
    struct Case {
        int id, stock;
        bool working;
        std::vector<int> tray, trayAfter;
        std::vector<std::string> calls;
        std::vector<std::string> rings;
        bool fails;
    };
    const Case cases[] = {
        // Oxygen: the empty tank goes in and a full one comes out in the same visit.
        {27, 1, false, {220, 0}, {22, 0}, {"Give", "Take"}, {}, false},
        // Oxygen without stock: a full tank on the tray goes back.
        {27, 0, false, {0, 22}, {0, 0}, {"Return"}, {}, false},
        {27, 0, true, {220}, {220}, {}, {}, true},
        // Needle sterilizer: tool 4 in, sterilized 8 out.
        {8, 1, false, {4, 5}, {8, 5}, {"Give", "Take"}, {}, false},
        // Nothing finished and no tool 4: a ring on tool station 4.
        {8, 0, false, {5}, {5}, {}, {"Device4"}, true},
        // Separator: item 6 goes in only when it is empty.
        {28, 0, false, {6}, {0}, {"Give"}, {}, false},
        {28, 0, false, {5}, {5}, {}, {"Device6"}, true},
        {28, 2, false, {5, 0}, {5, 17}, {"Take"}, {}, false},
        {28, 2, false, {5, 9}, {5, 9}, {}, {}, true},
    };
    Station(4, 5);
    Station(6, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "device " << c.id << " tray " << c.tray[0]);
        TestStation* machine = Station(c.id, 2, c.stock);
        machine->_isReady = c.working;
        Tray(c.tray);
        RingProbe::lit.clear();
        ArriveAt(2);
        EXPECT_EQ(nurse->_lstIDMedicine_Tray, c.trayAfter);
        EXPECT_EQ(machine->calls, c.calls);
        EXPECT_EQ(RingProbe::lit, c.rings);
        EXPECT_EQ(nurse->_setnameAin == "OhNo", c.fails);
        Frames(90);
        Remove(machine);
    }
}

TEST_F(NurseActions, OrderHintsRingTheSuppliers) {
    Station(5, 1);
    Station(6, 2);
    TestStation* separator = Station(28, 3);
    Station(10, 4);
    Station(25, 5);
    separator->_isFinish = false;
    suggest->NotificationOrder({2, 5}, 4);
    // An order of 2 first: the bubble goes at once, the sound and the ring stay.
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(RingProbe::lit, (std::vector<std::string>{"Device5"}));
    RingProbe::lit.clear();
    suggest->NotificationOrder({17, 101, 12, 12}, 4);
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(RingProbe::lit, (std::vector<std::string>{"Device6", "Device28", "Device25", "Device25"}));
    separator->_isFinish = true;
    RingProbe::lit.clear();
    suggest->NotificationOrder({17}, 4);
    EXPECT_EQ(RingProbe::lit, (std::vector<std::string>{"Device28"}));
    // The bubble goes after its time, the rings after their 4 s.
    Frames(150);
    EXPECT_FALSE(BubbleShown());
    EXPECT_GT(RingsOn(28), 0);
    engine::GameObject* point = registry->GetDevice(28)->_PointShowRing.Get();
    EXPECT_EQ(point->childCount(), 2);
    Frames(120);
    EXPECT_EQ(point->childCount(), 0);
}

TEST_F(NurseActions, DeviceSuggestionShowsOnceAtATime) {
    suggest->StartSuggestTimeDevices();
    EXPECT_TRUE(BubbleShown());
    EXPECT_TRUE(suggest->isCheckShowSuggest);
    Frames(60);
    suggest->_OrderSuggest->SetActive(false);
    suggest->StartSuggestTimeDevices();  // within the bubble time: ignored
    EXPECT_FALSE(BubbleShown());
    Frames(70);
    EXPECT_FALSE(suggest->isCheckShowSuggest);
    suggest->StartSuggestTimeDevices();
    EXPECT_TRUE(BubbleShown());
}

}  // namespace
