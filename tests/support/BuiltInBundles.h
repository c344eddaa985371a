#pragma once
// Tests that enter hospitals 4 to 7 need those hospitals' content bundles unpacked in the persistent
// folder's bundle folder, as the download queue leaves them once it has fetched them from the built-in
// content. This unpacks them once per test program into a folder of its own and points the persistent folder
// there.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "game/startup/BundleLinks.h"

namespace testsupport {

inline void UseBuiltInHospitalBundles() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvenna-bundles-XXXXXX").string();
        std::string made = mkdtemp(pattern.data()) ? pattern : std::string();
        for (int h = 4; h <= 7; ++h)
            engine::ExtractZip(
                game::BundleLinks::ContentFolder() + "/Bundles/hos" + std::to_string(h) + ".zip",
                made + "/Bundles");
        static const std::string removed = made;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removed, ec);
        });
        return made;
    }();
    engine::Files::SetPersistentDataPath(folder);
}

}  // namespace testsupport
