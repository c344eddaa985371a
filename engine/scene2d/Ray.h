#pragma once
// A ray from a camera and the plane it may land on (for dragging things across a floor). Values.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal{0, 0, -1};  // unit length
    float distance = 0;     // from the origin along the normal: points p with dot(normal, p) + distance == 0

    // The plane through `point` facing `normal`.
    static Plane Through(Vec3 normal, Vec3 point) {
        return {normal, -(normal.x * point.x + normal.y * point.y + normal.z * point.z)};
    }
    // True with the distance along the ray when it hits the plane in front of its origin.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along =
            normal.x * ray.direction.x + normal.y * ray.direction.y + normal.z * ray.direction.z;
        const float at =
            normal.x * ray.origin.x + normal.y * ray.origin.y + normal.z * ray.origin.z + distance;
        if (std::abs(along) < 1e-8f) {
            enter = 0;
            return false;
        }
        enter = -at / along;
        return enter >= 0;
    }
};

}  // namespace engine
