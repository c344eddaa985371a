// The rescue offer and the lose popup as a player sees them: the offer in every kind, with an ad ready
// (the ad page) or not (the gem page), the lose popup plain and with its streak page: no two labels'
// words stand on each other and no label or button leaves the panel.
#include "game/levelend/GameLoseController.h"
#include "game/levelend/NeedMoreController.h"
#include "tests/game/levelend/LoseKit.h"
#include "tests/support/FrameShot.h"
#include "tests/support/TextInk.h"

namespace {

using game::DGU_TYPE;
using game::NeedMoreController;

class RescueLayoutTest : public losetest::EndPopupTest {
public:
    void SetUp() override {
        EndPopupTest::SetUp();
        ArmRescueOffers();
        model().currency.CurrentGem(0);
    }
    // The drawn texts that overlap, and what leaves the panel, under `root`.
    static void ExpectClear(engine::GameObject& root, const std::string& shot) {
        EXPECT_FALSE(testsupport::ShotNextFrame(
                         shot, [] { Frame(); }, 1920, 1080)
                         .empty());
        const std::vector<testsupport::Ink> ink = testsupport::TextInk(root);
        EXPECT_GT(ink.size(), 2u);
        for (const std::string& pair : testsupport::InkOverlaps(ink)) ADD_FAILURE() << "overlap: " << pair;
        for (const std::string& name : testsupport::OutsidePanel(root, *engine::RectTransform::Of(&root)))
            ADD_FAILURE() << "outside the panel: " << name;
    }
};

TEST_F(RescueLayoutTest, EveryRescueKindAndPageStandsClear) {
    for (const DGU_TYPE kind : {DGU_TYPE::PATIENCE, DGU_TYPE::NMT, DGU_TYPE::NMC, DGU_TYPE::NSC})
        for (const bool ad : {false, true}) {
            const std::string name =
                "rescue" + std::to_string(static_cast<int>(kind)) + (ad ? "_ad" : "_gems");
            SCOPED_TRACE(name);
            TearDown();
            SetUp();
            game::MaxController::SetRewardedAdReady(ad);
            game::GameSetting::Cus = 10;
            Level(kind == DGU_TYPE::NMT ? 1 : 0, 1, 100, 5.f);
            driver->PauseGame();
            game::GameSetting::_CoinCusFinish = 40;
            driver->ShowDontGiveUp(kind);
            Wait(4);
            NeedMoreController* rescue = NeedMoreController::Instance();
            ASSERT_NE(rescue, nullptr);
            ASSERT_TRUE(rescue->root->activeInHierarchy());
            ExpectClear(*rescue->root, name);
        }
}

TEST_F(RescueLayoutTest, TheLosePopupStandsClearPlainAndWithItsStreakPage) {
    for (const bool streak : {false, true}) {
        SCOPED_TRACE(streak ? "streak" : "plain");
        TearDown();
        SetUp();
        config().tableGameConfig.ControlStreakreward = streak;
        config().tableLevelUnlockFeature.LevelUnlockWinStreak = 1;
        model().currency.WinStreak(streak ? 4 : 0);
        game::GameLoseController* lose = LoseLevel();
        ASSERT_NE(lose, nullptr);
        Wait(2);
        ExpectClear(*lose->root, streak ? "lose_streak" : "lose");
    }
}

TEST_F(RescueLayoutTest, TheDeclinedPagesStandClear) {
    for (const bool streak : {false, true}) {
        const std::string name = streak ? "rescue_streak" : "rescue_declined_ad";
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        game::MaxController::SetRewardedAdReady(true);
        config().tableGameConfig.ControlStreakreward = streak;
        config().tableLevelUnlockFeature.LevelUnlockWinStreak = 1;
        model().currency.WinStreak(2);
        model().currency.CurrentGem(100);  // enough gems: the ad comes as the page after a close
        game::GameSetting::Cus = 10;
        Level(1, 1, 100, 5.f);
        driver->PauseGame();
        driver->ShowDontGiveUp(DGU_TYPE::NMT);
        Wait(4);
        NeedMoreController* rescue = NeedMoreController::Instance();
        ASSERT_NE(rescue, nullptr);
        rescue->OnClickBtnClose();
        Wait(0.5f);
        ASSERT_EQ(NeedMoreController::Instance(), rescue);
        ASSERT_TRUE(streak ? rescue->objBuy4->activeSelf() : rescue->objBuy3->activeSelf());
        ExpectClear(*rescue->root, name);
    }
}

}  // namespace
