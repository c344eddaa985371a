/*
 * Reads JSON text into values and turns floating-point numbers into their shortest round-trip
 * text. The four parse functions share ParseOrThrow, which runs the library's SAX parser into a
 * builder that counts open containers; the two non-throwing ones catch what comes out of it. No
 * state is kept between calls.
 */
#include "engine/io/Json.h"

#include <charconv>
#include <cmath>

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

template <typename J>
J ParseOrThrow(std::string_view text) {
    J value;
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
