// The authored tutorial records use only what the game knows: wait kinds, actions, position codes,
// marker templates and English terms that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/SourceDir.h"
#include "game/tutorial/TutorialWaits.h"

namespace tutorial {
namespace {

// A missing file gives a null value and malformed text a discarded one, because parsing runs with
// exceptions off. Neither is an object or an array, so the callers' type checks catch both cases.
engine::Json Read(const std::string& relative) {
    const auto text =
        engine::Files::ReadText((std::filesystem::path(engine::SourceDir()) / relative).string());
    return text ? engine::Json::parse(*text, nullptr, false) : engine::Json();
}

// Loads the English terms and the tutorial prefab first, as they supply the limits that the steps
// are checked against, then walks every target of every step of every record. Mismatches are
// mostly EXPECTs, so one run lists all the bad steps by file, key and ID, while an unreadable file
// ends the test.
TEST(TutorialData, EveryAuthoredStepUsesKnownKindsActionsCodesAndTerms) {
    const engine::Json terms = Read("assets/Resources/Localization/Terms_English.json");
    ASSERT_TRUE(terms.is_object());
    const engine::Json screen = Read("assets/Resources/Prefabs/Tutorial/TutorialManage.json");
    ASSERT_TRUE(screen.is_object());
    // The number of marker templates is read from the prefab instead of being fixed here, so it
    // follows the authored screen. It stays 0 if the Target child or its component is not found,
    // which the assertion below rejects.
    std::size_t markers = 0;
    for (const auto& child : screen["children"])
        if (child["name"] == "Target")
            for (const auto& c : child["components"])
                if (c["type"] == "TutorialTarget") markers = c["lstTarget"].size();
    ASSERT_GT(markers, 7u);
    int steps = 0;
    std::vector<std::string> files{"TutorialsMap"};
    // Adds Tutorials1 to Tutorials7 to the map's file, eight files in all.
    for (int h = 1; h <= 7; ++h) files.push_back("Tutorials" + std::to_string(h));
    for (const std::string& file : files) {
        const engine::Json records = Read("assets/Resources/Data/" + file + ".json");
        ASSERT_TRUE(records.is_array()) << file;
        for (const auto& record : records) {
            const std::string key = record.value("KeySaveTut", "");
            EXPECT_FALSE(key.empty()) << file;
            for (const auto& step : record["ListTutorial"]) {
                SCOPED_TRACE(file + " " + key + " step " + std::to_string(step.value("ID", 0)));
                ++steps;
                // A field left out counts as 0, which is accepted for the wait kind, the action
                // and the click type. A left-out Pos also reads as 0 but fails, because codes
                // start at 1.
                const int kind = step.value("typeWaitShowStep", 0);
                EXPECT_TRUE(kind >= 0 && kind < game::TutorialWaits::kKinds);
                const int action = step.value("idAction", 0);
                EXPECT_TRUE(action >= 0 && action <= 125);
                const int click = step.value("TypeClick", 0);
                EXPECT_TRUE(click >= 0 && click <= 3);
                // Click type 2 needs something to tap, so such a step must list at least one
                // target.
                if (click == 2) {
                    EXPECT_FALSE(step.value("LstTarget", engine::Json::array()).empty());
                }
                for (const auto& target : step.value("LstTarget", engine::Json::array())) {
                    const int code = target.value("Pos", 0);
                    // 27, 40 and 134 are gaps inside the range; OverlayTest shows that they
                    // resolve to the overlay itself and not to an object.
                    EXPECT_TRUE(code >= 1 && code <= 163 && code != 27 && code != 40 && code != 134) << code;
                    // The index must be below the template count, as one past the end places no
                    // marker.
                    EXPECT_LT(target.value("idTarget", 0), static_cast<int>(markers));
                }
                if (step.contains("conversation")) {
                    EXPECT_TRUE(terms.contains(step["conversation"].value("I2KeyConversation", "")));
                }
            }
        }
    }
    // Guards against an empty pass: if the records held no steps, none of the checks above would
    // have run.
    EXPECT_GT(steps, 0);
    EXPECT_TRUE(terms.contains("TutorialGamePlay/Tut_MapNew_Level2DC_3")) << "the reward box's title";
}

}  // namespace
}  // namespace tutorial
