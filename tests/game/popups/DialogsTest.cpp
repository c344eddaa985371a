// The shared dialogs: the warning's messages, the yes/no popup, the reward bubble, the first-purchase
// bonus and the canvas scaler.
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/I18nExtension.h"
#include "game/popups/AreYouSure.h"
#include "game/popups/BubbleRewardController.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIRewardBox.h"
#include "game/popups/UiScaler.h"
#include "game/popups/WarningController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using game::WarningController;
using W = WarningController::WARNING_TYPE;

class DialogsTest : public popuptest::PopupTest {
public:
    // Opens a warning of the given kind and returns it, or null if the popup on top is of another
    // type.
    WarningController* Warning(int type) {
        opener().ShowWarning(type);
        return dynamic_cast<WarningController*>(Top());
    }
    static std::string Content(WarningController* w) { return w->txtContent->text(); }
};

TEST_F(DialogsTest, WarningShowsTheTermOfItsKindAndFallsBackForOthers) {
    struct Case {
        int type;
        std::string term;
    };
    // Kinds 99 and 0 have no message of their own and fall back to the same term. The expected
    // text goes through the same lookup as the dialog's, so the check does not depend on the
    // current language.
    for (const Case& c :
         {Case{2, "No_internet_content2"}, Case{7, "Social/Server_error"}, Case{25, "NoAdsContent"},
          Case{99, "No_internet_content1"}, Case{0, "No_internet_content1"}}) {
        WarningController* warning = Warning(c.type);
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(Content(warning), game::I18nExtension::GetTextI18n(c.term)) << c.type;
        EXPECT_TRUE(warning->objWarning->activeSelf());
        // The warning is closed and a frame run before the next one opens, so Top() in the next
        // pass refers to the new dialog.
        warning->OnHide(true);
        Frame();
    }
}

TEST_F(DialogsTest, PurchaseCancelledShowsItsOwnPanelAndLeavesTheText) {
    WarningController* warning = Warning(static_cast<int>(W::PURCHASE_CANCELED));
    EXPECT_TRUE(warning->objPurcharfail->activeSelf());
    EXPECT_FALSE(warning->objWarning->activeSelf());
    // This kind leaves the text field empty, because its message belongs to the separate panel.
    EXPECT_EQ(Content(warning), "");
}

TEST_F(DialogsTest, MessagesFillTheirParameters) {
    // The two terms number their parameters differently: for the mini-game, slot 0 is the name and
    // slot 1 the level, while the unlock message has the level in slot 0. SetTextContent takes the
    // level first in both cases, so it has to order them by kind.
    engine::LocalizationManager::AddTerms("English", {{"MiniGame/UnlockAt", "{[0]} opens at level {[1]}"},
                                                      {"Unlock_at", "Unlocks at level {[0]}"}});
    engine::LocalizationManager::SetCurrentLanguage("English");
    opener().InitUIWarning([](game::PopWindowsBase* popup) {
        static_cast<WarningController*>(popup)->SetTextContent(W::LOCK_MINIGAME, 12, "Pull Pin");
    });
    EXPECT_EQ(Content(static_cast<WarningController*>(Top())), "Pull Pin opens at level 12");
    // The same open dialog is given a second kind, and the new text replaces the old.
    static_cast<WarningController*>(Top())->SetTextContent(W::UNLOCK_AT, 30, {});
    EXPECT_EQ(Content(static_cast<WarningController*>(Top())), "Unlocks at level 30");
}

TEST_F(DialogsTest, NameLengthTurnsOkRedAndMailKindsSwapOkForTheMailbox) {
    WarningController* warning = Warning(static_cast<int>(W::NAME_LENGHT));
    auto* ok = warning->btnOK->gameObject();
    EXPECT_EQ(ok->GetComponent<engine::Image>()->sprite().name, warning->sprBtnRed.name);
    EXPECT_EQ(warning->txtOK->gameObject()->GetComponent<game::TextStyle>()->typeText, "ButtonRed");
    // Reusing the open dialog shows that a mail kind hides the OK button even after an earlier
    // kind had restyled it.
    warning->SetTextContent(W::WARNING_MAILBOX_COIN, 0, {});
    EXPECT_FALSE(ok->activeSelf());
    EXPECT_TRUE(warning->btnMailBox->gameObject()->activeSelf());
}

TEST_F(DialogsTest, WarningOkClosesWithTheHideCallback) {
    int hidden = 0;
    opener().InitUIWarning([](game::PopWindowsBase* popup) {
        static_cast<WarningController*>(popup)->SetTextContent(W::NO_INTERNET, 0, {});
    });
    // The callback is attached after the popup has opened, so it must be read when the popup
    // closes and not captured at opening.
    Top()->onHideCallBack = [&] { ++hidden; };
    Wait(0.6f);
    Tap(static_cast<WarningController*>(Top())->btnOK->gameObject());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(DialogsTest, YesHandsTheHideCallbackOnNoRunsIt) {
    for (bool yes : {true, false}) {
        int hidden = 0;
        // The other arguments are null or empty, so after Yes nothing is left to run the counter
        // and it stays 0. After No the dialog runs it once. Both answers close the dialog.
        opener().InitUIAreyouSure(nullptr, {}, nullptr, [&] { ++hidden; });
        auto* dialog = dynamic_cast<game::AreYouSure*>(Top());
        ASSERT_NE(dialog, nullptr);
        Wait(0.6f);
        if (yes)
            dialog->OnClickYes();
        else
            dialog->OnClickNo();
        Frame();
        EXPECT_EQ(hidden, yes ? 0 : 1) << yes;
        EXPECT_EQ(OpenCount(), 0);
    }
}

// --- The reward bubble ---

class BubbleTest : public popuptest::PopupTest {
public:
    // Creates the button on first use and then returns the same one, so all bubbles of a test
    // share one parent and Bubble() can search under it.
    engine::GameObject* Button() {
        if (!button_) button_ = engine::GameObject::Create("Button", opener().canvasObject());
        return button_;
    }
    // Returns null both before any button exists and after the bubble has gone, so tests use it to
    // check removal as well.
    game::BubbleRewardController* Bubble() const {
        return button_ ? button_->GetComponentInChildren<game::BubbleRewardController>() : nullptr;
    }
    // The list holds copies of a single reward, since the layout under test depends on how many
    // there are. The offset (0, 80) is where the bubble must come to rest.
    void ShowRewards(int count, std::function<void()> onHide = nullptr) {
        std::vector<game::GameRewardItem> rewards(count, game::GameRewardItem::CreateNew(1, 10, 0));
        opener().ShowBubbleReward(game::BR_DIRECTION_TYPE::BOTTOM, game::BR_CONTENT_TYPE::REWARD, Button(),
                                  {}, {0, 80}, rewards, {}, std::move(onHide));
    }

private:
    engine::GameObject* button_ = nullptr;
};

TEST_F(BubbleTest, RewardGridColumnsAndBodySizeFollowTheCount) {
    struct Case {
        int count, columns, rows;
    };
    // Three rewards fit in one row; seven take 4 columns by 2 rows and nine take 5 by 2.
    for (const Case& c : {Case{3, 3, 1}, Case{7, 4, 2}, Case{9, 5, 2}}) {
        ShowRewards(c.count);
        game::BubbleRewardController* bubble = Bubble();
        ASSERT_NE(bubble, nullptr);
        const auto* grid = bubble->glgReward.Get();
        EXPECT_EQ(grid->constraintCount, c.columns) << c.count;
        // One step of the grid is a cell plus its spacing. The body starts at 140 by 150 for a
        // single cell and grows by one step for each further column or row, so seven rewards give
        // 140 + 3 steps by 150 + 1 step.
        const engine::Vec2 cell = grid->cellSize + grid->spacing;
        const engine::Vec2 body = bubble->rtBubble1->sizeDelta();
        EXPECT_FLOAT_EQ(body.x, 140 + cell.x * static_cast<float>(c.columns - 1)) << c.count;
        EXPECT_FLOAT_EQ(body.y, 150 + cell.y * static_cast<float>(c.rows - 1)) << c.count;
        EXPECT_EQ(bubble->groupReward->childCount(), c.count);
        // Hiding and running a frame clears the way for the next count; a request made while a
        // bubble still shows would have to wait.
        bubble->Hide();
        Frame();
    }
}

TEST_F(BubbleTest, TextBubbleOfSizeZeroIsFourHundredBySixty) {
    // The final zero size asks for the default, and the body then measures 400 by 160.
    opener().ShowBubbleReward(game::BR_DIRECTION_TYPE::TOP, game::BR_CONTENT_TYPE::TEXT, Button(), {},
                              {0, -80}, {}, "Tap to open", nullptr, {0, 0});
    game::BubbleRewardController* bubble = Bubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->rtBubble1->sizeDelta(), (engine::Vec2{400, 160}));
    EXPECT_EQ(bubble->txtContent->text(), "Tap to open");
    EXPECT_FALSE(bubble->groupReward->activeSelf());
    EXPECT_LT(bubble->rtBubble2->transform().localScale().y, 0);  // the tail points up
}

TEST_F(BubbleTest, PopsInThenHidesAfterFiveSecondsOfRealTimeOnce) {
    int hidden = 0;
    ShowRewards(2, [&] { ++hidden; });
    Wait(0.3f);
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_NEAR(Bubble()->transform().localPosition().y, 80, 1e-3f);
    engine::Time::SetTimeScale(0);
    // That makes 5.1 s since the request and the bubble is still up, so the five seconds are not
    // counted from the request itself. By 5.4 s it must be gone. Time scale is 0 throughout, so
    // the countdown runs on real time.
    Wait(4.8f);
    EXPECT_EQ(hidden, 0);
    Wait(0.3f);
    engine::Time::SetTimeScale(1);
    // One more frame after the hide gives a repeated callback the chance to show; the count must
    // still be 1.
    Frame();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_FALSE(opener().showingBubbleReward);
}

TEST_F(BubbleTest, APressHidesIt) {
    int hidden = 0;
    ShowRewards(1, [&] { ++hidden; });
    Wait(0.1f);
    // The press is sent through the input system at a screen point, not to the bubble's own
    // method, and each half gets a frame so that it is seen.
    engine::Input::PointerDown({10, 10});
    Frame();
    engine::Input::PointerUp({10, 10});
    Frame();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Bubble(), nullptr);
}

// Was: a request made while a bubble showed was dropped and its hide callback never ran.
TEST_F(BubbleTest, ASecondRequestWaitsForTheFirstAndBothCallbacksRun) {
    int first = 0, second = 0;
    ShowRewards(3, [&] { ++first; });
    ShowRewards(7, [&] { ++second; });
    // The second request has been made, yet the bubble still holds the first one's three rewards.
    EXPECT_EQ(Bubble()->groupReward->childCount(), 3);
    Bubble()->Hide();
    // Two frames are allowed for the first bubble to go and the waiting request to be shown in its
    // place.
    Frame();
    Frame();
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_EQ(Bubble()->groupReward->childCount(), 7);
    Bubble()->Hide();
    Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// --- The first-purchase bonus ---

class FirstPurchaseTest : public popuptest::PopupTest {
public:
    game::DataModel& model() { return *game::DataManager::GetDataModel(); }
    // Sets the purchase count and switches the bonus on. Ids and amounts pair up by index: id 2
    // gets 100, which the tests see as gems, and id 1 gets 500. It must run before the bonus is
    // requested, as both the count and the table are read then.
    void Purchases(int count) {
        model().currency.TotalBuyIAP(count);
        auto& config = game::GameConfigManager::Instance()->tableGameConfig;
        config.ControlOnePurchaseOnly = 1;
        config.rewardsFirstPurchaseID = {2, 1};
        config.rewardsFirstPurchaseReward = {100, 500};
    }
};

TEST_F(FirstPurchaseTest, SecondPurchaseOnlyRestoresTheTopBarAndRunsTheCallback) {
    Purchases(2);
    // Gives the top bar a state to remove, so that the empty list checked below shows the bonus
    // path restored it.
    game::TopbarManager::ShowTopbarFull(true, true, true);
    int hidden = 0;
    const int gems = model().currency.CurrentGem();
    opener().RewardFirstPurchare("Starter", [&] { ++hidden; });
    // No frame has run since the request, so with no bonus to show the callback is called
    // directly.
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(game::TopbarManager::States().empty());
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_EQ(model().currency.CurrentGem(), gems);
    EXPECT_EQ(model().iap.GetInt("No_ads"), 0);
}

TEST_F(FirstPurchaseTest, FirstPurchaseGrantsInTheBoxAndStoresTheNoAdsFlags) {
    Purchases(1);
    int hidden = 0;
    // The balance is taken before the request, so the checks measure the grant alone: the table's
    // first entry adds 100.
    const int gems = model().currency.CurrentGem();
    opener().RewardFirstPurchare("Starter", [&] { ++hidden; });
    auto* box = dynamic_cast<game::UIRewardBox*>(Top());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->txtTile.Get(), nullptr);
    EXPECT_EQ(box->txtTile->text(), game::I18nExtension::GetTextI18n("Congrat_First"));
    Wait(0.3f);                                 // the gift sequence makes the cards
    ASSERT_EQ(box->listRewardItem.size(), 3u);  // the table's two, then no ads
    EXPECT_EQ(box->listRewardItem.back()->rewardType, game::REWARD_TYPE::NO_ADS);
    EXPECT_EQ(model().currency.CurrentGem(), gems + 100);
    EXPECT_EQ(model().iap.GetInt("NoAds_purchased"), 1);
    EXPECT_EQ(model().iap.GetInt("No_ads"), 1);
    EXPECT_EQ(game::AnalyticsRecorder::CallsOf("TrackEventOnePurchaseOnly").size(), 1u);
    // The callback waits for the box to close, unlike the case with no bonus, where it runs at
    // once.
    box->OnHide(true);
    EXPECT_EQ(hidden, 1);
}

// Was: without the box the no-ads flags were stored and the rewards lost.
TEST_F(FirstPurchaseTest, WithoutTheBoxTheBonusIsStillGrantedWithItsFlags) {
    Purchases(1);
    const int gems = model().currency.CurrentGem();
    int hidden = 0;
    {
        // While this object lives no popup template can be found, so the box cannot open. The
        // inner scope ends it before the checks, which need the granted state only.
        popuptest::ScratchResources empty;  // no templates at all
        opener().RewardFirstPurchare("Starter", [&] { ++hidden; });
    }
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(model().currency.CurrentGem(), gems + 100);
    EXPECT_EQ(model().iap.GetInt("No_ads"), 1);
}

// --- The canvas scaler ---

TEST(UiScalerTest, FollowsHeightWhenWiderWidthWhenNarrowerAndLeansOnTablets) {
    struct Case {
        int width, height;
        float raito;
    };
    // The width to height ratios are 2.22, 1.78, 1.67 and 1.33. The first two match height (1),
    // the third matches width (0), and the last takes 0.3, so the switch to height lies between
    // 1.67 and 1.78.
    for (const Case& c :
         {Case{2400, 1080, 1}, Case{1920, 1080, 1}, Case{1700, 1020, 0}, Case{1024, 768, 0.3f}}) {
        // This test has no fixture, so each pass resets the world itself before building a new
        // canvas.
        engine::World::Reset();
        engine::Screen::SetSize(c.width, c.height);
        auto* object = engine::GameObject::Create("Canvas");
        object->AddComponent<engine::Canvas>();
        auto* scaler = object->AddComponent<engine::CanvasScaler>();
        // Added last, because it writes its result into the canvas scaler beside it as soon as it
        // is added; no frame runs before the checks.
        auto* ui = object->AddComponent<game::UiScaler>();
        EXPECT_FLOAT_EQ(ui->raito, c.raito) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.raito);
    }
    engine::World::Reset();
    engine::Screen::SetSize(1920, 1080);
}

}  // namespace
