#pragma once
// What a component hears from 2D physics and from pointer hits on colliders. A component opts in by also
// deriving from ContactListener2D or PointerListener2D; only enabled components of active objects hear.
//
// Contacts are delivered after each physics step, never from inside it, in this order: collision exits and
// enters in the order the step produced them, then trigger exits, then trigger enters. For one pair, the
// collider created first hears first. A collider hears on its own object and, when its rigid body sits on
// another object (a child collider), on that object too. `other` (or Collision2D::collider) is null when
// the other side was destroyed before the report went out.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // points from the other collider towards this one
};

struct Collision2D {
    Collider2D* collider = nullptr;        // the other side
    Collider2D* otherCollider = nullptr;   // this side
    Rigidbody2D* rigidbody = nullptr;      // the other side's body, when it has one
    GameObject* gameObject = nullptr;      // the other side's body object, else its collider's object
    Vec2 relativeVelocity;                 // other minus this, at the start of the contact
    std::vector<ContactPoint2D> contacts;  // empty on exit
};

class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
};

// Pointer reports on the collider's own object, dispatched by ColliderPointer before Update.
class PointerListener2D {
public:
    virtual ~PointerListener2D() = default;
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}        // every frame after the press while it is held
    virtual void OnMouseUp() {}          // the release of a press that began here, wherever it ends
    virtual void OnMouseUpAsButton() {}  // the same, when it ends over this collider
};

}  // namespace engine
