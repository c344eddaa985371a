#include "engine/io/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace engine {
namespace {

template <typename T>
std::string ShortestText(T v) {
    // Longest shortest form of a double is 24 characters ("-2.2250738585072014e-308").
    char buf[32];
    auto result = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, result.ptr);
}

// The library's value builder with a bound on nesting; the parser itself keeps its own stack.
template <typename J>
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<J> {
    using Base = nlohmann::detail::json_sax_dom_parser<J>;

public:
    // `true` makes the builder throw on malformed text. ParseOrThrow ignores the result of
    // sax_parse, so the exception is its only sign of failure.
    explicit DepthLimitedBuilder(J& root) : Base(root, true) {}

    bool start_object(std::size_t n) {
        Deeper();
        return Base::start_object(n);
    }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool start_array(std::size_t n) {
        Deeper();
        return Base::start_array(n);
    }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }

private:
    void Deeper() {
        // The count is raised before the test and before the container is built: 256 open levels
        // pass, the 257th throws.
        if (++depth_ > kMaxJsonDepth)
            throw J::parse_error::create(
                113, 0, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels", nullptr);
    }

    int depth_ = 0;
};

// A direct reader for well-formed text: it builds the same value the library's parser gives, through
// the same container operations, and gives up (false) at anything it does not handle plainly (a
// malformed text, a byte order mark, a long or out-of-range number, a lone surrogate, too deep a
// nesting). The caller then runs the library's parser, which gives its own value or error.
template <typename J>
class FastReader {
public:
    explicit FastReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Read(J& out) {
        if (p_ != end_ && static_cast<unsigned char>(*p_) == 0xEF) return false;
        if (!Value(out, 0)) return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    bool Value(J& out, int depth) {
        SkipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                typename J::string_t s;
                if (!String(s, true)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                out = true;
                return Literal("true");
            case 'f':
                out = false;
                return Literal("false");
            case 'n':
                out = nullptr;
                return Literal("null");
            default:
                return Number(out);
        }
    }

    bool Object(J& out, int depth) {
        if (depth > kMaxJsonDepth) return false;
        ++p_;
        out = J::object();
        SkipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        typename J::string_t key;
        for (;;) {
            SkipSpace();
            if (p_ == end_ || *p_ != '"' || !String(key, false)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            // A repeated key keeps its first place and takes the later value, as the library's builder.
            if (!Value(out[key], depth)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
        }
    }

    bool Array(J& out, int depth) {
        if (depth > kMaxJsonDepth) return false;
        ++p_;
        out = J::array();
        auto& items = out.template get_ref<typename J::array_t&>();
        SkipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            items.emplace_back();
            if (!Value(items.back(), depth)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
        }
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool Hex4(unsigned& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            int h = Hex(p_[i]);
            if (h < 0) return false;
            out = out * 16 + static_cast<unsigned>(h);
        }
        p_ += 4;
        return true;
    }

    static void PutUtf8(typename J::string_t& s, unsigned cp) {
        if (cp < 0x80) {
            s.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // The length of a well-formed UTF-8 sequence at p (no overlong form, no surrogate, at most
    // U+10FFFF), or 0.
    std::size_t Utf8Length(const char* p) const {
        const auto b = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p[i]); };
        const std::ptrdiff_t left = end_ - p;
        const unsigned c = b(0);
        const auto tail = [&](std::ptrdiff_t i) { return i < left && (b(i) & 0xC0) == 0x80; };
        if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
        if (c >= 0xE0 && c <= 0xEF) {
            if (!tail(1) || !tail(2)) return 0;
            if (c == 0xE0 && b(1) < 0xA0) return 0;
            if (c == 0xED && b(1) > 0x9F) return 0;
            return 3;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            if (!tail(1) || !tail(2) || !tail(3)) return 0;
            if (c == 0xF0 && b(1) < 0x90) return 0;
            if (c == 0xF4 && b(1) > 0x8F) return 0;
            return 4;
        }
        return 0;
    }

    // exact: the text gets a buffer of its own length, as the library's copy gives (a value that is
    // kept); otherwise out is a reused buffer (a key, copied into its object).
    bool String(typename J::string_t& out, bool exact) {
        ++p_;  // the opening quote
        out.clear();
        const char* run = p_;
        for (;;) {
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                if (exact && out.empty()) {
                    out = typename J::string_t(run, p_);
                } else {
                    out.append(run, p_);
                    if (exact) out.shrink_to_fit();
                }
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c < 0x80 && c != '\\') {
                ++p_;
                continue;
            }
            if (c >= 0x80) {
                const std::size_t n = Utf8Length(p_);
                if (n == 0) return false;
                p_ += n;
                continue;
            }
            out.append(run, p_);
            if (++p_ == end_) return false;
            const char e = *p_++;
            switch (e) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u': {
                    unsigned cp = 0;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        unsigned low = 0;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                        p_ += 2;
                        if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    PutUtf8(out, cp);
                    break;
                }
                default:
                    return false;
            }
            run = p_;
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    bool Number(J& out) {
        const char* start = p_;
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !Digit(*p_)) return false;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        const char* intEnd = p_;
        bool isFloat = false;
        if (p_ != end_ && *p_ == '.') {
            isFloat = true;
            if (++p_ == end_ || !Digit(*p_)) return false;
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            isFloat = true;
            if (++p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !Digit(*p_)) return false;
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        if (!isFloat) {
            const char* digits = start + (negative ? 1 : 0);
            if (intEnd - digits > 18) return false;  // might not fit: the library decides
            std::uint64_t v = 0;
            for (const char* d = digits; d != intEnd; ++d) v = v * 10 + static_cast<std::uint64_t>(*d - '0');
            if (negative)
                out = static_cast<typename J::number_integer_t>(-static_cast<std::int64_t>(v));
            else
                out = static_cast<typename J::number_unsigned_t>(v);
            return true;
        }
        double d = 0;
        const auto result = std::from_chars(start, p_, d);
        if (result.ec != std::errc() || result.ptr != p_ || !std::isfinite(d)) return false;
        out = static_cast<typename J::number_float_t>(d);
        return true;
    }

    const char* p_;
    const char* end_;
};

template <typename J>
J ParseOrThrow(std::string_view text) {
    J value;
    if (FastReader<J>(text).Read(value)) return value;
    value = J();
    DepthLimitedBuilder<J> builder(value);
    J::sax_parse(text.begin(), text.end(), &builder);
    return value;
}

template <typename J>
std::optional<J> Parse(std::string_view text, std::string* error) {
    try {
        return ParseOrThrow<J>(text);
    } catch (const std::exception& e) {
        // The depth error is a parse_error like any syntax error, so both end here.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace

std::string FloatToString(float v) { return ShortestText(v); }

std::string DoubleToString(double v) { return ShortestText(v); }

double FloatForJson(float v) {
    // Infinity and NaN have no decimal digits to go through, so they are only widened.
    if (!std::isfinite(v)) return static_cast<double>(v);
    std::string text = FloatToString(v);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) { return Parse<Json>(text, error); }

std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<OrderedJson>(text, error);
}

Json ParseJsonOrThrow(std::string_view text) { return ParseOrThrow<Json>(text); }

OrderedJson ParseOrderedJsonOrThrow(std::string_view text) { return ParseOrThrow<OrderedJson>(text); }

}  // namespace engine
