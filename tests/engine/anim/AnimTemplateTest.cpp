// Clips and skeletons authored in templates, and what they look like in a frame.
#include <gtest/gtest.h>

#include <cstdint>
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

namespace engine {
namespace {

class AnimTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::SetSize(320, 240);
    }
    void TearDown() override { World::Reset(); }
    static GameObject* Build(const char* json) {
        auto t = Templates::FromJson(Json::parse(json));
        EXPECT_TRUE(t);
        return t ? t->Instantiate() : nullptr;
    }
};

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
    for (int i = 0; i < 10; ++i) World::Step(0.125f);
    auto* sprite = door->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sprite().name, "door_open");
    EXPECT_EQ(sprite->color(), (Color{1, 0, 0, 0.5f}));
}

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
    cam->AddComponent<Camera>()->SetOrthographicSize(3.75f);
    GameObject* nurse = Build(kNurse);
    ASSERT_TRUE(nurse);
    auto* figure = nurse->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(figure && figure->valid());
    EXPECT_EQ(figure->clock(), Clock::Real);
    EXPECT_EQ(figure->skeleton()->skinName(), "Fancy");
    EXPECT_EQ(figure->skeleton()->CurrentAttachment(0)->sprite, "hat");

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
    for (const auto& v : item.vertices) top = std::max(top, v.position.y), bottom = std::min(bottom, v.position.y);
    EXPECT_NEAR(bottom, 120, 0.5f);
    EXPECT_NEAR(top, 120 + 128, 0.5f);

    figure->state()->SetAnimation(0, "Idle", true);
    figure->UpdatePose();
    EXPECT_EQ(Renderer::BuildFrame().items()[0].text->runs[0].text, "Idle");
}

TEST_F(AnimTemplateTest, AFigureTakesUpArtThatArrivesOrGoesAfterItWasDrawn) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetOrthographicSize(3.75f);
    std::string nurse = kNurse;
    nurse.replace(nurse.find("\"hat\""), 5, "\"#cap\"");
    ASSERT_TRUE(Build(nurse.c_str()));
    auto texture = [] {
        DrawList frame = Renderer::BuildFrame();
        return frame.items().size() == 1 ? frame.items()[0].texture : std::string("?");
    };
    EXPECT_EQ(texture(), "");   // the placeholder figure
    EXPECT_EQ(texture(), "");
    // A 1 x 1 grey PNG.
    const std::vector<std::uint8_t> bytes{
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00,
        0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xe0, 0xe4, 0xe4, 0x04, 0x00, 0x00, 0x3a, 0x00, 0x1c, 0xed,
        0x08, 0x9b, 0x8e, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    ASSERT_TRUE(SpriteImages::AddFromBytes("#cap/walk_1", bytes));
    EXPECT_EQ(texture(), "#cap/walk_1");
    SpriteImages::ClearCache();
    EXPECT_EQ(texture(), "");
}

TEST_F(AnimTemplateTest, ASkeletonGraphicDrawsWithItsCanvas) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>()->SetSortingOrder(9);
    GameObject* model = GameObject::Create("Model", canvas);
    model->SetActive(false);
    auto* graphic = model->AddComponent<SkeletonGraphic>();
    graphic->SetSkeletonData(SkeletonDataCache::From(Json::parse(R"({"name": "Box", "animations": {"Open": 1}})")));
    graphic->SetAnimationName("Open");
    model->SetActive(true);
    World::Step(0.1f);
    DrawList frame = Renderer::BuildFrame();
    bool found = false;
    for (const auto& item : frame.items())
        if (item.text && !item.text->runs.empty() && item.text->runs[0].text == "Open") {
            found = true;
            EXPECT_EQ(item.key.queue, DrawQueue::Overlay);
            EXPECT_EQ(item.key.order, 9);
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace engine
