// Rich-text tags and colour names for TextLayout.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// Returns -1 for anything that is not a hex digit; ParseColor tests for that before it does
// arithmetic with the result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Strips one pair of matching quotes. A lone quote or a mismatched pair is left in place, so the
// value then fails to parse.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

struct Tag {
    enum class Kind { None, Color, EndColor, Size, EndSize, Ignored } kind = Kind::None;
    Color color;
    int size = 0;
    std::size_t length = 0;  // characters the tag takes, '<' to '>'
};

// Reads a tag at text[0] == '<'; Kind::None when it is not one we know.
Tag ReadTag(std::string_view text) {
    Tag tag;
    const std::size_t close = text.find('>');
    // Without a '>' within reach the '<' is ordinary text; the limit keeps a tag body to 63
    // characters.
    if (close == std::string_view::npos || close > 64) return tag;
    // Lowering the body makes tags and their values case-insensitive. The views taken below point
    // into this string, so they must not leave the function.
    const std::string body = Lower(text.substr(1, close - 1));
    tag.length = close + 1;
    if (body == "/color") {
        tag.kind = Tag::Kind::EndColor;
    } else if (body == "/size") {
        tag.kind = Tag::Kind::EndSize;
    } else if (body == "b" || body == "/b" || body == "i" || body == "/i") {
        tag.kind = Tag::Kind::Ignored;
    } else if (body.rfind("color=", 0) == 0) {
        // A colour that does not parse leaves the kind at None, so the whole tag shows up as
        // literal text.
        if (auto c = ParseColor(Unquote(std::string_view(body).substr(6)))) {
            tag.kind = Tag::Kind::Color;
            tag.color = *c;
        }
    } else if (body.rfind("size=", 0) == 0) {
        std::string_view v = Unquote(std::string_view(body).substr(5));
        int n = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The number must fill the whole value and lie in 1 to 500: "24" passes, while "24px", "0"
        // and "501" leave the tag as text.
        if (ec == std::errc() && p == v.data() + v.size() && n > 0 && n <= 500) {
            tag.kind = Tag::Kind::Size;
            tag.size = n;
        }
    }
    return tag;
}

}  // namespace

// Accepts six or eight hex digits with or without '#', three or four only with it, and otherwise a
// name from the table. Alpha is 1 unless the digits give it.
std::optional<Color> ParseColor(std::string_view text) {
    std::string_view t = text;
    if (!t.empty() && t.front() == '#') t.remove_prefix(1);
    const bool hex = !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return HexDigit(c) >= 0; });
    if (hex && (t.size() == 6 || t.size() == 8)) {
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, or about 0.5 after the division.
        auto byte = [&](int i) { return (HexDigit(t[i * 2]) * 16 + HexDigit(t[i * 2 + 1])) / 255.f; };
        return Color{byte(0), byte(1), byte(2), t.size() == 8 ? byte(3) : 1.f};
    }
    if (hex && (t.size() == 3 || t.size() == 4) && text.front() == '#') {
        // Multiplying by 17 repeats the digit, so 'f' gives 255 and '8' gives 136, the same as
        // "88".
        auto nib = [&](int i) { return HexDigit(t[i]) * 17 / 255.f; };
        return Color{nib(0), nib(1), nib(2), t.size() == 4 ? nib(3) : 1.f};
    }
    static const std::array<std::pair<const char*, Color>, 14> kNames{{
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"brown", {0.65f, 0.16f, 0.16f, 1}},
    }};
    // Looks up the whole text rather than the part after '#', so "#red" is not a colour.
    const std::string lower = Lower(text);
    for (const auto& [name, color] : kNames)
        if (lower == name) return color;
    return std::nullopt;
}

// Walks the text once with a stack each for colours and sizes, cutting a span whenever a tag
// changes the style. "a<color=red>b</color>c" gives three spans, and only "b" carries a colour.
// The stacks are separate, so colour and size tags may overlap without nesting.
std::vector<RichSpan> ParseRichText(std::string_view text) {
    std::vector<RichSpan> spans;
    std::vector<Color> colors;
    std::vector<int> sizes;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        RichSpan span{std::move(current), {}, {}};
        if (!colors.empty()) span.color = colors.back();
        if (!sizes.empty()) span.size = sizes.back();
        spans.push_back(std::move(span));
        // The string was moved from, so it is cleared to a known state before more text is added.
        current.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            Tag tag = ReadTag(text.substr(i));
            bool taken = true;
            switch (tag.kind) {
                case Tag::Kind::Color:
                    flush();
                    colors.push_back(tag.color);
                    break;
                case Tag::Kind::Size:
                    flush();
                    sizes.push_back(tag.size);
                    break;
                case Tag::Kind::EndColor:
                    // An end tag with nothing open is kept as visible text.
                    if (colors.empty())
                        taken = false;
                    else {
                        flush();
                        colors.pop_back();
                    }
                    break;
                case Tag::Kind::EndSize:
                    if (sizes.empty())
                        taken = false;
                    else {
                        flush();
                        sizes.pop_back();
                    }
                    break;
                // No flush here, because the style does not change: "a<b>c</b>" stays one span,
                // "ac".
                case Tag::Kind::Ignored:
                    break;
                case Tag::Kind::None:
                    taken = false;
                    break;
            }
            if (taken) {
                i += tag.length;
                continue;
            }
        }
        // Only one character is consumed, so a real tag right after a stray '<' is still found:
        // "<<b>x" yields "<x".
        current.push_back(text[i++]);
    }
    flush();
    return spans;
}

// Goes through the same parser, so the result matches the text of the spans, including tags that
// were kept as literal text.
std::string StripRichText(std::string_view text) {
    std::string out;
    for (const RichSpan& s : ParseRichText(text)) out += s.text;
    return out;
}

}  // namespace engine
