// The world plugs into physics: taps reach colliders through the main camera, and colliders fitted to
// a sprite take its placeholder's outline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/scene2d/SceneFixture.h"

namespace engine {
namespace {

// Records the pointer callbacks in the order they arrive, so one comparison checks both which were
// called and their sequence.
class Tap : public ComponentOf<Tap>, public PointerListener2D {
public:
    std::vector<std::string> heard;
    void OnMouseDown() override { heard.push_back("Down"); }
    void OnMouseDrag() override { heard.push_back("Drag"); }
    void OnMouseUpAsButton() override { heard.push_back("Click"); }
};

using WorldGlueTest = SceneFixture;

TEST_F(WorldGlueTest, APressOnScreenReachesTheColliderUnderItThroughTheMainCamera) {
    Camera* camera = MainCamera();
    // Moved off the origin so that the press finds the bed only if the camera's position is taken
    // into account: world (11, 1) is one unit from its centre in x and y.
    camera->transform().SetPosition({10, 0, -10});
    GameObject* bed = GameObject::Create("bed");
    bed->transform().SetPosition({11, 1, 0});
    bed->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    auto* tap = bed->AddComponent<Tap>();
    const Vec2 screen = camera->WorldToScreenPoint({11, 1, 0});
    Input::PointerDown(screen);
    World::Step(1.f / 60);
    // Three pixels are under a tenth of a unit, so the pointer stays over the one unit box and the
    // release still counts as a click.
    Input::PointerMove(screen + Vec2{3, 0});
    World::Step(1.f / 60);
    Input::PointerUp(screen + Vec2{3, 0});
    World::Step(1.f / 60);
    // This press must add nothing to the three callbacks already heard.
    Input::PointerDown({1, 1});  // far from the bed
    World::Step(1.f / 60);
    EXPECT_EQ(tap->heard, (std::vector<std::string>{"Down", "Drag", "Click"}));
}

TEST_F(WorldGlueTest, FittedCollidersFollowThePlaceholderShape) {
    // Sizes are in pixels at 100 per unit: the coin is 2 units across, radius 1, and the plank 3 x
    // 0.5 units.
    WriteResource("Engine/SpriteLooks", Json::parse(R"({"Looks": {
        "coin": {"shape": "Circle", "size": [200, 200]}, "plank": {"shape": "Box", "size": [300, 50]}}})"));
    SpriteLooks::Reset();
    MainCamera();
    SpriteRenderer* coin = Sprite("coin", "coin", {}, "Default", 0);
    auto* round = coin->gameObject()->AddComponent<PolygonCollider2D>();
    EXPECT_TRUE(round->OverlapPoint({0.9f, 0}));
    // (0.9, 0.9) is about 1.27 from the centre, beyond the radius of 1.
    EXPECT_FALSE(round->OverlapPoint({0.9f, 0.9f}));  // the corner of the square is outside the circle
    auto* circle = coin->gameObject()->AddComponent<CircleCollider2D>();
    EXPECT_TRUE(circle->OverlapPoint({0, 0.95f}));
    EXPECT_FLOAT_EQ(circle->radius(), 1.f);
    SpriteRenderer* plank = Sprite("plank", "plank", {5, 0, 0}, "Default", 0);
    auto* box = plank->gameObject()->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->size(), (Vec2{1, 1}));  // unbuilt: the default until first use
    // The plank spans x 3.5 to 6.5, so 6.4 is inside, while the default unit box would end at 5.5.
    // This query is the first use, which fits the box and changes the size read next.
    EXPECT_TRUE(box->OverlapPoint({6.4f, 0.2f}));
    EXPECT_EQ(box->size(), (Vec2{3, 0.5f}));
}

}  // namespace
}  // namespace engine
