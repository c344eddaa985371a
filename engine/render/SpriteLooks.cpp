/*
 * Turns a sprite name into a placeholder look: shape, colour, label and perhaps a size. A lookup
 * first makes sure the override table has been read, then answers from the looks kept by name; on
 * a miss it derives a look from the last path segment and lays the matching override over it. The
 * table and the kept looks share one static state without a lock, so callers must stay on one
 * thread. Kept looks already include their overrides, so a change to the table must drop them too.
 */
#include "engine/render/SpriteLooks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/io/Files.h"
#include "engine/render/ArtVersion.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

constexpr const char* kResource = "Engine/SpriteLooks";

// One table entry. An absent field leaves the derived value in place, so an entry may change the
// colour alone.
struct Override {
    std::optional<Color> color;
    std::optional<SpriteShape> shape;
    std::optional<std::string> label;
    std::optional<Vec2> size;
};

struct State {
    bool loaded = false;
    // The transparent less<> lets a string_view be looked up without building a std::string first.
    std::map<std::string, Override, std::less<>> table;
    std::map<std::string, SpriteLook, std::less<>> looks;  // by sprite name, as For gave them
};

State& S() {
    static State s;
    return s;
}

// Accepts only an array of exactly two numbers; with any other form the entry simply carries no
// size.
std::optional<Vec2> ReadSize(const Json& j) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
        return Vec2{j[0].get<float>(), j[1].get<float>()};
    return std::nullopt;
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    // Set before reading, so a missing or malformed resource is tried once and not again on every
    // lookup, until Reset.
    s.loaded = true;
    auto json = Resources::LoadJson(kResource);
    if (!json || !json->is_object() || !json->contains("Looks") || !(*json)["Looks"].is_object()) return;
    for (auto it = (*json)["Looks"].begin(); it != (*json)["Looks"].end(); ++it) {
        const Json& v = it.value();
        if (!v.is_object()) continue;
        // Each field is checked by itself: one of the wrong type is skipped and the rest of the
        // entry still counts.
        Override o;
        if (v.contains("color") && v["color"].is_string())
            o.color = ParseColor(v["color"].get<std::string>());
        if (v.contains("shape") && v["shape"].is_string())
            o.shape = SpriteLooks::ShapeFromName(v["shape"].get<std::string>());
        if (v.contains("label") && v["label"].is_string()) o.label = v["label"].get<std::string>();
        if (v.contains("size")) o.size = ReadSize(v["size"]);
        s.table[it.key()] = std::move(o);
    }
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: bytes of UTF-8 text can be negative as plain char, and
    // tolower is undefined for those.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool HasAny(const std::string& s, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return s.find(w) != std::string::npos; });
}

// 32-bit FNV-1a; the unsigned product is meant to wrap. Unlike std::hash it gives the same value
// on every run and platform, so a name keeps its hue.
std::uint32_t Fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Expects h in [0, 360). With h = 90, s = 0.5, v = 0.85: c and m are 0.425 and x is 0.2125, so the
// second sector gives red 0.6375, green 0.85, blue 0.425.
Color FromHsv(float h, float s, float v) {
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.f, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

// Finds a colour word anywhere in the lowercased name. Table order settles several matches, so
// "red_white" is white. Without a word the hash picks one of 360 hues at fixed saturation and
// brightness.
Color DerivedColor(const std::string& lower) {
    static const std::array<std::pair<const char*, Color>, 11> kWords{{
        {"white", {0.95f, 0.95f, 0.95f, 1}},
        {"black", {0.1f, 0.1f, 0.1f, 1}},
        {"red", {0.86f, 0.24f, 0.22f, 1}},
        {"green", {0.3f, 0.72f, 0.3f, 1}},
        {"blue", {0.25f, 0.45f, 0.85f, 1}},
        {"yellow", {0.95f, 0.82f, 0.25f, 1}},
        {"pink", {0.93f, 0.5f, 0.72f, 1}},
        {"purple", {0.6f, 0.35f, 0.8f, 1}},
        {"orange", {0.95f, 0.6f, 0.2f, 1}},
        {"grey", {0.55f, 0.55f, 0.58f, 1}},
        {"gray", {0.55f, 0.55f, 0.58f, 1}},
    }};
    for (const auto& [word, color] : kWords)
        if (lower.find(word) != std::string::npos) return color;
    return FromHsv(static_cast<float>(Fnv1a(lower) % 360), 0.5f, 0.85f);
}

// The tests run from top to bottom and the first hit decides, so their order is part of the
// result: "btn_arrow" is a Triangle, not a RoundedBox, and "icon_frame" is a Circle.
SpriteShape DerivedShape(const std::string& s) {
    if (HasAny(s, {"border", "outline"})) return SpriteShape::Frame;
    if (HasAny(s, {"star"})) return SpriteShape::Star;
    if (HasAny(s, {"arrow"})) return SpriteShape::Triangle;
    if (HasAny(s, {"diamond"})) return SpriteShape::Diamond;
    if (HasAny(s, {"btn", "button", "tab"})) return SpriteShape::RoundedBox;
    if (HasAny(s, {"icon", "coin", "gem", "heart", "circle", "dot", "avatar", "ball", "round"}))
        return SpriteShape::Circle;
    if (HasAny(s, {"bg", "background", "panel", "frame", "board", "bar", "fill", "mask", "overlay", "blur",
                   "line", "white", "black"}))
        return SpriteShape::Box;
    return SpriteShape::RoundedBox;
}

// Backgrounds and fills carry no label: they would only clutter what sits on them.
std::string DerivedLabel(const std::string& shortName, const std::string& lower) {
    if (HasAny(lower, {"bg", "background", "panel", "fill", "mask", "overlay", "blur", "line", "bar", "frame",
                       "border", "white", "black", "shadow", "light", "shine", "glow"}))
        return {};
    std::string label = shortName;
    // One pass in this order, each prefix tested against what the earlier ones left:
    // "spr_icon_coin" becomes "coin", but "ui_btn_play" loses only "ui_" and ends as "btn play".
    for (const char* prefix : {"spr_", "img_", "icon_", "btn_", "ui_", "ic_"})
        if (Lower(label).rfind(prefix, 0) == 0) label = label.substr(std::string_view(prefix).size());
    std::replace(label.begin(), label.end(), '_', ' ');
    if (label.size() > 12) label = label.substr(0, 12);
    // Never cut inside a UTF-8 sequence.
    while (!label.empty() && (static_cast<unsigned char>(label.back()) & 0xC0) == 0x80) label.pop_back();
    if (!label.empty() && (static_cast<unsigned char>(label.back()) & 0x80)) label.pop_back();
    return label;
}

}  // namespace

std::optional<SpriteShape> SpriteLooks::ShapeFromName(std::string_view name) {
    static const std::array<std::pair<const char*, SpriteShape>, 7> kShapes{{
        {"box", SpriteShape::Box},
        {"roundedbox", SpriteShape::RoundedBox},
        {"circle", SpriteShape::Circle},
        {"diamond", SpriteShape::Diamond},
        {"triangle", SpriteShape::Triangle},
        {"star", SpriteShape::Star},
        {"frame", SpriteShape::Frame},
    }};
    const std::string lower = Lower(name);
    for (const auto& [n, shape] : kShapes)
        if (lower == n) return shape;
    return std::nullopt;
}

namespace {

SpriteLook Derive(std::string_view spriteName) {
    const auto slash = spriteName.find_last_of('/');
    const std::string shortName(slash == std::string_view::npos ? spriteName : spriteName.substr(slash + 1));
    const std::string lower = Lower(shortName);
    SpriteLook look{DerivedShape(lower), DerivedColor(lower), DerivedLabel(shortName, lower), std::nullopt};
    const auto& table = S().table;
    auto it = table.find(spriteName);
    // Table keys are compared as written, case included, unlike the word tests above, which use
    // the lowercased name.
    if (it == table.end()) it = table.find(shortName);
    if (it != table.end()) {
        const Override& o = it->second;
        if (o.color) look.color = *o.color;
        if (o.shape) look.shape = *o.shape;
        // An empty label in the table counts as set and removes the derived one.
        if (o.label) look.label = *o.label;
        if (o.size) look.size = *o.size;
    }
    return look;
}

// A look is asked for every time a placeholder is drawn; it only changes when the table does.
constexpr std::size_t kMaxKeptLooks = 8192;

}  // namespace

SpriteLook SpriteLooks::For(std::string_view spriteName) {
    EnsureLoaded();
    auto& kept = S().looks;
    if (auto it = kept.find(spriteName); it != kept.end()) return it->second;
    SpriteLook look = Derive(spriteName);
    // The limit bounds memory when names keep changing. Emptying the whole map loses nothing but
    // time, as dropped looks are derived again.
    if (kept.size() >= kMaxKeptLooks) kept.clear();
    kept.emplace(std::string(spriteName), look);
    return look;
}

void SpriteLooks::Reset() {
    detail::ArtChanged();
    // Makes the next lookup read the resource again; without it the emptied table would stay
    // empty.
    S().loaded = false;
    S().table.clear();
    S().looks.clear();
}

}  // namespace engine
