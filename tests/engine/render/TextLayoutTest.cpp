// Text layout: rich-text tags, wrapping, alignment and best fit, with the DejaVu font.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Files.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"

namespace {

using engine::Color;
using engine::LayoutText;
using engine::ParseRichText;
using engine::TextAnchor;
using engine::TextSettings;
using engine::Vec2;

// A tag that is not understood must remain visible as typed: unknown names, a closing tag with
// nothing open and a colour that does not parse. Bold is recognised and removed but starts no span
// of its own, so the space before it and the word come out together as " bold".
TEST(RichText, TagsBecomeSpansAndEverythingElseStaysText) {
    struct Case {
        const char* input;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"plain {0} %s", {"plain {0} %s"}},
        {"a<color=#FF0000>red</color>b", {"a", "red", "b"}},
        {"<size=40>big</size> <b>bold</b>", {"big", " bold"}},
        {"<unknown>x</unknown>", {"<unknown>x</unknown>"}},
        {"</color>stray", {"</color>stray"}},
        {"<color=nonsense>x", {"<color=nonsense>x"}},
        {"1 < 2 > 0", {"1 < 2 > 0"}},
    };
    for (const Case& k : cases) {
        std::vector<std::string> texts;
        for (const auto& s : ParseRichText(k.input)) texts.push_back(s.text);
        EXPECT_EQ(texts, k.texts) << k.input;
    }
    const auto spans = ParseRichText("<color=#00FF0080>g<size=20>s</size></color>");
    ASSERT_EQ(spans.size(), 2u);
    // Eight digits carry alpha last: hex 80 is 128, so 128 / 255.
    EXPECT_EQ(*spans[0].color, (Color{0, 1, 0, 128 / 255.f}));
    EXPECT_EQ(*spans[1].size, 20);
    EXPECT_EQ(*spans[1].color, *spans[0].color);  // nested spans keep the outer colour
    EXPECT_EQ(engine::StripRichText("<color=red>Hết</color> giờ"), "Hết giờ");
}

TEST(RichText, ColoursParseFromHexAndNames) {
    EXPECT_EQ(*engine::ParseColor("#FF0000"), (Color{1, 0, 0, 1}));
    // The leading # is optional, and six digits mean full alpha, as the line above shows.
    EXPECT_EQ(*engine::ParseColor("ffffff80"), (Color{1, 1, 1, 128 / 255.f}));
    EXPECT_EQ(*engine::ParseColor("Yellow"), (Color{1, 1, 0, 1}));
    // A wrong number of digits and an empty string both give no value, which a caller must check
    // before reading the colour.
    EXPECT_FALSE(engine::ParseColor("#12345").has_value());
    EXPECT_FALSE(engine::ParseColor("").has_value());
}

class TextLayoutTest : public ::testing::Test {
protected:
    TextSettings Settings(int size = 20) const {
        TextSettings s;
        s.font = "ARIAL";
        s.size = size;
        return s;
    }
};

TEST_F(TextLayoutTest, WrapsAtTheBoxWidthAndBreaksLongWords) {
    const auto wide = LayoutText("alpha beta gamma delta", {1000, 100}, Settings());
    EXPECT_EQ(wide.lineCount, 1);
    const auto narrow = LayoutText("alpha beta gamma delta", {120, 200}, Settings());
    EXPECT_GE(narrow.lineCount, 2);
    // Tests the right edge of each run, with half a unit of slack for rounding.
    for (const auto& run : narrow.runs) EXPECT_LE(run.position.x + run.width, 120.5f) << run.text;
    // There is no space to break at, so the word itself must be split to stay within 60.
    const auto word = LayoutText("Supercalifragilistic", {60, 300}, Settings());
    EXPECT_GE(word.lineCount, 3);
    auto unwrapped = Settings();
    // Without wrapping, the same text and box that gave several lines give one, which may run past
    // the box.
    unwrapped.wrap = false;
    EXPECT_EQ(LayoutText("alpha beta gamma delta", {120, 200}, unwrapped).lineCount, 1);
    // The empty line between the two breaks counts as a line.
    EXPECT_EQ(LayoutText("one\ntwo\n\nfour", {500, 500}, Settings()).lineCount, 4);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    struct Case {
        TextAnchor anchor;
        // A share of the space left over, measured from the top left. If the text were 80 by 24,
        // the centre in a 300 by 100 box would put it at (220 * 0.5, 76 * 0.5) = (110, 38).
        float fx, fy;  // where the free space goes: 0 before, 1 after
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},
                          {TextAnchor::MiddleCenter, 0.5f, 0.5f},
                          {TextAnchor::LowerRight, 1, 1}};
    for (const Case& k : cases) {
        auto s = Settings();
        s.alignment = k.anchor;
        const auto l = LayoutText("Xin chào", {300, 100}, s);
        // With a single run the run's place is also the text's place, which the two checks below
        // rely on.
        ASSERT_EQ(l.runs.size(), 1u);
        EXPECT_NEAR(l.runs[0].position.x, (300 - l.extent.x) * k.fx, 0.01f);
        EXPECT_NEAR(l.runs[0].position.y, (100 - l.extent.y) * k.fy, 0.01f);
    }
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    auto s = Settings();
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 60;
    const auto small = LayoutText("Hello there friend", {150, 40}, s);
    const auto large = LayoutText("Hello there friend", {600, 200}, s);
    EXPECT_LT(small.fontSize, large.fontSize);
    // The large box would take more, so the search stops at maxSize.
    EXPECT_EQ(large.fontSize, 60);
    EXPECT_LE(small.extent.y, 40.5f);
    auto bigger = s;
    // Equal limits leave one size to choose, a single step above the earlier answer. If that size
    // also fitted, the earlier answer was not the largest.
    bigger.minSize = bigger.maxSize = small.fontSize + 1;
    const auto over = LayoutText("Hello there friend", {150, 40}, bigger);
    // The larger size may fail in different ways: it can be too tall, wrap into more lines or be
    // too wide. One of them is enough.
    EXPECT_TRUE(over.extent.y > 40.5f || over.lineCount > small.lineCount || over.extent.x > 150);
}

TEST_F(TextLayoutTest, RunsKeepTagColoursAndSizes) {
    const auto l = LayoutText("a <color=#FF0000>b</color> <size=40>c</size>", {500, 100}, Settings());
    // The runs are "a ", "b", the space between the tags, and "c", so the large letter is at index
    // 3.
    ASSERT_EQ(l.runs.size(), 4u);
    EXPECT_EQ(l.runs[1].text, "b");
    EXPECT_EQ(l.runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(l.runs[3].size, 40);
    EXPECT_GT(l.runs[1].position.x, l.runs[0].position.x);
    // Runs of a line share its bottom.
    EXPECT_NEAR(l.runs[0].position.y + l.runs[0].height, l.runs[3].position.y + l.runs[3].height, 1.5f);
}

TEST_F(TextLayoutTest, NonLatinTextIsMeasured) {
    const Vec2 vi = engine::Fonts::Measure("ARIAL", 20, "Ưu đãi hôm nay");
    EXPECT_GT(vi.x, 50);
    // Empty text has no width, so callers need no special case for it.
    EXPECT_EQ(engine::Fonts::Measure("ARIAL", 20, "").x, 0);
}

TEST_F(TextLayoutTest, AFontRemappedAfterAShutdownIsMeasuredWithItsNewFace) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("h-fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Engine");
    // The resource root is shared by the whole process, so it is kept here and put back at the end
    // for later tests.
    const std::string previous = engine::Resources::Root();
    engine::Resources::SetRoot(dir.string());
    // Drops what was loaded under the old root before the first measurement under the new one.
    engine::Fonts::Shutdown();
    // No mapping exists yet, so this width comes from the face used for an unknown name.
    const float sans = engine::Fonts::Measure("Remapped", 20, "iiii").x;
    EXPECT_EQ(engine::Fonts::Measure("Remapped", 20, "iiii").x, sans);
    // The stream is a temporary: it is closed at the end of this statement, so the file is
    // complete before it is read.
    std::ofstream(dir / "Engine" / "Fonts.json") << R"({"Remapped": "DejaVuSansMono.ttf"})";
    // The name has been measured already. Shutdown must forget both the face and the mapping, or
    // the old width would come back.
    engine::Fonts::Shutdown();
    const float mono = engine::Fonts::Measure("Remapped", 20, "iiii").x;
    EXPECT_GT(mono, sans) << "a monospaced i is as wide as any letter";
    engine::Fonts::Shutdown();
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(dir);
}

// The faces of one file share its content, read once: each size measures alike whichever opened first
// and after the others opened; a file that cannot be read gives the default face.
TEST_F(TextLayoutTest, FacesOfOneFileMeasureAlikeWhicheverOpensFirst) {
    using engine::Fonts;
    // Begins with no face open, so size 12 is the first to read the file. After the second
    // Shutdown, size 48 goes first and the results must be identical.
    Fonts::Shutdown();
    const float small = Fonts::Measure("Bold", 12, "Hospital").x;
    const float smallLine = Fonts::LineHeight("Bold", 12);
    const float large = Fonts::Measure("Bold", 48, "Hospital").x;
    // Four times the size should be near four times the width; asking for more than three leaves
    // room for rounding.
    EXPECT_GT(large, small * 3);
    // Asked again now that the larger face is open, which must not disturb the smaller one.
    EXPECT_EQ(Fonts::LineHeight("Bold", 12), smallLine);
    Fonts::Shutdown();
    EXPECT_EQ(Fonts::Measure("Bold", 48, "Hospital").x, large);
    EXPECT_EQ(Fonts::Measure("Bold", 12, "Hospital").x, small);
    EXPECT_EQ(Fonts::LineHeight("Bold", 12), smallLine);

    const auto dir = std::filesystem::temp_directory_path() / ("h-fonts-gone-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Engine");
    std::ofstream(dir / "Engine" / "Fonts.json") << R"({"Gone": "NoSuchFace.ttf"})";
    const std::string previous = engine::Resources::Root();
    engine::Resources::SetRoot(dir.string());
    Fonts::Shutdown();
    EXPECT_EQ(Fonts::Measure("Gone", 20, "iiii").x, Fonts::Measure("ARIAL", 20, "iiii").x);
    // Shows that the comparison above can fail: a monospaced face gives this text another width.
    EXPECT_NE(Fonts::Measure("Gone", 20, "iiii").x, Fonts::Measure("Mono", 20, "iiii").x);
    Fonts::Shutdown();
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(dir);
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheBox) {
    auto s = Settings();
    s.truncate = true;
    const auto l = LayoutText("one\ntwo\nthree\nfour", {200, 50}, s);
    // Three lines at size 20 need at least 60 units and the box has 50, so the third and fourth
    // are dropped.
    EXPECT_EQ(l.lineCount, 2);
    EXPECT_EQ(LayoutText("", {200, 50}, s).runs.size(), 0u);
}

}  // namespace
