/*
 * Checks that the English localization has an entry for the terms the game asks for. It gathers
 * term keys from the built-in JSON tables, adds some that are written out here, and looks each one
 * up in the localization manager. The lookups do not stop at a failure, so one run names all the
 * missing terms.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/i18n/LocalizationManager.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace {

// Term keys that the configuration tables carry in these columns.
const std::set<std::string> kTermColumns = {"KeyI2", "KeyI2Lock", "I2_name", "I2_infor", "Key_I2"};

// prefix: the area a table's term columns leave out (the booster table's keys are under "Boost/", the
// wardrobe item tables' under "Fashion/").
void CollectTerms(const engine::Json& json, std::set<std::string>& terms, const std::string& prefix) {
    // The walk covers the whole tree, so a term column counts at any depth. Strings and numbers
    // end the recursion, since neither branch applies to them.
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            if (value.is_string() && kTermColumns.contains(key) && !value.get<std::string>().empty())
                terms.insert(prefix + value.get<std::string>());
            CollectTerms(value, terms, prefix);
        }
    } else if (json.is_array()) {
        for (const auto& value : json) CollectTerms(value, terms, prefix);
    }
}

TEST(TermTableTest, TheEnglishTableCoversEveryTermTheGameNames) {
    engine::LocalizationManager::Reset();
    ASSERT_TRUE(engine::LocalizationManager::HasLanguage("English"));
    std::set<std::string> terms = {"Level_choose_db", "MapNavigation/Endless_Level",
                                   "MapNavigation/Minigame_Timeup", "EmergencyRush/Event_name1"};
    for (int tip = 1; tip <= 10; ++tip) terms.insert("Tips/Tip" + std::to_string(tip));
    const std::filesystem::path data = std::filesystem::path(engine::Resources::Root()) / "Data";
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().extension() != ".json") continue;
        auto json = engine::ParseJson(engine::Files::ReadText(entry.path().string()).value_or(""));
        const std::string stem = entry.path().stem().string();
        const bool items = stem == "FashionHair" || stem == "FashionBody" || stem == "FashionShoer" ||
                           stem == "FashionAccessory";
        // A key X is collected as Boost/X from BoostConfig, as Fashion/X from FashionHair and as
        // plain X from a table outside these groups.
        if (json) CollectTerms(*json, terms, stem == "BoostConfig" ? "Boost/" : items ? "Fashion/" : "");
    }
    // Guards against passing on an almost empty set: the terms written out above are only 4 + 10 =
    // 14, so the rest must have come from the tables.
    ASSERT_GT(terms.size(), 100u);
    for (const std::string& term : terms) EXPECT_TRUE(engine::LocalizationManager::HasTerm(term)) << term;
    EXPECT_EQ(engine::LocalizationManager::GetTranslation("Level_choose_db"), "Level {[0]}");
}

}  // namespace
