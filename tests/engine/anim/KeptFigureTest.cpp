// The world keeps a skeleton figure's geometry while its pose holds; whatever changes how the figure
// looks shows in the very next frame, as if it had been drawn afresh.
#include <gtest/gtest.h>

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
#include "tests/support/OnePixelPng.h"

namespace engine {
namespace {

// The body slot can wear "plain", which has no image, or "coat", whose pose images SetUp loads.
// "Night" has no attachments, so putting it on leaves the body to the default skin.
constexpr const char* kData = R"({"name": "Porter", "size": [2, 4],
    "slots": [{"name": "body", "attachment": "body"}],
    "skins": [{"name": "default", "attachments": {"body": {"body": {"sprite": "plain"}, "coat": {"sprite": "#kf"}}}},
              {"name": "Night", "attachments": {}}],
    "animations": {"Idle": {"duration": 1}, "Walk": {"duration": 0.8}, "Sit": {"duration": 1}}})";

// Same size, same plain body and an "Idle" of the same length as Porter's, so the figure's outline
// gives no hint that the data was swapped.
constexpr const char* kOtherData = R"({"name": "Cleaner", "size": [2, 4],
    "slots": [{"name": "body", "attachment": "body"}],
    "skins": [{"name": "default", "attachments": {"body": {"body": {"sprite": "plain"}}}}],
    "animations": {"Idle": {"duration": 1}}})";

// Porter's figure, taller and wider.
constexpr const char* kBigData = R"({"name": "Porter", "size": [3, 5],
    "slots": [{"name": "body", "attachment": "body"}],
    "skins": [{"name": "default", "attachments": {"body": {"body": {"sprite": "plain"}}}}],
    "animations": {"Idle": {"duration": 1}}})";

// Sets up one camera and one figure that stands under a parent object. The helpers reduce a drawn
// item to values that can be compared, so a frame from the renderer can be held against a drawing
// made on its own.
class KeptFigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // Images live outside the world, so World::Reset does not stand in for this.
        SpriteImages::ClearCache();
        Screen::SetSize(320, 240);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(3.75f);
        // Pose art for the coat: standing frames (still) and walking frames (they bob).
        for (const char* name : {"#kf/stand_1", "#kf/stand_2", "#kf/walk_1", "#kf/walk_2"})
            ASSERT_TRUE(SpriteImages::AddFromBytes(name, testsupport::kOnePixelPng));
        parent = GameObject::Create("room");
        // Off the origin, so the figure's place on screen depends on its parent from the start.
        parent->transform().SetPosition({0.5f, -1, 0});
        GameObject* g = GameObject::Create("porter", parent);
        // Inactive until the data and the animation name are set, so that enabling it starts
        // "Idle" on this data.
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

    // Position, colour and texture coordinates of the vertices in one flat list, in drawing order.
    static std::vector<float> Numbers(const DrawItem& item) {
        std::vector<float> out;
        for (const Vertex& v : item.vertices)
            out.insert(out.end(), {v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a,
                                   v.uv.x, v.uv.y});
        return out;
    }
    // The texture name comes first even when it is empty, so index 0 can be read without a check,
    // as the failure message below does.
    static std::vector<std::string> Words(const DrawItem& item) {
        std::vector<std::string> out{item.texture};
        if (item.text)
            for (const TextRun& run : item.text->runs) out.push_back(run.text);
        return out;
    }
    // No tolerance is allowed: a kept figure has to match a fresh drawing number for number. The
    // sorting key is not compared.
    static bool Same(const DrawItem& a, const DrawItem& b) {
        return Numbers(a) == Numbers(b) && Words(a) == Words(b) && a.indices == b.indices;
    }

public:
    // Public because the case functions reach these through a KeptFigureTest reference, which C++
    // does not allow for protected members, even from the test class derived from it.
    Camera* camera = nullptr;
    GameObject* parent = nullptr;
    SkeletonAnimation* figure = nullptr;
};

TEST_F(KeptFigureTest, APoseChangeAfterAKeptFrameShowsInTheNextFrame) {
    // One row of the table: the setup gives the pose that is drawn and kept, and the change is
    // what the next frame has to show.
    struct Case {
        const char* what;
        std::function<void(KeptFigureTest&)> setup;  // the pose the kept frames show
        std::function<void(KeptFigureTest&)> change;
    };
    auto wear = [](const char* attachment) {
        return [attachment](KeptFigureTest& t) {
            // ASSERT_TRUE leaves only this lambda. The test itself goes on, and the failure stays
            // recorded.
            ASSERT_TRUE(t.figure->skeleton()->SetAttachment("body", attachment));
        };
    };
    auto play = [](const char* animation) {
        return [animation](KeptFigureTest& t) {
            t.figure->state()->SetAnimation(0, animation, true);
            // Applies the new animation at once, so the change can be seen without a world step,
            // which would also move the time on.
            t.figure->UpdatePose();
        };
    };
    auto nothing = [](KeptFigureTest&) {};
    const std::vector<Case> cases = {
        {"animation", nothing, play("Sit")},
        {"skin", nothing, [](KeptFigureTest& t) { ASSERT_TRUE(t.figure->skeleton()->SetSkin("Night")); }},
        {"attachment", nothing, wear("coat")},
        {"colour", nothing,
         [](KeptFigureTest& t) {
             // Only the alpha changes, so the vertices keep their places and the colour alone has
             // to show it.
             t.figure->skeleton()->SetColor({1, 1, 1, 0.5f});
         }},
        {"other data", nothing,
         [](KeptFigureTest& t) {
             t.figure->SetSkeletonData(SkeletonDataCache::From(Json::parse(kOtherData)));
             // Forces the figure to start again on the new data even though it was already
             // initialised.
             t.figure->Initialize(true);
         }},
        {"bigger data", nothing,
         [](KeptFigureTest& t) {
             // The name is "Porter" here too, so a check by the data's name would miss the swap;
             // only the size tells them apart.
             t.figure->SetSkeletonData(SkeletonDataCache::From(Json::parse(kBigData)));
             t.figure->Initialize(true);
         }},
        {"parent moved", nothing,
         [](KeptFigureTest& t) {
             // The figure's own local position stays as it was; only its place in the world
             // changes.
             t.parent->transform().SetLocalPosition({-1, 0.25f, 0});
         }},
        {"own turn", nothing,
         [](KeptFigureTest& t) {
             t.figure->transform().SetLocalEulerAngles({0, 0, 20});
         }},
        {"camera moved", nothing,
         [](KeptFigureTest& t) {
             t.camera->transform().SetPosition({1, 1, -10});
         }},
        {"camera zoomed", nothing, [](KeptFigureTest& t) { t.camera->SetOrthographicSize(2); }},
        // Still frames alternate on the track's time; a walk also bobs with it.
        {"next still frame", wear("coat"), [](KeptFigureTest& t) { World::Step(0.25f); }},
        {"walk goes on",
         [&](KeptFigureTest& t) {
             // The coat goes on first because only it has walking frames to show.
             wear("coat")(t);
             play("Walk")(t);
         },
         [](KeptFigureTest& t) { World::Step(0.05f); }},
        // The walk's next bob is drawn where the figure stands now.
        {"walk goes on after a move",
         [&](KeptFigureTest& t) {
             wear("coat")(t);
             play("Walk")(t);
         },
         [](KeptFigureTest& t) {
             t.parent->transform().SetLocalPosition({-1, 0.25f, 0});
             // Draws the figure at its new place before time moves on, so the step below changes
             // the pose of a figure that was already moved.
             Renderer::BuildFrame();
             World::Step(0.05f);
         }},
        {"art gone", wear("coat"), [](KeptFigureTest&) { SpriteImages::ClearCache(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework calls SetUp once for the whole test, so each row is given a new world and
        // new images by hand.
        TearDown();
        SetUp();
        c.setup(*this);
        World::Step(1.f / 60);
        for (int i = 0; i < 2; ++i) Renderer::BuildFrame();  // kept from here on
        // Drawn apart from the renderer's frame, so it serves as a reference that owes nothing to
        // what was kept.
        const DrawItem before = Fresh();
        c.change(*this);
        // Taken after the change but before the frame is built, at the same world time, so both
        // show the same moment of the animation.
        const DrawItem after = Fresh();
        const DrawList frame = Renderer::BuildFrame();
        ASSERT_EQ(frame.items().size(), 1u);
        EXPECT_TRUE(Same(frame.items()[0], after)) << "shown: " << Words(frame.items()[0])[0];
        // Guards the table itself: if a change made no visible difference, the comparison above
        // would pass even with an outdated figure.
        EXPECT_FALSE(Same(before, after)) << "the change changes nothing";
    }
}

}  // namespace
}  // namespace engine
