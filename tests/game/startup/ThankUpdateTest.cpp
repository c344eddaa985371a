// The thank-you popup after an update: what it shows, and that its rewards and the version are stored
// by Claim only.
#include "engine/io/Device.h"
#include "engine/io/Prefs.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/ItemReward.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/startup/UIThankUpdate.h"
#include "game/tutorial/TutorialManage.h"
#include "tests/game/startup/StartupTestKit.h"

namespace game::startuptest {
namespace {

// Each test begins on the map with the stored version at 1.0.0 and a reward table waiting; Open
// shows the popup and the fixture counts how often it reports being hidden.
class ThankUpdateTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        Launch();
        ASSERT_TRUE(ReachesMap());
        // A player thanked for an update is past the first opening's tutorial, whose cover would
        // take the taps.
        TutorialManage::SetTutorial("FirstTimeOpenGame", 1);
        if (TutorialManage* tutorial = TutorialManage::Instance(); tutorial && tutorial->hasTutorial)
            tutorial->StopOnTutorials();
        // Thirty steps of 1/60 s give the map half a second to settle after the tutorial is
        // stopped, before the old version and the rewards are put in place.
        for (int i = 0; i < 30; ++i) Frame();
        engine::Prefs::SetString("CurrentVersion", "1.0.0");
        // The two lists pair by position: the tests expect 5 gems, 2 patience boosts and 30
        // minutes of clean machines, while the fourth entry, 10 with amount 1, gets no label.
        UIThankUpdate::item = {{2, 18, 23, 10}, {5, 2, 30, 1}};
    }
    UIThankUpdate* Open() {
        UIController::Instance()->InitThankUpdate([this] { ++hidden; });
        Frame();
        return UIThankUpdate::Instance();
    }
    static DataCurrency& Currency() { return DataManager::GetInstance()->m_DataCurrency(); }
    int hidden = 0;
};

TEST_F(ThankUpdateTest, OnlyGrantableRewardsShowWithTheirLabels) {
    UIThankUpdate* popup = Open();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> labels;
    for (const auto& cell : popup->lstReward) {
        auto* reward = cell.Get()->GetComponent<ItemReward>();
        labels.push_back(reward->numberBoost.Get()->text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"5", "x2", "30m"}))
        << "shoes cannot be granted, so they do not show";
}

TEST_F(ThankUpdateTest, RewardsAndTheVersionAreStoredOnClaimOnly) {
    const int gems = Currency().CurrentGem();
    const int patience = Currency().GetBoost(BOOST_TYPE::PATIENCE);
    const std::string cleanKey = DataCurrency::BoostInfiKey(REWARD_TYPE::CLEANMACHINE_INFI);
    // The key must start out unset, so that the time read from it later can have come from the
    // claim alone.
    EXPECT_EQ(Currency().GetString(cleanKey, ""), "");
    UIThankUpdate* popup = Open();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Currency().CurrentGem(), gems);
    EXPECT_EQ(engine::Prefs::GetString("CurrentVersion"), "1.0.0") << "opening alone thanks for nothing";

    for (int i = 0; i < 60; ++i) Frame();  // the buttons wake after the show animation
    ASSERT_TRUE(game::LoopPlayer::TapUi(popup->btnClaim.Get()->gameObject()));
    EXPECT_EQ(Currency().CurrentGem(), gems + 5);
    EXPECT_EQ(Currency().GetBoost(BOOST_TYPE::PATIENCE), patience + 2);
    DateTime until;
    ASSERT_TRUE(DateTimeUtils::TryParseExactFormat(Currency().GetString(cleanKey, ""), until));
    const auto minutes =
        std::chrono::duration_cast<std::chrono::minutes>(until - TimeUtils::GetStableServerTime());
    // The clock is read after the claim, so slightly under 30 minutes may remain and the cast
    // drops the fraction: 29 min 59 s counts as 29. The range 28.9 to 30.1 accepts both 29 and 30.
    EXPECT_NEAR(minutes.count(), 29.5, 0.6) << "unlimited clean machines for 30 minutes";
    EXPECT_EQ(engine::Prefs::GetString("CurrentVersion"), engine::Device::AppVersion());
    EXPECT_FALSE(popup->btnClaim.Get()->gameObject()->activeSelf()) << "no second claim";
    // Closing is animated, so the hide callback arrives some frames after the tap; 480 frames
    // allow it eight seconds of game time.
    ASSERT_TRUE(StepUntil([this] { return hidden == 1; }, 60 * 8));
    EXPECT_EQ(UIThankUpdate::Instance(), nullptr);
}

}  // namespace
}  // namespace game::startuptest
