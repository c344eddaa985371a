// A sync measures again only the colliders whose chain of placements was written since the last one;
// whatever moves a collider must still show, exactly as a world built afresh places it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using StillColliderTest = PhysicsFixture;

// A box two levels under a turned, scaled root; a circle elsewhere; a box on a child of a body.
struct Scene {
    GameObject* root;
    GameObject* middle;
    GameObject* leaf;
    BoxCollider2D* box;
    GameObject* other;
    Rigidbody2D* body;
    BoxCollider2D* riding;
};

// The leaf's offset of 0.5 is doubled by its parent's scale and turned 30 degrees by the root, so
// the box is centred near (1 + cos 30°, 2 + sin 30°) = (1.87, 2.5). Any write to leaf, middle or
// root can therefore move it.
Scene Build() {
    Scene s{};
    s.root = GameObject::Create("root");
    s.root->transform().SetPosition({1, 2, 0});
    s.root->transform().SetLocalEulerAngles({0, 0, 30});
    s.middle = GameObject::Create("middle", s.root);
    s.middle->transform().SetLocalScale({2, 1, 1});
    s.leaf = GameObject::Create("leaf", s.middle);
    s.leaf->transform().SetLocalPosition({0.5f, 0, 0});
    s.box = s.leaf->AddComponent<BoxCollider2D>();
    s.box->SetSize({1, 0.5f});
    s.other = GameObject::Create("other");
    s.other->transform().SetPosition({-5, 0, 0});
    s.other->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    GameObject* carrier = GameObject::Create("carrier");
    carrier->transform().SetPosition({0, -4, 0});
    s.body = carrier->AddComponent<Rigidbody2D>();
    // Kinematic, so gravity doesn't move the carrier and its rider while the test runs frames.
    s.body->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* rider = GameObject::Create("rider", carrier);
    rider->transform().SetLocalPosition({1, 0, 0});
    s.riding = rider->AddComponent<BoxCollider2D>();
    return s;
}

// The box comes first: the test below reads index 0 to decide whether it moved.
std::vector<Rect> Bounds(const Scene& s) {
    return {s.box->bounds(), s.other->GetComponent<CircleCollider2D>()->bounds(), s.riding->bounds()};
}

void ExpectNear(const std::vector<Rect>& got, const std::vector<Rect>& want) {
    // A fatal check, since the loop indexes both vectors by the size of the first. It leaves only
    // this helper, not the calling test.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, want[i].x, 1e-4f);
        EXPECT_NEAR(got[i].y, want[i].y, 1e-4f);
        EXPECT_NEAR(got[i].width, want[i].width, 1e-4f);
        EXPECT_NEAR(got[i].height, want[i].height, 1e-4f);
    }
}

struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
    // Speaks for the box alone. Moving the other circle or the rider's body is false here, though
    // their bounds are still compared with the rebuilt world.
    bool moves;  // whether the box's bounds move
};

TEST_F(StillColliderTest, EveryWriteOnTheChainShowsAsInAFreshWorld) {
    const std::vector<Change> changes = {
        {"nothing", [](Scene&) {}, false},
        {"the same place written again",
         [](Scene& s) {
             // Writes the value Build already set: a write on the chain that must leave the bounds
             // equal.
             s.leaf->transform().SetLocalPosition({0.5f, 0, 0});
         },
         false},
        {"another collider moved",
         [](Scene& s) {
             s.other->transform().SetPosition({-6, 1, 0});
         },
         false},
        {"the body under the rider moved",
         [](Scene& s) {
             // Carries the rider from (1, -4) to (4, -4) although the rider's own transform is
             // never written.
             s.body->MovePosition({3, -4});
         },
         false},
        {"its own object moved",
         [](Scene& s) {
             s.leaf->transform().SetLocalPosition({0.5f, 1, 0});
         },
         true},
        {"its parent scaled",
         [](Scene& s) {
             s.middle->transform().SetLocalScale({3, 1, 1});
         },
         true},
        {"its root turned",
         [](Scene& s) {
             // Turning the root swings the box's centre about (1, 2), from about (1.87, 2.5) to
             // (1.26, 2.97), with nothing written on the leaf itself.
             s.root->transform().SetLocalEulerAngles({0, 0, 75});
         },
         true},
        {"its root moved",
         [](Scene& s) {
             s.root->transform().SetPosition({-1, 0, 0});
         },
         true},
        {"its parent placed in the world",
         [](Scene& s) {
             s.middle->transform().SetWorld({4, 4, 0}, {1, 1, 1}, 10);
         },
         true},
        {"its parent moved under another object",
         [](Scene& s) {
             GameObject* holder = GameObject::Create("holder");
             holder->transform().SetPosition({0, 6, 0});
             // Swaps the top of the chain: the box now depends on the holder, and the old root no
             // longer places it.
             s.middle->SetParent(holder, false);
         },
         true},
        {"its shape resized",
         [](Scene& s) {
             s.box->SetSize({2, 2});
         },
         true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // All cases share one test body, so SetUp runs once for the lot; each case needs its own
        // clean world and scene.
        Clean();
        Scene s = Build();
        // Lets the colliders be measured once before the change. Otherwise the later sync would be
        // their first, and a missed write couldn't show.
        Run(0.1f);
        const std::vector<Rect> before = Bounds(s);
        c.apply(s);
        Run(0.1f);
        // Must be read before the reset below, or the rebuilt world would be compared with itself.
        const std::vector<Rect> seen = Bounds(s);
        PhysicsWorld2D::Get().Reset();  // every body and shape built again from the objects
        ExpectNear(seen, Bounds(s));
        // Compares with == rather than the tolerance above, so for the cases marked false the box
        // must come out with equal bounds.
        EXPECT_EQ(!(seen[0] == before[0]), c.moves);
    }
}

// Marks are handed back by destroyed objects and given again: a reused one must not pass for unchanged.
TEST_F(StillColliderTest, AColliderUnderANewParentIsMeasuredAgain) {
    Scene s = Build();
    Run(0.1f);
    for (int i = 0; i < 3; ++i) {
        GameObject* holder = GameObject::Create("holder");
        // Each pass puts its holder at a different x (0, 1, 2), so bounds kept from an earlier
        // pass would differ from the rebuilt ones.
        holder->transform().SetPosition({static_cast<float>(i), 2, 0});
        s.root->SetParent(holder, false);
        Run(0.05f);
        // Fetched while root is still attached; after the next line the holder can't be reached
        // through root.
        GameObject* old = s.root->transform().parent()->gameObject();
        // Root leaves the holder before it is destroyed, so the scene isn't part of the tree being
        // removed and its pointers can be used in the next pass.
        s.root->SetParent(nullptr, true);
        Destroy(old);
        // Lets the destruction happen, so the next pass creates its holder after this one has
        // gone.
        Run(0.05f);
        const std::vector<Rect> seen = Bounds(s);
        PhysicsWorld2D::Get().Reset();
        ExpectNear(seen, Bounds(s));
    }
}

}  // namespace
}  // namespace engine
