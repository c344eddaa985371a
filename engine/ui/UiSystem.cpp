#include "engine/ui/UiSystem.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/TreeOrder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiLayoutWatch.h"
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

struct State {
    bool installed = false;
    // Every canvas on an active object, in tree order, as of canvasesVersion of the tree; asked for
    // several times a frame (layout, input, drawing), and the tree rarely changes between frames.
    std::vector<Canvas*> canvases;
    std::uint64_t canvasesVersion = 0;
    std::vector<const Component*> live;  // reused by every rebuild of canvases
    std::vector<std::size_t> order;
    std::vector<std::pair<Canvas*, DrawKey>> found;  // reused by every sort
    std::vector<Canvas*> sorted;
    // What the sort read besides the canvases' own keys: while these hold, so do the keys. (Whether a
    // world-space canvas has a camera moves with the tree: cameras come and go by enabling.)
    std::uint64_t sortedTree = 0, sortedSettings = 0, sortedLayers = 0;
    // The order and keys layout used, handed to the drawing that follows it in the same frame.
    std::vector<std::pair<Canvas*, DrawKey>> prepared;
    std::uint64_t preparedVersion = 0;
    bool preparedFresh = false;
};

State& S() {
    static State s;
    return s;
}

const std::vector<Canvas*>& Sorted() {
    State& s = S();
    if (s.canvasesVersion != World::TreeVersion()) {
        // From the live canvases, not a walk of the world: a level holds thousands of objects and about
        // ten canvases.
        const std::vector<Canvas*>& live = detail::LiveCanvases();
        s.live.assign(live.begin(), live.end());
        detail::InTreeOrder(s.live, s.order);
        // A destroyed canvas may stay until the sweep; the sorting check below leaves it out.
        s.canvases.clear();
        for (std::size_t i : s.order) s.canvases.push_back(live[i]);
        s.canvasesVersion = World::TreeVersion();
    }
    const std::uint64_t layers = SortingLayers::Version();
    if (s.sortedTree == World::TreeVersion() && s.sortedSettings == detail::canvasSettings &&
        s.sortedLayers == layers)
        return s.sorted;
    s.sortedTree = World::TreeVersion();
    s.sortedSettings = detail::canvasSettings;
    s.sortedLayers = layers;
    s.found.clear();
    for (Canvas* c : s.canvases)
        if (IsSortingCanvas(*c)) s.found.push_back({c, c->sortKey()});
    // Sequences are equal: a stable sort keeps tree order between equal keys. Insertion: a handful of
    // canvases, mostly in order already, and no buffer to allocate.
    const auto before = [](const DrawKey& a, const DrawKey& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order < b.order;
    };
    for (std::size_t i = 1; i < s.found.size(); ++i)
        for (std::size_t j = i; j > 0 && before(s.found[j].second, s.found[j - 1].second); --j)
            std::swap(s.found[j], s.found[j - 1]);
    s.sorted.clear();
    for (auto& [c, key] : s.found) s.sorted.push_back(c);
    return s.sorted;
}

}  // namespace

void UiSystem::EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    RegisterUiTypes();
    Input::EnsureInstalled();  // connected first, so input is applied before it is dispatched
    World::hooks().beforeUpdate.Connect([] { EventSystem::Process(); });
    World::hooks().reset.Connect([] { EventSystem::Reset(); });
    Renderer::AddPreparation([] { UpdateLayout(); });
    Renderer::AddSource([](DrawList& list) { Submit(list); });
    Renderer::EnsureInstalled();
}

const std::vector<Canvas*>& UiSystem::SortedCanvases() { return Sorted(); }

void UiSystem::UpdateLayout() {
    detail::LayOutRoots(Sorted());
    State& s = S();
    s.prepared = s.found;
    s.preparedVersion = World::TreeVersion();
    s.preparedFresh = true;
}

void UiSystem::Submit(DrawList& list) {
    State& s = S();
    // Layout ran just before as the frame's preparation: nothing between it and here reorders canvases.
    if (!s.preparedFresh || s.preparedVersion != World::TreeVersion()) {
        Sorted();
        s.prepared = s.found;
    }
    s.preparedFresh = false;
    detail::SubmitCanvases(list, s.prepared);
}

}  // namespace engine
