// The physics component types and their members by name, for templates and data binding.
#include "engine/physics/PhysicsTypes.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// "Dynamic", "Kinematic", "Static" or their numbers 0..2.
bool ReadBodyType(Rigidbody2D& rb, const Json& j, const FieldContext&) {
    // The matching index is cast straight to the enum, so the names must stay in enum order:
    // "Static" and 2 both give index 2. Matching is exact, so "static", 3 or 1.0 returns false and
    // leaves the body type as it was.
    static const char* kNames[] = {"Dynamic", "Kinematic", "Static"};
    for (int i = 0; i < 3; ++i)
        if ((j.is_string() && j.get<std::string>() == kNames[i]) ||
            (j.is_number_integer() && j.get<int>() == i)) {
            rb.SetBodyType(static_cast<RigidbodyType2D>(i));
            return true;
        }
    return false;
}

}  // namespace

void RegisterPhysicsTypes() {
    // Both the initializer at the end of this file and the PhysicsWorld2D constructor call this,
    // in whichever order they run; the flag makes the later call do nothing.
    static bool done = false;
    if (done) return;
    done = true;
    // Values go through the public getters and setters, so a bound write takes the same path as
    // one made from code.
    TypeRegistry::Register<Rigidbody2D>("Rigidbody2D")
        .Custom(
            "bodyType", MemberKind::Property,
            [](const Rigidbody2D& rb) {
                // Writes the name rather than the number, in a form ReadBodyType accepts back. The
                // enum value indexes the array, so the order matters here too.
                static const char* kNames[] = {"Dynamic", "Kinematic", "Static"};
                return Json(kNames[static_cast<int>(rb.bodyType())]);
            },
            ReadBodyType)
        .Property("simulated", &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated)
        .Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::SetVelocity)
        .Property("angularVelocity", &Rigidbody2D::angularVelocity, &Rigidbody2D::SetAngularVelocity)
        .Property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)
        .Property("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass)
        .Property("drag", &Rigidbody2D::drag, &Rigidbody2D::SetDrag)
        .Property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag)
        .Property("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::SetFreezeRotation);
    // Holds the members shared by the shapes. Registered as abstract, it serves as the base that
    // the three concrete colliders below name, so they list only their own shape members.
    TypeRegistry::RegisterAbstract<Collider2D>("Collider2D")
        .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger)
        .Property("offset", &Collider2D::offset, &Collider2D::SetOffset)
        .Property("friction", &Collider2D::friction, &Collider2D::SetFriction)
        .Property("bounciness", &Collider2D::bounciness, &Collider2D::SetBounciness);
    TypeRegistry::Register<BoxCollider2D>("BoxCollider2D")
        .Base<Collider2D>()
        .Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
    TypeRegistry::Register<CircleCollider2D>("CircleCollider2D")
        .Base<Collider2D>()
        .Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
    TypeRegistry::Register<PolygonCollider2D>("PolygonCollider2D")
        .Base<Collider2D>()
        .Property("points", &PolygonCollider2D::points, &PolygonCollider2D::SetPoints);
}

// Linking the physics module registers its types before main.
const bool kPhysicsTypesRegistered = (RegisterPhysicsTypes(), true);

}  // namespace engine
