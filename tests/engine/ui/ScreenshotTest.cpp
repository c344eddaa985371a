// The headless backend draws a canvas into a PNG: colours where the button is, text inside its label.
#include <SDL.h>

#include <fstream>
#include <iterator>

#include "engine/render/SdlBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/ResourceDir.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/PngImage.h"

namespace {

using engine::Vec2;

using Rgba = testsupport::Rgb;
using Png = testsupport::PngImage;

// Renders a small UI scene through the SDL headless backend into PNG files, then checks the pixels
// or compares the raw bytes. The fixture prepares a 320 x 240 screen, a look for the button's
// sprite and a backend that the renderer reaches through a raw pointer. A test builds the scene
// first, may alter it, and then takes a shot, which steps one frame and hands back the path of the
// written file.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ScreenshotTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Must follow the base SetUp, which resets the screen to 800 x 600 and detaches the
        // backend. With this size the canvas centre falls on pixel (160, 120).
        engine::Screen::SetSize(320, 240);
        resources_.Write("Engine/SpriteLooks",
                         engine::Json::parse(
                             R"({"Looks": {"btn_test": {"color": "3366CC", "shape": "Box", "label": ""}}})"));
        backend_ = engine::SdlBackend::CreateHeadless(320, 240);
        ASSERT_NE(backend_, nullptr);
        engine::Renderer::SetBackend(backend_.get());
        engine::Renderer::SetClearColor({0, 0, 0, 1});
    }
    void TearDown() override {
        // The renderer holds only a raw pointer, so it is detached before the backend is
        // destroyed.
        engine::Renderer::SetBackend(nullptr);
        backend_.reset();
        UiTest::TearDown();
    }

    // A white panel with a button (left) and a black label (right).
    void BuildScene() {
        auto* canvas = MakeCanvas("C")->gameObject();
        auto* panel = MakeRect("Panel", canvas, {0, 0}, {300, 200});
        panel->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::White());
        auto* button = MakeButton("Button", panel->gameObject(), {-80, 0}, {100, 60}, nullptr);
        button->gameObject()->GetComponent<engine::Image>()->SetSprite("btn_test");
        auto* label = MakeRect("Label", panel->gameObject(), {70, 0}, {120, 40});
        auto* text = label->gameObject()->AddComponent<engine::Text>();
        text->SetText("Xin chào Ưu đãi");
        text->SetFontSize(16);
        text->SetColor(engine::Color::Black());
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
    }

    std::string Shot(const std::string& name) {
        const std::string path = (resources_.root() / name).string();
        // The request comes before the frame, because drawing that frame is what fulfils it.
        engine::Renderer::RequestScreenshot(path);
        Frame();
        EXPECT_TRUE(engine::Renderer::LastScreenshotOk());
        return path;
    }

    uitest::ResourceDir resources_{"shot"};
    std::unique_ptr<engine::SdlBackend> backend_;
};

TEST_F(ScreenshotTest, ButtonCentreHasItsColourAndTheLabelHasTextPixels) {
    BuildScene();
    Png png(Shot("frame.png"));
    ASSERT_TRUE(png.ok());
    ASSERT_EQ(png.width(), 320);
    // The button sits 80 left of the panel's centre, so its middle is pixel (80, 120). Its look
    // has an empty label, so no text covers that pixel.
    const Rgba centre = png.At(160 - 80, 120);
    EXPECT_EQ(centre.r, 0x33);
    EXPECT_EQ(centre.g, 0x66);
    EXPECT_EQ(centre.b, 0xCC);
    const Rgba outside = png.At(5, 5);  // beyond the panel: the clear colour
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);

    // Label rectangle: centre (230, 120), 120 x 40. Dark pixels only inside it, on the white panel.
    int inside = 0, outsideDark = 0;
    // The panel covers x 10..310 and y 20..220. The scan stays five pixels inside it, so the black
    // background is never counted as dark.
    for (int y = 25; y < 215; ++y)
        for (int x = 15; x < 305; ++x) {
            const Rgba p = png.At(x, y);
            // All three channels must be low, which keeps the button out: its blue is 0xCC, or
            // 204.
            const bool dark = p.r < 100 && p.g < 100 && p.b < 100;
            const bool inLabel = x >= 170 && x < 290 && y >= 100 && y < 140;
            if (dark && inLabel) ++inside;
            if (dark && !inLabel) ++outsideDark;
        }
    EXPECT_GT(inside, 60);
    EXPECT_EQ(outsideDark, 0);
}

TEST_F(ScreenshotTest, SameFrameGivesTheSameBytes) {
    BuildScene();
    const std::string a = ReadAll(Shot("a.png"));
    const std::string b = ReadAll(Shot("b.png"));
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

TEST_F(ScreenshotTest, CanvasGroupAlphaFadesWhatIsDrawn) {
    BuildScene();
    engine::GameObject* panel = engine::FindGameObject("Panel");
    panel->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    Png png(Shot("faded.png"));
    ASSERT_TRUE(png.ok());
    const Rgba centre = png.At(80, 120);  // half the button's blue over half the white over black
    // The panel leaves 255 / 2 over black and the button then covers half of that: 204 / 2 + 255 /
    // 4 = 102 + 63 = 165. The group sits on the panel, yet it fades the child button too.
    EXPECT_NEAR(centre.b, 0xCC / 2 + 255 / 4, 3);
}

}  // namespace
