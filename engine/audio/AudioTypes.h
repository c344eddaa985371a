#pragma once
// Registers AudioSource with the type registry (idempotent; also done before main when linked).
namespace engine {
void RegisterAudioTypes();
}
