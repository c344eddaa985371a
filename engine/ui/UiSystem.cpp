#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/TreeOrder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ArtVersion.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenView.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshClip.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Where a graphic's local points land on screen. An object's chain of placements and a canvas's view are
// both affine in the plane, so the map is composed once from three probes; each point then costs a few
// multiply-adds instead of a walk up the chain and a view lookup. The probes lie far apart (a power of
// two, so the division is exact) to keep the axes as precise as mapping each point would be.
struct Mapper {
    Vec2 origin, xAxis, yAxis;
    Mapper(const Transform& transform, const Canvas& canvas) {
        constexpr float kReach = 1024;
        const auto probe = [&](Vec2 local) {
            return canvas.WorldToScreenPoint(transform.TransformPoint(Vec3(local)));
        };
        origin = probe({0, 0});
        xAxis = (probe({kReach, 0}) - origin) * (1 / kReach);
        yAxis = (probe({0, kReach}) - origin) * (1 / kReach);
    }
    Vec2 operator()(Vec2 local) const {
        return {origin.x + xAxis.x * local.x + yAxis.x * local.y,
                origin.y + xAxis.y * local.x + yAxis.y * local.y};
    }
};

struct EffectColor {
    Color color;
    bool useGraphicAlpha = true;
    float graphicAlpha = 1;  // for text, which has no vertex colours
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

// Compared as bits: a NaN input then counts as unchanged, a zero changing sign as changed.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() && (!a || SameBits(*a, *b));
}

// x' = l00 x + l01 y + tx, y' = l10 x + l11 y + ty, z' = sz z + tz: where an object's points land in the
// world, compared between frames to know whether a graphic moved (rebuilt items map through the
// graphic's own Mapper).
struct Placement {
    float l00 = 1, l01 = 0, l10 = 0, l11 = 1, tx = 0, ty = 0, sz = 1, tz = 0;
};

using View = std::array<Vec2, 4>;  // where a canvas maps the world's origin and unit axes on screen

// What a graphic drew last frame and what it was drawn from. When every input compares equal its items
// are submitted again as they are: no mesh, no mapping, no effect copies.
struct GraphicCache {
    ObjectId id = 0;
    std::uint64_t held = 0;  // the tree version of the last walk built with it
    bool valid = false;
    bool placeholder = false;       // placeholder art hides its label when a text lies under it
    bool textUnder = false;         // whether one did
    std::uint64_t treeVersion = 0;  // when that was last seen
    std::uint64_t artVersion = 0;   // images: whether the sprite has an image, and which
    std::uint32_t changes = 0;      // the graphic's count of set changes, settings included
    Placement at;
    bool hasRect = false;
    Rect rect{};
    View view{};
    float alpha = 1;
    std::optional<Rect> clip;
    std::vector<float> effects;  // each enabled shadow or outline: index, colour, alpha use, offsets
    GraphicMesh mesh;            // other graphics: the mesh the items were mapped from
    std::vector<DrawItem> items;
};

enum class GraphicKind : std::uint8_t { Image, Text, Other };

struct GraphicEntry {
    Graphic* graphic;
    GraphicKind kind;
    GraphicCache* cache;
    int effectBegin, effectEnd;
    ShineEffect* shine;
};

struct EnterOp {
    const CanvasGroup* group;  // else a mask
    const Component* component;
};

// One object of a canvas's walk, in hierarchy order.
struct Node {
    GameObject* object;
    const RectTransform* rect;
    const Canvas* ownCanvas;  // the object's first canvas: a nested one that sorts on its own is skipped
    const Canvas* canvas;     // nearest canvas at or above: it maps the graphics to the screen
    int parent, end;          // end: one past the subtree
    int enterBegin, enterEnd, graphicBegin, graphicEnd;
    bool masks;          // has a mask among its enters
    std::uint32_t mark;  // the object's change mark
};

// What a node worked out last time, reused while its inputs are equal.
struct NodeMemo {
    float degrees = 0, cos = 1, sin = 0;  // the turn last composed
    // A mask's screen bounds and the placement, rectangle and view they came from.
    bool bounded = false;
    Placement at;
    Rect rect{};
    View view{};
    Rect bounds{};
};

bool TextUnder(const Graphic& g) { return g.gameObject()->GetComponentInChildren<Text>() != nullptr; }

// Whether a placeholder's label would still be hidden, or still shown: asked again only after the tree
// changed, since a text coming or going under it is a tree change.
bool SameTextUnder(const Graphic& g, GraphicCache& cache) {
    if (cache.treeVersion == World::TreeVersion()) return true;
    if (TextUnder(g) != cache.textUnder) return false;
    cache.treeVersion = World::TreeVersion();
    return true;
}

void AppendShape(const GameObject& obj, std::vector<std::uint64_t>& out) {
    const bool walked = obj.activeSelf() && !obj.IsDestroying();
    out.push_back(obj.Id());
    out.push_back((walked ? 1u : 0u) | static_cast<std::uint64_t>(obj.components().size()) << 1 |
                  static_cast<std::uint64_t>(obj.childCount()) << 32);
    if (!walked) return;
    for (const auto& c : obj.components())
        out.push_back(c->Id() << 2 | (c->enabled() ? 1u : 0u) | (c->IsDestroying() ? 2u : 0u));
    for (int i = 0; i < obj.childCount(); ++i) AppendShape(*obj.GetChild(i), out);
}

// Subtree shapes worked out in the current tree version, by their top object: after a tree change the
// layout and the drawing both check each root canvas's subtree, and the second finds it here.
struct ShapeMemo {
    const GameObject* top;
    std::vector<std::uint64_t> shape;
};

struct ShapeMemos {
    std::uint64_t version = 0;
    std::deque<ShapeMemo> memos;  // a deque: a shape handed out stays put while more are added
    std::size_t used = 0;
};

// The ids of a subtree as the walks below read it: each object with its active and destroying flags,
// its components with their enabled and destroying flags, and its children (an inactive object's
// subtree is not walked). Ids are never reused, so an equal shape means nothing the walks hold changed.
// Everything read moves the tree version when it changes, so it is worked out once per version.
const std::vector<std::uint64_t>& SubtreeShape(const GameObject& obj) {
    static ShapeMemos m;
    if (m.version != World::TreeVersion()) {
        m.version = World::TreeVersion();
        m.used = 0;
    }
    for (std::size_t i = 0; i < m.used; ++i)
        if (m.memos[i].top == &obj) return m.memos[i].shape;
    if (m.used == m.memos.size()) m.memos.emplace_back();
    ShapeMemo& memo = m.memos[m.used++];
    memo.top = &obj;
    memo.shape.clear();
    AppendShape(obj, memo.shape);
    return memo.shape;
}

void ShapeOf(const GameObject& obj, std::vector<std::uint64_t>& out) {
    const std::vector<std::uint64_t>& shape = SubtreeShape(obj);
    out.insert(out.end(), shape.begin(), shape.end());
}

// A group or mask on an object above a canvas: what the canvas inherits.
struct AboveOp {
    const Component* component;
    const CanvasGroup* group;   // else a mask
    const RectTransform* rect;  // the mask's object's, if any
};

// Hidden: nothing drawn; Kept: its items are kept until an input changes; Always: drawn afresh each
// frame (a material, a shine, a mesh without a list of inputs).
enum class Drawn : std::uint8_t { Hidden, Kept, Always };

// What the last drawing of a walk worked out for a node. A node whose object's change mark held, and
// whose parent was not worked out again, keeps it all: nothing it is worked out from was written.
struct NodeLast {
    bool drawn = false;   // the last drawing reached it (not under an inner canvas sorting alone)
    bool redone = false;  // this drawing worked it out again
    std::uint64_t count = 0;
    Placement at;
    Vec2 size{};
    Rect rect{};
    UiNodeState state;
    View view{};
};

// What the last drawing of a walk made of a graphic. Everything a graphic is drawn from moves its
// object's change mark (its placement, its setters, its effects' setters), so on a kept node its items
// are kept as they are, handed over without reading the graphic or its cache.
struct GraphicLast {
    bool valid = false;
    Drawn drawn = Drawn::Hidden;
    const DrawItem* items = nullptr;  // the cache's, while Kept: only its SubmitGraphic changes them
    std::uint32_t itemCount = 0;
};

// What a walk's last drawing read above and around its nodes.
struct WalkLast {
    bool valid = false;
    // The drawing it was made in: only a walk drawn in every drawing since holds items no other walk
    // rebuilt (an inner canvas that stopped sorting on its own is drawn by the outer one).
    std::uint64_t submitted = 0;
    std::uint64_t treeVersion = 0;
    std::uint64_t artVersion = 0;
    DrawKey key;
    std::vector<std::uint64_t> aboveCounts;  // of the objects above the canvas, top down
    std::vector<bool> aboveIgnores;          // each enabled group's ignoreParentGroups above it
    std::vector<std::pair<const Canvas*, View>> views;
};

// A walk whose last drawing changed nothing: what the next drawing must find as it was to hand over
// the same items without visiting the nodes (their marks, their groups' ignoreParentGroups, whether
// each inner canvas sorted on its own).
struct QuietWalk {
    bool valid = false;
    std::vector<std::pair<std::uint32_t, std::uint64_t>> marks;  // of each node drawn, with its count
    std::vector<int> groups;                                     // enters that are groups, of nodes drawn
    std::vector<std::pair<const Canvas*, bool>> inner;
    std::vector<const DrawItem*> items;  // in the order they were handed over
};

// A sorting canvas's walk flattened, kept until the tree changes.
struct CanvasWalk {
    QuietWalk quiet;
    std::uint64_t version = 0;
    std::vector<std::uint32_t> aboveMarks;  // of the objects above the canvas, top down
    WalkLast last;
    std::vector<NodeLast> nodeLast;
    std::vector<GraphicLast> graphicLast;
    std::vector<bool> enterIgnores;    // per enter: a group's ignoreParentGroups when last worked out
    std::vector<std::uint64_t> shape;  // of the canvas's subtree and the objects above it
    std::vector<AboveOp> above;        // from the top down
    std::vector<Node> nodes;
    std::vector<NodeMemo> memos;
    std::vector<EnterOp> enters;
    std::vector<GraphicEntry> graphics;
    std::vector<const TextEffect*> effects;
};

Placement Compose(const Placement& p, const Transform& t, NodeMemo* memo = nullptr) {
    const Vec3 pos = t.localPosition(), s = t.localScale();
    const float deg = t.localEulerAngles().z;
    float c = 1, sn = 0;
    if (deg != 0) {
        if (memo && SameBits(memo->degrees, deg)) {
            c = memo->cos, sn = memo->sin;
        } else {
            const float r = deg * std::numbers::pi_v<float> / 180.f;
            c = std::cos(r), sn = std::sin(r);
            if (memo) memo->degrees = deg, memo->cos = c, memo->sin = sn;
        }
    }
    const float a00 = c * s.x, a01 = -sn * s.y, a10 = sn * s.x, a11 = c * s.y;
    Placement w;
    w.l00 = p.l00 * a00 + p.l01 * a10;
    w.l01 = p.l00 * a01 + p.l01 * a11;
    w.l10 = p.l10 * a00 + p.l11 * a10;
    w.l11 = p.l10 * a01 + p.l11 * a11;
    w.tx = p.l00 * pos.x + p.l01 * pos.y + p.tx;
    w.ty = p.l10 * pos.x + p.l11 * pos.y + p.ty;
    w.sz = p.sz * s.z;
    w.tz = p.sz * pos.z + p.tz;
    return w;
}

Placement PlacementOf(const GameObject& object) {
    if (!object.parent()) return Compose({}, object.transform());
    return Compose(PlacementOf(*object.parent()), object.transform());
}

Vec2 SizeFrom(const RectTransform& rt, Vec2 parentSize) {
    const Vec2 span = rt.anchorMax() - rt.anchorMin();
    return Vec2{parentSize.x * span.x, parentSize.y * span.y} + rt.sizeDelta();
}

bool SameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].position == b[i].position) || !(a[i].color == b[i].color) || !(a[i].uv == b[i].uv))
            return false;
    return true;
}

struct Submitter {
    std::unordered_map<const Graphic*, std::unique_ptr<GraphicCache>> caches;
    std::unordered_map<const Canvas*, CanvasWalk> walks;
    std::uint64_t walksVersion = 0;
    // Per frame, reused.
    std::array<float, 128> key;  // the enabled effects of one graphic
    std::size_t keyLength = 0;
    GraphicMesh scratch;
    std::vector<std::pair<const Canvas*, View>> views;
    std::vector<Canvas*> order;  // copies: drawing code may ask for the sorted canvases again
    std::vector<DrawKey> keys;
    std::vector<std::uint64_t> shapeNow;
    std::uint64_t submits = 0;  // drawings so far

    GraphicCache* CacheFor(Graphic* g) {
        auto& slot = caches[g];
        if (!slot || slot->id != g->Id()) {
            slot = std::make_unique<GraphicCache>();
            slot->id = g->Id();
        }
        slot->held = World::TreeVersion();
        return slot.get();
    }

    void Build(const Canvas& canvas, CanvasWalk& w) {
        w.nodes.clear();
        w.enters.clear();
        w.graphics.clear();
        w.effects.clear();
        w.above.clear();
        GameObject* root = canvas.gameObject();
        if (root) {
            std::vector<const GameObject*> chain;
            for (const GameObject* p = root->parent(); p; p = p->parent()) chain.push_back(p);
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                for (const auto& c : (*it)->components()) {
                    if (auto* g = ComponentCast<const CanvasGroup>(c.get()))
                        w.above.push_back({c.get(), g, nullptr});
                    else if (ComponentCast<const RectMask>(c.get()))
                        w.above.push_back({c.get(), nullptr, (*it)->GetComponent<RectTransform>()});
                }
            AddNode(w, *root, -1, root->GetComponent<Canvas>());
            w.aboveMarks.clear();
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                w.aboveMarks.push_back(const_cast<GameObject*>(*it)->transform().Mark());
        }
        w.memos.assign(w.nodes.size(), NodeMemo{});
        w.last.valid = false;
        w.quiet.valid = false;
        w.nodeLast.assign(w.nodes.size(), NodeLast{});
        w.graphicLast.assign(w.graphics.size(), GraphicLast{});
        w.enterIgnores.assign(w.enters.size(), false);
        WalkShape(canvas, w.shape);
        w.version = World::TreeVersion();
    }

    static void WalkShape(const Canvas& canvas, std::vector<std::uint64_t>& out) {
        out.clear();
        const GameObject* root = canvas.gameObject();
        if (!root) return;
        for (const GameObject* p = root->parent(); p; p = p->parent()) {
            out.push_back(p->Id());
            out.push_back(p->components().size());
            for (const auto& c : p->components()) out.push_back(c->Id());
        }
        ShapeOf(*root, out);
    }

    // After a tree change: a walk whose shape is unchanged is kept (with what it marks as held).
    void Refresh(const Canvas& canvas, CanvasWalk& w) {
        if (w.version == World::TreeVersion()) return;
        WalkShape(canvas, shapeNow);
        if (w.version == 0 || shapeNow != w.shape) {
            Build(canvas, w);
            return;
        }
        for (const GraphicEntry& e : w.graphics) e.cache->held = World::TreeVersion();
        w.version = World::TreeVersion();
    }

    void AddNode(CanvasWalk& w, GameObject& obj, int parent, const Canvas* inherited) {
        if (!obj.activeSelf() || obj.IsDestroying()) return;
        const int index = static_cast<int>(w.nodes.size());
        Node n{};
        n.object = &obj;
        n.rect = obj.GetComponent<RectTransform>();
        n.ownCanvas = obj.GetComponent<Canvas>();
        n.canvas = n.ownCanvas ? n.ownCanvas : inherited;
        n.parent = parent;
        n.mark = obj.transform().Mark();
        n.enterBegin = static_cast<int>(w.enters.size());
        n.graphicBegin = static_cast<int>(w.graphics.size());
        for (const auto& c : obj.components()) {
            if (auto* g = ComponentCast<const CanvasGroup>(c.get())) {
                w.enters.push_back({g, c.get()});
            } else if (ComponentCast<const RectMask>(c.get())) {
                w.enters.push_back({nullptr, c.get()});
                n.masks = true;
            } else if (auto* gr = ComponentCast<Graphic>(c.get())) {
                GraphicEntry e{gr, GraphicKind::Other, CacheFor(gr), 0, 0, nullptr};
                if (ComponentCast<Image>(c.get()))
                    e.kind = GraphicKind::Image;
                else if (ComponentCast<Text>(c.get()))
                    e.kind = GraphicKind::Text;
                e.effectBegin = static_cast<int>(w.effects.size());
                for (const auto& other : obj.components()) {
                    if (auto* t = ComponentCast<const TextEffect>(other.get()))
                        w.effects.push_back(t);
                    else if (auto* shine = ComponentCast<ShineEffect>(other.get()); shine && !e.shine)
                        e.shine = shine;
                }
                e.effectEnd = static_cast<int>(w.effects.size());
                w.graphics.push_back(e);
            }
        }
        n.enterEnd = static_cast<int>(w.enters.size());
        n.graphicEnd = static_cast<int>(w.graphics.size());
        w.nodes.push_back(n);
        for (int i = 0; i < obj.childCount(); ++i) AddNode(w, *obj.GetChild(i), index, n.canvas);
        w.nodes[index].end = static_cast<int>(w.nodes.size());
    }

    // Forgets graphics no walk holds any more (they were destroyed, or are no longer drawn): every walk
    // was just built again, marking what it holds.
    void Sweep() {
        for (auto it = caches.begin(); it != caches.end();)
            it = it->second->held == World::TreeVersion() ? std::next(it) : caches.erase(it);
    }

    View ViewOf(const Canvas& canvas) {
        for (auto& [c, probes] : views)
            if (c == &canvas) return probes;
        // What Canvas::WorldToScreenPoint maps through, looked up once for the four probes.
        const Canvas* root = canvas.rootCanvas();
        const ScreenView* through = root && root->renderMode() != RenderMode::ScreenSpaceOverlay
                                        ? dynamic_cast<const ScreenView*>(root->worldCamera())
                                        : nullptr;
        const auto map = [through](Vec3 p) { return through ? through->WorldToScreenPoint(p) : p.xy(); };
        views.push_back({&canvas, {map({0, 0, 0}), map({1, 0, 0}), map({0, 1, 0}), map({0, 0, 1})}});
        return views.back().second;
    }

    // A key too long for the buffer is never equal to the cached one, so such a graphic is rebuilt
    // each frame.
    void Push(float v) {
        if (keyLength < key.size()) key[keyLength] = v;
        ++keyLength;
    }
    void Push(Vec2 v) { Push(v.x), Push(v.y); }
    void Push(Color c) { Push(c.r), Push(c.g), Push(c.b), Push(c.a); }

    // The enabled shadows and outlines of a graphic, packed into key (keyLength).
    void EffectKey(const CanvasWalk& w, const GraphicEntry& e) {
        keyLength = 0;
        for (int k = e.effectBegin; k < e.effectEnd; ++k) {
            const TextEffect* t = w.effects[static_cast<std::size_t>(k)];
            if (!t->enabled() || t->IsDestroying()) continue;
            Push(static_cast<float>(k));
            Push(t->effectColor());
            Push(t->useGraphicAlpha() ? 1.f : 0.f);
            const int copies = t->copyCount();
            Push(static_cast<float>(copies));
            for (int i = 0; i < copies; ++i) Push(t->copyOffset(i));
        }
    }

    bool AboveHeld(const CanvasWalk& w, const DrawKey& drawKey);
    static bool StillQuiet(const CanvasWalk& w);

    // What the canvas inherits from the groups and masks above it, as InheritedState works it out.
    static UiNodeState Inherited(const CanvasWalk& w, std::vector<bool>& ignores) {
        UiNodeState st;
        for (const AboveOp& op : w.above) {
            if (!op.component->enabled() || op.component->IsDestroying()) continue;
            if (const CanvasGroup* g = op.group) {
                ignores.push_back(g->ignoreParentGroups);
                st.alpha = g->ignoreParentGroups ? g->alpha() : st.alpha * g->alpha();
                st.blocksRaycasts =
                    g->ignoreParentGroups ? g->blocksRaycasts : st.blocksRaycasts && g->blocksRaycasts;
            } else if (op.rect) {
                st.clip = Intersect(st.clip, ScreenBounds(*op.rect));
            }
        }
        return st;
    }

    void SubmitCanvas(DrawList& list, Canvas& c, const DrawKey& drawKey);
    Drawn SubmitGraphic(DrawList& list, CanvasWalk& w, const GraphicEntry& e, const UiNodeState& st,
                        const DrawKey& drawKey, const Canvas& canvas, const View& view, const Placement& at,
                        const Rect* rect);
};

Submitter& Sub() {
    static Submitter s;
    return s;
}

void Submitter::SubmitCanvas(DrawList& list, Canvas& c, const DrawKey& drawKey) {
    CanvasWalk& w = walks[&c];
    Refresh(c, w);
    if (w.nodes.empty()) return;
    WalkLast& last = w.last;
    // Nothing is kept from a drawing that is not the last one, or from another tree, art or order.
    const bool keep = AboveHeld(w, drawKey);
    if (!keep) last.views.clear();
    last.valid = true;
    last.submitted = submits;
    last.treeVersion = World::TreeVersion();
    last.artVersion = detail::artVersion;
    last.key = drawKey;
    QuietWalk& quiet = w.quiet;
    if (keep && quiet.valid && StillQuiet(w)) {
        for (const DrawItem* item : quiet.items) list.Keep(*item, drawKey);
        return;  // nothing above changed either (AboveHeld), so last's counts stand
    }
    // Whether this drawing changes nothing; what it finds is recorded for the next one meanwhile.
    bool still = keep;
    quiet.marks.clear(), quiet.groups.clear(), quiet.inner.clear(), quiet.items.clear();
    const std::size_t n = w.nodes.size();
    for (std::size_t i = 0; i < n;) {
        const Node& node = w.nodes[i];
        NodeLast& nl = w.nodeLast[i];
        if (i > 0 && node.ownCanvas) {
            const bool alone = node.ownCanvas->enabled() && node.ownCanvas->overrideSorting();
            quiet.inner.push_back({node.ownCanvas, alone});
            if (alone) {
                nl.drawn = false;  // and with it the subtree, which is worked out again when reached
                i = static_cast<std::size_t>(node.end);
                continue;
            }
        }
        const std::size_t parent = static_cast<std::size_t>(node.parent);
        bool redo = !keep || !nl.drawn || detail::markCounts[node.mark] != nl.count ||
                    (i > 0 && w.nodeLast[parent].redone);
        for (int k = node.enterBegin; k < node.enterEnd && !redo; ++k) {
            const EnterOp& op = w.enters[static_cast<std::size_t>(k)];
            redo = op.group && op.group->ignoreParentGroups != w.enterIgnores[static_cast<std::size_t>(k)];
        }
        const Canvas& canvas = node.canvas ? *node.canvas : c;
        if (redo) {
            GameObject& obj = *node.object;
            if (!obj.activeSelf() || obj.IsDestroying()) {
                nl.drawn = false;
                i = static_cast<std::size_t>(node.end);
                continue;
            }
            NodeMemo& memo = w.memos[i];
            const NodeLast* up = i > 0 ? &w.nodeLast[parent] : nullptr;
            auto place = [&] { nl.at = up ? Compose(up->at, obj.transform(), &memo) : PlacementOf(obj); };
            place();
            if (node.rect) {
                const bool parentRect = up && w.nodes[parent].rect && obj.parent() == w.nodes[parent].object;
                nl.size = !up ? node.rect->size() : SizeFrom(*node.rect, parentRect ? up->size : Vec2{});
                const Vec2 s = nl.size, p = node.rect->pivot();
                nl.rect = {-p.x * s.x, -p.y * s.y, s.x, s.y};
            } else {
                nl.rect = {};
            }
            nl.view = ViewOf(canvas);
            if (std::none_of(last.views.begin(), last.views.end(),
                             [&](const auto& v) { return v.first == &canvas; }))
                last.views.push_back({&canvas, nl.view});
            if (!up) last.aboveIgnores.clear();
            nl.state = up ? up->state : Inherited(w, last.aboveIgnores);
            UiNodeState& st = nl.state;
            for (int k = node.enterBegin; k < node.enterEnd; ++k) {
                const EnterOp& op = w.enters[static_cast<std::size_t>(k)];
                if (!op.component->enabled() || op.component->IsDestroying()) continue;
                if (const CanvasGroup* g = op.group) {
                    w.enterIgnores[static_cast<std::size_t>(k)] = g->ignoreParentGroups;
                    st.alpha = g->ignoreParentGroups ? g->alpha() : st.alpha * g->alpha();
                    st.blocksRaycasts =
                        g->ignoreParentGroups ? g->blocksRaycasts : st.blocksRaycasts && g->blocksRaycasts;
                } else if (node.rect) {
                    // Worked out again only when the mask moved, was resized or its canvas's view changed.
                    if (!memo.bounded || !SameBits(memo.at, nl.at) || !SameBits(memo.rect, nl.rect) ||
                        !SameBits(memo.view, nl.view)) {
                        memo.bounds = ScreenBounds(*node.rect);
                        place();  // the bounds bring the rectangles up to date first
                        memo.bounded = true, memo.at = nl.at, memo.rect = nl.rect, memo.view = nl.view;
                    }
                    st.clip = Intersect(st.clip, memo.bounds);
                }
            }
            nl.count = detail::markCounts[node.mark];
            still = false;
        }
        nl.redone = redo;
        nl.drawn = true;
        quiet.marks.push_back({node.mark, nl.count});
        for (int k = node.enterBegin; k < node.enterEnd; ++k)
            if (w.enters[static_cast<std::size_t>(k)].group) quiet.groups.push_back(k);
        for (int k = node.graphicBegin; k < node.graphicEnd; ++k) {
            const GraphicEntry& e = w.graphics[static_cast<std::size_t>(k)];
            GraphicLast& gl = w.graphicLast[static_cast<std::size_t>(k)];
            if (!redo && gl.valid) {
                if (gl.drawn == Drawn::Hidden) continue;
                if (gl.drawn == Drawn::Kept) {
                    for (std::uint32_t j = 0; j < gl.itemCount; ++j) {
                        list.Keep(gl.items[j], drawKey);
                        quiet.items.push_back(&gl.items[j]);
                    }
                    continue;
                }
            }
            still = false;
            Graphic& g = *e.graphic;
            gl.valid = true;
            if (!g.enabled() || g.IsDestroying()) {
                gl.drawn = Drawn::Hidden;
                continue;
            }
            gl.drawn = SubmitGraphic(list, w, e, nl.state, drawKey, canvas, nl.view, nl.at,
                                     node.rect ? &nl.rect : nullptr);
            gl.items = e.cache->items.data();
            gl.itemCount = static_cast<std::uint32_t>(e.cache->items.size());
        }
        ++i;
    }
    quiet.valid = still;
    last.aboveCounts.resize(w.aboveMarks.size());
    for (std::size_t k = 0; k < w.aboveMarks.size(); ++k)
        last.aboveCounts[k] = detail::markCounts[w.aboveMarks[k]];
}

// Whether a walk whose last drawing changed nothing would change nothing again: the checks its node
// loop makes, without visiting the nodes.
bool Submitter::StillQuiet(const CanvasWalk& w) {
    const QuietWalk& q = w.quiet;
    for (const auto& [mark, count] : q.marks)
        if (detail::markCounts[mark] != count) return false;
    for (int k : q.groups)
        if (w.enters[static_cast<std::size_t>(k)].group->ignoreParentGroups !=
            w.enterIgnores[static_cast<std::size_t>(k)])
            return false;
    for (const auto& [canvas, alone] : q.inner)
        if ((canvas->enabled() && canvas->overrideSorting()) != alone) return false;
    return true;
}

// Whether the last drawing's work may be kept at all: it was the previous drawing, of the same tree,
// art and order, nothing above the canvas changed and every canvas's view is where it was.
bool Submitter::AboveHeld(const CanvasWalk& w, const DrawKey& drawKey) {
    const WalkLast& last = w.last;
    if (!last.valid || last.submitted + 1 != submits || last.treeVersion != World::TreeVersion() ||
        last.artVersion != detail::artVersion)
        return false;
    if (last.key.queue != drawKey.queue || last.key.layer != drawKey.layer || last.key.order != drawKey.order)
        return false;
    if (last.aboveCounts.size() != w.aboveMarks.size()) return false;
    for (std::size_t k = 0; k < w.aboveMarks.size(); ++k)
        if (detail::markCounts[w.aboveMarks[k]] != last.aboveCounts[k]) return false;
    std::size_t ignore = 0;
    for (const AboveOp& op : w.above) {
        if (!op.group || !op.component->enabled() || op.component->IsDestroying()) continue;
        if (ignore >= last.aboveIgnores.size() || op.group->ignoreParentGroups != last.aboveIgnores[ignore])
            return false;
        ++ignore;
    }
    for (const auto& [canvas, view] : last.views)
        if (!SameBits(ViewOf(*canvas), view)) return false;
    return true;
}

Drawn Submitter::SubmitGraphic(DrawList& list, CanvasWalk& w, const GraphicEntry& e, const UiNodeState& st,
                               const DrawKey& drawKey, const Canvas& canvas, const View& view,
                               const Placement& at, const Rect* rect) {
    if (st.alpha <= 0) return Drawn::Hidden;
    if (st.clip && (st.clip->width <= 0 || st.clip->height <= 0)) return Drawn::Hidden;
    Graphic& g = *e.graphic;
    GraphicCache& cache = *e.cache;
    const bool shining = e.shine && e.shine->enabled() && !e.shine->IsDestroying();
    const bool always = g.material() || shining;

    EffectKey(w, e);
    const bool fits = keyLength <= key.size();
    // The local mesh depends on the graphic's own state (its setters count) and its rectangle only: a
    // graphic that merely moved, faded or was clipped is mapped again from the mesh it had.
    bool meshSame = !always && cache.valid && cache.changes == g.changeCount() &&
                    cache.hasRect == (rect != nullptr) && (!rect || SameBits(cache.rect, *rect));
    if (e.kind == GraphicKind::Image)
        meshSame = meshSame && cache.artVersion == detail::artVersion &&
                   (!cache.placeholder || SameTextUnder(g, cache));
    bool same =
        meshSame && fits && SameBits(cache.at, at) && SameBits(cache.view, view) &&
        SameBits(cache.alpha, st.alpha) && SameClip(cache.clip, st.clip) &&
        keyLength == cache.effects.size() &&
        (keyLength == 0 || std::memcmp(key.data(), cache.effects.data(), keyLength * sizeof(float)) == 0);
    bool populated = false;
    if (e.kind == GraphicKind::Other) {
        // No list of its inputs: its mesh is built and compared.
        scratch.Clear();
        g.PopulateMesh(scratch);
        populated = true;
        same = same && !scratch.text && !cache.mesh.text && scratch.texture == cache.mesh.texture &&
               scratch.indices == cache.mesh.indices && SameVertices(scratch.vertices, cache.mesh.vertices);
        std::swap(scratch, cache.mesh);
    }
    if (!same) {
        if (!populated && !meshSame) {
            cache.mesh.Clear();
            g.PopulateMesh(cache.mesh);
        }
        GraphicMesh* mesh = &cache.mesh;
        GraphicMesh cut;
        if (g.material()) {
            cut = cache.mesh;
            CutHoles(*g.material(), cut);
            mesh = &cut;
        }
        cache.items.clear();
        if (!mesh->indices.empty() || mesh->text) {
            const Mapper map{g.gameObject()->transform(), canvas};
            for (int k = e.effectBegin; k < e.effectEnd; ++k) {
                const TextEffect* t = w.effects[static_cast<std::size_t>(k)];
                if (!t->enabled() || t->IsDestroying()) continue;
                const EffectColor c{t->effectColor(), t->useGraphicAlpha(), g.color().a};
                for (int i = 0; i < t->copyCount(); ++i)
                    cache.items.push_back(
                        MapMesh(*mesh, map, t->copyOffset(i), c, g.transitionTint(), st.alpha));
            }
            cache.items.push_back(MapMesh(*mesh, map, {}, std::nullopt, g.transitionTint(), st.alpha));
            if (shining) {
                GraphicMesh band;
                if (const RectTransform* rt = g.rectTransform())
                    e.shine->AppendBand(band, rt->rect(), g.transitionTint().a);
                if (!band.indices.empty())
                    cache.items.push_back(MapMesh(band, map, {}, std::nullopt, Color::White(), st.alpha));
            }
        }
        for (DrawItem& item : cache.items) item.clip = st.clip;
        cache.changes = g.changeCount();
        cache.at = at;
        cache.hasRect = rect != nullptr;
        cache.rect = rect ? *rect : Rect{};
        cache.view = view;
        cache.alpha = st.alpha;
        cache.clip = st.clip;
        if (fits)
            cache.effects.assign(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(keyLength));
        else
            cache.effects.clear();
        if (e.kind == GraphicKind::Image) {
            const auto& image = static_cast<const Image&>(g);
            cache.placeholder = image.sprite() && !image.sprite().HasImage();
            cache.textUnder = cache.placeholder && TextUnder(g);
            cache.treeVersion = World::TreeVersion();
            cache.artVersion = detail::artVersion;
        }
        cache.valid = !always;
    }
    // Handed over as they are: caches change only while a frame is built, after the list was cleared.
    for (DrawItem& item : cache.items) {
        item.key = drawKey;  // the canvas's order may change without anything else changing
        list.Keep(item, drawKey);
    }
    return always || populated || !fits ? Drawn::Always : Drawn::Kept;
}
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

// What a root canvas's layout reads, kept per canvas: when none of it changed since the layout last ran
// and found nothing to move, the layout is not run again. The list of objects is what the rebuild walks
// (active children with rectangles), kept until the tree changes.
struct LayoutNode {
    const GameObject* object;
    const RectTransform* rect;
    bool placedByGroup;     // its parent's group sets its position, so the position is read too
    bool measured = false;  // a fitter on it or its parent's group asks for its sizes
    const ContentSizeFitter* fitter = nullptr;
    const LayoutGroup* group = nullptr;
    const HorizontalOrVerticalLayoutGroup* line = nullptr;
    const GridLayoutGroup* grid = nullptr;
    const LayoutElement* element = nullptr;
    int graphicBegin = 0, graphicEnd = 0;
    // No child rectangles, no fitter or group, not placed by one: nothing the layout does depends on
    // its rectangle (its own setters place it), so only its id is printed.
    bool plain = false;
    std::uint32_t mark = 0;  // the object's change mark
};

struct LayoutWatch {
    std::uint64_t version = 0;
    std::vector<LayoutNode> nodes;
    // The objects and components the nodes hold, in order: compared when the walk is built again, so
    // the print need not name them every frame.
    std::vector<ObjectId> names;
    std::vector<std::uint64_t> shape;  // of the canvas's subtree when the nodes were found
    std::vector<int> printed;          // the nodes that are not plain, in order
    // Per printed node, its mark's count when its rectangle and position were last found as printed:
    // while it holds, neither was written, and they are not read.
    std::vector<std::uint64_t> marks;
    std::vector<const Graphic*> graphics;
    std::vector<const Image*> images;  // per graphic, null unless it is one
    std::vector<const Text*> texts;
    std::vector<std::uint32_t> print;  // the inputs as the last layout left them
    std::vector<std::string> fonts;
    bool settled = false;  // that layout moved nothing
};

template <class T>
const T* FirstEnabled(const GameObject& g) {
    for (const auto& c : g.components())
        if (auto* t = ComponentCast<T>(c.get()); t && !t->IsDestroying() && t->enabled()) return t;
    return nullptr;
}

ObjectId IdOf(const Object* o) { return o ? o->Id() : 0; }

void AddLayoutNode(LayoutWatch& w, const GameObject& obj, const RectTransform& rect, bool placedByGroup) {
    LayoutNode n{&obj, &rect, placedByGroup};
    n.mark = const_cast<GameObject&>(obj).transform().Mark();
    n.fitter = FirstEnabled<ContentSizeFitter>(obj);
    n.group = FirstEnabled<LayoutGroup>(obj);
    n.line = dynamic_cast<const HorizontalOrVerticalLayoutGroup*>(n.group);
    n.grid = dynamic_cast<const GridLayoutGroup*>(n.group);
    n.element = FirstEnabled<LayoutElement>(obj);
    n.measured = placedByGroup || n.fitter;
    n.graphicBegin = static_cast<int>(w.graphics.size());
    for (const auto& c : obj.components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && !g->IsDestroying()) {
            w.graphics.push_back(g);
            w.images.push_back(ComponentCast<const Image>(c.get()));
            w.texts.push_back(ComponentCast<const Text>(c.get()));
        }
    n.graphicEnd = static_cast<int>(w.graphics.size());
    w.names.insert(w.names.end(), {obj.Id(), rect.Id(), IdOf(n.fitter), IdOf(n.group), IdOf(n.element)});
    for (int k = n.graphicBegin; k < n.graphicEnd; ++k)
        w.names.push_back(w.graphics[static_cast<std::size_t>(k)]->Id());
    const bool groups = n.group != nullptr;
    const std::size_t index = w.nodes.size();
    w.nodes.push_back(n);
    for (int i = 0; i < obj.childCount(); ++i) {
        const GameObject* child = obj.GetChild(i);
        if (!child->activeSelf() || child->IsDestroying()) continue;
        if (const auto* r = child->GetComponent<RectTransform>()) AddLayoutNode(w, *child, *r, groups);
    }
    w.nodes[index].plain = w.nodes.size() == index + 1 && !placedByGroup && !n.fitter && !n.group;
}

// Writes the print of what a layout reads, or (Check) compares it with a written one, stopping at the
// first difference. Fonts are strings and kept beside the numbers. The mode is a template argument so
// that the check, run for every settled canvas each frame, is a plain inlined compare.
template <bool Check>
struct Printer {
    std::vector<std::uint32_t>& print;
    std::vector<std::string>& fonts;
    std::size_t at = 0, fontAt = 0;
    bool same = true;

    void Add(std::uint32_t v) {
        if constexpr (!Check) {
            print.push_back(v);
        } else {
            if (at >= print.size() || print[at] != v) same = false;
            ++at;
        }
    }
    void Add(std::uint64_t v) {
        Add(static_cast<std::uint32_t>(v)), Add(static_cast<std::uint32_t>(v >> 32));
    }
    void Add(int v) { Add(static_cast<std::uint32_t>(v)); }
    void Add(bool v) { Add(static_cast<std::uint32_t>(v)); }
    void Add(float v) { Add(std::bit_cast<std::uint32_t>(v)); }
    void Add(Vec2 v) { Add(v.x), Add(v.y); }
    void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
    void AddFont(const std::string& font) {
        if constexpr (!Check) {
            fonts.push_back(font);
        } else {
            if (fontAt >= fonts.size() || fonts[fontAt] != font) same = false;
            ++fontAt;
        }
    }
    // Check: whether everything compared equal and nothing was left over.
    bool Equal() const { return same && at == print.size() && fontAt == fonts.size(); }
};

// Rectangles and text content are read through their change counts. Which objects and components
// there are only changes with the tree (see LayoutWatch::names).
// `marks` (the watch's, or null) is brought up to date where the rectangle and position are read and
// match; the check skips them where it holds, so an unchanged node's rectangle stays out of the cache.
template <bool Check>
void Print(const LayoutWatch& w, Printer<Check>& p, std::uint64_t* marks) {
    for (std::size_t k = 0; k < w.printed.size(); ++k) {
        if (!p.same) return;
        const LayoutNode& n = w.nodes[static_cast<std::size_t>(w.printed[k])];
        const std::uint64_t count = detail::markCounts[n.mark];
        if (Check && marks[k] == count) {
            p.at += n.placedByGroup ? 4 : 1;  // the count and the position's three numbers
        } else {
            p.Add(n.rect->shapeChangeCount());
            if (n.placedByGroup) p.Add(n.object->transform().localPosition());
            if (marks && p.same) marks[k] = count;
        }
        if (const ContentSizeFitter* f = n.fitter) {
            p.Add(f->enabled());
            p.Add(static_cast<int>(f->horizontalFit)), p.Add(static_cast<int>(f->verticalFit));
        }
        if (const LayoutGroup* g = n.group) {
            p.Add(g->enabled());
            p.Add(g->padding.left), p.Add(g->padding.right), p.Add(g->padding.top), p.Add(g->padding.bottom);
            p.Add(static_cast<int>(g->childAlignment));
        }
        if (const auto* g = n.line) {
            p.Add(g->spacing), p.Add(g->childControlWidth), p.Add(g->childControlHeight);
            p.Add(g->childForceExpandWidth), p.Add(g->childForceExpandHeight), p.Add(g->reverseArrangement);
        }
        if (const GridLayoutGroup* g = n.grid) {
            p.Add(g->cellSize), p.Add(g->spacing), p.Add(static_cast<int>(g->startCorner));
            p.Add(static_cast<int>(g->startAxis)), p.Add(static_cast<int>(g->constraint)),
                p.Add(g->constraintCount);
        }
        if (!n.measured) continue;
        if (const LayoutElement* e = n.element) {
            p.Add(e->enabled()), p.Add(e->ignoreLayout), p.Add(e->minWidth), p.Add(e->minHeight);
            p.Add(e->preferredWidth), p.Add(e->preferredHeight), p.Add(e->flexibleWidth),
                p.Add(e->flexibleHeight);
        }
        for (int k = n.graphicBegin; k < n.graphicEnd; ++k) {
            const Graphic* g = w.graphics[static_cast<std::size_t>(k)];
            p.Add(g->enabled());
            if (!g->enabled()) continue;
            if (const Image* image = w.images[static_cast<std::size_t>(k)]) {
                p.Add(image->sprite().valid()), p.Add(image->sprite().size);
            } else if (const Text* text = w.texts[static_cast<std::size_t>(k)]) {
                p.Add(text->textChangeCount());
                p.AddFont(text->font());
                p.Add(text->fontSize()), p.Add(text->wrap()), p.Add(text->truncate()),
                    p.Add(text->resizeTextForBestFit());
                p.Add(text->resizeTextMinSize()), p.Add(text->resizeTextMaxSize()),
                    p.Add(text->lineSpacing());
                p.Add(text->supportRichText()), p.Add(static_cast<int>(text->alignment()));
            } else {
                p.Add(g->PreferredSize());
            }
        }
    }
}

// A root canvas the layout visits, with what it finds on it, kept while the tree holds.
struct LayoutEntry {
    Canvas* canvas;
    CanvasScaler* scaler;
    RectTransform* root;
    LayoutWatch* watch;  // in Layouts::watches, whose nodes stay put until erased
};

struct Layouts {
    std::unordered_map<const Canvas*, LayoutWatch> watches;
    std::uint64_t version = 0;
    std::vector<LayoutEntry> entries;
    std::uint64_t entriesVersion = 0;
    std::vector<std::uint32_t> now;
    std::vector<std::string> nowFonts;
    std::vector<ObjectId> names;
    std::vector<Canvas*> order;
};

Layouts& L() {
    static Layouts l;
    return l;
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

std::vector<Canvas*> UiSystem::SortedCanvases() { return Sorted(); }

void UiSystem::UpdateLayout() {
    Layouts& l = L();
    const std::vector<Canvas*>& sorted = Sorted();
    if (l.version != World::TreeVersion()) {
        for (auto it = l.watches.begin(); it != l.watches.end();)
            it = std::find(sorted.begin(), sorted.end(), it->first) == sorted.end() ? l.watches.erase(it)
                                                                                    : std::next(it);
        l.version = World::TreeVersion();
    }
    // Which canvases are roots changes only with the tree (their order may change without it, but
    // each root's layout stands alone).
    if (l.entriesVersion != World::TreeVersion()) {
        l.order = sorted;
        l.entries.clear();
        for (Canvas* c : l.order) {
            if (!c->isRootCanvas()) continue;
            GameObject* g = c->gameObject();
            l.entries.push_back({c, g->GetComponent<CanvasScaler>(), RectTransform::Of(g), &l.watches[c]});
        }
        l.entriesVersion = World::TreeVersion();
    }
    for (const LayoutEntry& e : l.entries) {
        Canvas* c = e.canvas;
        if (e.scaler && e.scaler->enabled()) e.scaler->Apply();
        c->FitToScreen();
        // Fitting gives the canvas a rectangle if it had none.
        RectTransform* root = e.root ? e.root : RectTransform::Of(c->gameObject());
        if (!root || root->IsDestroying()) continue;
        LayoutWatch& w = *e.watch;
        if (w.version != World::TreeVersion() && !w.nodes.empty() && w.nodes.front().rect == root &&
            SubtreeShape(*c->gameObject()) == w.shape)
            w.version = World::TreeVersion();
        if (w.version != World::TreeVersion() || w.nodes.empty() || w.nodes.front().rect != root) {
            w.shape = SubtreeShape(*c->gameObject());
            w.nodes.clear();
            w.graphics.clear();
            w.images.clear();
            w.texts.clear();
            l.names.swap(w.names);
            w.names.clear();
            AddLayoutNode(w, *c->gameObject(), *root, false);
            w.printed.clear();
            for (std::size_t i = 0; i < w.nodes.size(); ++i)
                if (!w.nodes[i].plain) w.printed.push_back(static_cast<int>(i));
            w.marks.assign(w.printed.size(), ~std::uint64_t{0});  // a count never reached: read them
            // The print and whether it settled stay while the walk holds the same objects: an unrelated
            // change elsewhere in the tree does not run the layout again.
            if (w.names != l.names) w.settled = false;
            w.version = World::TreeVersion();
        }
        if (w.settled) {
            Printer<true> check{w.print, w.fonts};
            Print(w, check, w.marks.data());
            if (check.Equal()) continue;
        }
        l.now.clear(), l.nowFonts.clear();
        Printer<false> before{l.now, l.nowFonts};
        Print(w, before, nullptr);
        LayoutRebuilder::ForceRebuildLayoutImmediate(root);
        w.print.clear(), w.fonts.clear();
        Printer<false> after{w.print, w.fonts};
        Print(w, after, w.marks.data());
        w.settled = w.print == l.now && w.fonts == l.nowFonts;
    }
    State& s = S();
    s.prepared = s.found;
    s.preparedVersion = World::TreeVersion();
    s.preparedFresh = true;
}

void UiSystem::Submit(DrawList& list) {
    Submitter& sub = Sub();
    State& s = S();
    // Layout ran just before as the frame's preparation: nothing between it and here reorders canvases.
    if (!s.preparedFresh || s.preparedVersion != World::TreeVersion()) {
        Sorted();
        s.prepared = s.found;
    }
    s.preparedFresh = false;
    sub.order.clear();
    for (const auto& [c, key] : s.prepared) sub.order.push_back(c);
    const std::vector<Canvas*>& canvases = sub.order;
    if (sub.walksVersion != World::TreeVersion()) {
        // Walks of canvases no longer drawn go, and with them the caches of graphics nothing draws.
        for (auto it = sub.walks.begin(); it != sub.walks.end();)
            it = std::find(canvases.begin(), canvases.end(), it->first) == canvases.end()
                     ? sub.walks.erase(it)
                     : std::next(it);
        for (Canvas* c : canvases) sub.Refresh(*c, sub.walks[c]);
        sub.Sweep();
        sub.walksVersion = World::TreeVersion();
    }
    ++sub.submits;
    sub.views.clear();
    sub.keys.clear();
    for (const auto& entry : s.prepared) sub.keys.push_back(entry.second);
    for (std::size_t i = 0; i < canvases.size(); ++i) sub.SubmitCanvas(list, *canvases[i], sub.keys[i]);
}

}  // namespace engine
