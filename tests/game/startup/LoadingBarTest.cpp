// The start-up bar and the menu's new-day check.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/LoadingController.h"
#include "game/startup/LoadingDontDestroy.h"
#include "game/startup/MenuController.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

// Drives the start-up bar, the menu's new-day check and the loading tips directly, without
// launching a scene. The fixture keeps Prefs in memory and resets the world after each case, so
// that a bar made by one case is not left for the next. The bar case moves a bar through
// MenuController and reads it back from the bar object, while the day case stores a time, runs the
// check and looks at the keys left behind. The tips need no state, so they go without the fixture.
class LoadingBarTest : public testing::Test {
protected:
    void SetUp() override { engine::Prefs::UseMemory(); }
    void TearDown() override { engine::World::Reset(); }
};

TEST_F(LoadingBarTest, TheBarOnlyMovesForward) {
    LoadingDontDestroy* bar = LoadingDontDestroy::Create();
    bar->strLoading = "Loading ";
    const engine::Color before = bar->_outlinePercent.Get()->effectColor();
    bool switched = false;
    // The same flag goes into each call and remembers whether the half-way change was made: 0.4
    // leaves it false, 0.6 sets it.
    MenuController::MoveBar(0.4f, &switched);
    EXPECT_FALSE(switched);
    MenuController::MoveBar(0.6f, &switched);
    // A lower value is ignored: after 0.6, 0.45 leaves both the bar and its text at 60%.
    MenuController::MoveBar(0.45f, &switched);
    EXPECT_FLOAT_EQ(bar->value(), 0.6f);
    EXPECT_EQ(bar->_txtPercent.Get()->text(), "Loading 60%");
    EXPECT_TRUE(switched);
    EXPECT_NE(bar->_outlinePercent.Get()->effectColor().g, before.g)
        << "the text's outline changes at half way";
    MenuController::MoveBar(1.f, &switched);
    EXPECT_EQ(bar->_txtPercent.Get()->text(), "Loading 100%");
}

TEST_F(LoadingBarTest, ANewDayResetsTheLaunchCountersByItsDate) {
    using namespace std::chrono;
    const DateTime now = TimeUtils::GetStableServerTime();
    const year_month_day today{floor<days>(now)};
    // Month, day and time of day match today's, so a check that ignored the year would miss this
    // row. On 29 February, sys_days turns the nonexistent date into 1 March, still another day.
    const DateTime lastYear = sys_days{today - years{1}} + (now - floor<days>(now));
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool reset;
    };
    const Case cases[] = {
        {"earlier the same day", DateTimeUtils::ToStringFormatExact(floor<days>(now)), false},
        {"same day a year ago", DateTimeUtils::ToStringFormatExact(lastYear), true},
        {"yesterday", DateTimeUtils::ToStringFormatExact(now - days{1}), true},
        {"first launch", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::UseMemory();
        engine::Prefs::SetInt("session_count", 4);
        engine::Prefs::SetInt("time_playing", 100);
        if (c.stored) engine::Prefs::SetString(MenuController::kCurrentDayActive, *c.stored);
        MenuController::CheckNextDay();
        // A reset leaves the count at 1, since this launch is the new day's first, and removes
        // time_playing altogether.
        EXPECT_EQ(engine::Prefs::GetInt("session_count"), c.reset ? 1 : 4);
        EXPECT_EQ(engine::Prefs::HasKey("time_playing"), !c.reset);
        DateTime written;
        ASSERT_TRUE(DateTimeUtils::TryParseExactFormat(
            engine::Prefs::GetString(MenuController::kCurrentDayActive), written));
        EXPECT_GE(written, now - seconds{1}) << "every launch stores its own time";
    }
    engine::Prefs::SetString(MenuController::kCurrentDayActive, "not a time");
    MenuController::CheckNextDay();
    EXPECT_EQ(engine::Prefs::GetString(MenuController::kCurrentDayActive), "not a time")
        << "unreadable: left alone";
}

TEST(LoadingTips, FeatureTipsWaitForTheirLevel) {
    // The order of the candidates is not part of what is checked, so a sorted copy is compared.
    auto sorted = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(LoadingController::TipCandidates(3)),
              (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 26, 27}));
    std::vector<int> every;
    for (int t = 2; t <= 29; ++t) every.push_back(t);
    EXPECT_EQ(sorted(LoadingController::TipCandidates(60)), every);
    const std::vector<int> at11 = LoadingController::TipCandidates(11);
    EXPECT_NE(std::find(at11.begin(), at11.end(), 20), at11.end());
    EXPECT_EQ(std::find(at11.begin(), at11.end(), 11), at11.end()) << "tip 11 waits for level 12";
}

}  // namespace
}  // namespace game
