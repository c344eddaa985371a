// The level popup's shortcut column: what each feature's shortcut shows by the feature's state, the
// tie rule, and on the shipped popup the column's visibility and a tap that swaps the popup for the
// feature's and brings a new level popup back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/racing/EventRacingManager.h"
#include "game/level/LevelShortcuts.h"
#include "game/level/SellectLevel.h"
#include "game/popups/UIConstants.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/RacingStage.h"

namespace hubtest {
namespace {

using game::FillLevelShortcuts;
using game::LevelShortcutInputs;

// Tests the shortcut column from two sides: FillLevelShortcuts gets hand-built inputs and its
// returned column is compared field by field, then the shipped popup is opened and its objects are
// read. AllRunning is the shared baseline with all four features running, and its numbers fix the
// texts and fills expected further down. Each table case changes its own copy of that baseline. In
// the popup tests a race is staged before the popup opens, and TearDown clears it again.
LevelShortcutInputs AllRunning() {
    LevelShortcutInputs in;
    in.fashionShow = true;
    in.emeraldRank = 1;
    in.collectEmerald = 7;
    in.fashionPoints = {10, 20, 30};
    in.piggyShow = true;
    in.gem = 30, in.rank1 = 50, in.rank2 = 100;
    in.racingPlay = true;
    in.joinEvent = 1;
    in.idEvent = 3;
    in.sspShowButton = true;
    in.sspShowIntro = 1;
    in.sspLevel = 0, in.sspScore = 40;
    in.sspPoints = {50, 100, 150};
    return in;
}

// The piggy bank is the one that gives way: it is hidden only in the row where the other three all
// show. Taking out any one of them brings it back, so each row ends with three shortcuts.
TEST(LevelShortcutsTest, EachFeatureShowsItsProgressAndTheTieRuleDropsThePiggyBank) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*change)(LevelShortcutInputs&);
        bool fashion, piggy, racing, ssp;
    };
    const std::vector<Case> cases = {
        {"all four running", [](LevelShortcutInputs&) {}, true, false, true, true},
        {"fashion week done: the piggy bank keeps its place",
         [](LevelShortcutInputs& in) { in.emeraldRank = 3; }, false, true, true, true},
        {"fashion rank beyond the rows counts as done", [](LevelShortcutInputs& in) { in.emeraldRank = 9; },
         false, true, true, true},
        {"racing not joined", [](LevelShortcutInputs& in) { in.joinEvent = 0; }, true, true, false, true},
        {"racing over", [](LevelShortcutInputs& in) { in.racingPlay = false; }, true, true, false, true},
        {"season pass intro not seen", [](LevelShortcutInputs& in) { in.sspShowIntro = 0; }, true, true, true,
         false},
        {"season pass button off", [](LevelShortcutInputs& in) { in.sspShowButton = false; }, true, true,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that one row's change cannot leak into the next.
        LevelShortcutInputs in = AllRunning();
        c.change(in);
        const game::LevelShortcutColumn out = FillLevelShortcuts(in);
        EXPECT_EQ(out.fashion.show, c.fashion);
        EXPECT_EQ(out.piggy.show, c.piggy);
        EXPECT_EQ(out.racing.show, c.racing);
        EXPECT_EQ(out.ssp.show, c.ssp);
        EXPECT_TRUE(out.ShowObjEvent);
    }
    EXPECT_FALSE(FillLevelShortcuts({}).ShowObjEvent) << "nothing runs";
}

// With rank 1 the fashion text takes its goal from fashionPoints[1], giving 7/20, while the fill
// is 1/3 and not 7/20 = 0.35. The piggy text aims at rank1 (30/50), but its fill is measured
// against rank2: 30/100 = 0.3. Event id 3 gives icon index 2. Season pass level 0 is shown as "2"
// and aims at sspPoints[1], so 40/100.
TEST(LevelShortcutsTest, ProgressTextsAndFillsFollowEachFeaturesMilestones) {
    LevelShortcutInputs in = AllRunning();
    game::LevelShortcutColumn out = FillLevelShortcuts(in);
    EXPECT_EQ(out.fashion.text, "7/20");
    EXPECT_NEAR(out.fashion.fill, 1.f / 3, 1e-6f);
    EXPECT_EQ(out.piggy.text, "30/50");
    EXPECT_FLOAT_EQ(out.piggy.fill, 0.3f);
    EXPECT_EQ(out.racingIcon, 2);
    EXPECT_EQ(out.sspLevelText, "2");
    EXPECT_EQ(out.ssp.text, "40/100");
    EXPECT_FLOAT_EQ(out.ssp.fill, 0.4f);

    // 60 gems are past rank1, so the text moves on to rank2, while the fill keeps its scale:
    // 60/100 = 0.6.
    in.gem = 60;
    in.sspLevel = 2;  // the last row
    // Equal to the number of fashionPoints rows, so no milestone is left to aim at.
    in.emeraldRank = 3;
    out = FillLevelShortcuts(in);
    EXPECT_EQ(out.piggy.text, "60/100");
    EXPECT_FLOAT_EQ(out.piggy.fill, 0.6f);
    EXPECT_TRUE(out.ssp.completed);
    EXPECT_FLOAT_EQ(out.ssp.fill, 1);
    EXPECT_EQ(out.sspLevelText, "4");
    EXPECT_TRUE(out.fashion.completed);
    EXPECT_FLOAT_EQ(out.fashion.fill, 1);
    EXPECT_TRUE(out.fashion.countdown) << "a finished fashion week still counts down, hidden";
}

class LevelPopupShortcutsTest : public leveltest::LevelTest {
protected:
    void TearDown() override {
        racingstage::Clear();
        LevelTest::TearDown();
    }
    // Returns null if the popup did not open, so callers assert on the result before using it.
    game::SellectLevel* OpenLevelPopup() {
        PlayerLevel(7);
        opener().InitUISellectLevel();
        Wait(1);
        return game::SellectLevel::Instance();
    }
    // A missing object counts as hidden, so a false result does not prove that the object exists.
    static bool On(const engine::Handle<engine::GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(LevelPopupShortcutsTest, NoRunningFeatureKeepsTheColumnHidden) {
    game::SellectLevel* popup = OpenLevelPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ShowObjEvent);
    EXPECT_FALSE(On(popup->objAllEvent));
}

TEST_F(LevelPopupShortcutsTest, AJoinedRaceShowsItsShortcutWhoseTapSwapsThePopupAndComesBack) {
    racingstage::Stage(2, true);
    game::SellectLevel* popup = OpenLevelPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ShowObjEvent);
    EXPECT_TRUE(On(popup->objAllEvent));
    EXPECT_TRUE(On(popup->objRacing));
    EXPECT_FALSE(On(popup->objPiggy));
    // Race 2 uses the icon at index 1, the same id-minus-one step as racingIcon above.
    EXPECT_EQ(popup->iconRacing->sprite().name, popup->lsticonevent[1].name);
    // The tap closes this popup, so `popup` must not be used from here on; the checks below ask
    // Instance() again.
    popup->btnRacing->onClick.Emit();
    Wait(1);
    EXPECT_EQ(game::SellectLevel::Instance(), nullptr);
    EXPECT_TRUE(opener().IsActivePopup(game::UIConstants::UIEventRacing));
    ASSERT_NE(Top(), nullptr);
    Top()->OnClickBtnClose();
    Wait(1);
    ASSERT_NE(game::SellectLevel::Instance(), nullptr) << "a new level popup";
}

}  // namespace
}  // namespace hubtest
