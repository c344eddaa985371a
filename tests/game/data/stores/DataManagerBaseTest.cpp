// The key-value store base: lazy maps, writes saved whole and logged, defaults written on first read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "StoreTestKit.h"
#include "game/data/DataManagerBase.h"
#include "game/data/JsonText.h"

namespace {

using datastoretest::StoreTest;
using engine::Prefs;
using game::DataManagerBase;
using game::DataSyncUtils;

// The prefix "shop" gives the saved entries shop_i, shop_f and shop_s for numbers, decimals and
// texts. The store is constructed before SetUp runs, which works because its maps are read on
// first use.
class StoreBaseTest : public StoreTest {
protected:
    DataManagerBase store{"shop"};
};

TEST_F(StoreBaseTest, FirstReadWithDefaultWritesSavesAndLogsTheDefault) {
    EXPECT_EQ(store.GetInt("level", 1), 1);
    EXPECT_EQ(Prefs::GetString("shop_i"), R"({"level":1})");
    EXPECT_EQ(LoggedChange("shop_i", "level"), engine::OrderedJson(1));
    // The first read stored 1, so the default 7 is ignored. A default changed later in the game
    // therefore does not reach players who have already read the key.
    EXPECT_EQ(store.GetInt("level", 7), 1) << "a stored value wins over a later default";
}

TEST_F(StoreBaseTest, ReadsWithoutDefaultWriteNothing) {
    EXPECT_EQ(store.GetInt("level"), 0);
    EXPECT_EQ(store.GetFloat("speed"), 0.0f);
    EXPECT_EQ(store.GetString("name"), "");
    EXPECT_FALSE(Prefs::HasKey("shop_i"));
    EXPECT_FALSE(Prefs::HasKey("shop_f"));
    EXPECT_FALSE(Prefs::HasKey("shop_s"));
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
}

TEST_F(StoreBaseTest, TheThreeMapsAreSeparateAndDeleteRemovesFromEach) {
    store.SetInt("a", 1);
    // The same name in two maps holds two independent values, so a reader has to use the type the
    // key was written with.
    store.SetFloat("a", 2.5f);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetFloat("a"), 2.5f);

    // Delete takes no type and goes through all three maps. A map that held the key is saved
    // again, as "{}" once empty, and the deletion is logged under that map's own entry name.
    store.Delete("a");
    EXPECT_EQ(Prefs::GetString("shop_i"), "{}");
    EXPECT_EQ(Prefs::GetString("shop_f"), "{}");
    EXPECT_TRUE(LoggedDeletion("shop_i", "a"));
    EXPECT_TRUE(LoggedDeletion("shop_f", "a"));
    EXPECT_FALSE(LoggedDeletion("shop_s", "a")) << "the text map never held the key";
    // The deletion also withdrew the write that was still pending, so the server is not sent both.
    EXPECT_FALSE(LoggedChange("shop_i", "a"));
}

TEST_F(StoreBaseTest, DeletingAnAbsentKeyWritesAndLogsNothing) {
    store.Delete("ghost");
    EXPECT_FALSE(Prefs::HasKey("shop_i"));
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
}

TEST_F(StoreBaseTest, BrokenEntryReadsAsEmptyAndIsReplacedByTheNextWrite) {
    Prefs::SetString("shop_s", "not json {");
    // This entry is valid JSON with a value of the wrong type, the other is not JSON at all. Both
    // read as empty, and each logs one error.
    Prefs::SetString("shop_i", R"({"a":"text"})");
    engine::LogCapture log;
    EXPECT_EQ(store.GetString("x"), "");
    EXPECT_EQ(store.GetInt("a"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("shop_s"));

    // The map is saved as a whole, so the first write after a failed read replaces the broken text
    // completely.
    store.SetString("x", "y");
    EXPECT_EQ(Prefs::GetString("shop_s"), R"({"x":"y"})");
}

TEST_F(StoreBaseTest, DeleteAllEmptiesTheEntriesWithoutLogging) {
    store.SetInt("k", 3);
    store.SetString("t", "v");
    // The two writes above were logged themselves; clearing the log first makes the later check
    // speak for DeleteAll alone.
    DataSyncUtils::ClearSyncDatas();
    store.DeleteAll();
    // The fallback "missing" tells an entry that exists with empty text from one that is gone.
    // Deleting the last key leaves "{}" instead, so readers meet both forms of an empty map.
    for (const char* entry : {"shop_i", "shop_f", "shop_s"})
        EXPECT_EQ(Prefs::GetString(entry, "missing"), "") << entry;
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    EXPECT_EQ(store.GetInt("k"), 0);
    EXPECT_FALSE(store.GetIntDicts()->Contains("k"));
}

TEST_F(StoreBaseTest, HasKeyLooksInEveryMap) {
    store.SetString("only_text", "v");
    EXPECT_TRUE(store.HasKey("only_text"));
    EXPECT_FALSE(store.HasKey("nothing"));
}

TEST_F(StoreBaseTest, LoadAllDatasTakesGivenTextsAndRereadsTheOthers) {
    Prefs::SetString("shop_f", R"({"f":1.5})");
    store.SetString("s", "before");
    Prefs::SetString("shop_s", R"({"s":"after"})");
    // Only the number map gets a text and takes it over. The two empty arguments mean "read the
    // saved entry", which is why "s" changes from the "before" held in memory to "after".
    store.LoadAllDatas(R"({"x":3})", "", "");
    EXPECT_EQ(store.GetInt("x"), 3);
    EXPECT_EQ(store.GetFloat("f"), 1.5f);
    EXPECT_EQ(store.GetString("s"), "after");
}

TEST_F(StoreBaseTest, DecimalsAreSavedInTheirShortestForm) {
    store.SetFloat("a", 0.1f);
    store.SetFloat("b", 2.0f);
    store.SetFloat("c", 1e-7f);
    EXPECT_EQ(Prefs::GetString("shop_f"), R"({"a":0.1,"b":2.0,"c":1e-07})");
    // A second store with the same prefix has no maps in memory yet, so its values must come from
    // the saved text and prove the round trip.
    DataManagerBase again("shop");
    EXPECT_EQ(again.GetFloat("a"), 0.1f);
    EXPECT_EQ(again.GetFloat("c"), 1e-7f);
    EXPECT_EQ(DataSyncUtils::ToJsonLite(), R"({"shop_f":"{\"ch\":{\"a\":0.1,\"b\":2.0,\"c\":1e-07}}"})");
}

TEST_F(StoreBaseTest, NonFiniteDecimalIsRefusedSoTheMapStaysReadable) {
    store.SetFloat("a", 1.5f);
    // JSON has no notation for NaN or infinity, and one such value would make the whole saved map
    // unreadable. The write is dropped, so "a" keeps its 1.5 and "b" is never created.
    store.SetFloat("a", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("b", std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::GetString("shop_f"), R"({"a":1.5})");
    EXPECT_EQ(DataManagerBase("shop").GetFloat("a"), 1.5f);
}

// A stored decimal beyond float range would turn into infinity in memory and be unwritable later.
TEST_F(StoreBaseTest, OutOfRangeStoredDecimalIsAParseError) {
    std::string error;
    // The largest float is about 3.4e38, so 1e40 does not fit while -3e38 does. One bad value
    // fails the whole map, and the error names its key.
    EXPECT_FALSE(game::JsonText::ParseFloats(R"({"a":1.5,"b":1e40})", &error).has_value());
    EXPECT_NE(error.find("b"), std::string::npos) << error;
    EXPECT_TRUE(game::JsonText::ParseFloats(R"({"a":1.5,"b":-3e38})", nullptr).has_value());
}

TEST_F(StoreBaseTest, KeysKeepTheirFirstWrittenOrder) {
    store.SetInt("b", 1);
    store.SetInt("a", 2);
    // Writing an existing key replaces its value in place, so "b" stays ahead of "a".
    store.SetInt("b", 3);
    EXPECT_EQ(store.IntValuesToJson(), R"({"b":3,"a":2})");
}

// Significant digits of a decimal text ("-1.250e+03" -> "125").
std::string SignificantDigits(const std::string& text) {
    std::string digits;
    for (char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9') digits.push_back(c);
    // For text made only of zeros the search gives npos, which is clamped to the length and
    // removes everything. On the next line npos + 1 then wraps to 0, which is valid on the empty
    // string.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

TEST(JsonTextTest, DecimalsAreTheirFloatsShortestText) {
    struct Case {
        float value;
        const char* text;
    };
    // The rows cover the points where the layout changes: whole numbers keep ".0", 1e16 and 1e-7
    // use an exponent, 0.0001 does not. 123456789 has no exact float, so the nearest one,
    // 123456792, is printed.
    const Case cases[] = {{0.1f, "0.1"},
                          {2.0f, "2.0"},
                          {1e-7f, "1e-07"},
                          {1e16f, "1e+16"},
                          {-0.0f, "-0.0"},
                          {0.0001f, "0.0001"},
                          {123456789.0f, "123456792.0"},
                          {90282311680.0f, "90282311680.0"},
                          {-4.9582055e+19f, "-4.9582055e+19"},
                          {3.4028235e38f, "3.4028235e+38"}};
    for (const Case& c : cases) {
        std::string out;
        game::JsonText::AppendFloat(out, c.value);
        EXPECT_EQ(out, c.text);
    }

    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach all magnitudes, tiny and huge alike, which a uniform range of
        // decimals would hardly do. Patterns that are NaN or infinity are skipped below.
        std::uint32_t raw = bits(rng);
        float f;
        std::memcpy(&f, &raw, sizeof f);
        if (!std::isfinite(f)) continue;
        std::string out;
        game::JsonText::AppendFloat(out, f);
        EXPECT_EQ(std::strtof(out.c_str(), nullptr), f) << out;
        // Only the digits are compared, because the two functions may place the point or the
        // exponent differently. Together with the exact read-back above this shows that no extra
        // digits are written.
        EXPECT_EQ(SignificantDigits(out), SignificantDigits(engine::FloatToString(f))) << out;
        auto parsed = engine::ParseJson("[" + out + "]");
        ASSERT_TRUE(parsed) << out;
    }
}

// Everything but decimals is laid out exactly as the JSON library's own compact dump.
TEST(JsonTextTest, MatchesTheLibraryDump) {
    game::StringValues texts;
    engine::OrderedJson expectedTexts = engine::OrderedJson::object();
    const std::string samples[] = {"plain",
                                   "quote\"back\\slash",
                                   "tab\tnew\nline\r",
                                   std::string("\x01\x1f\x7f", 3),
                                   "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
                                   "/slash",
                                   ""};
    int n = 0;
    for (const auto& s : samples) {
        // The sample is part of the key as well as the value, so escaping is checked on both
        // sides. The number in front keeps the keys distinct, and n advances only after both maps
        // have used it.
        texts.Set("t" + std::to_string(n) + s, s);
        expectedTexts["t" + std::to_string(n++) + s] = s;
    }
    EXPECT_EQ(game::JsonText::ToJson(texts), expectedTexts.dump());

    auto value = engine::ParseOrderedJson(
        R"({"a":[1,-2,3000000000,true,false,null,{"b":"c\u0001"}],"e":{},"f":[],"g":-9223372036854775807,"h":2.5})");
    ASSERT_TRUE(value);
    EXPECT_EQ(game::JsonText::Dump(*value), value->dump());
}

TEST(JsonTextTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    game::StringValues texts;
    // The bytes are a, FF, b, C3. The literal is split because "\xFF" followed directly by "b"
    // would be read as one longer hex escape.
    texts.Set("k", std::string("a\xFF"
                               "b\xC3",
                               4));
    // FF cannot occur in UTF-8 and the final C3 lacks its second byte. Each becomes U+FFFD,
    // written EF BF BD, and the letters around them survive.
    EXPECT_EQ(game::JsonText::ToJson(texts),
              "{\"k\":\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\"}");
    EXPECT_TRUE(engine::ParseJson(game::JsonText::ToJson(texts)).has_value());
}

}  // namespace
