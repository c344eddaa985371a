/*
 * Stateless helpers that move, layer and animate one scene object at a time. Position and depth
 * are kept apart: StepToward changes x and y and leaves z, SetDepth changes z and leaves x and y,
 * so an owner may call them in either order. Whatever is remembered between frames, such as the
 * target or the base order, is the caller's to hold.
 */
#include "game/map/MapWalkSteps.h"

#include <cmath>

#include "engine/scene2d/SpriteRenderer.h"

namespace game::mapwalk {
namespace {

// A skeleton wins over a sprite when the object has both; the result is null when it has neither.
engine::Renderer2D* RendererOf(const engine::GameObject& object) {
    if (auto* skeleton = object.GetComponent<engine::SkeletonAnimation>()) return skeleton;
    return object.GetComponent<engine::SpriteRenderer>();
}

}  // namespace

// From (0, 0) toward (3, 4) with maxStep 1 the object lands on (0.6, 0.8) and 16 is returned, the
// square of the 4 units left. Compare the result with a squared tolerance. The target's z is
// ignored.
float StepToward(engine::GameObject& object, engine::Vec3 target, float maxStep) {
    const engine::Vec3 at = object.transform().localPosition();
    const engine::Vec2 next =
        engine::MoveTowards(engine::Vec2{at.x, at.y}, engine::Vec2{target.x, target.y}, maxStep);
    object.transform().SetLocalPosition({next.x, next.y, at.z});
    const float dx = target.x - next.x, dy = target.y - next.y;
    return dx * dx + dy * dy;
}

void SetDepth(engine::GameObject& object, float z, int baseOrder) {
    const engine::Vec3 at = object.transform().localPosition();
    object.transform().SetLocalPosition({at.x, at.y, z});
    // Rounded rather than cut off, so float error in z does not shift the order: base 100 with z
    // 0.2 gives 98, and with z -0.2 gives 102.
    if (engine::Renderer2D* renderer = RendererOf(object))
        renderer->SetSortingOrder(baseOrder - static_cast<int>(std::lround(z * kOrdersPerUnit)));
}

int RendererOrder(const engine::GameObject& object) {
    const engine::Renderer2D* renderer = RendererOf(object);
    return renderer ? renderer->sortingOrder() : 0;
}

void Play(engine::SkeletonAnimation* animation, const std::string& name, bool loop) {
    if (!animation || name.empty()) return;
    if (engine::AnimationState* state = animation->state()) state->SetAnimation(0, name, loop);
}

void PutOnSkin(engine::SkeletonAnimation* animation, const std::string& skin) {
    if (!animation) return;
    animation->SetInitialSkin(skin);
    animation->Initialize(true);
}

}  // namespace game::mapwalk
