// The pull-pin pieces on small hand-built scenes beside a running level: what each contact of an item
// counts, shows and destroys, the rules of the explosives in their order (level 17 included), and the
// bodies standing still while play is paused.
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "tests/game/minigames/PullPinTestKit.h"

namespace pullpintest {
namespace {

using game::GameSetting;

// Far right of the level, where nothing of it falls.
constexpr float kAside = 30;

// The box is centred on y 0 and 0.4 high, so its top lies at 0.2. An item of radius 0.3 dropped
// from 1.5 falls 1.0 before it touches. As a trigger the surface lets the item pass through, which
// is how the tests make it leave the zone.
engine::GameObject* Surface(const std::string& tag, bool trigger, float x = kAside) {
    auto* object = engine::GameObject::Create("Surface");
    object->SetTag(tag);
    object->transform().SetPosition({x, 0, 0});
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize({4, 0.4f});
    box->SetIsTrigger(trigger);
    return object;
}

// Id 1 is a good item, 2 a bad one and 3 a zone item; just the bad one carries the ItemFake tag. A
// fixed item gets a static body and serves as a target that stays in place for another piece to
// fall on.
game::PullPinItem* Item(int id, float y = 1.5f, bool fixed = false) {
    auto* object = engine::GameObject::Create("TestItem");
    object->SetTag(id == 2 ? "ItemFake" : "Item");
    object->transform().SetPosition({kAside, y, 0});
    object->AddComponent<engine::Rigidbody2D>()->SetBodyType(fixed ? engine::RigidbodyType2D::Static
                                                                   : engine::RigidbodyType2D::Dynamic);
    object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    auto* item = object->AddComponent<game::PullPinItem>();
    // The id is assigned after the component exists, so whatever runs inside AddComponent still
    // sees the default id. The contacts come in later frames and see the right one.
    item->id = id;
    return item;
}

game::PullPinTNT* Tnt(float y, bool fixed = false) {
    auto* object = engine::GameObject::Create("TestTNT");
    object->SetTag("TNT");
    object->transform().SetPosition({kAside, y, 0});
    object->AddComponent<engine::Rigidbody2D>()->SetBodyType(fixed ? engine::RigidbodyType2D::Static
                                                                   : engine::RigidbodyType2D::Dynamic);
    // This radius is the starting value that the explosives test looks for. A final radius of 0.35
    // means that the blast did not widen the collider.
    object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.35f);
    object->AddComponent<engine::SpriteRenderer>()->SetSprite("Sprites/MiniGamePullPin/tnt");
    return object->AddComponent<game::PullPinTNT>();
}

TEST_F(PullPinTest, EachContactOfAnItemCountsShowsAndDestroysAsItsRowSays) {
    struct Case {
        const char* name;
        const char* tag;
        bool trigger;
        int id, level;
        int real, fake;      // the host's counters afterwards
        const char* effect;  // "" for none
        float life;          // seconds from the contact to its removal; -1: it stays
    };
    const Case cases[] = {
        {"good on the floor", "Floor", false, 1, 1, 1, 0, "Eff0", 0.5f},
        {"bad on the floor", "Floor", false, 2, 1, 0, 0, "Eff1", 0},
        {"good on a wrong floor", "FloorFake", false, 1, 1, 0, 1, "Eff0", 1},
        {"bad on a wrong floor", "FloorFake", false, 2, 1, 0, 0, "Eff1", 0},
        {"zone item on a wrong floor", "FloorFake", false, 3, 1, 0, 1, "Eff1", 0},
        {"zone item on the floor", "Floor", false, 3, 1, 0, 0, "", -1},
        {"good on a wrong floor at level 20", "FloorFake", false, 1, 20, 0, 1, "", -1},
        {"bad leaving the zone", "Floor", true, 2, 1, 0, 1, "Eff1", 0},
        {"zone item leaving the zone", "Floor", true, 3, 1, 1, 0, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The goal of 3 lies above the single arrival that a row can cause, so no win or loss
        // steps in while the contact is being watched.
        Enter({1, 0, 1, 3, 6, 0});
        // Changed after the level is built: the scene stays that of level 1, while rules that read
        // PinLevel see the row's level. This is how the level 20 exception is reached with the
        // same small scene.
        GameSetting::PinLevel = c.level;
        Surface(c.tag, c.trigger);
        // A handle turns false once its object is destroyed, so the loop can ask whether the item
        // still exists. A raw pointer would dangle after the contact.
        engine::Handle<game::PullPinItem> item(Item(c.id));
        float contact = -1, gone = -1;
        for (float t = 0; t < 3; t += 1.f / 60) {
            Frame();
            // The contact is taken as the first frame in which a counter moved, the named effect
            // appeared or the item was gone. An item removed at once gives the same frame for
            // contact and removal, hence a life of 0.
            const bool seen = Host().countItemReal + Host().countItemFake > 0 ||
                              (*c.effect && CountNamed(c.effect) > 0) || !item;
            if (contact < 0 && seen) contact = t;
            if (gone < 0 && !item) gone = t;
        }
        EXPECT_EQ(Host().countItemReal, c.real);
        EXPECT_EQ(Host().countItemFake, c.fake);
        if (c.life < 0) {
            EXPECT_TRUE(item) << "it stays";
            continue;
        }
        ASSERT_GE(contact, 0);
        ASSERT_GE(gone, 0);
        // The tolerance of 0.05 s is three frames at 60 per second.
        EXPECT_NEAR(gone - contact, c.life, 0.05f);
    }
}

TEST_F(PullPinTest, AnItemLeavingTheZoneTwiceCountsOnceAndTheFirstWallContactPushesIt) {
    Enter({1, 0, 1, 3, 6, 0});
    Surface("Floor", true);
    game::PullPinItem* item = Item(3);
    Wait(1.2f);
    ASSERT_EQ(Host().countItemReal, 1);
    item->gameObject()->transform().SetPosition({kAside, 1.5f, 0});  // back above the zone
    // Stops the item as well as lifting it, so that its second fall starts like the first. It
    // leaves the zone again, and since one more arrival would stay under the goal of 3, a second
    // count would be visible as 2.
    item->r2->SetVelocity({0, 0});
    Wait(1.2f);
    EXPECT_EQ(Host().countItemReal, 1);

    Surface("Wall", false, kAside + 10);
    game::PullPinItem* pushed = Item(1);
    // Moved before any frame runs, so the item does not fall through the trigger at kAside first.
    // It drops straight down onto the wall, so a sideways speed can come just from the push; at x
    // 40 away from the origin means to the right.
    pushed->gameObject()->transform().SetPosition({kAside + 10, 1.5f, 0});
    Wait(0.8f);
    EXPECT_TRUE(pushed->_isCheck);
    EXPECT_GT(pushed->r2->velocity().x, 0.5f) << "pushed away from the origin";
}

TEST_F(PullPinTest, AtLevelsThirteenAndSeventeenAZoneItemTurnsTheBadItemItTouchesGood) {
    // Level 12 is the control: the same contact must leave the bad item with id 2 and its tag. At
    // 13 and 17 both the id and the tag have to change, since a change of one alone would leave
    // the item half bad.
    for (int level : {12, 13, 17}) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        Enter({1, 1, 1, 3, 6, 0});
        GameSetting::PinLevel = level;
        game::PullPinItem* bad = Item(2, 0, true);
        Item(3, 1.5f);
        Wait(1);
        const bool turned = level != 12;
        EXPECT_EQ(bad->id, turned ? 3 : 2);
        EXPECT_EQ(bad->gameObject()->tag(), turned ? "Item" : "ItemFake");
    }
}

TEST_F(PullPinTest, ExplosivesApplyTheirRulesInOrderAndLevelSeventeenChangesTwo) {
    struct Case {
        const char* name;
        const char* target;  // Item, ItemFake, TNT, Floor
        int level;
        bool targetGone;
        int fake;
        bool exploded;
        float radius;
        bool lost, pushed;
    };
    // The rows without a blast keep the radius of 0.35. Level 17 changes two of them: a good item
    // no longer sets the explosive off, and another explosive gives a radius of 2 without a push.
    // A hit on the floor loses at once although the counter stays at 0.
    const Case cases[] = {
        {"on a good item", "Item", 1, true, 1, true, 1.5f, false, true},
        {"on a good item at 17", "Item", 17, false, 0, false, 0.35f, false, false},
        {"on an explosive", "TNT", 1, false, 0, true, 0.5f, false, true},
        {"on an explosive at 17", "TNT", 17, false, 0, true, 2, false, false},
        {"on the floor", "Floor", 1, true, 0, true, 0.5f, true, true},
        {"on a bad item", "ItemFake", 1, true, 0, false, 0.35f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Enter({1, 0, 1, 3, 6, 0});
        // The push is judged by the speed of the level's own items, so they must be at rest before
        // the explosive is dropped. Items still falling could exceed the threshold of 1 without a
        // blast.
        Wait(2);  // the level's items spawned and resting
        GameSetting::PinLevel = c.level;
        const std::string target = c.target;
        engine::Handle<engine::GameObject> hit;
        if (target == "Item") hit = Item(1, 0, true)->gameObject();
        if (target == "ItemFake") hit = Item(2, 0, true)->gameObject();
        if (target == "TNT") hit = Tnt(0, true)->gameObject();
        if (target == "Floor") hit = Surface("Floor", false);
        game::PullPinTNT* tnt = Tnt(1.5f);
        engine::Handle<engine::GameObject> tntObject(tnt->gameObject());
        bool exploded = false, lostAtOnce = false;
        float radius = 0, fastest = 0;
        for (float t = 0; t < 1.2f && tntObject; t += 1.f / 60) {
            Frame();
            // The frame may have destroyed the explosive, and tnt is a raw pointer. The handle
            // must be asked before the radius is read.
            if (!tntObject) break;
            radius = tnt->box2D->radius();
            if (tnt->ischeckNova && !exploded) {
                exploded = true;
                // Read in the frame of the blast, before another one runs, to tell a loss caused
                // at once from one that comes later.
                lostAtOnce = Host().isLose;
                for (const auto& h : Level().lstAllItem)
                    if (game::PullPinItem* i = h.Get(); i && i->r2)
                        fastest = std::max(fastest, std::hypot(i->r2->velocity().x, i->r2->velocity().y));
                // Speeds and radius are sampled again one frame on, so an effect of the blast that
                // shows up just after the flag is not missed. The larger of the two speeds counts.
                Frame();
                for (const auto& h : Level().lstAllItem)
                    if (game::PullPinItem* i = h.Get(); i && i->r2)
                        fastest = std::max(fastest, std::hypot(i->r2->velocity().x, i->r2->velocity().y));
                if (tntObject) radius = tnt->box2D->radius();
                break;
            }
        }
        EXPECT_EQ(exploded, c.exploded);
        EXPECT_NEAR(radius, c.radius, 1e-4f);
        EXPECT_EQ(!hit, c.targetGone);
        EXPECT_EQ(Host().countItemFake, c.fake);
        EXPECT_EQ(lostAtOnce, c.lost);
        EXPECT_EQ(fastest > 1, c.pushed) << fastest;
        if (c.exploded) {
            Wait(0.25f);
            EXPECT_FALSE(tntObject) << "gone 0.2 s after its blast";
        }
    }
}

TEST_F(PullPinTest, ItemsStandStillWhilePausedAndFallOnAfterwards) {
    Enter({1, 0, 1});
    ASSERT_TRUE(UntilPlay());
    TapPin(0);
    Wait(0.45f);  // the pin slid away; the items are falling
    Host().isPause = true;
    // One frame runs under the pause before the positions are taken, so a last movement of that
    // frame is not mistaken for one during the pause.
    Frame();
    std::vector<engine::Vec3> before;
    for (const auto& h : Level().lstAllItem)
        if (h) before.push_back(h->gameObject()->transform().position());
    ASSERT_FALSE(before.empty());
    Wait(1);
    // Positions are matched by order among the live handles, so this works just as long as no item
    // disappears during the pause. The index moves on for live items alone, in step with how the
    // list was filled.
    size_t i = 0;
    for (const auto& h : Level().lstAllItem)
        if (h) {
            const engine::Vec3 now = h->gameObject()->transform().position();
            EXPECT_FLOAT_EQ(now.x, before[i].x);
            EXPECT_FLOAT_EQ(now.y, before[i].y);
            ++i;
        }
    EXPECT_EQ(Host().countItemReal, 0) << "nothing arrived while paused";
    Host().isPause = false;
    Wait(2);
    EXPECT_GT(Host().countItemReal, 0);
}

}  // namespace
}  // namespace pullpintest
