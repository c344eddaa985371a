// The first scene refuses to go on when a start-up table fails, and says which one on screen.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameConfigManager.h"
#include "game/popups/UIController.h"
#include "game/startup/DataController.h"
#include "tests/game/core/tables/TableTestEnv.h"

namespace game {
namespace {

DataController* RunFirstScene() {
    engine::SceneManager::LoadScene(DataController::SCENE_DOWNLOAD);
    // Startup work is spread over frames, so a few are stepped before the controller is looked up.
    // The result is null if the scene holds none.
    for (int i = 0; i < 3; ++i) engine::World::Step(1.f / 60);
    return engine::FindObjectOfType<DataController>();
}

// A missing object or text component reads as an empty string, so the caller's check fails with a
// message instead of crashing.
std::string StatusText() {
    auto* status = engine::FindGameObject("Status");
    auto* text = status ? status->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

TEST(DataController, HealthyDataStartsQuietly) {
    test::TableSandbox sandbox;
    DataController* controller = RunFirstScene();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->StartupError(), "");
    EXPECT_TRUE(GameConfigManager::Instance()->IsLoaded());
    EXPECT_NE(AudioManager::Instance(), nullptr);
    EXPECT_NE(UIController::Instance(), nullptr);
}

TEST(DataController, ABrokenTableStopsStartupAndIsShown) {
    test::TableSandbox sandbox;
    sandbox.SetVersionApp(test::kAppVersion);
    // The text is deliberately not JSON, so this one table fails to parse.
    sandbox.WriteDownloaded("Memory", "{ not json");
    DataController* controller = RunFirstScene();
    ASSERT_NE(controller, nullptr);
    // The search includes the quotation marks, so the error has to name the table in quotes.
    EXPECT_NE(controller->StartupError().find("\"Memory\""), std::string::npos) << controller->StartupError();
    EXPECT_NE(StatusText().find("\"Memory\""), std::string::npos) << StatusText();
    // The healthy start does create this controller, so its absence shows that startup stopped
    // before reaching it.
    EXPECT_EQ(UIController::Instance(), nullptr);
}

}  // namespace
}  // namespace game
