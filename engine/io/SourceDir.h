#pragma once

namespace engine {

// The checkout the binaries were built from: the default home of the assets and of the tools' data.
// Kept out of every other compile line so that two checkouts share the compiler cache.
const char* SourceDir();

}  // namespace engine
