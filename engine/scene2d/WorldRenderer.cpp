#include "engine/scene2d/WorldRenderer.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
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
#include "engine/scene2d/CameraList.h"
#include "engine/scene2d/KeptDraw.h"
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

float PixelsPerUnit(const ScreenView& view) {
    return (view.WorldToScreenPoint({1, 0, 0}) - view.WorldToScreenPoint({0, 0, 0})).Length();
}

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
            for (int i = 0; i < 16; ++i)
                unit.push_back(
                    {0.5f + 0.5f * std::cos(2 * pi * i / 16), 0.5f + 0.5f * std::sin(2 * pi * i / 16)});
            break;
        case SpriteShape::Diamond:
            unit = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
            break;
        case SpriteShape::Triangle:
            unit = {{0, 0}, {1, 0.5f}, {0, 1}};
            break;
        case SpriteShape::Star:
            for (int i = 0; i < 10; ++i) {
                const float a = pi / 2 + i * pi / 5, rad = i % 2 ? 0.2f : 0.5f;
                unit.push_back({0.5f + rad * std::cos(a), 0.5f + rad * std::sin(a)});
            }
            break;
        default:
            unit = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            break;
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

// What a sprite's item was made from, and the item itself: apart from the slot, so an unchanged
// sprite's frame reads none of it, and at an address that holds while the renderer is listed.
struct Made {
    detail::KeptDraw draw;
    std::string sprite;
    Vec2 size, pivot;
    float pixelsPerUnit = 0;
    Color color;
    bool flipX = false, flipY = false;
    bool hasImage = false;  // whether `sprite` had an image under the slot's art version
};

// What a renderer drew through one camera, and what of that the world renderer watches: while the
// camera and the object's placement hold, a sprite (or a renderer that keeps its own item) shows the
// same item again instead of placing it afresh.
struct Slot {
    std::uint64_t placement = 0;  // the camera placement's stamp at the last Draw
    // Sprites: the art and look the item was made from, whether it is valid and shows anything.
    std::uint64_t art = 0;
    std::uint64_t look = 0;
    bool valid = false;
    bool drawn = false;
    // The key and clip last written into the item, so an unchanged item is not written (nor its
    // memory touched) again.
    bool labelled = false;
    DrawKey key;
    std::optional<Rect> clip;
    std::unique_ptr<Made> made;

    Made& Of() {
        if (!made) made = std::make_unique<Made>();
        return *made;
    }
};

// Gives the slot's item this frame's key and clip.
void Label(Slot& slot, const DrawKey& key, const std::optional<Rect>& clip) {
    if (slot.labelled && slot.key == key && slot.clip == clip) return;
    DrawItem& item = slot.Of().draw.item;
    item.key = key;
    item.clip = clip;
    slot.key = key;
    slot.clip = clip;
    slot.labelled = true;
}

constexpr std::uint64_t kCompareChain = ~std::uint64_t{0};
// Chains up to this deep keep their marks in the entry itself.
constexpr std::uint32_t kNearMarks = 6;

// One listed renderer with what is kept of it (not under a canvas), in list order: an unchanged
// sprite's frame reads its entry and little else.
struct Entry {
    const Component* component = nullptr;
    const Renderer2D* renderer = nullptr;
    const SpriteRenderer* sprite = nullptr;  // drawn from kept geometry when set
    const Canvas* canvas = nullptr;          // the canvas it sits under, if any
    ObjectId id = 0;
    // The count of transform writes when the chain was last read: while none was written the chain
    // cannot have moved.
    std::uint64_t chainWrites = kCompareChain;
    // The change marks of the chain's objects (see Transform::Touch) and the sum of their counts when
    // it was last read. Counts only grow, so while the sum holds no object of the chain moved.
    std::uint64_t markSum = 0;
    std::uint32_t markCount = 0;
    std::array<std::uint32_t, kNearMarks> marks{};
    std::vector<std::uint32_t> farMarks;  // all of them, for a deeper chain
    bool chainRead = false;
    Slot first;              // the first camera's
    std::vector<Slot> more;  // the others'
    // Local placement of the object and each parent when last read.
    std::vector<float> chain;

    Slot& slot(std::size_t camera) { return camera == 0 ? first : more[camera - 1]; }
    const std::uint32_t* markList() const { return markCount > kNearMarks ? farMarks.data() : marks.data(); }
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
    std::vector<Entry> previous;                    // the last list, while a new one takes its state
    std::unordered_map<ObjectId, std::size_t> was;  // where each renderer stood in `previous`
    std::vector<const Component*> live;             // reused by every collection
    std::vector<std::size_t> order;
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
// holds thousands of objects and a few hundred renderers, most of them on hidden objects. Each keeps
// what was kept of it, unless it is under a canvas now.
void CollectRenderers(State& s) {
    s.previous.swap(s.entries);
    s.entries.clear();
    s.was.clear();
    s.live.clear();
    for (const Renderer2D* r : Live()) s.live.push_back(r->component());
    detail::InTreeOrder(s.live, s.order);
    const std::vector<Renderer2D*>& live = Live();
    s.entries.reserve(s.order.size());
    // The new list is mostly the old one in the same order: each renderer is looked for where the last
    // match left off, and only then by id.
    std::size_t next = 0;
    for (std::size_t i : s.order) {
        const Component* c = s.live[i];
        const ObjectId id = c->Id();
        const Canvas* canvas = c->gameObject()->GetComponentInParent<Canvas>();
        Entry& e = s.entries.emplace_back();
        if (!canvas) {
            std::size_t at = s.previous.size();
            if (next < s.previous.size() && s.previous[next].id == id) {
                at = next;
            } else {
                if (s.was.empty())
                    for (std::size_t k = 0; k < s.previous.size(); ++k) s.was.emplace(s.previous[k].id, k);
                if (auto it = s.was.find(id); it != s.was.end()) at = it->second;
            }
            // Under a canvas nothing was kept.
            if (at < s.previous.size() && !s.previous[at].canvas && s.previous[at].id == id) {
                e = std::move(s.previous[at]);
                s.previous[at].id = 0;  // taken
                next = at + 1;
            }
        }
        e.component = c;
        e.renderer = live[i];
        e.sprite = ComponentCast<const SpriteRenderer>(c);
        e.canvas = canvas;
        e.id = id;
        e.chainWrites = kCompareChain;  // a parent may have changed
    }
    s.previous.clear();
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

bool MarksHold(const Entry& e) {
    const std::uint32_t* m = e.markList();
    std::uint64_t sum = 0;
    for (std::uint32_t i = 0; i < e.markCount; ++i) sum += detail::markCounts[m[i]];
    return sum == e.markSum;
}

void WatchChain(const GameObject& object, Entry& e) {
    std::uint32_t n = 0;
    std::uint64_t sum = 0;
    e.farMarks.clear();
    for (const GameObject* g = &object; g; g = g->parent(), ++n) {
        const std::uint32_t m = const_cast<GameObject*>(g)->transform().Mark();
        sum += detail::markCounts[m];
        if (n < kNearMarks) {
            e.marks[n] = m;
            continue;
        }
        if (n == kNearMarks) e.farMarks.assign(e.marks.begin(), e.marks.end());
        e.farMarks.push_back(m);
    }
    e.markCount = n;
    e.markSum = sum;
}

// Whether the object or a parent moved since the chain was last read (bit for bit, as TransformPoint
// composes them); the chain is brought up to date.
bool ChainMoved(const GameObject& object, Entry& e) {
    if (e.chainRead && e.chainWrites == detail::transformWrites) return false;
    // After a tree change (kCompareChain) the parents themselves may be others: read them.
    if (e.chainRead && e.chainWrites != kCompareChain && MarksHold(e)) {
        e.chainWrites = detail::transformWrites;
        return false;
    }
    std::size_t at = 0;
    bool moved = !e.chainRead;
    for (const GameObject* g = &object; g; g = g->parent()) {
        const Transform& t = g->transform();
        const Vec3 p = t.localPosition(), sc = t.localScale();
        const float values[7] = {p.x, p.y, p.z, sc.x, sc.y, sc.z, t.localEulerAngles().z};
        if (at + 7 > e.chain.size()) {
            e.chain.resize(at + 7);
            moved = true;
        }
        if (std::memcmp(e.chain.data() + at, values, sizeof values) != 0) {
            std::memcpy(e.chain.data() + at, values, sizeof values);
            moved = true;
        }
        at += 7;
    }
    if (at != e.chain.size()) {
        e.chain.resize(at);
        moved = true;
    }
    e.chainRead = true;
    e.chainWrites = detail::transformWrites;
    WatchChain(object, e);
    return moved;
}

// Asks early for what an entry's frame reads outside the entry, most of it waits otherwise: the
// component's flags, the renderer's layer and order, a sprite's look stamp (its last member), the
// chain's mark counts. Inlined by force: a call that only prefetches counts as having no effect and
// is dropped.
[[gnu::always_inline]] inline void Prefetch(const Entry& e) {
    __builtin_prefetch(e.component);
    __builtin_prefetch(reinterpret_cast<const char*>(e.renderer) + sizeof(Renderer2D) / 2);
    if (e.sprite) __builtin_prefetch(reinterpret_cast<const char*>(e.sprite) + sizeof(SpriteRenderer) - 1);
    const std::uint32_t* m = e.markList();
    for (std::uint32_t i = 0; i < e.markCount && i < kNearMarks; ++i)
        __builtin_prefetch(detail::markCounts.data() + m[i]);
}

// Whether the sprite's look is what the slot drew: a look written since may still hold the same values
// (game code sets colours and sprites every frame).
bool SameLook(Slot& slot, const SpriteRenderer& renderer) {
    if (slot.look == renderer.lookStamp()) return true;
    const Sprite& sprite = renderer.sprite();
    const Made& m = slot.Of();
    if (!(m.color == renderer.color() && m.flipX == renderer.flipX() && m.flipY == renderer.flipY() &&
          m.sprite == sprite.name && m.size == sprite.size && m.pivot == sprite.pivot &&
          m.pixelsPerUnit == sprite.pixelsPerUnit))
        return false;
    slot.look = renderer.lookStamp();
    return true;
}

void SubmitSprite(const SpriteRenderer& renderer, Slot& slot, bool moved, const View& view,
                  const DrawKey& key, DrawList& list) {
    if (!slot.valid || moved || slot.art != detail::artVersion || !SameLook(slot, renderer)) {
        Made& m = slot.Of();
        DrawItem& item = m.draw.item;
        item.vertices.clear();
        item.indices.clear();
        item.texture.clear();
        item.text.reset();
        const Sprite& sprite = renderer.sprite();
        // Whether a name has an image changes only with the art.
        if (!slot.valid || slot.art != detail::artVersion || m.sprite != sprite.name)
            m.hasImage = sprite.HasImage();
        slot.drawn = detail::AppendSprite(item, renderer, view.frame, m.hasImage);
        slot.valid = true;
        slot.art = detail::artVersion;
        slot.look = renderer.lookStamp();
        m.sprite = sprite.name;
        m.size = sprite.size;
        m.pivot = sprite.pivot;
        m.pixelsPerUnit = sprite.pixelsPerUnit;
        m.color = renderer.color();
        m.flipX = renderer.flipX();
        m.flipY = renderer.flipY();
    }
    if (!slot.drawn) return;
    Label(slot, key, view.clip);
    detail::ShowKept(list, slot.made->draw.item, key);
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
    Input::EnsureInstalled();  // input applies its frame before the pointer is read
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
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < kAhead && i < s.entries.size(); ++i) Prefetch(s.entries[i]);
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        if (i + kAhead < s.entries.size()) Prefetch(s.entries[i + kAhead]);
        Entry& e = s.entries[i];
        if (e.component->IsDestroying() || !e.component->enabled()) continue;
        const Renderer2D* renderer = e.renderer;
        if (e.canvas) {
            CanvasView view(*e.canvas->rootCanvas());
            WorldDraw draw{
                &view,
                {e.canvas->sortKey().queue, renderer->sortingLayerIndex(), renderer->sortingOrder()},
                std::nullopt,
                PixelsPerUnit(view),
                &list};
            renderer->Draw(draw);
            continue;
        }
        if (s.views.empty()) continue;
        const int layer = renderer->sortingLayerIndex(), order = renderer->sortingOrder();
        if (e.more.size() + 1 < s.views.size()) e.more.resize(s.views.size() - 1);
        // Placement is read only for renderers whose items are kept.
        const bool watched = e.sprite || (e.first.made && e.first.made->draw.keeps);
        const bool chainMoved = watched && ChainMoved(*e.component->gameObject(), e);
        for (std::size_t k = 0; k < s.views.size(); ++k) {
            const View& view = s.views[k];
            Slot& slot = e.slot(k);
            const bool moved = chainMoved || slot.placement != view.placement;
            slot.placement = view.placement;
            const DrawKey key{DrawQueue::World, layer + static_cast<int>(k) * kCameraLayerStride, order};
            if (e.sprite) {
                SubmitSprite(*e.sprite, slot, moved, view, key, list);
                continue;
            }
            Label(slot, key, view.clip);
            detail::KeptDraw& kept = slot.Of().draw;
            kept.moved = moved;
            WorldDraw draw{&view.frame, key, view.clip, view.pixelsPerUnit, &list, &kept};
            renderer->Draw(draw);
        }
    }
}

}  // namespace engine
