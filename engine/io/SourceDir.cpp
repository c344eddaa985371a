/*
 * Returns the folder path that the build supplies as a macro.
 */
#include "engine/io/SourceDir.h"

namespace engine {

const char* SourceDir() { return CORVENNA_SOURCE_DIR; }

}  // namespace engine
