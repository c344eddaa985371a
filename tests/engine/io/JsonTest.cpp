#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/io/Json.h"

namespace engine {
namespace {

TEST(FloatToString, WritesTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},     {2.5f, "2.5"},   {1e-7f, "1e-07"},          {0.0f, "0"},
        {-3.75f, "-3.75"}, {100.0f, "100"}, {16777216.0f, "16777216"}, {0.3f, "0.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToString(c.value), c.text) << c.text;
}

TEST(FloatToString, RoundTripsAwkwardValues) {
    const float values[] = {1.0f / 3.0f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            123456.789f,
                            -0.000123f};
    for (float v : values) {
        std::string text = FloatToString(v);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
    }
}

TEST(DoubleToString, WritesTheShortestDoubleText) {
    EXPECT_EQ(DoubleToString(0.1), "0.1");
    EXPECT_EQ(DoubleToString(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(FloatForJson, DumpsAsTheFloatText) {
    OrderedJson body;
    body["speed"] = FloatForJson(0.1f);
    body["scale"] = FloatForJson(2.5f);
    body["tiny"] = FloatForJson(1e-7f);
    EXPECT_EQ(body.dump(), R"({"speed":0.1,"scale":2.5,"tiny":1e-07})");
    EXPECT_EQ(static_cast<float>(body["speed"].get<double>()), 0.1f);
}

TEST(ParseJson, GivesNulloptForMalformedTextWithoutThrowing) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing"})
        EXPECT_FALSE(ParseJson(text).has_value()) << text;
    auto ok = ParseJson(R"({"a":[1,2.5,"x"]})");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ((*ok)["a"][1].get<double>(), 2.5);
}

TEST(ParseOrderedJson, KeepsFileOrder) {
    auto json = ParseOrderedJson(R"({"zeta":1,"alpha":2,"mid":3})");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->dump(), R"({"zeta":1,"alpha":2,"mid":3})");
    EXPECT_FALSE(ParseOrderedJson("{oops}").has_value());
}

}  // namespace
}  // namespace engine
