#pragma once
// Steps shared by the map's scripted walkers and cars: a move-towards step on the local plane, the depth
// of a step (its local z, and the drawing order that follows from it) and a looping skeleton clip. Used
// from the owners' per-frame updates on game time.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game::mapwalk {

// Draw order per unit of depth: a figure 0.2 nearer draws two orders in front.
inline constexpr float kOrdersPerUnit = 10.f;

// Moves the object's local x and y toward the target's by at most maxStep, landing on it when it is
// that close; z stays the depth's. Returns the squared distance left.
float StepToward(engine::GameObject& object, engine::Vec3 target, float maxStep);
// Sets the local z and, for a renderer on the object, its order: baseOrder minus the scaled depth, so
// smaller z draws in front.
void SetDepth(engine::GameObject& object, float z, int baseOrder);
// The order a renderer on the object has now (0 without one).
int RendererOrder(const engine::GameObject& object);
// Plays a clip on track 0 of the object's skeleton, when it has one and the name is not empty.
void Play(engine::SkeletonAnimation* animation, const std::string& name, bool loop = true);
// Puts on a skin and rebuilds the skeleton so it shows.
void PutOnSkin(engine::SkeletonAnimation* animation, const std::string& skin);

}  // namespace game::mapwalk
