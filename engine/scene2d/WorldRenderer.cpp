#include "engine/scene2d/WorldRenderer.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TreeOrder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/render/ArtVersion.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLooks.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/KeptDraw.h"
#include "engine/scene2d/CameraList.h"
#include "engine/scene2d/Renderer2D.h"
#include "engine/scene2d/Scene2DTypes.h"
#include "engine/scene2d/SpriteDraw.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// A later camera's items sort above every layer of an earlier one.
constexpr int kCameraLayerStride = 1 << 12;

// Places renderers under a canvas the way the canvas places its own graphics.
class CanvasView final : public ScreenView {
public:
    explicit CanvasView(const Canvas& canvas) : canvas_(canvas) {}
    Vec2 WorldToScreenPoint(Vec3 world) const override { return canvas_.WorldToScreenPoint(world); }
    Vec3 ScreenToWorldPoint(Vec2 screen) const override { return canvas_.ScreenToWorldPoint(screen); }

private:
    const Canvas& canvas_;
};

float PixelsPerUnit(const ScreenView& view) { return (view.WorldToScreenPoint({1, 0, 0}) - view.WorldToScreenPoint({0, 0, 0})).Length(); }

std::optional<SpriteOutline> OutlineOf(const GameObject& object) {
    const auto* sr = object.GetComponent<SpriteRenderer>();
    if (!sr || !sr->sprite()) return std::nullopt;
    const Rect r = sr->localBounds();
    SpriteOutline out{r, {}};
    // The placeholder's own shape, in unit coordinates of the sprite's rectangle.
    std::vector<Vec2> unit;
    const float pi = std::numbers::pi_v<float>;
    switch (SpriteLooks::For(sr->sprite().name).shape) {
        case SpriteShape::Circle:
            for (int i = 0; i < 16; ++i) unit.push_back({0.5f + 0.5f * std::cos(2 * pi * i / 16), 0.5f + 0.5f * std::sin(2 * pi * i / 16)});
            break;
        case SpriteShape::Diamond: unit = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}; break;
        case SpriteShape::Triangle: unit = {{0, 0}, {1, 0.5f}, {0, 1}}; break;
        case SpriteShape::Star:
            for (int i = 0; i < 10; ++i) {
                const float a = pi / 2 + i * pi / 5, rad = i % 2 ? 0.2f : 0.5f;
                unit.push_back({0.5f + rad * std::cos(a), 0.5f + rad * std::sin(a)});
            }
            break;
        default: unit = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; break;
    }
    for (Vec2 u : unit) {
        if (sr->flipX()) u.x = 1 - u.x;
        if (sr->flipY()) u.y = 1 - u.y;
        out.points.push_back({r.x + u.x * r.width, r.y + u.y * r.height});
    }
    return out;
}

std::optional<PointerSample> MainCameraPointer() {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    PointerSample s;
    s.world = camera->ScreenToWorldPoint(Input::mousePosition()).xy();
    s.pressed = Input::GetMouseButtonDown(0);
    s.held = Input::GetMouseButton(0);
    s.released = Input::GetMouseButtonUp(0);
    return s;
}

// What a renderer drew through one camera, and what of that the world renderer watches: while the
// camera and the object's placement hold, a sprite (or a renderer that keeps its own item) shows the
// same item again instead of placing it afresh.
struct Slot {
    detail::KeptDraw draw;
    std::uint64_t placement = 0;   // the camera placement's stamp at the last Draw
    // Sprites: whether the item is valid, shows anything, and the art and look it was made from.
    bool valid = false;
    bool drawn = false;
    std::uint64_t art = 0;
    std::uint64_t look = 0;
    std::string sprite;
    Vec2 size, pivot;
    float pixelsPerUnit = 0;
    Color color;
    bool flipX = false, flipY = false;
    // The key and clip last written into the item, so an unchanged item is not written (nor its
    // memory touched) again.
    bool labelled = false;
    DrawKey key;
    std::optional<Rect> clip;
};

// Gives the slot's item this frame's key and clip.
void Label(Slot& slot, const DrawKey& key, const std::optional<Rect>& clip) {
    if (slot.labelled && slot.key == key && slot.clip == clip) return;
    slot.draw.item.key = key;
    slot.draw.item.clip = clip;
    slot.key = key;
    slot.clip = clip;
    slot.labelled = true;
}

constexpr std::uint64_t kCompareChain = ~std::uint64_t{0};

struct Kept {
    std::vector<Slot> perCamera;
    // Local placement of the object and each parent when last read, and the count of transform writes
    // then: while no transform was written the chain cannot have moved.
    std::vector<float> chain;
    std::uint64_t chainWrites = kCompareChain;
    bool chainRead = false;
    bool seen = false;
    // The change marks of the chain's objects and their counts when it was last read: while they hold,
    // no object of the chain moved (see Transform::Touch).
    std::vector<std::pair<std::uint32_t, std::uint64_t>> marks;
};

struct Entry {
    const Component* component;
    const Renderer2D* renderer;
    const SpriteRenderer* sprite;   // drawn from kept geometry when set
    const Canvas* canvas;           // the canvas it sits under, if any
    Kept* kept;                     // null under a canvas
};

// A camera's view of the world for one frame, with what it reads worked out once (the same
// arithmetic Camera::WorldToScreenPoint does per point).
class CameraFrame final : public ScreenView {
public:
    void Set(const Camera& camera) {
        camera_ = &camera;
        pixel_ = camera.pixelRect();
        centre_ = camera.transform().position();
        const float aspect = pixel_.height > 0 ? pixel_.width / pixel_.height : 1.f;
        half_ = {camera.orthographicSize() * aspect, camera.orthographicSize()};
    }
    bool SamePlacement(const CameraFrame& o) const {
        return pixel_ == o.pixel_ && centre_ == o.centre_ && half_ == o.half_;
    }
    Vec2 WorldToScreenPoint(Vec3 world) const override {
        const Rect& p = pixel_;
        const Vec3& c = centre_;
        return {p.x + (world.x - c.x + half_.x) / (2 * half_.x) * p.width,
                p.y + (world.y - c.y + half_.y) / (2 * half_.y) * p.height};
    }
    Vec3 ScreenToWorldPoint(Vec2 screen) const override { return camera_->ScreenToWorldPoint(screen); }

private:
    const Camera* camera_ = nullptr;
    Rect pixel_;
    Vec3 centre_;
    Vec2 half_;
};

struct View {
    CameraFrame frame;
    std::optional<Rect> clip;
    float pixelsPerUnit = 0;
    std::uint64_t placement = 0;
};

struct State {
    std::uint64_t treeVersion = 0;
    std::vector<Entry> entries;
    std::vector<const Component*> live;   // reused by every collection
    std::vector<std::size_t> order;
    std::unordered_map<ObjectId, Kept> kept;
    std::vector<Camera*> cameras;
    std::vector<View> views;
    std::uint64_t placements = 0;
};

State& S() {
    static auto* s = new State;
    return *s;
}

// Every renderer that exists, attached or not, in no particular order. Never freed: renderers may
// outlive static destruction.
std::vector<Renderer2D*>& Live() {
    static auto* live = new std::vector<Renderer2D*>;
    return *live;
}

// The live renderers on active objects, in tree order, instead of a walk of the whole world: a level
// holds thousands of objects and a few hundred renderers, most of them on hidden objects.
void CollectRenderers(State& s) {
    s.entries.clear();
    for (auto& [id, kept] : s.kept) kept.seen = false;
    s.live.clear();
    for (const Renderer2D* r : Live()) s.live.push_back(r->component());
    detail::InTreeOrder(s.live, s.order);
    const std::vector<Renderer2D*>& live = Live();
    for (std::size_t i : s.order) {
        const Component* c = s.live[i];
        const Canvas* canvas = c->gameObject()->GetComponentInParent<Canvas>();
        Kept* kept = nullptr;
        if (!canvas) {
            kept = &s.kept[c->Id()];
            kept->seen = true;
            kept->chainWrites = kCompareChain;   // a parent may have changed
        }
        s.entries.push_back({c, live[i], ComponentCast<const SpriteRenderer>(c), canvas, kept});
    }
    std::erase_if(s.kept, [](const auto& p) { return !p.second.seen; });
    s.treeVersion = World::TreeVersion();
}

void PlaceCameras(State& s) {
    detail::EnabledCameras(s.cameras);
    if (s.views.size() > s.cameras.size()) s.views.resize(s.cameras.size());
    for (std::size_t k = 0; k < s.cameras.size(); ++k) {
        const Camera& camera = *s.cameras[k];
        CameraFrame frame;
        frame.Set(camera);
        if (k == s.views.size()) s.views.emplace_back();
        View& view = s.views[k];
        if (view.placement == 0 || !view.frame.SamePlacement(frame)) view.placement = ++s.placements;
        view.frame = frame;
        view.clip.reset();
        if (!(camera.rect() == Rect{0, 0, 1, 1})) view.clip = camera.pixelRect();
        view.pixelsPerUnit = PixelsPerUnit(view.frame);
    }
}

// Whether the object or a parent moved since the chain was last read (bit for bit, as TransformPoint
// composes them); the chain is brought up to date.
bool MarksHold(const Kept& kept) {
    for (const auto& [m, count] : kept.marks)
        if (detail::markCounts[m] != count) return false;
    return true;
}

void WatchChain(const GameObject& object, Kept& kept) {
    kept.marks.clear();
    for (const GameObject* g = &object; g; g = g->parent()) {
        const std::uint32_t m = const_cast<GameObject*>(g)->transform().Mark();
        kept.marks.push_back({m, detail::markCounts[m]});
    }
}

bool ChainMoved(const GameObject& object, Kept& kept) {
    if (kept.chainRead && kept.chainWrites == detail::transformWrites) return false;
    // After a tree change (kCompareChain) the parents themselves may be others: read them.
    if (kept.chainRead && kept.chainWrites != kCompareChain && MarksHold(kept)) {
        kept.chainWrites = detail::transformWrites;
        return false;
    }
    std::size_t at = 0;
    bool moved = !kept.chainRead;
    for (const GameObject* g = &object; g; g = g->parent()) {
        const Transform& t = g->transform();
        const Vec3 p = t.localPosition(), sc = t.localScale();
        const float values[7] = {p.x, p.y, p.z, sc.x, sc.y, sc.z, t.localEulerAngles().z};
        if (at + 7 > kept.chain.size()) {
            kept.chain.resize(at + 7);
            moved = true;
        }
        if (std::memcmp(kept.chain.data() + at, values, sizeof values) != 0) {
            std::memcpy(kept.chain.data() + at, values, sizeof values);
            moved = true;
        }
        at += 7;
    }
    if (at != kept.chain.size()) {
        kept.chain.resize(at);
        moved = true;
    }
    kept.chainRead = true;
    kept.chainWrites = detail::transformWrites;
    WatchChain(object, kept);
    return moved;
}

// Whether the sprite's look is what the slot drew: a look written since may still hold the same values
// (game code sets colours and sprites every frame).
bool SameLook(Slot& slot, const SpriteRenderer& renderer) {
    if (slot.look == renderer.lookStamp()) return true;
    const Sprite& sprite = renderer.sprite();
    if (!(slot.color == renderer.color() && slot.flipX == renderer.flipX() && slot.flipY == renderer.flipY() &&
          slot.sprite == sprite.name && slot.size == sprite.size && slot.pivot == sprite.pivot &&
          slot.pixelsPerUnit == sprite.pixelsPerUnit))
        return false;
    slot.look = renderer.lookStamp();
    return true;
}

void SubmitSprite(const SpriteRenderer& renderer, Slot& slot, const View& view, const DrawKey& key, DrawList& list) {
    DrawItem& item = slot.draw.item;
    if (!slot.valid || slot.draw.moved || slot.art != detail::artVersion || !SameLook(slot, renderer)) {
        item.vertices.clear();
        item.indices.clear();
        item.texture.clear();
        item.text.reset();
        slot.drawn = detail::AppendSprite(item, renderer, view.frame);
        slot.valid = true;
        slot.art = detail::artVersion;
        const Sprite& sprite = renderer.sprite();
        slot.look = renderer.lookStamp();
        slot.sprite = sprite.name;
        slot.size = sprite.size;
        slot.pivot = sprite.pivot;
        slot.pixelsPerUnit = sprite.pixelsPerUnit;
        slot.color = renderer.color();
        slot.flipX = renderer.flipX();
        slot.flipY = renderer.flipY();
    }
    if (!slot.drawn) return;
    Label(slot, key, view.clip);
    detail::ShowKept(list, item, key);
}

}  // namespace

Renderer2D::Renderer2D() {
    liveAt_ = Live().size();
    Live().push_back(this);
}

Renderer2D::Renderer2D(const Renderer2D& o)
    : sortingLayerName_(o.sortingLayerName_),
      sortingOrder_(o.sortingOrder_),
      layerIndex_(o.layerIndex_),
      layerVersion_(o.layerVersion_) {
    liveAt_ = Live().size();
    Live().push_back(this);
}

Renderer2D::~Renderer2D() {
    std::vector<Renderer2D*>& live = Live();
    live[liveAt_] = live.back();
    live[liveAt_]->liveAt_ = liveAt_;
    live.pop_back();
}

const Component* Renderer2D::component() const {
    // A cross cast, made once: every renderer is also a component.
    if (!component_) component_ = dynamic_cast<const Component*>(this);
    return component_;
}

void WorldRenderer::EnsureInstalled() {
    static bool installed = false;
    // The physics hooks are set each time, so a test that reset physics gets them back.
    Collider2D::SetOutlineProvider(OutlineOf);
    Input::EnsureInstalled();   // input applies its frame before the pointer is read
    ColliderPointer::SetSource(MainCameraPointer);
    if (installed) return;
    installed = true;
    RegisterScene2DTypes();
    // World-space canvases without a camera of their own are seen through the main camera.
    Canvas::SetFallbackWorldCamera([]() -> Component* { return Camera::main(); });
    Renderer::AddSource([](DrawList& list) { Submit(list); });
    Renderer::EnsureInstalled();
}

void WorldRenderer::Submit(DrawList& list) {
    State& s = S();
    if (s.treeVersion != World::TreeVersion()) CollectRenderers(s);
    if (s.entries.empty()) return;
    PlaceCameras(s);
    for (const Entry& e : s.entries) {
        if (e.component->IsDestroying() || !e.component->enabled()) continue;
        const Renderer2D* renderer = e.renderer;
        if (e.canvas) {
            CanvasView view(*e.canvas->rootCanvas());
            WorldDraw draw{&view, {e.canvas->sortKey().queue, renderer->sortingLayerIndex(), renderer->sortingOrder()},
                           std::nullopt, PixelsPerUnit(view), &list};
            renderer->Draw(draw);
            continue;
        }
        if (s.views.empty()) continue;
        const int layer = renderer->sortingLayerIndex(), order = renderer->sortingOrder();
        Kept& kept = *e.kept;
        if (kept.perCamera.size() < s.views.size()) kept.perCamera.resize(s.views.size());
        // Placement is read only for renderers whose items are kept.
        const bool watched = e.sprite || kept.perCamera[0].draw.keeps;
        const bool chainMoved = watched && ChainMoved(*e.component->gameObject(), kept);
        for (std::size_t k = 0; k < s.views.size(); ++k) {
            const View& view = s.views[k];
            Slot& slot = kept.perCamera[k];
            slot.draw.moved = chainMoved || slot.placement != view.placement;
            slot.placement = view.placement;
            const DrawKey key{DrawQueue::World, layer + static_cast<int>(k) * kCameraLayerStride, order};
            if (e.sprite) {
                SubmitSprite(*e.sprite, slot, view, key, list);
                continue;
            }
            Label(slot, key, view.clip);
            WorldDraw draw{&view.frame, key, view.clip, view.pixelsPerUnit, &list, &slot.draw};
            renderer->Draw(draw);
        }
    }
}

}  // namespace engine
