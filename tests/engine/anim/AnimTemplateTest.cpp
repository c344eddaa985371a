// Clips and skeletons authored in templates, and what they look like in a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteImages.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "tests/support/OnePixelPng.h"

namespace engine {
namespace {

// Resetting the world before and after each test keeps one test's objects out of the next one's
// frames. The fixed 320 x 240 screen is what the pixel numbers further down are worked out from.
class AnimTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::SetSize(320, 240);
    }
    void TearDown() override { World::Reset(); }
    // A refused template is recorded as a test failure and gives null, so callers assert the
    // pointer before they use it.
    static GameObject* Build(const char* json) {
        auto t = Templates::FromJson(Json::parse(json));
        EXPECT_TRUE(t);
        return t ? t->Instantiate() : nullptr;
    }
};

// "Open" gives no length, so it runs to its last key, the colour key at 1 s. "Close" has no tracks
// to take a length from and states its own.
constexpr const char* kDoor = R"({
  "name": "Door",
  "components": [
    {"type": "SpriteRenderer", "sprite": "door_closed", "sortingOrder": 2},
    {"type": "ClipAnimation", "clip": "Open", "clips": [
      {"name": "Open", "tracks": [
        {"path": "", "property": "sprite", "keys": [[0, "door_closed"], [0.5, "door_open"]]},
        {"path": "", "property": "color", "keys": [[0, [1, 1, 1, 1]], [1, [1, 0, 0, 0.5]]]}]},
      {"name": "Close", "length": 2}]}
  ]
})";

TEST_F(AnimTemplateTest, AClipFromATemplatePlaysOnEnableAndDrivesTheSpriteRenderer) {
    GameObject* door = Build(kDoor);
    ASSERT_TRUE(door);
    auto* anim = door->GetComponent<ClipAnimation>();
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->clipCount(), 2);
    EXPECT_FLOAT_EQ(anim->GetClipLength("Close"), 2.f);
    EXPECT_TRUE(anim->IsPlaying("Open"));
    // Ten steps of 0.125 s make 1.25 s: past the sprite key at 0.5 and the last colour key at 1,
    // so both tracks have settled on their final values.
    for (int i = 0; i < 10; ++i) World::Step(0.125f);
    auto* sprite = door->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sprite().name, "door_open");
    EXPECT_EQ(sprite->color(), (Color{1, 0, 0, 0.5f}));
}

// The figure starts in "Walk" and wears "Fancy", whose head attachment names the sprite "hat". The
// slot's setup attachment has to be "head" for that lookup to succeed.
constexpr const char* kNurse = R"({
  "name": "Nurse",
  "components": [
    {"type": "SkeletonAnimation", "initialSkin": "Fancy", "animationName": "Walk", "sortingLayerName": "GamePlay",
     "sortingOrder": -2, "clock": "Real",
     "skeletonData": {"name": "NurseFigure", "size": [2, 4],
       "slots": [{"name": "head", "attachment": "head"}],
       "skins": [{"name": "Fancy", "attachments": {"head": {"head": {"sprite": "hat"}}}}],
       "animations": {"Walk": {"duration": 0.8}, "Idle": {"duration": 1}}}}
  ]
})";

TEST_F(AnimTemplateTest, ASkeletonFromATemplateShowsItsAnimationAndSkinOnItsFigure) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // An orthographic size of 3.75 is half the view height, so 7.5 units fill 240 pixels: 32
    // pixels per unit.
    cam->AddComponent<Camera>()->SetOrthographicSize(3.75f);
    GameObject* nurse = Build(kNurse);
    ASSERT_TRUE(nurse);
    auto* figure = nurse->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(figure && figure->valid());
    EXPECT_EQ(figure->clock(), Clock::Real);
    EXPECT_EQ(figure->skeleton()->skinName(), "Fancy");
    EXPECT_EQ(figure->skeleton()->CurrentAttachment(0)->sprite, "hat");

    // No image named "hat" is loaded, so the figure is drawn with text: the animation's name in
    // the first run and the skin's in the second.
    DrawList frame = Renderer::BuildFrame();
    ASSERT_EQ(frame.items().size(), 1u);
    const DrawItem& item = frame.items()[0];
    EXPECT_EQ(item.key.order, -2);
    ASSERT_TRUE(item.text.has_value());
    ASSERT_EQ(item.text->runs.size(), 2u);
    EXPECT_EQ(item.text->runs[0].text, "Walk");
    EXPECT_EQ(item.text->runs[1].text, "Fancy");
    // It stands on its object: 2 x 4 units at 32 pixels per unit, feet at the screen centre.
    float top = 0, bottom = 1e9f;
    // Screen y grows upwards here, so the lowest vertex is the feet at 240 / 2 = 120 and the
    // highest lies 4 x 32 = 128 above it.
    for (const auto& v : item.vertices)
        top = std::max(top, v.position.y), bottom = std::min(bottom, v.position.y);
    EXPECT_NEAR(bottom, 120, 0.5f);
    EXPECT_NEAR(top, 120 + 128, 0.5f);

    figure->state()->SetAnimation(0, "Idle", true);
    // Brings the new animation into the figure without stepping the world, so the next frame can
    // be checked at once.
    figure->UpdatePose();
    EXPECT_EQ(Renderer::BuildFrame().items()[0].text->runs[0].text, "Idle");
}

TEST_F(AnimTemplateTest, AFigureTakesUpArtThatArrivesOrGoesAfterItWasDrawn) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetOrthographicSize(3.75f);
    std::string nurse = kNurse;
    // The 5 counts the three letters and both quotes. The edit is made on a string copy because
    // kNurse is constant.
    nurse.replace(nurse.find("\"hat\""), 5, "\"#cap\"");
    ASSERT_TRUE(Build(nurse.c_str()));
    // The "?" marks a frame without exactly one item, which keeps it apart from the empty texture
    // name of a placeholder.
    auto texture = [] {
        DrawList frame = Renderer::BuildFrame();
        return frame.items().size() == 1 ? frame.items()[0].texture : std::string("?");
    };
    EXPECT_EQ(texture(), "");  // the placeholder figure
    EXPECT_EQ(texture(), "");
    // The image name is the attachment's sprite, "#cap", followed by the first frame of the "Walk"
    // pose.
    ASSERT_TRUE(SpriteImages::AddFromBytes("#cap/walk_1", testsupport::kOnePixelPng));
    EXPECT_EQ(texture(), "#cap/walk_1");
    SpriteImages::ClearCache();
    EXPECT_EQ(texture(), "");
}

TEST_F(AnimTemplateTest, ASkeletonGraphicDrawsWithItsCanvas) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>()->SetSortingOrder(9);
    GameObject* model = GameObject::Create("Model", canvas);
    // Added while inactive, so that the data and the animation name are in place when the graphic
    // is first enabled.
    model->SetActive(false);
    auto* graphic = model->AddComponent<SkeletonGraphic>();
    graphic->SetSkeletonData(
        SkeletonDataCache::From(Json::parse(R"({"name": "Box", "animations": {"Open": 1}})")));
    graphic->SetAnimationName("Open");
    model->SetActive(true);
    World::Step(0.1f);
    DrawList frame = Renderer::BuildFrame();
    bool found = false;
    // The item is looked up by its text, so the test depends on neither the number nor the order
    // of items in the frame.
    for (const auto& item : frame.items())
        if (item.text && !item.text->runs.empty() && item.text->runs[0].text == "Open") {
            found = true;
            EXPECT_EQ(item.key.queue, DrawQueue::Overlay);
            // The 9 was set on the parent canvas; the graphic itself was given no order.
            EXPECT_EQ(item.key.order, 9);
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace engine
