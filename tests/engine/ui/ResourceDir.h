/*
 * Points the engine's global resource root at a private folder while the object lives.
 * Construction switches the root and drops the template, look and image caches; destruction
 * switches back, drops them again and deletes the folder.
 */
#pragma once
// A temporary resources folder for tests that load templates or look tables; restored afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/SpriteImages.h"
#include "engine/render/SpriteLooks.h"
#include "engine/templates/Template.h"

namespace uitest {

class ResourceDir {
public:
    // The process id keeps test programs running side by side apart. The old root is read before
    // the body replaces it.
    explicit ResourceDir(const std::string& tag)
        : root_(std::filesystem::temp_directory_path() / ("h-ui-" + tag + "-" + std::to_string(::getpid()))),
          previous_(engine::Resources::Root()) {
        std::filesystem::create_directories(root_);
        engine::Resources::SetRoot(root_.string());
        Forget();
    }
    ~ResourceDir() {
        engine::Resources::SetRoot(previous_);
        Forget();
        std::filesystem::remove_all(root_);
    }
    // A copy would restore the root and delete the folder a second time.
    ResourceDir(const ResourceDir&) = delete;
    ResourceDir& operator=(const ResourceDir&) = delete;

    void Write(const std::string& resourcePath, const engine::Json& j) const {
        const auto file = root_ / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << j.dump(2);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    static void Forget() {
        engine::Templates::ClearCache();
        engine::SpriteLooks::Reset();
        engine::SpriteImages::ClearCache();
    }
    std::filesystem::path root_;
    std::string previous_;
};

}  // namespace uitest
