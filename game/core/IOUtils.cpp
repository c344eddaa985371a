/*
 * Keeps downloaded-style byte data as files in a folder, reads it back and turns it into sprites.
 * Loading a sprite goes through LoadCache and then CreateSpriteFromBytes, which registers the
 * picture under a name made from its content. Failed reads and writes throw filesystem_error,
 * while bytes that cannot be registered as a picture give an empty sprite, so callers have both
 * outcomes to handle.
 */
#include "game/core/IOUtils.h"

#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteImages.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// Refuses separators of both styles along with "." and "..", so that the combined path stays
// directly inside the folder: "a.png" passes, "../a.png" does not.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

}  // namespace

std::string IOUtils::USER_PROFILE_AVATAR() {
    return engine::Files::Combine(engine::Files::PersistentDataPath(), "user_datas");
}

void IOUtils::SaveCache(const std::string& folderPath, const std::string& fileName, const Bytes& bytes) {
    const std::string path = engine::Files::Combine(folderPath, fileName);
    // Checked before the folder is created, so a refused name leaves nothing behind on disk.
    if (!IsPlainFileName(fileName))
        throw fs::filesystem_error("cache file name is not a plain name", path,
                                   std::make_error_code(std::errc::invalid_argument));
    if (!engine::Files::DirectoryExists(folderPath)) engine::Files::CreateDirectory(folderPath);
    // Built with an explicit length, so zero bytes within the data do not cut it short.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::Files::WriteText(path, text))
        throw fs::filesystem_error("cannot write cache file", path,
                                   std::make_error_code(std::errc::io_error));
}

IOUtils::Bytes IOUtils::LoadCache(const std::string& filePath) {
    auto bytes = engine::Files::ReadBytes(filePath);
    if (!bytes)
        throw fs::filesystem_error("cannot read cache file", filePath,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    return *bytes;
}

engine::Sprite IOUtils::LoadSpriteFromCache(const std::string& filePath) {
    return CreateSpriteFromBytes(LoadCache(filePath));
}

engine::Sprite IOUtils::CreateSpriteFromBytes(const Bytes& bytes) {
    // Named by the digest, so asking again for the same picture reuses its texture.
    const std::string name = "#Cache/" + engine::crypto::Hex(engine::crypto::Md5(bytes));
    // A default sprite, with an empty name, marks bytes that could not be added as an image.
    if (!engine::SpriteImages::AddFromBytes(name, bytes)) return {};
    const engine::SpriteImage* image = engine::SpriteImages::Find(name);
    engine::Sprite sprite;
    sprite.name = name;
    sprite.size = {static_cast<float>(image->width), static_cast<float>(image->height)};
    sprite.pivot = {0.5f, 0.5f};
    return sprite;
}

// Deletes regular files directly in the folder once they are four days old or more; subfolders and
// their contents stay. A folder that does not exist is simply left at that.
void IOUtils::ClearCacheFiles(const std::string& folderPath) {
    std::error_code ec;
    if (!fs::is_directory(folderPath, ec)) return;
    // Cache files are written whole and never touched again, so their last write is their creation.
    const auto now = fs::file_time_type::clock::now();
    // Counted in fractional days of 86400 seconds, so a file 3.9 days old is kept and not rounded
    // up to four.
    const auto maxAge = std::chrono::duration<double, std::ratio<86400>>(4.0);
    for (const auto& entry : fs::directory_iterator(folderPath)) {
        if (!entry.is_regular_file()) continue;
        const auto age = std::chrono::duration<double, std::ratio<86400>>(now - entry.last_write_time());
        if (age >= maxAge) fs::remove(entry.path());
    }
}

}  // namespace game
