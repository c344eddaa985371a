#pragma once
// Local placement of a GameObject relative to its parent: position, scale and rotation (Euler degrees;
// the 2D game turns about z). World values compose through the parent chain.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

namespace detail {
// Counts writes to any transform: a copy of world placements (the physics bodies) that saw the same
// count, and the same tree version, is still up to date.
inline std::uint64_t transformWrites = 0;
// Change marks: a reader of many objects (the UI's drawing, kept sprites) gives each object it reads a
// mark of its own, and every write to the object's placement or drawn state moves that mark's count.
// A reader that finds an object's count unchanged knows that nothing it reads there through a setter
// was written. Mark 0 is "none"; its count moves too, so a write needs no test. Never destroyed: an
// object going at exit still hands its mark back.
inline std::vector<std::uint64_t>& markCounts = *new std::vector<std::uint64_t>(1);
inline std::vector<std::uint32_t>& freeMarks = *new std::vector<std::uint32_t>;
}  // namespace detail

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;  // a mark has one owner
    Transform& operator=(const Transform&) = delete;
    ~Transform() {
        if (mark_ != 0) detail::freeMarks.push_back(mark_);
    }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        if (std::memcmp(&localPosition_, &p, sizeof p) != 0) Touch();
        localPosition_ = p;
        ++detail::transformWrites;
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (std::memcmp(&localScale_, &s, sizeof s) != 0) Touch();
        localScale_ = s;
        ++detail::transformWrites;
    }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) {
        if (std::memcmp(&localEuler_, &e, sizeof e) != 0) Touch();
        localEuler_ = e;
        ++detail::transformWrites;
    }

    Vec3 position() const;  // world
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;                // world scale, product of the chain
    float worldRotationZ() const;           // degrees
    Vec3 TransformPoint(Vec3 local) const;  // local -> world
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Sets the local values that give this world placement under the current parent.
    void SetWorld(Vec3 position, Vec3 scale, float rotationZ);

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    // The object's change mark (see detail::markCounts), given on first asking, and moving it for a
    // change of something else on the object that a mark's reader draws. Writing an equal placement
    // does not move it.
    std::uint32_t Mark() {
        if (mark_ == 0) {
            if (detail::freeMarks.empty()) {
                detail::markCounts.push_back(0);
                mark_ = static_cast<std::uint32_t>(detail::markCounts.size() - 1);
            } else {
                mark_ = detail::freeMarks.back();
                detail::freeMarks.pop_back();
            }
        }
        return mark_;
    }
    void Touch() const { ++detail::markCounts[mark_]; }

private:
    GameObject* owner_;
    Vec3 localPosition_{};
    Vec3 localScale_ = Vec3::One();
    Vec3 localEuler_{};
    std::uint32_t mark_ = 0;
};

}  // namespace engine
