// The popups whose screens are not built yet, met during a level: each is a centred panel with its
// feature's name as the player knows it (never a class name) and "Coming soon", and its Close gives the
// game back: the level it paused runs on, a level that had ended when it opened goes back to the map, and
// a level whose end is under way is left to that end.
#include <filesystem>
#include <fstream>

#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/popups/LeastPopup.h"
#include "tests/game/level/LevelTestKit.h"

namespace {

using game::GameSetting;

// Every template the popup tool gave the stand-in panel, by resource path.
std::vector<std::string> LeastTemplates() {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(engine::Resources::Root());
    std::vector<std::string> out;
    for (const auto& file : fs::recursive_directory_iterator(root / "Moulds")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const auto tree = nlohmann::json::parse(in, nullptr, false);
        if (!tree.is_object() || !tree.contains("components")) continue;
        for (const auto& c : tree["components"])
            if (c.contains("className"))
                out.push_back(fs::relative(file.path(), root).replace_extension().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string TextAt(engine::GameObject* popup, const char* path) {
    engine::GameObject* object = popup->Find(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<no text at ") + path + ">";
}

class LeastForms : public leveltest::LevelTest {
protected:
    game::LeastPopup* OpenDuringPlay(const std::string& path) {
        driver->PauseGame();
        opener().OpenPopupWindows(path);
        Wait(0.6f);
        return dynamic_cast<game::LeastPopup*>(Top());
    }
    void Close(game::LeastPopup& popup) {
        popup.btnClose->Press();
        Wait(0.6f);
    }
};

TEST_F(LeastForms, EachShowsItsFeatureAndClosesBackToTheRunningLevel) {
    Level(1, 1, 10, 600);  // a timed level, so it runs on while popups open and close
    const std::vector<std::string> paths = LeastTemplates();
    ASSERT_FALSE(paths.empty());  // the scan found the stand-ins, however few are left
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        game::LeastPopup* popup = OpenDuringPlay(path);
        ASSERT_NE(popup, nullptr);
        engine::GameObject* object = popup->gameObject();
        const std::string title = TextAt(object, "Root/Header/txtName");
        EXPECT_FALSE(title.empty());
        EXPECT_EQ(title.find("Controller"), std::string::npos);
        EXPECT_NE(title, popup->className);
        EXPECT_NE(title, path.substr(path.rfind('/') + 1));
        EXPECT_EQ(TextAt(object, "Root/txtNote"), "Coming soon");
        EXPECT_EQ(TextAt(object, "Root/BtnClose/Text"), "Close");
        // Centred on the screen, whatever the template's name.
        const auto* root = engine::RectTransform::Of(object->Find("Root"));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->anchoredPosition().x, 0);
        EXPECT_EQ(root->anchoredPosition().y, 0);

        Close(*popup);
        EXPECT_EQ(OpenCount(), 0);
        EXPECT_FALSE(GameSetting::isPauseGame) << "the level stays frozen";
        EXPECT_TRUE(GameSetting::isPlayGame);
        driver->ResumeGame();
    }
}

TEST_F(LeastForms, OneOpenOverAnotherResumesOnlyWhenTheLastCloses) {
    Level(1, 1, 10, 600);  // a timed level, so it runs on while popups open and close
    // Whichever two stand-ins are left.
    const std::vector<std::string> paths = LeastTemplates();
    if (paths.size() < 2) GTEST_SKIP() << "one stand-in is left, so two cannot be open at once";
    game::LeastPopup* first = OpenDuringPlay(paths[0]);
    ASSERT_NE(first, nullptr);
    game::LeastPopup* second = OpenDuringPlay(paths[1]);
    ASSERT_NE(second, nullptr);
    Close(*second);
    EXPECT_TRUE(GameSetting::isPauseGame) << "resumed under an open popup";
    Close(*first);
    EXPECT_FALSE(GameSetting::isPauseGame);
}

TEST_F(LeastForms, OneClosedAfterTheLevelEndedGoesBackToTheMap) {
    Level(1, 1, 10, 600);  // a timed level, so it runs on while popups open and close
    GameSetting::isEndGame = true;
    opener().OpenPopupWindows(LeastTemplates().front());
    Wait(0.6f);
    auto* popup = dynamic_cast<game::LeastPopup*>(Top());
    ASSERT_NE(popup, nullptr);
    GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    Close(*popup);
    EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::MAP) << "no way back to the map";
}

// One open as the level's end begins decides nothing: the level neither resumes nor leaves for the map.
struct EndCase {
    const char* name;
    bool won;
    void (*end)(game::GameController&);
};

class LeastFormAtTheEnd : public LeastForms, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LeastFormAtTheEnd, LeavesTheEndToTheLevel) {
    const EndCase& c = GetParam();
    Level(1, 1, 10, 600);
    GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    opener().OpenPopupWindows(LeastTemplates().front());
    Wait(0.6f);
    auto* popup = dynamic_cast<game::LeastPopup*>(Top());
    ASSERT_NE(popup, nullptr);
    GameSetting::_CoinCusFinish = c.won ? GameSetting::Goal1 : 0;
    c.end(*driver);
    const bool ended = GameSetting::isEndGame;
    EXPECT_EQ(ended, c.won);
    Close(*popup);
    EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::GAMEPLAY) << "sent to the map";
    EXPECT_EQ(GameSetting::isEndGame, ended);
    if (!ended) {
        EXPECT_TRUE(GameSetting::isPauseGame) << "resumed under its own end";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LeastFormAtTheEnd,
    ::testing::Values(EndCase{"won", true, [](game::GameController& d) { d.LoadAnimEndGame(false); }},
                      EndCase{"short", false, [](game::GameController& d) { d.LoadAnimEndGame(true); }},
                      EndCase{"patient_left", false,
                              [](game::GameController& d) { d.UseConditionCusOut(false); }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
