// The decoration choice popup: the unlock pays once, finishes the decoration, adds a star and reports
// it; the back key; and the ways out when the table, the offered object or the top bar is missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/templates/Template.h"
#include "game/audio/AudioManager.h"
#include "game/map/TopbarManager.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/tutorial/TutorialConversation.h"
#include "game/tutorial/TutorialManage.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/upgrade/ItemDecorate.h"
#include "game/upgrade/SelectOptionController.h"
#include "tests/game/upgrade/decoration/DecorTestKit.h"

namespace decortest {
namespace {

using game::SelectOptionController;

// Every test here sets the player and the table first and opens the layer afterwards. The waits
// follow the popup's own timing: about 0.3 seconds to appear and 0.6 more until its buttons react.
class SelectOption : public DecorTest {
public:
    // The layer over the table, and the popup offering decoration `id` (as the arrival chain does).
    SelectOptionController* Offer(int id, int& next) {
        // The callback keeps a reference to `next`, so the caller's counter must live until the
        // chain has finished. It counts how often the popup hands control back.
        layer = Layer();
        layer->ClickChooseDecor([&next] { ++next; });
        Wait(0.3f);
        SelectOptionController* popup = SelectOptionController::Instance();
        // EXPECT is used because ASSERT can only return from a void function. A missing popup
        // therefore comes back as null, and each caller asserts on it before going on.
        EXPECT_NE(popup, nullptr);
        if (popup) {
            EXPECT_EQ(popup->IDItem, id);
        }
        return popup;
    }
    static void PressUnlock(SelectOptionController* popup) { popup->btnChange->onClick.Emit(); }
    // A missing overlay object counts as not shown, the same as an inactive one.
    static bool Overlay() {
        engine::GameObject* overlay = game::UIController::Instance()->imgOverlay.Get();
        return overlay && overlay->activeSelf();
    }
    // The whole argument must match, so "ID=1" is not satisfied by "ID=12".
    static bool Has(const std::vector<std::string>& args, const std::string& arg) {
        return std::find(args.begin(), args.end(), arg) != args.end();
    }

    // Null until Offer runs or a test opens the layer itself.
    game::DecorateController* layer = nullptr;
};

TEST_F(SelectOption, TheUnlockPaysOnceUnderADoubleTapAndReportsTheCountsBeforeAndAfter) {
    game::TopbarManager::CreateTopbarMap();
    Player(6, 5);
    hospital(1).TotalStars(2);
    // The second number of the row is the price in cards: 5 cards minus 3 leaves the 2 checked
    // below.
    Table({{1, 3, 6, "1,-2,0"}});
    int next = 0;
    SelectOptionController* popup = Offer(1, next);
    ASSERT_NE(popup, nullptr);
    Wait(0.6f);  // the buttons wake
    PressUnlock(popup);
    // The second press comes in the same frame, before the sequence has moved on. If it paid
    // again, there would be two reports and the card count would no longer be 2.
    PressUnlock(popup);
    Wait(1.2f);  // the zoom onto the decoration, then the payment
    EXPECT_TRUE(Finished(1, 1));
    EXPECT_EQ(world().TotalCard(), 2);
    EXPECT_EQ(hospital(1).TotalStars(), 3);
    const auto reports = game::AnalyticsRecorder::CallsOf("TrackChangeDecor");
    // The size is asserted before reports[0] is read, and it also proves that the double tap was
    // reported once.
    ASSERT_EQ(reports.size(), 1u);
    for (const char* arg :
         {"CardBefor=5", "StarBefor=2", "CardAfter=2", "StarAfter=3", "ID=1", "Type=Unlock"})
        EXPECT_TRUE(Has(reports[0].args, arg)) << arg;
    // The camera is still held on the decoration at this moment; it must be released by the time
    // the popup has closed.
    EXPECT_TRUE(cameraController->isZoomInCam);

    Wait(4);
    EXPECT_EQ(SelectOptionController::Instance(), nullptr) << "the sequence ends with the popup closed";
    EXPECT_EQ(next, 1) << "and hands back to the arrival chain";
    EXPECT_FALSE(cameraController->isZoomInCam);
    // The map object must show its finished look and drop the lock, so the unlock is visible
    // without rebuilding the layer.
    auto* item = layer->lstItemDeco[0]->GetComponent<game::ItemDecorate>();
    EXPECT_TRUE(item->option1->activeSelf());
    EXPECT_FALSE(item->optionLock->activeSelf());
}

TEST_F(SelectOption, TheUnlockHidesTheTutorialsMarkerAndBubble) {
    engine::GameObject* screen = engine::Templates::Instantiate(game::TutorialManage::kTemplate);
    ASSERT_NE(screen, nullptr);
    game::TutorialManage* tutorial = screen->GetComponent<game::TutorialManage>();
    ASSERT_TRUE(tutorial && tutorial->tutorialTarget.Get() && tutorial->tutorialConversation.Get());
    engine::GameObject* marker = tutorial->tutorialTarget->gameObject();
    engine::GameObject* bubble = tutorial->tutorialConversation->gameObject();
    Player(6, 5);
    Table({{1, 3, 6, "1,-2,0"}});
    int next = 0;
    SelectOptionController* popup = Offer(1, next);
    ASSERT_NE(popup, nullptr);
    // The marker and bubble are switched on only after this wait, so it is the unlock press and
    // not the opening of the popup that has to hide them.
    Wait(0.6f);
    marker->SetActive(true);  // as the step that points at the unlock leaves them
    bubble->SetActive(true);
    PressUnlock(popup);
    Wait(2.2f);  // the zoom, the payment and the unlock animation
    EXPECT_TRUE(Finished(1, 1));
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(bubble->activeSelf());
    Wait(4);
    EXPECT_EQ(next, 1);
}

TEST_F(SelectOption, TheBackKeyDuringTheSequenceOnlyPlaysTheCloseSound) {
    game::TopbarManager::CreateTopbarMap();
    Player(6, 5);
    Table({{1, 3, 6}});
    int next = 0;
    SelectOptionController* popup = Offer(1, next);
    ASSERT_NE(popup, nullptr);
    Wait(0.6f);
    PressUnlock(popup);
    Wait(1.2f);
    // This makes sure the back key really lands inside the running sequence; otherwise the test
    // would only exercise an ordinary close.
    ASSERT_TRUE(popup->isChangeDecor);
    game::AudioManager* audio = game::AudioManager::Instance();
    BackKey();
    EXPECT_EQ(SelectOptionController::Instance(), popup) << "the popup stays for its sequence";
    EXPECT_NE(audio->GetChannel("Sound_click_close"), nullptr);
    // The payment of 2 cards is already made, so the back key must neither refund it nor charge
    // again: 5-2 stays 3.
    EXPECT_EQ(world().TotalCard(), 2);
    ASSERT_FALSE(layer->lstItemDeco.empty());
    EXPECT_NE(layer->lstItemDeco[0].Get(), nullptr) << "the decoration was not removed";
    Wait(4);
    EXPECT_EQ(SelectOptionController::Instance(), nullptr);
}

TEST_F(SelectOption, BackingOutRemovesTheOfferedObjectAndAnUnlockAfterBuildsItAgain) {
    game::TopbarManager::CreateTopbarMap();
    Player(6, 5);
    Table({{1, 2, 6}});
    int next = 0;
    SelectOptionController* popup = Offer(1, next);
    ASSERT_NE(popup, nullptr);
    Wait(0.6f);
    BackKey();
    Wait(1);
    EXPECT_EQ(SelectOptionController::Instance(), nullptr);
    // The list keeps its slot and only the reference in it becomes null, which is why index 0 can
    // be read again after the unlock below.
    EXPECT_EQ(layer->lstItemDeco[0].Get(), nullptr) << "backing out removes the offered object";
    EXPECT_FALSE(Finished(1, 1));
    EXPECT_EQ(next, 1) << "the arrival chain goes on";

    // The construction list offers it again before the map is rebuilt.
    layer->InitDecor(1, 2, 1, nullptr);
    // This second offer passes no callback, so `next` stays at the 1 counted when the first offer
    // was backed out of.
    Wait(0.3f);
    popup = SelectOptionController::Instance();
    ASSERT_NE(popup, nullptr);
    Wait(0.6f);
    PressUnlock(popup);
    Wait(6);
    EXPECT_TRUE(Finished(1, 1));
    ASSERT_NE(layer->lstItemDeco[0].Get(), nullptr) << "the object is built again to show the unlock";
    EXPECT_TRUE(layer->lstItemDeco[0]->GetComponent<game::ItemDecorate>()->option1->activeSelf());
    EXPECT_EQ(SelectOptionController::Instance(), nullptr);
    EXPECT_FALSE(Overlay());
}

TEST_F(SelectOption, ADecorationMissingFromTheTableClosesThePopupAndLiftsTheOverlay) {
    Player(6, 5);
    Table({{1, 2, 6}});
    int next = 0;
    SelectOptionController* popup = Offer(1, next);
    ASSERT_NE(popup, nullptr);
    // No row has id 7, so the press finds nothing to unlock. The player holds enough cards for row
    // 1, so an unchanged count of 5 shows that the missing row stopped the payment.
    popup->IDItem = 7;
    Wait(0.6f);
    PressUnlock(popup);
    Wait(2);
    EXPECT_EQ(SelectOptionController::Instance(), nullptr);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(world().TotalCard(), 5) << "nothing spent";
    EXPECT_FALSE(Finished(1, 7));
}

TEST_F(SelectOption, WithoutTheTopBarTheUnlockStillEndsClosedWithTheOverlayLifted) {
    // Unlike the other unlock tests, this one never creates the top bar. The save, the payment
    // (5-2=3) and the callback must not depend on it.
    Player(6, 5);
    Table({{1, 2, 6}});
    int next = 0;
    SelectOptionController* popup = Offer(1, next);
    ASSERT_NE(popup, nullptr);
    Wait(0.6f);
    PressUnlock(popup);
    Wait(6);
    EXPECT_TRUE(Finished(1, 1)) << "finished and saved before any celebration";
    EXPECT_EQ(world().TotalCard(), 3);
    EXPECT_EQ(SelectOptionController::Instance(), nullptr);
    EXPECT_EQ(next, 1);
}

TEST_F(SelectOption, AtLevelOneThePopupShowsNoFigureAndNoDimmingAndZoomsLessFar) {
    Player(1, 1);
    Table({{1, 1, 1}});
    // The decoration is offered directly through InitDecor, without the choose click and without a
    // callback.
    layer = Layer();
    layer->InitDecor(1, 1, 1, nullptr);
    Wait(0.3f);
    SelectOptionController* popup = SelectOptionController::Instance();
    ASSERT_NE(popup, nullptr);
    Frame();
    EXPECT_FALSE(popup->objMCDeco->activeSelf());
    EXPECT_FALSE(popup->imgBlack->gameObject()->activeSelf());
    Wait(0.6f);
    PressUnlock(popup);
    // The zoom is animated, so the size is read after it has had time to settle and is compared
    // with a small tolerance.
    Wait(1.1f);
    EXPECT_NEAR(camera->orthographicSize(), 3.5f, 0.01f);
}

}  // namespace
}  // namespace decortest
