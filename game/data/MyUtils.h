#pragma once
// Small helpers: a file cache of downloaded pictures keyed by their address (the persistent folder's
// "CachedImages/"), text files in its "Data/", an MD5 text, the device language's two-letter code and
// the removal of an object's children. The log lines name files and sizes, never a file's content (it
// may hold player data) nor an address's query (it may carry a token). Static, main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/Texture2D.h"

namespace game {

class MyUtils {
public:
    // Standard MD5 of the text's UTF-8 bytes, 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view strToEncrypt);

    // Writes the picture as PNG under the file name (created with its folder); returns the path, or
    // "" when the name is not a plain file name or the write fails.
    static std::string SaveTextureToFile(const Texture2D& texture, std::string_view filename);
    // The cached picture, or none when the file is missing or does not decode.
    static std::optional<Texture2D> GetTextureFromFile(std::string_view filename);
    static void CacheImage(const Texture2D& texture, std::string_view url);
    static std::optional<Texture2D> LoadImageCache(std::string_view url);

    static std::string GetWriteableDirectory();
    static std::string GetFilePath(std::string_view fileName);
    // Writes the text (UTF-8), creating the folder; false when the name is not a plain file name or
    // the write fails.
    static bool SaveStringToFile(std::string_view data, std::string_view fileName);
    // The file's text, or none when it is missing.
    static std::optional<std::string> ReadStringFromFile(std::string_view fileName);

    // Lower-case code of the system language ("pt"); "en" for a language outside the table.
    static std::string GetLanguageCode();

    // Destroys every active object below parent (the parent stays), at the end of the frame.
    static void RemoveAllChildrenObject(engine::GameObject* parent);
    // The same for the active objects below parent that carry a T.
    template <class T>
    static void RemoveAllChildrenObject(engine::GameObject* parent) {
        if (!parent) return;
        for (engine::GameObject* child : ActiveDescendants(parent))
            if (child->GetComponent<T>()) engine::Destroy(child);
    }

private:
    static std::vector<engine::GameObject*> ActiveDescendants(engine::GameObject* parent);
};

}  // namespace game
