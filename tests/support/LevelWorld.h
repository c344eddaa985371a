#pragma once
// A level world for tests and benchmarks, without the test framework: the fixture hospital built from
// its description (or any template), the level driver started through its calls, a seeded random
// source, one test clock for game time, real time and the game clock, and the recorders. Levels run
// headless, frame by frame, as fast as the machine allows. Open before use, Close after.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/devices/DevicesController.h"
#include "game/devices/NurseJobHook.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/GameController.h"
#include "game/patients/CusController.h"
#include "game/patients/CusManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"
#include "tests/support/BenchHospital.h"
#include "tests/support/FreshPlayer.h"
#include "tests/support/FreshState.h"
#include "tests/support/HospitalTables.h"
#include "tests/support/RacingStage.h"
#include "tests/support/Recorders.h"

namespace testsupport {

inline constexpr float kFrame = 1.f / 60.f;
inline constexpr unsigned kSeed = 20240310;
inline constexpr const char* kClockStart = "2024/03/10 12:00:00";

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

class LevelWorld {
public:
    // A cleared world with a fresh player on hospital 1's world map, the tables' managers, the probed
    // sound service and the bench's nurse queue; one frame has run.
    void Open() {
        Clean();
        engine::Random::Seed(kSeed);
        game::DateTime start;
        game::DateTimeUtils::TryParseExactFormat(kClockStart, start);
        game::TimeUtils::SyncServerTime(start);
        game::GameSetting::IDWorldMap = 1;
        FreshPlayer();
        engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
        MakeSoundService();
        game::NurseJobHook::Install(&nurse);
        Frame();
    }
    void Close() {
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
        racingstage::Clear();
    }

    // The player takes part in racing event `id` with no score yet (served items then score).
    static void JoinRacingEvent(int id) { racingstage::Stage(id, true); }

    // --- The player and the hospital ---
    void SetPlayerLevel(int level) { game::DataManager::GetInstance()->GetDataWorldmap(1).Level(level); }
    static void SetHospital(int id) { engine::Prefs::SetInt("CurrentHosp", id); }
    static void LoadHospitalTables(int hospitalId) { testsupport::LoadHospitalTables(hospitalId); }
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
        if (index >= order.size()) throw std::out_of_range("no tray item " + std::to_string(index));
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
        LoadHospitalTables(hospitalId);
        // Beds count their unlocked number from the beds' upgrade row.
        const auto& ids = game::GameSetting::DeviceID;
        const auto bedsRow = std::find(ids.begin(), ids.end(), 15);
        for (auto& d : spec.devices)
            if (d.id >= 15 && d.id <= 22 && bedsRow != ids.end())
                d.rowDevices = static_cast<int>(bedsRow - ids.begin());
        engine::Json tree = spec.ToTemplate();
        BenchHospital::AddDriver(tree);
        hospital = engine::Templates::FromJson(tree, "BenchHospital")->Instantiate();
        Frame();
        return hospital.Get();
    }

    game::DevicesController& registry() const { return *game::DevicesController::Instance(); }
    game::Devices* device(int id) const { return registry().GetDevice(id); }

    // --- The level driver (the level and goal popups choose the level's new patients first) ---
    void StartLevel() {
        game::CusController::SetDataNewPatient();
        if (auto* driver = game::GameController::Instance()) driver->PlayGame();
    }
    void PauseLevel() {
        if (auto* driver = game::GameController::Instance()) driver->PauseGame();
    }
    void ResumeLevel() {
        if (auto* driver = game::GameController::Instance()) driver->ResumeGame();
    }
    void RestartLevel() {
        if (auto* driver = game::GameController::Instance()) driver->RestartGameplay();
    }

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
    static std::vector<std::string> Sounds() { return testsupport::Sounds(); }
    static int CountSound(const std::string& name) { return testsupport::CountSound(name); }
    static const std::vector<game::AnalyticsCall>& Analytics() { return testsupport::Analytics(); }
    // Particle effects playing now in the hospital.
    int PlayingEffects() const { return testsupport::PlayingEffects(hospital.Get()); }
    static int Notice() { return testsupport::Notice(); }

    BenchNurseQueue nurse;
    engine::Handle<engine::GameObject> hospital;
};

}  // namespace testsupport
