// The top bar's stack of layouts: what a pop brings back in a level and on the map, the empty stack,
// the scene load that empties it, and the bar over the win popup.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/map/TopbarLayout.h"
#include "game/map/TopbarManager.h"
#include "game/popups/UIController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace maptest {
namespace {

using game::GameSetting;
using game::StateGame;
using game::TopbarLayout;
using game::TopbarManager;

// Each test starts from the default map layout with the bar already created and nothing on the
// stack. The tests then push layouts with the Show calls, pop with UpdateTopBarState and read the
// outcome from the bar's TopbarLayout component, which bar() looks up afresh on each call.
class TopbarStackTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        TopbarManager::ShowTopbarMap(1);
        // A fatal failure in SetUp makes gtest skip the test body, so bar() is not reached with a
        // null bar.
        ASSERT_NE(TopbarManager::Bar(), nullptr) << "the bar's template did not load";
    }
    static TopbarLayout& bar() { return *TopbarManager::Bar()->GetComponent<TopbarLayout>(); }
    static bool Shows(const engine::Handle<engine::GameObject>& group) { return TopbarLayout::Shows(group); }
    static bool Takes(const engine::Handle<engine::Button>& button) { return button->interactable(); }
    static float Scale() { return bar().Scale(); }
};

TEST_F(TopbarStackTest, TheMapShowsTheDefaultLayoutWithItsButtonsOn) {
    EXPECT_TRUE(TopbarManager::Shown());
    EXPECT_FALSE(bar().isShowTopbarCustom);
    EXPECT_TRUE(Shows(bar().groupHeart) && Shows(bar().groupCoin) && Shows(bar().groupGem));
    EXPECT_TRUE(Shows(bar().groupKey) && Shows(bar().groupSmile));
    EXPECT_FALSE(Shows(bar().groupCard) || Shows(bar().groupUsd) || Shows(bar().groupStars));
    EXPECT_TRUE(Takes(bar().btnHeart) && Takes(bar().btnCoin) && Takes(bar().btnKey));
    EXPECT_EQ(bar().SortingOrder(), 0);
    // The map layout is the base state and is not pushed, so a count in the tests below covers
    // only the layouts they add.
    EXPECT_TRUE(TopbarManager::States().empty());
}

TEST_F(TopbarStackTest, InALevelAPopReappliesTheLayoutBelowWithoutKeysOrSmiles) {
    // The state decides what a pop does: in a level the layout below comes back, while on the map
    // the default does.
    GameSetting::STATE_GAME = StateGame::GAMEPLAY;
    TopbarManager::ShowTopbarCoin(false, true, true);
    TopbarManager::ShowTopbarCustom(false, true, true, false, true, true, true, false, true, true, true);
    ASSERT_EQ(TopbarManager::States().size(), 2u);
    // The upper layout shows smiles, so their absence after the pop proves that the bar really
    // changed.
    EXPECT_TRUE(Shows(bar().groupSmile));

    // The pop takes the stack from 2 to 1 and applies the entry left, the coin layout: coins on,
    // with gems, hearts and cards off.
    TopbarManager::UpdateTopBarState();
    ASSERT_EQ(TopbarManager::States().size(), 1u);
    EXPECT_TRUE(bar().isShowTopbarCustom);
    EXPECT_TRUE(Shows(bar().groupCoin));
    EXPECT_FALSE(Shows(bar().groupGem) || Shows(bar().groupHeart) || Shows(bar().groupCard));
    EXPECT_FALSE(Shows(bar().groupKey) || Shows(bar().groupSmile));
    // The lower popup's layout took taps (blockClick false): its plus marks show.
    EXPECT_TRUE(Shows(bar().plusCoin));
    // Taking taps is separate from being visible: the heart button is interactable here although
    // its group is hidden.
    EXPECT_TRUE(Takes(bar().btnHeart));
    EXPECT_EQ(Scale(), 1.f);
}

TEST_F(TopbarStackTest, OnTheMapAPopReturnsTheDefaultLayout) {
    TopbarManager::ShowTopbarCoinGem(true, true, true);
    TopbarManager::ShowTopbarCard(true, true, true);
    EXPECT_TRUE(Shows(bar().groupCard));
    EXPECT_GT(bar().SortingOrder(), 0);

    // One entry stays on the stack, yet the bar shows the default layout and its sorting order
    // drops back to 0.
    TopbarManager::UpdateTopBarState();
    EXPECT_EQ(TopbarManager::States().size(), 1u);
    EXPECT_FALSE(bar().isShowTopbarCustom);
    EXPECT_FALSE(Shows(bar().groupCard));
    EXPECT_TRUE(Shows(bar().groupHeart) && Shows(bar().groupKey));
    EXPECT_EQ(bar().SortingOrder(), 0);
}

TEST_F(TopbarStackTest, AnEmptyStackResetsToTheDefaultAndHidesTheBarInALevel) {
    struct Case {
        StateGame state;
        float scale;
    };
    for (const Case& c : {Case{StateGame::MAP, 1.f}, Case{StateGame::GAMEPLAY, 0.f}}) {
        GameSetting::STATE_GAME = c.state;
        TopbarManager::ShowTopbarFull(true, true, true);
        TopbarManager::UpdateTopBarState();
        EXPECT_TRUE(TopbarManager::States().empty());
        // A pop on an empty stack must be harmless and give the same default: scale 1 on the map,
        // 0 in a level.
        TopbarManager::UpdateTopBarState();  // nothing left to pop
        EXPECT_FALSE(bar().isShowTopbarCustom);
        EXPECT_TRUE(Takes(bar().btnHeart));
        EXPECT_EQ(Scale(), c.scale) << static_cast<int>(c.state);
    }
}

// A popup's own layout lifts the bar 5 above the popup order, once per layout.
TEST_F(TopbarStackTest, ACustomLayoutRaisesThePopupOrderByFive) {
    // Only the difference is checked, so the test does not depend on the order's starting value.
    const int before = game::UIController::popupOrderInLayer();
    TopbarManager::ShowTopbarFull(true, true, true);
    EXPECT_EQ(game::UIController::popupOrderInLayer() - before, 5);
    EXPECT_EQ(bar().SortingOrder(), game::UIController::popupOrderInLayer());
}

// The runner minigame's scene hides the bar when it returns to its default layout.
TEST_F(TopbarStackTest, TheRunnerSceneHidesTheDefaultBar) {
    engine::SceneManager::Register("MiniGameRun", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("MiniGameRun");
    Frame();
    // With the state at MAP, the zero scale must come from the scene, since a level would hide the
    // default bar as well.
    GameSetting::STATE_GAME = StateGame::MAP;
    TopbarManager::ResetDefault();
    EXPECT_EQ(Scale(), 0.f);
}

TEST_F(TopbarStackTest, EverySceneLoadStartsAnEmptyStack) {
    engine::SceneManager::Register("TopbarStackTestScene", [](engine::Scene&) {});
    TopbarManager::ShowTopbarFull(true, true, true);
    TopbarManager::ShowTopbarGem(true, true, true);
    ASSERT_EQ(TopbarManager::States().size(), 2u);
    // Neither layout is popped, so only the scene load can have emptied the stack.
    engine::SceneManager::LoadScene("TopbarStackTestScene");
    Frame();
    EXPECT_TRUE(TopbarManager::States().empty());
    ASSERT_NE(TopbarManager::Bar(), nullptr) << "the bar lives for the whole run";
}

TEST_F(TopbarStackTest, OverTheWinPopupTheBarTakesNoTaps) {
    // The popup has to be open before ShowTopbarMap runs. The same call without it leaves the
    // buttons on and the order at 0.
    opener().InitUIGameWin();
    TopbarManager::ShowTopbarMap(1);
    EXPECT_FALSE(bar().isShowTopbarCustom);
    EXPECT_FALSE(Takes(bar().btnHeart) || Takes(bar().btnCoin) || Takes(bar().btnGem));
    EXPECT_EQ(bar().SortingOrder(), 3);
}

TEST_F(TopbarStackTest, TheScaleIsOneOrZero) {
    // The argument works as a switch, not a factor: 0.5 comes out as 1.
    TopbarManager::ShowTopbarMap(0.5f);
    EXPECT_EQ(Scale(), 1.f);
    TopbarManager::ShowTopbarMap(0);
    EXPECT_EQ(Scale(), 0.f);
    EXPECT_FALSE(TopbarManager::Shown());
    // The bar is hidden by its scale alone. Its object stays active, so activeSelf can't tell
    // whether it is shown.
    EXPECT_TRUE(TopbarManager::Bar()->activeSelf());
}

// Unlike the coin or full layout, this one leaves no entry for a later pop to remove.
TEST_F(TopbarStackTest, SmilesOnlyBlocksTapsAndPushesNothing) {
    TopbarManager::ShowTopbarSmile(false, true, true);
    EXPECT_TRUE(TopbarManager::States().empty());
    EXPECT_TRUE(Shows(bar().groupSmile));
    EXPECT_FALSE(Shows(bar().groupCoin) || Shows(bar().groupGem) || Shows(bar().groupHeart));
    EXPECT_FALSE(Takes(bar().btnSmile));
}

// A plain TEST, because the fixture's SetUp would create the bar. Clean therefore has to be called
// by hand, before and after.
TEST(TopbarWithoutBar, ACustomLayoutNeverCreatesTheBar) {
    popuptest::PopupTest::Clean();
    TopbarManager::ShowTopbarFull(true, true, true);
    EXPECT_EQ(TopbarManager::Bar(), nullptr);
    EXPECT_TRUE(TopbarManager::States().empty());
    popuptest::PopupTest::Clean();
}

}  // namespace
}  // namespace maptest
