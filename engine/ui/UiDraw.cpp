#include "engine/ui/UiDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/ArtVersion.h"
#include "engine/render/ScreenView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshClip.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "engine/ui/UiShape.h"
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
    std::uint64_t subtree = 0;         // the canvas's subtree version when the shape was last found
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
        detail::ShapeOf(*root, out);
    }

    // After a tree change: a walk whose shape is unchanged is kept (with what it marks as held).
    // The subtree version covers the objects above the canvas too: a change elsewhere keeps the walk
    // without working out its shape.
    void Refresh(const Canvas& canvas, CanvasWalk& w) {
        if (w.version == World::TreeVersion()) return;
        const GameObject* root = canvas.gameObject();
        const std::uint64_t subtree = root ? World::SubtreeVersion(*root) : 0;
        if (w.version == 0 || !root || w.subtree != subtree) {
            WalkShape(canvas, shapeNow);
            w.subtree = subtree;
            if (w.version == 0 || shapeNow != w.shape) {
                Build(canvas, w);
                return;
            }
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
    bool WorkOutNode(CanvasWalk& w, std::size_t i, const Canvas& canvas);
    bool SubmitNodeGraphics(DrawList& list, CanvasWalk& w, std::size_t i, bool redo, const DrawKey& drawKey,
                            const Canvas& canvas);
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
            if (!WorkOutNode(w, i, canvas)) {
                nl.drawn = false;
                i = static_cast<std::size_t>(node.end);
                continue;
            }
            nl.count = detail::markCounts[node.mark];
            still = false;
        }
        nl.redone = redo;
        nl.drawn = true;
        quiet.marks.push_back({node.mark, nl.count});
        for (int k = node.enterBegin; k < node.enterEnd; ++k)
            if (w.enters[static_cast<std::size_t>(k)].group) quiet.groups.push_back(k);
        if (!SubmitNodeGraphics(list, w, i, redo, drawKey, canvas)) still = false;
        ++i;
    }
    quiet.valid = still;
    last.aboveCounts.resize(w.aboveMarks.size());
    for (std::size_t k = 0; k < w.aboveMarks.size(); ++k)
        last.aboveCounts[k] = detail::markCounts[w.aboveMarks[k]];
}

// Works out a node again: its placement, rectangle, view and the state its groups and masks leave.
// False when its object is no longer drawn.
bool Submitter::WorkOutNode(CanvasWalk& w, std::size_t i, const Canvas& canvas) {
    const Node& node = w.nodes[i];
    NodeLast& nl = w.nodeLast[i];
    WalkLast& last = w.last;
    const std::size_t parent = static_cast<std::size_t>(node.parent);
    GameObject& obj = *node.object;
    if (!obj.activeSelf() || obj.IsDestroying()) return false;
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
    if (std::none_of(last.views.begin(), last.views.end(), [&](const auto& v) { return v.first == &canvas; }))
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
    return true;
}

// Hands over a node's graphics: kept items as they are, the others drawn again. True when nothing
// was drawn again.
bool Submitter::SubmitNodeGraphics(DrawList& list, CanvasWalk& w, std::size_t i, bool redo,
                                   const DrawKey& drawKey, const Canvas& canvas) {
    const Node& node = w.nodes[i];
    const NodeLast& nl = w.nodeLast[i];
    QuietWalk& quiet = w.quiet;
    bool changed = false;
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
        changed = true;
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
    return !changed;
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

}  // namespace

namespace detail {

void SubmitCanvases(DrawList& list, const std::vector<std::pair<Canvas*, DrawKey>>& prepared) {
    Submitter& sub = Sub();
    sub.order.clear();
    for (const auto& [c, key] : prepared) sub.order.push_back(c);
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
    for (const auto& entry : prepared) sub.keys.push_back(entry.second);
    for (std::size_t i = 0; i < canvases.size(); ++i) sub.SubmitCanvas(list, *canvases[i], sub.keys[i]);
}

}  // namespace detail
}  // namespace engine
