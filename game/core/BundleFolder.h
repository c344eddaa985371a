#pragma once
// Where downloaded bundles unpack: a folder of their own inside the persistent folder, so that no
// archive can write over the save's own files beside it.
#include <string>

#include "engine/io/Files.h"

namespace game {

inline std::string BundleFolder() {
    return engine::Files::Combine(engine::Files::PersistentDataPath(), "Bundles");
}

}  // namespace game
