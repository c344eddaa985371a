// Popup entrances and shines: a button's bounce in by the listed step timings, the restore when a
// popup is disabled mid-entrance, and the shine driver's presets and windows.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ShineEffect.h"
#include "game/core/EventDispatcher.h"
#include "game/popups/animlib/ui/LightUI.h"
#include "game/popups/decor/EFPopupBtn.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class EntranceTest : public popuptest::PopupTest {
public:
    // A popup with one button at (100, 20), its entrance set before it is enabled.
    game::EFPopupBtn* Popup(game::MoveType kind) {
        // The popup is inactive while it is put together, since its entrance begins when it is
        // enabled and needs the button list by then.
        popup_ = GameObject::Create("Popup");
        popup_->SetActive(false);
        button_ = GameObject::Create("Btn", popup_);
        button_->transform().SetLocalPosition({100, 20, 0});
        auto* entrance = popup_->AddComponent<game::EFPopupBtn>();
        entrance->Btn.push_back({0, 0, button_, kind});
        return entrance;
    }
    struct Sample {
        float t, x, y, scale;
    };
    // Steps fine frames and records the button from the moment the popup is enabled.
    std::vector<Sample> Run(float seconds) {
        popup_->SetActive(true);
        const float start = engine::Time::time();
        std::vector<Sample> out;
        for (float t = 0; t < seconds; t += 1.f / 240.f) {
            Frame(1.f / 240.f);
            const Vec3 p = button_->transform().localPosition();
            out.push_back({engine::Time::time() - start, p.x, p.y, button_->transform().localScale().x});
        }
        return out;
    }
    // Returns the sample closest in time, the earlier one on a tie. The trace must not be empty,
    // which holds for any Run longer than 0 s.
    static const Sample& At(const std::vector<Sample>& trace, float t) {
        const Sample* best = &trace.front();
        for (const Sample& s : trace)
            if (std::fabs(s.t - t) < std::fabs(best->t - t)) best = &s;
        return *best;
    }

    GameObject* popup_ = nullptr;
    GameObject* button_ = nullptr;
};

TEST_F(EntranceTest, MoveLeftToRightBouncesInByItsStepTimes) {
    Popup(game::MoveType::MoveLeftToRight);
    const auto trace = Run(1.6f);
    struct Expect {
        float t, x, scale;
    };
    // Hidden 0.1 s, 50 left for 0.1 s, then +10, -10, +6.67 and -5 about its place, and home.
    const Expect expected[] = {{0.05f, 100, 0},       {0.15f, 50, 0},       {0.4f, 110, 1}, {0.5f, 90, 0.9f},
                               {0.6333f, 106.67f, 1}, {0.8333f, 95, 0.95f}, {1.1f, 100, 1}, {1.55f, 100, 1}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.t);
        const Sample& s = At(trace, e.t);
        EXPECT_NEAR(s.x, e.x, 3.f);
        EXPECT_NEAR(s.scale, e.scale, 0.03f);
        EXPECT_FLOAT_EQ(s.y, 20);
    }
}

TEST_F(EntranceTest, DisabledMidEntranceGoesHome) {
    Popup(game::MoveType::MoveUpToDown);
    Run(0.45f);
    // Confirms the button really is away from its place; without this the check after disabling
    // could pass on a button that had not moved.
    ASSERT_NE(button_->transform().localPosition(), (Vec3{100, 20, 0}));
    popup_->SetActive(false);
    // No frame runs after the disable, so the restore has to happen within SetActive itself.
    EXPECT_EQ(button_->transform().localPosition(), (Vec3{100, 20, 0}));
    EXPECT_FALSE(popup_->GetComponent<game::EFPopupBtn>()->CompleteCorotine);
}

TEST_F(EntranceTest, AFinishedEntrancePlaysTheSameWayAgain) {
    game::EFPopupBtn* entrance = Popup(game::MoveType::MoveDownToUp);
    const auto first = Run(1.6f);
    popup_->SetActive(false);
    const auto second = Run(1.6f);
    // Samples fall in the wait, at the bounces and after the end, so a replay that started from a
    // shifted place or ran to other timings would differ somewhere.
    for (float t : {0.15f, 0.4f, 0.6333f, 1.1f, 1.55f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(At(second, t).y, At(first, t).y, 0.5f);
        EXPECT_NEAR(At(second, t).scale, At(first, t).scale, 0.01f);
    }
    EXPECT_NEAR(At(first, 0.15f).y, 20 - 50, 3.f);  // from below
    // The place is recorded once. A second entry would mean that the replay had read the button's
    // position again.
    EXPECT_EQ(entrance->localPosBtnDefaul.size(), 1u);
}

TEST_F(EntranceTest, PopuptatyStartsAtOnceAndThrobsThePopup) {
    game::EFPopupBtn* entrance = Popup(game::MoveType::None);
    entrance->popuptaty = true;
    entrance->ScaleWhenShowPopup = false;
    popup_->SetActive(true);
    EXPECT_FLOAT_EQ(button_->transform().localScale().x, 1.f);  // no hidden wait
    float peak = 0;
    // 100 frames of 1/240 s make about 0.42 s, enough for the whole 0.35 s throb, so both its peak
    // and its return are seen.
    for (int i = 0; i < 100; ++i) {
        Frame(1.f / 240.f);
        peak = std::max(peak, popup_->transform().localScale().x);
    }
    EXPECT_NEAR(peak, 1.01f, 0.001f);
    EXPECT_FLOAT_EQ(popup_->transform().localScale().x, 1.f);  // back within 0.35 s
}

TEST_F(EntranceTest, HideComboFadesFaceInOutPagesThenClosesThePopup) {
    struct Case {
        game::MoveType kind;
        bool closes;
    };
    for (const Case c : {Case{game::MoveType::FaceIn_Out, true}, Case{game::MoveType::Scale, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        game::EFPopupBtn* entrance = Popup(game::MoveType::None);
        auto* page = GameObject::Create("Page", popup_);
        auto* group = page->AddComponent<engine::CanvasGroup>();
        entrance->Page.push_back({0.3f, 0, page, c.kind});
        // One second lets the entrance finish, so any alpha below 1 later on comes from the event.
        Run(1.f);
        game::EventDispatcher::Instance().Dispatch(game::EventName::HideCombo, std::any{});
        Wait(0.15f);
        // After 0.15 s the fading page is partly transparent, while the Scale page is untouched.
        // At 0.4 s in total the first popup has closed itself and the second is still open.
        EXPECT_EQ(group->alpha() < 1.f, c.closes);
        Wait(0.25f);
        EXPECT_EQ(popup_->activeSelf(), !c.closes);
        // The popup is destroyed before the next pass, so the next event meets only the popup
        // under test.
        engine::Destroy(popup_);
        Frame();
    }
}

TEST_F(EntranceTest, AMaskPopupStartsOneFrameLateAndHidden) {
    Popup(game::MoveType::None);
    // The name is what selects the late start, so it is set before the popup is enabled.
    popup_->SetName("Mask");
    auto* group = popup_->AddComponent<engine::CanvasGroup>();
    popup_->SetActive(true);
    EXPECT_EQ(group->alpha(), 0.f);
    EXPECT_EQ(button_->transform().localScale(), Vec3::One());  // its entrance has not begun
    Frame();
    EXPECT_EQ(group->alpha(), 1.f);
    EXPECT_EQ(button_->transform().localScale().x, 0.f);  // now it has: hidden for its wait
}

class ShineTest : public popuptest::PopupTest {
public:
    // Builds the object inactive so that both components exist before it starts, then runs one
    // frame and takes the time from which Since() and Until() count.
    engine::ShineEffect* Shine(game::TypeUI type, game::TypeAnim anim = game::TypeAnim::Move) {
        auto* g = GameObject::Create("Shiny");
        g->SetActive(false);
        shine_ = g->AddComponent<engine::ShineEffect>();
        light_ = g->AddComponent<game::LightUI>(type, anim);
        g->SetActive(true);
        Frame();  // Start: preset, first sweep called now for a fixed first wait of 0
        calledAt_ = engine::Time::time();
        return shine_;
    }
    float Since() const { return engine::Time::time() - calledAt_; }
    // The target is measured from the start and not from the last call, so overshoots of up to one
    // frame do not add up.
    void Until(float t) {
        while (Since() < t) Frame(1.f / 240.f);
    }

    engine::ShineEffect* shine_ = nullptr;
    game::LightUI* light_ = nullptr;
    float calledAt_ = 0;
};

TEST_F(ShineTest, IconTopbarBrightnessRisesOnlyInsideItsWindow) {
    engine::ShineEffect* shine = Shine(game::TypeUI::IconTopbar);
    for (int sweep = 0; sweep < 2; ++sweep) {
        SCOPED_TRACE(sweep);
        // Brightness changes early in the cycle, during the 4 s pause: still 0.5 at 0.27 s, in
        // between at 0.42 s and at 0.6 by 0.54 s. The second pass shifts the same times by 4.75 s
        // to show that the window repeats.
        const float base = sweep * 4.75f;  // 4 s pause + 0.75 s sweep
        Until(base + 0.27f);               // the tweens run a frame ahead of the call that makes them
        EXPECT_FLOAT_EQ(shine->brightness(), 0.5f);
        Until(base + 0.42f);
        EXPECT_GT(shine->brightness(), 0.5f);
        EXPECT_LT(shine->brightness(), 0.6f);
        Until(base + 0.54f);
        EXPECT_FLOAT_EQ(shine->brightness(), 0.6f);
        EXPECT_FLOAT_EQ(shine->width(), 0.8f);
        EXPECT_FLOAT_EQ(shine->rotation(), 100.f);
        Until(base + 4.6f);
        EXPECT_GT(shine->location(), 0.f);  // the sweep itself follows the 4 s pause
        Until(base + 4.752f);
    }
}

TEST_F(ShineTest, CustomValuesAreClampedAndHeldUntilTheirWindow) {
    auto* g = GameObject::Create("Shiny");
    g->SetActive(false);
    auto* shine = g->AddComponent<engine::ShineEffect>();
    auto* light = g->AddComponent<game::LightUI>(game::TypeUI::Custom, game::TypeAnim::Move);
    light->duration = 2;
    light->width_start = 0.1f;
    light->width_end = 0.5f;
    // The window is given as fractions of the sweep: with a duration of 2, {0.5, 1} means from 1 s
    // to 2 s. Width therefore holds 0.1 at 0.98 s, is on its way at 1.5 s and has reached about
    // 0.5 by 1.97 s.
    light->width_duration = {0.5f, 1};
    light->softness_start = light->softness_end = 0;
    light->brightness_start = light->brightness_end = 3;
    g->SetActive(true);
    Frame();
    const float t0 = engine::Time::time();
    // Softness 0 is raised to 0.01 and brightness 3 is lowered to 1 as soon as the first frame has
    // run.
    EXPECT_FLOAT_EQ(shine->softness(), 0.01f);
    EXPECT_FLOAT_EQ(shine->brightness(), 1.f);
    while (engine::Time::time() - t0 < 0.98f) Frame(1.f / 240.f);
    EXPECT_FLOAT_EQ(shine->width(), 0.1f);
    while (engine::Time::time() - t0 < 1.5f) Frame(1.f / 240.f);
    EXPECT_GT(shine->width(), 0.1f);
    EXPECT_LT(shine->width(), 0.5f);
    while (engine::Time::time() - t0 < 1.97f) Frame(1.f / 240.f);
    EXPECT_NEAR(shine->width(), 0.5f, 0.01f);
    while (engine::Time::time() - t0 < 2.1f) Frame(1.f / 240.f);
    EXPECT_FLOAT_EQ(shine->width(), 0.1f);  // the next sweep holds it again
}

TEST_F(ShineTest, NoneEndsTheLoopAfterTheCurrentSweep) {
    engine::ShineEffect* shine = Shine(game::TypeUI::IconTopbar);
    // The first sweep runs from 4 s to 4.75 s, so the change to None arrives in the middle of it.
    // The check at 4.8 s falls just after its end.
    Until(4.3f);  // in the first sweep
    light_->Set_TypeAnim(game::TypeAnim::None);
    Until(4.8f);
    EXPECT_FLOAT_EQ(shine->location(), 1.f);  // the sweep ended normally
    EXPECT_FALSE(light_->isActive);
    // By 10 s a running loop would be in the pause of its third cycle with the location back at 0,
    // so a location still at 1 shows that it stopped.
    Until(10);
    EXPECT_FLOAT_EQ(shine->location(), 1.f);  // and no other began
    // Setting Move again restarts the loop: the flag is raised at once, and the location goes back
    // to 0 on the next frame.
    light_->Set_TypeAnim(game::TypeAnim::Move);
    EXPECT_TRUE(light_->isActive);
    Frame();
    EXPECT_FLOAT_EQ(shine->location(), 0.f);
}

}  // namespace
