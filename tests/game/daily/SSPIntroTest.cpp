// The season's intro: its countdown to the season's end, the top bar it pushes and gives back, and
// Play handing the arrival queue's callback on to the season pass.
#include <gtest/gtest.h>

#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/daily/SSPIntroController.h"
#include "game/daily/SeasonPassManager.h"
#include "game/map/TopbarManager.h"
#include "game/popups/UIConstants.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

// Drives the intro popup through the popup opener and the shared data model, with frames and
// seconds advanced by the test kit. The season's end is a stored text that EndsIn rewrites, so a
// test can move it while the popup is open and then read the label back through Countdown. Open
// passes a callback that counts in chainCalls, which shows when the arrival queue would go on.
class SSPIntro : public popuptest::PopupTest {
protected:
    DataModel& model() { return *DataManager::GetDataModel(); }
    void EndsIn(std::chrono::seconds left) {
        model().iap.SetString(SeasonPassManager::kKeyTime,
                              DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() + left));
    }
    SSPIntroController* Open() {
        opener().InitUISSPIntro(nullptr, {}, nullptr, [this] { ++chainCalls; });
        Frame();
        return SSPIntroController::Instance();
    }
    std::string Countdown() {
        engine::Text* text = SSPIntroController::Instance()->txtTimeCountdown.Get();
        return text ? text->text() : "<none>";
    }
    int chainCalls = 0;
};

TEST_F(SSPIntro, TheCountdownRunsEachSecondToTheSeasonsEnd) {
    EndsIn(std::chrono::seconds(3605));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Countdown(), GameUtils::GetTimeStringUIMap(SeasonPassManager::GetTimeCountDown()));
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "ssp_intro", [] { Frame(); }, 1920, 1080)
                     .empty());
    EndsIn(std::chrono::seconds(0));
    // Just over one second, so that a tick reads the moved end.
    Wait(1.1f);
    EXPECT_EQ(Countdown(), I18nExtension::GetTextI18n(SSPIntroController::kEndedTerm));
    // The end moves 100 seconds ahead again; a countdown that still ticked would replace the ended
    // text within the two seconds.
    EndsIn(std::chrono::seconds(100));
    Wait(2.f);
    EXPECT_EQ(Countdown(), I18nExtension::GetTextI18n(SSPIntroController::kEndedTerm)) << "it stopped";
}

TEST_F(SSPIntro, WithNoEndStoredItShowsTheEnd) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Countdown(), I18nExtension::GetTextI18n(SSPIntroController::kEndedTerm));
}

TEST_F(SSPIntro, PlayOpensThePassAndTheQueueGoesOnWhenThePassCloses) {
    EndsIn(std::chrono::hours(30));
    TopbarManager::ShowTopbarMap(1);  // the map's bar the intro's state is pushed on
    // Taken before the intro opens, so its own pushed state counts as the one extra.
    const std::size_t depth = TopbarManager::States().size();
    SSPIntroController* intro = Open();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(TopbarManager::States().size(), depth + 1);
    intro->OnClickBtnPlay();
    Wait(0.5f);
    EXPECT_EQ(SSPIntroController::Instance(), nullptr);
    EXPECT_TRUE(opener().IsActivePopup(UIConstants::UISeasonPass));
    // Play closes the intro, yet the callback must wait: running it here would let the queue go on
    // underneath the pass.
    EXPECT_EQ(chainCalls, 0);
    ASSERT_NE(Top(), nullptr);
    Top()->OnClickBtnClose();
    Wait(0.5f);
    EXPECT_EQ(chainCalls, 1);
    EXPECT_EQ(TopbarManager::States().size(), depth) << "the intro's top bar was given back";
}

}  // namespace
}  // namespace game
