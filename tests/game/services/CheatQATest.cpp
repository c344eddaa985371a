// The QA panel as a tester meets it: shown only in a developer build started with --qa, its header
// stepping through the eight windows, a button acting once per tap, the popup cycle, and the level
// jump, which checks both fields before it changes anything.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/debuggui/DebugGui.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "game/core/GameSetting.h"
#include "game/daily/PatientData.h"
#include "game/data/DataManager.h"
#include "game/profile/SettingController.h"
#include "game/services/CheatQA.h"
#include "game/services/CheatQAActions.h"
#include "game/services/UIUnlockLevel.h"
#include "game/upgrade/GameData.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/PngImage.h"

namespace game {
namespace {

// Builds the panel in a popup test scene, taps its buttons by caption and then reads the game data
// those taps should have changed. Two static switches gate the panel, so the fixture turns both on
// before a test and puts them back after it. A test calls Start once for a panel, then TapButton
// for each press, and the order of presses matters because a header tap moves on one window from
// wherever the panel stands. The two tests of jump rules go straight to the static jump functions
// and need no panel.
class QAPanel : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        CheatQA::developerBuild = true;
        CheatQA::qaRequested = true;
    }
    void TearDown() override {
        // The switches are statics and would carry over into later tests. This one returns to the
        // build's own constant rather than to false, since a test may have forced it either way.
        CheatQA::developerBuild = CheatQA::kDeveloperBuild;
        CheatQA::qaRequested = false;
        PopupTest::TearDown();
    }
    // Runs two frames before handing the panel back, so that a test can look up its overlay and
    // buttons at once.
    CheatQA* Start() {
        auto* panel = engine::GameObject::Create("CheatQA")->AddComponent<CheatQA>();
        Frame();
        Frame();
        return panel;
    }
    // A tap on the panel's button of that caption, as a tester's finger makes it.
    bool TapButton(CheatQA& panel, const std::string& caption) {
        // A missing overlay or an unknown caption gives false instead of a crash, so callers can
        // assert on the result. The caption must be the one shown now: the header button's own
        // text changes with each window.
        engine::Button* button = panel.gui() ? panel.gui()->FindButton(caption) : nullptr;
        if (!button) return false;
        Tap(button->gameObject());
        // The extra frame lets the panel answer the tap before the caller reads its state.
        Frame();
        return true;
    }
    DataManager& Data() { return *DataManager::Instance(); }
    DataWorldmap& World() { return Data().GetDataWorldmap(1); }
};

TEST_F(QAPanel, ShowsOnlyInADeveloperBuildStartedWithQa) {
    struct Case {
        const char* name;
        bool developer, qa, serverGates;
        bool shown;
    };
    // Only the row with both developer and qa set expects a panel. The last two rows turn
    // serverGates on to prove that those flags can neither stand in for --qa nor for a developer
    // build.
    const Case cases[] = {
        {"developer build with --qa", true, true, false, true},
        {"without --qa", true, false, false, false},
        {"server replies alone", true, false, true, false},
        {"release build with --qa", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheatQA::developerBuild = c.developer;
        CheatQA::qaRequested = c.qa;
        // The switches are set before the panel is created, so it meets them from its first frame.
        CheatQA* panel = Start();
        ASSERT_NE(panel, nullptr);
        // These two flags belong to the panel itself and can only be set once it exists, hence the
        // further frame before the check.
        panel->isQATest = panel->isDebugAndroid = c.serverGates;
        Frame();
        const engine::DebugGui* gui = panel->gui();
        // Hidden may mean no overlay at all or an overlay with nothing on it; the release rows
        // below accept only the first.
        EXPECT_EQ(gui != nullptr && !gui->Shown().empty(), c.shown);
        if (!c.developer) {
            EXPECT_EQ(gui, nullptr) << "a release build carries no overlay";
        }
        // Each row makes its own panel, so the old one is removed, with a frame to carry that out,
        // before the next starts.
        engine::Destroy(panel->gameObject());
        Frame();
    }
}

TEST_F(QAPanel, NinePressesOfTheHeaderGoThroughTheWindowsAndBackToNone) {
    CheatQA* panel = Start();
    // Entry n is the header after press n, not before it: press 0 turns "None" into "GameVar" with
    // toggleAds 0, press 7 gives the last "key" with 7, and press 8 returns to "None" with -1.
    const char* titles[] = {"GameVar", "Map", "Card", "Navigation", "key", "key", "key", "key", "None"};
    for (int press = 0; press < 9; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(TapButton(*panel, panel->Header));
        // Four windows share the title "key", so only this number tells them apart.
        EXPECT_EQ(panel->toggleAds, press < 8 ? press : -1);
        EXPECT_EQ(panel->Header, titles[press]);
    }
    EXPECT_EQ(panel->gui()->FindButton("Add Coins"), nullptr);
}

TEST_F(QAPanel, AButtonActsOncePerTap) {
    CheatQA* panel = Start();
    ASSERT_TRUE(TapButton(*panel, "None"));
    const int gems = Data().m_DataCurrency().CurrentGem();
    ASSERT_TRUE(TapButton(*panel, "Add Gems"));
    // Many frames pass here without a tap. An action repeated per frame would push the sum beyond
    // the single 100000 expected.
    Wait(0.2f);
    EXPECT_EQ(Data().m_DataCurrency().CurrentGem(), gems + 100000);
    ASSERT_TRUE(TapButton(*panel, "Add Gems"));
    EXPECT_EQ(Data().m_DataCurrency().CurrentGem(), gems + 200000);
}

TEST_F(QAPanel, NextUiClosesThePopupAndOpensTheNextOne) {
    CheatQA* panel = Start();
    TapButton(*panel, "None");
    ASSERT_TRUE(TapButton(*panel, "GameVar"));  // now the "Map" window
    ASSERT_TRUE(TapButton(*panel, "Next UI"));
    // The popup gets 0.6 seconds to finish opening or closing before its state is checked.
    Wait(0.6f);
    EXPECT_NE(SettingController::Instance(), nullptr);
    ASSERT_TRUE(TapButton(*panel, "Next UI"));
    Wait(0.6f);
    EXPECT_EQ(SettingController::Instance(), nullptr);
    // Two taps have moved the index from 0 to 2: the first opened the settings, the second closed
    // them and opened the daily bonus.
    EXPECT_EQ(panel->indexUI, 2);
    EXPECT_TRUE(opener().IsActivePopup(UIConstants::UIDailyBonus));
}

TEST_F(QAPanel, TheLevelJumpOpensFromTheCardWindowAndRefusesBadFields) {
    CheatQA* panel = Start();
    for (const char* header : {"None", "GameVar", "Map"}) ASSERT_TRUE(TapButton(*panel, header));
    ASSERT_TRUE(TapButton(*panel, "Unlock Level"));
    Frame();
    UIUnlockLevel* jump = engine::FindObjectOfType<UIUnlockLevel>(false);
    ASSERT_NE(jump, nullptr);
    // Level 30 is the baseline that a refused jump must leave alone; the cards are counted after
    // it is set.
    World().Level(30);
    const int cards = World().TotalCard();
    struct Case {
        const char* level;
        const char* map;
    };
    // The first six rows spoil the level and keep a good map number. The last three keep the good
    // level 50, so a jump that applied the level before checking the map would show up as 50
    // instead of 30.
    const Case bad[] = {{"abc", "1"}, {"", "1"},   {"0", "1"}, {"401", "1"}, {"12.5", "1"},
                        {" 50", "1"}, {"50", "x"}, {"50", ""}, {"50", "1.5"}};
    for (const Case& c : bad) {
        SCOPED_TRACE(std::string(c.level) + " / " + c.map);
        jump->txtLevel->SetText(c.level);
        jump->txtMap->SetText(c.map);
        jump->btnUnlock->Press();
        Frame();
        EXPECT_EQ(World().Level(), 30);
        EXPECT_EQ(World().TotalCard(), cards);
        EXPECT_FALSE(jump->txtError->text().empty());
        // A refusal keeps the popup open. This has to be an assertion that stops the test, because
        // the next row uses the same pointer.
        ASSERT_EQ(engine::FindObjectOfType<UIUnlockLevel>(false), jump);
    }
    jump->txtLevel->SetText("50");
    // Map number 0 is a valid entry, unlike level 0 above.
    jump->txtMap->SetText("0");
    jump->btnUnlock->Press();
    Frame();
    EXPECT_EQ(World().Level(), 50);
    // One card is added per level gained: 50 - 30 = 20.
    EXPECT_EQ(World().TotalCard(), cards + 20);
    EXPECT_EQ(engine::FindObjectOfType<UIUnlockLevel>(false), nullptr);
}

TEST_F(QAPanel, LevelJumpsByTheirHospitalRules) {
    struct Case {
        const char* name;
        int from, to, map;
        int unlocked, current, cardsAdded;
        bool stars12Of3, star3Of3;
    };
    // Cards follow the levels gained, 160 - 10 = 150 and 161 - 10 = 151, and never go down: 200 to
    // 161 adds 0. Level 160 gives hospital 3 two of its stars; one level more gives the third and
    // opens hospital 4.
    const Case cases[] = {
        {"160 completes hospital 3's first stars", 10, 160, 1, 1, 1, 150, true, false},
        {"161 unlocks hospital 4", 10, 161, 1, 4, 4, 151, true, true},
        {"map number 0 leaves hospitals alone", 10, 161, 0, 1, 1, 151, false, false},
        {"below the current level adds no cards", 200, 161, 0, 1, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one save, so everything a jump can change is put back first, hospital 3's
        // stars included.
        GameSetting::IDHospital(1);
        World().HospitalUnlocked(1);
        World().Level(c.from);
        DataHospital& three = Data().GetDataHospital(3);
        three.CompleteStar1(0);
        three.CompleteStar2(0);
        three.CompleteStar3(0);
        const int cards = World().TotalCard();
        // Jump is called here without the popup, so the field check that comes before it is made
        // by hand; an empty string means both fields are good.
        ASSERT_EQ(UIUnlockLevel::Check(std::to_string(c.to), std::to_string(c.map)), "");
        UIUnlockLevel::Jump(c.to, c.map);
        EXPECT_EQ(GameData::OnGetLevel(), c.to);
        EXPECT_EQ(World().HospitalUnlocked(), c.unlocked);
        EXPECT_EQ(GameSetting::IDHospital(), c.current);
        EXPECT_EQ(three.CompleteStar1() == 1 && three.CompleteStar2() == 1, c.stars12Of3);
        EXPECT_EQ(three.CompleteStar3() == 1, c.star3Of3);
        if (c.map == 0) {
            EXPECT_EQ(World().TotalCard(), cards + c.cardsAdded);  // a positive map number also spends cards
        }
    }
    GameSetting::IDHospital(1);
}

// The overlay is drawn: the frame-time line across the top and the open window's buttons.
TEST_F(QAPanel, TheOverlayIsDrawnOverTheGame) {
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    // The renderer is given a plain pointer while the local variable keeps ownership, so the
    // backend is unset at the end, before it is destroyed.
    engine::Renderer::SetBackend(backend.get());
    CheatQA* panel = Start();
    ASSERT_TRUE(TapButton(*panel, "None"));
    Frame();
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "qa_panel.png").string();
    // The request is only noted here; the frame that follows draws and writes the picture.
    engine::Renderer::RequestScreenshot(path);
    Frame();
    ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
    testsupport::PngImage png(path);
    ASSERT_TRUE(png.ok());
    const auto green = [](testsupport::Rgb p) { return p.g > 200 && p.r < 60 && p.b < 60; };
    const auto button = [](testsupport::Rgb p) { return p.r > 60 && p.r < 100 && p.b > 80 && p.b < 120; };
    // Rows count upwards from the bottom, so 520 to 540 is the top strip of the 540-pixel screen.
    EXPECT_GT(png.Count(0, 520, 960, 540, green), 100);  // the line of text at the top
    // The area is 150 by 70, or 10500 pixels, and about a fifth of it must have the button's
    // colour.
    EXPECT_GT(png.Count(125, 200, 275, 270, button), 2000) << "Add Coins";
    engine::Renderer::SetBackend(nullptr);
}

TEST_F(QAPanel, AHospitalJumpCompletesTheOneBeforeAndStartsAtItsFirstLevel) {
    World().Level(12);
    CheatQAActions::UnlockHos(3);
    EXPECT_EQ(World().HospitalUnlocked(), 3);
    // Hospital 3 begins at level 101, whatever level the player had before.
    EXPECT_EQ(World().Level(), 101);
    DataHospital& two = Data().GetDataHospital(2);
    // The three star flags add up to 3 only when the hospital before the target is fully
    // completed.
    EXPECT_EQ(two.CompleteStar1() + two.CompleteStar2() + two.CompleteStar3(), 3);
    EXPECT_FALSE(PatientData::GetListUnlockedPatient().empty());
    CheatQAActions::UnlockHos(6);  // no such jump: nothing changes
    EXPECT_EQ(World().HospitalUnlocked(), 3);
}

}  // namespace
}  // namespace game
