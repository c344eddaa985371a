// The decoration progress popup: the stars over the hospital's star total, counted up as a percentage
// in the style of its share, and its way out for a hospital without a star total.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/ConnectDB.h"
#include "game/popups/TextStyle.h"
#include "game/upgrade/ProgressDecoController.h"
#include "tests/game/upgrade/decoration/DecorTestKit.h"

namespace decortest {
namespace {

using game::ProgressDecoController;

struct ProgressCase {
    int star1, star2, star3, stars;
    const char* text;
    const char* style;
};

class Progress : public DecorTest, public ::testing::WithParamInterface<ProgressCase> {
public:
    // The star table is static and outlives a test, so the entry for hospital 1 is dropped here
    // before the shared teardown runs.
    void TearDown() override {
        game::ConnectDB::dictStarDecor.Clear();
        DecorTest::TearDown();
    }
};

TEST_P(Progress, ThePopupCountsUpToTheShareOfStarsThenGoes) {
    const ProgressCase& c = GetParam();
    // Level 7 is the lowest level at which the popup opens; the last test in this group checks
    // that level 6 gets none.
    Player(7, 0);
    game::StarDecor stars;
    stars.Hosp = 1;
    stars.Star1 = c.star1;
    stars.Star2 = c.star2;
    stars.Star3 = c.star3;
    game::ConnectDB::dictStarDecor.Set(1, stars);
    hospital(1).TotalStars(c.stars);
    opener().InitUIProgressDeco();
    Frame();
    ProgressDecoController* popup = ProgressDecoController::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtProgress->gameObject()->GetComponent<game::TextStyle>()->typeText, c.style);
    // One second is enough for the count to reach its final text, and the popup is gone within the
    // next 2.5 seconds.
    Wait(1);
    EXPECT_EQ(popup->txtProgress->text(), c.text);
    Wait(2.5f);
    EXPECT_EQ(ProgressDecoController::Instance(), nullptr);
}

// The share is cut down, not rounded: 14 of 5+10+15=30 stars is 46.67 percent and reads "46%",
// while 9 of 30 is exactly "30%". With all three thresholds at zero there is no total to divide
// by, and the text stays at "0%".
INSTANTIATE_TEST_SUITE_P(Shares, Progress,
                         ::testing::Values(ProgressCase{5, 10, 15, 9, "30%", "ButtonBlue"},
                                           ProgressCase{5, 10, 15, 14, "46%", "ButtonGreen"},
                                           ProgressCase{0, 0, 0, 3, "0%", "ButtonBlue"}));

TEST_F(DecorTest, TheProgressPopupOpensOnlyAboveLevelSix) {
    Player(6, 0);
    opener().InitUIProgressDeco();
    Frame();
    EXPECT_EQ(ProgressDecoController::Instance(), nullptr);
}

}  // namespace
}  // namespace decortest
