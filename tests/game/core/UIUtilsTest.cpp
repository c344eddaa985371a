/*
 * Checks the UI helpers: reading a hex colour, a number that counts on a label over time, click
 * handlers on buttons, and small changes to transforms, children and image alpha. The colour tests
 * need no world. The others reset the world around each test and drive time by hand with fixed
 * steps, so a count of a given length ends after a known number of frames. Completion callbacks
 * raise a local counter, which shows a missing call as well as a repeated one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/UIUtils.h"

namespace game {
namespace {

TEST(UIUtilsHexToColor, ReadsThreeHexPairsAsAnOpaqueColour) {
    struct Case {
        const char* text;
        engine::Color colour;
    };
    // Hex 80 is 128, so the green of FF8000 is 128 / 255, about 0.502, and not exactly one half.
    const engine::Color orange{1.f, 128.f / 255.f, 0.f, 1.f};
    // Letter case makes no difference, and reading stops after six characters: 0A1B2Cjunk gives
    // 10, 27 and 44, and the rest is not looked at.
    for (const Case& c :
         {Case{"FF8000", orange}, Case{"ff8000", orange}, Case{"Ff8000", orange},
          Case{"FF800000", orange},  // an alpha pair is ignored
          Case{"000000", {0, 0, 0, 1}}, Case{"0A1B2Cjunk", {10 / 255.f, 27 / 255.f, 44 / 255.f, 1}}}) {
        const engine::Color got = UIUtils::HexToColor(c.text);
        EXPECT_FLOAT_EQ(got.r, c.colour.r) << c.text;
        EXPECT_FLOAT_EQ(got.g, c.colour.g) << c.text;
        EXPECT_FLOAT_EQ(got.b, c.colour.b) << c.text;
        EXPECT_FLOAT_EQ(got.a, 1.f) << c.text;
    }
}

TEST(UIUtilsHexToColor, ShortOrNonHexTextThrows) {
    // FF80 and FF800 end before the third pair is whole. The space in FF 000 is refused as well,
    // though many number parsers would skip it.
    for (const char* bad : {"", "FF80", "FF800", "#FF8000", "GG0000", "FF 000"})
        EXPECT_THROW(UIUtils::HexToColor(bad), std::invalid_argument) << bad;
}

class UIUtilsWorld : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
    // Steps and keeps each new text the label shows.
    std::vector<std::string> Run(engine::Text* text, int frames, float dt = 0.1f) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            engine::World::Step(dt);
            // Repeats are dropped, so a text that stays for three frames gives one entry and the
            // caller can ask for strict order.
            if (seen.empty() || seen.back() != text->text()) seen.push_back(text->text());
        }
        return seen;
    }
};

TEST_F(UIUtilsWorld, CountAnimationCountsDownOnRealTimeAndThenCompletes) {
    auto* text = engine::GameObject::Create("label")->AddComponent<engine::Text>();
    text->SetText("untouched");
    int completed = 0;
    engine::Time::SetTimeScale(0);  // a paused game does not hold the counter
    UIUtils::OnPlayCountAnimation(text, 10, 0, 1.f, "x", "!", [&] { ++completed; });
    EXPECT_EQ(text->text(), "untouched");  // nothing shown before the first step
    // Fifteen steps of 0.1 s make 1.5 s, well past the 1 s count, so a second completion would
    // also show.
    const std::vector<std::string> seen = Run(text, 15);
    // Three texts mean at least one value between start and end, so a jump straight to 0 fails
    // here.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.back(), "x0!");
    // substr(1) drops the x and stoi stops at the exclamation mark, so "x7!" is read as 7.
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_LT(std::stoi(seen[i].substr(1)), std::stoi(seen[i - 1].substr(1)));
    EXPECT_EQ(completed, 1);
}

TEST_F(UIUtilsWorld, CountAnimationFromAValueToItselfShowsItAndCompletes) {
    auto* text = engine::GameObject::Create("label")->AddComponent<engine::Text>();
    int completed = 0;
    UIUtils::OnPlayCountAnimation(text, 5, 5, 0.5f, "", " coins", [&] { ++completed; });
    // With nothing to count, the first step already shows the value; the ten steps after it cover
    // the 0.5 s.
    Run(text, 1);
    EXPECT_EQ(text->text(), "5 coins");
    Run(text, 10);
    EXPECT_EQ(completed, 1);
}

TEST_F(UIUtilsWorld, CountAnimationStopsQuietlyWhenTheLabelGoesAway) {
    engine::GameObject* object = engine::GameObject::Create("label");
    auto* text = object->AddComponent<engine::Text>();
    int completed = 0;
    UIUtils::OnPlayCountAnimation(text, 0, 100, 1.f, "", "", [&] { ++completed; });
    engine::World::Step(0.1f);
    engine::Destroy(object);
    // Twenty more steps make 2 s, twice the length of the count, so one that was still running
    // would have completed by now.
    for (int i = 0; i < 20; ++i) engine::World::Step(0.1f);
    EXPECT_EQ(completed, 0);
}

TEST_F(UIUtilsWorld, InitButtonKeepsAnExistingClickEntryAsTheOnlyOne) {
    auto* trigger = engine::GameObject::Create("button")->AddComponent<engine::PointerEventTrigger>();
    std::vector<std::string> clicks;
    UIUtils::OnInitButton(trigger, [&](engine::PointerEventData&) { clicks.push_back("first"); });
    // The trigger already has a click entry, so this handler is dropped: it neither replaces the
    // first nor runs after it.
    UIUtils::OnInitButton(trigger, [&](engine::PointerEventData&) { clicks.push_back("second"); });
    // An entry of another type, which must not be counted as a click or run by one.
    trigger->AddEntry(engine::EventTriggerType::PointerDown,
                      [&](engine::PointerEventData&) { clicks.push_back("down"); });
    EXPECT_EQ(trigger->CountEntries(engine::EventTriggerType::PointerClick), 1);
    engine::PointerEventData e;
    trigger->OnPointerClick(e);
    EXPECT_EQ(clicks, (std::vector<std::string>{"first"}));
}

TEST_F(UIUtilsWorld, ResetAndDestroyChildren) {
    engine::GameObject* list = engine::GameObject::Create("list");
    for (const char* name : {"a", "b", "c"}) engine::GameObject::Create(name, list);
    list->transform().SetLocalPosition({3, 4, 0});
    list->transform().SetLocalScale({2, 2, 2});
    list->transform().SetLocalEulerAngles({0, 0, 90});
    UIUtils::Reset(list->transform());
    EXPECT_EQ(list->transform().localPosition(), engine::Vec3());
    EXPECT_EQ(list->transform().localScale(), engine::Vec3::One());
    EXPECT_EQ(list->transform().localEulerAngles(), engine::Vec3());
    // Despite its name, the helper takes away the children and leaves the object itself, which is
    // read again below. Null is accepted and does nothing.
    UIUtils::Destroy(list);
    UIUtils::Destroy(nullptr);
    // The children are gone only when the frame ends, so they are counted after a step.
    engine::World::Step(0.1f);
    EXPECT_EQ(list->childCount(), 0);
}

TEST_F(UIUtilsWorld, SetAlphaKeepsTheColour) {
    auto* image = engine::GameObject::Create("img")->AddComponent<engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.f});
    UIUtils::SetAlphaImg(image, 0.25f);
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

}  // namespace
}  // namespace game
