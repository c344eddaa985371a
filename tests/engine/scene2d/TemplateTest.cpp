// World components authored in templates: sprites, cameras and physics take their members by name.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/templates/Template.h"
#include "tests/engine/scene2d/SceneFixture.h"

namespace engine {
namespace {

using TemplateTest = SceneFixture;

// Covers the kinds of value a template can hold: strings, numbers, booleans, a hex colour, an enum
// by name, arrays for vectors and rects, a list of points, and a child object with its own
// component.
TEST_F(TemplateTest, APinTemplateBuildsItsSpriteBodyAndColliders) {
    auto t = Templates::FromJson(Json::parse(R"({
      "name": "Pin", "tag": "Item",
      "components": [
        {"type": "SpriteRenderer", "sprite": "pin_gold", "color": "FF000080", "flipX": true,
         "sortingLayerName": "GamePlay", "sortingOrder": -5},
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "simulated": false},
        {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true, "offset": [0, 0.5]},
        {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}],
      "children": [{"name": "Cam", "components": [{"type": "Camera", "orthographicSize": 4, "rect": [0, 0, 0.5, 1]}]}]
    })"));
    // Asserted rather than expected, since the next line goes through the pointer; the same holds
    // for the object and its first components.
    ASSERT_TRUE(t);
    GameObject* pin = t->Instantiate();
    ASSERT_TRUE(pin);
    auto* sprite = pin->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->sprite().name, "pin_gold");
    // The last two hex digits are the alpha: 80 is 128, so 128 / 255, about 0.502. The tolerance
    // allows for float rounding.
    EXPECT_NEAR(sprite->color().a, 128.f / 255, 1e-3f);
    EXPECT_TRUE(sprite->flipX());
    EXPECT_EQ(sprite->sortingLayerName(), "GamePlay");
    EXPECT_EQ(sprite->sortingOrder(), -5);
    auto* rb = pin->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(rb);
    // The template gives the enum as text, "Kinematic", which has to arrive as the matching value.
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FALSE(rb->simulated());
    auto* circle = pin->GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->radius(), 0.3f);
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_EQ(circle->offset(), (Vec2{0, 0.5f}));
    EXPECT_EQ(pin->GetComponent<PolygonCollider2D>()->points().size(), 3u);
    // The child is looked up by the name it has in the template, which also shows that it was
    // attached under the pin.
    auto* cam = pin->Find("Cam")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 4.f);
    EXPECT_EQ(cam->rect(), (Rect{0, 0, 0.5f, 1}));
}

}  // namespace
}  // namespace engine
