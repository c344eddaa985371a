// The support wrapper: the player's information, the unread count and its notification, one start-up
// per run, the one-shot close action, and the tapped push's chain step.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "game/core/EventManager.h"
#include "game/data/DataCurrency.h"
#include "tests/game/services/DeviceServicesKit.h"
#include "tests/support/PngImage.h"

namespace game {
namespace {

// Plays both sides of the support wrapper: the test calls the manager as the game does and fires
// the scripted service's callbacks as the support desk would. StartSupport brings the manager to
// its initialized state, and Close reports a closed screen and lets its consequences run. The
// player information, screens and notifications that result are read from the scripted support and
// push services.
class Support : public servicestest::DeviceServicesWorld {
protected:
    AIHelpServiceManager* StartSupport() {
        auto* manager =
            engine::GameObject::Create("AIHelpServiceManager")->AddComponent<AIHelpServiceManager>();
        // The component gets a frame to start before DoInit is called on it.
        Frames(1);
        manager->DoInit();
        // The scripted service leaves it to the test to report that it is initialized.
        if (support->callbacks.onInitialized) support->callbacks.onInitialized();
        return manager;
    }
    void Close() {
        support->callbacks.onClosed();
        // Twelve frames are 0.2 s of game time, for the work that a close leaves to later frames.
        for (int i = 0; i < 12; ++i) engine::World::Step(1.f / 60);
    }
};

TEST_F(Support, TheTagFollowsPurchases) {
    // The limit for VIP_USER is inclusive: 31.99 stays below it and 32.0 reaches it. The last row
    // gives FREE only because the two calls replace the totals and do not add to them.
    const struct {
        float spent;
        int purchases;
        const char* tag;
    } cases[] = {{31.99f, 1, "PURCHASER"}, {32.0f, 1, "VIP_USER"}, {0, 0, "FREE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        data->m_DataCurrency().TotalPurchases(c.spent);
        data->m_DataCurrency().TotalBuyIAP(c.purchases);
        EXPECT_EQ(AIHelpServiceManager::UserTag(), c.tag);
    }
}

TEST_F(Support, TheCustomDataIsTextsInTheirOrder) {
    data->m_DataCurrency().TotalPurchases(31.99f);
    data->m_DataCurrency().TotalBuyIAP(1);
    const auto custom = AIHelpServiceManager::CustomData();
    std::vector<std::string> keys;
    // Iteration follows the order of insertion, so the list below checks the order in which the
    // fields are written. All values must be text, numbers included: 31.99f is sent as "31.99".
    for (const auto& [key, value] : custom.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"user_id", "device_id", "os", "device_name", "version", "gem",
                                              "money_spent", "buy_inapp"}));
    EXPECT_EQ(custom["money_spent"], "31.99");
    EXPECT_EQ(custom["buy_inapp"], "1");
}

TEST_F(Support, ACountOfZeroSendsNothingAndARiseOneNotificationToThisDevice) {
    StartSupport();
    ASSERT_EQ(support->pollingStarts, 1);
    ASSERT_EQ(support->users.size(), 1u) << "the player information goes with the start-up";
    EXPECT_EQ(support->users[0].tags, std::vector<std::string>{"FREE"});
    int events = 0;
    // The handler writes to the local events, so it must be unsubscribed before this test ends.
    const EventManager::CheckNotiMessageAIHelp counter(this, &events, [&] { ++events; });
    EventManager::onCheckNotiMessageAIHelp.Subscribe(counter);
    // A count of 0 changes no flag and sends no push, but the event is still raised, which makes
    // three events for the counts 0, 2 and 2.
    support->onCount(0);
    EXPECT_FALSE(AIHelpServiceManager::hasNewMessage);
    EXPECT_TRUE(push->sent.empty());
    // Going from 0 to 2 is a rise and sends a notification; the second 2 is no rise and sends
    // none.
    support->onCount(2);
    support->onCount(2);
    EXPECT_TRUE(AIHelpServiceManager::hasNewMessage);
    EXPECT_EQ(AIHelpServiceManager::unreadMsgCount, 2);
    ASSERT_EQ(push->sent.size(), 1u) << "one notification for the rise, none for the same count";
    EXPECT_EQ(push->sent[0].data, engine::Json({{"action", "MSG_AIHELP"}}));
    EXPECT_EQ(events, 3);
    EventManager::onCheckNotiMessageAIHelp.Unsubscribe(counter);
}

TEST_F(Support, ASecondStartOnlyRefreshesThePlayer) {
    AIHelpServiceManager* manager = StartSupport();
    // The service is not initialized again and polling is not started twice, but the player
    // information goes out a second time.
    manager->DoInit();
    EXPECT_EQ(support->initCount, 1);
    EXPECT_EQ(support->pollingStarts, 1);
    EXPECT_EQ(support->users.size(), 2u);
}

TEST_F(Support, TheCloseActionRunsOnce) {
    AIHelpServiceManager* manager = StartSupport();
    int ran = 0;
    // The action is dropped once it has run, so the second close finds nothing to do.
    manager->SetOnCloseAiHelpCallBack([&] { ++ran; });
    Close();
    Close();
    EXPECT_EQ(ran, 1);
}

TEST_F(Support, TheEntryPointsOpenTheirScreens) {
    StartSupport();
    AIHelpServiceManager::ShowFAQsWithConfig();
    AIHelpServiceManager::ShowMissKeyMessage();
    AIHelpServiceManager::ShowCustomRateMessage();
    ASSERT_EQ(support->shows.size(), 3u);
    EXPECT_EQ(support->shows[0].screen, engine::SupportScreen::AllFAQs);
    EXPECT_EQ(support->shows[1].screen, engine::SupportScreen::Conversation);
    EXPECT_EQ(support->shows[1].storyNode, "miss key");
    EXPECT_EQ(support->shows[2].storyNode, "rate message");
    // One from the start-up and one for each of the three entry points.
    EXPECT_EQ(support->users.size(), 4u) << "every entry sends the player again";
}

TEST_F(Support, TheChainStepGoesOnOpensTheChatOrKeepsAnEmptyAction) {
    StartSupport();
    int next = 0;
    const auto step = [&] { ++next; };

    // With no tapped push the step runs at once, so the chain is never held up for nothing.
    OneSignalCustomAction::CheckOneSignalCustomAction(step);
    EXPECT_EQ(next, 1) << "no push was tapped";

    // An empty action also lets the chain go on, but the push data is kept. The next click
    // replaces it.
    OneSignalCustomAction::OnNotificationClicked(engine::Json{{"action", ""}});
    OneSignalCustomAction::CheckOneSignalCustomAction(step);
    EXPECT_EQ(next, 2);
    EXPECT_TRUE(OneSignalCustomAction::currentDict.has_value()) << "an empty action stays";

    // This action is used up: the data is cleared, the chat opens and the step is handed to the
    // chat's close. So next stays at 2 until Close.
    OneSignalCustomAction::OnNotificationClicked(engine::Json{{"action", "MSG_AIHELP"}});
    OneSignalCustomAction::CheckOneSignalCustomAction(step);
    ASSERT_EQ(support->shows.size(), 1u);
    EXPECT_EQ(support->shows[0].screen, engine::SupportScreen::Conversation);
    EXPECT_FALSE(OneSignalCustomAction::currentDict.has_value());
    EXPECT_EQ(next, 2) << "the chain waits for the chat";
    Close();
    EXPECT_EQ(next, 3);
    // Opens another screen and closes it, to show that the step was removed after its one run.
    AIHelpServiceManager::ShowFAQsWithConfig();
    Close();
    EXPECT_EQ(next, 3) << "a later close does not run the step again";
}

// The desktop services end to end: a rise of the count shows the notification banner, its tap is the
// push's click, and the map's chain step opens the support panel.
TEST_F(Support, ATappedSupportNotificationOpensTheChatPanel) {
    // From here the desktop services replace the scripted ones, so support and push no longer name
    // the installed services. The pointer desk is taken before the move to keep access to the
    // panel.
    engine::Push::Install(std::make_unique<engine::LocalPush>(folder.string()));
    auto localSupport = std::make_unique<engine::LocalSupport>();
    engine::LocalSupport* desk = localSupport.get();
    engine::Support::Install(std::move(localSupport));
    engine::GameObject::Create("OnesignalManager")->AddComponent<OnesignalManager>();
    auto* manager = engine::GameObject::Create("AIHelpServiceManager")->AddComponent<AIHelpServiceManager>();
    Frames(2);
    manager->DoInit();
    Frames(3);
    ASSERT_TRUE(manager->aiHelpInited());
    EXPECT_FALSE(engine::Prefs::GetString("onesignal_token").empty()) << "the push token was kept";
    // A rise from 0 to 1, given to the manager directly instead of waiting for a poll.
    manager->OnUnreadCount(1);
    auto* pushService = dynamic_cast<engine::LocalPush*>(&engine::Push::Service());
    ASSERT_TRUE(pushService->BannerShown());
    pushService->TapBanner();
    int next = 0;
    // The tap has stored the push's action, so this step opens the chat and waits; next becomes 1
    // only after the panel is closed.
    OneSignalCustomAction::CheckOneSignalCustomAction([&] { ++next; });
    ASSERT_TRUE(desk->panel().IsOpen());
    EXPECT_EQ(desk->panel().TextOf("Panel/txtKind"), "Conversation");
    EXPECT_NE(desk->panel().TextOf("Panel/txtBody").find("How can we help"), std::string::npos);
    ASSERT_TRUE(desk->panel().Click("Panel/BtnClose"));
    Frames(12);
    EXPECT_FALSE(desk->panel().IsOpen());
    EXPECT_EQ(next, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Each desktop service's own panel, drawn from its layout: the support chat, the sign-in, the consent
// form and a notification banner, each with its button where the player taps it.
TEST_F(Support, TheServicePanelsAreDrawnFromTheirLayouts) {
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    engine::LocalSupport desk;
    engine::LocalSocial network("https://127.0.0.1:9/graph/");
    engine::LocalConsent form((folder / "consent.json").string());
    engine::LocalPush device(folder.string());
    // Colours are tested by range, so slight differences in shade within a button still count.
    const auto green = [](testsupport::Rgb p) { return p.r < 80 && p.g > 150 && p.b < 100; };
    const auto grey = [](testsupport::Rgb p) {
        return p.r > 120 && p.r < 150 && p.g > 135 && p.g < 160 && p.b > 150;
    };
    struct Shot {
        const char* name;
        std::function<void()> open;
        int x0, y0, x1, y1;  // the button of interest (rows from the bottom)
        std::function<bool(testsupport::Rgb)> colour;
    };
    // The order matters: each entry closes the panel of the one before it, so that only its own
    // panel is on the picture. The rectangles are in pixels of the 960 by 540 screen.
    const Shot shots[] = {
        {"support_chat",
         [&] {
             desk.Show(engine::SupportShow{engine::SupportScreen::Conversation, "", "Hello!", "", true});
         },
         420, 100, 540, 130, grey},
        {"social_sign_in",
         [&] { desk.Close(), network.LogInWithReadPermissions({"public_profile"}, nullptr); }, 520, 150, 640,
         190, green},
        {"consent_form", [&] { network.panel().Close(), form.ShowForm(nullptr); }, 420, 120, 540, 160, green},
        {"notification_banner",
         [&] {
             form.panel().Close(),
                 device.NotifyThisDevice("Corvenna", "A message from support", engine::Json{});
         },
         730, 470, 760, 500, grey},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        s.open();
        // The panel gets two frames to appear; the screenshot is then requested and taken during
        // the frame that follows.
        Frames(2);
        const std::string path =
            (std::filesystem::path(::testing::TempDir()) / (std::string(s.name) + ".png")).string();
        engine::Renderer::RequestScreenshot(path);
        Frames(1);
        ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
        testsupport::PngImage png(path);
        ASSERT_TRUE(png.ok());
        // The smallest area, the banner's, has about 30 x 30 = 900 pixels, so 200 asks for a
        // clearly visible patch and leaves room for text over the button.
        EXPECT_GT(png.Count(s.x0, s.y0, s.x1, s.y1, s.colour), 200) << path;
    }
    // The renderer was given a plain pointer to the local backend, so it must let go before the
    // backend is destroyed at the end of the test.
    engine::Renderer::SetBackend(nullptr);
}

}  // namespace
}  // namespace game
