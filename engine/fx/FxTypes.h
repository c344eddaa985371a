#pragma once
// Registers the particle, line and trail components with the type registry (idempotent; also done
// before main when this module is linked).
namespace engine {
void RegisterFxTypes();
}
