// Members by name: the precedence and conversions templates and the scene data binder rely on.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/fields/TypeRegistry.h"

namespace {

using engine::Json;
using engine::TypeRegistry;

class Base : public engine::ComponentOf<Base> {
public:
    int hits = 0;
};

class Counter final : public engine::ComponentOf<Counter, Base> {
public:
    // A field and a property named alike: the field is the one bound.
    std::string label = "field";
    std::string labelProperty() const { return "property"; }
    float speed() const { return speed_; }
    // Negative speeds become 0, which lets a test tell a write through the setter from a direct
    // write to the field.
    void SetSpeed(float s) { speed_ = s < 0 ? 0 : s; }
    int readOnly() const { return 7; }
    engine::Color tint;
    engine::Vec3 offset;
    std::vector<int> steps;
    engine::Handle<engine::GameObject> target;

private:
    float speed_ = 1;
};

class TypeRegistryTest : public ::testing::Test {
protected:
    // Runs once for the suite, while World::Reset runs before and after each test, so the
    // registrations have to outlive a reset.
    static void SetUpTestSuite() {
        TypeRegistry::Register<Base>("TestBase").Field("hits", &Base::hits);
        // The property `label` is registered ahead of the field `label`, so a lookup that took the
        // first entry would answer "property".
        TypeRegistry::Register<Counter>("TestCounter")
            .Base<Base>()
            .Property("label", &Counter::labelProperty)
            .Field("label", &Counter::label)
            .Property("speed", &Counter::speed, &Counter::SetSpeed)
            .Property("readOnly", &Counter::readOnly)
            .Field("tint", &Counter::tint)
            .Field("offset", &Counter::offset)
            .Field("steps", &Counter::steps)
            .Field("target", &Counter::target);
    }
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
};

TEST_F(TypeRegistryTest, FieldWinsOverPropertyOfTheSameName) {
    auto* g = engine::GameObject::Create("g");
    auto* c = g->AddComponent<Counter>();
    EXPECT_EQ(*TypeRegistry::Get(*c, "label"), Json("field"));
    EXPECT_TRUE(TypeRegistry::Set(*c, "label", Json("x")));
    EXPECT_EQ(c->label, "x");
    EXPECT_EQ(TypeRegistry::Find("TestCounter")->FindMember("label")->kind, engine::MemberKind::Field);
}

TEST_F(TypeRegistryTest, PropertiesGoThroughTheirSetterAndReadOnlyOnesRefuse) {
    auto* c = engine::GameObject::Create("g")->AddComponent<Counter>();
    // Set answers whether the write was accepted, not whether the value was kept as given: -3 is
    // accepted and 0 is stored.
    EXPECT_TRUE(TypeRegistry::Set(*c, "speed", Json(-3)));
    EXPECT_EQ(c->speed(), 0);  // the setter's clamp ran
    // A property registered with a getter alone refuses writes but can still be read. An unknown
    // name fails both ways: false from Set, an empty optional from Get.
    EXPECT_FALSE(TypeRegistry::Set(*c, "readOnly", Json(1)));
    EXPECT_EQ(*TypeRegistry::Get(*c, "readOnly"), Json(7));
    EXPECT_FALSE(TypeRegistry::Set(*c, "missing", Json(1)));
    EXPECT_FALSE(TypeRegistry::Get(*c, "missing").has_value());
}

// `hits` is registered on TestBase and found through the Base<Base>() link. Neither type registers
// `enabled` here, yet it can be set by name too.
TEST_F(TypeRegistryTest, BaseMembersAndEnabledAreReachable) {
    auto* c = engine::GameObject::Create("g")->AddComponent<Counter>();
    EXPECT_TRUE(TypeRegistry::Set(*c, "hits", Json(4)));
    EXPECT_EQ(c->hits, 4);
    EXPECT_TRUE(TypeRegistry::Set(*c, "enabled", Json(false)));
    EXPECT_FALSE(c->enabled());
}

TEST_F(TypeRegistryTest, ValuesConvertFromTheirJsonForms) {
    auto* c = engine::GameObject::Create("g")->AddComponent<Counter>();
    struct Case {
        const char* member;
        Json value;
        bool ok;
    };
    // The cases run in order on one component, so the checks below see their combined result. A
    // refused value comes after a good one for the same member where the checks must show that it
    // changed nothing.
    const Case cases[] = {
        {"tint", Json("FF000080"), true},        {"tint", Json::array({0, 1, 0}), true},
        {"tint", Json("not a colour"), false},   {"offset", Json::array({1, 2}), true},
        {"offset", Json{{"z", 5}}, true},        {"steps", Json::array({1, 2, 3}), true},
        {"steps", Json::array({1, "x"}), false}, {"speed", Json("fast"), false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(TypeRegistry::Set(*c, k.member, k.value), k.ok) << k.member << " " << k.value;
    // Three numbers give a colour with alpha 1, and the refused text after them did not touch it.
    EXPECT_EQ(c->tint, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(c->offset, (engine::Vec3{1, 2, 5}));     // the object form changed only z
    EXPECT_EQ(c->steps, (std::vector<int>{1, 2, 3}));  // the bad list left it as it was
}

TEST_F(TypeRegistryTest, ReferencesResolveByPathFromTheRoot) {
    auto* root = engine::GameObject::Create("root");
    auto* panel = engine::GameObject::Create("Panel", root);
    auto* button = engine::GameObject::Create("Button", panel);
    auto* c = root->AddComponent<Counter>();
    // Paths start below this object and leave out its own name: "Panel/Button" goes from root to
    // Panel to Button, and "." is root itself. A path that leads to no object makes Set return
    // false, while null is a valid value that empties the handle.
    const engine::FieldContext ctx{root};
    EXPECT_TRUE(TypeRegistry::Set(*c, "target", Json("Panel/Button"), ctx));
    EXPECT_EQ(c->target.Get(), button);
    EXPECT_TRUE(TypeRegistry::Set(*c, "target", Json("."), ctx));
    EXPECT_EQ(c->target.Get(), root);
    EXPECT_FALSE(TypeRegistry::Set(*c, "target", Json("Panel/Nope"), ctx));
    EXPECT_TRUE(TypeRegistry::Set(*c, "target", Json(nullptr), ctx));
    EXPECT_FALSE(c->target);
}

TEST_F(TypeRegistryTest, CreatesRegisteredTypesByName) {
    auto* g = engine::GameObject::Create("g");
    // Create's result is cast to show which type was built. An unregistered name gives null, so
    // callers have to check.
    EXPECT_NE(dynamic_cast<Counter*>(TypeRegistry::Create("TestCounter", *g)), nullptr);
    EXPECT_EQ(TypeRegistry::Create("NoSuchType", *g), nullptr);
}

}  // namespace
