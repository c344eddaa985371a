/*
 * Converts the stores' maps to flat JSON objects and back, and dumps any JSON value to text. The
 * ToJson overloads share MapToJson, and the Parse functions share FlatObjectReader, each with its
 * own rule for which scalars it takes. Dump and ToJson use the same Append functions for text,
 * ints and floats, so a value looks alike whether it is stored or sent. Reading is all or nothing:
 * the first member refused ends it without a result.
 */
#include "game/data/JsonText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

namespace game {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not valid UTF-8.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    // Bytes are compared as unsigned; with a signed char, values from 0x80 up would be negative
    // and fail the range tests.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The leading bits give the length: 0xC3 shifted right by 5 is 6, so two bytes. A continuation
    // byte (0x80 to 0xBF) matches no case and gives 0.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Checked before the following bytes are read, so a sequence cut off by the end of the text is
    // not read past it.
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
        // Rejects four-byte forms of characters that fit in three, and values above U+10FFFF, the
        // last Unicode code point.
        if ((c == 0xF0 && c1 < 0x90) || c > 0xF4 || (c == 0xF4 && c1 >= 0x90)) return 0;
    }
    return len;
}

// The library's layout of a float's shortest digits: fixed notation for decimal exponents in
// (-4, 15], otherwise "d.ddde+XX"; a whole number gets ".0".
void AppendDigits(std::string& out, std::string_view digits, int n) {
    // The value is 0.<digits> times 10 to the power n, with no zeros at either end of the digits.
    // For "15", n = 4 gives 1500.0, n = 1 gives 1.5, n = -2 gives 0.0015 and n = -5 gives 1.5e-06.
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
        // The exponent form has one digit before the point, so the exponent is one less than n. It
        // is padded to at least two digits.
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
    // An estimate of 24 bytes per member plus the two braces; longer members only cost a regrowth.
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

void SetError(std::string* error, const std::string& key, const char* what) {
    if (error) *error = "member \"" + key + "\" " + what;
}

// Reads one flat JSON object straight into a store map, without an intermediate document: the store
// maps are read on every load and can hold tens of thousands of keys. `Take` turns each scalar into
// the map's value type or refuses it; an object or array member is refused too.
template <class Values, class Take>
class FlatObjectReader {
public:
    using Json = engine::Json;

    explicit FlatObjectReader(Take take) : take_(std::move(take)) {}

    std::optional<Values> Read(std::string_view text, std::string* error) {
        // One member per ':' (a key holding one only over-reserves): no rehash or regrowth midway.
        values_.Reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ':')));
        // The parser calls the public handlers below in text order, and a handler that returns
        // false stops it. The values read so far are then dropped with the reader.
        const bool ok = Json::sax_parse(text.begin(), text.end(), this);
        if (ok && sawObject_) return std::move(values_);
        if (error) *error = error_.empty() ? "not JSON" : error_;
        return std::nullopt;
    }

    bool null() { return Scalar(nullptr); }
    bool boolean(bool v) { return Scalar(v); }
    bool number_integer(Json::number_integer_t v) { return Scalar(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Scalar(v); }
    bool number_float(Json::number_float_t v, const std::string&) { return Scalar(v); }
    bool string(std::string& v) { return Scalar(std::move(v)); }
    bool binary(Json::binary_t&) { return Refuse(); }
    bool key(std::string& k) {
        // The name is kept until its value arrives in the next call, both to store the value and
        // to name the member in an error.
        key_ = std::move(k);
        return true;
    }
    bool start_object(std::size_t) {
        // Only the outermost brace is accepted; an object met at a greater depth is a member's
        // value and is refused.
        if (depth_++ == 0) {
            sawObject_ = true;
            return true;
        }
        return Refuse();
    }
    bool end_object() {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) { return depth_ == 0 ? NotAnObject() : Refuse(); }
    // Required by the parser's interface, but not reached, since start_array returns false in both
    // cases.
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        if (error_.empty()) error_ = "not JSON";
        return false;
    }

private:
    template <class V>
    bool Scalar(V&& v) {
        // A scalar outside any object means that the whole text is a bare value such as 5.
        if (depth_ == 0) return NotAnObject();
        const char* why = nullptr;
        // A taker that returns nullopt must also set `why`: SetError appends it to a string, which
        // a null pointer would break.
        auto value = take_(std::forward<V>(v), why);
        if (!value) {
            SetError(&error_, key_, why);
            return false;
        }
        values_.Set(key_, std::move(*value));
        return true;
    }
    bool Refuse() {
        const char* why = nullptr;
        take_(std::monostate{}, why);  // only for the map's own wording of the refusal
        SetError(&error_, key_, why);
        return false;
    }
    bool NotAnObject() {
        error_ = "not a JSON object";
        return false;
    }

    Take take_;
    Values values_;
    std::string key_;
    std::string error_;
    int depth_ = 0;
    bool sawObject_ = false;
};

// Lets the callers name the map type and have the lambda's type deduced. A reader serves one text
// only, because Read moves its map out.
template <class Values, class Take>
std::optional<Values> ReadFlat(std::string_view text, std::string* error, Take take) {
    return FlatObjectReader<Values, Take>(std::move(take)).Read(text, error);
}

}  // namespace

// Characters that need no escape are gathered into a run and copied in one go. For a"b the run "a"
// is flushed at the quote, the escaped quote is added, and "b" starts a new run that the last
// flush writes.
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
            // Only this one byte is replaced and the scan goes on with the next. In the bytes C3
            // 41 the C3 becomes U+FFFD and the letter A is kept.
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
        // Two-character escapes appended as such: a nested JSON text escapes every one of its quotes.
        auto escape = [&out](char e) {
            const char pair[] = {'\\', e};
            out.append(pair, 2);
        };
        switch (c) {
            case '"':
                escape('"');
                break;
            case '\\':
                escape('\\');
                break;
            case '\b':
                escape('b');
                break;
            case '\f':
                escape('f');
                break;
            case '\n':
                escape('n');
                break;
            case '\r':
                escape('r');
                break;
            case '\t':
                escape('t');
                break;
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
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    // The shortest text that reads back as the same float, laid out as the library lays out a double.
    std::string text = engine::FloatToString(value);
    std::string_view t(text);
    // The sign is written first, so the digits that follow are handled as a positive number.
    if (!t.empty() && t[0] == '-') {
        out.push_back('-');
        t.remove_prefix(1);
    }
    int exponent = 0;
    if (std::size_t e = t.find('e'); e != std::string_view::npos) {
        std::string_view ex = t.substr(e + 1);
        // std::from_chars does not accept a leading plus sign.
        if (!ex.empty() && ex[0] == '+') ex.remove_prefix(1);
        std::from_chars(ex.data(), ex.data() + ex.size(), exponent);
        t = t.substr(0, e);
    }
    std::string digits;
    int point = -1;
    // Collects the digits without the point and notes where the point stood. For 1.5e-07 the
    // digits are "15", the point is 1 and the exponent -7, so n becomes -6.
    for (char ch : t) {
        if (ch == '.')
            point = static_cast<int>(digits.size());
        else
            digits.push_back(ch);
    }
    int n = (point < 0 ? static_cast<int>(digits.size()) : point) + exponent;
    std::size_t lead = digits.find_first_not_of('0');
    // Zero has no significant digit to lay out, so it is written here.
    if (lead == std::string::npos) {
        out.append("0.0");
        return;
    }
    // Each leading zero removed moves the point one place to the left: 0.025 gives "0025" with n =
    // 1, then "25" with n = -1. Trailing zeros go without a change of n, so 100 becomes "1" with n
    // = 3.
    digits.erase(0, lead);
    n -= static_cast<int>(lead);
    digits.erase(digits.find_last_not_of('0') + 1);
    AppendDigits(out, digits, n);
}

void JsonText::AppendInt(std::string& out, long long value) {
    // Large enough for the longest 64-bit value, which takes 20 characters with its sign.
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
    return ReadFlat<IntValues>(text, error, [](auto&& v, const char*& why) -> std::optional<int> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, std::uint64_t>) {
            // The parser delivers non-negative integers as unsigned and negative ones as signed.
            // The unsigned case is compared unsigned, since a cast to signed could turn a huge
            // value negative. 2147483648 is refused, -2147483648 is accepted.
            const bool fits =
                std::is_same_v<V, std::uint64_t>
                    ? static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(INT_MAX)
                    : static_cast<std::int64_t>(v) >= INT_MIN && static_cast<std::int64_t>(v) <= INT_MAX;
            if (fits) return static_cast<int>(v);
            why = "is out of range";
            return std::nullopt;
        } else {
            // Also reached by 5.0, which the parser delivers as a double, and by integers too
            // large for 64 bits.
            why = "is not a whole number";
            return std::nullopt;
        }
    });
}

std::optional<FloatValues> JsonText::ParseFloats(std::string_view text, std::string* error) {
    return ReadFlat<FloatValues>(text, error, [](auto&& v, const char*& why) -> std::optional<float> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, std::uint64_t> ||
                      std::is_same_v<V, double>) {
            const float f = static_cast<float>(static_cast<double>(v));
            // Out of float range would become infinity, which the next save cannot write back.
            if (std::isfinite(f)) return f;
            why = "is out of range";
            return std::nullopt;
        } else {
            why = "is not a number";
            return std::nullopt;
        }
    });
}

std::optional<StringValues> JsonText::ParseStrings(std::string_view text, std::string* error) {
    // Takes any scalar and turns it into text: null becomes an empty string, true becomes "true",
    // 12 becomes "12" and 1.50 becomes "1.5". Only objects and arrays are refused.
    return ReadFlat<StringValues>(text, error, [](auto&& v, const char*& why) -> std::optional<std::string> {
        using V = std::decay_t<decltype(v)>;
        std::string out;
        if constexpr (std::is_same_v<V, std::string>) {
            return std::move(v);
        } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
            return out;
        } else if constexpr (std::is_same_v<V, bool>) {
            out = v ? "true" : "false";
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
            AppendInt(out, v);
        } else if constexpr (std::is_same_v<V, std::uint64_t>) {
            out = std::to_string(v);
        } else if constexpr (std::is_same_v<V, double>) {
            AppendFloat(out, static_cast<float>(v));
        } else {
            why = "is not a text";
            return std::nullopt;
        }
        return out;
    });
}

std::string JsonText::MemberText(const engine::OrderedJson& value) {
    // A string is returned as it is, without quotes or escapes, so a JSON text stored inside a
    // string can be parsed again directly.
    if (value.is_string()) return value.get<std::string>();
    return Dump(value);
}

void JsonText::AppendJson(std::string& out, const engine::OrderedJson& value) {
    using Json = engine::OrderedJson;
    using Type = Json::value_t;
    // An explicit stack instead of recursion: a value built in code has no depth limit.
    struct Frame {
        // Points into the value being written, which must not change until the dump is done.
        const Json* container;
        Json::const_iterator next;
    };
    std::vector<Frame> stack;
    auto appendScalar = [&out](const Json& v) {
        switch (v.type()) {
            case Type::string:
                AppendString(out, v.get_ref<const std::string&>());
                break;
            case Type::boolean:
                out.append(v.get<bool>() ? "true" : "false");
                break;
            case Type::number_integer:
                AppendInt(out, v.get<std::int64_t>());
                break;
            case Type::number_unsigned:
                out.append(std::to_string(v.get<std::uint64_t>()));
                break;
            // The stores' decimals are 32-bit floats: written in the float's own shortest form.
            case Type::number_float:
                AppendFloat(out, static_cast<float>(v.get<double>()));
                break;
            // Null ends here, and so does a binary value, which has no JSON text form.
            default:
                out.append("null");
                break;
        }
    };
    // Writes v, or opens it and leaves its members to the loop.
    auto visit = [&](const Json& v) {
        if (v.is_object() || v.is_array()) {
            out.push_back(v.is_object() ? '{' : '[');
            stack.push_back({&v, v.cbegin()});
        } else {
            appendScalar(v);
        }
    };
    // A scalar is complete after this call and leaves the stack empty, so the loop does not run.
    visit(value);
    while (!stack.empty()) {
        Frame& top = stack.back();
        const bool isObject = top.container->is_object();
        // Tested before the comma is written, so an empty container closes at once as {} or [].
        if (top.next == top.container->cend()) {
            out.push_back(isObject ? '}' : ']');
            stack.pop_back();
            continue;
        }
        if (top.next != top.container->cbegin()) out.push_back(',');
        // The position is advanced before the member is visited: a nested container is pushed on
        // the stack, and this frame must already point to the next member when the loop comes back
        // to it.
        auto it = top.next++;
        // Only object iterators have a key; asking an array iterator for one throws.
        if (isObject) {
            AppendString(out, it.key());
            out.push_back(':');
        }
        visit(*it);  // may grow the stack: `top` is not used after this
    }
}

std::string JsonText::Dump(const engine::OrderedJson& value) {
    std::string out;
    AppendJson(out, value);
    return out;
}

}  // namespace game
