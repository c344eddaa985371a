#pragma once
// A level on the headless world: the popup test world, a level driver on a bare hospital object, and
// fake actors that write every hook call into one shared log, so tests read what the driver called and
// in which order. The fakes' answers (doctors leaving, patients queued) are plain fields.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/LevelActors.h"
#include "game/level/LevelState.h"
#include "game/level/ManageBoostLevel.h"
#include "game/level/UIGameplay.h"
#include "game/levelend/GameLoseController.h"
#include "game/levelend/GameWinController.h"
#include "game/levelend/NeedMoreController.h"
#include "game/map/HeartController.h"
#include "game/tutorial/TutorialManage.h"
#include "tests/game/popups/PopupTestKit.h"

namespace leveltest {

// The shipped resources with hospital templates of the test's own: a scratch root that links every
// shipped folder and adds "Prefabs/Hospital/Hospital<id>" for the ids asked, each carrying `json`.
class HospitalResources {
public:
    // Needs a running test, because the scratch folder is named after it; the process id keeps
    // test processes running in parallel apart. The old root is read in the initialiser list,
    // before SetRoot replaces it, since it is both the source of the links and what the destructor
    // restores.
    explicit HospitalResources(const std::vector<int>& ids, const std::string& extra = {})
        : root_(std::filesystem::temp_directory_path() /
                ("hospitals-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          previous_(engine::Resources::Root()) {
        namespace fs = std::filesystem;
        // Leftovers under the same name would make the link creation below throw.
        fs::remove_all(root_);
        fs::create_directories(root_ / "Prefabs" / "Hospital");
        // The path is made absolute because a relative link target is resolved from the link's own
        // folder, not from the working directory.
        for (const auto& entry : fs::directory_iterator(fs::absolute(previous_))) {
            // Prefabs becomes a real folder with its subfolders linked one by one. Linking it
            // whole would send the templates written below into the shipped folder; Hospital is
            // skipped for the same reason.
            if (entry.path().filename() == "Prefabs") {
                for (const auto& sub : fs::directory_iterator(entry.path()))
                    if (sub.path().filename() != "Hospital")
                        fs::create_directory_symlink(sub.path(), root_ / "Prefabs" / sub.path().filename());
                continue;
            }
            fs::create_symlink(entry.path(), root_ / entry.path().filename());
        }
        for (int id : ids) {
            const std::string name = "Hospital" + std::to_string(id);
            // `extra` lands inside the components array, right after the first entry, so a further
            // component must bring its own leading comma. With id 3 and no extra the file reads
            // {"name": "Hospital3", "components": [{"type": "GameController"}]}. The temporary
            // stream closes at the end of the statement, so the file is complete before the root
            // changes.
            std::ofstream(root_ / "Prefabs" / "Hospital" / (name + ".json"))
                << R"({"name": ")" << name << R"(", "components": [{"type": "GameController"})" << extra
                << "]}";
        }
        engine::Resources::SetRoot(root_.string());
        // Templates cached under the previous root would otherwise still be served after the
        // switch.
        engine::Templates::ClearCache();
    }
    // Puts the old root back and drops the cached test templates before the folder goes.
    // remove_all deletes symbolic links themselves without following them, so the shipped files
    // stay.
    ~HospitalResources() {
        engine::Resources::SetRoot(previous_);
        engine::Templates::ClearCache();
        std::filesystem::remove_all(root_);
    }

private:
    std::filesystem::path root_;
    std::string previous_;
};

// Shared by all fakes, which keeps calls to different actors in one sequence. Being inline, it is
// a single object even when several test files include this header.
inline std::vector<std::string> calls;
inline void Call(const std::string& name) { calls.push_back(name); }

class FakeCus final : public engine::ComponentOf<FakeCus>, public game::CusControllerHooks {
public:
    int count = 0;
    bool barEmpty = true;
    float timeCreate = 0, speed = 0, waitCus = 10, waitSos = 20;
    std::vector<float> ways, times;
    void LoadInfo() override { Call("Cus.LoadInfo"); }
    void LoadPatience() override { Call("Cus.LoadPatience"); }
    void LoadCusPause() override { Call("Cus.LoadCusPause"); }
    void RestartCus() override { Call("Cus.RestartCus"); }
    // Hands back barEmpty as it stands, without inverting it, so the default answers true.
    bool HaveCusWaitInBar() override { return barEmpty; }
    int CountCus() override { return count; }
    void LoadUseBootRobotService(engine::Vec3) override { Call("Cus.LoadUseBootRobotService"); }
    void SaveNewPatients() override { Call("Cus.SaveNewPatients"); }
    // This setter and the ones for speed, ways and wait times store their arguments without
    // logging, so tests check the fields rather than the log.
    void SetTimeCreateCus(float t) override { timeCreate = t; }
    void SetSpeedCus(float s) override { speed = s; }
    void SetCusWays(std::vector<float> w, std::vector<float> t) override {
        ways = std::move(w);
        times = std::move(t);
    }
    int openOrders = 0;
    int created = 1;
    std::vector<game::PatientHint> patients;
    // Runs the callback at once, inside the call, and only while openOrders is above zero.
    // openOrders is not reduced, so with a value of 1 two calls run the callback twice.
    void UseBootRobotService(engine::Vec3, std::function<void()> callBack) override {
        Call("Cus.UseBootRobotService");
        if (openOrders > 0 && callBack) callBack();
    }
    void ResetTimeUsingFreeze() override { Call("Cus.ResetTimeUsingFreeze"); }
    int CusInit() override { return created; }
    std::vector<game::PatientHint> HintPatients() override { return patients; }
    float TimeWait_Cus() const override { return waitCus; }
    float TimeWait_CusSos() const override { return waitSos; }
    void SetTimeWait(float c, float s) override {
        waitCus = c;
        waitSos = s;
    }
};

// The two queries answer from `leaving` and `onFloor` and leave no trace in the log; a test
// changes the fields to steer the driver.
class FakeDoctors final : public engine::ComponentOf<FakeDoctors>, public game::DoctorControllerHooks {
public:
    int onFloor = 0;
    bool leaving = false;
    void LoadInfo() override { Call("Doctor.LoadInfo"); }
    void DoctorPause() override { Call("Doctor.DoctorPause"); }
    void LoadDoctorPause() override { Call("Doctor.LoadDoctorPause"); }
    void LoadDoctorEndGame() override { Call("Doctor.LoadDoctorEndGame"); }
    void AniGameWin() override { Call("Doctor.AniGameWin"); }
    void AniGameLose() override { Call("Doctor.AniGameLose"); }
    void RestartDoctor() override { Call("Doctor.RestartDoctor"); }
    bool CheckHaveDoctorLeaving() override { return leaving; }
    int CountDoctor() override { return onFloor; }
};

class FakeNurse final : public engine::ComponentOf<FakeNurse>, public game::NurseControllerHooks {
public:
    void LoadInfo() override { Call("Nurse.LoadInfo"); }
    void NursePause() override { Call("Nurse.NursePause"); }
    void LoadNursePause() override { Call("Nurse.LoadNursePause"); }
    void RestartNurse() override { Call("Nurse.RestartNurse"); }
    void LoadAniRemoveAll() override { Call("Nurse.LoadAniRemoveAll"); }
};

class FakeWalker final : public engine::ComponentOf<FakeWalker>, public game::NurseMovementHooks {
public:
    void LoadLevelUp() override { Call("Walker.LoadLevelUp"); }
    void IeDeLayHI() override { Call("Walker.IeDeLayHI"); }
    void AniEndGame() override { Call("Walker.AniEndGame"); }
    void AniWin() override { Call("Walker.AniWin"); }
    void AniLose() override { Call("Walker.AniLose"); }
    void HideTray() override { Call("Walker.HideTray"); }
    void UsingBoostRocket() override { Call("Walker.UsingBoostRocket"); }
    std::vector<int> tray;
    // Returns a reference to the field, so a change to `tray` shows through a reference the caller
    // already holds.
    const std::vector<int>& TrayItems() override { return tray; }
};

class FakeDevices final : public engine::ComponentOf<FakeDevices>, public game::DevicesControllerHooks {
public:
    float weather = 0;
    void RestartDevices() override { Call("Devices.RestartDevices"); }
    void LoadLevelUpDrugstore() override { Call("Devices.LoadLevelUpDrugstore"); }
    void LoadInfoSOS() override { Call("Devices.LoadInfoSOS"); }
    void LoadInfoSterilization() override { Call("Devices.LoadInfoSterilization"); }
    void LoadLevelUpDevices() override { Call("Devices.LoadLevelUpDevices"); }
    void DestroyObjCleanBeds() override { Call("Devices.DestroyObjCleanBeds"); }
    void SetTimeWeatherEndLessMinigame(float s) override { weather = s; }
    int dirtyBeds = 0;
    std::vector<game::BedHint> beds;
    std::vector<engine::Handle<engine::GameObject>> rings;  // by device id
    // Cleans everything in one go. With dirtyBeds at 3 it appends (0,-1,0), (1,-1,0) and (2,-1,0),
    // returns 3 and leaves zero, so a second call returns 0 and appends nothing. The positions are
    // optional: a null pointer skips them but the count is still reset.
    int CleanDirtyBeds(std::vector<engine::Vec3>* cleanedAt = nullptr) override {
        Call("Devices.CleanDirtyBeds");
        if (cleanedAt)
            for (int i = 0; i < dirtyBeds; ++i) cleanedAt->push_back({static_cast<float>(i), -1, 0});
        return std::exchange(dirtyBeds, 0);
    }
    std::vector<game::BedHint> HintBeds() override { return beds; }
    // An id outside `rings` gives null, which is the answer for any id until a test fills the
    // list.
    engine::GameObject* RingPoint(int id) override {
        return id >= 0 && id < static_cast<int>(rings.size()) ? rings[id].Get() : nullptr;
    }
};

class LevelTest : public popuptest::PopupTest {
public:
    static constexpr int kMaxHeart = 5;
    static constexpr int kRestore = 600;

    void SetUp() override {
        // The base set-up comes first, since the lines below dereference the config and data
        // singletons.
        PopupTest::SetUp();
        calls.clear();
        game::GameSetting::IDHospital(1);
        auto& cfg = config().tableGameConfig;
        // Both heart limits get the same value, so whichever applies, the five hearts granted at
        // the end of this method are a full stock.
        cfg.MaxHeart = cfg.MaxHeartSSP = kMaxHeart;
        cfg.RestoreTime = kRestore;
        cfg.ControlObjDifficult = 0;
        config().tableDontGiveUp.Patient.LevelUnlock = 5;
        config().tableDontGiveUp.NSC.LevelUnlock = 5;
        config().tableDontGiveUp.NMT.LevelUnlock = 5;
        config().tableDontGiveUp.NMC.LevelUnlock = 5;
        // Level 10 is past the unlock level of 5 set for the four offers above; a test that wants
        // them locked lowers the player level.
        PlayerLevel(10);
        model().currency.CurrentHeart(kMaxHeart);
    }
    void TearDown() override {
        // The clock override is static and would outlive the test, so it is cleared here for the
        // next one.
        game::HeartController::SetLocalClock(nullptr);
        PopupTest::TearDown();
    }

    static game::GameConfigManager& config() { return *game::GameConfigManager::Instance(); }
    static game::DataModel& model() { return *game::DataManager::GetDataModel(); }
    // Writes to world map 1, matching the hospital id chosen in SetUp.
    static void PlayerLevel(int level) { model().GetDataWorldmap(1).Level(level); }
    static int Lives() { return game::HeartController::GetCurrentHeart(); }

    // A hospital with every actor; `Level` sets the level's kind of goal before it starts.
    void Hospital() {
        // The actors sit on child objects and the driver on the root. The driver's references are
        // set by hand straight after it is added, before Level runs the first frame.
        engine::GameObject* hospital = engine::GameObject::Create("Hospital1");
        auto child = [&](const char* name) { return engine::GameObject::Create(name, hospital); };
        cus = child("Cus")->AddComponent<FakeCus>();
        doctors = child("Doctors")->AddComponent<FakeDoctors>();
        nurse = child("Nurse")->AddComponent<FakeNurse>();
        walker = child("Walker")->AddComponent<FakeWalker>();
        devices = child("Devices")->AddComponent<FakeDevices>();
        driver = hospital->AddComponent<game::GameController>();
        driver->_CusController.Set(cus);
        driver->_DoctorController.Set(doctors);
        driver->_NurseController.Set(nurse);
        driver->_NurseMovement.Set(walker);
        driver->_DevicesController.Set(devices);
    }
    // The goal settings are static and are written before the driver exists, so it finds them in
    // place whenever it reads them. One frame then runs ahead of PlayGame.
    void Level(int mode, int type, int goal1, float time = 0) {
        game::GameSetting::Mode = mode;
        game::GameSetting::Type = type;
        game::GameSetting::Goal1 = goal1;
        game::GameSetting::Time = time;
        Hospital();
        Frame();
        driver->PlayGame();
        // Drops what start-up logged; a test interested in those calls has to do these steps
        // itself.
        calls.clear();
    }
    // A bare HUD with its texts and goal bar.
    static game::UIGameplay* Hud() {
        // Only the three members assigned here are filled in, so a test that touches other HUD
        // parts must add them.
        engine::GameObject* root = engine::GameObject::Create("UIGameplay");
        auto* hud = root->AddComponent<game::UIGameplay>();
        hud->txtInfor = engine::GameObject::Create("txtInfor", root)->AddComponent<engine::Text>();
        hud->txtComplete = engine::GameObject::Create("txtComplete", root)->AddComponent<engine::Text>();
        hud->progressBar =
            engine::GameObject::Create("progressBar", root)->AddComponent<engine::ProgressBar>();
        return hud;
    }
    // Matches the whole name, such as "Doctor.AniGameWin", and says nothing about order or
    // repeats; for those, compare `calls` directly.
    static bool Has(const std::string& name) {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }

    // These pointers are null until Hospital or Level has run, and a second run points them at the
    // newly built set.
    game::GameController* driver = nullptr;
    FakeCus* cus = nullptr;
    FakeDoctors* doctors = nullptr;
    FakeNurse* nurse = nullptr;
    FakeWalker* walker = nullptr;
    FakeDevices* devices = nullptr;
};

}  // namespace leveltest
