/*
 * Turns a font name and size into an open face, and measures text with it. A request goes from
 * name to file name through the map, then to a face keyed by file and clamped size, opened over
 * file bytes held in memory. Measuring sits on top: it looks in its own table first and asks for a
 * face only on a miss. All of it shares one State, with no locking. Shutdown empties the caches,
 * and a later Get starts the library again.
 */
#include "engine/render/Fonts.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/FontLibrary.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Render";

// Text is measured again each time it is laid out or drawn; the answer only changes with the faces.
struct MeasureKey {
    std::string font;
    int size;
    std::string text;
};
struct MeasureLookup {
    std::string_view font;
    int size;
    std::string_view text;
};
// Transparent, so a find with a MeasureLookup compares views and builds no strings. Keys and
// lookups must order alike: font, then size, then text.
struct MeasureLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        if (const int c = std::string_view(a.font).compare(std::string_view(b.font)); c != 0) return c < 0;
        if (a.size != b.size) return a.size < b.size;
        return std::string_view(a.text) < std::string_view(b.text);
    }
};
// Countdowns measure a new text every second; past this many the answers start over.
constexpr std::size_t kMaxMeasured = 8192;

struct State {
    bool ttfReady = false;
    bool ttfMissing = false;  // reported once
    bool mapLoaded = false;
    std::map<std::string, std::string, std::less<>> files;   // font name -> file name
    std::map<std::pair<std::string, int>, TTF_Font*> faces;  // (file, size) -> face
    // Each file read whole once and shared by its faces: the library reads a face from memory instead
    // of in hundreds of small reads of the file. Kept while any face may read it.
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> bytes;  // file -> its content
    std::map<MeasureKey, Vec2, MeasureLess> measured;
};

State& S() {
    static State s;
    return s;
}

// Keeps a configured name inside kFolder: "a.ttf" passes, while "sub/a.ttf" and "../a.ttf" are
// refused.
bool SafeFileName(std::string_view f) {
    return !f.empty() && f.find('/') == std::string_view::npos && f.find("..") == std::string_view::npos;
}

void LoadMap() {
    State& s = S();
    if (s.mapLoaded) return;
    s.mapLoaded = true;
    s.files = {{"FontUpgrade", "DejaVuSans-Bold.ttf"},
               {"FontUpgradeMedium", "DejaVuSans.ttf"},
               {"ARIAL", "DejaVuSans.ttf"},
               {"Bold", "DejaVuSans-Bold.ttf"},
               {"Mono", "DejaVuSansMono.ttf"}};
    // Entries from the resource are laid over the built-in ones, replacing those with the same
    // name; a value that is not a string or is refused leaves the built-in entry standing.
    if (auto json = Resources::LoadJson("Engine/Fonts"); json && json->is_object()) {
        for (auto it = json->begin(); it != json->end(); ++it)
            if (it.value().is_string() && SafeFileName(it.value().get<std::string>()))
                s.files[it.key()] = it.value().get<std::string>();
    }
}

std::string FileFor(std::string_view name) {
    LoadMap();
    const auto& files = S().files;
    auto it = files.find(name);
    return it != files.end() ? it->second : Fonts::kDefaultFile;
}

TTF_Font* Open(const std::string& file, int size) {
    State& s = S();
    // Keyed by file, not font name: "ARIAL" and "FontUpgradeMedium" at size 20 share one face.
    auto key = std::make_pair(file, size);
    if (auto it = s.faces.find(key); it != s.faces.end()) return it->second;
    const std::string path = std::string(Fonts::kFolder) + file;
    auto kept = s.bytes.find(file);
    if (kept == s.bytes.end()) {
        std::optional<std::vector<std::uint8_t>> read = Files::ReadBytes(path);
        // A failed or empty read is not kept, so the next Open of this file reads again.
        if (read && !read->empty()) kept = s.bytes.emplace(file, std::move(*read)).first;
    }
    TTF_Font* face = nullptr;
    if (kept != s.bytes.end())
        if (SDL_RWops* source =
                SDL_RWFromConstMem(kept->second.data(), static_cast<int>(kept->second.size())))
            face = FontLib().OpenFontRW(source, 1, size);
    if (!face) {
        ENGINE_LOG_WARNING(kCategory, "Cannot open font {}: {}", path,
                           kept == s.bytes.end() ? "cannot read the file" : SDL_GetError());
        // Falls back one level at most: the default file failing ends in null.
        if (file != Fonts::kDefaultFile) return Open(Fonts::kDefaultFile, size);
        return nullptr;
    }
    s.faces[key] = face;
    return face;
}

}  // namespace

TTF_Font* Fonts::Get(std::string_view name, int size) {
    State& s = S();
    if (!s.ttfReady) {
        if (!FontLib().ok) {
            if (!s.ttfMissing) ENGINE_LOG_ERROR(kCategory, "no font library; text is not drawn");
            s.ttfMissing = true;
            return nullptr;
        }
        if (FontLib().Init() != 0) {
            ENGINE_LOG_ERROR(kCategory, "SDL_ttf failed to start: {}", SDL_GetError());
            return nullptr;
        }
        s.ttfReady = true;
        // State was constructed before this registration, so at exit Shutdown runs before State is
        // destroyed.
        std::atexit(&Fonts::Shutdown);  // faces live for the process; closed at exit, not leaked
    }
    size = size < 1 ? 1 : (size > 500 ? 500 : size);
    return Open(FileFor(name), size);
}

namespace {

Vec2 MeasureWithFace(std::string_view name, int size, std::string_view utf8) {
    TTF_Font* face = Fonts::Get(name, size);
    // Without a face the size is estimated at half the font size per byte, not per character: 10
    // bytes at size 20 give 100 x 20.
    if (!face) return {static_cast<float>(utf8.size()) * size * 0.5f, static_cast<float>(size)};
    if (utf8.empty()) return {0, static_cast<float>(FontLib().FontHeight(face))};
    int w = 0, h = 0;
    // A view need not end in a null, which the C call needs, hence the copy.
    const std::string text(utf8);
    if (FontLib().SizeUTF8(face, text.c_str(), &w, &h) != 0)
        return {0, static_cast<float>(FontLib().FontHeight(face))};
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

Vec2 Fonts::Measure(std::string_view name, int size, std::string_view utf8) {
    State& s = S();
    if (auto it = s.measured.find(MeasureLookup{name, size, utf8}); it != s.measured.end()) return it->second;
    const Vec2 measured = MeasureWithFace(name, size, utf8);
    // Clearing before the insert keeps the table at 8192 entries or fewer; the result is already
    // in a local, so it survives.
    if (s.measured.size() >= kMaxMeasured) s.measured.clear();
    s.measured.emplace(MeasureKey{std::string(name), size, std::string(utf8)}, measured);
    return measured;
}

float Fonts::LineHeight(std::string_view name, int size) {
    TTF_Font* face = Get(name, size);
    // Uses the face's line spacing, which can differ from the glyph height that Measure reports.
    return face ? static_cast<float>(FontLib().FontLineSkip(face)) : static_cast<float>(size);
}

void Fonts::Shutdown() {
    State& s = S();
    // Order matters: faces still read from the kept bytes, so they close before the bytes go, and
    // the library quits last.
    for (auto& [key, face] : s.faces) FontLib().CloseFont(face);
    s.faces.clear();
    s.bytes.clear();
    s.measured.clear();
    if (s.ttfReady) FontLib().Quit();
    s.ttfReady = false;
    // Makes the next lookup rebuild the name map from the resource.
    s.mapLoaded = false;
}

}  // namespace engine
