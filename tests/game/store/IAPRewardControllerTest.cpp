// The purchase reward popup: its cells, Claim after a second, the currency events raised only when
// the flights land, closing a second later (with a small store below it), outside taps ignored, an
// empty list closing at once, and the arc helper.
#include <cmath>

#include "engine/core/Component.h"
#include "game/popups/UIConstants.h"
#include "game/store/IAPRewardController.h"
#include "tests/game/store/StoreTestKit.h"

namespace {

using engine::GameObject;
using game::GameRewardItem;
using game::IAPRewardController;
using game::REWARD_TYPE;

// Rewards are created with the type as an int, while the popup's cells hold the enum, so the tests
// need both forms.
constexpr int kCoin = static_cast<int>(REWARD_TYPE::COIN);
constexpr int kGem = static_cast<int>(REWARD_TYPE::GEM);
constexpr int kRocket = static_cast<int>(REWARD_TYPE::ROCKET);

// Runs routines for the arc tests.
class Host final : public engine::ComponentOf<Host> {};

class IAPRewardControllerTest : public storetest::StoreTest {
public:
    // The setup callback gets the popup as its base type, so it casts before handing over the
    // rewards. The list is captured by value and does not depend on the caller's temporary. The
    // second callback counts closings in hidden.
    IAPRewardController* Open(const std::vector<GameRewardItem>& rewards) {
        opener().InitUIIAPReward(
            [rewards](game::PopWindowsBase* popup) {
                if (auto* reward = dynamic_cast<IAPRewardController*>(popup))
                    reward->SetReward(rewards, false);
            },
            [this] { ++hidden; });
        return IAPRewardController::Instance();
    }
    static GameRewardItem Reward(int type, int quantity) {
        return GameRewardItem::CreateNew(type, quantity, -1);
    }
    int hidden = 0;
};

// Follows one claim along its timeline. At 0.5 seconds after the press the gem is still in flight;
// at 2.5 seconds it has landed and raised its event, but the popup is still open; by 3.7 seconds
// it has closed and run the hide callback once.
TEST_F(IAPRewardControllerTest, OneGemRaisesItsEventOnlyWhenItsFlightLandsThenCloses) {
    IAPRewardController* popup = Open({Reward(kGem, 50)});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->listRewardItem.size(), 1u);
    EXPECT_FALSE(popup->btnClaim->gameObject()->activeSelf());
    Wait(1.05f);
    ASSERT_TRUE(popup->btnClaim->gameObject()->activeSelf());
    popup->btnClaim->Press();
    EXPECT_FALSE(popup->goHeader->activeSelf());
    Wait(0.5f);
    EXPECT_EQ(currencyEvents, 0);  // still flying
    Wait(2.f);
    EXPECT_EQ(currencyEvents, 1);
    EXPECT_NE(IAPRewardController::Instance(), nullptr);
    EXPECT_EQ(hidden, 0);
    Wait(1.2f);
    EXPECT_EQ(IAPRewardController::Instance(), nullptr);
    EXPECT_EQ(hidden, 1);
}

TEST_F(IAPRewardControllerTest, EveryRewardGetsACellAndAFlightInListOrder) {
    IAPRewardController* popup = Open({Reward(kCoin, 100), Reward(kGem, 5), Reward(kRocket, 1)});
    ASSERT_EQ(popup->listRewardItem.size(), 3u);
    EXPECT_EQ(popup->listRewardItem[0]->rewardType, REWARD_TYPE::COIN);
    EXPECT_EQ(popup->listRewardItem[1]->rewardType, REWARD_TYPE::GEM);
    EXPECT_EQ(popup->listRewardItem[2]->rewardType, REWARD_TYPE::ROCKET);
    Wait(1.05f);
    popup->OnClickBtnOutside();  // does nothing
    Frame();
    ASSERT_NE(IAPRewardController::Instance(), nullptr);
    popup->btnClaim->Press();
    Wait(5);
    // The coin and the gem each raise a currency event, and the rocket raises a boost event, so
    // three flights give two and one.
    EXPECT_EQ(currencyEvents, 2);
    EXPECT_EQ(boostEvents, 1);
    EXPECT_EQ(IAPRewardController::Instance(), nullptr);
    EXPECT_EQ(hidden, 1);
}

TEST_F(IAPRewardControllerTest, AnEmptyListClosesAtOnce) {
    Open({});
    Frame();
    EXPECT_EQ(IAPRewardController::Instance(), nullptr);
    EXPECT_EQ(hidden, 1);
}

TEST_F(IAPRewardControllerTest, ASmallStoreBelowClosesWithIt) {
    opener().InitUIStoreSmall(nullptr, {}, nullptr, nullptr);
    Frame();
    // Confirms the small store is really open first; otherwise the final check would pass without
    // anything having been closed.
    ASSERT_TRUE(opener().IsActivePopup(game::UIConstants::UIStoreSmall));
    IAPRewardController* popup = Open({Reward(kCoin, 100)});
    Wait(1.05f);
    popup->btnClaim->Press();
    Wait(5);
    EXPECT_EQ(IAPRewardController::Instance(), nullptr);
    EXPECT_FALSE(opener().IsActivePopup(game::UIConstants::UIStoreSmall));
}

TEST_F(IAPRewardControllerTest, ArcEndsAtItsTargetOnTheCircleThroughBothEnds) {
    auto* runner = GameObject::Create("Host")->AddComponent<Host>();
    // The handle reads as null once its object is destroyed, so the loop and the last check can
    // ask about the mover after the flight has removed it.
    engine::Handle<GameObject> mover(GameObject::Create("Mover"));
    const engine::Vec3 start{0, 0, 0}, end{300, 0, 0};
    int arrived = 0;
    float farthest = 0;
    runner->StartRoutine(IAPRewardController::MoveParabolDuration(
        mover.Get(), start, end, 1, 1, [&] { ++arrived; }, true));
    engine::Vec2 centre;
    float a0 = 0, sweep = 0;
    IAPRewardController::ArcOf({0, 0}, {300, 0}, centre, a0, sweep);
    // Stops at arrival, or after 60 frames of 0.05 seconds, which is 3 seconds, so a flight that
    // never lands fails the test and does not hang it.
    for (int i = 0; i < 60 && arrived == 0; ++i) {
        Frame(0.05f);
        if (GameObject* g = mover.Get()) {
            const engine::Vec3 p = g->transform().position();
            // The ends are 300 apart and the radius is 300 too. The shorter arc then rises 300 -
            // sqrt(300 * 300 - 150 * 150), about 40, above the line between them, which clears the
            // limit of 30 checked below.
            EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), 300, 0.5f);
            farthest = std::max(farthest, std::abs(p.y));
        }
    }
    EXPECT_EQ(arrived, 1);
    EXPECT_GT(farthest, 30);  // it bows, not a straight line
    Frame();
    EXPECT_EQ(mover.Get(), nullptr);
}

// Destroys the mover after one frame of flight. The routine runs on a separate host that stays
// alive, so it must notice the loss itself and end without calling the arrival callback.
TEST_F(IAPRewardControllerTest, ArcStopsWhenItsMoverIsGone) {
    auto* runner = GameObject::Create("Host")->AddComponent<Host>();
    auto* mover = GameObject::Create("Mover");
    int arrived = 0;
    runner->StartRoutine(IAPRewardController::MoveParabolDuration(
        mover, {0, 0, 0}, {100, 50, 0}, 1, 1, [&] { ++arrived; }, false));
    Frame();
    engine::Destroy(mover);
    Wait(2);
    EXPECT_EQ(arrived, 0);
}

}  // namespace
