// Sprites with a PNG under the resources draw their pixels in the headless screenshot, in every image
// mode, tinted by the image's colour; a name without a file still draws its placeholder.
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteImages.h"
#include "tests/engine/ui/ResourceDir.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/PngImage.h"

namespace {

using engine::Vec2;
using testsupport::Rgb;
using Png = testsupport::PngImage;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBack{0, 0, 0};

class SpriteImageTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Screen::SetSize(320, 240);
        // Quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
        Art("Sprites/Test/quarters", 4, 4, [](int x, int y) {
            if (y < 2) return x < 2 ? kRed : kGreen;
            return x < 2 ? kBlue : kWhite;
        });
        // A red frame two pixels wide around a green centre.
        Art("Sprites/Test/frame", 8, 8, [](int x, int y) {
            const bool border = x < 2 || y < 2 || x >= 6 || y >= 6;
            return border ? kRed : kGreen;
        });
        backend_ = engine::SdlBackend::CreateHeadless(320, 240);
        ASSERT_NE(backend_, nullptr);
        engine::Renderer::SetBackend(backend_.get());
        engine::Renderer::SetClearColor({0, 0, 0, 1});
        canvas_ = MakeCanvas("C")->gameObject();
    }
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        backend_.reset();
        UiTest::TearDown();
    }

    template <class F>
    void Art(const std::string& name, int w, int h, F colour) {
        const auto file = resources_.root() / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(testsupport::WritePng(file.string(), w, h, colour));
    }
    // An image centred on the screen at `centre` (from the screen's centre).
    engine::Image* Picture(const char* sprite, Vec2 centre, Vec2 size) {
        auto* image = MakeRect(sprite, canvas_, centre, size)->gameObject()->AddComponent<engine::Image>();
        image->SetSprite(engine::Sprite::Named(sprite));
        return image;
    }
    Png Shot() {
        const std::string path = (resources_.root() / "shot.png").string();
        engine::Renderer::RequestScreenshot(path);
        Frame();
        EXPECT_TRUE(engine::Renderer::LastScreenshotOk());
        return Png(path);
    }

    uitest::ResourceDir resources_{"sprite-image"};
    std::unique_ptr<engine::SdlBackend> backend_;
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(SpriteImageTest, ASpriteTakesItsImagesSizeAndDrawsItsPixelsTinted) {
    const engine::Sprite quarters = engine::Sprite::Named("Sprites/Test/quarters");
    EXPECT_TRUE(quarters.HasImage());
    EXPECT_EQ(quarters.size, (Vec2{4, 4}));
    Picture("Sprites/Test/quarters", {-60, 0}, {80, 80});  // screen x 60..140, y 80..160
    Picture("Sprites/Test/quarters", {60, 0}, {80, 80})->SetColor({1, 1, 1, 0.5f});
    const Png png = Shot();
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.At(80, 140), kRed);  // top-left quarter (y up on screen)
    EXPECT_EQ(png.At(120, 140), kGreen);
    EXPECT_EQ(png.At(80, 100), kBlue);
    EXPECT_EQ(png.At(120, 100), kWhite);
    // The quarters meet in the middle: the image is not skewed towards one side.
    EXPECT_EQ(png.At(97, 143), kRed);
    EXPECT_EQ(png.At(103, 143), kGreen);
    EXPECT_EQ(png.At(97, 117), kBlue);
    EXPECT_EQ(png.At(103, 117), kWhite);
    EXPECT_EQ(png.At(20, 120), kBack);
    // Half alpha over black.
    const Rgb faded = png.At(240, 100);
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_EQ(faded.r, faded.g);
}

TEST_F(SpriteImageTest, SlicedKeepsTheBordersAtTheirPixelSizeAndFilledShowsItsPart) {
    engine::Sprite frame = engine::Sprite::Named("Sprites/Test/frame");
    frame.borderLeft = frame.borderRight = frame.borderTop = frame.borderBottom = 2;
    auto* sliced = Picture("sliced", {-60, 40}, {120, 60});  // x 40..160, y 130..190
    sliced->SetSprite(frame);
    sliced->SetType(engine::ImageType::Sliced);
    auto* simple = Picture("simple", {-60, -50}, {120, 60});  // x 40..160, y 40..100: borders stretch 15x
    simple->SetSprite(frame);
    auto* filled = Picture("Sprites/Test/quarters", {90, 0}, {80, 80});  // x 210..290
    filled->SetType(engine::ImageType::Filled);
    filled->SetFillMethod(engine::FillMethod::Horizontal);
    filled->SetFillAmount(0.5f);
    const Png png = Shot();
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.At(41, 160), kRed);    // inside the two-pixel border
    EXPECT_EQ(png.At(45, 160), kGreen);  // just past it
    EXPECT_EQ(png.At(45, 70), kRed);     // the same place of the stretched image is still border
    EXPECT_EQ(png.At(100, 70), kGreen);
    EXPECT_EQ(png.At(230, 140), kRed);  // the filled half keeps its own pixels
    EXPECT_EQ(png.At(230, 100), kBlue);
    EXPECT_EQ(png.At(270, 140), kBack);  // the unfilled half draws nothing
}

TEST_F(SpriteImageTest, ANameWithoutAnImageDrawsItsPlaceholder) {
    const engine::Sprite missing = engine::Sprite::Named("Sprites/Test/not_drawn_yet");
    EXPECT_FALSE(missing.HasImage());
    Picture("Sprites/Test/not_drawn_yet", {0, 0}, {80, 80});
    const Png png = Shot();
    ASSERT_TRUE(png.ok());
    EXPECT_NE(png.At(160, 120), kBack);
    EXPECT_TRUE(engine::Renderer::LastFrame().items().front().texture.empty());
}

// Many images drawn side by side, a third with art and the rest without, each draw their own; so does
// each after its sprite is swapped for the other kind.
TEST_F(SpriteImageTest, EachImageDrawsItsOwnArtOrPlaceholderAsItsSpriteChanges) {
    const char* const kArt = "Sprites/Test/quarters";
    const char* const kNone = "Sprites/Test/not_drawn_yet";
    std::vector<engine::Image*> images;
    for (int i = 0; i < 300; ++i)
        images.push_back(Picture(i % 3 ? kNone : kArt, {static_cast<float>(i % 30) * 10 - 150, 0}, {8, 8}));
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped" : "as made");
        if (swapped)
            for (int i = 0; i < 300; ++i) images[i]->SetSprite(i % 3 ? kArt : kNone);
        Frame();
        const auto items = engine::Renderer::LastFrame().items();
        ASSERT_EQ(items.size(), images.size());
        for (int i = 0; i < 300; ++i) EXPECT_EQ(items[i].texture, (i % 3 != 0) == swapped ? kArt : "") << i;
    }
}

// A sprite's size comes from its file's header; the pixels are decoded only when it is first drawn,
// so an image swapped on disk after naming draws as the new file.
TEST_F(SpriteImageTest, ASpriteIsSizedFromItsHeaderAndDecodedWhenFirstDrawn) {
    Art("Sprites/Test/wide", 6, 3, [](int, int) { return kGreen; });
    const engine::Sprite wide = engine::Sprite::Named("Sprites/Test/wide");
    EXPECT_EQ(wide.size, (Vec2{6, 3}));
    Art("Sprites/Test/wide", 2, 2, [](int, int) { return kBlue; });
    Picture("Sprites/Test/wide", {0, 0}, {80, 80});
    const Png png = Shot();
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.At(160, 120), kBlue);
    const engine::SpriteImage* image = engine::SpriteImages::Find("Sprites/Test/wide");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 2);
}

TEST_F(SpriteImageTest, ABrokenImageKeepsItsHeaderSizeAndIsReportedWhenDrawn) {
    Art("Sprites/Test/broken", 5, 7, [](int, int) { return kRed; });
    const auto file = resources_.root() / "Sprites/Test/broken.png";
    std::filesystem::resize_file(file, 40);  // the header survives, the pixels do not
    EXPECT_EQ(engine::Sprite::Named("Sprites/Test/broken").size, (Vec2{5, 7}));
    engine::LogCapture log;
    EXPECT_EQ(engine::SpriteImages::Find("Sprites/Test/broken"), nullptr);
    EXPECT_TRUE(log.Contains("is not a readable image"));
}

// Asking whether a sprite has an image reads the header only: the image is decoded when first drawn.
TEST_F(SpriteImageTest, HasImageReadsTheHeaderAndDecodesNothing) {
    Art("Sprites/Test/icon", 6, 3, [](int, int) { return kGreen; });
    Art("Sprites/Test/cut", 5, 7, [](int, int) { return kRed; });
    std::filesystem::resize_file(resources_.root() / "Sprites/Test/cut.png", 40);
    std::ofstream(resources_.root() / "Sprites/Test/text.png") << "not an image at all, only words";
    struct Case {
        const char* name;
        bool has;
    };
    const Case cases[] = {
        {"Sprites/Test/icon", true},
        {"Sprites/Test/cut", true},
        {"Sprites/Test/text", false},
        {"Sprites/Test/missing", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Sprite::Named(c.name).HasImage(), c.has) << c.name;
    // Not decoded by the question: the file as it is when first drawn is the one decoded.
    Art("Sprites/Test/icon", 2, 2, [](int, int) { return kBlue; });
    const engine::SpriteImage* image = engine::SpriteImages::Find("Sprites/Test/icon");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 2);
}

}  // namespace

namespace {

// Half-transparent quads, straight and turned: each pixel centre under a quad is blended exactly once
// (the diagonal both triangles share is neither doubled nor left out), and the lit area is the quad's.
TEST_F(SpriteImageTest, TurnedQuadsBlendEachCoveredPixelOnce) {
    Art("Sprites/Test/white", 4, 4, [](int, int) { return kWhite; });
    struct Case {
        float degrees;
        Vec2 size;
    } cases[] = {{0, {61, 43}}, {30, {80, 50}}, {45, {60, 60}}, {97, {70, 33}}, {180, {40, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        while (canvas_->childCount() > 0) engine::Destroy(canvas_->GetChild(0));
        engine::Image* picture = Picture("Sprites/Test/white", {0, 0}, c.size);
        picture->SetColor({1, 1, 1, 0.5f});
        picture->gameObject()->transform().SetLocalEulerAngles({0, 0, c.degrees});
        const Png png = Shot();
        ASSERT_TRUE(png.ok());
        int lit = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) {
                const int r = png.At(x, y).r;
                if (r == 0) continue;
                ++lit;
                ASSERT_NEAR(r, 128, 1) << "pixel " << x << "," << y;
            }
        EXPECT_NEAR(lit, c.size.x * c.size.y, (c.size.x + c.size.y) * 1.5f);
    }
}

}  // namespace
