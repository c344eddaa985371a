#pragma once
// Registers the 2D scene components (Camera, SpriteRenderer) with the type registry (idempotent; also
// done before main when this module is linked).
namespace engine {
void RegisterScene2DTypes();
}
