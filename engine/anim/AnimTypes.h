#pragma once
// Registers the clip and skeleton components with the type registry, so templates can author them
// (idempotent; also done before main when this module is linked).
namespace engine {
void RegisterAnimTypes();
}
