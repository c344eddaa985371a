// The full push body: every store's three maps in the store-list order, world map 1, hospitals 1..7
// with their decorations, then the record stores' texts.
#include <gtest/gtest.h>

#include <algorithm>

#include "StoreTestKit.h"

namespace {

using datastoretest::StoreTest;
using engine::Prefs;
using game::DataSyncUtils;

using FullBodyTest = StoreTest;

// The list is written out by hand instead of being taken from the stores, so a changed order there
// fails the test. It has 19 * 3 + 4 + 7 * 4 + 5 = 94 names.
std::vector<std::string> ExpectedCategories() {
    // Level_Devices stands here twice because two store handles, Devices and tableDevices, use the
    // same entries.
    const char* stores[] = {
        "Level_Devices", "social",         "common",        "currency",  "fashion",      "daily_bonus",
        "Level_Devices", "Unlock_Feature", "Level_EndLess", "IAP",       "achievement",  "tutorial",
        "season_pass",   "ssp_task",       "event_racing",  "Happiness", "fashionweek1", "EventEmergencyRush",
        "WelcomeBack"};
    std::vector<std::string> out;
    for (const char* s : stores)
        for (const char* suffix : {"_i", "_s", "_f"}) out.push_back(std::string(s) + suffix);
    // World map and hospitals put the decimal map before the text map, the reverse of the stores
    // above.
    for (const char* suffix : {"_i", "_f", "_s"}) out.push_back(std::string("world1") + suffix);
    out.push_back("decorate_world1");
    for (int h = 1; h <= 7; ++h) {
        for (const char* suffix : {"_i", "_f", "_s"}) out.push_back("hospital" + std::to_string(h) + suffix);
        out.push_back("decorate_hospital" + std::to_string(h));
    }
    // Record stores go under their bare names, apart from the suffixed maps of the same stores
    // listed earlier.
    for (const char* r : {"achievement", "season_pass", "ssp_task", "event_racing", "Happiness"})
        out.push_back(r);
    return out;
}

TEST_F(FullBodyTest, CategoriesComeInTheirFixedOrder) {
    EXPECT_EQ(DataSyncUtils::GetAllDatasCategory(), ExpectedCategories());

    // The parser has to keep member order, since the order is what is compared.
    auto body = engine::ParseOrderedJson(DataSyncUtils::ToJson());
    ASSERT_TRUE(body);
    std::vector<std::string> members;
    for (const auto& [name, value] : body->items()) members.push_back(name);
    // Dropping repeats while keeping first places removes the three second Level_Devices names,
    // which leaves 91 members.
    std::vector<std::string> unique;
    for (const auto& c : ExpectedCategories())
        if (std::find(unique.begin(), unique.end(), c) == unique.end()) unique.push_back(c);
    EXPECT_EQ(members, unique) << "a category listed twice appears once, at its first place";
}

TEST_F(FullBodyTest, EveryCategoryCarriesItsStoredTextAsAString) {
    model().currency.SetInt("player_gem", 12);
    model().common.SetFloat("music_volume", 0.5f);
    manager().GetDataWorldmap(1).Level(9);
    // The values are id, Unlock, ShowOption and IDOption. The world map sends all four as an
    // object, while the hospital record below is sent as [5,1,1], without IDOption.
    manager().GetDataWorldmap(1).dataDecorate.SetData({4, 1, 0, 0});
    manager().GetDataHospital(2).dataDecorate.SetData({5, 1, 1, 0});
    model().tableDevices.SetInt("LV_Unlock1Drugstores", 2);
    // This text goes straight into the preferences, past the season pass store, and is still
    // expected in the body unchanged.
    Prefs::SetString("season_pass", R"({"1":{"level":3}})");

    const std::string text = DataSyncUtils::ToJson();
    // The raw text is checked because it shows place and value together: the entry keeps the first
    // handle's place but carries the map of tableDevices.
    EXPECT_TRUE(text.starts_with(R"({"Level_Devices_i":{"ch":"{\"LV_Unlock1Drugstores\":2}"},)"))
        << "the later handle on the same entries wins: " << text.substr(0, 80);
    auto body = *engine::ParseOrderedJson(text);
    // Each "ch" is a string that itself holds JSON, so reading it as a string removes one level of
    // escaping before the comparison.
    auto ch = [&](const char* category) { return body[category]["ch"].get<std::string>(); };
    EXPECT_EQ(ch("currency_i"), R"({"player_gem":12})");
    EXPECT_EQ(ch("common_f"), R"({"music_volume":0.5})");
    EXPECT_EQ(ch("currency_s"), "{}");
    EXPECT_EQ(ch("world1_i"), R"({"level":9})");
    EXPECT_EQ(ch("decorate_world1"), R"({"4":{"id":4,"Unlock":1,"ShowOption":0,"IDOption":0}})");
    EXPECT_EQ(ch("decorate_hospital2"), R"({"5":[5,1,1]})") << "hospital decorations go in the array form";
    EXPECT_EQ(ch("decorate_hospital3"), "{}");
    EXPECT_EQ(ch("season_pass"), R"({"1":{"level":3}})");
    // A record store with nothing saved sends an empty text, whereas an empty map such as
    // currency_s sends "{}".
    EXPECT_EQ(ch("achievement"), "");
    for (const auto& [name, entry] : body.items()) {
        EXPECT_EQ(entry.size(), 1u) << name << " has only \"ch\"";
        EXPECT_TRUE(entry["ch"].is_string()) << name;
    }
}

// Building the body has a side effect: it creates hospitals 1 to 7 and world map 1 if they were
// not there yet.
TEST_F(FullBodyTest, BuildingItCreatesTheHospitalStores) {
    EXPECT_TRUE(model().hospital().empty());
    DataSyncUtils::ToJson();
    EXPECT_EQ(model().hospital().size(), 7u);
    EXPECT_EQ(model().dataWorldmapCurrency().size(), 1u);
}

}  // namespace
