#include "engine/anim/SkeletonAnimation.h"

#include <memory>

#include "engine/anim/SkeletonFigure.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/KeptDraw.h"
#include "engine/scene2d/WorldRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SkeletonAnimation::Awake() {
    WorldRenderer::EnsureInstalled();
    WakeSkeleton();
}

namespace {
// What the world renderer keeps of a figure it drew: the pose it was drawn in, and where on screen
// its corners were for which size, which hold while nothing moved (a pose that only changes with
// time, like a bob, is drawn again at the same corners).
struct KeptFigure final : detail::KeptDraw::Inputs {
    FigureInputs figure;
    Vec2 corners[4];
    Vec2 size;
    bool placed = false;
};
}  // namespace

void SkeletonAnimation::Draw(const WorldDraw& draw) const {
    const Skeleton* s = skeleton();
    if (!s) return;
    auto cornersAt = [&](Vec2 out[4]) {
        const Vec2 size = s->data().size;
        const Transform& t = transform();
        auto at = [&](float x, float y) { return draw.ToScreen(t.TransformPoint({x, y, 0})); };
        out[0] = at(-size.x / 2, 0);
        out[1] = at(-size.x / 2, size.y);
        out[2] = at(size.x / 2, size.y);
        out[3] = at(size.x / 2, 0);
    };
    Vec2 corners[4];
    if (!draw.kept) {
        cornersAt(corners);
        // Filled in place: the list keeps last frame's storage.
        DrawItem& item = draw.list->Add(draw.key);
        item.clip = draw.clip;
        SkeletonFigure::Append(item, *s, corners, Color::White());
        return;
    }
    detail::KeptDraw& kept = *draw.kept;
    kept.keeps = true;
    if (!kept.inputs) kept.inputs = std::make_unique<KeptFigure>();
    KeptFigure& figure = static_cast<KeptFigure&>(*kept.inputs);
    // Read every frame, so the inputs always describe this frame's pose.
    const bool samePose = SkeletonFigure::Read(figure.figure, *s, Color::White());
    if (kept.moved || !figure.placed || !(figure.size == s->data().size)) {
        cornersAt(figure.corners);
        figure.size = s->data().size;
        figure.placed = true;
    } else if (samePose) {
        detail::ShowKept(*draw.list, kept.item, draw.key);
        return;
    }
    SkeletonFigure::Fill(kept.item, figure.figure, *s, figure.corners);
    detail::ShowKept(*draw.list, kept.item, draw.key);
}

void SkeletonGraphic::Awake() {
    RectTransform::Ensure(gameObject());  // a UI graphic lives in a rectangle
    WakeSkeleton();
}

void SkeletonGraphic::PopulateMesh(GraphicMesh& mesh) const {
    const Skeleton* s = skeleton();
    const RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const Vec2 size = rt->size(), pivot = rt->pivot();
    const float l = -pivot.x * size.x, b = -pivot.y * size.y;
    const Vec2 corners[4] = {{l, b}, {l, b + size.y}, {l + size.x, b + size.y}, {l + size.x, b}};
    DrawItem item;
    SkeletonFigure::Append(item, *s, corners, color());
    mesh.vertices.insert(mesh.vertices.end(), item.vertices.begin(), item.vertices.end());
    const int base = static_cast<int>(mesh.vertices.size() - item.vertices.size());
    for (int i : item.indices) mesh.indices.push_back(base + i);
    mesh.texture = item.texture;
    mesh.text = std::move(item.text);
}

}  // namespace engine
