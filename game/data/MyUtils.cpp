/*
 * Keeps pictures and texts as files in two folders under the persistent data path, and offers
 * small language and scene helpers. A picture's address is hashed to a file name, so saving and
 * loading reach the same file without an index. The functions that read or write a file first
 * check its name, and report failure through an empty or false result instead of throwing one of
 * their own. Removing children is done in two steps, first listing the active descendants and then
 * destroying them.
 */
#include "game/data/MyUtils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Crypto.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"

namespace game {

namespace {

constexpr const char* kCategory = "data";

// Accepts a single path component, so joining it to a folder cannot lead out of that folder:
// "a.png" passes, while "", "..", "x/y" and "x\y" do not.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

// The platform's system languages in its order, with their codes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kLanguageCodes{{
    {"Afrikaans", "AF"},  {"Arabic", "AR"},     {"Basque", "EU"},    {"Belarusian", "BY"},
    {"Bulgarian", "BG"},  {"Catalan", "CA"},    {"Chinese", "ZH"},   {"Czech", "CS"},
    {"Danish", "DA"},     {"Dutch", "NL"},      {"English", "EN"},   {"Estonian", "ET"},
    {"Faroese", "FO"},    {"Finnish", "FI"},    {"French", "FR"},    {"German", "DE"},
    {"Greek", "EL"},      {"Hebrew", "IW"},     {"Hungarian", "HU"}, {"Icelandic", "IS"},
    {"Indonesian", "IN"}, {"Italian", "IT"},    {"Japanese", "JA"},  {"Korean", "KO"},
    {"Latvian", "LV"},    {"Lithuanian", "LT"}, {"Norwegian", "NO"}, {"Polish", "PL"},
    {"Portuguese", "PT"}, {"Romanian", "RO"},   {"Russian", "RU"},   {"SerboCroatian", "SH"},
    {"Slovak", "SK"},     {"Slovenian", "SL"},  {"Spanish", "ES"},   {"Swedish", "SV"},
    {"Thai", "TH"},       {"Turkish", "TR"},    {"Ukrainian", "UK"}, {"Vietnamese", "VI"},
}};

std::string CacheFolder() { return engine::Files::PersistentDataPath() + "/CachedImages/"; }

// An address fit for the log: without its query or fragment.
std::string LoggableUrl(std::string_view url) {
    // A mark that is absent is found at npos, the largest value, so min picks whichever comes
    // first: "h/a?b#c" gives "h/a", and an address with neither mark is kept whole.
    return std::string(url.substr(0, std::min(url.find('?'), url.find('#'))));
}

// Changes ASCII letters only and ignores the locale; other bytes, including those of UTF-8
// sequences, pass through.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::string MyUtils::Md5Sum(std::string_view strToEncrypt) { return engine::crypto::Md5Hex(strToEncrypt); }

std::string MyUtils::SaveTextureToFile(const Texture2D& texture, std::string_view filename) {
    const std::string path = CacheFolder() + std::string(filename);
    if (!IsPlainFileName(filename)) {
        engine::Log::Error(kCategory, "Save image to file refused: not a plain file name");
        return {};
    }
    const Texture2D::Bytes png = texture.EncodeToPNG();
    engine::Files::CreateDirectory(CacheFolder());
    // A view of the encoded bytes without a copy, so png has to stay alive until the write is
    // done.
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    // An empty encoding counts as a failure, so no zero-length picture is written.
    if (png.empty() || !engine::Files::WriteText(path, bytes)) {
        engine::Log::Error(kCategory, "Save image to file failed: " + path);
        return {};
    }
    engine::Log::Info(kCategory, "Save image to file: " + path);
    return path;
}

std::optional<Texture2D> MyUtils::GetTextureFromFile(std::string_view filename) {
    const std::string path = CacheFolder() + std::string(filename);
    std::optional<std::vector<std::uint8_t>> bytes;
    // A refused name leaves bytes empty and then takes the same path as a missing file.
    if (IsPlainFileName(filename)) bytes = engine::Files::ReadBytes(path);
    if (!bytes) {
        engine::Log::Info(kCategory, "Get image from file: " + path);
        return std::nullopt;
    }
    // The 1 by 1 size is only a starting point for LoadImage; if decoding fails, this texture is
    // dropped and the caller gets none.
    Texture2D texture(1, 1);
    if (!texture.LoadImage(*bytes)) return std::nullopt;
    return texture;
}

void MyUtils::CacheImage(const Texture2D& texture, std::string_view url) {
    // The hash covers the full address, query included, so two addresses that differ only in their
    // query get separate files. Its hexadecimal digits always pass the file name check. A failed
    // save is not returned to the caller: it shows as an empty path in the log.
    const std::string path = SaveTextureToFile(texture, Md5Sum(url));
    engine::Log::Info(kCategory, "Cache image from: " + LoggableUrl(url) + " To file: " + path);
}

std::optional<Texture2D> MyUtils::LoadImageCache(std::string_view url) {
    // Must hash the same full address as CacheImage, or the stored picture would not be found.
    const std::string file = Md5Sum(url);
    engine::Log::Info(kCategory,
                      "Load image cache: " + LoggableUrl(url) + " from file: " + CacheFolder() + file);
    return GetTextureFromFile(file);
}

std::string MyUtils::GetWriteableDirectory() { return engine::Files::PersistentDataPath() + "/Data/"; }

// Joins without checking the name; the save and read functions below do that themselves before
// touching the file.
std::string MyUtils::GetFilePath(std::string_view fileName) {
    return GetWriteableDirectory() + std::string(fileName);
}

bool MyUtils::SaveStringToFile(std::string_view data, std::string_view fileName) {
    const std::string path = GetFilePath(fileName);
    engine::Log::Info(kCategory, "Save string to file: " + path);
    engine::Log::Info(kCategory, "Data: " + std::to_string(data.size()) + " bytes");
    if (!IsPlainFileName(fileName)) {
        engine::Log::Error(kCategory, "Save string to file refused: not a plain file name");
        return false;
    }
    // The folder is made before each write, since it may not exist yet on a first run.
    engine::Files::CreateDirectory(GetWriteableDirectory());
    if (!engine::Files::WriteText(path, data)) {
        engine::Log::Error(kCategory, "Save string to file failed: " + path);
        return false;
    }
    return true;
}

std::optional<std::string> MyUtils::ReadStringFromFile(std::string_view fileName) {
    const std::string path = GetFilePath(fileName);
    engine::Log::Info(kCategory, "Read string from file: " + path);
    std::optional<std::string> text;
    if (IsPlainFileName(fileName)) text = engine::Files::ReadText(path);
    if (!text) {
        // Nothing follows the label when no text was read, whereas an existing empty file logs "0
        // bytes" and returns an empty text.
        engine::Log::Info(kCategory, "Data: ");
        return std::nullopt;
    }
    engine::Log::Info(kCategory, "Data: " + std::to_string(text->size()) + " bytes");
    return text;
}

std::string MyUtils::GetLanguageCode() {
    const std::string language = engine::Device::SystemLanguage();
    // The match is exact and case-sensitive: "Portuguese" finds "PT" and returns "pt", while
    // "portuguese" would fall through to "en".
    for (const auto& [name, code] : kLanguageCodes)
        if (name == language) return Lower(code);
    return "en";
}

// Walks the tree with its own stack instead of recursion, and parent must not be null. An object
// is listed before its own descendants: with children A and B, and A1 under A, the result is A, B,
// A1.
std::vector<engine::GameObject*> MyUtils::ActiveDescendants(engine::GameObject* parent) {
    std::vector<engine::GameObject*> out;
    std::vector<engine::GameObject*> pending{parent};
    while (!pending.empty()) {
        engine::GameObject* node = pending.back();
        pending.pop_back();
        for (int i = 0; i < node->childCount(); ++i) {
            engine::GameObject* child = node->GetChild(i);
            // Skipping an inactive child also skips its whole subtree, as nothing below it can be
            // active in the hierarchy.
            if (!child->activeInHierarchy()) continue;
            out.push_back(child);
            pending.push_back(child);
        }
    }
    return out;
}

void MyUtils::RemoveAllChildrenObject(engine::GameObject* parent) {
    if (!parent) return;
    // The list is complete before the first Destroy, so the walk never runs over a hierarchy that
    // is being changed. Inactive children are not in it and are destroyed only if an ancestor in
    // the list is.
    for (engine::GameObject* child : ActiveDescendants(parent)) engine::Destroy(child);
}

}  // namespace game
