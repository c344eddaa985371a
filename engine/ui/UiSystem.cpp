#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/TextEffect.h"
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct Mapper {
    const Transform& transform;
    const Canvas& canvas;
    Vec2 operator()(Vec2 local) const {
        return canvas.WorldToScreenPoint(transform.TransformPoint(Vec3(local)));
    }
};

struct EffectColor {
    Color color;
    bool useGraphicAlpha = true;
    float graphicAlpha = 1;   // for text, which has no vertex colours
};

// One copy of a graphic's mesh on screen: the graphic itself (no override) or a shadow/outline copy.
DrawItem MapMesh(const GraphicMesh& mesh, const Mapper& map, Vec2 offset,
                 const std::optional<EffectColor>& effect, Color tint, float alpha) {
    DrawItem item;
    item.vertices.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices) {
        Color c = Mul(v.color, tint);
        if (effect)
            c = {effect->color.r, effect->color.g, effect->color.b,
                 effect->color.a * (effect->useGraphicAlpha ? v.color.a * tint.a : 1.f)};
        c.a *= alpha;
        item.vertices.push_back({map(v.position + offset), c, v.uv});
    }
    item.indices = mesh.indices;
    item.texture = mesh.texture;
    if (mesh.text) {
        TextDraw t = *mesh.text;
        const Vec2 o = t.origin + offset;
        t.origin = map(o);
        t.xAxis = map(o + t.xAxis) - t.origin;
        t.yAxis = map(o + t.yAxis) - t.origin;
        if (effect) {
            Color c = effect->color;
            if (effect->useGraphicAlpha) c.a *= effect->graphicAlpha * tint.a;
            t.colorOverride = c;
        } else
            for (TextRun& r : t.runs) r.color = Mul(r.color, tint);
        t.alpha *= alpha;
        item.text = std::move(t);
    }
    return item;
}

// A material's holes cut through the graphic's triangles.
void CutHoles(const Material& material, GraphicMesh& mesh) {
    const int holes = material.HoleCount();
    if (holes == 0 || mesh.indices.empty()) return;
    std::vector<std::vector<Vertex>> pieces;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        pieces.push_back({mesh.vertices[mesh.indices[t]], mesh.vertices[mesh.indices[t + 1]],
                          mesh.vertices[mesh.indices[t + 2]]});
    for (int h = 1; h <= holes; ++h) {
        std::vector<std::vector<Vertex>> next;
        for (const auto& piece : pieces)
            for (auto& part : SubtractRect(piece, material.Hole(h))) next.push_back(std::move(part));
        pieces = std::move(next);
    }
    mesh.vertices.clear();
    mesh.indices.clear();
    for (const auto& piece : pieces) AppendFan(piece, mesh.vertices, mesh.indices);
}

void SubmitGraphic(DrawList& list, Graphic& g, const UiNodeState& st, const DrawKey& key,
                   const Canvas& canvas) {
    if (st.alpha <= 0) return;
    if (st.clip && (st.clip->width <= 0 || st.clip->height <= 0)) return;
    GraphicMesh mesh;
    g.PopulateMesh(mesh);
    if (g.material()) CutHoles(*g.material(), mesh);
    if (mesh.indices.empty() && !mesh.text) return;
    const Mapper map{g.gameObject()->transform(), canvas};
    auto submit = [&](DrawItem item) {
        item.key = key;
        item.clip = st.clip;
        list.Submit(std::move(item));
    };
    for (TextEffect* e : g.gameObject()->GetComponents<TextEffect>()) {
        if (!e->enabled()) continue;
        const EffectColor c{e->effectColor, e->useGraphicAlpha, g.color().a};
        for (int i = 0; i < e->copyCount(); ++i)
            submit(MapMesh(mesh, map, e->copyOffset(i), c, g.transitionTint(), st.alpha));
    }
    submit(MapMesh(mesh, map, {}, std::nullopt, g.transitionTint(), st.alpha));
    if (auto* shine = g.gameObject()->GetComponent<ShineEffect>(); shine && shine->enabled()) {
        GraphicMesh band;
        if (const RectTransform* rt = g.rectTransform())
            shine->AppendBand(band, rt->rect(), g.transitionTint().a);
        if (!band.indices.empty()) submit(MapMesh(band, map, {}, std::nullopt, Color::White(), st.alpha));
    }
}

struct State {
    bool installed = false;
    // Every canvas on an active object, in tree order, as of canvasesVersion of the tree; asked for
    // several times a frame (layout, input, drawing), and the tree rarely changes between frames.
    std::vector<Canvas*> canvases;
    std::uint64_t canvasesVersion = 0;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void UiSystem::EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    RegisterUiTypes();
    Input::EnsureInstalled();   // connected first, so input is applied before it is dispatched
    World::hooks().beforeUpdate.Connect([] { EventSystem::Process(); });
    World::hooks().reset.Connect([] { EventSystem::Reset(); });
    Renderer::AddPreparation([] { UpdateLayout(); });
    Renderer::AddSource([](DrawList& list) { Submit(list); });
    Renderer::EnsureInstalled();
}

std::vector<Canvas*> UiSystem::SortedCanvases() {
    State& s = S();
    if (s.canvasesVersion != World::TreeVersion()) {
        s.canvases.clear();
        World::ForEachObject(
            [&](GameObject& g) {
                if (!g.activeInHierarchy()) return;
                for (Canvas* c : g.GetComponents<Canvas>()) s.canvases.push_back(c);
            },
            false);
        s.canvasesVersion = World::TreeVersion();
    }
    std::vector<std::pair<Canvas*, std::size_t>> found;
    for (Canvas* c : s.canvases)
        if (IsSortingCanvas(*c)) found.emplace_back(c, found.size());
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const DrawKey ka = a.first->sortKey(), kb = b.first->sortKey();
        if (ka.queue != kb.queue) return ka.queue < kb.queue;
        if (ka.layer != kb.layer) return ka.layer < kb.layer;
        return ka.order < kb.order;
    });
    std::vector<Canvas*> out;
    for (auto& [c, seq] : found) out.push_back(c);
    return out;
}

void UiSystem::UpdateLayout() {
    for (Canvas* c : SortedCanvases()) {
        if (!c->isRootCanvas()) continue;
        if (auto* scaler = c->gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            scaler->Apply();
        c->FitToScreen();
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(c->gameObject()));
    }
}

void UiSystem::Submit(DrawList& list) {
    for (Canvas* c : SortedCanvases()) {
        const DrawKey key = c->sortKey();
        WalkCanvas(*c, [&](Graphic& g, const UiNodeState& st) {
            const Canvas* canvas = g.canvas();
            SubmitGraphic(list, g, st, key, canvas ? *canvas : *c);
        });
    }
}

}  // namespace engine
