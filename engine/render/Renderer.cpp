#include "engine/render/Renderer.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct State {
    std::vector<std::pair<Renderer::SourceId, Renderer::Source>> sources;
    std::vector<std::function<void()>> preparations;
    bool buildWithoutBackend = true;
    Renderer::SourceId next = 0;
    RenderBackend* backend = nullptr;
    Color clear{0.12f, 0.13f, 0.16f, 1};
    std::string screenshot;
    bool screenshotOk = false;
    DrawList last;
    bool installed = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

Renderer::SourceId Renderer::AddSource(Source source) {
    State& s = S();
    s.sources.emplace_back(++s.next, std::move(source));
    return s.next;
}

void Renderer::RemoveSource(SourceId id) {
    std::erase_if(S().sources, [id](const auto& p) { return p.first == id; });
}

void Renderer::AddPreparation(std::function<void()> step) { S().preparations.push_back(std::move(step)); }
void Renderer::SetBuildWithoutBackend(bool build) { S().buildWithoutBackend = build; }

void Renderer::SetBackend(RenderBackend* backend) { S().backend = backend; }
RenderBackend* Renderer::backend() { return S().backend; }
void Renderer::SetClearColor(Color color) { S().clear = color; }
void Renderer::RequestScreenshot(std::string path) { S().screenshot = std::move(path); }
bool Renderer::ScreenshotPending() { return !S().screenshot.empty(); }
bool Renderer::LastScreenshotOk() { return S().screenshotOk; }

namespace {

void Prepare() {
    // A step may add steps while it runs; iterate over a copy.
    auto preparations = S().preparations;
    for (auto& step : preparations) step();
}

}  // namespace

DrawList Renderer::BuildFrame() {
    Prepare();
    DrawList list;
    // A source may add or remove sources while it runs; iterate over a copy.
    auto sources = S().sources;
    for (auto& [id, source] : sources) source(list);
    list.Sort();
    return list;
}

void Renderer::RenderFrame() {
    State& s = S();
    if (!s.backend && !s.buildWithoutBackend) {
        Prepare();
        s.last = {};
        return;
    }
    s.last = BuildFrame();
    if (!s.backend) return;
    s.backend->BeginFrame(s.clear);
    for (const DrawItem& item : s.last.items()) s.backend->Draw(item);
    if (!s.screenshot.empty()) {
        s.screenshotOk = s.backend->SavePng(s.screenshot);
        if (s.screenshotOk) ENGINE_LOG_INFO("Render", "Screenshot written to {}", s.screenshot);
        s.screenshot.clear();
    }
    s.backend->EndFrame();
}

const DrawList& Renderer::LastFrame() { return S().last; }

void Renderer::EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    World::hooks().render.Connect([] { RenderFrame(); });
}

}  // namespace engine
