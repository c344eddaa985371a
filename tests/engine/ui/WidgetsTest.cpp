// Toggles, sliders, bars, input fields and scroll positions as the game drives them.
#include "engine/ui/InputField.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

using engine::Vec2;
using uitest::UiTest;

// Drives toggles, sliders, progress bars, input fields and scroll views through setters and
// simulated input, then checks their values, events and linked graphics. Input is queued first and
// takes effect when a frame is stepped, so a check follows a frame or a Click, which steps two.
// Each test builds its own scene on the 800 x 600 screen, whose centre is (400, 300), and the
// expected numbers follow from the rectangles chosen there.
class WidgetsTest : public UiTest {};

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    auto* canvas = MakeCanvas("C")->gameObject();
    auto* group = canvas->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    // One list of notifications per toggle. The callback holds the outer vector by reference and
    // the index by value, so each toggle writes to its own list.
    std::vector<std::vector<bool>> changes(3);
    for (int i = 0; i < 3; ++i) {
        // Centres at -200, 0 and 200 with a width of 100 leave gaps, so a click at the screen's
        // centre reaches only the second toggle.
        auto* rt = MakeRect("T" + std::to_string(i), canvas, {-200.f + 200 * i, 0}, {100, 100});
        rt->gameObject()->AddComponent<engine::Image>();
        auto* t = rt->gameObject()->AddComponent<engine::Toggle>();
        t->onValueChanged.Connect([&changes, i](bool on) { changes[i].push_back(on); });
        t->SetGroup(group);
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    Click(kCentre);  // the middle toggle
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    // The first toggle hears twice: once when switched on from code, and once when the group turns
    // it off because the second came on.
    EXPECT_EQ(changes[0], (std::vector<bool>{true, false}));
    EXPECT_EQ(changes[1], (std::vector<bool>{true}));
    Click(kCentre);  // clicking the one that is on leaves it on
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
    group->allowSwitchOff = true;
    Click(kCentre);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, ToggleGraphicShowsOnlyWhileOn) {
    auto* rt = MakeRect("T", MakeCanvas("C")->gameObject(), {0, 0}, {50, 50});
    auto* check =
        MakeRect("Check", rt->gameObject(), {0, 0}, {40, 40})->gameObject()->AddComponent<engine::Image>();
    auto* t = rt->gameObject()->AddComponent<engine::Toggle>();
    t->SetGraphic(check);
    // Assigning the graphic applies the current state at once. It is hidden through the alpha of
    // its tint, and the object stays active.
    EXPECT_EQ(check->transitionTint().a, 0);
    // Skipping the notification must not skip the update of the graphic.
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(check->transitionTint().a, 1);
}

TEST_F(WidgetsTest, SliderClampsRoundsAndFollowsThePointer) {
    auto* rt = MakeRect("S", MakeCanvas("C")->gameObject(), {0, 0}, {200, 20});
    rt->gameObject()->AddComponent<engine::Image>();
    auto* fill = MakeRect("Fill", rt->gameObject(), {0, 0}, {0, 0});
    fill->Stretch();
    auto* s = rt->gameObject()->AddComponent<engine::Slider>();
    s->SetFillRect(fill);
    s->maxValue = 10;
    std::vector<float> seen;
    s->onValueChanged.Connect([&](float v) { seen.push_back(v); });
    // 25 is clamped to the maximum of 10. The second call leaves the value at 10, so only one
    // event is seen.
    s->SetValue(25);
    s->SetValue(25);
    EXPECT_EQ(seen, (std::vector<float>{10}));
    s->wholeNumbers = true;
    s->SetValue(3.6f);
    EXPECT_EQ(s->value(), 4);
    // Switched off again before the click, since rounding would turn the expected 7.5 into a whole
    // number.
    s->wholeNumbers = false;
    // The slider runs from x 300 to 500 and the pointer is at 450, so 150 / 200 = 0.75 of the
    // range 0..10 gives 7.5. The fill's right anchor takes the same fraction.
    Click(kCentre + Vec2{50, 0});  // three quarters along
    EXPECT_NEAR(s->value(), 7.5f, 1e-3);
    EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-4);
}

TEST_F(WidgetsTest, ProgressBarDrivesItsFill) {
    auto* rt = MakeRect("Bar", MakeCanvas("C")->gameObject(), {0, 0}, {200, 20});
    auto* img =
        MakeRect("Fill", rt->gameObject(), {0, 0}, {200, 20})->gameObject()->AddComponent<engine::Image>();
    img->SetType(engine::ImageType::Filled);
    auto* bar = rt->gameObject()->AddComponent<engine::ProgressBar>();
    bar->SetFillImage(img);
    // Pairs of value set and value expected: one inside the range, one above 1 and one below 0.
    // The bar and the image must both show the clamped value.
    for (auto [in, out] : {std::pair{0.4f, 0.4f}, {1.5f, 1.f}, {-1.f, 0.f}}) {
        bar->SetValue(in);
        EXPECT_FLOAT_EQ(bar->value(), out);
        EXPECT_FLOAT_EQ(img->fillAmount(), out);
    }
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextUpToItsLimit) {
    auto* canvas = MakeCanvas("C")->gameObject();
    auto* rt = MakeRect("Input", canvas, {0, 0}, {300, 50});
    rt->gameObject()->AddComponent<engine::Image>();
    auto* label =
        MakeRect("Text", rt->gameObject(), {0, 0}, {280, 40})->gameObject()->AddComponent<engine::Text>();
    // The label lies over the field, so it is taken out of hit testing and the click reaches the
    // field's own image.
    label->raycastTarget = false;
    auto* field = rt->gameObject()->AddComponent<engine::InputField>();
    field->SetTextComponent(label);
    field->characterLimit = 5;
    std::vector<std::string> ended, submitted;
    field->onEndEdit.Connect([&](const std::string& t) { ended.push_back(t); });
    field->onSubmit.Connect([&](const std::string& t) { submitted.push_back(t); });

    Click(kCentre);
    ASSERT_TRUE(field->isFocused());
    engine::Input::TextInput("Xin chào");  // the limit counts characters, not bytes
    Frame();
    EXPECT_EQ(field->text(), "Xin c");
    engine::Input::KeyDown(engine::Key::Backspace);
    Frame();
    engine::Input::KeyUp(engine::Key::Backspace);
    // After the backspace the text is "Xin " with four characters, so there is room for one more:
    // the h is taken and the à is dropped.
    engine::Input::TextInput("hà");
    Frame();
    EXPECT_EQ(field->text(), "Xin h");
    engine::Input::KeyDown(engine::Key::Return);
    Frame();
    // Return both submits and ends the edit, giving one event of each kind with the same text, and
    // the field loses its focus.
    EXPECT_EQ(submitted, (std::vector<std::string>{"Xin h"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Xin h"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(label->text(), "Xin h");

    Click(kCentre);
    // The field covers x 250..550 and y 275..325, so (10, 10) is well outside it. The end event
    // fires although nothing was typed.
    Click({10, 10});  // a press elsewhere ends the edit
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(WidgetsTest, ScrollViewNormalizedPositionMapsContentEnds) {
    auto* view = MakeRect("View", MakeCanvas("C")->gameObject(), {0, 0}, {300, 300});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = MakeRect("Content", view->gameObject(), {0, 0}, {300, 1000});
    scroll->SetContent(content);
    scroll->horizontal = false;
    struct Case {
        float normalized;
        float contentTop;  // content's top edge in the viewport's space
    };
    // The viewport is 300 high, so its top edge is at 150 from its centre, and the content
    // overflows by 1000 - 300 = 700. Position 1 aligns the tops, 0 raises the content by all 700,
    // and 0.5 by 350.
    for (const Case& k : {Case{1, 150}, Case{0, 150 + 700}, Case{0.5f, 150 + 350}}) {
        scroll->SetVerticalNormalizedPosition(k.normalized);
        const engine::Rect b = scroll->contentBounds();
        EXPECT_NEAR(b.y + b.height, k.contentTop, 1e-3) << k.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), k.normalized, 1e-5);
    }
}

TEST_F(WidgetsTest, ElasticScrollViewSettlesBackInsideItsBounds) {
    auto* view = MakeRect("View", MakeCanvas("C")->gameObject(), {0, 0}, {300, 300});
    view->gameObject()->AddComponent<engine::Image>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = MakeRect("Content", view->gameObject(), {0, 0}, {300, 600});
    scroll->SetContent(content);
    scroll->horizontal = false;
    scroll->SetVerticalNormalizedPosition(1);
    // The resting position at the top, which the view must return to after the pull.
    const float top = content->anchoredPosition().y;
    engine::Input::PointerDown(kCentre);
    Frame();
    // Ten steps of 20 take the pointer down by 200 in total. The content must follow by more than
    // 50 but less than 190.
    for (int i = 1; i <= 10; ++i) {
        engine::Input::PointerMove(kCentre - Vec2{0, 20.f * i});  // pull down past the top
        Frame();
    }
    EXPECT_LT(content->anchoredPosition().y, top - 50);
    EXPECT_GT(content->anchoredPosition().y, top - 190);  // rubber-banded: less than the pointer moved
    engine::Input::PointerUp(kCentre - Vec2{0, 200});
    // 120 frames are two seconds, enough for the elastic return to finish to within half a unit.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(content->anchoredPosition().y, top, 0.5f);
}

TEST_F(WidgetsTest, WheelScrollsTheViewUnderTheMouse) {
    auto* view = MakeRect("View", MakeCanvas("C")->gameObject(), {0, 0}, {300, 300});
    view->gameObject()->AddComponent<engine::Image>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // Clamped movement stops at the ends, so the large scroll below can be checked right after one
    // frame, with no elastic return to wait for.
    scroll->movementType = engine::MovementType::Clamped;
    auto* content = MakeRect("Content", view->gameObject(), {0, 0}, {300, 900});
    scroll->SetContent(content);
    scroll->SetVerticalNormalizedPosition(1);
    // The wheel event carries no position, so the mouse has to be placed over the view first.
    engine::Input::PointerMove(kCentre);
    engine::Input::Scroll({0, -2});  // wheel towards the user: further down the list
    Frame();
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
    engine::Input::Scroll({0, 50});
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // clamped at the top
}

}  // namespace
