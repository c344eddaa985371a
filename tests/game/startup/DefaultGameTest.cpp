// The game as `scripts/play` runs it: no server configured and nothing pinned, so the sandbox services are
// the outside world. Purchases reach the sandbox panel, while game-server requests fail at once.
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/net/Http.h"
#include "engine/purchasing/SandboxStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Button.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/map/TopbarMapController.h"
#include "game/startup/APIServerManager.h"
#include "game/store/StoreController.h"
#include "game/store/StoreItemBase.h"
#include "game/tutorial/TutorialManage.h"
#include "tests/game/startup/StartupTestKit.h"

namespace game::startuptest {
namespace {

class DefaultGameTest : public StartupTest {
public:
    void SetUp() override {
        StartupTest::SetUp();
        // Clears any forced connectivity, so the online check in these tests gets the engine's own
        // answer.
        engine::Reachability::SetOverride(std::nullopt);
    }
    // Without a data model the answer is -1, which cannot be mistaken for a player with zero gems.
    static int Gems() {
        DataModel* model = DataManager::GetDataModel();
        return model ? model->currency.CurrentGem() : -1;
    }
    // Null covers two cases: the purchasing service is not the sandbox one, or it has no panel at
    // the moment.
    static engine::GameObject* SandboxPanel() {
        auto* store = dynamic_cast<engine::SandboxStore*>(&engine::Purchasing::Service());
        return store ? store->panel() : nullptr;
    }
    // The store cell selling `productId` in the open full store.
    static StoreItemBase* Cell(const std::string& productId) {
        StoreController* store = StoreController::Instance();
        if (!store) return nullptr;
        // A cell must match the product and also be active in the hierarchy, so hidden cells are
        // passed over.
        for (StoreItemBase* item : store->gameObject()->GetComponentsInChildren<StoreItemBase>())
            if (item->data.Bundle == productId && item->gameObject()->activeInHierarchy()) return item;
        return nullptr;
    }
    // The next frame drawn into a PNG in the test's temporary folder, for a person to look at.
    static bool Shot(const std::string& name) {
        auto backend = engine::SdlBackend::CreateHeadless(engine::Screen::width(), engine::Screen::height());
        if (!backend) return false;
        engine::Renderer::SetBackend(backend.get());
        // The request only marks the next frame for capture, so it has to come before Frame, and
        // the result can be read only after it.
        engine::Renderer::RequestScreenshot((std::filesystem::path(::testing::TempDir()) / name).string());
        Frame();
        // The renderer holds a raw pointer to the local backend, so it must be detached before the
        // backend is destroyed on return.
        engine::Renderer::SetBackend(nullptr);
        return engine::Renderer::LastScreenshotOk();
    }
    // False means the object was null, the tap did not go through, or the condition did not come
    // true within the limit of 300.
    bool TapUntil(engine::GameObject* object, const std::function<bool()>& done) {
        if (!object || !game::LoopPlayer::TapUi(object)) return false;
        return StepUntil(done, 300);
    }
};

TEST_F(DefaultGameTest, TheGameIsOnlineWhileAGameServerRequestFailsAtOnceWithTheOfflineError) {
    Launch();
    ASSERT_TRUE(ReachesMap());
    EXPECT_TRUE(GameUtils::CheckHasInternet());
    APIServerManager* client = APIServerManager::Instance();
    ASSERT_NE(client, nullptr);
    // Empty until the error callback runs. The expected code is 0, so a plain integer could not
    // tell "not called yet" from the real result.
    std::optional<std::pair<std::int64_t, std::string>> failed;
    client->SendPostAPI("email_user_get", {}, nullptr,
                        [&](std::int64_t code, const std::string& text) { failed.emplace(code, text); });
    EXPECT_FALSE(failed) << "never from inside the call";
    // The error is delivered during this frame, after SendPostAPI has returned.
    Frame();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->first, 0);
    EXPECT_EQ(failed->second, engine::Http::kOffline);
}

TEST_F(DefaultGameTest, AThousandMapArrivalsLeaveNoRequestPending) {
    Launch();
    ASSERT_TRUE(ReachesMap());
    for (int i = 0; i < 1000; ++i) {
        engine::SceneManager::LoadScene("MapHos1");
        Frame();
    }
    // A request fails a frame after it is sent, so one more frame lets those of the last arrival
    // finish before the counts are checked.
    Frame();
    ASSERT_NE(APIServerManager::Instance(), nullptr);
    EXPECT_TRUE(APIServerManager::Instance()->SentRequests().empty());
    EXPECT_EQ(engine::Http::RunningCount(), 0);
}

TEST_F(DefaultGameTest, AGemPackBoughtThroughTheSandboxPanelIsKeptAfterARestart) {
    Launch();
    ASSERT_TRUE(ReachesMap());
    const int before = Gems();
    // The condition never holds, so this is a fixed wait and its result is ignored.
    StepUntil([] { return false; }, 300);  // the arrival chain has run
    // A buyer is past the first opening's tutorial, whose cover would take the taps.
    TutorialManage::SetTutorial("FirstTimeOpenGame", 1);
    // Setting the flag does not end a tutorial that is already running, so that one is stopped as
    // well.
    if (TutorialManage* tutorial = TutorialManage::Instance(); tutorial && tutorial->hasTutorial)
        tutorial->StopOnTutorials();
    ASSERT_NE(TopbarMapController::Instance(), nullptr);
    // The tap counts as done once the gem pack's cell is active, which makes the unchecked use of
    // Cell below valid.
    ASSERT_TRUE(TapUntil(TopbarMapController::Instance()->btnGem.Get()->gameObject(),
                         [] { return Cell("hospital.gem01") != nullptr; }));
    StepUntil([] { return false; }, 60);  // the cells pop in
    ASSERT_TRUE(TapUntil(Cell("hospital.gem01")->btnBuy.Get()->gameObject(), [] { return SandboxPanel(); }))
        << "the buy reaches the sandbox panel, not the no-internet warning";
    EXPECT_TRUE(Shot("default-game-sandbox-purchase.png"));
    engine::GameObject* buy = SandboxPanel()->Find("Panel/BtnBuy");
    ASSERT_NE(buy, nullptr);
    // The count from before the purchase is captured by value, and the wait ends at the first
    // increase.
    ASSERT_TRUE(TapUntil(buy, [before] { return Gems() > before; }));
    const int bought = Gems();
    EXPECT_GE(bought - before, 80);

    // Drops the running world and launches again within the same test, so SetUp does not run in
    // between. The gem count must then equal the exact total noted after the purchase, not merely
    // exceed the old one.
    engine::World::Reset();
    Launch();
    ASSERT_TRUE(ReachesMap());
    EXPECT_EQ(Gems(), bought);
}

}  // namespace
}  // namespace game::startuptest
