/*
 * Tests the small run-time helpers: timed calls tied to a component, translated labels, popup
 * headers, blinking text and sprite layers. The engine world, the time scale and the localization
 * tables are global, so the fixtures put them back between tests. Time passes when a test steps
 * the world by hand, which makes the moment of each tick exact. The language tests build on the
 * same fixture and add two tiny languages, a manager and a label before they start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/i18n/Localize.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "game/core/AnimTextAlpha.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/I18nManager.h"
#include "game/core/ManagerLayerSprite.h"
#include "game/core/MonoExtensions.h"

namespace game {
namespace {

// A component to own timed calls in the tests.
class Owner : public engine::ComponentOf<Owner> {};

class RunHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::LocalizationManager::Reset();
    }
    void TearDown() override {
        engine::World::Reset();
        // Two of the tests set the scale to 0 and leave it there; without this line the next test
        // would start paused.
        engine::Time::SetTimeScale(1);
        engine::LocalizationManager::Reset();
    }
    // A quarter of a second is exact in binary floating point, so the steps add up without
    // rounding: 4 frames are exactly 1 s.
    static void Frames(int count, float step = 0.25f) {
        for (int i = 0; i < count; ++i) engine::World::Step(step);
    }
};

TEST_F(RunHelpersTest, RepeatingCallsRunOnRealTimeWhileTheGameIsPaused) {
    auto* owner = engine::GameObject::Create("Countdown")->AddComponent<Owner>();
    engine::Time::SetTimeScale(0);
    const auto first = engine::WaitForSecondsRealtime(0);
    const auto every = engine::WaitForSecondsRealtime(1);
    int ticks = 0;
    const engine::RoutineId id = MonoExtensions::InvokeRepeatingSafe(
        owner, [&] { ++ticks; }, first, every);
    ASSERT_TRUE(id);
    // A first wait of 0 means the next frame, not the call itself, so nothing has run before the
    // first step.
    EXPECT_EQ(ticks, 0);
    Frames(1);
    EXPECT_EQ(ticks, 1);  // the next frame
    // Three frames reach 0.75 s after the first tick, short of the 1 s wait; the frame after them
    // completes it.
    Frames(3);
    EXPECT_EQ(ticks, 1);
    Frames(1);
    EXPECT_EQ(ticks, 2);  // one real second later
    // Eight frames are 2 s, which adds two ticks to the two already counted.
    Frames(8);
    EXPECT_EQ(ticks, 4);

    owner->gameObject()->SetActive(false);  // a hidden countdown stops for good
    Frames(8);
    EXPECT_EQ(ticks, 4);
    // Showing the object again does not revive the call; its owner would have to start a new one.
    owner->gameObject()->SetActive(true);
    Frames(8);
    EXPECT_EQ(ticks, 4);
}

TEST_F(RunHelpersTest, ARepeatingCallStopsThroughItsIdAndMayHaveNoAction) {
    auto* owner = engine::GameObject::Create("Countdown")->AddComponent<Owner>();
    int ticks = 0;
    const auto first = engine::WaitForSecondsRealtime(0);
    const auto every = engine::WaitForSecondsRealtime(1);
    const engine::RoutineId id = MonoExtensions::InvokeRepeatingSafe(
        owner, [&] { ++ticks; }, first, every);
    // A missing action is accepted: the routine still gets an id and keeps running with nothing to
    // call.
    const engine::RoutineId idle = MonoExtensions::InvokeRepeatingSafe(owner, nullptr, first, every);
    Frames(1);
    owner->StopRoutine(id);
    // These 2 s would have brought two more ticks if the id had not stopped the routine.
    Frames(8);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(owner->IsRoutineRunning(idle));
    // Without a component there is nothing to run the routine on, so the returned id tests as
    // false.
    EXPECT_FALSE(MonoExtensions::InvokeRepeatingSafe(
        nullptr, [&] { ++ticks; }, first, every));
}

TEST_F(RunHelpersTest, ADelayedCallRunsOnRealTimeAndDiesWithItsComponent) {
    engine::Time::SetTimeScale(0);
    auto* kept = engine::GameObject::Create("Kept")->AddComponent<Owner>();
    auto* doomed = engine::GameObject::Create("Doomed")->AddComponent<Owner>();
    int keptRuns = 0, doomedRuns = 0;
    MonoExtensions::InvokeSafe(
        kept, [&] { ++keptRuns; }, 5);
    MonoExtensions::InvokeSafe(
        doomed, [&] { ++doomedRuns; }, 5);
    Frames(12);  // 3 s
    // Destroyed 3 s into its 5 s wait, the component takes its pending call with it, while the
    // call on the other component goes on.
    engine::Destroy(doomed);
    Frames(7);  // 4.75 s
    EXPECT_EQ(keptRuns, 0);
    Frames(2);  // 5.25 s
    EXPECT_EQ(keptRuns, 1);
    EXPECT_EQ(doomedRuns, 0);
    // Another 10 s, twice the delay, shows that the call runs once and does not repeat.
    Frames(40);
    EXPECT_EQ(keptRuns, 1);
}

// Both languages hold the same two keys with different texts, so a change of language is visible
// in the label. The mark {[0]} stands for the parameter named 0. The base SetUp has to run first,
// because it clears the localization tables that are filled here.
class I18nTest : public RunHelpersTest {
protected:
    void SetUp() override {
        RunHelpersTest::SetUp();
        engine::LocalizationManager::AddTerms("Testish",
                                              {{"Level/Num", "Lvl {[0]}"}, {"IAP/Buy", "Take it"}});
        engine::LocalizationManager::AddTerms("English", {{"Level/Num", "Level {[0]}"}, {"IAP/Buy", "Buy"}});
        engine::LocalizationManager::SetCurrentLanguage("English");
        manager = engine::GameObject::Create("I18nManager")->AddComponent<I18nManager>();
        label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    }
    I18nManager* manager = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(I18nTest, ABoundLabelFollowsTheLanguageWithItsParameters) {
    I18nExtension::SetTextI18n(label, "Level/Num", {{"0", "7"}});
    EXPECT_EQ(label->text(), "Level 7");
    // SetTextI18n is not called again here: the label remembers its term and its parameters and is
    // refilled when the language changes.
    engine::LocalizationManager::SetCurrentLanguage("Testish");
    EXPECT_EQ(label->text(), "Lvl 7");
    I18nExtension::SetTextI18n(label, "IAP/Buy");
    EXPECT_EQ(label->text(), "Take it");
}

TEST_F(I18nTest, APlainTextReplacesTheBindingSoALanguageChangeLeavesItAlone) {
    I18nExtension::SetTextI18n(label, "IAP/Buy");
    // No term is called 12, so it is shown as written. The binding to IAP/Buy has to go with it,
    // or the next language change would turn the number into "Take it".
    I18nExtension::SetTextI18n(label, "12");
    EXPECT_EQ(label->text(), "12");
    engine::LocalizationManager::SetCurrentLanguage("Testish");
    EXPECT_EQ(label->text(), "12");
    engine::World::Step(0.016f);
    engine::LocalizationManager::SetCurrentLanguage("English");
    EXPECT_EQ(label->text(), "12");
    EXPECT_EQ(label->gameObject()->GetComponent<engine::Localize>(), nullptr);
    I18nExtension::SetTextI18n(nullptr, "IAP/Buy");  // an absent widget is no fault
}

TEST_F(I18nTest, FetchedTextsFillTheirParametersAndUnknownTermsComeBackAsTheyAre) {
    EXPECT_EQ(I18nExtension::GetTextI18n("Level/Num", {{"0", "7"}}), "Level 7");
    // Parameters are matched by name, so a value for 1 leaves the mark for 0 in the text.
    EXPECT_EQ(I18nExtension::GetTextI18n("Level/Num", {{"1", "7"}}), "Level {[0]}");
    EXPECT_EQ(I18nExtension::GetTextI18n("Level/Num"), "Level {[0]}");
    EXPECT_EQ(I18nExtension::GetTextI18n("Player#12345", {{"0", "7"}}), "Player#12345");
    EXPECT_TRUE(manager->CheckTermExist("IAP/Buy"));
    EXPECT_FALSE(manager->CheckTermExist(""));
    EXPECT_FALSE(manager->CheckTermExist("Nope/Nope"));
}

TEST_F(I18nTest, WithoutTheManagerTheTermIsShownAsItStands) {
    engine::Destroy(manager->gameObject());
    // A frame passes so that the destruction has taken effect before the helpers look for the
    // manager.
    engine::World::Step(0.016f);
    engine::LogCapture log;
    I18nExtension::SetTextI18n(label, "IAP/Buy");
    EXPECT_EQ(label->text(), "IAP/Buy");
    EXPECT_EQ(I18nExtension::GetTextI18n("IAP/Buy"), "IAP/Buy");
    // The two calls made without a manager leave two log lines between them.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(I18nTest, PopupHeadersUseTheLanguagesImageOrFallBackToText) {
    auto* image = engine::GameObject::Create("HeaderImage")->AddComponent<engine::Image>();
    const std::vector<engine::Sprite> images = {engine::Sprite::Named("header_en"),
                                                engine::Sprite::Named("header_ja")};
    GameUtils::LoadImageHeaderPopup(images, image, label);
    EXPECT_EQ(image->sprite().name, "header_en");
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_FALSE(label->gameObject()->activeSelf());

    // Neither image belongs to Testish, so the header falls back to the label. In both cases
    // exactly one of the two widgets is active.
    engine::LocalizationManager::SetCurrentLanguage("Testish");
    GameUtils::LoadImageHeaderPopup(images, image, label);
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_TRUE(label->gameObject()->activeSelf());
}

TEST_F(RunHelpersTest, BlinkingTextDipsToHalfOpacityEverySecond) {
    engine::GameObject* object = engine::GameObject::Create("Blink");
    object->AddComponent<engine::Text>();
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* shadow = object->AddComponent<engine::Shadow>();
    auto* outline = object->AddComponent<engine::Outline>();
    auto* blink = object->AddComponent<AnimTextAlpha>();
    blink->_shadow = shadow;
    blink->_outline = outline;

    float low = 1, lowInSecondBlink = 1;
    for (int frame = 0; frame < 40; ++frame) {  // two seconds
        engine::World::Step(0.05f);
        // At 0.05 s a frame, frames 0 to 19 are the first second and 20 to 39 the next, so the
        // lowest alpha of each blink is measured on its own. The tolerance of 0.06 leaves room for
        // a low point that falls between two frames.
        if (frame < 20)
            low = std::min(low, group->alpha());
        else
            lowInSecondBlink = std::min(lowInSecondBlink, group->alpha());
        if (frame == 19) {
            EXPECT_NEAR(group->alpha(), 1.0f, 0.06f) << "back to full by the end of the second";
        }
    }
    EXPECT_NEAR(low, 0.5f, 0.06f);
    EXPECT_NEAR(lowInSecondBlink, 0.5f, 0.06f);
    EXPECT_FALSE(shadow->enabled());
    EXPECT_FALSE(outline->enabled());
}

TEST_F(RunHelpersTest, BlinkingNeedsAText) {
    engine::GameObject* object = engine::GameObject::Create("NoText");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    object->AddComponent<AnimTextAlpha>();
    // Two seconds would be enough for two dips, yet the alpha must still be exactly 1.
    Frames(8);
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(RunHelpersTest, LayerSpriteMovesItsRenderer) {
    engine::GameObject* object = engine::GameObject::Create("CleanEffect");
    auto* layer = object->AddComponent<ManagerLayerSprite>();
    layer->SetLayer("Effect", 3);  // no renderer yet: nothing to move
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    layer->_sprRen = renderer;
    layer->SetLayer("Effect", 7);
    EXPECT_EQ(renderer->sortingLayerName(), "Effect");
    EXPECT_EQ(renderer->sortingOrder(), 7);
}

}  // namespace
}  // namespace game
