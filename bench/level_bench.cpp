// Hospital 1 played headless at 1/60 s steps, in its authored template and level tables. The whole
// level runs in two frames: the game's (the frame the headless game runs: its render hook prepares the
// UI, and no draw list is built since nothing is drawn) and the drawn frame (the sorted draw list built
// as for a frame drawn, with no backend to draw it). It is entered from the map's Play button as a
// player would, then played by the autoplayer until it ends; only the play is timed, and the counters
// say how it went, so a reader sees a level was really played. The busy frame: one game frame of a
// moment with every waiting slot taken, three doctors walking to beds and the nurse walking, built once
// before the timed frames. After the table the two frames are printed as a paired ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Medians.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/core/GameSetting.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DoctorController.h"
#include "game/devices/DoctorMovement.h"
#include "game/level/GameController.h"
#include "game/map/MapScene.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusController.h"
#include "game/patients/CusOrder.h"
#include "game/upgrade/UpgradeData.h"
#include "tests/support/LevelBench.h"

namespace {

using game::GameSetting;
using testsupport::kFrame;

// The busy moment: every waiting slot taken, three doctors on their way to beds, the nurse walking.
struct Moment {
    bool slotsFull = false;
    int doctorsWalking = 0;
    bool nurseWalking = false;
    bool Busy() const { return slotsFull && doctorsWalking >= 3 && nurseWalking; }
};

// Walking is seen as moving during one frame, which this steps.
Moment Observe() {
    Moment m;
    const game::CusController* patients = game::CusController::Instance();
    // Slots in use are the active ones (the first two wait for their chairs to be bought).
    m.slotsFull =
        patients && std::any_of(patients->_NextPoint.begin(), patients->_NextPoint.end(),
                                [](const auto& point) { return point && point->gameObject()->activeSelf(); });
    if (patients)
        for (const auto& point : patients->_NextPoint)
            if (point && point->gameObject()->activeSelf() && !point->cus) m.slotsFull = false;
    game::NurseController* nurse = game::NurseController::Instance();
    engine::Handle<game::NurseMovement> walker =
        nurse ? nurse->nurseMovement : engine::Handle<game::NurseMovement>{};
    std::vector<std::pair<engine::Handle<game::DoctorMovement>, engine::Vec3>> doctors;
    if (auto* d = game::DoctorController::Instance())
        for (game::DoctorMovement* doctor : d->LiveDoctors())
            doctors.push_back({doctor, doctor->transform().position()});
    const engine::Vec3 nurseAt = walker ? walker->transform().position() : engine::Vec3{};
    testsupport::LevelBench::Frame();
    auto moved = [](engine::Vec3 a, engine::Vec3 b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) > 1e-4f;
    };
    for (const auto& [doctor, at] : doctors)
        if (doctor && moved(at, doctor->transform().position())) ++m.doctorsWalking;
    m.nurseWalking = walker && moved(nurseAt, walker->transform().position());
    return m;
}

// Far beyond any level of hospital 1; a level still running then counts as unfinished.
constexpr float kMaxGameSeconds = 15 * 60;
// A level whose queue fills up while three patients lie in bed.
constexpr int kBusyLevel = 10;
// The doctors' walk to the beds lasts longer than this many frames.
constexpr int kBusyFrames = 60;

// The level bench's world, set up and torn down outside the timed part.
class Hospital1 final : public testsupport::LevelBench {
public:
    void TestBody() override {}

    Hospital1() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SetUp();
    }
    ~Hospital1() override { TearDown(); }

    // On hospital 1's map at `level`, Play pressed; false when the level did not start. With `full`
    // every frame builds its draw list; otherwise the frame is the headless game's.
    bool Enter(int level, bool full) {
        engine::Screen::SetSize(1280, 720);
        SetPlayerLevel(level);
        SetHospital(1);
        engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
        Frame();
        Frame();
        engine::World::hooks().render.Clear();
        engine::Renderer::SetBuildWithoutBackend(full);
        engine::World::hooks().render.Connect([] { engine::Renderer::RenderFrame(); });
        return game::LoopPlayer::PlayFromMap([this] { Frame(); });
    }

    // Three beds bought and every doctor kind hired: three waiting patients are tapped onto beds, the
    // queue then fills up untouched, the bed patients call their doctors and the nurse is sent to the
    // device farthest from her. Empty when the moment stands, else what is missing.
    std::string BuildBusyMoment(bool full) {
        HireDoctors({1, 2, 3, 4, 5});
        // Three beds bought: the slot key follows the beds' row in hospital 1's upgrade table.
        int bedsRow = 0;
        for (const auto& row : game::UpgradeData::LoadLocalCfg(1).Device)
            if (row.NameKey == "Beds") bedsRow = row.ID;
        if (bedsRow == 0) return "no beds row in hospital 1's upgrade table";
        game::DataManager::GetInstance()->GetDataHospital(1).SetFloat("DeviceSlot" + std::to_string(bedsRow),
                                                                      3);
        if (!Enter(kBusyLevel, full)) return "level did not start";
        Frame();
        auto onBeds = [] {
            std::vector<engine::Handle<game::CusObject>> lying;
            for (game::CusObject* cus : game::CusController::Instance()->LiveCus())
                if (cus->id_Bed > 0) lying.push_back(cus);
            return lying;
        };
        // Waiting patients are tapped onto the beds, and nothing else is done for them (the autoplayer
        // would call their doctors and send them home).
        for (int f = 0; f < 60 * 120 && onBeds().size() < 3; ++f) {
            if (f % 30 == 0)
                for (game::CusObject* cus : game::CusController::Instance()->LiveCus())
                    if (cus->isInBar && !cus->isLeave && !cus->isCusCheckup && cus->id_Bed == 0 &&
                        !cus->isNotSick && game::DevicesController::Instance()->HaveBed()) {
                        game::AutoPlayer::TapNow(cus->gameObject());
                        break;
                    }
            Frame();
        }
        for (int f = 0; f < 60 * 300 && !Observe().slotsFull; ++f) Frame();
        const std::vector<engine::Handle<game::CusObject>> lying = onBeds();
        if (lying.size() < 3) return std::to_string(lying.size()) + " patients on beds";
        for (int f = 0; f < 60 * 20; ++f) {
            int asking = 0;
            for (const auto& cus : lying) asking += cus && cus->_CusOrder && cus->_CusOrder->isOderDoctor;
            if (asking == 3) break;
            Frame();
        }
        for (const auto& cus : lying)
            if (cus && cus->_CusOrder) cus->_CusOrder->ClickOderDoctor();
        game::NurseMovement* nurse = game::NurseController::Instance()->nurseMovement.Get();
        game::Devices* farthest = nullptr;
        float longest = -1;
        for (int id = 1; id <= 14; ++id)
            if (game::Devices* d = device(id); d && d->gameObject()->activeInHierarchy() && d->isUnlock) {
                const engine::Vec3 a = d->transform().position(), b = nurse->transform().position();
                const float dist = std::abs(a.x - b.x) + std::abs(a.y - b.y);
                if (dist > longest) {
                    longest = dist;
                    farthest = d;
                }
            }
        if (!farthest) return "no device to send the nurse to";
        game::AutoPlayer::TapNow(farthest->gameObject());
        Frame();
        const Moment m = Observe();
        if (m.Busy()) return {};
        return "slots full " + std::to_string(m.slotsFull) + ", doctors walking " +
               std::to_string(m.doctorsWalking) + ", nurse walking " + std::to_string(m.nurseWalking);
    }
};

// How one play went.
struct Play {
    double gameSeconds = 0, wallSeconds = 0;
    int won = 0, score = 0, goal = 0, taps = 0, ended = 0;
    bool entered = false;
};

Play PlayLevel(int level, bool full) {
    Play play;
    Hospital1 bench;
    if (!(play.entered = bench.Enter(level, full))) return play;
    game::AutoPlayer player;
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    while (!GameSetting::isEndGame && frames * kFrame < kMaxGameSeconds) {
        player.Step();
        Hospital1::Frame();
        ++frames;
    }
    play.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    play.gameSeconds = frames * static_cast<double>(kFrame);
    play.ended = GameSetting::isEndGame;
    play.score = game::GameController::ScoreOfGoalType();
    play.goal = game::GameController::GoalInForce();
    play.won = play.ended && play.score >= play.goal;
    play.taps = player.taps;
    return play;
}

void BM_Hospital1WholeLevel(benchmark::State& state) {
    Play play;
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        play = PlayLevel(static_cast<int>(state.range(0)), state.range(1) != 0);
        if (!play.entered) {
            state.SkipWithError("hospital 1 did not enter its level");
            break;
        }
        state.SetIterationTime(play.wallSeconds);
        gameSeconds += play.gameSeconds;
        wallSeconds += play.wallSeconds;
    }
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["ended"] = play.ended;
    state.counters["won"] = play.won;
    state.counters["score"] = play.score;
    state.counters["goal"] = play.goal;
    state.counters["taps"] = play.taps;
}
BENCHMARK(BM_Hospital1WholeLevel)
    ->ArgNames({"level", "full"})
    ->ArgsProduct({{1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Hospital1BusyFrame(benchmark::State& state) {
    Hospital1 bench;
    if (const std::string missing = bench.BuildBusyMoment(false); !missing.empty()) {
        state.SkipWithError(("no busy moment: " + missing).c_str());
        return;
    }
    for (auto _ : state) Hospital1::Frame();
    // Still the busy moment after the timed frames.
    const Moment m = Observe();
    state.counters["slots_full"] = m.slotsFull;
    state.counters["doctors_walking"] = m.doctorsWalking;
    state.counters["nurse_walking"] = m.nurseWalking;
}
BENCHMARK(BM_Hospital1BusyFrame)->Iterations(kBusyFrames)->Unit(benchmark::kMicrosecond);

// The two frames as a paired ratio of whole plays, and the game frame's speed.
void PrintSideBySide(const bench::MedianReporter& medians) {
    std::printf("\nthe drawn frame against the game's frame, whole level 1, paired\n");
    double gameSeconds = 0;
    std::vector<double> gameFactor;
    const bench::PairedRatio r = bench::Paired(
        [&] {
            const Play play = PlayLevel(1, false);
            gameSeconds = play.gameSeconds;
            if (play.wallSeconds > 0) gameFactor.push_back(play.gameSeconds / play.wallSeconds);
        },
        [] { PlayLevel(1, true); }, 7);
    bench::PrintPaired("drawn frame / game frame", r);
    std::printf("  game frame: %.0fx real time (median of %zu plays of %.0f game seconds)\n",
                bench::MedianOf(gameFactor), gameFactor.size(), gameSeconds);
    if (const bench::Times* busy = medians.Find("BM_Hospital1BusyFrame/iterations:60");
        busy && busy->real > 0)
        std::printf("  busy frame, the game's: %.0f us (%.0fx real time; %s)\n", busy->real * 1e6,
                    kFrame / busy->real, bench::LoadAverage().c_str());
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithMedians(argc, argv, PrintSideBySide); }
