#pragma once
// File cache of downloaded pictures (social avatars, the update banner) in the app's persistent
// folder, and sprites made from image bytes. Static, main thread only. Errors reach the caller: a
// missing file or a failed write throws std::filesystem::filesystem_error.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

class IOUtils {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The persistent folder's "user_datas".
    static std::string USER_PROFILE_AVATAR();

    // Writes the bytes as the folder's file of that name (created or replaced), creating the folder.
    // The name must be a plain file name; one that reaches another folder is refused (throws).
    static void SaveCache(const std::string& folderPath, const std::string& fileName, const Bytes& bytes);
    static Bytes LoadCache(const std::string& filePath);
    static engine::Sprite LoadSpriteFromCache(const std::string& filePath);

    // A sprite covering the whole decoded picture (PNG or JPEG) with its pivot at the centre, named
    // after the bytes' digest so the same picture gives the same sprite and texture. Bytes that do
    // not decode give no sprite (an invalid one) and an error line.
    static engine::Sprite CreateSpriteFromBytes(const Bytes& bytes);

    // Deletes the folder's own files (not those of sub-folders) cached 4 days ago or earlier.
    static void ClearCacheFiles(const std::string& folderPath);
};

}  // namespace game
