/*
 * Fixes the text form of floats and doubles and holds both JSON parse functions to the library's
 * own parser. A shared helper runs the two parsers on the same text, then walks both trees node by
 * node, or compares the error messages when the text is refused. The depth limit is tested apart
 * from that comparison. The last tests work on insertion-ordered objects large enough to be looked
 * up through an index, where erasing, moving and growing must not disturb order or look-ups.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/io/Json.h"
#include "engine/io/SourceDir.h"

namespace engine {
namespace {

TEST(FloatToString, WritesTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // The digits are the fewest that still name the same float, so 0.1f is "0.1" although its
    // exact value is slightly larger. 16777216 (2 to the power 24) stays in plain digits, while
    // 1e-7 takes a two-digit exponent.
    const Case cases[] = {
        {0.1f, "0.1"},     {2.5f, "2.5"},   {1e-7f, "1e-07"},          {0.0f, "0"},
        {-3.75f, "-3.75"}, {100.0f, "100"}, {16777216.0f, "16777216"}, {0.3f, "0.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToString(c.value), c.text) << c.text;
}

TEST(FloatToString, RoundTripsAwkwardValues) {
    // A third has no finite binary form; the limits are the smallest normal, the largest and the
    // smallest subnormal float.
    const float values[] = {1.0f / 3.0f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            123456.789f,
                            -0.000123f};
    for (float v : values) {
        std::string text = FloatToString(v);
        // strtof rounds straight to float, so exact equality is the right test here.
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
    }
}

TEST(DoubleToString, WritesTheShortestDoubleText) {
    EXPECT_EQ(DoubleToString(0.1), "0.1");
    // Widened to double, 0.1f is no longer the double nearest to 0.1 and needs 17 digits. The
    // shortest text therefore depends on the type it must read back as.
    EXPECT_EQ(DoubleToString(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(FloatForJson, DumpsAsTheFloatText) {
    OrderedJson body;
    // Storing the float directly would widen it and dump 0.10000000149011612.
    body["speed"] = FloatForJson(0.1f);
    body["scale"] = FloatForJson(2.5f);
    body["tiny"] = FloatForJson(1e-7f);
    EXPECT_EQ(body.dump(), R"({"speed":0.1,"scale":2.5,"tiny":1e-07})");
    // The stored number need not equal the widened float, but narrowing it must give the same
    // float back.
    EXPECT_EQ(static_cast<float>(body["speed"].get<double>()), 0.1f);
}

TEST(ParseJson, GivesNulloptForMalformedTextWithoutThrowing) {
    // Covers empty text, input cut short, a missing value and a half literal; the last one is a
    // complete value followed by more text, which must be refused as well.
    for (const char* text : {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing"})
        EXPECT_FALSE(ParseJson(text).has_value()) << text;
    auto ok = ParseJson(R"({"a":[1,2.5,"x"]})");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ((*ok)["a"][1].get<double>(), 2.5);
}

TEST(ParseOrderedJson, KeepsFileOrder) {
    // The keys are out of alphabetical order on purpose: an object sorted by key would dump alpha,
    // mid, zeta.
    auto json = ParseOrderedJson(R"({"zeta":1,"alpha":2,"mid":3})");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->dump(), R"({"zeta":1,"alpha":2,"mid":3})");
    EXPECT_FALSE(ParseOrderedJson("{oops}").has_value());
}

// Nested(3, '[', ']') gives "[[[]]]". The depth must not be negative, since the cast would turn it
// into a huge length.
std::string Nested(int depth, char open, char close) {
    return std::string(static_cast<std::size_t>(depth), open) +
           std::string(static_cast<std::size_t>(depth), close);
}

TEST(ParseJson, RefusesTextNestedBeyondTheLimit) {
    std::string objects;
    // Objects need a key at each level, so Nested cannot build them. Two levels would read
    // {"a":{"a":1}}.
    for (int i = 0; i < kMaxJsonDepth; ++i) objects += "{\"a\":";
    objects += "1" + std::string(kMaxJsonDepth, '}');
    struct Case {
        std::string text;
        bool accepted;
    };
    // The limit itself is accepted and one level more is refused. The object wrapped around
    // kMaxJsonDepth arrays shows that objects and arrays count towards one depth.
    const Case cases[] = {
        {Nested(kMaxJsonDepth, '[', ']'), true},
        {objects, true},
        {Nested(kMaxJsonDepth + 1, '[', ']'), false},
        {"{\"a\":" + Nested(kMaxJsonDepth, '[', ']') + "}", false},
        {Nested(30000, '[', ']'), false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ParseJson(c.text, &error).has_value(), c.accepted) << c.text.size();
        EXPECT_EQ(ParseOrderedJson(c.text).has_value(), c.accepted) << c.text.size();
        if (!c.accepted) {
            // The message comes from ParseJson, the only call here that is given somewhere to put
            // it.
            EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
            EXPECT_THROW(ParseOrderedJsonOrThrow(c.text), Json::parse_error);
        }
    }
}

// Equal as the library's parser gives it: the same kind of value at every node (an unsigned, signed or
// float number, not just an equal one), floats bit for bit, members in the same order.
template <class J>
void ExpectSame(const J& got, const J& want, const std::string& where) {
    // The kind is compared first because the library's == finds 1 and 1.0 equal. It also makes the
    // casts and walks below valid for both sides. A failure ends this call only, so the caller
    // goes on with the next member.
    ASSERT_EQ(got.type(), want.type()) << where;
    if (got.is_number_float()) {
        const double a = got.template get<double>(), b = want.template get<double>();
        // Comparing bytes tells -0.0 from 0.0, which == would call equal.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << where << ": " << a << " vs " << b;
    } else if (got.is_object()) {
        // Equal sizes are required before the paired walk, which checks only the first iterator
        // against its end.
        ASSERT_EQ(got.size(), want.size()) << where;
        for (auto g = got.begin(), w = want.begin(); g != got.end(); ++g, ++w) {
            ASSERT_EQ(g.key(), w.key()) << where;
            ExpectSame(g.value(), w.value(), where + "/" + g.key());
        }
    } else if (got.is_array()) {
        ASSERT_EQ(got.size(), want.size()) << where;
        for (std::size_t i = 0; i < got.size(); ++i)
            ExpectSame(got[i], want[i], where + "/" + std::to_string(i));
    } else {
        EXPECT_EQ(got, want) << where;
    }
}

template <class J>
void ExpectParsedAsTheLibraryDoes(const std::string& text, const std::string& where) {
    // Stays empty when the library throws; its message then becomes the expected error.
    std::optional<J> want;
    std::string wantError;
    try {
        want = J::parse(text);
    } catch (const std::exception& e) {
        wantError = e.what();
    }
    std::string error;
    std::optional<J> got;
    // The two functions return different types, so the choice has to be made while compiling.
    if constexpr (std::is_same_v<J, Json>)
        got = ParseJson(text, &error);
    else
        got = ParseOrderedJson(text, &error);
    // Stops here when only one parser accepts the text, so that neither optional is dereferenced
    // while empty below.
    ASSERT_EQ(got.has_value(), want.has_value()) << where << ": " << error << wantError;
    if (got)
        ExpectSame(*got, *want, where);
    else
        EXPECT_EQ(error, wantError) << where;
}

TEST(ParseJson, GivesWhatTheLibraryParserGives) {
    // No results are listed, as the library decides what each text gives. For instance
    // 18446744073709551615 is the largest unsigned 64-bit number, and one more no longer fits an
    // integer kind and becomes a float.
    const std::string cases[] = {
        // numbers: kind, sign, zero, fractions, exponents, the edges of the integer kinds, overflow
        "0",
        "-0",
        "7",
        "-7",
        "[0.0, -0.0, 1.5, -2.25e-3, 1E5, 1e+2, 2.5E-2]",
        "[0.1, 0.3, 3.14159265358979323846, 1.7976931348623157e308, 4.9e-324, 2.2250738585072014e-308]",
        "[1e-400, 1e400, -1e400]",
        "[999999999999999999, -999999999999999999]",
        "[9223372036854775807, -9223372036854775808, 9223372036854775808, -9223372036854775809]",
        "[18446744073709551615, 18446744073709551616, 123456789012345678901234567890]",
        "[01]",
        "[1.]",
        "[.5]",
        "[-]",
        "[1e]",
        "[+1]",
        "[0x10]",
        "[1.5e+]",
        // strings: escapes, \u forms, surrogates (paired and lone), UTF-8 (well-formed and not), controls
        R"(["", "plain", "q\"b\\s\/", "\b\f\n\r\t"])",
        R"(["\u0041\u00e9\u20AC\u0000", "\ud83d\ude00"])",
        R"(["\ud83d"])",
        R"(["\ude00"])",
        R"(["\ud83dx"])",
        R"(["\ud83d\u0041"])",
        R"(["\x"])",
        R"(["\u12"])",
        "[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"]",
        "[\"\xC3\"]",
        "[\"\xC0\xAF\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]",
        "[\"\xE0\x80\xAF\"]",
        "[\"\xFF\"]",
        "[\"tab\there\"]",
        "[\"\x7F\"]",
        "[\"open",
        "\"unterminated\\",
        // structure: nesting, order, a repeated key, spacing, literals, what may not follow
        R"({"z":1,"a":{"y":[true,false,null],"b":{}},"m":[]})",
        R"({"k":1,"j":2,"k":3})",
        " \t\r\n{ \"a\" : [ 1 , 2 ] } \n",
        "{}",
        "[]",
        "[[[[]]]]",
        "true",
        "null",
        "nul",
        "tru",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{a:1}",
        "{\"a\":1} x",
        "[1] [2]",
        "",
        "   ",
        "[1 2]",
        "{\"a\":1",
        "\xEF\xBB\xBF{\"bom\":1}",
        "// c\n1",
        "[1]\x00",
    };
    for (const std::string& text : cases) {
        ExpectParsedAsTheLibraryDoes<Json>(text, text);
        ExpectParsedAsTheLibraryDoes<OrderedJson>(text, text);
    }
}

// Every built-in table, template and text reads as the library reads it.
TEST(ParseJson, GivesWhatTheLibraryGivesForEveryBuiltInFile) {
    const std::filesystem::path root = std::filesystem::path(SourceDir()) / "assets";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode hands the parser the bytes as stored, without line-end translation.
        std::ifstream in(entry.path(), std::ios::binary);
        // The parentheses around the first iterator keep this from being read as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ExpectParsedAsTheLibraryDoes<Json>(text, entry.path().string());
        ExpectParsedAsTheLibraryDoes<OrderedJson>(text, entry.path().string());
        ++files;
    }
    // Without a lower bound the test would pass on a folder holding no JSON at all.
    EXPECT_GT(files, 100);
}

// Large objects go through the hash index: order, duplicates and erasure must behave as in small ones.
TEST(OrderedJson, LargeObjectsKeepInsertionOrderThroughTheIndex) {
    std::string text = "{";
    // Key k(39 - i) holds i, so k39 comes first with 0 and k0 last with 39. k5 sits at place 34
    // until the repeated key below replaces its value.
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(39 - i) + "\":" + std::to_string(i) + ",";
    text += "\"k5\":\"last\"}";
    auto json = ParseOrderedJson(text);
    ASSERT_TRUE(json);
    ASSERT_EQ(json->size(), 40u) << "a duplicate key is one member";
    EXPECT_EQ(json->begin().key(), "k39");
    EXPECT_EQ((*json)["k5"], "last") << "the last value wins";
    EXPECT_EQ(std::next(json->begin(), 34).key(), "k5") << "at the first place";

    // Erasing the first member shifts every later one, and k20 then goes from the middle. k19,
    // written when i was 20, stood right behind it.
    json->erase("k39");
    json->erase("k20");
    EXPECT_FALSE(json->contains("k20"));
    EXPECT_EQ((*json)["k19"], 20) << "look-ups after an erase find the moved members";
    (*json)["new"] = 1;
    (*json)["k0"] = 99;
    // 40 members less two erased plus "new" make 39; assigning to k0 changes a value and adds
    // nothing.
    EXPECT_EQ(json->size(), 39u);
    EXPECT_EQ(json->begin().key(), "k38");
    EXPECT_EQ(std::prev(json->end()).key(), "new");
    EXPECT_EQ((*json)["k0"], 99);
    OrderedJson copy = *json;
    EXPECT_EQ(copy, *json);
    EXPECT_EQ(copy.find("k7").value(), 32);
    copy.clear();
    EXPECT_FALSE(copy.contains("k7"));

    using Map = OrderedJson::object_t;
    Map big = json->get<Map>();
    Map moved = std::move(big);
    EXPECT_EQ(moved.find("k7")->second, 32);
    // Refilled to exactly the 39 members it had before the move, so an index checked by size alone
    // would look current. The test relies on the moved-from map being empty.
    for (int i = 0; i < 39; ++i) big.emplace("m" + std::to_string(i), OrderedJson(i));
    EXPECT_EQ(big.find("m20")->second, 20) << "a moved-from map regrown to the old size has no stale index";
    EXPECT_EQ(big.find("k7"), big.end());
}

// Growing an object moves its members' values: nested rows must come through every regrowth whole.
TEST(OrderedJson, NestedRowsSurviveTheirObjectGrowing) {
    // Row 57 reads "57":{"name":"row 57","list":[57,{"deep":114}]}, so damage to a row shows at
    // whichever level it happens.
    std::string text = "{";
    for (int i = 0; i < 100; ++i)
        text += (i ? ",\"" : "\"") + std::to_string(i) + "\":{\"name\":\"row " + std::to_string(i) +
                "\",\"list\":[" + std::to_string(i) + ",{\"deep\":" + std::to_string(i * 2) + "}]}";
    text += "}";
    auto json = ParseOrderedJson(text);
    ASSERT_TRUE(json);
    ASSERT_EQ(json->size(), 100u);
    // Counts along in insertion order; sorted by key, "10" would come before "2" and the check
    // would fail.
    int i = 0;
    for (const auto& [key, row] : json->items()) {
        ASSERT_EQ(key, std::to_string(i));
        EXPECT_EQ(row["name"], "row " + std::to_string(i));
        EXPECT_EQ(row["list"][0], i);
        EXPECT_EQ(row["list"][1]["deep"], i * 2);
        ++i;
    }
    EXPECT_EQ((*json)["57"]["list"][1]["deep"], 114) << "found through the index after the regrowths";
}

}  // namespace
}  // namespace engine
