// The stored texts and the sync bodies are a format shared with old saves and the server: pinned to
// the exact bytes, so a change of JSON machinery cannot move a member, re-space a number or re-escape
// a text. The digests were taken from the writers as they stood before their JSON was reworked.
#include <gtest/gtest.h>

#include "StoreTestKit.h"
#include "engine/io/Crypto.h"
#include "game/data/JsonText.h"

namespace {

using datastoretest::StoreTest;
using engine::Prefs;
using game::DataSyncUtils;

// Fills the stores with a fixed, varied save and compares the texts they produce with pinned
// results. Long texts are pinned by MD5 and length, short ones by their literal form. FillSave has
// to run before the sync bodies and stored entries are read, and the order of its calls is part of
// the expected bytes, since members keep the order in which they were first written. The tests of
// the JSON helpers need no save and run without the fixture.
class WireFormatTest : public StoreTest {
protected:
    // A varied save: awkward floats and texts, record stores of every kind, writes and deletions.
    void FillSave() {
        game::DataModel& m = model();
        const float floats[] = {0.1f,      1e-7f, 1e20f,       3.0f,           -2.5f,
                                123456.7f, 0.0f,  16777216.0f, 1.17549435e-38f};
        // The bound must match the length of floats, which is nine. The values include a whole
        // number, both exponent forms, 2 to the 24th and the smallest normal float.
        for (int i = 0; i < 9; ++i) m.common.SetFloat("f" + std::to_string(i), floats[i]);
        // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot
        // be spelled as one negated int literal.
        m.common.SetInt("neg", -2147483647 - 1);
        m.common.SetInt("max", 2147483647);
        m.common.SetString("text", "Bệnh viện \"A\"\\\n\t\x01 end");
        // Neither byte is valid here: 0xFF never occurs in UTF-8, and 0xC3 lacks its continuation
        // byte. The "b" is a separate literal because it is a hex digit and would otherwise be
        // read as part of the \xc3 escape.
        m.common.SetString("bad_utf8", std::string("a\xff\xc3") + "b");
        m.common.SetInt("z_first", 1);
        m.common.SetInt("a_second", 2);
        m.common.SetInt("z_first", 3);  // a replaced key keeps its place
        m.currency.SetInt("player_gem", 40);
        m.currency.SetString("Boost_Infi_0", "2024/03/11 08:00:00");
        // The gem count is written and then deleted, so the bodies also cover a key that was
        // changed and removed in one session.
        m.currency.Delete("player_gem");
        for (int h = 1; h <= 3; ++h) {
            game::DataHospital& hospital = manager().GetDataHospital(h);
            hospital.SetFloat("DeviceSpeed", 1.25f * static_cast<float>(h));
            hospital.SetString("Doctor", R"({"numDoctor":2,"IdGender":[0,1]})");
            // Adds decorations 12, 7 and 2 in that order. Descending ids, like those of the
            // achievements below, make sorting by key visible in the digest.
            for (int d = 12; d > 0; d -= 5) hospital.dataDecorate.SetData({d, d % 2, 1, d % 3});
            hospital.dataUpgrade.SetData({h, 2, 10});
        }
        game::DataWorldmap& world = manager().GetDataWorldmap(1);
        world.Level(42);
        for (int d = 0; d < 4; ++d) world.dataDecorate.SetData({d, 1, 0, 0});
        for (int part = 1; part <= 2; ++part) {
            game::DataFashion::FashionList list;
            for (int id = 0; id < 3; ++id) list.push_back({id, part, 1, 1, id, 0});
            m.fashion.SetData(part, list);
        }
        for (int a = 3; a > 0; --a) m.achievement.AddScore(a, 500 * a);
        m.seasonPass.AddScore(2, 30, false);
        m.seasonPass.AddScore(1, 5, false);
        // Written straight to Prefs, past the stores, with nested values, a fraction and an array
        // for the full body to carry.
        Prefs::SetString("ssp_task", R"({"0":{"score":1200,"claimed":1,"r":0.1},"1":{"x":[1,2.5,"t"]}})");
    }

    // The body as it was before the welcome-back store joined the store list (at its end).
    static std::string WithoutWelcomeBack(std::string body) {
        // Matches only empty members, with their trailing comma. Each is 28 bytes long, so the
        // three take 84 bytes off the full body: 4427 becomes 4343.
        for (const char* suffix : {"_i", "_s", "_f"}) {
            const std::string member = std::string("\"WelcomeBack") + suffix + R"(":{"ch":"{}"},)";
            if (auto at = body.find(member); at != std::string::npos) body.erase(at, member.size());
        }
        return body;
    }
    // The length next to the hash tells whether a changed text grew, shrank or only differs in
    // content.
    static std::string Digest(const std::string& text) {
        return engine::crypto::Md5Hex(text) + ":" + std::to_string(text.size());
    }
};

TEST_F(WireFormatTest, BodiesAndStoredTextsKeepTheirBytes) {
    FillSave();
    const std::string lite = DataSyncUtils::ToJsonLite();
    const std::string full = DataSyncUtils::ToJson();
    struct Case {
        const char* what;
        std::string text;
        const char* digest;
    };
    // The pinned length can be checked by hand for small entries:
    // {"neg":-2147483648,"max":2147483647,"z_first":3,"a_second":2} is the 61 bytes of common_i.
    const Case cases[] = {
        {"delta body", lite, "c4ccf0a60359ee9feb67f0804a26d0a9:2901"},
        {"full body", full, "697f7cdc2a2e72dd426aaceae71ea2eb:4427"},
        {"full body without the welcome-back store", WithoutWelcomeBack(full),
         "82e59bad8cb2183d3612daf3c6ba1e4c:4343"},
        {"common_f", Prefs::GetString("common_f"), "e963ff3f006ab513f8d83a7250390004:109"},
        {"common_i", Prefs::GetString("common_i"), "fbba633f37ba0043d50967bed5aafca0:61"},
        {"common_s", Prefs::GetString("common_s"), "f021f6993335ad5545f5bc54f132762a:68"},
        {"decorate_hospital1", Prefs::GetString("decorate_hospital1"),
         "b7ac9ccd96b79d302d97f28e63057ee6:159"},
        {"decorate array form", manager().GetDataHospital(2).dataDecorate.DecorateDataToJson(),
         "fad2e288df3faefd5c7d64a1bcbd2e02:39"},
        {"upgrade records", Prefs::GetString(manager().GetDataHospital(3).dataUpgrade.StorageUpgradeKey()),
         "df85744263d51b0d6d60d64415dbf4bc:41"},
        {"fashion_s", Prefs::GetString("fashion_s"), "06b4712a64d11d750b31708e14e2be51:475"},
        {"achievement", Prefs::GetString("achievement"), "c7aac18c651ed943e63ec89c21fca258:111"},
        {"season_pass", Prefs::GetString("season_pass"), "0046f9fa25a7e57d46f8af59db951602:152"},
    };
    for (const Case& c : cases) EXPECT_EQ(Digest(c.text), c.digest) << c.what << ": " << c.text;
}

TEST_F(WireFormatTest, RewrittenSnapshotMembersKeepTheirBytes) {
    struct Case {
        const char* raw;
        const char* expected;
    };
    // Output follows input order, with the last record moved from key 1 to its own id 8. In the
    // second case key 7 appears twice and the later array wins, and the null member is dropped.
    const Case decorations[] = {
        {R"({"5":[5,1,0],"9":"[9,0,1]","3":[3,1],"1":{"id":8,"Unlock":1,"ShowOption":0,"IDOption":2}})",
         R"({"5":{"id":5,"Unlock":1,"ShowOption":0,"IDOption":0},"9":{"id":9,"Unlock":0,"ShowOption":1,"IDOption":0},)"
         R"("8":{"id":8,"Unlock":1,"ShowOption":0,"IDOption":2}})"},
        {R"({"7":[7,"1"," 2 "],"7":[7,0,0],"2":null})",
         R"({"7":{"id":7,"Unlock":0,"ShowOption":0,"IDOption":0}})"},
    };
    for (const Case& c : decorations)
        EXPECT_EQ(DataSyncUtils::GetDecorateNewDataJson("", c.raw).value_or("<none>"), c.expected) << c.raw;
    // 1.0e1 equals ten but is written as a decimal, and that refuses the whole text; the good
    // record 20 does not save it.
    EXPECT_EQ(
        DataSyncUtils::GetAchievementNewDataJson("", R"({"20":[20,300,2,0],"4":{"ID":4,"Score":1.0e1}})")
            .value_or("<none>"),
        "<none>")
        << "a decimal score is not a whole number";
}

TEST(WireFormatJsonTest, ParsedTextIsWrittenBackAsBefore) {
    struct Case {
        const char* text;
        const char* dumped;     // ordered parse, then the stores' writer
        const char* asStrings;  // read as a text map, then written
    };
    // Covers repeated keys, where the last value takes the first one's place, and number limits:
    // the largest unsigned and smallest signed 64-bit integers stay exact, while
    // 100000000000000000000 fits neither and becomes 1e+20. Read as a text map, null turns into an
    // empty string.
    const Case cases[] = {
        {R"({"b":1,"a":2,"b":3})", R"({"b":3,"a":2})", R"({"b":"3","a":"2"})"},
        {R"({"x":1.5,"y":1e-7,"z":100000000000000000000,"w":-0.0,"v":2.0})",
         R"({"x":1.5,"y":1e-07,"z":1e+20,"w":-0.0,"v":2.0})",
         R"({"x":"1.5","y":"1e-07","z":"1e+20","w":"-0.0","v":"2.0"})"},
        {R"({"u":"\u00e9\ud83d\ude00","e":"\/\b","n":null,"t":true})",
         "{\"u\":\"\xC3\xA9\xF0\x9F\x98\x80\",\"e\":\"/\\b\",\"n\":null,\"t\":true}",
         "{\"u\":\"\xC3\xA9\xF0\x9F\x98\x80\",\"e\":\"/\\b\",\"n\":\"\",\"t\":\"true\"}"},
        {R"({"big":18446744073709551615,"neg":-9223372036854775808,"f":0.30000000000000004})",
         R"({"big":18446744073709551615,"neg":-9223372036854775808,"f":0.3})",
         R"({"big":"18446744073709551615","neg":"-9223372036854775808","f":"0.3"})"},
    };
    for (const Case& c : cases) {
        auto parsed = engine::ParseOrderedJson(c.text);
        ASSERT_TRUE(parsed) << c.text;
        // The writer shortens doubles, so 0.30000000000000004 comes back as 0.3. Stored texts
        // depend on this, and a writer that printed all digits would change them.
        EXPECT_EQ(game::JsonText::Dump(*parsed), c.dumped) << c.text;
        auto strings = game::JsonText::ParseStrings(c.text, nullptr);
        ASSERT_TRUE(strings) << c.text;
        EXPECT_EQ(game::JsonText::ToJson(*strings), c.asStrings) << c.text;
    }
    // The typed readers follow the same rule for repeated keys: b keeps its place before a and
    // takes the later value 3.
    auto ints = game::JsonText::ParseInts(R"({"b":1,"a":-2,"b":3})", nullptr);
    ASSERT_TRUE(ints);
    EXPECT_EQ(game::JsonText::ToJson(*ints), R"({"b":3,"a":-2})");
    // The values are held as floats but written in short form: 0.1 stays 0.1 without the extra
    // digits a float widened to double would show.
    auto floats = game::JsonText::ParseFloats(R"({"b":1,"a":0.1,"c":1e30,"b":2.5})", nullptr);
    ASSERT_TRUE(floats);
    EXPECT_EQ(game::JsonText::ToJson(*floats), R"({"b":2.5,"a":0.1,"c":1e+30})");
}

}  // namespace
