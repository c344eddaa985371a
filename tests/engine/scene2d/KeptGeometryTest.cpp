// The world keeps a sprite's geometry between frames; whatever changes how the sprite looks on screen
// shows in the very next frame, as if it had been drawn afresh.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/scene2d/SceneFixture.h"
#include "tests/support/DrawAlone.h"
#include "tests/support/OnePixelPng.h"

namespace engine {
namespace {

// Holds one sprite under a parent, seen by one camera. The tests let the renderer build frames so
// that geometry is kept, change something, and compare the next frame with the same sprite drawn
// alone.
class KeptGeometryTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The empty labels keep text out of the picture, so the sprite gives a single item per
        // camera.
        WriteResource("Engine/SpriteLooks", Json::parse(R"({"Looks": {
            "red_box": {"color": "FF0000", "shape": "Box", "label": ""},
            "blue_star": {"color": "0000FF", "shape": "Star", "label": ""}}})"));
        SpriteLooks::Reset();
        SortingLayers::SetOrder({"Default", "GamePlay"});
        camera = MainCamera();
        parent = GameObject::Create("parent");
        parent->transform().SetPosition({1, 0.5f, 0});
        GameObject* child = GameObject::Create("child", parent);
        child->transform().SetLocalPosition({0.5f, 0, 0});
        sprite = child->AddComponent<SpriteRenderer>();
        sprite->SetSprite("red_box");
    }

    // What the sprite draws through the camera when nothing is kept.
    DrawItem Fresh() const { return testsupport::DrawAlone(*sprite, *camera); }

    // Tells whether two items look alike by layer, order, positions and colours. Texture and
    // indices are left out. The vertex counts are compared first, so the loop never reads past the
    // shorter item.
    static bool SamePlace(const DrawItem& a, const DrawItem& b) {
        if (a.key.layer != b.key.layer || a.key.order != b.key.order ||
            a.vertices.size() != b.vertices.size())
            return false;
        for (std::size_t i = 0; i < a.vertices.size(); ++i)
            if (!(a.vertices[i].position == b.vertices[i].position) ||
                !(a.vertices[i].color == b.vertices[i].color))
                return false;
        return true;
    }

    // Positions and colours must be equal to the last bit, so kept geometry has to be worked out
    // by the same arithmetic as a fresh drawing. The vertex count is asserted before the loop
    // indexes both items; a failed ASSERT leaves only this helper, not the test calling it.
    static void ExpectSame(const DrawItem& shown, const DrawItem& fresh) {
        EXPECT_EQ(shown.key.layer, fresh.key.layer);
        EXPECT_EQ(shown.key.order, fresh.key.order);
        EXPECT_EQ(shown.texture, fresh.texture);
        EXPECT_EQ(shown.indices, fresh.indices);
        ASSERT_EQ(shown.vertices.size(), fresh.vertices.size());
        for (std::size_t i = 0; i < shown.vertices.size(); ++i) {
            EXPECT_EQ(shown.vertices[i].position, fresh.vertices[i].position) << "vertex " << i;
            EXPECT_EQ(shown.vertices[i].color, fresh.vertices[i].color) << "vertex " << i;
        }
    }

public:
    // Gives a sprite name an image file in the resources folder.
    void WriteArt(const std::string& name) const {
        // Binary mode keeps the image bytes from being changed by newline translation. The
        // temporary stream closes at the end of the statement, so the file is complete before a
        // frame looks for it.
        std::ofstream(root_ / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(testsupport::kOnePixelPng.data()),
                   static_cast<std::streamsize>(testsupport::kOnePixelPng.size()));
    }
    // Writing the file is not enough: the reset drops the order in use, so the next lookup reads
    // the new one.
    void LoadLayers(const char* json) const {
        WriteResource("Engine/SortingLayers", Json::parse(json));
        SortingLayers::Reset();
    }
    void SetLooks(const char* json) const {
        WriteResource("Engine/SpriteLooks", Json::parse(json));
        SpriteLooks::Reset();
    }

    // These are public because the case lambdas reach them through a KeptGeometryTest reference,
    // and the classes made by TEST_F have no protected access through a reference to their base.
    // SetUp assigns them anew, so pointers from an earlier case are not carried over.
    Camera* camera = nullptr;
    GameObject* parent = nullptr;
    SpriteRenderer* sprite = nullptr;
};

TEST_F(KeptGeometryTest, AChangeAfterAKeptFrameShowsInTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(KeptGeometryTest&)> change;
    };
    const std::vector<Case> cases = {
        {"parent moved",
         [](KeptGeometryTest& t) {
             t.parent->transform().SetLocalPosition({-2, 1, 0});
         }},
        {"parent turned",
         [](KeptGeometryTest& t) {
             t.parent->transform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"parent scaled",
         [](KeptGeometryTest& t) {
             t.parent->transform().SetLocalScale({2, 3, 1});
         }},
        {"own move",
         [](KeptGeometryTest& t) {
             t.sprite->transform().SetLocalPosition({0, -1, 0});
         }},
        {"moved under another parent",
         [](KeptGeometryTest& t) {
             GameObject* other = GameObject::Create("other");
             other->transform().SetPosition({-3, 2, 0});
             World::Step(1.f / 60);
             Renderer::BuildFrame();  // the new object's frame: the chain is read and kept again
             t.sprite->gameObject()->SetParent(other);
         }},
        {"sprite", [](KeptGeometryTest& t) { t.sprite->SetSprite("blue_star"); }},
        {"colour",
         [](KeptGeometryTest& t) {
             t.sprite->SetColor({1, 1, 1, 0.5f});
         }},
        {"flip",
         [](KeptGeometryTest& t) {
             // The box is turned as well because a mirrored box covers the same area, while a
             // turned one has corners in new places.
             t.sprite->transform().SetLocalEulerAngles({0, 0, 10});
             t.sprite->SetFlipX(true);
         }},
        {"art appears",
         [](KeptGeometryTest& t) {
             // The earlier frames may have remembered that red_box has no image, so the cache is
             // cleared for the new file to be found.
             t.WriteArt("red_box");
             SpriteImages::ClearCache();
         }},
        {"another sprite, with art",
         [](KeptGeometryTest& t) {
             t.WriteArt("boxed");
             Renderer::BuildFrame();  // the art is looked up under this art version
             t.sprite->SetSprite("boxed");
         }},
        {"sorting order", [](KeptGeometryTest& t) { t.sprite->SetSortingOrder(-4); }},
        {"sorting layer", [](KeptGeometryTest& t) { t.sprite->SetSortingLayerName("GamePlay"); }},
        {"layer order",
         [](KeptGeometryTest&) {
             // Putting a layer in front moves Default from index 0 to 1. The sprite itself is
             // untouched, so its kept key has to notice a change in the global order.
             SortingLayers::SetOrder({"Back", "Default", "GamePlay"});
         }},
        {"layer order set after one was loaded",
         [](KeptGeometryTest& t) {
             t.LoadLayers(R"({"layers": ["Default", "GamePlay"]})");
             Renderer::BuildFrame();
             SortingLayers::SetOrder({"Back", "Default", "GamePlay"});
         }},
        {"layer order loaded again",
         [](KeptGeometryTest& t) { t.LoadLayers(R"({"layers": ["Back", "Default", "GamePlay"]})"); }},
        {"layer renamed before the order loads",
         [](KeptGeometryTest& t) {
             // The order is unloaded when the name changes, so the layer's index has to be found
             // again after the rename.
             SortingLayers::Reset();
             t.sprite->SetSortingLayerName("GamePlay");
         }},
        {"camera moved",
         [](KeptGeometryTest& t) {
             t.camera->transform().SetPosition({2, -1, -10});
         }},
        {"camera zoomed", [](KeptGeometryTest& t) { t.camera->SetOrthographicSize(2); }},
        {"screen resized", [](KeptGeometryTest&) { Screen::SetSize(640, 240); }},
        {"looks reloaded",
         [](KeptGeometryTest& t) {
             t.SetLooks(R"({"Looks": {"red_box": {"color": "00FF00", "shape": "Box", "label": ""}}})");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's own hooks are called by hand to give each case a new world and clean
        // tables. The framework's SetUp has already run once and its TearDown follows the last
        // case, so the calls stay paired.
        TearDown();
        SetUp();
        World::Step(1.f / 60);
        for (int i = 0; i < 2; ++i) Renderer::BuildFrame();  // kept from here on
        const DrawItem before = Fresh();
        c.change(*this);
        // The expected drawing is taken after the change and before the frame is built. For most
        // cases no world step lies in between, so the renderer must notice the change without one.
        const DrawItem after = Fresh();
        const DrawList frame = Renderer::BuildFrame();
        ASSERT_EQ(frame.items().size(), 1u);
        ExpectSame(frame.items()[0], after);
        // A change that left the drawing alike would let stale geometry pass, so the case must
        // show a difference.
        EXPECT_FALSE(SamePlace(before, after)) << "the change changes nothing";
    }
}

TEST_F(KeptGeometryTest, ASpriteDeepInTheTreeFollowsEachObjectAboveIt) {
    // Deeper than the chains kept beside each sprite.
    std::vector<GameObject*> chain{GameObject::Create("top")};
    // With the top object this makes ten objects above the sprite, each the parent of the next.
    for (int i = 0; i < 9; ++i)
        chain.push_back(GameObject::Create("level" + std::to_string(i), chain.back()));
    sprite->gameObject()->SetParent(chain.back());
    for (GameObject* g : chain) {
        SCOPED_TRACE(g->name());
        World::Step(1.f / 60);
        for (int i = 0; i < 2; ++i) Renderer::BuildFrame();
        const DrawItem before = Fresh();
        // Moving any one object shifts everything under it by 0.25 units. Going from the top down
        // to the nearest parent shows that no level of the chain is missed.
        g->transform().SetLocalPosition(g->transform().localPosition() + Vec3{0.25f, 0, 0});
        const DrawList frame = Renderer::BuildFrame();
        ASSERT_EQ(frame.items().size(), 1u);
        ExpectSame(frame.items()[0], Fresh());
        EXPECT_FALSE(SamePlace(before, frame.items()[0]));
    }
}

// Destroyed objects are swept away in World::Step. The frame built before that step must already
// leave the sprite out, and the one after it must not touch what was freed.
TEST_F(KeptGeometryTest, AHiddenOrRemovedSpriteDisappearsFromTheNextFrame) {
    const std::vector<std::pair<const char*, std::function<void(KeptGeometryTest&)>>> cases = {
        {"parent deactivated", [](KeptGeometryTest& t) { t.parent->SetActive(false); }},
        {"renderer disabled", [](KeptGeometryTest& t) { t.sprite->SetEnabled(false); }},
        {"renderer destroyed", [](KeptGeometryTest& t) { Destroy(t.sprite); }},
        {"object destroyed", [](KeptGeometryTest& t) { Destroy(t.parent); }},
        {"sprite cleared", [](KeptGeometryTest& t) { t.sprite->SetSprite(""); }},
        {"fully transparent",
         [](KeptGeometryTest& t) {
             t.sprite->SetColor({1, 1, 1, 0});
         }},
    };
    // Some cases leave the fixture's sprite or parent pointer dangling; the SetUp at the start of
    // the next case replaces them before they are used again.
    for (const auto& [what, hide] : cases) {
        SCOPED_TRACE(what);
        TearDown();
        SetUp();
        World::Step(1.f / 60);
        ASSERT_EQ(Renderer::BuildFrame().items().size(), 1u);
        hide(*this);
        EXPECT_EQ(Renderer::BuildFrame().items().size(), 0u) << "before the sweep";
        World::Step(1.f / 60);
        EXPECT_EQ(Renderer::BuildFrame().items().size(), 0u) << "after the sweep";
    }
}

TEST_F(KeptGeometryTest, ASpriteMovedWhileHiddenShowsWhereItIsNowWhenShownAgain) {
    const std::vector<std::pair<const char*, std::function<void(KeptGeometryTest&, bool)>>> hides = {
        {"renderer disabled", [](KeptGeometryTest& t, bool hidden) { t.sprite->SetEnabled(!hidden); }},
        {"parent deactivated", [](KeptGeometryTest& t, bool hidden) { t.parent->SetActive(!hidden); }},
    };
    for (const auto& [what, hide] : hides) {
        SCOPED_TRACE(what);
        TearDown();
        SetUp();
        World::Step(1.f / 60);
        for (int i = 0; i < 2; ++i) Renderer::BuildFrame();
        hide(*this, true);
        // Frames are built while the sprite is hidden, both before and after the move. The move
        // must not count as handled in a frame that did not draw the sprite, or it would come back
        // at its old place.
        Renderer::BuildFrame();
        parent->transform().SetLocalPosition({-2, -1, 0});
        Renderer::BuildFrame();
        // Shown again in a frame in which nothing moves.
        hide(*this, false);
        World::Step(1.f / 60);
        const DrawList frame = Renderer::BuildFrame();
        ASSERT_EQ(frame.items().size(), 1u);
        ExpectSame(frame.items()[0], Fresh());
    }
}

TEST_F(KeptGeometryTest, KeptSpritesKeepHierarchyOrderAmongEqualKeysAndFollowAReorder) {
    // Both sprites are in layer Default with order 0, so only their place in the hierarchy decides
    // who is drawn first.
    SpriteRenderer* second = Sprite("second", "blue_star", {-1, 0, 0}, "Default", 0);
    auto vertexCounts = [] {
        const DrawList frame = Renderer::BuildFrame();
        std::vector<std::size_t> counts;
        for (const auto& item : frame.items()) counts.push_back(item.vertices.size());
        return counts;
    };
    World::Step(1.f / 60);
    // A box is four vertices, a star eleven.
    const std::vector<std::size_t> hierarchy{4, 11};
    EXPECT_EQ(vertexCounts(), hierarchy);
    EXPECT_EQ(vertexCounts(), hierarchy);
    // Moving one sprite makes its geometry new while the other's is kept, and that must not change
    // which of them comes first.
    second->transform().SetLocalPosition({-2, 0, 0});
    EXPECT_EQ(vertexCounts(), hierarchy);
    // The parent now comes after the second sprite, so the star is drawn first. No geometry
    // changes here, only the order.
    parent->SetAsLastSibling();
    EXPECT_EQ(vertexCounts(), (std::vector<std::size_t>{11, 4}));
}

TEST_F(KeptGeometryTest, EachCameraKeepsItsOwnView) {
    GameObject* g = GameObject::Create("Mini");
    auto* mini = g->AddComponent<Camera>();
    mini->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
    // Depth 1 draws this camera after the main one, so item 0 belongs to the main camera and item
    // 1 to the small one.
    mini->SetDepth(1);
    World::Step(1.f / 60);
    Renderer::BuildFrame();
    const DrawList frame = Renderer::BuildFrame();
    ASSERT_EQ(frame.items().size(), 2u);
    ExpectSame(frame.items()[0], Fresh());
    // The small camera sees the same world in a quarter of the screen, clipped to it.
    EXPECT_FALSE(frame.items()[1].vertices[0].position == frame.items()[0].vertices[0].position);
    EXPECT_FALSE(frame.items()[0].clip.has_value());
    EXPECT_EQ(frame.items()[1].clip, std::optional<Rect>(mini->pixelRect()));
    // Only the small camera moves. Its picture shifts left by 3 units, 36 pixels, while the main
    // camera's item must stay as it was.
    mini->transform().SetPosition({3, 0, 0});
    const DrawList moved = Renderer::BuildFrame();
    ASSERT_EQ(moved.items().size(), 2u);
    ExpectSame(moved.items()[0], Fresh());
    // 10 units high in 120 pixels: 12 pixels a unit.
    EXPECT_NEAR(moved.items()[1].vertices[0].position.x, frame.items()[1].vertices[0].position.x - 3 * 12,
                1e-3f);
    // Another viewport: the kept item follows it.
    mini->SetRect({0, 0, 0.5f, 0.5f});
    const DrawList reclipped = Renderer::BuildFrame();
    ASSERT_EQ(reclipped.items().size(), 2u);
    EXPECT_EQ(reclipped.items()[1].clip, std::optional<Rect>(mini->pixelRect()));
}

}  // namespace
}  // namespace engine
