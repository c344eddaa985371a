#pragma once
// Registers the 2D physics components with the type registry, so templates can name them (idempotent;
// also done before main when this module is linked).
namespace engine {
void RegisterPhysicsTypes();
}
