// The ad controller over a scripted service (loads and their back-off, the rewarded close with its own
// callback, the muted game, the revenue reports) and over the sandbox service by taps on its panel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ads/AdService.h"
#include "engine/ads/SandboxAds.h"
#include "engine/ads/ScriptedAds.h"
#include "engine/attribution/AttributionService.h"
#include "engine/audio/Audio.h"
#include "engine/social/Social.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/services/ConfigAdsInter.h"
#include "game/services/MaxController.h"
#include "game/services/MyFirebase.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/game/services/ServicesWorld.h"

namespace {

using game::MaxController;
using servicestest::Keys;
using servicestest::KeysOf;

// Keeps the ad revenue records it is given.
class RecordedAttribution final : public engine::AttributionService {
public:
    bool IsStarted() const override { return true; }
    std::string CampaignName() const override { return ""; }
    void TrackAdRevenue(const engine::AdRevenueRecord& record) override { ads.push_back(record); }
    // Purchases are dropped, as these tests look at ad revenue alone.
    void TrackPurchaseRevenue(const engine::PurchaseRevenueRecord&) override {}
    std::vector<engine::AdRevenueRecord> ads;
};

// Puts a scripted ad service and a recording attribution service under the real controller. Each
// test plays the ad network's part by calling Displayed, Reward and Hide, then reads the
// callbacks, the volume and the events logged. Loads are answered over frames, so a test steps the
// world before it shows another ad.
class AdsTest : public servicestest::ServicesWorld {
protected:
    void SetUp() override {
        ServicesWorld::SetUp();
        auto recorded = std::make_unique<RecordedAttribution>();
        // Both bare pointers are taken before ownership moves to the installed services, and they
        // are good until TearDown resets those.
        attribution = recorded.get();
        engine::Attribution::Install(std::move(recorded));
        // The controller's state is static, so retry counts or a callback from an earlier test are
        // cleared before the new service is in place.
        MaxController::Reset();
        auto ads = std::make_unique<engine::ScriptedAds>();
        service = ads.get();
        engine::Ads::Install(std::move(ads));
        // A volume that is neither 0 nor 1 shows whether the game returns to the saved value or
        // simply to full.
        engine::Audio::SetMasterVolume(0.8f);
        MaxController::DoInit();
        Frame();  // started, both units asked to load
        Frame();  // and filled
    }
    void TearDown() override {
        // The controller lets go before the services it talks to are removed.
        MaxController::Reset();
        engine::Ads::Reset();
        engine::Attribution::Reset();
        engine::Audio::SetMasterVolume(1);
        ServicesWorld::TearDown();
    }
    static void Frame() { engine::World::Step(1.f / 60); }
    // Each close adds its answer to the vector, so a test sees both how often the callback ran and
    // what it was told. The vector is held by reference and has to outlive the ad.
    bool Show(std::vector<bool>& closes) {
        return MaxController::ShowRewardedAd("HeartAds", "Click_PopupHeart",
                                             [&closes](bool earned) { closes.push_back(earned); });
    }
    engine::ScriptedAds* service = nullptr;
    RecordedAttribution* attribution = nullptr;
};

TEST_F(AdsTest, AFailedLoadWaitsLongerEachTimeUpToAMinute) {
    // The delay doubles with each failure, 2 to the power of the count, and stops growing at the
    // sixth: 2 s after the first and 64 s from the sixth on.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int failures = 1; failures <= 8; ++failures)
        EXPECT_EQ(MaxController::RetryDelay(failures), expected[failures - 1]) << failures;

    ASSERT_TRUE(MaxController::IsRewardedAdReady());
    // Two failures are queued. The load that follows the close takes the first, and the retry
    // after 2 s takes the second.
    service->OnNextLoad(false);
    service->OnNextLoad(false);
    std::vector<bool> closes;
    ASSERT_TRUE(Show(closes));
    service->Displayed();
    service->Hide();  // the next load fails
    Frame();
    EXPECT_EQ(MaxController::rewardedRetryAttempt, 1);
    const auto loadsBefore = service->loads.size();
    // 1.9 s of frames must bring no new load; the next 0.2 s passes the 2 s mark and brings
    // exactly one.
    for (float t = 0; t < 1.9f; t += 1.f / 60) Frame();
    EXPECT_EQ(service->loads.size(), loadsBefore) << "not before 2 s";
    for (float t = 0; t < 0.2f; t += 1.f / 60) Frame();
    EXPECT_EQ(service->loads.size(), loadsBefore + 1);
    EXPECT_EQ(MaxController::rewardedRetryAttempt, 2);
    // The second delay is 4 s. No failure is queued any more, so this load fills and the count
    // returns to 0.
    for (float t = 0; t < 4.1f; t += 1.f / 60) Frame();
    EXPECT_EQ(MaxController::rewardedRetryAttempt, 0) << "a fill resets the back-off";
    EXPECT_TRUE(MaxController::IsRewardedAdReady());
}

TEST_F(AdsTest, EveryRewardedCloseCountsAndCallsItsOwnScreenOnce) {
    auto scripted = std::make_unique<engine::ScriptedSocial>();
    engine::ScriptedSocial& social = *scripted;
    engine::Social::Install(std::move(scripted));
    game::MyFirebase::getInstance();
    // The analytics service is made available before the first ad, so that the completion events
    // have somewhere to arrive.
    secondService->FinishCheck(engine::DependencyStatus::Available);
    Frame();
    for (bool earned : {true, false}) {
        SCOPED_TRACE(earned);
        // The count is compared with its value before this ad, so the second round does not depend
        // on the first.
        const int before = game::GameSetting::CountAdsReward();
        std::vector<bool> closes;
        ASSERT_TRUE(Show(closes));
        service->Displayed();
        EXPECT_EQ(engine::Audio::masterVolume(), 0.f) << "muted while it plays";
        // The reward, when there is one, comes before the close, and the single callback at the
        // close reports whether it came.
        if (earned) service->Reward();
        service->Hide();
        EXPECT_EQ(closes, std::vector<bool>{earned});
        EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 0.8f);
        EXPECT_EQ(game::GameSetting::CountAdsReward(), before + 1);
        // Two frames let the next video load; without them the second round would have nothing to
        // show.
        Frame();
        Frame();
    }
    EXPECT_EQ(secondService->Named("Reward_video_completed").size(), 2u) << "earned or not";
    EXPECT_EQ(social.events, (std::vector<std::string>{"Reward_video_completed", "Reward_video_completed"}));
    // The scripted service is destroyed here, so its events are read before this line.
    engine::Social::Reset();
    // Two closes, only one of them earned, still make a count of 2.
    const auto props = secondService->Properties();
    EXPECT_NE(std::find(props.begin(), props.end(), std::pair<std::string, std::string>{"iaa_count", "2"}),
              props.end());
}

TEST_F(AdsTest, ADisplayFailureAnswersFalseAtOnceAndALaterCloseNeverCallsAnOlderScreen) {
    std::vector<bool> first, second;
    service->FailNextShow();
    // The show is accepted although it is going to fail; the failure arrives through the callback
    // within the next frame.
    ASSERT_TRUE(Show(first));
    Frame();
    EXPECT_EQ(first, std::vector<bool>{false});
    Frame();
    ASSERT_TRUE(MaxController::IsRewardedAdReady());
    // This ad is shown without a callback and is earned. If the first screen's callback had been
    // kept, it would now hear a second answer, true.
    ASSERT_TRUE(MaxController::ShowRewardedAd("GameWinAds", "Click_BtnWatchAds_Gamewin", nullptr));
    service->Displayed();
    service->Reward();
    service->Hide();
    EXPECT_EQ(first, std::vector<bool>{false}) << "the first screen heard once";
    Frame();
    ASSERT_TRUE(Show(second));
    service->Displayed();
    service->Hide();
    EXPECT_EQ(second, std::vector<bool>{false});
}

TEST_F(AdsTest, AMutedPlayerStaysMutedWhenNoDisplaySavedAVolume) {
    engine::Audio::SetMasterVolume(0);
    std::vector<bool> closes;
    ASSERT_TRUE(Show(closes));
    // No display means that no volume was saved, so the close has nothing to restore and must not
    // turn the sound up for a player at 0.
    service->Hide();  // closed without its displayed notification
    EXPECT_EQ(engine::Audio::masterVolume(), 0.f);
}

TEST_F(AdsTest, RevenueIsReportedToEachServiceInOrder) {
    game::MyFirebase::getInstance();
    secondService->FinishCheck(engine::DependencyStatus::Available);
    Frame();
    std::vector<bool> closes;
    ASSERT_TRUE(Show(closes));
    // The revenue is reported when the ad is displayed; the reports below are checked without a
    // close.
    service->Displayed(0.1);
    ASSERT_EQ(attribution->ads.size(), 1u);
    EXPECT_EQ(attribution->ads[0].revenue, 0.1);
    EXPECT_EQ(attribution->ads[0].placement, "HeartAds");
    const auto revenue = First("RevenueAds");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(KeysOf(revenue[0].params),
              (Keys{"NetworkName", "AdUnitIdentifier", "Placement", "Revenue", "User_id"}));
    EXPECT_EQ(servicestest::ValueOf(revenue[0].params, "Revenue"), "0.1");
    const auto impression = secondService->Named("ad_impression");
    ASSERT_EQ(impression.size(), 1u);
    std::vector<std::string> names;
    for (const auto& p : impression[0].params) names.push_back(p.name);
    // The names are compared as an ordered list, so moving a parameter fails as surely as losing
    // one.
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                               "ad_placement", "currency", "value"}));
    // The expected values are built as TypedParameter so that their type is compared too: the
    // impression carries 0.1 as a number, while WatchAds below carries the text "0.1".
    EXPECT_EQ(impression[0].params[4].value, (engine::TypedParameter{"", std::string("HeartAds")}.value));
    EXPECT_EQ(impression[0].params[6].value, (engine::TypedParameter{"", 0.1}.value));
    const auto watch = secondService->Named("WatchAds");
    ASSERT_EQ(watch.size(), 1u);
    EXPECT_EQ(watch[0].params.back().value, (engine::TypedParameter{"", std::string("0.1")}.value));
}

TEST_F(AdsTest, OnlyAnInterstitialsRevenueRestartsTheGap) {
    game::ConfigAdsInter::ResetRun();
    ASSERT_TRUE(MaxController::ShowInterstitial("Gamewin"));
    // Closed without a display, so no revenue was reported and the gap must not begin.
    service->Hide();
    EXPECT_FALSE(game::ConfigAdsInter::CheckTimeAdsGame(60)) << "no revenue, no gap";
    Frame();
    Frame();
    ASSERT_TRUE(MaxController::ShowInterstitial("Gamewin"));
    // The display brings the revenue report that starts the gap, even before the ad is closed.
    service->Displayed();
    EXPECT_TRUE(game::ConfigAdsInter::CheckTimeAdsGame(60));
    service->Hide();
    const auto complete = First("CompleteAdsInter");
    // Both closes are logged as complete, whether or not revenue came with them.
    ASSERT_EQ(complete.size(), 2u);
    EXPECT_EQ(servicestest::ValueOf(complete[0].params, "Location"), "Gamewin");
}

// The sandbox service as a player meets it: its own panel, tapped.
class SandboxAdsTest : public popuptest::PopupTest {
public:
    void SetUp() override {
        PopupTest::SetUp();
        MaxController::Reset();
        auto sandbox = std::make_unique<engine::SandboxAds>();
        sandbox_ = sandbox.get();
        engine::Ads::Install(std::move(sandbox));
        MaxController::DoInit();
        // The sandbox needs about a second to fill its units, so the tests start with ads ready.
        Wait(1.2f);
    }
    void TearDown() override {
        MaxController::Reset();
        engine::Ads::Reset();
        PopupTest::TearDown();
    }
    // Null while no ad is on screen. Label and CloseButton look inside the panel, so a test checks
    // that it is there first.
    engine::GameObject* Panel() { return sandbox_->panel(); }
    std::string Label(const char* path) { return Panel()->Find(path)->GetComponent<engine::Text>()->text(); }
    engine::GameObject* CloseButton() { return Panel()->Find("Panel/BtnClose"); }

private:
    engine::SandboxAds* sandbox_ = nullptr;
};

TEST_F(SandboxAdsTest, SkipBeforeTheEndGivesNoRewardAndCloseAfterItDoes) {
    for (bool watchWhole : {false, true}) {
        SCOPED_TRACE(watchWhole);
        ASSERT_TRUE(MaxController::IsRewardedAdReady());
        std::vector<bool> closes;
        ASSERT_TRUE(MaxController::ShowRewardedAd("HeartAds", "Click_PopupHeart",
                                                  [&](bool earned) { closes.push_back(earned); }));
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(Label("Panel/txtTitle"), "Sandbox ad");
        EXPECT_EQ(Label("Panel/txtPlacement"), "HeartAds");
        EXPECT_FALSE(MaxController::ShowRewardedAd("HeartAds", "Click_PopupHeart", nullptr)) << "never twice";
        // 5.2 s passes the end of the video and turns Skip into Close, while 2 s stops short of
        // it. The label tells the player which result the tap will bring.
        Wait(watchWhole ? 5.2f : 2.f);
        EXPECT_EQ(Label("Panel/BtnClose/Text"), watchWhole ? "Close" : "Skip");
        Tap(CloseButton());
        Wait(0.1f);
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(closes, std::vector<bool>{watchWhole});
        // The second round begins by asserting that a video is ready, so the next one needs time
        // to fill.
        Wait(1.2f);  // the next one fills
    }
}

TEST_F(SandboxAdsTest, AnUnknownUnitOrASecondShowOpensNoOtherPanel) {
    // Calls the service directly, so that its own refusals are tested and not the controller's
    // checks.
    engine::AdService& ads = engine::Ads::Service();
    ads.ShowAd("no-such-unit", "HeartAds");
    Wait(0.1f);
    EXPECT_EQ(Panel(), nullptr);
    ASSERT_TRUE(MaxController::IsRewardedAdReady()) << "the loaded video is kept";
    ASSERT_TRUE(MaxController::IsInterstitialReady());
    ASSERT_TRUE(MaxController::ShowRewardedAd("HeartAds", "Click_PopupHeart", nullptr));
    engine::GameObject* first = Panel();
    ASSERT_NE(first, nullptr);
    // The unit is known and loaded, but a video is already up. The call must neither replace that
    // panel nor use up the interstitial.
    ads.ShowAd(MaxController::InterstitialUnitId, "Gamewin");
    Wait(0.1f);
    EXPECT_EQ(Panel(), first);
    EXPECT_TRUE(ads.IsAdReady(MaxController::InterstitialUnitId)) << "the refused interstitial is not spent";
    EXPECT_EQ(Label("Panel/txtPlacement"), "HeartAds");
}

TEST_F(SandboxAdsTest, AnInterstitialClosesOnlyAfterItsFirstSecond) {
    ASSERT_TRUE(MaxController::ShowInterstitial("Gamewin"));
    ASSERT_NE(Panel(), nullptr);
    // The tap at 0.3 s falls inside the first second and is ignored. One more second brings the ad
    // to about 1.3 s, and the same tap closes it.
    Wait(0.3f);
    Tap(CloseButton());
    EXPECT_NE(Panel(), nullptr) << "not closable yet";
    Wait(1);
    Tap(CloseButton());
    EXPECT_EQ(Panel(), nullptr);
}

}  // namespace
