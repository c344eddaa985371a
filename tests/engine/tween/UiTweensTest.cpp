/*
 * Runs tweens on UI widgets in a headless world, advancing time by hand in steps of 0.125 s and
 * comparing the widgets' own values exactly, part-way, at the end or after a widget is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenTestWorld.h"

using namespace engine;

TEST_F(TweenWorld, AnchoredMoveOnOneAxisLeavesTheOther) {
    GameObject* go = GameObject::Create("label");
    RectTransform* rect = RectTransform::Ensure(go);
    rect->SetAnchoredPosition({10, 20});
    UiTweens::AnchorPosY(rect, 120, 0.5f).SetEase(Ease::Linear);
    // Two steps are 0.25 s, half the duration, so the linear ease gives 20 + (120 - 20) * 0.5 = 70
    // while x stays 10.
    Steps(2);
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{10, 70}));
    Steps(2);
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{10, 120}));
}

TEST_F(TweenWorld, WidgetFadesColoursAndFillsReachTheirEnds) {
    GameObject* go = GameObject::Create("panel");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* image = go->AddComponent<Image>();
    auto* text = GameObject::Create("caption", go)->AddComponent<Text>();
    image->SetColor({1, 0, 0, 1});
    image->SetFillAmount(0);
    UiTweens::Fade(group, 0, 0.5f).SetClock(Clock::Real);  // runs while paused
    UiTweens::Fade(image, 0.25f, 0.5f).SetClock(Clock::Real);
    // Runs alongside the fade on the same image; both must reach their ends, so neither may
    // replace the other.
    UiTweens::FillAmount(image, 0.75f, 0.5f).SetClock(Clock::Real);
    UiTweens::ColorTo(text, {0, 0, 1, 0.5f}, 0.5f).SetClock(Clock::Real);
    Time::SetTimeScale(0);
    // 4 * 0.125 s is exactly the 0.5 s duration, so the end values can be compared without a
    // tolerance.
    Steps(4);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.25f}));  // only the alpha changed
    EXPECT_EQ(image->fillAmount(), 0.75f);
    EXPECT_EQ(text->color(), (Color{0, 0, 1, 0.5f}));
}

TEST_F(TweenWorld, DestroyedWidgetStopsItsTween) {
    GameObject* go = GameObject::Create("bar");
    auto* image = go->AddComponent<Image>();
    bool done = false;
    Tween t = UiTweens::FillAmount(image, 0, 1).OnComplete([&] { done = true; });
    Steps(2);
    Destroy(image);
    // Brings the total to 12 * 0.125 = 1.5 s, past the 1 s duration, so a tween that survived its
    // image would have completed and set the flag.
    Steps(10);
    EXPECT_FALSE(done);
    EXPECT_FALSE(t.IsActive());
}
