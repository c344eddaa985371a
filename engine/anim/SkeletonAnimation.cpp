#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/SkeletonFigure.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/WorldRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SkeletonAnimation::Awake() {
    WorldRenderer::EnsureInstalled();
    WakeSkeleton();
}

void SkeletonAnimation::Draw(const WorldDraw& draw) const {
    const Skeleton* s = skeleton();
    if (!s) return;
    const Vec2 size = s->data().size;
    const Transform& t = transform();
    auto at = [&](float x, float y) { return draw.ToScreen(t.TransformPoint({x, y, 0})); };
    const Vec2 corners[4] = {at(-size.x / 2, 0), at(-size.x / 2, size.y), at(size.x / 2, size.y), at(size.x / 2, 0)};
    // Filled in place: the list keeps last frame's storage.
    DrawItem& item = draw.list->Add(draw.key);
    item.clip = draw.clip;
    SkeletonFigure::Append(item, *s, corners, Color::White());
}

void SkeletonGraphic::Awake() {
    RectTransform::Ensure(gameObject());   // a UI graphic lives in a rectangle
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
