// The privacy consent of an install's first start: it stands before the menu's loading, which only
// Agree starts; an outside tap and the back key leave it there, and later starts go straight on.
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "game/profile/PrivacyPolicyController.h"
#include "tests/game/startup/StartupTestKit.h"

namespace game::startuptest {
namespace {

class PrivacyStart : public StartupTest {
protected:
    // Frames without answering the consent (the kit's StepUntil agrees to it).
    static bool FramesUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
};

TEST_F(PrivacyStart, AFreshInstallAgreesToThePrivacyPolicyBeforeLoadingAndOnlyOnce) {
    Launch();
    ASSERT_TRUE(FramesUntil([] { return PrivacyPolicyController::Instance() != nullptr; }, 600));
    PrivacyPolicyController* consent = PrivacyPolicyController::Instance();
    consent->OnClickBtnOutside();
    engine::Input::KeyDown(engine::Key::Escape);
    Frame();
    engine::Input::KeyUp(engine::Key::Escape);
    FramesUntil([] { return false; }, 120);
    ASSERT_EQ(PrivacyPolicyController::Instance(), consent);
    EXPECT_EQ(Active(), "SceneMainMenu");
    EXPECT_TRUE(GameSetting::CurrentSceneMap.empty()) << "nothing loads before Agree";
    EXPECT_FALSE(engine::Prefs::HasKey(PrivacyPolicyController::kPrivacyPolicy));

    engine::Prefs::SetInt(PrivacyPolicyController::kPrivacyPolicy, 7);  // Agree stores 1 whatever was there
    consent->btnAgree->Press();
    EXPECT_EQ(engine::Prefs::GetInt(PrivacyPolicyController::kPrivacyPolicy, 0), 1);
    ASSERT_TRUE(ReachesMap());
    EXPECT_EQ(PrivacyPolicyController::Instance(), nullptr);
}

TEST_F(PrivacyStart, AnInstallThatAgreedStartsWithoutAsking) {
    engine::Prefs::SetInt(PrivacyPolicyController::kPrivacyPolicy, 1);
    Launch();
    bool asked = false;
    ASSERT_TRUE(StepUntil([&] {
        asked = asked || PrivacyPolicyController::Instance() != nullptr;
        return Active() == "MapHos1";
    }));
    EXPECT_FALSE(asked);
}

}  // namespace
}  // namespace game::startuptest
