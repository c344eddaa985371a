/*
 * Turns a decoration's renderer or skeleton on when the camera's trigger enters its own and off
 * when it leaves, ignoring other colliders; until the first such event the component stays as it
 * was set up.
 */
#include "game/map/ItemControlPerformance.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/map/MapWalkSteps.h"

namespace game {
namespace {

// Accepts null, so the handlers can pass on what they are given unchecked.
bool IsCamera(const engine::Collider2D* other) { return other && other->CompareTag(kMainCameraTag); }

}  // namespace

void ItemControlPerformance::Awake() {
    // A renderer bound by the template wins; the lookup on the own object only fills a gap.
    if (!sprRender) sprRender = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void ItemControlPerformance::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsCamera(other))
        if (engine::SpriteRenderer* r = sprRender.Get()) r->SetEnabled(true);
}

void ItemControlPerformance::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsCamera(other))
        if (engine::SpriteRenderer* r = sprRender.Get()) r->SetEnabled(false);
}

void ItemSpinePerformance::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::SkeletonAnimation* skeleton = _animation.Get();
    if (!skeleton || !IsCamera(other)) return;
    skeleton->SetEnabled(true);
    // Asked for on each entry, with the name and loop flag from the template, so leaving the view
    // needs only the switch.
    mapwalk::Play(skeleton, animName, loop);
}

void ItemSpinePerformance::OnTriggerExit2D(engine::Collider2D* other) {
    if (engine::SkeletonAnimation* skeleton = _animation.Get(); skeleton && IsCamera(other))
        skeleton->SetEnabled(false);
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ItemControlPerformance>("ItemControlPerformance")
        .Field("sprRender", &ItemControlPerformance::sprRender);
    engine::TypeRegistry::Register<ItemSpinePerformance>("ItemSpinePerformance")
        .Field("_animation", &ItemSpinePerformance::_animation)
        .Field("animName", &ItemSpinePerformance::animName)
        .Field("loop", &ItemSpinePerformance::loop);
    return true;
}();
}  // namespace

}  // namespace game
