// corvenna: the game executable. Runs the frame loop in a window, or headless at a fixed step (see
// Usage()). Exit codes: 0 done, 1 the run failed (no display, the first scene could not start, the
// screenshot was not written, another copy holds the save), 2 a bad command line (a level the asked
// hospital does not have included).
#include <dlfcn.h>
#include <sched.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/AutoPlay.h"
#include "app/Options.h"
#include "app/SaveLock.h"
#include "app/SaveNotice.h"
#include "app/StartAt.h"
#include "app/StartMiniGame.h"
#include "app/Window.h"
#include "engine/analytics/TypedEventService.h"
#include "engine/attribution/AttributionService.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/OffThread.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/notify/Notifications.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/social/Social.h"
#include "game/core/GameConfigManager.h"
#include "game/services/CheatQA.h"
#include "game/startup/APIConstants.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/DataController.h"

namespace {

constexpr const char* kCategory = "App";
constexpr float kFixedStep = 1.f / 60;
// A stall (a debugger, a dragged window) must not hand the game one huge step.
constexpr double kLongestStep = 0.1;
constexpr int kDefaultHeadlessFrames = 60;

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

// Ctrl+C or a kill ends a run like its last frame (a window's like its close), so the screenshot and the
// saves are kept.
void CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// A start opens the archive library (the built-in bundles) and the font library (text is measured for
// the layout) within its first frames, though not in the first. Mapping and relocating them on another
// core from the second frame on leaves the start's own opening of each nothing to do; a library that
// fails to open here is left for that opening to report, so the game sees no difference.
// `mainCpu` is the processor the frame loop ran on when the warm-up began: a new thread often starts
// on its creator's processor, and the loop then waited milliseconds of its start for a turn on it.
void WarmLibraries(int mainCpu) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (mainCpu >= 0 && mainCpu < CPU_SETSIZE && sched_getaffinity(0, sizeof allowed, &allowed) == 0 &&
        CPU_ISSET(mainCpu, &allowed) && CPU_COUNT(&allowed) > 1) {
        CPU_CLR(mainCpu, &allowed);
        sched_setaffinity(0, sizeof allowed, &allowed);  // this thread only
    }
    for (const char* soname : {"libzip.so.4", "libSDL2_ttf-2.0.so.0"}) dlopen(soname, RTLD_NOW | RTLD_LOCAL);
}

void StartFirstScene() {
    auto names = engine::SceneManager::RegisteredNames();
    if (names.empty()) {
        ENGINE_LOG_WARNING(kCategory, "no scene registered; running an empty one");
        return;
    }
    // Start-up always begins with the download scene; other scenes register themselves too.
    const std::string first = engine::SceneManager::IsRegistered(game::DataController::SCENE_DOWNLOAD)
                                  ? std::string(game::DataController::SCENE_DOWNLOAD)
                                  : names.front();
    ENGINE_LOG_INFO(kCategory, "starting scene {}", first);
    engine::SceneManager::LoadScene(first);
}

void Step(float seconds) {
    engine::World::Step(seconds);
    static float sinceRetry = 0;  // the process's one frame loop
    if ((sinceRetry += seconds) >= engine::Prefs::kRetryPeriod) {
        sinceRetry = 0;
        engine::Prefs::RetryPending();
    }
    if (std::string notice = engine::Prefs::TakeNotice(); !notice.empty()) app::ShowSaveNotice(notice);
}

// Only the last frame is drawn, into a surface, and written before it would be presented.
int RunHeadless(int frames, const std::string& screenshot, std::jthread& warm) {
    // Nobody hears a headless run: the mixer is never opened and no clip is decoded.
    engine::Audio::UseSilentOutput();
    std::unique_ptr<engine::SdlBackend> backend;
    // Only the frame written to the screenshot needs its draw list.
    engine::Renderer::SetBuildWithoutBackend(false);
    for (int i = 0; i < frames && !engine::Device::QuitRequested(); ++i) {
        const bool last = i == frames - 1 || interrupted;
        if (!screenshot.empty() && last) {
            backend = engine::SdlBackend::CreateHeadless(engine::Screen::width(), engine::Screen::height());
            engine::Renderer::SetBackend(backend.get());
            engine::Renderer::RequestScreenshot(screenshot);
            engine::Renderer::EnsureInstalled();
        }
        Step(kFixedStep);
        if (last) break;
        if (i == 0) warm = std::jthread(WarmLibraries, sched_getcpu());
    }
    if (interrupted) ENGINE_LOG_INFO(kCategory, "interrupted; stopping");
    engine::Renderer::SetBackend(nullptr);
    if (screenshot.empty() || engine::Renderer::LastScreenshotOk()) return 0;
    std::fprintf(stderr, "corvenna: no screenshot written to %s\n", screenshot.c_str());
    return 1;
}

int RunWindowed(int frames, std::jthread& warm) {
    app::Window window;
    std::string error;
    if (!window.Open("Corvenna", 1280, 720, error)) {
        std::fprintf(stderr,
                     "corvenna: %s\n"
                     "To run without a window: scripts/play --headless --frames 600 --screenshot shot.png\n",
                     error.c_str());
        return 1;
    }
    auto backend = engine::SdlBackend::CreateForWindow(window.handle(), engine::Screen::width(),
                                                       engine::Screen::height());
    engine::Renderer::SetBackend(backend.get());
    engine::Renderer::EnsureInstalled();
    // Frames follow the clock here: long unpacking goes to a worker thread instead of stalling them.
    engine::OffThreadPolicy::UseWorkerThreads(true);
    window.WatchForDestruction();
    window.FrameSeconds();
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
        app::WindowEvents events = window.Poll();
        if (events.quit || interrupted) break;
        if (events.focused) engine::World::ApplicationFocus(*events.focused);
        if (events.paused) engine::World::ApplicationPause(*events.paused);
        const double seconds = std::min(window.FrameSeconds(), kLongestStep);
        Step(static_cast<float>(seconds));
        if (engine::Device::QuitRequested()) break;
        if (frame == 0) warm = std::jthread(WarmLibraries, sched_getcpu());
        window.WaitForFrame(kFixedStep);
    }
    engine::Renderer::SetBackend(nullptr);
    return 0;
}

// The first scene shows what stopped it; the exit code lets a script see it too.
bool StartupFailed() {
    const game::GameConfigManager* config = game::GameConfigManager::Instance();
    if (!config || config->IsLoaded()) return false;
    const std::string& error = config->LoadError();
    std::fprintf(stderr, "corvenna: the game data could not be loaded: %s\n",
                 error.empty() ? "the configuration is not loaded" : error.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParsedOptions parsed = app::ParseOptions(argc, argv);
    if (parsed.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "corvenna: %s (see corvenna --help)\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    app::SaveLock saveLock;
    if (std::string error; !saveLock.Take(engine::Files::PersistentDataPath(), options.wait, error)) {
        std::fprintf(stderr, "corvenna: %s\n", error.c_str());
        return 1;
    }
    engine::Prefs::HoldFilesAlone(true);  // no other copy opens the save while this one holds its folder
    CatchInterrupts();
    if (options.seed >= 0) engine::Random::Seed(static_cast<std::uint32_t>(options.seed));
    app::InstallStartAt(options.hospital, options.level);
    app::InstallStartMiniGame(options.pullPinRow, options.careScene, options.drawRow, options.runner);
    if (options.autoplay) app::InstallAutoPlay();
    game::CheatQA::qaRequested = options.qa;
    game::BundleLinks::SetServer(options.server);
    if (!options.chat.empty()) {
        std::string chat = options.chat;
        if (chat.back() != '/') chat += '/';
        game::APIConstants::API_SOCKET_URL = chat + "socket.io/";
    }
    engine::LocalAttribution::SetCampaign(options.campaign);
    // The desktop social network is the game server's graph, when there is one.
    engine::Social::Install(
        std::make_unique<engine::LocalSocial>(options.server.empty() ? "" : options.server + "/graph/"));
    if (options.openNotification) {
        auto notifications = std::make_unique<engine::FileNotifications>();
        if (!notifications->OpenLatestDue())
            ENGINE_LOG_INFO(kCategory, "--open-notification: no reminder is due");
        engine::Notifications::Install(std::move(notifications));
    }
    StartFirstScene();
    std::jthread warm;  // joined when main returns
    int code = options.headless ? RunHeadless(options.frames > 0 ? options.frames : kDefaultHeadlessFrames,
                                              options.screenshot, warm)
                                : RunWindowed(options.frames, warm);
    if (StartupFailed() && code == 0) code = 1;
    for (const std::string* why : {&app::StartAtError(), &app::StartMiniGameError()})
        if (!why->empty()) {
            std::fprintf(stderr, "corvenna: %s\n", why->c_str());
            code = 2;
        }
    engine::World::ApplicationQuit();
    engine::Prefs::Save();
    if (std::string lost = engine::Prefs::UnwrittenKeys(); !lost.empty())
        std::fprintf(stderr, "corvenna: progress could not be saved (the device may be full): %s\n",
                     lost.c_str());
    engine::World::Reset();
#ifdef __SANITIZE_ADDRESS__
    return code;  // the leak check runs at a normal exit
#else
    // Every object is destroyed by now, so whatever their destruction writes is written. What is left
    // to write is closed here: the analytics worker runs what was posted, the save file is closed. The
    // rest of a normal exit (freeing every cache and table piece by piece) writes nothing and is skipped.
    engine::TypedEvents::Reset();
    engine::Prefs::UseMemory();
    std::fflush(nullptr);
    std::_Exit(code);
#endif
}
