// A popup's road through the opener: built from its template or reused from the pool, sorted above the
// popups before it, interactive after half a second, closed with or without its hide callback, and the
// navigation event once the last one has closed.
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/popups/LeastPopup.h"
#include "game/upgrade/UpgradeController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using game::PopWindowsBase;
using game::UIConstants;

// A pooled stand-in popup given as the opener's template, as a downloaded bundle would give it.
engine::Json PooledPopup(const std::string& name) {
    // The name is pasted into the JSON as it is, so it must not contain quotes or backslashes.
    // m_PoolUI makes the popup stay in the pool after closing, and the two button fields refer to
    // the children by name. The backdrop's anchors run from 0 to 1 with no extra size, so it fills
    // its parent, while the close button is 100 by 100.
    return engine::Json::parse(R"({
      "name": ")" + name + R"(", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "LeastPopup", "className": "Pooled", "m_PoolUI": true, "btnClose": "BtnClose", "btnOutside": "BtnOutside"}],
      "children": [
        {"name": "BtnOutside", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
          "sizeDelta": [0, 0]}, {"type": "Image", "color": "000000"}, {"type": "Button"}]},
        {"name": "BtnClose", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
          {"type": "Image"}, {"type": "Button"}]}]})");
}

class PopupLifecycleTest : public popuptest::PopupTest {};

// Writes down the steps a popup goes through, with the number of show reports made so far.
class RecordingPopup : public game::LeastPopup {
public:
    const char* TypeName() const override { return "RecordingPopup"; }
    // Points at a vector local to the test that records, so it has to go back to null before that
    // vector is gone. Note does nothing while it is null.
    static inline std::vector<std::string>* steps = nullptr;

    void InitButtonEvents() override {
        Note("InitButtonEvents");
        LeastPopup::InitButtonEvents();
    }
    // Unlike the other overrides, this one does not pass the call on to LeastPopup.
    void UpdateUI() override { Note("UpdateUI"); }
    void Init(const std::string& name, std::any data, std::function<void()> onShow,
              std::function<void()> onHide) override {
        Note("Init");
        LeastPopup::Init(name, std::move(data), std::move(onShow), std::move(onHide));
    }
    void OnShow() override {
        Note("OnShow");
        LeastPopup::OnShow();
    }

private:
    static void Note(const std::string& step) {
        if (!steps) return;
        const auto reports = game::AnalyticsRecorder::CallsOf("TrackShowPopup").size();
        // The number after the @ is the count of reports when the step began, so "Init@1" means
        // that one show report had been made before Init.
        steps->push_back(step + "@" + std::to_string(reports));
    }
};

TEST_F(PopupLifecycleTest, OpeningFromTemplateRunsCreationThenInitShowAndLoaded) {
    std::vector<std::string> order;
    bool shownAtLoad = false;
    opener().InitUIStore([&](PopWindowsBase* popup) {
        order.push_back("loaded");
        // Leaves only the callback when it fails. shownAtLoad then stays false and the check
        // outside fails too.
        ASSERT_NE(popup, nullptr);
        shownAtLoad = popup->isShow && popup->popupName() == UIConstants::UIStore;
    });
    // No frame has run since the call: a popup built from a template is loaded and shown before
    // InitUIStore returns.
    EXPECT_EQ(order, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(shownAtLoad);
    PopWindowsBase* store = Top();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->gameObject()->parent(), opener().canvasObject());
    EXPECT_EQ(store->uiCanvas()->sortingLayerName(), "Popup");
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_TRUE(PopWindowsBase::isShowPopup);
    ASSERT_EQ(game::AnalyticsRecorder::CallsOf("TrackShowPopup").size(), 1u);
    EXPECT_EQ(game::AnalyticsRecorder::CallsOf("TrackShowPopup")[0].args[0], "UIStore");
}

TEST_F(PopupLifecycleTest, StepsRunInOrderForANewAndForAPooledPopup) {
    game::RegisterPopupTypes();
    engine::TypeRegistry::Register<RecordingPopup>("RecordingPopup").Base<game::LeastPopup>();
    auto source = engine::Templates::FromJson(engine::Json::parse(R"({"name": "Recorded", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "RecordingPopup", "m_PoolUI": true}]})"));
    std::vector<std::string> steps;
    RecordingPopup::steps = &steps;
    auto open = [&] {
        // Clears the steps but not the recorder's reports, so the numbers in the second round
        // carry on from the first.
        steps.clear();
        opener().OpenPopupWindows(
            "Test/Recorded", [&](PopWindowsBase*) { steps.push_back("loaded"); }, {}, nullptr, nullptr, {},
            source);
        return steps;
    };
    // New: the enable step (buttons, content, the show report) runs at instantiation, before Init.
    EXPECT_EQ(open(),
              (std::vector<std::string>{"InitButtonEvents@0", "UpdateUI@0", "Init@1", "OnShow@1", "loaded"}));
    // The popup is pooled, so hiding it keeps the object, and the next opening takes it from the
    // pool instead of building a new one.
    Top()->OnHide(true);
    // Pooled: OnShow reactivates it, so the enable step follows Init.
    EXPECT_EQ(open(),
              (std::vector<std::string>{"Init@1", "OnShow@1", "InitButtonEvents@1", "UpdateUI@1", "loaded"}));
    // The second report falls after the pooled popup's UpdateUI, which still saw one report.
    EXPECT_EQ(game::AnalyticsRecorder::CallsOf("TrackShowPopup").size(), 2u);
    RecordingPopup::steps = nullptr;
}

TEST_F(PopupLifecycleTest, ReopeningAPooledPopupReusesItWithOneOpenListEntry) {
    auto pooled = engine::Templates::FromJson(PooledPopup("Pooled"));
    // Counts the loaded callbacks, not calls of the popup's Init method.
    int inits = 0;
    auto open = [&] {
        opener().OpenPopupWindows(
            "Test/Pooled", [&](PopWindowsBase*) { ++inits; }, {}, nullptr, nullptr, {}, pooled);
    };
    open();
    PopWindowsBase* first = Top();
    // Longer than the half second during which a new popup ignores its buttons; an earlier click
    // would not close it.
    Wait(0.6f);
    first->OnClickBtnClose();
    Frame();
    EXPECT_FALSE(first->gameObject()->activeSelf());  // kept, deactivated
    // The pool is keyed by the path given to OpenPopupWindows, not by the object's name.
    EXPECT_EQ(opener().GetActiveUIPopup("Test/Pooled"), first);
    EXPECT_EQ(OpenCount(), 0);

    open();
    open();  // again while shown: still the same object and one entry
    EXPECT_EQ(Top(), first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(OpenCount(), 1);
    // The callback ran for all three openings, also for the one made while the popup was already
    // showing.
    EXPECT_EQ(inits, 3);
    EXPECT_EQ(opener().canvasObject()->childCount(), 3);  // holder, overlay and the one popup
}

TEST_F(PopupLifecycleTest, EachOpeningSortsAboveTheLastAndTheStoreTakesSix) {
    struct Case {
        void (game::UIController::*open)(game::UIController::LoadedCallback, std::any,
                                         game::UIController::Callback, game::UIController::Callback);
        int step;
    };
    // The popups stay open from case to case and the order keeps climbing: starting at 0, the
    // three end at 1, 7 and 8.
    for (const Case& c :
         {Case{&game::UIController::InitUIDailyBonus, 1}, Case{&game::UIController::InitUIStore, 6},
          Case{&game::UIController::InitUIPiggyBank, 1}}) {
        // Read before each opening, so a case checks its own step and does not depend on the total
        // so far.
        const int before = game::UIController::popupOrderInLayer();
        (opener().*c.open)(nullptr, {}, nullptr, nullptr);
        EXPECT_EQ(game::UIController::popupOrderInLayer(), before + c.step);
        EXPECT_EQ(Top()->uiCanvas()->sortingOrder(), before + c.step);
        EXPECT_EQ(Top()->orderInLayer, before + c.step);
    }
}

TEST_F(PopupLifecycleTest, ButtonsWakeHalfASecondAfterTheShowAndThenTheShowCallbackRuns) {
    int shown = 0, hidden = 0;
    opener().InitUIDailyBonus(
        nullptr, {}, [&] { ++shown; }, [&] { ++hidden; });
    PopWindowsBase* popup = Top();
    engine::GameObject* close = popup->btnClose->gameObject();
    // The tap lands at 0.3 s, inside the half second when buttons sleep. The second wait brings
    // the time to 0.6 s, by which the show callback has run and the same tap closes the popup.
    Wait(0.3f);
    Tap(close);  // too early: nothing happens
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(OpenCount(), 1);
    Wait(0.3f);
    EXPECT_EQ(shown, 1);
    Tap(close);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(PopupLifecycleTest, BackdropFadesFromNothingToItsBlur) {
    opener().InitUIDailyBonus();
    auto* backdrop = Top()->btnOutside->gameObject()->GetComponent<engine::Image>();
    Frame();
    EXPECT_LT(backdrop->alpha(), 0.2f);
    // Long enough for the fade to finish, so the alpha can be compared with the popup's own
    // fadeBlur value.
    Wait(0.6f);
    EXPECT_NEAR(backdrop->alpha(), Top()->fadeBlur(), 1e-3f);
}

TEST_F(PopupLifecycleTest, HideWithCloseRunsTheCallbackOnceWithoutItHandsItOn) {
    for (bool close : {true, false}) {
        int hidden = 0;
        opener().InitUIDailyBonus(nullptr, {}, nullptr, [&] { ++hidden; });
        PopWindowsBase* popup = Top();
        popup->OnHide(close);
        // No frame runs between the two hides, so the popup object still exists for the second
        // one.
        popup->OnHide(close);  // a second hide runs nothing more
        Frame();
        // The flag alone decides whether the callback runs. Leaving the pool and the open list,
        // checked below, happens either way.
        EXPECT_EQ(hidden, close ? 1 : 0) << close;
        // This popup is not pooled, so nothing is left under its path, in contrast to the
        // reopening test above.
        EXPECT_EQ(opener().GetActiveUIPopup(UIConstants::UIDailyBonus), nullptr);
        EXPECT_EQ(OpenCount(), 0);
    }
}

TEST_F(PopupLifecycleTest, NavigationEventFollowsTheLastClose) {
    struct Case {
        game::StateGame state;
        bool second;  // another popup still open
        std::vector<game::EventName> expected;
    };
    // The game state picks the event, MAP showing the navigation and GAMEPLAY hiding it. With
    // another popup still open, neither is sent.
    for (const Case& c : {Case{game::StateGame::MAP, false, {game::EventName::ShowNavi}},
                          Case{game::StateGame::GAMEPLAY, false, {game::EventName::HideNavi}},
                          Case{game::StateGame::MAP, true, {}}}) {
        game::GameSetting::STATE_GAME = c.state;
        // Opened first, so that the daily bonus lies on top and is the one closed below while this
        // one stays open.
        if (c.second) opener().InitUIPiggyBank();
        opener().InitUIDailyBonus();
        // Drops whatever was raised while the popups opened, leaving only the events of the close
        // to compare.
        events.clear();
        Top()->OnHide(true);
        EXPECT_EQ(events, c.expected) << static_cast<int>(c.state) << c.second;
        // The loop goes on within one test, so a popup left open here would suppress the next
        // case's event.
        opener().ClearAllPopWindows();
        Frame();
    }
}

TEST_F(PopupLifecycleTest, MissingTemplateChangesNothing) {
    engine::LogCapture log;
    int loaded = 0;
    opener().OpenPopupWindows("Moulds/UI/Map/NoSuchPopup", [&](PopWindowsBase*) { ++loaded; });
    EXPECT_TRUE(log.Contains("Popup not found: Moulds/UI/Map/NoSuchPopup"));
    EXPECT_EQ(loaded, 0);
    // The order must not move either: a failed opening that used up a step would leave a gap in
    // the sorting.
    EXPECT_EQ(game::UIController::popupOrderInLayer(), 0);
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_TRUE(opener().uiPopupPool.empty());
}

TEST_F(PopupLifecycleTest, SeasonPassFallbackLoadsThePathWithOneAndCachesItUnderThePath) {
    popuptest::ScratchResources scratch;
    scratch.Write("Season/UISeasonPass1", PooledPopup("UISeasonPass1"));
    // The final true switches on the fallback. Only the file with the 1 at its end has been
    // written, so the plain path can succeed no other way.
    opener().OpenPopupWindows("Season/UISeasonPass", nullptr, {}, nullptr, nullptr, {}, nullptr, true);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->gameObject()->name(), "UISeasonPass1");
    EXPECT_EQ(opener().GetActiveUIPopup("Season/UISeasonPass"), Top());

    // Without the fallback flag the same path is found now: it was cached under the first path.
    opener().ClearAllPopWindows();
    Frame();
    // With the file removed here and the template cache emptied next, the opener's own cache is
    // the one place left where the template can be found.
    scratch.Remove("Season/UISeasonPass1");
    engine::Templates::ClearCache();
    opener().OpenPopupWindows("Season/UISeasonPass");
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->gameObject()->name(), "UISeasonPass1");
}

TEST_F(PopupLifecycleTest, TemplateWithoutPopupComponentStillEntersTheOpenList) {
    auto plain = engine::Templates::FromJson(
        engine::Json::parse(R"({"name": "Plain", "components": [{"type": "RectTransform"}]})"));
    // A marker that is neither null nor ever followed. It tells a callback that was handed null
    // from a callback that never ran.
    PopWindowsBase* seen = reinterpret_cast<PopWindowsBase*>(1);
    opener().OpenPopupWindows(
        "Test/Plain", [&](PopWindowsBase* popup) { seen = popup; }, {}, nullptr, nullptr, {}, plain);
    EXPECT_EQ(seen, nullptr);
    // The object itself goes into the open list and takes one sorting step, but without a popup
    // component there is nothing to put into the pool.
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_EQ(opener().currentPopup->name(), "Plain");
    EXPECT_TRUE(opener().uiPopupPool.empty());
    EXPECT_EQ(game::UIController::popupOrderInLayer(), 1);
}

TEST_F(PopupLifecycleTest, PreInitParentDoesNotMarkAPopupShown) {
    game::TopbarManager::ShowTopbarMap(1);  // the bar the upgrade screen's layout is pushed on
    // Builds the screen ahead of time under its own parent object, so that no popup counts as
    // shown yet. InitUIUpgrade later moves the screen to the canvas and shows it.
    opener().PreInitUpgrade(false);
    ASSERT_NE(opener().upgradeController.Get(), nullptr);
    EXPECT_FALSE(PopWindowsBase::isShowPopup);
    EXPECT_EQ(opener().upgradeController->gameObject()->parent()->name(), "ParentPreInit");
    opener().InitUIUpgrade();
    EXPECT_TRUE(PopWindowsBase::isShowPopup);
    EXPECT_EQ(Top(), static_cast<PopWindowsBase*>(opener().upgradeController.Get()));
    EXPECT_EQ(opener().upgradeController->gameObject()->parent(), opener().canvasObject());
    EXPECT_EQ(game::TopbarManager::States().size(), 1u);
}

TEST_F(PopupLifecycleTest, ShowingTheListedUpgradeScreenAgainKeepsThePopupAboveItOnTop) {
    opener().InitUIUpgrade();
    engine::GameObject* upgrade = opener().upgradeController->gameObject();
    opener().InitUIStore();
    PopWindowsBase* store = Top();
    ASSERT_NE(store, static_cast<PopWindowsBase*>(opener().upgradeController.Get()));
    // The screen is already in the open list, so it keeps its place there and is not added again:
    // the count stays 2, with the upgrade screen in front and the store still on top.
    opener().InitUIUpgrade();
    EXPECT_EQ(Top(), store);
    EXPECT_EQ(OpenCount(), 2);
    EXPECT_EQ(opener().lstPopupShow.front().Get(), upgrade);
}

}  // namespace
