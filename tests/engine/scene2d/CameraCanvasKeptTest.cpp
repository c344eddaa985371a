// A canvas seen through a camera keeps its fit to the screen between frames: it must follow every
// change that moves it, and equal a fresh fit.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/scene2d/SceneFixture.h"

namespace engine {
namespace {

// holder > camera; a canvas fitted through the camera; a second camera elsewhere.
struct Scene {
    GameObject* holder;
    Camera *camera, *other;
    Canvas* canvas;
};

class CameraCanvasKeptTest : public SceneFixture {
protected:
    // The canvas under test and the fresh one are both made here, so a difference between them can
    // come from the kept fit but not from the setup.
    static Canvas* CameraCanvas(const char* name, Camera* camera) {
        auto* c = GameObject::Create(name)->AddComponent<Canvas>();
        c->SetRenderMode(RenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(camera);
        return c;
    }

    static Scene Make() {
        Scene s;
        s.holder = GameObject::Create("holder");
        s.holder->transform().SetPosition({1, 1, 0});
        s.camera = MainCamera();
        // The flag keeps the camera where it stands in the world although the holder is at (1, 1).
        // Later moves of the holder then carry it along.
        s.camera->gameObject()->SetParent(s.holder, true);
        s.other = GameObject::Create("other")->AddComponent<Camera>();
        // Differs from the first camera in both place and zoom, so a canvas handed over to it must
        // change its position and its scale.
        s.other->transform().SetPosition({40, -20, -10});
        s.other->SetOrthographicSize(2);
        s.canvas = CameraCanvas("canvas", s.camera);
        return s;
    }

    // Where the canvas stands in the world and how big it is.
    static std::vector<float> Fit(const Canvas& c) {
        const Transform& t = c.gameObject()->transform();
        const Vec3 at = t.position(), scale = t.lossyScale();
        const Vec2 size = RectTransform::Of(c.gameObject())->size();
        return {at.x, at.y, at.z, scale.x, scale.y, size.x, size.y};
    }

    static void Frame() { World::Step(1.f / 60.f); }
};

struct Change {
    const char* what;
    std::function<void(Scene&)> change;
    // Rows that leave this out expect a move. The false rows guard the other direction, such as a
    // camera moved away and back or a camera the canvas does not use.
    bool moves = true;  // whether the canvas stands elsewhere after it
};

TEST_F(CameraCanvasKeptTest, TheFitFollowsEveryChangeOfItsCameraAndEqualsAFreshOne) {
    const std::vector<Change> cases = {
        {"nothing", [](Scene&) {}, false},
        {"the camera moved",
         [](Scene& s) {
             s.camera->transform().SetPosition({3, -1, -10});
         }},
        {"the camera's holder moved",
         [](Scene& s) {
             s.holder->transform().SetPosition({-2, 2, 0});
         }},
        {"the camera taken out of its holder, staying put",
         [](Scene& s) { s.camera->gameObject()->SetParent(nullptr, true); }, false},
        {"the camera taken out of its holder", [](Scene& s) { s.camera->gameObject()->SetParent(nullptr); }},
        {"zoomed", [](Scene& s) { s.camera->SetOrthographicSize(2); }},
        {"the viewport changed",
         [](Scene& s) {
             s.camera->SetRect({0.5f, 0, 0.5f, 1});
         }},
        {"the screen resized", [](Scene&) { Screen::SetSize(640, 240); }},
        {"another camera moved",
         [](Scene& s) {
             s.other->transform().SetPosition({9, 9, -10});
         },
         false},
        {"the canvas given the other camera", [](Scene& s) { s.canvas->SetWorldCamera(s.other); }},
        {"the camera moved away and back",
         [](Scene& s) {
             // Two writes with no net change: the fit may be computed again, but it must come out
             // the same.
             const Vec3 at = s.camera->transform().position();
             s.camera->transform().SetPosition({7, 7, -10});
             s.camera->transform().SetPosition(at);
         },
         false},
        {"the camera replaced by a new one elsewhere",
         [](Scene& s) {
             GameObject* g = GameObject::Create("new");
             g->transform().SetPosition({-5, 3, -10});
             auto* camera = g->AddComponent<Camera>();
             // The canvas is given its new camera before the old one is destroyed, so it does not
             // depend on a destroyed object in between.
             s.canvas->SetWorldCamera(camera);
             Destroy(s.camera->gameObject());
         }},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may leave behind another screen size or extra objects, so world and screen are
        // both set up again before the scene is made.
        World::Reset();
        Screen::SetSize(320, 240);
        Scene s = Make();
        Frame();
        // The second frame runs with nothing changed, so the fit recorded below is one that has
        // been kept across a frame.
        Frame();
        const std::vector<float> before = Fit(*s.canvas);
        c.change(s);
        Frame();
        const std::vector<float> kept = Fit(*s.canvas);
        // A canvas made now through the same camera is fitted from scratch.
        Canvas* fresh = CameraCanvas("fresh", static_cast<Camera*>(s.canvas->worldCamera()));
        // Called directly because no frame runs between making this canvas and comparing it.
        fresh->FitToScreen();
        EXPECT_EQ(kept, Fit(*fresh));
        // Equality with the fresh canvas does not show whether the change had an effect; this
        // does, so a row whose change did nothing by mistake fails here.
        EXPECT_EQ(kept != before, c.moves);
    }
}

}  // namespace
}  // namespace engine
