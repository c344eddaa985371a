// corvenna: the game executable. Runs the frame loop in a window, or headless at a fixed step:
//   corvenna [--headless [--frames N]] [--screenshot FILE]
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "app/Window.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Screen.h"

namespace {

constexpr const char* kCategory = "App";
constexpr float kFixedStep = 1.f / 60;
// A stall (a debugger, a dragged window) must not hand the game one huge step.
constexpr double kLongestStep = 0.1;
constexpr int kDefaultFrames = 60;

struct Options {
    bool headless = false;
    int frames = kDefaultFrames;
    std::string screenshot;
};

bool ParseCount(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && out >= 0;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && hasValue && ParseCount(argv[i + 1], options.frames)) {
            ++i;
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "corvenna: bad argument '%s'\n", argv[i]);
            return false;
        }
    }
    return true;
}

void StartFirstScene() {
    auto names = engine::SceneManager::RegisteredNames();
    if (names.empty()) {
        ENGINE_LOG_WARNING(kCategory, "no scene registered; running an empty one");
        return;
    }
    ENGINE_LOG_INFO(kCategory, "starting scene {}", names.front());
    engine::SceneManager::LoadScene(names.front());
}

// Only the last frame is drawn, into a surface, and written before it would be presented.
int RunHeadless(int frames, const std::string& screenshot) {
    std::unique_ptr<engine::SdlBackend> backend;
    for (int i = 0; i < frames && !engine::Device::QuitRequested(); ++i) {
        if (!screenshot.empty() && i == frames - 1) {
            backend = engine::SdlBackend::CreateHeadless(engine::Screen::width(), engine::Screen::height());
            engine::Renderer::SetBackend(backend.get());
            engine::Renderer::RequestScreenshot(screenshot);
            engine::Renderer::EnsureInstalled();
        }
        engine::World::Step(kFixedStep);
    }
    engine::Renderer::SetBackend(nullptr);
    if (screenshot.empty() || engine::Renderer::LastScreenshotOk()) return 0;
    ENGINE_LOG_ERROR(kCategory, "no screenshot written to {}", screenshot);
    return 1;
}

int RunWindowed() {
    app::Window window;
    if (!window.Open("Corvenna", 1280, 720)) return 1;
    auto backend =
        engine::SdlBackend::CreateForWindow(window.handle(), engine::Screen::width(), engine::Screen::height());
    engine::Renderer::SetBackend(backend.get());
    engine::Renderer::EnsureInstalled();
    window.FrameSeconds();
    for (;;) {
        app::WindowEvents events = window.Poll();
        if (events.quit) break;
        if (events.focused) engine::World::ApplicationFocus(*events.focused);
        if (events.paused) engine::World::ApplicationPause(*events.paused);
        const double seconds = std::min(window.FrameSeconds(), kLongestStep);
        engine::World::Step(static_cast<float>(seconds));
        if (engine::Device::QuitRequested()) break;
        window.WaitForFrame(kFixedStep);
    }
    engine::Renderer::SetBackend(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: corvenna [--headless [--frames N]] [--screenshot FILE]\n");
        return 2;
    }
    if (!options.screenshot.empty() && !options.headless)
        ENGINE_LOG_WARNING(kCategory, "--screenshot needs --headless; {} is not written", options.screenshot);
    StartFirstScene();
    const int code = options.headless ? RunHeadless(options.frames, options.screenshot) : RunWindowed();
    engine::World::ApplicationQuit();
    engine::World::Reset();
    return code;
}
