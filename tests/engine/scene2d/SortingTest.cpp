// Sprites sort by layer, then by order in layer (negative orders included), and the headless backend's
// screenshot shows it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/scene2d/SceneFixture.h"
#include "tests/support/PngImage.h"

namespace engine {
namespace {

using testsupport::Rgb;
using Png = testsupport::PngImage;

// Adds three box looks to the fixture. They give no size, so each box is one unit wide before
// scaling.
class SortingTest : public SceneFixture {
protected:
    void SetUp() override {
        // Must come first: it makes root_, which WriteResource writes into.
        SceneFixture::SetUp();
        WriteResource("Engine/SpriteLooks", Json::parse(R"({"Looks": {
            "red_box": {"color": "FF0000", "shape": "Box", "label": ""},
            "blue_box": {"color": "0000FF", "shape": "Box", "label": ""},
            "green_box": {"color": "00FF00", "shape": "Box", "label": ""}}})"));
        // The fixture's reset ran before the file existed, so the looks are reset again to be read
        // from it.
        SpriteLooks::Reset();
    }
    // The box is centred on its position, so at scale 3 it reaches 1.5 units, or 48 pixels, to
    // each side.
    static SpriteRenderer* Big(const char* name, const char* sprite, Vec3 at, const char* layer, int order) {
        SpriteRenderer* r = Sprite(name, sprite, at, layer, order);
        r->transform().SetLocalScale({3, 3, 1});  // 3 units = 96 pixels with the fixture's camera
        return r;
    }
};

TEST_F(SortingTest, NegativeOrderDrawsUnderPositiveAndLaterLayersDrawOnTopInTheScreenshot) {
    // Set before the backend is created, so that SDL starts without a real display; the 1 replaces
    // a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = SdlBackend::CreateHeadless(320, 240);
    ASSERT_NE(backend, nullptr);
    // The renderer gets a plain pointer while the test keeps ownership, which is why the test
    // detaches it again before the backend is destroyed.
    Renderer::SetBackend(backend.get());
    Renderer::SetClearColor({0, 0, 0, 1});
    MainCamera();
    // Made in the order that would draw them wrongly if hierarchy order decided.
    Big("over", "red_box", {-1, 0, 0}, "Default", 5);
    // Red spans x -2.5 to 0.5 and blue -0.5 to 2.5, so they share the strip from -0.5 to 0.5
    // around the screen's centre.
    Big("under", "blue_box", {1, 0, 0}, "Default", -3);
    // Green spans x 1.5 to 4.5 and y 0.5 to 3.5, overlapping blue's corner. Its order of -100 is
    // the lowest of the three, so it can win there only by its layer.
    Big("popup", "green_box", {3, 2, 0}, "Popup", -100);
    const std::string path = (root_ / "sorting.png").string();
    // Asked for before the step, because the frame drawn in that step is the one saved.
    Renderer::RequestScreenshot(path);
    World::Step(1.f / 60);
    ASSERT_TRUE(Renderer::LastScreenshotOk());
    Png png(path);
    ASSERT_TRUE(png.ok());
    // Screen x = 160 + 32 * world x, y = 120 + 32 * world y.
    EXPECT_EQ(png.At(160, 120), (Rgb{255, 0, 0}));           // red and blue overlap: red (order 5) wins
    // Pixel 224 is world x 2: past red's edge at 0.5, inside blue's at 2.5, and at y 0 clear of
    // green.
    EXPECT_EQ(png.At(160 + 32 * 2, 120), (Rgb{0, 0, 255}));  // only blue
    EXPECT_EQ(png.At(160 - 32 * 2, 120), (Rgb{255, 0, 0}));  // only red
    EXPECT_EQ(png.At(160 + 32 * 2, 120 + 32 * 1), (Rgb{0, 255, 0}));  // the later layer covers blue
    // About (-4.8, -3.6) in the world, outside all three boxes, so the clear colour shows.
    EXPECT_EQ(png.At(5, 5), (Rgb{0, 0, 0}));
    Renderer::SetBackend(nullptr);
}

// Samples lie 24 pixels either side of an image's centre, a quarter of its 96 pixel width. That is
// the middle of each coloured half, well clear of the seam between them.
TEST_F(SortingTest, AnImageSpriteFlipsAndSortsAmongPlaceholders) {
    // Red left half, green right half.
    const auto file = root_ / "Sprites" / "halves.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(testsupport::WritePng(file.string(), 4, 2, [](int x, int) {
        return x < 2 ? Rgb{255, 0, 0} : Rgb{0, 255, 0};
    }));
    auto backend = SdlBackend::CreateHeadless(320, 240);
    ASSERT_NE(backend, nullptr);
    Renderer::SetBackend(backend.get());
    Renderer::SetClearColor({0, 0, 0, 1});
    MainCamera();
    // 4 x 2 pixels at 100 per unit, scaled 75 times: 3 x 1.5 units, 96 x 48 screen pixels.
    SpriteRenderer* plain = Sprite("plain", "Sprites/halves", {-2, 1, 0}, "Default", 0);
    // Same image and x as the plain one but at y -1, so the two don't overlap and differ only by
    // the flip.
    SpriteRenderer* flipped = Sprite("flipped", "Sprites/halves", {-2, -1, 0}, "Default", 0);
    for (SpriteRenderer* r : {plain, flipped}) r->transform().SetLocalScale({75, 75, 1});
    flipped->SetFlipX(true);
    // Blue spans x 0.5 to 3.5 and the image placed at x 1 spans -0.5 to 2.5, so they overlap from
    // 0.5 to 2.5.
    Big("cover", "blue_box", {2, 0, 0}, "Default", -1);  // under the image where they overlap
    SpriteRenderer* over = Sprite("over", "Sprites/halves", {1, 0, 0}, "Default", 1);
    over->transform().SetLocalScale({75, 75, 1});
    const std::string path = (root_ / "images.png").string();
    Renderer::RequestScreenshot(path);
    World::Step(1.f / 60);
    ASSERT_TRUE(Renderer::LastScreenshotOk());
    Png png(path);
    ASSERT_TRUE(png.ok());
    // Screen x = 160 + 32 * world x, y = 120 + 32 * world y.
    EXPECT_EQ(png.At(160 - 64 - 24, 120 + 32), (Rgb{255, 0, 0}));
    EXPECT_EQ(png.At(160 - 64 + 24, 120 + 32), (Rgb{0, 255, 0}));
    EXPECT_EQ(png.At(160 - 64 - 24, 120 - 32), (Rgb{0, 255, 0})) << "flipped: green on the left";
    EXPECT_EQ(png.At(160 - 64 + 24, 120 - 32), (Rgb{255, 0, 0}));
    // Pixel 216 is world x 1.75, in the image's green half and also inside the blue box.
    EXPECT_EQ(png.At(160 + 32 + 24, 120), (Rgb{0, 255, 0})) << "order 1 draws over the blue box";
    // World x 3 is past the image's edge at 2.5, so only the blue box is there.
    EXPECT_EQ(png.At(160 + 32 * 3, 120), (Rgb{0, 0, 255}));
    Renderer::SetBackend(nullptr);
}

TEST_F(SortingTest, KeysFollowLayerThenOrderThenHierarchy) {
    MainCamera();
    // A layer's place in this list becomes key.layer: Default 0, GamePlay 1, Popup 2.
    SortingLayers::SetOrder({"Default", "GamePlay", "Popup"});
    Sprite("a", "red_box", {}, "GamePlay", 10);
    Sprite("b", "red_box", {}, "Popup", -10);
    Sprite("c", "red_box", {}, "GamePlay", -10);
    Sprite("d", "red_box", {}, "GamePlay", 10);
    Sprite("e", "red_box", {}, "NoSuchLayer", 0);  // falls back to Default
    World::Step(1.f / 60);
    DrawList frame = Renderer::BuildFrame();
    std::vector<std::pair<int, int>> keys;
    for (const auto& item : frame.items()) keys.push_back({item.key.layer, item.key.order});
    // In drawing order these are e, c, the two of GamePlay order 10, then b, whose later layer
    // outweighs its low order.
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{0, 0}, {1, -10}, {1, 10}, {1, 10}, {2, -10}}));
}

// Each of the first three sprites is hidden for one reason: a disabled renderer, an inactive
// object, or a colour with zero alpha. Only the last can be drawn.
TEST_F(SortingTest, HiddenRenderersAndObjectsDrawNothingAndWithoutACameraTheWorldIsUnseen) {
    SpriteRenderer* off = Sprite("off", "red_box", {}, "Default", 0);
    off->SetEnabled(false);
    Sprite("inactive", "red_box", {}, "Default", 0)->gameObject()->SetActive(false);
    Sprite("clear", "red_box", {}, "Default", 0)->SetColor({1, 1, 1, 0});
    Sprite("seen", "red_box", {}, "Default", 0);
    EXPECT_EQ(Renderer::BuildFrame().items().size(), 0u);  // no camera yet
    // No step runs between the two frames, so the camera alone takes the count from 0 to 1.
    MainCamera();
    EXPECT_EQ(Renderer::BuildFrame().items().size(), 1u);
}

TEST_F(SortingTest, ASecondCameraDrawsAboveTheFirstAndInsideItsViewport) {
    MainCamera();
    GameObject* g = GameObject::Create("Mini");
    auto* mini = g->AddComponent<Camera>();
    // The rect is in fractions of the screen: half of 320 x 240 gives the clip {160, 120, 160,
    // 120} expected below.
    mini->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
    mini->SetDepth(1);
    Sprite("s", "red_box", {}, "Popup", 50);
    DrawList frame = Renderer::BuildFrame();
    ASSERT_EQ(frame.items().size(), 2u);
    EXPECT_FALSE(frame.items()[0].clip.has_value());
    ASSERT_TRUE(frame.items()[1].clip.has_value());
    EXPECT_EQ(*frame.items()[1].clip, (Rect{160, 120, 160, 120}));
    // Both items come from the same sprite, once per camera, so the higher layer key is due to the
    // second camera's depth.
    EXPECT_GT(frame.items()[1].key.layer, frame.items()[0].key.layer);
}

TEST_F(SortingTest, ARendererUnderAnOverlayCanvasSortsWithTheOverlays) {
    MainCamera();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* child = GameObject::Create("Spark", canvas);
    child->transform().SetLocalPosition({10, 20, 0});
    auto* r = child->AddComponent<SpriteRenderer>();
    r->SetSprite("red_box");
    r->SetSortingOrder(7);
    // Order 100 beats the child's 7, yet this sprite comes first in the frame: the queue is
    // compared before the order.
    Sprite("world", "red_box", {}, "Default", 100);
    World::Step(1.f / 60);
    DrawList frame = Renderer::BuildFrame();
    ASSERT_EQ(frame.items().size(), 2u);
    EXPECT_EQ(frame.items()[0].key.queue, DrawQueue::World);
    EXPECT_EQ(frame.items()[1].key.queue, DrawQueue::Overlay);
    EXPECT_EQ(frame.items()[1].key.order, 7);
}

}  // namespace
}  // namespace engine

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The sprites of order 2 and 4 enclose the canvas of order 3, so its image has to be the middle
// item, at index 1.
TEST_F(SortingTest, AWorldSpaceCanvasStaysWhereItIsAndSortsAmongTheSprites) {
    Camera* camera = MainCamera();
    GameObject* bubble = GameObject::Create("Bubble");
    bubble->SetActive(false);  // as a template builds it: members first, then activation
    bubble->transform().SetPosition({2, 1, 0});
    bubble->transform().SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = bubble->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetSortingLayerName("Default");
    canvas->SetSortingOrder(3);
    RectTransform::Ensure(bubble)->SetSizeDelta({100, 100});
    bubble->AddComponent<Image>()->SetSprite("red_box");
    bubble->SetActive(true);
    Sprite("below", "blue_box", {}, "Default", 2);
    Sprite("above", "blue_box", {}, "Default", 4);
    World::Step(1.f / 60);
    // The test never assigns a camera to the canvas; it ends up with the main one.
    EXPECT_EQ(canvas->worldCamera(), camera);
    EXPECT_EQ(bubble->transform().position(), (Vec3{2, 1, 0}));  // not fitted to the screen
    DrawList frame = Renderer::BuildFrame();
    ASSERT_EQ(frame.items().size(), 3u);
    EXPECT_EQ(frame.items()[1].key.queue, DrawQueue::World);
    EXPECT_EQ(frame.items()[1].key.order, 3);
    // 100 x 100 at scale 0.01 is one world unit: 32 pixels, centred on (2, 1).
    float x0 = 1e9f, x1 = -1e9f;
    // Vertices are already in screen pixels. The starting bounds lie far outside the screen, so
    // the first vertex replaces both.
    for (const auto& v : frame.items()[1].vertices)
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    // World x 2 is pixel 224, and half of 32 pixels to each side gives 208 to 240.
    EXPECT_NEAR(x0, 160 + 64 - 16, 0.5f);
    EXPECT_NEAR(x1, 160 + 64 + 16, 0.5f);
}

}  // namespace
}  // namespace engine
