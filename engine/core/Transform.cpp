/*
 * Converts between local and world placement by walking the parent chain on every call; no world
 * value is stored, so a parent's move shows in the next read. Reads compose upward from the
 * object, while the setters undo the parent's placement and store only local values. Each write
 * advances the shared write count, but the object's change mark moves only when stored bits
 * differ.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The 2D game turns about z only; x and y angles are kept but do not enter the composition.
Vec3 RotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Scale 0 flattens an axis and cannot be undone, so that axis yields 0 instead of infinity or NaN.
float SafeDivide(float a, float b) { return b == 0 ? 0.f : a / b; }

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_ ? owner_->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Up the chain in a loop: the same steps, in the same order, as one call per parent.
    Vec3 v = local;
    for (const Transform* t = this; t; t = t->parent()) {
        const Vec3 scaled{v.x * t->localScale_.x, v.y * t->localScale_.y, v.z * t->localScale_.z};
        // Scale, then turn, then shift: local (1, 0) with scale 2, turn 90 and position (5, 0)
        // becomes (2, 0), (0, 2), then (5, 2).
        v = t->localPosition_ + RotateZ(scaled, t->localEuler_.z);
    }
    return v;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The chain is undone from the top down; a chain deeper than the list has its top done first.
    constexpr int kChain = 64;
    const Transform* chain[kChain];
    int n = 0;
    const Transform* t = this;
    for (; t && n < kChain; t = t->parent()) chain[n++] = t;
    // With 70 levels, the nearest 64 are listed and this call first undoes the upper 6.
    Vec3 v = t ? t->InverseTransformPoint(world) : world;
    while (n > 0) {
        const Transform& step = *chain[--n];
        const Vec3 unrotated = RotateZ(v - step.localPosition_, -step.localEuler_.z);
        v = {SafeDivide(unrotated.x, step.localScale_.x), SafeDivide(unrotated.y, step.localScale_.y),
             SafeDivide(unrotated.z, step.localScale_.z)};
    }
    return v;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    // The local position is already in the parent's space, so the object's own scale and turn play
    // no part.
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    const Vec3 local = p ? p->InverseTransformPoint(world) : world;
    // The comparison is bitwise, so going from 0 to -0 counts as a change.
    if (std::memcmp(&local, &localPosition_, sizeof local) != 0) Touch();
    localPosition_ = local;
    ++detail::transformWrites;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent())
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

float Transform::worldRotationZ() const {
    float z = localEuler_.z;
    for (const Transform* p = parent(); p; p = p->parent()) z += p->localEuler_.z;
    return z;
}

void Transform::SetWorld(Vec3 position, Vec3 scale, float rotationZ) {
    SetPosition(position);
    const Vec3 scaleBefore = localScale_;
    const float turnBefore = localEuler_.z;
    const Transform* p = parent();
    const Vec3 parentScale = p ? p->lossyScale() : Vec3::One();
    localScale_ = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                   SafeDivide(scale.z, parentScale.z)};
    // Under a parent turned 30, a wanted 90 is stored as 60; the x and y angles stay as they were.
    localEuler_.z = rotationZ - (p ? p->worldRotationZ() : 0.f);
    ++detail::transformWrites;
    if (std::memcmp(&scaleBefore, &localScale_, sizeof scaleBefore) != 0 ||
        std::memcmp(&turnBefore, &localEuler_.z, sizeof turnBefore) != 0)
        Touch();
}

}  // namespace engine
