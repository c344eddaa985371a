// The emergency rush along the game's road over loopback HTTP: the login takes the local server's rush
// and joins it, a won rush level's coins are pushed, and the popup's first show pushes, fetches both
// boards and shows the ranks on its home page; offline the first show stops at the join.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "game/audio/AudioManager.h"
#include "game/core/I18nManager.h"
#include "game/events/emergencyrush/EventEmergencyRushController.h"
#include "game/popups/UIController.h"
#include "tests/game/events/RushTestKit.h"

namespace game {
namespace {

using rushtest::FromNow;
using rushtest::Rush;

class RushRoad : public rushtest::RushWorld {
protected:
    void SetUp() override {
        RushWorld::SetUp();
        engine::Audio::UseSilentOutput();
        engine::Screen::SetSize(1920, 1080);
        engine::LocalizationManager::Reset();
        GameSetting::STATE_GAME = StateGame::MAP;
        engine::GameObject::Create("I18nManager")->AddComponent<I18nManager>();
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        opener = engine::GameObject::Create("UIController")->AddComponent<UIController>();
        StartServer();
        gameServer->SetClock([] { return std::string(rushtest::kNow); });
        gameServer->rush().ScheduleNow(4, 1, 1, 2);
    }
    // The endpoints the client asked, in order, from the rush's join on.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const auto& r : server->Requests()) {
            const std::string name = r.path.substr(std::string(rushtest::kPrefix).size());
            if (name.rfind("user_join_event_emergency", 0) == 0 || name.rfind("event_emergency_", 0) == 0)
                out.push_back(name);
        }
        return out;
    }
    // The screen drawn headless into the test's temporary folder.
    static void Shot(const char* name) {
        auto backend = engine::SdlBackend::CreateHeadless(960, 540);
        ASSERT_NE(backend, nullptr);
        engine::Screen::SetSize(960, 540);
        engine::Renderer::SetBackend(backend.get());
        const std::string path = ::testing::TempDir() + name;
        engine::Renderer::RequestScreenshot(path);
        engine::World::Step(1.f / 60);
        EXPECT_TRUE(engine::Renderer::LastScreenshotOk()) << path;
        engine::Renderer::SetBackend(nullptr);
        engine::Screen::SetSize(1920, 1080);
    }
    UIController* opener = nullptr;
};

TEST_F(RushRoad, ALoggedInPlayersWinReachesTheBoardsAndThePopupShowsTheRanks) {
    LogIn();
    ASSERT_TRUE(Rush::CanShowButton()) << "the login took the running rush";
    ASSERT_TRUE(PumpUntil([] { return Rush::JoinEvent() == 1; }));
    const int me = DataLoginUtils::SyncUserId();

    // A won rush level, as the win screen hands it over.
    Rush::AddScore(2600);
    Rush::PushScore(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return gameServer->rush().Find(4, me).total == 2600; }));

    opener->InitUIEventEmergencyRush();
    ASSERT_TRUE(StepUntil([] {
        auto* popup = EventEmergencyRushController::Instance();
        return popup && !Rush::ListItemLeaderBoardBest.empty() && popup->_objHome->activeSelf() &&
               !popup->loadHome->activeSelf();
    }));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"event_emergency_get_current", "user_join_event_emergency",
                                                 "event_emergency_add_multi", "event_emergency_add_multi",
                                                 "event_emergency_get_leaderboard",
                                                 "event_emergency_get_best_score"}));
    EXPECT_EQ(Rush::RankTotalScore(), 3) << "behind the rivals' 5200 and 3100";
    EXPECT_EQ(Rush::RankBestScore(), 1) << "2600 beats the rivals' best pushes";
    auto* popup = EventEmergencyRushController::Instance();
    EXPECT_EQ(popup->txtTotal->text(), "2600");
    EXPECT_EQ(popup->txtRankTotal->text(), "3");
    EXPECT_EQ(popup->imgRankTotal->sprite().name, popup->sprRank[2].name);
    Shot("rush_home.png");
    popup->btnShowLeaderBoard->Press();
    Advance(0.5f);
    EXPECT_EQ(popup->ListViewLeaderBoardBest->count(), 4);
    Shot("rush_best.png");
}

TEST_F(RushRoad, OfflineTheFirstShowStopsAtTheJoin) {
    LogIn();
    Rush::JoinEvent(0);
    Online(false);
    const std::size_t before = Calls().size();
    opener->InitUIEventEmergencyRush();
    Advance(2);
    PumpFor(300);
    ASSERT_TRUE(EventEmergencyRushController::Instance());
    EXPECT_EQ(Calls().size(), before);
    EXPECT_TRUE(EventEmergencyRushController::Instance()->loadHome->activeSelf()) << "still loading";
}

}  // namespace
}  // namespace game
