// An ad-gated reward along the road a player takes: the out-of-lives popup's ad button opens the
// sandbox ad panel, and Close after the whole video gives the lives.
#include <gtest/gtest.h>

#include "engine/ads/AdService.h"
#include "engine/ads/SandboxAds.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/levelend/LostHeartController.h"
#include "game/map/HeartController.h"
#include "game/services/MaxController.h"
#include "game/startup/DateTimeUtils.h"
#include "tests/game/levelend/LoseKit.h"

namespace {

using game::HeartController;
using game::LostHeartController;
using game::MaxController;

// Joins the heart popup, the ad controller and the sandbox service, with pointer input as the only
// way to press a button. SetUp installs the service before the controller starts and then runs
// frames until a video is ready. The local clock stands still, so a change in lives can only come
// from the ad.
class AdRoadTest : public losetest::EndPopupTest {
public:
    void SetUp() override {
        EndPopupTest::SetUp();
        game::DateTimeUtils::TryParseExactFormat("2026/03/10 12:00:00", now);
        // The clock reads this fixture's member, so TearDown has to remove it before the fixture
        // is gone.
        HeartController::SetLocalClock([this] { return now; });
        auto& cfg = config().tableGameConfig;
        cfg.HeartAdsReward = 2;
        cfg.HeartAdsQuantity = 2;
        cfg.HeartAdsTime = 600;
        MaxController::Reset();
        auto sandbox = std::make_unique<engine::SandboxAds>();
        // The pointer is taken before ownership moves to Ads, and it is good until Ads::Reset in
        // TearDown.
        sandbox_ = sandbox.get();
        engine::Ads::Install(std::move(sandbox));
        MaxController::DoInit();  // as the menu's start sequence does
        for (int i = 0; i < 80; ++i) Frame();
    }
    void TearDown() override {
        MaxController::Reset();
        engine::Ads::Reset();
        HeartController::SetLocalClock(nullptr);
        EndPopupTest::TearDown();
    }
    // A pointer press and release at the centre of the object's rectangle.
    static void Tap(engine::GameObject* object) {
        engine::Vec2 corners[4];
        // Corners 0 and 2 lie opposite each other, so their average is the centre. Press and
        // release get a frame each, so that the input sees both.
        engine::RectTransform::Of(object)->GetScreenCorners(corners);
        const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        engine::Input::PointerDown(centre);
        Frame();
        engine::Input::PointerUp(centre);
        Frame();
    }
    engine::SandboxAds* sandbox_ = nullptr;
    game::DateTime now{};
};

TEST_F(AdRoadTest, TheOutOfLivesAdGivesItsLivesThroughTheSandboxPanel) {
    model().currency.CurrentHeart(1);
    model().currency.SetString(HeartController::kKeyTimeHeart, game::DateTimeUtils::ToStringFormatExact(now));
    opener().InitUILostHeart();
    Frame();
    LostHeartController* popup = LostHeartController::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(MaxController::IsRewardedAdReady());
    Tap(popup->btnWatchAds->gameObject());
    ASSERT_NE(sandbox_->panel(), nullptr) << "the sandbox ad is on screen";
    // 310 frames are a little over 5 s at 60 frames a second, enough for the whole video.
    for (int i = 0; i < 5 * 60 + 10; ++i) Frame();
    EXPECT_EQ(Lives(), 1) << "nothing before the close";
    Tap(sandbox_->panel()->Find("Panel/BtnClose"));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(sandbox_->panel(), nullptr);
    // One life at the start plus the configured reward of 2.
    EXPECT_EQ(Lives(), 3);
}

}  // namespace
