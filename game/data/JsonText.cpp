#include "game/data/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not valid UTF-8.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    if (len == 2 && c < 0xC2) return 0;  // overlong
    if (len == 3) {
        unsigned char c1 = byte(i + 1);
        if (c == 0xE0 && c1 < 0xA0) return 0;   // overlong
        if (c == 0xED && c1 >= 0xA0) return 0;  // surrogate
    }
    if (len == 4) {
        unsigned char c1 = byte(i + 1);
        if ((c == 0xF0 && c1 < 0x90) || c > 0xF4 || (c == 0xF4 && c1 >= 0x90)) return 0;
    }
    return len;
}

// The library's layout of a float's shortest digits: fixed notation for decimal exponents in
// (-4, 15], otherwise "d.ddde+XX"; a whole number gets ".0".
void AppendDigits(std::string& out, std::string_view digits, int n) {
    const int k = static_cast<int>(digits.size());
    if (k <= n && n <= 15) {
        out.append(digits);
        out.append(static_cast<std::size_t>(n - k), '0');
        out.append(".0");
    } else if (0 < n && n <= 15) {
        out.append(digits.substr(0, static_cast<std::size_t>(n)));
        out.push_back('.');
        out.append(digits.substr(static_cast<std::size_t>(n)));
    } else if (-4 < n && n <= 0) {
        out.append("0.");
        out.append(static_cast<std::size_t>(-n), '0');
        out.append(digits);
    } else {
        out.push_back(digits[0]);
        if (k > 1) {
            out.push_back('.');
            out.append(digits.substr(1));
        }
        int e = n - 1;
        out.push_back('e');
        out.push_back(e < 0 ? '-' : '+');
        e = std::abs(e);
        if (e < 10) out.push_back('0');
        out.append(std::to_string(e));
    }
}

template <class Values, class Fn>
std::string MapToJson(const Values& values, Fn appendValue) {
    std::string out;
    out.reserve(values.size() * 24 + 2);
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) out.push_back(',');
        first = false;
        JsonText::AppendString(out, key);
        out.push_back(':');
        appendValue(out, value);
    }
    out.push_back('}');
    return out;
}

std::optional<engine::OrderedJson> ParseObject(std::string_view text, std::string* error) {
    auto parsed = engine::ParseOrderedJson(text);
    if (!parsed) {
        if (error) *error = "not JSON";
        return std::nullopt;
    }
    if (!parsed->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    return parsed;
}

void SetError(std::string* error, const std::string& key, const char* what) {
    if (error) *error = "member \"" + key + "\" " + what;
}

}  // namespace

void JsonText::AppendString(std::string& out, std::string_view text) {
    out.push_back('"');
    std::size_t runStart = 0;
    auto flush = [&](std::size_t upTo) {
        if (upTo > runStart) out.append(text.data() + runStart, upTo - runStart);
    };
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            std::size_t len = Utf8Length(text, i);
            if (len != 0) {
                i += len;  // valid UTF-8 stays in the run
                continue;
            }
            flush(i);
            out.append("\xEF\xBF\xBD");  // U+FFFD for a stray byte
            runStart = ++i;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        flush(i);
        switch (c) {
            case '"': out.append("\\\""); break;
            case '\\': out.append("\\\\"); break;
            case '\b': out.append("\\b"); break;
            case '\f': out.append("\\f"); break;
            case '\n': out.append("\\n"); break;
            case '\r': out.append("\\r"); break;
            case '\t': out.append("\\t"); break;
            default: {
                const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out.append(escaped, sizeof escaped);
            }
        }
        runStart = ++i;
    }
    flush(text.size());
    out.push_back('"');
}

void JsonText::AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    // The shortest text that reads back as the same float, laid out as the library lays out a double.
    std::string text = engine::FloatToString(value);
    std::string_view t(text);
    if (!t.empty() && t[0] == '-') {
        out.push_back('-');
        t.remove_prefix(1);
    }
    int exponent = 0;
    if (std::size_t e = t.find('e'); e != std::string_view::npos) {
        std::string_view ex = t.substr(e + 1);
        if (!ex.empty() && ex[0] == '+') ex.remove_prefix(1);
        std::from_chars(ex.data(), ex.data() + ex.size(), exponent);
        t = t.substr(0, e);
    }
    std::string digits;
    int point = -1;
    for (char ch : t) {
        if (ch == '.')
            point = static_cast<int>(digits.size());
        else
            digits.push_back(ch);
    }
    int n = (point < 0 ? static_cast<int>(digits.size()) : point) + exponent;
    std::size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        out.append("0.0");
        return;
    }
    digits.erase(0, lead);
    n -= static_cast<int>(lead);
    digits.erase(digits.find_last_not_of('0') + 1);
    AppendDigits(out, digits, n);
}

void JsonText::AppendInt(std::string& out, long long value) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

std::string JsonText::ToJson(const IntValues& values) {
    return MapToJson(values, [](std::string& out, int v) { AppendInt(out, v); });
}

std::string JsonText::ToJson(const FloatValues& values) {
    return MapToJson(values, [](std::string& out, float v) { AppendFloat(out, v); });
}

std::string JsonText::ToJson(const StringValues& values) {
    return MapToJson(values, [](std::string& out, const std::string& v) { AppendString(out, v); });
}

std::optional<IntValues> JsonText::ParseInts(std::string_view text, std::string* error) {
    auto object = ParseObject(text, error);
    if (!object) return std::nullopt;
    IntValues values;
    for (const auto& [key, value] : object->items()) {
        if (!value.is_number_integer()) {
            SetError(error, key, "is not a whole number");
            return std::nullopt;
        }
        bool fits =
            value.is_number_unsigned()
                ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) {
            SetError(error, key, "is out of range");
            return std::nullopt;
        }
        values.Set(key, value.get<int>());
    }
    return values;
}

std::optional<FloatValues> JsonText::ParseFloats(std::string_view text, std::string* error) {
    auto object = ParseObject(text, error);
    if (!object) return std::nullopt;
    FloatValues values;
    for (const auto& [key, value] : object->items()) {
        if (!value.is_number()) {
            SetError(error, key, "is not a number");
            return std::nullopt;
        }
        const float f = static_cast<float>(value.get<double>());
        // Out of float range would become infinity, which the next save cannot write back.
        if (!std::isfinite(f)) {
            SetError(error, key, "is out of range");
            return std::nullopt;
        }
        values.Set(key, f);
    }
    return values;
}

std::optional<StringValues> JsonText::ParseStrings(std::string_view text, std::string* error) {
    auto object = ParseObject(text, error);
    if (!object) return std::nullopt;
    StringValues values;
    for (const auto& [key, value] : object->items()) {
        if (value.is_object() || value.is_array()) {
            SetError(error, key, "is not a text");
            return std::nullopt;
        }
        values.Set(key, value.is_null() ? std::string() : MemberText(value));
    }
    return values;
}

std::string JsonText::MemberText(const engine::OrderedJson& value) {
    if (value.is_string()) return value.get<std::string>();
    return Dump(value);
}

void JsonText::AppendJson(std::string& out, const engine::OrderedJson& value) {
    using Type = engine::OrderedJson::value_t;
    switch (value.type()) {
        case Type::object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out.push_back(',');
                first = false;
                AppendString(out, key);
                out.push_back(':');
                AppendJson(out, member);
            }
            out.push_back('}');
            break;
        }
        case Type::array: {
            out.push_back('[');
            bool first = true;
            for (const auto& element : value) {
                if (!first) out.push_back(',');
                first = false;
                AppendJson(out, element);
            }
            out.push_back(']');
            break;
        }
        case Type::string: AppendString(out, value.get_ref<const std::string&>()); break;
        case Type::boolean: out.append(value.get<bool>() ? "true" : "false"); break;
        case Type::number_integer: AppendInt(out, value.get<std::int64_t>()); break;
        case Type::number_unsigned: out.append(std::to_string(value.get<std::uint64_t>())); break;
        // The stores' decimals are 32-bit floats: written in the float's own shortest form.
        case Type::number_float: AppendFloat(out, static_cast<float>(value.get<double>())); break;
        default: out.append("null"); break;
    }
}

std::string JsonText::Dump(const engine::OrderedJson& value) {
    std::string out;
    AppendJson(out, value);
    return out;
}

}  // namespace game
