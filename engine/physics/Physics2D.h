#pragma once
// The 2D physics service: one Box2D world, stepped once after every fixed update on game time (so it
// stops while the time scale is 0), with gravity and point queries. Contacts are gathered during the
// step and delivered after it (see Contact2D.h for the order).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);

    // One step of `seconds`, then the contact reports. The frame loop calls it; tests may too.
    static void Simulate(float seconds);

    // Colliders (triggers included) whose shape holds the point, nearest the camera first: smaller z,
    // then the one enabled last.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point);
    static Collider2D* OverlapPoint(Vec2 point);

    // Drops every body and pending report and restores the default gravity. For tests.
    static void Reset();
};

}  // namespace engine
