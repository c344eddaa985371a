// The account's deletion and logout dialogs over the shipped templates, with the account manager logged
// in to the local server: the held Confirm, the typed word, the delete request and what each answer
// leaves of this device's data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Device.h"
#include "engine/net/Reachability.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/data/DataCurrency.h"
#include "game/offers/PiggyBankManager.h"
#include "game/popups/WarningController.h"
#include "game/profile/AboutUser.h"
#include "game/profile/SettingController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/AccountDialogs.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/SocialPlatformManager.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/game/startup/server/SocialSignIn.h"
#include "tests/server/GameServer.h"
#include "tests/server/LocalServer.h"
#include "tests/support/PngImage.h"

namespace game {
namespace {

// The fixture brings up a local HTTP server with the game server's endpoints on it, points the
// account manager there and waits until the device login and the first data push are over. Tests
// then open dialogs through opener(), work their buttons and step frames by hand, since replies
// are delivered on frames. They judge the result by the request counts of the server, the accounts
// it still holds and the local data. The account id noted at the end of SetUp is what the deletion
// and logout tests compare with later.
class AccountDialogs : public popuptest::PopupTest {
protected:
    void SetUp() override {
        // The staged snapshot and the credential file stay out of the folder other test processes use.
        previousPersistent = engine::Files::PersistentDataPath();
        // The process id keeps parallel test processes apart and the test name keeps the tests of
        // one process apart. Since process ids are reused, the folder is emptied before it is
        // created.
        persistent = std::filesystem::temp_directory_path() /
                     ("account_test_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(persistent);
        std::filesystem::create_directories(persistent);
        // The path is switched before PopupTest::SetUp, so whatever the base fixture reads or
        // writes already goes to this test's own folder.
        engine::Files::SetPersistentDataPath(persistent.string());
        PopupTest::SetUp();
        TimeUtils::ResetSync();
        DataLoginUtils::PlatformDeviceId = [] { return std::string("0123456789abcdef0123456789abcdef"); };
        server = std::make_unique<testserver::LocalServer>();
        gameServer = std::make_unique<testserver::GameServer>(*server);
        ASSERT_TRUE(server->Start());
        // The address is set after the server has started and before the manager component is
        // created, so the manager's own login goes to the local server.
        APIServerManager::LiveServerUrl = server->Url(testserver::GameServer::kPrefix);
        net = engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        net->SetVerified(true);
        social = engine::GameObject::Create("SocialPlatformManager")->AddComponent<SocialPlatformManager>();
        manager = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
        Frame();
        // Both waits are needed. The login gives the account its id, and the push that follows it
        // must be finished, or it could land in the middle of a test and upset counts such as
        // "pushes + 1".
        ASSERT_TRUE(Until([&] { return manager->CheckLogin() && !manager->LoginInFlight(); }));
        ASSERT_TRUE(Until([&] { return Hits("user_sync_data") >= 1 && !manager->PushInFlight(); }));
        account = DataLoginUtils::SyncUserId();
    }
    void TearDown() override {
        engine::Social::Reset();
        // The popup world is torn down while the server still runs. The static settings below
        // outlive the fixture, so each is put back by hand for the next test.
        PopupTest::TearDown();
        server.reset();
        DataLoginUtils::PlatformDeviceId = nullptr;
        APIServerManager::SERVER_API_BASE_URL.clear();
        APIServerManager::LiveServerUrl.clear();
        TimeUtils::ResetSync();
        engine::Device::ClearQuitRequest();
        // The old path returns before the folder is deleted, so nothing is left pointing at a
        // removed folder. The error_code overload keeps a failed removal from throwing out of
        // TearDown.
        engine::Files::SetPersistentDataPath(previousPersistent);
        std::error_code ec;
        std::filesystem::remove_all(persistent, ec);
    }

    // Steps frames (the replies arrive on them) until `done` holds, for at most about five seconds.
    static bool Until(const std::function<bool()>& done) {
        for (int i = 0; i < 2500; ++i) {
            // The condition is tested before a frame is stepped, so a state that already holds
            // costs no time.
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The loop's last frame runs after its last test, so the condition gets one more look.
        return done();
    }
    // Counts run from the server's start and so include the login and the first push. Tests that
    // expect a change take the count beforehand and compare with that.
    int Hits(const std::string& endpoint) const { return server->Hits(std::string("/apix/") + endpoint); }

    // Opens the typed confirmation and gives it 0.6 seconds to appear. The result is null if the
    // popup did not come up, so callers assert on it before use.
    UIConfirmDeleteData* OpenConfirm() {
        opener().InitUIConfirmDelete();
        Wait(0.6f);
        return UIConfirmDeleteData::Instance();
    }
    // Returns the kind of warning on screen, or -1 cast to the enum when there is none, so that
    // "no warning" can stand in a table of expected values.
    static WarningController::WARNING_TYPE ShownWarning() {
        WarningController* warning = WarningController::Instance();
        // The controller can exist while hidden, because the tests switch it off between cases.
        // Its type field would then still hold the previous warning, hence the check for
        // activeInHierarchy.
        return warning && warning->gameObject()->activeInHierarchy() ? warning->_warningType
                                                                     : WarningController::WARNING_TYPE{-1};
    }

    std::filesystem::path persistent;
    std::string previousPersistent;
    std::unique_ptr<testserver::LocalServer> server;
    std::unique_ptr<testserver::GameServer> gameServer;
    SkeletonIRVExample* net = nullptr;
    SocialPlatformManager* social = nullptr;
    APIServerManager* manager = nullptr;
    int account = 0;
};

// The summary shows the last unlocked hospital once its gift is taken and the one before it while
// the gift is pending, but never less than 1. With 3 unlocked it shows 3 or 2; with 1 unlocked it
// shows 1 either way.
TEST_F(AccountDialogs, TheSummaryNamesTheHospitalWhoseGiftWasTaken) {
    struct Case {
        int unlocked;
        bool giftTaken;
        int shown;
    };
    for (const Case& c : {Case{3, true, 3}, Case{3, false, 2}, Case{1, false, 1}, Case{1, true, 1}}) {
        SCOPED_TRACE(std::to_string(c.unlocked) + (c.giftTaken ? " taken" : " pending"));
        DataManager::Instance()->GetDataWorldmap(GameSetting::IDWorldMap).HospitalUnlocked(c.unlocked);
        DataManager::Instance()->GetDataHospital(c.unlocked).HospitalGift(c.giftTaken ? 1 : 0);
        EXPECT_EQ(UIAccountProgress::ShownHospital(), c.shown);
    }
}

// Follows the countdown label and the button through one full wait, then calls OnShow on the same
// object to check that the wait starts over and does not carry on from an expired timer.
TEST_F(AccountDialogs, ConfirmIsHeldTenSecondsAtEveryShowing) {
    DataManager::Instance()->m_DataCurrency().CurrentGem(42);
    opener().InitUIAccountProgress();
    Frame();
    auto* progress = dynamic_cast<UIAccountProgress*>(Top());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->txtGemLocal->text(), "42");
    EXPECT_EQ(progress->txtConfirm->text(), "Confirm (10s)");
    EXPECT_FALSE(progress->btnConfirm->interactable());
    // About 0.95 seconds of the ten are left here. The label rounds up, so it still reads 1s and
    // the button stays locked until the remainder is used up.
    Wait(9.05f);
    EXPECT_EQ(progress->txtConfirm->text(), "Confirm (1s)");
    EXPECT_FALSE(progress->btnConfirm->interactable());
    Wait(1.f);
    EXPECT_EQ(progress->txtConfirm->text(), "Confirm");
    EXPECT_TRUE(progress->btnConfirm->interactable());
    EXPECT_EQ(progress->btnConfirm->gameObject()->GetComponent<engine::Image>()->sprite().name,
              "Sprites/Account/btn_red");
    EXPECT_EQ(progress->txtBtnConfirm->typeText, "ButtonRed");
    // The same object shown again holds Confirm for the whole wait again.
    progress->OnShow();
    // No frame has run since OnShow, so the timer must hold exactly the full wait.
    EXPECT_EQ(progress->time, UIAccountProgress::kHoldSeconds);
    EXPECT_FALSE(progress->btnConfirm->interactable());
    Wait(2.f);
    EXPECT_FALSE(progress->btnConfirm->interactable());
    EXPECT_EQ(progress->txtConfirm->text(), "Confirm (8s)");
    // Confirm leads on to the typed confirmation.
    Wait(8.1f);
    // 2 + 8.1 seconds have passed since OnShow, just over the ten-second wait, so Confirm is
    // unlocked again when the click is raised.
    progress->btnConfirm->onClick.Emit();
    Frame();
    EXPECT_NE(UIConfirmDeleteData::Instance(), nullptr);
}

// Letter case is ignored but spaces are not trimmed, so "Confirm " and " confirm" count as wrong
// words. A wrong word brings the Try_Again1 warning, while an empty field does nothing at all.
TEST_F(AccountDialogs, OnlyTheConfirmWordInAnyCaseSendsTheDeleteRequest) {
    struct Case {
        const char* typed;
        bool sent;
        bool warned;
    };
    const Case cases[] = {{"", false, false},        {"confirm", true, false},  {"CONFIRM", true, false},
                          {"Confirm ", false, true}, {" confirm", false, true}, {"delete", false, true}};
    // Every request is refused, so the popup stays and the next case types into it again.
    server->Serve("/apix/user_delete_data", testserver::Said(200, R"({"status":"1","data":{}})"));
    UIConfirmDeleteData* confirm = OpenConfirm();
    ASSERT_NE(confirm, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        // A warning left from the previous case would be taken for this one's, so it is hidden
        // first.
        if (WarningController* warning = WarningController::Instance())
            warning->gameObject()->SetActive(false);
        confirm->enterYes->SetText(c.typed);
        // The button's state and label style are checked only after a frame, which lets the popup
        // react to the new text.
        Frame();
        EXPECT_EQ(confirm->btnDelete->interactable(), *c.typed != '\0');
        EXPECT_EQ(confirm->txtBtnDelete->typeText, *c.typed ? "ButtonRed" : "ButtonGrey");
        const int before = Hits("user_delete_data");
        // The handler is called directly, not through the button. For the empty text this shows
        // that the handler itself sends nothing, even though the button is already locked.
        confirm->OnClickBtnDelete();
        // Deleting() holds while a request is under way. In the cases that send nothing it is
        // false from the start, so the wait ends at once.
        ASSERT_TRUE(Until([&] { return !confirm->Deleting(); }));
        Frame();
        EXPECT_EQ(Hits("user_delete_data"), before + (c.sent ? 1 : 0));
        // The server's refusal brings no Try_Again1, so a warning here can only come from the
        // typed word.
        EXPECT_EQ(ShownWarning() == WarningController::WARNING_TYPE::Try_Again1, c.warned);
        EXPECT_EQ(UIConfirmDeleteData::Instance(), confirm);
    }
}

// Three ways to fail: no connection, an HTTP error, and a proper reply whose status is not "0".
// They differ in the warning shown and in whether a request goes out, but each must leave the
// popup, the 31 gems and the account id as they were.
TEST_F(AccountDialogs, AFailedOrRefusedDeletionKeepsTheDataAndThePopup) {
    struct Case {
        const char* what;
        bool online;
        testserver::Reply reply;
        WarningController::WARNING_TYPE warning;
        int sent;
    };
    // The offline case is given a success reply on purpose: if a request went out after all, the
    // data would be erased and the checks below would fail. The refused case expects -1, meaning
    // no warning is shown.
    const Case cases[] = {
        {"offline", false, testserver::Said(200, R"({"status":"0"})"),
         WarningController::WARNING_TYPE::NO_INTERNET, 0},
        {"server error", true, testserver::Said(500, "down"), WarningController::WARNING_TYPE::SERVER_ERROR,
         1},
        {"refused", true, testserver::Said(200, R"({"status":"1"})"), WarningController::WARNING_TYPE{-1}, 1},
    };
    DataManager::Instance()->m_DataCurrency().CurrentGem(31);
    UIConfirmDeleteData* confirm = OpenConfirm();
    ASSERT_NE(confirm, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (WarningController* warning = WarningController::Instance())
            warning->gameObject()->SetActive(false);
        server->Serve("/apix/user_delete_data", c.reply);
        // The connection is switched in two places, the component's verified flag and the engine's
        // override. Passing nullopt removes the override, whereas false forces the offline state.
        net->SetVerified(c.online);
        engine::Reachability::SetOverride(c.online ? std::nullopt : std::optional<bool>(false));
        confirm->enterYes->SetText("confirm");
        const int before = Hits("user_delete_data");
        confirm->OnClickBtnDelete();
        ASSERT_TRUE(Until([&] { return !confirm->Deleting(); }));
        // Gives the warning a few frames to appear before its type is read.
        Wait(0.1f);
        EXPECT_EQ(Hits("user_delete_data"), before + c.sent);
        EXPECT_EQ(ShownWarning(), c.warning);
        EXPECT_EQ(UIConfirmDeleteData::Instance(), confirm);
        EXPECT_EQ(DataManager::Instance()->m_DataCurrency().CurrentGem(), 31);
        EXPECT_EQ(DataLoginUtils::SyncUserId(), account);
    }
    // The override is static and would reach later tests. The last case already removes it; this
    // line keeps that true if the cases are reordered.
    engine::Reachability::SetOverride(std::nullopt);
}

// Walks the whole accepted path: one last push, the delete request, the social sign-out, the local
// erasure, the deleted screen and a fresh device login. Counts and the device id are noted before
// the click because the erasure changes or clears the state around them.
TEST_F(AccountDialogs, AnAcceptedDeletionErasesTheDeviceAndEndsOnTheDeletedScreen) {
    // A social account: its whole save goes up once more before the erasure, and the sign-in ends.
    servertest::SignInAs("fb-9", "Cy", "tok-9");
    // Type 1 is the social login, for which the user name is the social id and not the device id.
    DataLoginUtils::SyncLoginType(1);
    DataManager::Instance()->m_DataCurrency().CurrentGem(55);
    DataLoginUtils::SyncTeamId(4);
    const std::string device = DataLoginUtils::GetDeviceID();
    const int pushes = Hits("user_sync_data");
    const int logins = Hits("user_login_by_device_id");
    UIConfirmDeleteData* confirm = OpenConfirm();
    ASSERT_NE(confirm, nullptr);
    confirm->enterYes->SetText("Confirm");
    confirm->OnClickBtnDelete();
    // The confirmation popup goes away only on an accepted deletion, so its disappearance marks
    // the end of the exchange.
    ASSERT_TRUE(Until([&] { return UIConfirmDeleteData::Instance() == nullptr; }));
    Frame();
    testserver::Account gone;
    // The account object is only there to receive a result; what counts is that the lookup finds
    // nothing under the old id.
    EXPECT_FALSE(gameServer->FindAccount(account, gone));
    EXPECT_EQ(Hits("user_sync_data"), pushes + 1);
    EXPECT_EQ(social->facebookManager()->logOutCount, 1);
    EXPECT_EQ(DataManager::Instance()->m_DataCurrency().CurrentGem(), 0);
    // 0 is the type of a device login, as opposed to the -1 that is read when no type is stored.
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 0);
    // The fresh device login may already have answered with its new account.
    EXPECT_NE(DataLoginUtils::SyncUserId(), account);
    EXPECT_FALSE(engine::Prefs::HasKey("SyncTeamId"));
    // The device id must survive the erasure, since the next login uses it to get the new account.
    EXPECT_EQ(DataLoginUtils::GetDeviceID(), device);
    auto* deleted = dynamic_cast<UIAccountDeleted*>(Top());
    ASSERT_NE(deleted, nullptr);
    // A fresh device login makes a new account for the kept device id.
    ASSERT_TRUE(
        Until([&] { return Hits("user_login_by_device_id") == logins + 1 && !manager->LoginInFlight(); }));
    // Earlier the id could still have been 0 with the login on its way. Now that the login is
    // over, it must be a real id and a different one.
    EXPECT_NE(DataLoginUtils::SyncUserId(), 0);
    EXPECT_NE(DataLoginUtils::SyncUserId(), account);
    // Neither the close nor a tap outside leaves the screen; New game does.
    deleted->OnClickBtnOutside();
    deleted->OnClickBtnClose();
    EXPECT_EQ(Top(), deleted);
    // Set by hand so that the reset done by New game can be seen.
    PiggyBankManager::ischeckshowlvUnlock = true;
    deleted->btnNewGame->onClick.Emit();
    EXPECT_TRUE(opener().isLoadingScene);
    EXPECT_FALSE(PiggyBankManager::ischeckshowlvUnlock);
}

// The quit is only recorded as a request, which is why the test process goes on. TearDown clears
// it so that it does not carry over.
TEST_F(AccountDialogs, QuitOnTheDeletedScreenEndsTheApp) {
    opener().InitUIAccountDeleted();
    Wait(0.6f);
    auto* deleted = dynamic_cast<UIAccountDeleted*>(Top());
    ASSERT_NE(deleted, nullptr);
    deleted->btnQuit->onClick.Emit();
    EXPECT_TRUE(engine::Device::QuitRequested());
}

// Logging out erases the same local data as a deletion but sends no delete request. The account
// therefore stays on the server, and the device logs in afresh.
TEST_F(AccountDialogs, TheLogOutWarningErasesTheDeviceAndStartsANewGame) {
    DataManager::Instance()->m_DataCurrency().CurrentGem(12);
    opener().InitUIWarningFB();
    Wait(0.6f);
    auto* warning = WarningLogoutFBController::Instance();
    ASSERT_NE(warning, nullptr);
    // One live warning: a second copy removes itself.
    auto* copy = engine::GameObject::Create("Copy")->AddComponent<WarningLogoutFBController>();
    (void)copy;
    // The frame lets the copy's removal take effect; Instance must still be the first warning
    // afterwards.
    Frame();
    EXPECT_EQ(WarningLogoutFBController::Instance(), warning);
    const int logins = Hits("user_login_by_device_id");
    warning->btnOK->onClick.Emit();
    // No frame runs between the click and these checks, so the erasure and the start of the scene
    // load must happen inside the click handler.
    EXPECT_EQ(DataManager::Instance()->m_DataCurrency().CurrentGem(), 0);
    EXPECT_TRUE(opener().isLoadingScene);
    ASSERT_TRUE(
        Until([&] { return Hits("user_login_by_device_id") == logins + 1 && !manager->LoginInFlight(); }));
    // The server account stays: only this device forgot it.
    testserver::Account kept;
    EXPECT_TRUE(gameServer->FindAccount(account, kept));
    EXPECT_EQ(Hits("user_delete_data"), 0);
}

// What the signed-out player had in this session goes with the save (offer streaks and steps, the
// segment, the new-avatar notice); what the start-up loaders filled once per process stays.
TEST_F(AccountDialogs, TheLogOutStartsTheSessionOverButKeepsTheLoadedContent) {
    // Each value differs from its default so that a reset shows. The session values come first;
    // from the price dictionary on, the values are ones that must be kept.
    GameSetting::streakLoseNeverGiveUp = 3;
    GameSetting::canShowGreatDeal = true;
    GameSetting::CurrentStepAutoStarterPack = "2";
    GameSetting::countAdsInter = 4;
    GameSetting::unlockNewAvatar = true;
    GameSetting::_typeUser = static_cast<TYPE_USER>(2);
    GameSetting::localPriceDictionary["gem_pack_1"] = "1.99 $";
    GameSetting::Hair = {"H1", "H2"};
    GameSetting::Url_DecorUI = "decor/winter";
    const StateGame scene = GameSetting::STATE_GAME;
    opener().InitUIWarningFB();
    Wait(0.6f);
    ASSERT_NE(WarningLogoutFBController::Instance(), nullptr);
    WarningLogoutFBController::Instance()->btnOK->onClick.Emit();

    // Checked straight after the click with no frame in between, so the reset has to be complete
    // when the handler returns.
    EXPECT_EQ(GameSetting::streakLoseNeverGiveUp, 0);
    EXPECT_FALSE(GameSetting::canShowGreatDeal);
    EXPECT_EQ(GameSetting::CurrentStepAutoStarterPack, "");
    EXPECT_EQ(GameSetting::countAdsInter, 0);
    EXPECT_FALSE(GameSetting::unlockNewAvatar);
    EXPECT_EQ(GameSetting::_typeUser, static_cast<TYPE_USER>(0));
    EXPECT_EQ(GameSetting::localPriceDictionary.at("gem_pack_1"), "1.99 $");
    EXPECT_EQ(GameSetting::Hair, (std::vector<std::string>{"H1", "H2"}));
    EXPECT_EQ(GameSetting::Url_DecorUI, "decor/winter");
    EXPECT_EQ(GameSetting::STATE_GAME, scene);
}

// The settings' two ways in: the account screen's delete button and the log-out button.
TEST_F(AccountDialogs, TheSettingsOpenTheDeletionSummaryAndTheLogOutWarning) {
    opener().InitUIInfoUser();
    Wait(0.6f);
    AboutUser* about = AboutUser::Instance();
    ASSERT_NE(about, nullptr);
    // Clears what opening the screen recorded, so the event found below must come from the delete
    // button.
    AnalyticsRecorder::Clear();
    about->OnClickBtnDelete();
    Frame();
    EXPECT_NE(dynamic_cast<UIAccountProgress*>(Top()), nullptr);
    EXPECT_EQ(AboutUser::Instance(), about) << "the account screen stays under the summary";
    const auto events = AnalyticsRecorder::CallsOf("CustomEventTracking");
    // Searches the list instead of comparing it whole, so other events from the same click do not
    // matter.
    EXPECT_NE(std::find(events.begin(), events.end(),
                        AnalyticsCall{"CustomEventTracking", {"Popup_About", "State=ClicKButtonDelete"}}),
              events.end());

    opener().InitUISetting();
    Wait(0.6f);
    ASSERT_NE(SettingController::Instance(), nullptr);
    SettingController::Instance()->OnClickLogoutFB();
    Wait(0.6f);
    EXPECT_NE(WarningLogoutFBController::Instance(), nullptr);
}

// Renders each dialog without a window and counts the pixels of the button's expected colour
// inside a rectangle. A missing sprite, a wrong state colour or a shifted layout makes the count
// fall short.
TEST_F(AccountDialogs, TheDialogsAreDrawnFromTheirLayouts) {
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    // The colour tests are ranges, not exact values, so shading and smoothed edges do not have to
    // match a single tone.
    const auto red = [](testsupport::Rgb p) { return p.r > 200 && p.g < 110 && p.b < 110; };
    const auto grey = [](testsupport::Rgb p) {
        return p.r > 150 && p.r < 185 && p.g > 155 && p.g < 190 && p.b > 165;
    };
    const auto green = [](testsupport::Rgb p) { return p.r < 80 && p.g > 150 && p.b < 100; };
    using Colour = std::function<bool(testsupport::Rgb)>;
    struct Shot {
        const char* name;
        std::function<void()> open;
        float wait;
        int x0, y0, x1, y1;  // where the button of interest sits (rows from the bottom)
        Colour colour;
    };
    // The order matters. The second shot opens nothing and goes on with the popup of the first: 1
    // + 10 seconds exceed the ten-second wait, so the same rectangle turns from grey to red.
    const Shot shots[] = {
        {"account_progress_held", [&] { opener().InitUIAccountProgress(); }, 1.f, 500, 120, 660, 180, grey},
        {"account_progress_armed", [] {}, 10.f, 500, 120, 660, 180, red},
        {"account_confirm_delete", [&] { opener().InitUIConfirmDelete(); }, 1.f, 510, 140, 660, 180, grey},
        {"account_deleted", [&] { opener().InitUIAccountDeleted(); }, 1.f, 300, 180, 450, 210, green},
        {"account_logout", [&] { opener().InitUIWarningFB(); }, 1.f, 500, 170, 640, 200, red},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        s.open();
        Wait(s.wait);
        const std::string path =
            (std::filesystem::path(::testing::TempDir()) / (std::string(s.name) + ".png")).string();
        // The request is carried out by the next frame, so a frame must run before the result is
        // asked for and the file is read.
        engine::Renderer::RequestScreenshot(path);
        Frame();
        ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
        testsupport::PngImage png(path);
        ASSERT_TRUE(png.ok());
        // The smallest rectangle, the logout one, is 140 by 30, or 4200 pixels. 1500 thus asks for
        // roughly a third of it and leaves room for the label and the button's edges.
        EXPECT_GT(png.Count(s.x0, s.y0, s.x1, s.y1, s.colour), 1500);
    }
    // The renderer holds a plain pointer to the backend, which is destroyed when this test
    // returns, so it is detached first.
    engine::Renderer::SetBackend(nullptr);
}

}  // namespace
}  // namespace game
