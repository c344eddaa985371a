// The season pass's info popup: the next level and the points toward it, which the level-up pays
// from the track row at the record's level, and "Completed" past the last row.
#include <gtest/gtest.h>

#include "game/core/GameConfigManager.h"
#include "game/core/I18nExtension.h"
#include "game/daily/SSPInfoController.h"
#include "game/daily/SeasonPassManager.h"
#include "game/popups/TextStyle.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

// Opens the season pass info popup on a chosen level and score and compares its texts, bar and
// button style with a short reward track. SetUp cuts the track to three rows costing 100, 200 and
// 300 points. Open saves the record before it raises the popup, and each case closes the popup
// again before the next one.
class SSPInfo : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        auto& rows = GameConfigManager::Instance()->tableSSPReward.datas;
        rows.resize(3);
        for (int i = 0; i < 3; ++i) rows[i].Point = 100 * (i + 1);
    }
    DataModel& model() { return *DataManager::GetDataModel(); }
    SSPInfoController* Open(int level, int score) {
        SSPRecord record = model().seasonPass.GetSSPData(SeasonPassManager::ID());
        record->Level = level;
        record->Score = score;
        model().seasonPass.SaveSSPState(record);
        opener().InitUISSPInfo(nullptr, {}, nullptr, nullptr);
        Frame();
        return SSPInfoController::Instance();
    }
};

TEST_F(SSPInfo, TheProgressTowardTheNextLevel) {
    struct Case {
        int level, score;
        std::string wantProgress, wantLevel, wantStyle;
        float wantBar;
    };
    // The level is the index of the row to pay: level 1 needs 200 points, so 100 fills half the
    // bar, and the level shown is 3. Level 3 has no row, so the bar is full and the number stays
    // 3. The green style follows the share, not the points: 40 of 100 is green, 50 of 300 is
    // yellow.
    const std::vector<Case> cases = {
        {0, 39, "39/100", "2", "ButtonYellow", 0.39f},
        {0, 40, "40/100", "2", "ButtonGreen", 0.4f},
        {1, 100, "100/200", "3", "ButtonGreen", 0.5f},
        {2, 50, "50/300", "4", "ButtonYellow", 50.f / 300},
        {3, 80, I18nExtension::GetTextI18n(SSPInfoController::kCompletedTerm), "3", "", 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wantProgress);
        SSPInfoController* info = Open(c.level, c.score);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->txtProgress->text(), c.wantProgress);
        EXPECT_EQ(info->txtLevel->text(), c.wantLevel);
        EXPECT_FLOAT_EQ(info->progressBar->value(), c.wantBar);
        if (c.level == 1) {
            EXPECT_FALSE(testsupport::ShotNextFrame(
                             "ssp_info", [] { Frame(); }, 1920, 1080)
                             .empty());
        }
        // The finished track leaves its style empty, which skips this check.
        if (!c.wantStyle.empty()) {
            EXPECT_EQ(info->txtProgress->gameObject()->GetComponent<TextStyle>()->typeText, c.wantStyle);
        }
        info->OnClickBtnClose();
        Wait(0.5f);
        // The instance must be gone, or the next case could read the old popup.
        EXPECT_EQ(SSPInfoController::Instance(), nullptr);
    }
}

}  // namespace
}  // namespace game
