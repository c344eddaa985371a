// The figure draws every later slot's picture at its place on the pose picture, in slot order, as one
// picture: so hair, shoes and accessories show on the nurse wherever she stands.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteImages.h"
#include "tests/support/PngImage.h"

namespace {

using testsupport::Rgb;

// Checks how a skeleton's slots are flattened into one picture, by painting each part in a flat
// colour and reading single pixels back. SetUp writes the parts as 20 x 20 images under a
// temporary resource root, Drawn() builds a figure from the rig and returns the name of the
// texture it would draw, and Pixel() looks that name up among the loaded images. The resource root
// and the image cache are shared by the whole process, so they are switched and cleared together.
const Rgb kRed{220, 0, 0}, kBlue{0, 0, 220}, kGreen{0, 200, 0}, kYellow{230, 230, 0};

// Body 20 x 20; hair fills the top-left quarter, shoes the bottom-right one (their slot's place), the
// accessory the top-left corner again (after the hair), the badge has no place and the cap no picture.
constexpr const char* kRig = R"({"name": "Dress", "size": [1, 1], "bones": ["root"],
    "slots": [{"name": "body", "attachment": "body"}, {"name": "hair", "attachment": "hair"},
              {"name": "leg", "attachment": "leg", "rect": [0.5, 0.5, 0.5, 0.5]}, {"name": "accessory", "attachment": "accessory"},
              {"name": "badge", "attachment": "badge"}, {"name": "cap", "attachment": "cap"}],
    "skins": [{"name": "default", "attachments": {
        "body": {"body": {"sprite": "Fig/body"}},
        "hair": {"hair": {"sprite": "Fig/hair", "rect": [0, 0, 0.5, 0.5]}},
        "leg": {"leg": {"sprite": "Fig/leg"}},
        "accessory": {"accessory": {"sprite": "Fig/accessory", "rect": [0, 0, 0.25, 0.25]}},
        "badge": {"badge": {"sprite": "Fig/badge"}},
        "cap": {"cap": {"sprite": "Fig/cap", "rect": [0.5, 0, 0.5, 0.5]}}}}],
    "animations": {"Idle": {"duration": 1}, "lay_angry": {"duration": 1}}})";

class FigureSlots : public ::testing::Test {
protected:
    // The old root is saved before it is replaced, and the cache is cleared after the switch so
    // that no image loaded under the old root answers for a test name. The process id in the
    // folder name keeps test processes running side by side apart.
    void SetUp() override {
        engine::World::Reset();
        previous_ = engine::Resources::Root();
        root_ = std::filesystem::temp_directory_path() / ("figure-slots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Fig");
        engine::Resources::SetRoot(root_.string());
        engine::SpriteImages::ClearCache();
        // Only the body has a lying picture. The cap is left out although the rig names a sprite
        // for it, which gives the case of a slot with a place but no image.
        const std::pair<const char*, Rgb> art[] = {{"body/stand", kRed},         {"body/lie", kRed},
                                                   {"hair/stand", kBlue},        {"leg/stand", kGreen},
                                                   {"accessory/stand", kYellow}, {"badge/stand", kGreen}};
        for (const auto& [name, colour] : art) {
            std::filesystem::create_directories((root_ / "Fig" / name).parent_path());
            ASSERT_TRUE(testsupport::WritePng((root_ / "Fig" / name).string() + ".png", 20, 20,
                                              [c = colour](int, int) { return c; }));
        }
    }
    // The cache is cleared once the old root is back, so later tests cannot be handed a picture
    // from the folder removed here.
    void TearDown() override {
        engine::World::Reset();
        engine::Resources::SetRoot(previous_);
        engine::SpriteImages::ClearCache();
        std::filesystem::remove_all(root_);
    }
    // The picture the figure draws for an animation.
    static std::string Drawn(const char* animation) {
        auto* figure = engine::GameObject::Create("Figure")->AddComponent<engine::SkeletonAnimation>();
        figure->SetSkeletonData(engine::SkeletonDataCache::From(engine::Json::parse(kRig)));
        figure->SetAnimationName(animation);
        figure->Initialize(true);
        engine::DrawItem item;
        // A unit square is enough, as the tests look at which texture is chosen and not at where
        // it lands on screen.
        const engine::Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        engine::SkeletonFigure::Append(item, *figure->skeleton(), corners, engine::Color::White());
        // This is either a composed picture, whose name starts with "#figure|", or the plain
        // sprite name when nothing was laid over the body.
        return item.texture;
    }
    // A pixel of an image, from its top-left corner.
    static Rgb Pixel(const std::string& sprite, int x, int y) {
        const engine::SpriteImage* image = engine::SpriteImages::Find(sprite);
        // No real colour has negative parts, so a missing image fails the comparison instead of
        // passing for black.
        if (!image || !image->surface) return {-1, -1, -1};
        // Rows are pitch bytes apart, which may be more than width times 4, and a pixel takes 4
        // bytes with red, green and blue first. Pixel (8, 8) thus starts at 8 * pitch + 32.
        const auto* p = static_cast<const Uint8*>(image->surface->pixels) + y * image->surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    std::filesystem::path root_;
    std::string previous_;
};

TEST_F(FigureSlots, LaterSlotsSitAtTheirPlacesInSlotOrder) {
    const std::string drawn = Drawn("Idle");
    ASSERT_EQ(drawn.rfind("#figure|", 0), 0u) << drawn;
    struct Case {
        const char* where;
        int x, y;
        Rgb colour;
    };
    // On 20 pixels a share of 0.5 covers 0 to 9 or 10 to 19, and 0.25 covers 0 to 4. So (2, 2)
    // lies in both hair and accessory and the later slot wins, (8, 8) is in the hair alone, and
    // (15, 15) is in the shoes. At (2, 15) red also shows that the badge, which has no place, was
    // not spread over the body; (15, 2) is the cap's place.
    for (const Case& c : {Case{"the accessory over the hair", 2, 2, kYellow}, Case{"the hair", 8, 8, kBlue},
                          Case{"the shoes", 15, 15, kGreen}, Case{"the body where no part sits", 2, 15, kRed},
                          Case{"the body under a part without a picture", 15, 2, kRed}}) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(Pixel(drawn, c.x, c.y), c.colour);
    }
    // Drawn() makes a new figure on each call, so an equal name means the composed picture is
    // found again by its content and not by its figure.
    EXPECT_EQ(Drawn("Idle"), drawn) << "one picture per outfit and pose, kept";
}

// The plain sprite name, without the "#figure|" start, shows that nothing was composed, although
// the rig gives the same parts to both animations.
TEST_F(FigureSlots, ALyingPoseShowsTheFigureAlone) { EXPECT_EQ(Drawn("lay_angry"), "Fig/body/lie"); }

}  // namespace
