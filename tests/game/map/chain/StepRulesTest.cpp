// The rules of the arrival queue's own rows, each run inside a queue whose other rows record
// themselves: the tutorials asked by their keys, the thank-you once per update, the sign-in invitation
// by login kind, the new avatar handing the queue on once, the unlock ending the queue, hospital 4's
// two doctor choices in one arrival, and the play-button hint's last step.
#include <any>
#include <string>
#include <vector>

#include "engine/io/Device.h"
#include "engine/io/Prefs.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataUtils.h"
#include "game/map/AutoPopupSteps.h"
#include "game/map/MapButtonController.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/UIThankUpdate.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UIChooseDoctor.h"
#include "tests/game/map/chain/ChainTestKit.h"

namespace {

using namespace chaintest;
using StepRulesTest = ChainTest;

game::DataModel& Model() { return *game::DataManager::GetDataModel(); }
game::GameConfigManager& Config() { return *game::GameConfigManager::Instance(); }

// The tutorial rows run for real against a manager that keeps its requests, while the other rows
// record themselves. The types are compared in queue order, and the same type may be asked for
// twice in one arrival, as 3 is in the second case.
TEST_F(StepRulesTest, TutorialRowsAskTheManagerForTheShowTypesTheirKeysAllow) {
    struct Case {
        const char* what;
        std::vector<const char*> saved;
        bool skipMiniLevel;
        int stateBtnMinigame;
        std::vector<int> typesAsked;
    };
    const std::vector<Case> cases = {
        {"a new player", {}, false, 1, {1, 2, 3, 4, 20}},
        {"first tutorials done, the follow-up due",
         {"TutorialASMR1", "FirstTimeOpenGame"},
         false,
         0,
         {3, 4, 3}},
        {"everything done but the booster tutorial",
         {"TutorialASMR1", "FirstTimeOpenGame", "Boost1_Map", "TutorialDraw", "TutorialsMap13"},
         true,
         1,
         {3, 56, 1, 4}},
    };
    const std::set<ChainRow> tutorials = {ChainRow::CheckShowTutorialTutorialASMR,
                                          ChainRow::CheckShowTutorialFirstTimeOpenGame,
                                          ChainRow::CheckShowTutorial,
                                          ChainRow::CheckShowTutorialBuyBoost,
                                          ChainRow::CheckShowTutorialType1,
                                          ChainRow::CheckShowTutorialUpgrade,
                                          ChainRow::CheckShowTutorialFashion,
                                          ChainRow::CheckShowTutorialDraw,
                                          ChainRow::CheckAutoShowTutLevel3};
    // One manager serves all cases, so its requests are cleared at the start of each.
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<game::TutorialManage>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial->requests.clear();
        ran.clear();
        // Every key is put back to 0 before the case sets its own, or tutorials done in one case
        // would still count as done in the next.
        for (const char* key :
             {"TutorialASMR1", "FirstTimeOpenGame", "Boost1_Map", "TutorialDraw", "TutorialsMap13"})
            game::DataManager::GetInstance()->SetTutorial(key, 0);
        for (const char* key : c.saved) game::DataManager::GetInstance()->SetTutorial(key, 1);
        // The wardrobe's tutorial follows the wardrobe's open rule, not these keys: taken out here.
        game::DataManager::GetInstance()->SetTutorial("TutorialFashion", 1);
        if (c.skipMiniLevel)
            engine::Prefs::SetInt("SkipMiniLevel1", 1);
        else
            engine::Prefs::DeleteKey("SkipMiniLevel1");
        Config().tableGameConfig.StateBtnMinigame = c.stateBtnMinigame;
        Fake({}, tutorials);
        // The case before left the guard set, and a set guard would build no queue and leave the
        // list of requests empty.
        GameSetting::isCheckAutoShowPopup = false;
        AutoPopupChain::CanAutoShowPopupList();
        std::vector<int> asked;
        for (const auto& request : tutorial->requests) {
            EXPECT_TRUE(request.isMap);
            asked.push_back(request.typeShow);
        }
        // No frame passes between starting the queue and this check, so every request must hand
        // the queue on within the call.
        EXPECT_EQ(asked, c.typesAsked);
        EXPECT_EQ(ran.back(), "CanShowHandButtonPlay") << "each tutorial hands the queue on when it ends";
    }
}

TEST_F(StepRulesTest, TheThankYouShowsOncePerUpdateToTheNewestVersion) {
    struct Case {
        const char* what;
        const char* running;
        const char* newest;
        const char* lastRun;
        bool shows;
    };
    // The popup is due when the running version equals the newest and differs from the last one
    // run. The third case differs from its last run, 1.1.0 against 1.0.0, but fails because 1.2.0
    // is the newest.
    for (const Case& c : {Case{"updated to the newest", "1.2.0", "1.2.0", "1.1.0", true},
                          Case{"the same version as last time", "1.2.0", "1.2.0", "1.2.0", false},
                          Case{"older than the newest", "1.1.0", "1.2.0", "1.0.0", false}}) {
        SCOPED_TRACE(c.what);
        engine::Device::SetAppVersion(c.running);
        GameSetting::strVersion = c.newest;
        game::DataUtils::SetString("CurrentVersion", c.lastRun);
        int next = 0;
        game::AutoPopupSteps::CanAutoPopThankUpdate([&] { ++next; })();
        Frame();
        EXPECT_EQ(game::UIThankUpdate::Instance() != nullptr, c.shows);
        EXPECT_EQ(next, c.shows ? 0 : 1);
        if (c.shows) {
            // Showing the popup notes the last run version as OldVersion but leaves CurrentVersion
            // alone, so after this case's first showing both read 1.1.0.
            EXPECT_EQ(game::DataUtils::GetString("OldVersion", ""), c.lastRun);
            EXPECT_EQ(game::DataUtils::GetString("CurrentVersion", ""), c.lastRun) << "only Claim thanks";
            game::UIThankUpdate::Instance()->OnHide(true);
            Wait(1.f);
            EXPECT_EQ(next, 1);
            // Hiding without Claim left CurrentVersion at 1.1.0, so the same comparison against
            // 1.2.0 holds again. The new popup holds its own next step, which is why the count
            // stays at 1.
            game::AutoPopupSteps::CanAutoPopThankUpdate([&] { ++next; })();
            Frame();
            EXPECT_NE(game::UIThankUpdate::Instance(), nullptr)
                << "left without Claim: the next arrival shows it again";
            EXPECT_EQ(next, 1);
            game::UIThankUpdate::Instance()->OnHide(true);
            Wait(1.f);
        }
    }
    // The device version is shared by the whole program; the last case would otherwise leave 1.1.0
    // behind for later tests.
    engine::Device::SetAppVersion("1.0.0");
}

TEST_F(StepRulesTest, TheSignInInvitationIsForDeviceLoginsAtItsLevelOrItsWinCount) {
    auto& unlock = Config().tableLevelUnlockFeature;
    unlock.Level_unlock_Facebook = 5;
    unlock.Num_Level_show_Fb = 10;
    struct Case {
        const char* what;
        int loginType, level, count;
        bool shows;
        int countAfter;
    };
    // The level has to match exactly: at level 12, past the unlock level 5, only the win count of
    // 10 can bring the invitation up. Showing by win count sets the count back to 0, showing by
    // level leaves it at 3, and a refusal leaves it as it was. Login types -1 and 1 are refused
    // although both level and count would do.
    for (const Case& c :
         {Case{"device login at its level", 0, 5, 3, true, 3},
          Case{"device login at its win count", 0, 12, 10, true, 0},
          Case{"device login otherwise", 0, 12, 9, false, 9}, Case{"never logged in", -1, 5, 10, false, 10},
          Case{"signed in to the social network", 1, 5, 10, false, 10}}) {
        SCOPED_TRACE(c.what);
        // Removes the invitation left open by the case before, which would make the check for an
        // active popup true in a case that shows nothing.
        opener().ClearAllPopWindows();
        game::DataLoginUtils::SyncLoginType(c.loginType);
        Model().GetDataWorldmap(1).Level(c.level);
        Model().common.SetInt("CountLevelShowFaceBook", c.count);
        int next = 0;
        game::AutoPopupSteps::CanAutoLoginFacebook([&] { ++next; })();
        Frame();
        EXPECT_EQ(next, c.shows ? 0 : 1);
        EXPECT_EQ(opener().IsActivePopup(game::UIConstants::UILoginFB), c.shows);
        EXPECT_EQ(Model().common.GetInt("CountLevelShowFaceBook", -1), c.countAfter);
    }
}

TEST_F(StepRulesTest, TheNewAvatarShowsOnceAndHandsTheQueueOnWhenItCloses) {
    Fake({}, {ChainRow::CanAutoShowNewAvatar});
    // Marks an avatar as newly unlocked. The row takes this flag back when it shows, so the next
    // arrival will not show the popup again.
    GameSetting::unlockNewAvatar = true;
    GameSetting::Open_Avatar(1);
    AutoPopupChain::CanAutoShowPopupList();
    Frame();
    // The avatar row is real and leaves no name in ran, so the last name is that of the row just
    // before it.
    EXPECT_EQ(ran.back(), "CanAutoShowBlackFriday") << "the queue waits on the avatar popup";
    EXPECT_FALSE(GameSetting::unlockNewAvatar);
    game::PopWindowsBase* popup = Top();
    ASSERT_NE(popup, nullptr);
    popup->OnHide(true);
    Wait(1.f);
    EXPECT_EQ(ran.back(), "CanShowHandButtonPlay");
    // The mysterious gift is the row right after the avatar. Finding it once shows that closing
    // the popup did not hand the queue on twice.
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "CanAutoShowMysteriousGift"), 1);
}

TEST_F(StepRulesTest, AnUnlockedHospitalEndsTheQueueAtItsPopup) {
    Fake({}, {ChainRow::CanAutoShowRewardHos});
    Model().GetDataWorldmap(1).HospitalUnlocked(1);
    Model().GetDataWorldmap(1).Level(41);  // hospital 1's last level won
    AutoPopupChain::CanAutoShowPopupList();
    EXPECT_TRUE(map->isShowReward);
    // Half a second is given so that rows which were merely delayed would show up in ran.
    Wait(0.5f);
    EXPECT_EQ(ran.back(), "CanShowPopupNavi") << "no row after the unlock runs in this arrival";
    // Seven rows come before the unlock row in the queue. Unlike other popups, this one never
    // passes the queue on.
    EXPECT_EQ(ran.size(), 7u);
}

TEST_F(StepRulesTest, HospitalFourOffersBothDoctorChoicesTheSecondAfterTheFirstCloses) {
    // Only the two doctor rows are real, so the choosers seen below come from them and from no
    // other row.
    Fake({}, {ChainRow::CheckShowChooseDoctor1Hos4, ChainRow::CheckShowChooseDoctor2Hos4});
    GameSetting::IDHospital(4);
    GameSetting::_LoadInfoDoctor.clear();
    for (int key = 0; key < 5; ++key)
        GameSetting::_LoadInfoDoctor[key] = {key + 1, 10 * (key + 1), 10 * (key + 1) + 5};
    // Kinds 1 and 2 get one doctor each. At level 30 hospital 4 counts three arrivals, at 10, 20
    // and 30, and two second-doctor levels, 15 and 25: five entitled against two held, so doctors
    // are owed and kind 3 has none.
    game::GameData::SetDataDoctor(1, 0);
    game::GameData::SetDataDoctor(2, 0);
    Model().GetDataWorldmap(1).Level(30);
    AutoPopupChain::CanAutoShowPopupList();
    Frame();
    game::UIChooseDoctor* first = game::UIChooseDoctor::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id_Sick, 3) << "kind 3 arrives at level 30";
    // A first-doctor choice carries the kind and a level of 0; a second-doctor choice carries kind
    // 0 and the level that is due.
    EXPECT_EQ(first->LvUnlock, 0);
    EXPECT_EQ(ran.back(), "CanAutoShowPiggyBank");
    // The chooser is closed without hiring, so doctors are still owed when the second row makes
    // its own choice.
    first->OnHide(true);
    Wait(1.f);
    game::UIChooseDoctor* second = game::UIChooseDoctor::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Id_Sick, 0);
    // Both 15 and 25 have been reached and neither is marked as handled, so the lower one is
    // offered first.
    EXPECT_EQ(second->LvUnlock, 15) << "kind 1's second doctor, the first level not yet handled";
    EXPECT_EQ(ran.back(), "CanAutoShowPiggyBank") << "the rest waits for the second chooser";
    second->OnHide(true);
    Wait(1.f);
    EXPECT_EQ(ran.back(), "CanShowHandButtonPlay");
}

// Adds a listener that counts the requests for the play hand, since the last step asks for it by
// event and not by a direct call.
class HandTest : public StepRulesTest {
public:
    void OnHand(game::EventName, std::any) { ++hands; }
    int hands = 0;
};

TEST_F(HandTest, TheLastStepAsksForThePlayHandExceptAtLevelSeven) {
    // The dispatcher is shared and the handler points at this test object, so it has to be removed
    // before the test ends; a later event would otherwise reach an object that is gone.
    game::EventDispatcher::Instance().AddListener(
        game::EventName::ShowHandPlay,
        game::EventDispatcher::Handler(static_cast<HandTest*>(this), &HandTest::OnHand), 0);
    for (const auto& [level, expected] : std::vector<std::pair<int, int>>{{7, 0}, {8, 1}}) {
        SCOPED_TRACE(level);
        hands = 0;
        // Both flags are static and are set by the step, so they are cleared before each level to
        // make the check below count.
        game::MapButtonController::checkShowHand = game::MapButtonController::canShowHand = false;
        Model().GetDataWorldmap(1).Level(level);
        int next = 0;
        game::AutoPopupSteps::CanShowHandButtonPlay([&] { ++next; })();
        EXPECT_EQ(hands, expected);
        // Level 7 leaves out only the event. The flags are set and the next step runs at both
        // levels.
        EXPECT_TRUE(game::MapButtonController::checkShowHand && game::MapButtonController::canShowHand);
        EXPECT_EQ(next, 1);
    }
    // The handler is built again from the same object and method, which is what identifies the
    // listener to remove.
    game::EventDispatcher::Instance().RemoveListener(
        game::EventName::ShowHandPlay,
        game::EventDispatcher::Handler(static_cast<HandTest*>(this), &HandTest::OnHand));
}

}  // namespace
