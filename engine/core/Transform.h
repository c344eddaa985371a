#pragma once
// Local placement of a GameObject relative to its parent: position, scale and rotation (Euler degrees;
// the 2D game turns about z). World values compose through the parent chain.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

namespace detail {
// Counts writes to any transform: a copy of world placements (the physics bodies) that saw the same
// count, and the same tree version, is still up to date.
inline std::uint64_t transformWrites = 0;
}  // namespace detail

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        ++detail::transformWrites;
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        ++detail::transformWrites;
    }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) {
        localEuler_ = e;
        ++detail::transformWrites;
    }

    Vec3 position() const;                  // world
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;                // world scale, product of the chain
    float worldRotationZ() const;           // degrees
    Vec3 TransformPoint(Vec3 local) const;  // local -> world
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Sets the local values that give this world placement under the current parent.
    void SetWorld(Vec3 position, Vec3 scale, float rotationZ);

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

private:
    GameObject* owner_;
    Vec3 localPosition_{};
    Vec3 localScale_ = Vec3::One();
    Vec3 localEuler_{};
};

}  // namespace engine
