// The profile and the social-login invitation against the local server: the profile's OK reaches it as
// "user_change_profile", and the invitation pays its reward on an account's first cloud login only.
#include <gtest/gtest.h>

#include "engine/io/Json.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/I18nManager.h"
#include "game/popups/UIController.h"
#include "game/profile/EditProfileController.h"
#include "game/profile/LoginFBController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/SocialPlatformManager.h"
#include "tests/game/startup/server/ServerTestKit.h"
#include "tests/game/startup/server/SocialSignIn.h"

namespace game {
namespace {

// Starts the local server and the game's managers, waits for the device login, then presses popup
// buttons as a player would and compares what the server received with what the save holds. SetUp
// leaves each test signed in with a user id above 0. A test opens a popup through ui, lets it
// settle with Wait, acts on it, and uses PumpUntil until the request and its reply are done.
// Request counts come from the server's own record, so a test takes a count before its action or
// knows the total so far.
class ProfileSignIn : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        StartServer();
        auto* net = engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        net->SetVerified(true);
        engine::GameObject::Create("SocialPlatformManager")->AddComponent<SocialPlatformManager>();
        engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
        engine::GameObject::Create("I18nManager")->AddComponent<I18nManager>();
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        ui = engine::GameObject::Create("UIController")->AddComponent<UIController>();
        manager = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
        engine::World::Step(1.f / 60);
        // The user id is checked as well, because "no login in flight" is also true when none
        // began or when one failed. A failure here keeps the test body from running.
        ASSERT_TRUE(PumpUntil([&] { return !manager->LoginInFlight() && DataLoginUtils::SyncUserId() > 0; }));
    }
    int Hits(const std::string& endpoint) const { return server->Hits(std::string("/apix/") + endpoint); }
    // Later matches overwrite earlier ones, so the newest request that carries the field wins. The
    // result is empty when there is none.
    std::string LastField(const std::string& endpoint, const std::string& field) const {
        std::string value;
        for (const auto& r : server->Requests())
            if (r.path == "/apix/" + endpoint && r.form.count(field)) value = r.form.at(field);
        return value;
    }
    // Counts game time in frames of 1/60 s, so 0.6 s is about 36 steps however long they really
    // take.
    static void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60) engine::World::Step(1.f / 60);
    }
    // May return null when the popup did not open, so callers check it before use.
    LoginFBController* Invite() {
        ui->InitUILoginFB();
        Wait(0.6f);
        return LoginFBController::Instance();
    }
    int Gems() { return data->m_DataCurrency().CurrentGem(); }

    UIController* ui = nullptr;
    APIServerManager* manager = nullptr;
};

TEST_F(ProfileSignIn, TheProfilesOkReachesTheServer) {
    data->GetDataWorldmap(1).Level(10);
    ui->InitUIEditProfile();
    Wait(0.6f);
    EditProfileController* profile = EditProfileController::Instance();
    ASSERT_NE(profile, nullptr);
    for (const auto& cell : profile->avatarItemControllers)
        if (cell && cell->data.ID == 2) cell->OnClickBtnSelect();
    profile->SetName("Dr Ada");
    // Taken just before OK, so that only the request this press causes can satisfy the wait.
    const int before = Hits("user_change_profile");
    profile->OnClickBtnOK();
    ASSERT_TRUE(PumpUntil([&] { return Hits("user_change_profile") == before + 1; }));
    const auto sent = engine::ParseJson(LastField("user_change_profile", "new_profile"));
    ASSERT_TRUE(sent && sent->is_object());
    EXPECT_NE(sent->dump().find("Dr Ada"), std::string::npos) << sent->dump();
    // The fallback is 1 and the chosen avatar is 2, so a save that lacks the key fails here.
    EXPECT_EQ(data->Model().common.GetInt(EditProfileController::kAvatar, 1), 2);
}

TEST_F(ProfileSignIn, OnlyTheFirstCloudLoginPaysTheInvitation) {
    servertest::SignInAs("fb-7", "Cy", "tok-7");
    LoginFBController* invitation = Invite();
    ASSERT_NE(invitation, nullptr);
    // Read before the login, since the popup is gone afterwards and its reward list with it.
    const int gem = invitation->lstReward[0].quantity;
    const int gems = Gems();
    invitation->OnClickBtnLogin();
    ASSERT_TRUE(
        PumpUntil([&] { return Hits("user_login_by_cloud_username") == 1 && !manager->LoginInFlight(); }));
    Wait(0.6f);
    EXPECT_EQ(LoginFBController::Instance(), nullptr);
    EXPECT_EQ(data->Model().social.RewardLoginFB(), 1);
    EXPECT_EQ(Gems(), gems + gem);

    invitation = Invite();  // the same account again: it was seen, so nothing more is paid
    ASSERT_NE(invitation, nullptr);
    bool hidden = false;
    // Set before the button is pressed, because the login itself closes the popup.
    invitation->onHideCallBack = [&] { hidden = true; };
    invitation->OnClickBtnLogin();
    // Hits adds up over the whole test: one login from the first invitation and one from this.
    ASSERT_TRUE(
        PumpUntil([&] { return Hits("user_login_by_cloud_username") == 2 && !manager->LoginInFlight(); }));
    Wait(0.6f);
    EXPECT_EQ(LoginFBController::Instance(), nullptr);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(Gems(), gems + gem);
}

}  // namespace
}  // namespace game
