#pragma once
// The level test bench: a fixture hospital built from a small template (devices with their points and
// stop points, beds, waypoints and edges), the level driver started through its hooks, a seeded random
// source, one test clock for game time, real time and the game clock, and recorders of the sounds,
// analytics, effects and in-level notices a level produces. Levels run headless, frame by frame, as
// fast as the machine allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioConstant.h"
#include "game/audio/AudioManager.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/devices/DevicesController.h"
#include "game/devices/NurseJobHook.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/GameController.h"
#include "game/patients/CusController.h"
#include "game/patients/CusManager.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"
#include "tests/support/FreshState.h"

namespace testsupport {

inline constexpr float kFrame = 1.f / 60.f;
inline constexpr unsigned kSeed = 20240310;
inline constexpr const char* kClockStart = "2024/03/10 12:00:00";

// Remembers each sound channel switched on; names are read when asked, after the channel got its name.
class SoundProbe final : public engine::ComponentOf<SoundProbe> {
public:
    static inline std::vector<engine::Handle<engine::GameObject>> played;

protected:
    void OnEnable() override { played.push_back(gameObject()); }
};

// The nurse's job queue as device taps see it; markers get their number as text, 1..n in queue order.
class BenchNurseQueue final : public game::NurseJobHook {
public:
    std::vector<int>& _l_End() override { return queue; }
    // Made on first use, in the world of the test that taps.
    engine::GameObject* objShowClick() override {
        if (!marker_) {
            marker_ = engine::GameObject::Create("ObjShowClick");
            marker_->AddComponent<engine::Text>();
            marker_->SetActive(false);
        }
        return marker_.Get();
    }
    std::vector<engine::Handle<engine::GameObject>>& _L_ObjShowClick() override { return markers; }
    void LoadTxtClick() override {
        for (std::size_t i = 0; i < markers.size(); ++i)
            if (engine::GameObject* m = markers[i].Get())
                if (auto* text = m->GetComponent<engine::Text>()) text->SetText(std::to_string(i + 1));
    }
    bool& isRemoveAll() override { return removeAll; }

    std::vector<int> queue;
    std::vector<engine::Handle<engine::GameObject>> markers;
    bool removeAll = false;

private:
    engine::Handle<engine::GameObject> marker_;
};

// One device of the fixture hospital.
struct BenchDevice {
    int id = 0;
    std::string type = "DevicesnNone";
    int order = 0;
    int rowDevices = 0;
    int rowRevenue = 0;
    std::string name;
    int levelUnlock = 0;
    engine::Vec3 at{};
    bool active = true;
};

// A small hospital described as data; ToTemplate gives the template the bench instantiates.
struct BenchHospital {
    std::vector<BenchDevice> devices;
    std::vector<engine::Vec3> waypoints;
    std::vector<std::pair<int, int>> edges;
    int maxSos = -1;          // an ambulance bay with that many SOS beds when 0 or more
    bool waitingArea = true;  // the patient spawner with its slots, chairs, exits and templates
    bool doctors = true;      // the doctor controller with its corridor points and a doctor template
    int patientTemplates = 6;

    // Shelf 1, imaging 2, shelf 3, bin 12, check-up 13 and beds 1..3 on a line of waypoints.
    static BenchHospital Small() {
        BenchHospital h;
        h.devices = {{1, "DevicesnNone", 1, 0, 0, "1", 0, {-4, 2, 0}},
                     {2, "DevicesnNone", 2, 1, 1, "2", 0, {-2, 2, 0}},
                     {3, "DevicesnNone", 3, 2, 2, "3", 0, {0, 2, 0}},
                     {12, "DevicesnNone", 0, 0, 0, "", 0, {2, 2, 0}},
                     {13, "DevicesnNone", 0, 0, 0, "", 0, {4, 2, 0}},
                     {15, "DevicesBed", 0, 0, 0, "", 0, {-3, -1, 0}},
                     {16, "DevicesBed", 0, 0, 0, "", 0, {0, -1, 0}},
                     {17, "DevicesBed", 0, 0, 0, "", 0, {3, -1, 0}}};
        for (const auto& d : h.devices) h.waypoints.push_back({d.at.x, d.at.y - 0.5f, 0});
        h.waypoints.push_back({0, 0.5f, 0});
        const int hub = static_cast<int>(h.waypoints.size()) - 1;
        for (int i = 0; i < hub; ++i) h.edges.push_back({i, hub});
        return h;
    }

    static std::string DeviceName(int id) { return "Device" + std::to_string(id); }

    // A patient's bubble with its six parts, the service and check-up images and the two coin texts.
    // `root` is the patient's path in the hospital template, from which references resolve.
    static engine::Json Bubble(const std::string& root) {
        using engine::Json;
        Json parts = Json::array(), partPaths = Json::array();
        const char* names[] = {"Sick", "Doctor", "Service", "CheckUp", "Coin", "CoinWin"};
        for (const char* name : names) {
            Json part = {{"name", name}, {"active", false}};
            if (std::string(name) == "Service" || std::string(name) == "CheckUp") {
                Json images = Json::array();
                for (int i = 1; i <= 3; ++i)
                    images.push_back(
                        {{"name", "Img" + std::to_string(i)}, {"components", {{{"type", "Image"}}}}});
                part["children"] = images;
            }
            if (std::string(name) == "Coin" || std::string(name) == "CoinWin")
                part["children"] = {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}};
            parts.push_back(part);
            partPaths.push_back(root + "/Bubble/Parts/" + name);
        }
        Json bubble = {{"type", "CusOrder"},
                       {"_ObjOrder", partPaths},
                       {"_imgOrder", root + "/Bubble/Parts/Service/Img1"},
                       {"_imgOrder2", root + "/Bubble/Parts/Service/Img2"},
                       {"_imgOrder3", root + "/Bubble/Parts/Service/Img3"},
                       {"_imgOrderCheckup", root + "/Bubble/Parts/CheckUp/Img1"},
                       {"_imgOrderCheckup2", root + "/Bubble/Parts/CheckUp/Img2"},
                       {"_imgOrderCheckup3", root + "/Bubble/Parts/CheckUp/Img3"},
                       {"_txtCoin", root + "/Bubble/Parts/Coin/Text"},
                       {"_txtCoinWin", root + "/Bubble/Parts/CoinWin/Text"}};
        return {{"name", "Bubble"},
                {"components", {bubble}},
                {"children", {{{"name", "Parts"}, {"children", parts}}}}};
    }

    // Slots 0..5 on a row below the beds (0 and 1 lead to the chairs), the street and entry on the right.
    static engine::Vec3 SlotAt(int i) { return {-3.f + static_cast<float>(i), -3, 0}; }

    // Staff door top right; each bed's aisle and bedside points to its right.
    engine::Json DoctorArea() const {
        using engine::Json;
        auto point = [](const std::string& name, float x, float y) {
            return Json{{"name", name}, {"position", {x, y, 0}}};
        };
        Json points = Json::array();
        points.push_back(point("Spawn", 7, 3));
        points.push_back(point("DoorIn", 6, 3));
        points.push_back(point("DoorOut", 5, 2.5));
        points.push_back(point("H0_0", 4, 0.5));
        points.push_back(point("H0_1", 4.5, 0.6));
        Json h0 = {"Doctors/H0_0", "Doctors/H0_1"}, h01 = Json::array(), h = Json::array(),
             off = Json::array();
        for (int bed = 0; bed <= 8; ++bed) {
            const float x = -3.f + 3.f * static_cast<float>(std::max(bed - 1, 0));
            const std::string b = std::to_string(bed);
            points.push_back(point("H01_" + b, x + 1.1f, 0.4f));
            points.push_back(point("H_" + b, x + 0.8f, 0.2f));
            points.push_back(point("Off_" + b, x + 0.8f, -0.6f));
            h01.push_back("Doctors/H01_" + b);
            h.push_back("Doctors/H_" + b);
            off.push_back("Doctors/Off_" + b);
        }
        Json layers = Json::array();
        for (int slot = 0; slot < 38; ++slot) layers.push_back(100 + slot);
        Json templates = {{{"name", "DoctorWoman"}, {"components", {{{"type", "DoctorMovement"}}}}},
                          {{"name", "DoctorMan"}, {"components", {{{"type", "DoctorMovement"}}}}}};
        points.push_back({{"name", "Templates"}, {"active", false}, {"children", templates}});
        return {{"name", "Doctors"},
                {"components",
                 {{{"type", "LayerHos"}, {"layer", layers}},
                  {{"type", "DoctorController"},
                   {"_pON", "Doctors/Spawn"},
                   {"_psDoor", "Doctors/DoorIn"},
                   {"_poDoor", "Doctors/DoorOut"},
                   {"_pH0", h0},
                   {"_pH0_1", h01},
                   {"_pH", h},
                   {"_pOff", off},
                   {"LayerHos", "Doctors"},
                   {"doctorTemplates", {"Doctors/Templates/DoctorWoman", "Doctors/Templates/DoctorMan"}}}}},
                {"children", points}};
    }

    engine::Json WaitingArea() const {
        using engine::Json;
        auto point = [](const std::string& name, engine::Vec3 at) {
            return Json{{"name", name}, {"position", {at.x, at.y, at.z}}};
        };
        Json slots = Json::array(), slotPaths = Json::array();
        for (int i = 0; i < 6; ++i) {
            const engine::Vec3 at = SlotAt(i);
            slots.push_back({{"name", "S" + std::to_string(i)},
                             {"position", {at.x, at.y, at.z}},
                             {"components", {{{"type", "CusPoint"}, {"idPoint", i}}}}});
            slotPaths.push_back("Patients/Slots/S" + std::to_string(i));
        }
        Json offs = Json::array(), offPaths = Json::array();
        for (int i = 0; i < 7; ++i) {
            offs.push_back(point("O" + std::to_string(i), {-3.f + static_cast<float>(i), -4, 0}));
            offPaths.push_back("Patients/Exits/O" + std::to_string(i));
        }
        Json templates = Json::array(), templatePaths = Json::array();
        for (int i = 0; i < patientTemplates; ++i) {
            const std::string name = "Patient" + std::to_string(i);
            templates.push_back({{"name", name},
                                 {"components",
                                  {{{"type", "CusObject"},
                                    {"ID_Gender", 1 + i % 5},
                                    {"_CusOrder", "Patients/Templates/" + name + "/Bubble"}},
                                   {{"type", "CusManager"}},
                                   {{"type", "BoxCollider2D"}, {"size", {0.6, 0.9}}}}},
                                 {"children", {Bubble("Patients/Templates/" + name)}}});
            templatePaths.push_back("Patients/Templates/" + name);
        }
        Json controller = {{"type", "CusController"},
                           {"_NextPoint", slotPaths},
                           {"_PointChair", {"Patients/Seat0", "Patients/Seat1"}},
                           {"_Chair", {"Patients/Chair0", "Patients/Chair1"}},
                           {"_OffPoint", offPaths},
                           {"_PointOut", "Patients/Street"},
                           {"_PointOutQK", "Patients/CheckupExit"},
                           {"_pointIns", "Patients/Spawn"},
                           {"_pointIn", "Patients/Entry"},
                           {"LayerCusInts", 40},
                           {"_cusInit", templatePaths}};
        return {{"name", "Patients"},
                {"components", {controller}},
                {"children",
                 {{{"name", "Slots"}, {"children", slots}},
                  {{"name", "Exits"}, {"children", offs}},
                  {{"name", "Templates"}, {"active", false}, {"children", templates}},
                  point("Seat0", {-3, -2, 0}),
                  point("Seat1", {-2, -2, 0}),
                  point("Chair0", {-3, -2, 0}),
                  point("Chair1", {-2, -2, 0}),
                  point("Street", {6, -5, 0}),
                  point("CheckupExit", {4, 0, 0}),
                  point("Spawn", {5, -3.5, 0}),
                  point("Entry", {4, -3, 0})}}};
    }

    engine::Json ToTemplate() const {
        using engine::Json;
        Json all = Json::array(), points = Json::array(), beds = Json::array();
        for (int id = 0; id <= game::DevicesController::kDeviceIds; ++id) {
            all.push_back(nullptr);
            points.push_back(nullptr);
        }
        for (int bed = 0; bed <= 8; ++bed) beds.push_back(nullptr);
        Json deviceObjects = Json::array();
        for (const auto& d : devices) {
            const bool bed = d.id >= 15 && d.id <= 22;
            const std::string path = "Devices/" + DeviceName(d.id);
            all[d.id] = path;
            points[d.id] = path + "/Point";
            if (d.id >= 15 && d.id <= 22) beds[d.id - 14] = path;
            Json device = {{"type", d.type},
                           {"Id_Devices", d.id},
                           {"ID_Order", d.order},
                           {"_ID_TableDevices", d.rowDevices},
                           {"_ID_TableRevenue", d.rowRevenue},
                           {"_Name", d.name},
                           {"LevelUnlock", d.levelUnlock},
                           {"_PointDevices", path + "/Point"},
                           {"_PointCheckMask", path + "/Mask"}};
            if (bed) {
                device["Id_Bed"] = d.id - 14;
                device["_PosOnBed"] = path + "/OnBed";
                device["_PosOutBed"] = path + "/OutBed";
                device["isBedSoS"] = d.id >= 21;
            }
            deviceObjects.push_back({{"name", DeviceName(d.id)},
                                     {"active", d.active},
                                     {"position", {d.at.x, d.at.y, d.at.z}},
                                     {"components", {device, {{"type", "BoxCollider2D"}, {"size", {1, 1}}}}},
                                     {"children",
                                      {{{"name", "Point"}, {"position", {0, -0.5, 0}}},
                                       {{"name", "Mask"}, {"position", {0, 0.6, 0}}},
                                       {{"name", "OnBed"}, {"position", {0, 0.1, 0}}},
                                       {{"name", "OutBed"}, {"position", {0.6, -0.4, 0}}}}}});
        }
        Json waypointObjects = Json::array();
        for (std::size_t i = 0; i < waypoints.size(); ++i)
            waypointObjects.push_back({{"name", "W" + std::to_string(i)},
                                       {"position", {waypoints[i].x, waypoints[i].y, waypoints[i].z}}});
        Json edgeObjects = Json::array();
        for (const auto& [a, b] : edges)
            edgeObjects.push_back({{"name", std::to_string(a) + "-" + std::to_string(b)}});
        Json children = {{{"name", "Devices"}, {"children", deviceObjects}},
                         {{"name", "Waypoints"}, {"children", waypointObjects}},
                         {{"name", "Edges"}, {"children", edgeObjects}},
                         {{"name", "Registry"},
                          {"components",
                           {{{"type", "DevicesController"},
                             {"_Devices_All", all},
                             {"_Devices_Bed", beds},
                             {"_ListPointDevices", points}}}}}};
        if (maxSos >= 0)
            children.push_back(
                {{"name", "AmbulanceBay"},
                 {"components",
                  {{{"type", "DevicesSOS"}, {"_MaxSoS", maxSos}, {"_PointCusDelay", "AmbulanceBay/Delay"}}}},
                 {"children", {{{"name", "Delay"}, {"position", {6, -6, 0}}}}}});
        if (waitingArea) children.push_back(WaitingArea());
        if (doctors) children.push_back(DoctorArea());
        return {{"name", "Hospital"}, {"children", children}};
    }
};

class LevelBench : public ::testing::Test {
public:
    void SetUp() override {
        Clean();
        engine::Prefs::UseMemory();
        engine::Audio::UseSilentOutput();
        engine::Random::Seed(kSeed);
        game::DataSyncUtils::ClearSyncDatas();
        game::AnalyticsRecorder::Clear();
        game::DateTime start;
        game::DateTimeUtils::TryParseExactFormat(kClockStart, start);
        game::TimeUtils::SyncServerTime(start);
        game::GameSetting::IDWorldMap = 1;
        engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
        MakeSoundService();
        game::NurseJobHook::Install(&nurse);
        Frame();
    }
    void TearDown() override {
        game::NurseJobHook::Uninstall(&nurse);
        Clean();
    }

    static void Clean() {
        ClearState();
        game::TimeUtils::ResetSync();
        SoundProbe::played.clear();
        // A level that never ends by itself, so a bench test decides when play stops.
        game::GameSetting::Mode = 7;
        game::GameSetting::_LoadInfoItem.clear();
        game::GameSetting::Level = 2;
        game::GameSetting::Type = 1;
        game::GameSetting::LoadGroup();
        game::EventManager::onUsingBoostSuperMachine.Clear();
        game::EventRacingManager::runningEventId = 0;
        game::EventRacingManager::joined = false;
    }

    // The player takes part in racing event `id` with no score yet (served items then score).
    static void JoinRacingEvent(int id) {
        game::EventRacingManager::runningEventId = id;
        game::EventRacingManager::joined = true;
        game::EventRacingManager::score = 0;
    }

    // --- The player and the hospital ---
    void SetPlayerLevel(int level) { game::DataManager::GetInstance()->GetDataWorldmap(1).Level(level); }
    static void SetHospital(int id) { engine::Prefs::SetInt("CurrentHosp", id); }
    static void HireDoctors(const std::vector<int>& kinds) {
        for (int kind : kinds) game::GameData::SetDataDoctor(kind, 1);
    }
    // A level's patient flow, set as the level tables would.
    struct LevelFlow {
        int mode = 7, allCus = 10, check = 0;
        std::vector<int> typeCus{10, 0, 0}, cusOrder{10, 0, 0}, numOrder{1, 0, 0}, ids{1, 3};
        float timeFirst = 1, timeInit = 10, timeWait = 60, speed = 4;
        float doctorSpeed = 8, healing = 9;
        int coinBed = 10, coinFinish = 20, goalType = 1;
        std::vector<float> ways{3}, wayGap{2};
    };
    static void SetFlow(const LevelFlow& f) {
        using game::GameSetting;
        GameSetting::Mode = f.mode;
        GameSetting::AllCus = f.allCus;
        GameSetting::Check = f.check;
        GameSetting::TypeCus = f.typeCus;
        GameSetting::CusOrder = f.cusOrder;
        GameSetting::NumOrder = f.numOrder;
        GameSetting::List_ID_Order = f.ids;
        GameSetting::TimeFirstCus = f.timeFirst;
        GameSetting::TimeInit = f.timeInit;
        GameSetting::TimeWait = f.timeWait;
        GameSetting::SpeedCus = f.speed;
        GameSetting::ListCusWays = f.ways;
        GameSetting::ListTimeInitWay = f.wayGap;
        GameSetting::ListCusSos = {0};
        GameSetting::Sos_time_init = {0};
        GameSetting::SpeedMove = f.doctorSpeed;
        GameSetting::SpeedHealing_Default = f.healing;
        GameSetting::CoinBed = f.coinBed;
        GameSetting::CoinCusFinishBed = f.coinFinish;
        GameSetting::Type = f.goalType;
    }
    // The nurse's serve of tray item `index` of a patient's open order, as she will make it.
    static void ServeItem(game::CusObject* cus, std::size_t index) {
        std::vector<int>& order = *cus->Lst_IdOrder;
        ASSERT_LT(index, order.size());
        const int id = order[index];
        game::CusManager::Instance()->LoadRevenue(id);
        order[index] = 0;
        cus->MedicineFinish();
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(index));
        cus->LoadNurseServe(static_cast<int>(index));
    }
    game::CusController& patients() const { return *game::CusController::Instance(); }
    // One waiting patient of sickness 1 with three orders, drawn from group 2 = {5} (the water station,
    // device 5, added to the small hospital); the level plays.
    game::CusObject* OneWaitingPatient() { return OneWaitingPatient(LevelFlow{}); }
    game::CusObject* OneWaitingPatient(LevelFlow flow) {
        flow.ways = {1};
        flow.timeInit = 1000;
        flow.ids = {202};
        flow.numOrder = {0, 1, 0};
        SetFlow(flow);
        BenchHospital spec = BenchHospital::Small();
        spec.devices.push_back({5, "DevicesnNone", 5, 0, 0, "", 0, {-2, 4, 0}});
        Build(spec);
        game::GameSetting::Group2 = {5};
        StartLevel();
        RunFor(1.1f);
        game::CusObject* cus = patients().LiveCus().front();
        cus->id_Sick = 1;
        cus->Cus_NumOrder = 3;
        cus->LoadOrder();
        for (float t = 0; t < 5 && !cus->isStartCusTimeWait; t += kFrame) Frame();
        return cus;
    }

    // Loads the hospital's unlock rows and upgrade table, then builds the hospital with the level
    // driver on its root.
    engine::GameObject* Build(BenchHospital spec, int hospitalId = 1) {
        SetHospital(hospitalId);
        game::ConnectDB::LoadInfoItem(hospitalId);
        game::GameConfigManager::Instance()->upgradeData = game::UpgradeData::LoadLocalCfg(hospitalId);
        game::GameSetting::LoadGroup();
        // Beds count their unlocked number from the beds' upgrade row.
        const auto& ids = game::GameSetting::DeviceID;
        const auto bedsRow = std::find(ids.begin(), ids.end(), 15);
        for (auto& d : spec.devices)
            if (d.id >= 15 && d.id <= 22 && bedsRow != ids.end())
                d.rowDevices = static_cast<int>(bedsRow - ids.begin());
        hospital = engine::Templates::FromJson(spec.ToTemplate(), "BenchHospital")->Instantiate();
        if (!hospital->GetComponent<game::GameController>()) hospital->AddComponent<game::GameController>();
        Frame();
        return hospital.Get();
    }

    game::DevicesController& registry() const { return *game::DevicesController::Instance(); }
    game::Devices* device(int id) const { return registry().GetDevice(id); }

    // --- The level driver's hooks (the driver when it has them, else what they do to the hospital) ---
    // The level and goal popups choose the level's new patients first.
    void StartLevel() {
        game::CusController::SetDataNewPatient();
        StartLevel(game::GameController::Instance());
    }
    void PauseLevel() { PauseLevel(game::GameController::Instance()); }
    void ResumeLevel() { ResumeLevel(game::GameController::Instance()); }
    void RestartLevel() { RestartLevel(game::GameController::Instance()); }

    // --- Time ---
    static void Frame(float seconds = kFrame) { engine::World::Step(seconds); }
    static void RunFor(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    // --- Input: a press on the object's collider and its release, one frame each ---
    static void Tap(const engine::GameObject* object, engine::Vec2 releaseOffset = {}, float step = kFrame) {
        const engine::Vec3 at = object->transform().position();
        engine::ColliderPointer::Process(engine::PointerSample{{at.x, at.y}, true, true, false});
        Frame(step);
        engine::ColliderPointer::Process(
            engine::PointerSample{{at.x + releaseOffset.x, at.y + releaseOffset.y}, false, false, true});
        Frame(step);
        engine::ColliderPointer::Process(std::nullopt);
    }

    // --- Recorders ---
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& channel : SoundProbe::played)
            if (engine::GameObject* g = channel.Get()) names.push_back(g->name());
        return names;
    }
    static int CountSound(const std::string& name) {
        int n = 0;
        for (const auto& s : Sounds()) n += s == name;
        return n;
    }
    static const std::vector<game::AnalyticsCall>& Analytics() { return game::AnalyticsRecorder::Calls(); }
    // Particle effects playing now in the hospital.
    int PlayingEffects() const {
        int n = 0;
        if (engine::GameObject* root = hospital.Get())
            for (auto* fx : root->GetComponentsInChildren<engine::ParticleSystem>(true)) n += fx->isPlaying();
        return n;
    }
    // The in-level notice asked of the level driver last (0 for none).
    static int Notice() { return game::GameSetting::NotificationGamePlay; }

    BenchNurseQueue nurse;
    engine::Handle<engine::GameObject> hospital;

private:
    static void MakeSoundService() {
        game::AudioConstant::SetSoundVolume(1);
        game::AudioConstant::SetMusicVolume(1);
        engine::GameObject* service = engine::GameObject::Create("AudioManager");
        engine::GameObject* prototype = engine::GameObject::Create("SoundChannel", service);
        prototype->AddComponent<engine::AudioSource>();
        prototype->AddComponent<SoundProbe>();
        prototype->SetActive(false);
        auto* audio = service->AddComponent<game::AudioManager>();
        audio->objSound = prototype;
    }

    template <class G>
    static void StartLevel(G* driver) {
        if constexpr (requires { driver->PlayGame(); }) {
            if (driver) driver->PlayGame();
        } else {
            if (auto* patients = game::CusController::Instance()) {
                patients->LoadInfo();
                patients->LoadPatience();
            }
            if (auto* devices = game::DevicesController::Instance()) devices->LoadLevelUpDevices();
            game::GameSetting::isEndGame = game::GameSetting::isPauseGame = false;
            game::GameSetting::isPlayGame = true;
        }
    }
    template <class G>
    static void PauseLevel(G* driver) {
        if constexpr (requires { driver->PauseGame(); }) {
            if (driver) driver->PauseGame();
        } else {
            game::GameSetting::isPauseGame = true;
        }
    }
    template <class G>
    static void ResumeLevel(G* driver) {
        if constexpr (requires { driver->ResumeGame(); }) {
            if (driver) driver->ResumeGame();
        } else {
            game::GameSetting::isPauseGame = false;
        }
    }
    template <class G>
    static void RestartLevel(G* driver) {
        if constexpr (requires { driver->RestartGameplay(); }) {
            if (driver) driver->RestartGameplay();
        } else {
            if (auto* devices = game::DevicesController::Instance()) devices->RestartDevices();
            game::GameSetting::isUsingDoctorSkill = game::GameSetting::isUsingRocket = false;
            game::GameSetting::isUsingSuperMachine = game::GameSetting::isUsingDoubleRevenue = false;
        }
    }
};

}  // namespace testsupport
