#pragma once
// Engine-internal: changes whenever what a sprite name looks like may have changed (images decoded
// from bytes or forgotten, the looks table reset), so geometry kept from an earlier frame knows when
// it may no longer be trusted.
#include <cstdint>

namespace engine::detail {

inline std::uint64_t artVersion = 1;

inline void ArtChanged() { ++artVersion; }

}  // namespace engine::detail
