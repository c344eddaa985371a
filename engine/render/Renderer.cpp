#include "engine/render/Renderer.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using Sources = std::vector<std::pair<Renderer::SourceId, Renderer::Source>>;
using Preparations = std::vector<std::function<void()>>;

struct State {
    // Replaced, never changed in place, on every addition or removal: a frame holds the lists it
    // walks, so a source or step may add or remove others while it runs.
    std::shared_ptr<const Sources> sources = std::make_shared<Sources>();
    std::shared_ptr<const Preparations> preparations = std::make_shared<Preparations>();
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
    auto sources = std::make_shared<Sources>(*s.sources);
    sources->emplace_back(++s.next, std::move(source));
    s.sources = std::move(sources);
    return s.next;
}

void Renderer::RemoveSource(SourceId id) {
    State& s = S();
    auto sources = std::make_shared<Sources>(*s.sources);
    std::erase_if(*sources, [id](const auto& p) { return p.first == id; });
    s.sources = std::move(sources);
}

void Renderer::AddPreparation(std::function<void()> step) {
    State& s = S();
    auto preparations = std::make_shared<Preparations>(*s.preparations);
    preparations->push_back(std::move(step));
    s.preparations = std::move(preparations);
}
void Renderer::SetBuildWithoutBackend(bool build) { S().buildWithoutBackend = build; }

void Renderer::SetBackend(RenderBackend* backend) { S().backend = backend; }
RenderBackend* Renderer::backend() { return S().backend; }
void Renderer::SetClearColor(Color color) { S().clear = color; }
void Renderer::RequestScreenshot(std::string path) { S().screenshot = std::move(path); }
bool Renderer::ScreenshotPending() { return !S().screenshot.empty(); }
bool Renderer::LastScreenshotOk() { return S().screenshotOk; }

namespace {

void Prepare() {
    const std::shared_ptr<const Preparations> preparations = S().preparations;
    for (const auto& step : *preparations) step();
}

// Builds into `list`, reusing the storage its last frame left.
void Build(DrawList& list) {
    Prepare();
    list.Clear();
    const std::shared_ptr<const Sources> sources = S().sources;
    for (const auto& [id, source] : *sources) source(list);
    list.Sort();
}

}  // namespace

DrawList Renderer::BuildFrame() {
    // Building rebuilds or drops what sources keep, which the last drawn frame may point at.
    S().last.OwnAll();
    DrawList list;
    Build(list);
    // The caller may hold it past later frames, which rebuild what sources keep.
    list.OwnAll();
    return list;
}

void Renderer::RenderFrame() {
    State& s = S();
    if (!s.backend && !s.buildWithoutBackend) {
        Prepare();
        s.last.Clear();
        return;
    }
    Build(s.last);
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
