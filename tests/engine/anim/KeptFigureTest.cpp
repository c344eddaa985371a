// The world keeps a skeleton figure's geometry while its pose holds; whatever changes how the figure
// looks shows in the very next frame, as if it had been drawn afresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteImages.h"
#include "engine/scene2d/Camera.h"
#include "tests/support/DrawAlone.h"

namespace engine {
namespace {

// A 1 x 1 grey PNG.
const std::vector<std::uint8_t> kPixel{
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00,
    0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xe0, 0xe4, 0xe4, 0x04, 0x00, 0x00, 0x3a, 0x00, 0x1c, 0xed,
    0x08, 0x9b, 0x8e, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

constexpr const char* kData = R"({"name": "Porter", "size": [2, 4],
    "slots": [{"name": "body", "attachment": "body"}],
    "skins": [{"name": "default", "attachments": {"body": {"body": {"sprite": "plain"}, "coat": {"sprite": "#kf"}}}},
              {"name": "Night", "attachments": {}}],
    "animations": {"Idle": {"duration": 1}, "Walk": {"duration": 0.8}, "Sit": {"duration": 1}}})";

constexpr const char* kOtherData = R"({"name": "Cleaner", "size": [2, 4],
    "slots": [{"name": "body", "attachment": "body"}],
    "skins": [{"name": "default", "attachments": {"body": {"body": {"sprite": "plain"}}}}],
    "animations": {"Idle": {"duration": 1}}})";

class KeptFigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        SpriteImages::ClearCache();
        Screen::SetSize(320, 240);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(3.75f);
        // Pose art for the coat: standing frames (still) and walking frames (they bob).
        for (const char* name : {"#kf/stand_1", "#kf/stand_2", "#kf/walk_1", "#kf/walk_2"})
            ASSERT_TRUE(SpriteImages::AddFromBytes(name, kPixel));
        parent = GameObject::Create("room");
        parent->transform().SetPosition({0.5f, -1, 0});
        GameObject* g = GameObject::Create("porter", parent);
        g->SetActive(false);
        figure = g->AddComponent<SkeletonAnimation>();
        figure->SetSkeletonData(SkeletonDataCache::From(Json::parse(kData)));
        figure->SetAnimationName("Idle");
        g->SetActive(true);
    }
    void TearDown() override {
        World::Reset();
        SpriteImages::ClearCache();
    }

    // What the figure draws through the camera when nothing is kept.
    DrawItem Fresh() const { return testsupport::DrawAlone(*figure, *camera); }

    static std::vector<float> Numbers(const DrawItem& item) {
        std::vector<float> out;
        for (const Vertex& v : item.vertices)
            out.insert(out.end(), {v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a, v.uv.x, v.uv.y});
        return out;
    }
    static std::vector<std::string> Words(const DrawItem& item) {
        std::vector<std::string> out{item.texture};
        if (item.text)
            for (const TextRun& run : item.text->runs) out.push_back(run.text);
        return out;
    }
    static bool Same(const DrawItem& a, const DrawItem& b) {
        return Numbers(a) == Numbers(b) && Words(a) == Words(b) && a.indices == b.indices;
    }

public:
    Camera* camera = nullptr;
    GameObject* parent = nullptr;
    SkeletonAnimation* figure = nullptr;
};

TEST_F(KeptFigureTest, APoseChangeAfterAKeptFrameShowsInTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(KeptFigureTest&)> setup;   // the pose the kept frames show
        std::function<void(KeptFigureTest&)> change;
    };
    auto wear = [](const char* attachment) {
        return [attachment](KeptFigureTest& t) { ASSERT_TRUE(t.figure->skeleton()->SetAttachment("body", attachment)); };
    };
    auto play = [](const char* animation) {
        return [animation](KeptFigureTest& t) {
            t.figure->state()->SetAnimation(0, animation, true);
            t.figure->UpdatePose();
        };
    };
    auto nothing = [](KeptFigureTest&) {};
    const std::vector<Case> cases = {
        {"animation", nothing, play("Sit")},
        {"skin", nothing, [](KeptFigureTest& t) { ASSERT_TRUE(t.figure->skeleton()->SetSkin("Night")); }},
        {"attachment", nothing, wear("coat")},
        {"colour", nothing, [](KeptFigureTest& t) { t.figure->skeleton()->SetColor({1, 1, 1, 0.5f}); }},
        {"other data", nothing,
         [](KeptFigureTest& t) {
             t.figure->SetSkeletonData(SkeletonDataCache::From(Json::parse(kOtherData)));
             t.figure->Initialize(true);
         }},
        {"parent moved", nothing, [](KeptFigureTest& t) { t.parent->transform().SetLocalPosition({-1, 0.25f, 0}); }},
        {"own turn", nothing, [](KeptFigureTest& t) { t.figure->transform().SetLocalEulerAngles({0, 0, 20}); }},
        {"camera moved", nothing, [](KeptFigureTest& t) { t.camera->transform().SetPosition({1, 1, -10}); }},
        {"camera zoomed", nothing, [](KeptFigureTest& t) { t.camera->SetOrthographicSize(2); }},
        // Still frames alternate on the track's time; a walk also bobs with it.
        {"next still frame", wear("coat"), [](KeptFigureTest& t) { World::Step(0.25f); }},
        {"walk goes on", [&](KeptFigureTest& t) {
             wear("coat")(t);
             play("Walk")(t);
         },
         [](KeptFigureTest& t) { World::Step(0.05f); }},
        {"art gone", wear("coat"), [](KeptFigureTest&) { SpriteImages::ClearCache(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.setup(*this);
        World::Step(1.f / 60);
        for (int i = 0; i < 2; ++i) Renderer::BuildFrame();   // kept from here on
        const DrawItem before = Fresh();
        c.change(*this);
        const DrawItem after = Fresh();
        const DrawList frame = Renderer::BuildFrame();
        ASSERT_EQ(frame.items().size(), 1u);
        EXPECT_TRUE(Same(frame.items()[0], after)) << "shown: " << Words(frame.items()[0])[0];
        EXPECT_FALSE(Same(before, after)) << "the change changes nothing";
    }
}

}  // namespace
}  // namespace engine
