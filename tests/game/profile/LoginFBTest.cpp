// The social-login invitation as the settings' sign-in button opens it: its reward cells, Later, the
// offline warning, and the two ways the server client ends it.
#include <gtest/gtest.h>

#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/popups/WarningController.h"
#include "game/popups/effects/ItemReward.h"
#include "game/profile/LoginFBController.h"
#include "game/profile/SettingController.h"
#include "game/store/IAPRewardController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace game {
namespace {

// Opens the login invitation through the settings and follows it to its possible ends: put off,
// refused for lack of a connection, closed after a login without pay, or closed with the rewards
// paid. The tests call the two closing methods directly, so no real login takes place. What was
// paid is read from the player model, through the social reward mark and the gem balance, and the
// reward popup shows whether the player was told.
class LoginFB : public popuptest::PopupTest {
protected:
    LoginFBController* Open() {
        opener().InitUISetting();
        Wait(0.6f);
        SettingController::Instance()->OnClickBtnFB();
        Wait(0.6f);
        return LoginFBController::Instance();
    }
};

TEST_F(LoginFB, TheSettingsHandOverToTheInvitationWithOneCellPerReward) {
    LoginFBController* invitation = Open();
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(SettingController::Instance(), nullptr);  // the settings closed
    ASSERT_EQ(invitation->lstReward.size(), 2u);
    EXPECT_EQ(invitation->lstReward[0].type, static_cast<int>(REWARD_TYPE::GEM));
    EXPECT_EQ(invitation->lstReward[1].type, static_cast<int>(REWARD_TYPE::COIN));
    // The parent may hold other children, so a child counts when it is active and carries an
    // ItemReward.
    int cells = 0;
    for (int i = 0; i < invitation->parentReward->childCount(); ++i)
        if (engine::GameObject* child = invitation->parentReward->GetChild(i);
            child->activeSelf() && child->GetComponent<ItemReward>())
            ++cells;
    EXPECT_EQ(cells, 2);
    invitation->OnClickBtnOutside();
    Wait(0.6f);
    EXPECT_NE(LoginFBController::Instance(), nullptr) << "an outside tap does nothing";
    invitation->OnClickBtnLater();
    Wait(0.6f);
    EXPECT_EQ(LoginFBController::Instance(), nullptr);
}

TEST_F(LoginFB, OfflineLoginWarnsAndStays) {
    LoginFBController* invitation = Open();
    ASSERT_NE(invitation, nullptr);
    // The test rests on being offline; the assert stops it here if the environment reports a
    // connection, since the warning would then not be the expected result.
    ASSERT_FALSE(GameUtils::CheckHasInternet());
    invitation->OnClickBtnLogin();
    Wait(0.6f);
    EXPECT_NE(WarningController::Instance(), nullptr);
    EXPECT_NE(LoginFBController::Instance(), nullptr);
}

TEST_F(LoginFB, OnlyAFirstCloudLoginPays) {
    LoginFBController* invitation = Open();
    ASSERT_NE(invitation, nullptr);
    bool hidden = false;
    // The callback is set before the close starts and writes to a local variable, so the wait that
    // lets it run has to stay inside this test.
    invitation->onHideCallBack = [&] { hidden = true; };
    // This end closes the invitation without paying: the reward mark stays 0 and no reward popup
    // opens.
    invitation->CloseWhenLoginDone();
    Wait(0.6f);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(LoginFBController::Instance(), nullptr);
    EXPECT_EQ(DataManager::GetDataModel()->social.RewardLoginFB(), 0);
    EXPECT_EQ(IAPRewardController::Instance(), nullptr);

    invitation = Open();
    ASSERT_NE(invitation, nullptr);
    // The rewards are copied because RewardFB closes the invitation, and its own list must not be
    // read after that.
    const std::vector<GameRewardItem> rewards = invitation->lstReward;
    const int before = DataManager::GetDataModel()->currency.CurrentGem();
    invitation->RewardFB();
    Wait(0.6f);
    EXPECT_EQ(LoginFBController::Instance(), nullptr);
    EXPECT_EQ(DataManager::GetDataModel()->social.RewardLoginFB(), 1);
    // The first reward is the gem one, so the balance must rise by exactly its quantity; paying
    // twice would fail here.
    EXPECT_EQ(DataManager::GetDataModel()->currency.CurrentGem(), before + rewards[0].quantity);
    EXPECT_NE(IAPRewardController::Instance(), nullptr);
}

}  // namespace
}  // namespace game
