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

template <typename J>
std::optional<J> Parse(std::string_view text) {
    try {
        J value = J::parse(text.begin(), text.end(), nullptr, false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string FloatToString(float v) { return ShortestText(v); }

std::string DoubleToString(double v) { return ShortestText(v); }

double FloatForJson(float v) {
    if (!std::isfinite(v)) return static_cast<double>(v);
    std::string text = FloatToString(v);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

std::optional<Json> ParseJson(std::string_view text) { return Parse<Json>(text); }

std::optional<OrderedJson> ParseOrderedJson(std::string_view text) { return Parse<OrderedJson>(text); }

}  // namespace engine
