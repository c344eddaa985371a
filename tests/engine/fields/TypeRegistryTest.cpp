// Members by name: the precedence and conversions templates and the scene data binder rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/World.h"
#include "engine/fields/TypeRegistry.h"

namespace {

using engine::Json;
using engine::TypeRegistry;

class Base : public engine::ComponentOf<Base> {
public:
    // Registered only under Base, so reaching it by name through a Counter shows that the lookup
    // goes on into the base type.
    int hits = 0;
};

class Counter final : public engine::ComponentOf<Counter, Base> {
public:
    // A field and a property named alike: the field is the one bound.
    std::string label = "field";
    std::string labelProperty() const { return "property"; }
    float speed() const { return speed_; }
    // Negative speeds become 0, which lets a test tell a write through the setter from one
    // straight into speed_.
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
    // Done once for the suite, as the registry keeps its types across World::Reset; the resets
    // around each test are there for the objects.
    static void SetUpTestSuite() {
        TypeRegistry::Register<Base>("TestBase").Field("hits", &Base::hits);
        // The property "label" is registered before the field, so a lookup taking the first match
        // would yield "property". Leaving out the setter, as for readOnly, makes a member that can
        // be read but not written.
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
    // The integer is accepted for a float member and converted before the setter sees it.
    EXPECT_TRUE(TypeRegistry::Set(*c, "speed", Json(-3)));
    EXPECT_EQ(c->speed(), 0);  // the setter's clamp ran
    EXPECT_FALSE(TypeRegistry::Set(*c, "readOnly", Json(1)));
    EXPECT_EQ(*TypeRegistry::Get(*c, "readOnly"), Json(7));
    // An unknown name is an ordinary result, reported as false by Set and as an empty optional by
    // Get, so check before dereferencing.
    EXPECT_FALSE(TypeRegistry::Set(*c, "missing", Json(1)));
    EXPECT_FALSE(TypeRegistry::Get(*c, "missing").has_value());
}

TEST_F(TypeRegistryTest, BaseMembersAndEnabledAreReachable) {
    auto* c = engine::GameObject::Create("g")->AddComponent<Counter>();
    EXPECT_TRUE(TypeRegistry::Set(*c, "hits", Json(4)));
    EXPECT_EQ(c->hits, 4);
    // The fixture does not register `enabled`, yet it can be set by name like the members it does
    // register.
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
    // The rows are applied in order to one component, and the checks below see what is left at the
    // end. tint is set from text, then replaced by [0, 1, 0], whose missing alpha becomes 1, and
    // the refused text after that leaves it alone. offset takes x and y from the array and then z
    // from the object.
    const Case cases[] = {
        {"tint", Json("FF000080"), true},        {"tint", Json::array({0, 1, 0}), true},
        {"tint", Json("not a colour"), false},   {"offset", Json::array({1, 2}), true},
        {"offset", Json{{"z", 5}}, true},        {"steps", Json::array({1, 2, 3}), true},
        {"steps", Json::array({1, "x"}), false}, {"speed", Json("fast"), false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(TypeRegistry::Set(*c, k.member, k.value), k.ok) << k.member << " " << k.value;
    EXPECT_EQ(c->tint, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(c->offset, (engine::Vec3{1, 2, 5}));     // the object form changed only z
    EXPECT_EQ(c->steps, (std::vector<int>{1, 2, 3}));  // the bad list left it as it was
}

TEST_F(TypeRegistryTest, ReferencesResolveByPathFromTheRoot) {
    auto* root = engine::GameObject::Create("root");
    auto* panel = engine::GameObject::Create("Panel", root);
    auto* button = engine::GameObject::Create("Button", panel);
    auto* c = root->AddComponent<Counter>();
    // Paths start below this root, so its own name is not part of them, and "." means the root
    // itself.
    const engine::FieldContext ctx{root};
    EXPECT_TRUE(TypeRegistry::Set(*c, "target", Json("Panel/Button"), ctx));
    EXPECT_EQ(c->target.Get(), button);
    EXPECT_TRUE(TypeRegistry::Set(*c, "target", Json("."), ctx));
    EXPECT_EQ(c->target.Get(), root);
    // A path that finds nothing is refused, whereas null is a valid value that clears the handle.
    EXPECT_FALSE(TypeRegistry::Set(*c, "target", Json("Panel/Nope"), ctx));
    EXPECT_TRUE(TypeRegistry::Set(*c, "target", Json(nullptr), ctx));
    EXPECT_FALSE(c->target);
}

TEST_F(TypeRegistryTest, CreatesRegisteredTypesByName) {
    auto* g = engine::GameObject::Create("g");
    EXPECT_NE(dynamic_cast<Counter*>(TypeRegistry::Create("TestCounter", *g)), nullptr);
    // An unknown type name gives null, so the caller has to check the result.
    EXPECT_EQ(TypeRegistry::Create("NoSuchType", *g), nullptr);
}

class Plain final : public engine::ComponentOf<Plain> {
public:
    int hits = 0;
};
class Other final : public engine::ComponentOf<Other> {};
// Registered below without members of its own, so a name found through it must come from Base.
class Derived final : public engine::ComponentOf<Derived, Base> {};

// Registering again, renaming and taking another type's name: each name finds at most one type, each
// type keeps one entry, and a base registered again keeps the entry its derived types point at.
TEST(TypeRegistryNamesTest, RegisteringAgainKeepsOneEntryPerNameAndType) {
    struct Step {
        const char* what;
        std::function<void()> run;
        std::vector<std::pair<const char*, const std::type_info*>> found;  // null type: no such name
    };
    // The steps build on one another and cannot be reordered. After the fourth, Other holds
    // "ReplayPlainRenamed" and Plain has lost it; when Plain then registers as "ReplayPlainBack",
    // giving up its old name must not remove the entry that now belongs to Other. In the last step
    // the name Other gives up must find nothing, not fall back to Plain.
    const std::vector<Step> steps = {
        {"first names",
         [] {
             TypeRegistry::Register<Plain>("ReplayPlain").Field("hits", &Plain::hits);
             TypeRegistry::Register<Other>("ReplayOther");
         },
         {{"ReplayPlain", &typeid(Plain)}, {"ReplayOther", &typeid(Other)}}},
        {"renamed",
         [] { TypeRegistry::Register<Plain>("ReplayPlainRenamed"); },
         {{"ReplayPlain", nullptr}, {"ReplayPlainRenamed", &typeid(Plain)}, {"ReplayOther", &typeid(Other)}}},
        {"the same name again",
         [] { TypeRegistry::Register<Plain>("ReplayPlainRenamed"); },
         {{"ReplayPlainRenamed", &typeid(Plain)}}},
        {"another type's name taken",
         [] { TypeRegistry::Register<Other>("ReplayPlainRenamed"); },
         {{"ReplayPlainRenamed", &typeid(Other)}, {"ReplayOther", nullptr}}},
        {"the old holder renamed, the taker keeps the name",
         [] { TypeRegistry::Register<Plain>("ReplayPlainBack"); },
         {{"ReplayPlainRenamed", &typeid(Other)}, {"ReplayPlainBack", &typeid(Plain)}}},
        {"the taker renamed, the name is free",
         [] { TypeRegistry::Register<Other>("ReplayOther"); },
         {{"ReplayPlainRenamed", nullptr},
          {"ReplayOther", &typeid(Other)},
          {"ReplayPlainBack", &typeid(Plain)}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        for (const auto& [name, type] : step.found) {
            const engine::TypeInfo* info = TypeRegistry::Find(name);
            if (!type) {
                EXPECT_EQ(info, nullptr) << name;
                continue;
            }
            ASSERT_NE(info, nullptr) << name;
            EXPECT_EQ(info->type, std::type_index(*type)) << name;
            EXPECT_EQ(info->name, name);
            // Lookup by name and by type must lead to the same entry, not to two equal ones.
            EXPECT_EQ(TypeRegistry::FindByType(*type), info) << name;
        }
        const std::vector<std::string> names = TypeRegistry::Names();
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
        // adjacent_find sees only neighbouring duplicates, so this shows the names to be unique
        // only together with the sort check before it.
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
        // No listed name may lead to an entry that now goes by another one.
        for (const std::string& name : names) EXPECT_EQ(TypeRegistry::Find(name)->name, name);
    }

    TypeRegistry::Register<Base>("ReplayBase").Field("hits", &Base::hits);
    TypeRegistry::Register<Derived>("ReplayDerived").Base<Base>();
    // Derived's entry holds this pointer as its base. If the second registration of Base made a
    // new entry, Derived would go on pointing at the old one, so the address itself is compared.
    const engine::TypeInfo* base = TypeRegistry::FindByType(typeid(Base));
    TypeRegistry::Register<Base>("ReplayBaseAgain").Field("hits", &Base::hits);
    EXPECT_EQ(TypeRegistry::FindByType(typeid(Base)), base);
    EXPECT_EQ(TypeRegistry::Find("ReplayDerived")->base, base);
    EXPECT_NE(TypeRegistry::Find("ReplayDerived")->FindMember("hits"), nullptr);
    TypeRegistry::Register<Base>("TestBase").Field("hits", &Base::hits);  // as the fixture left it
}

class Wide final : public engine::ComponentOf<Wide> {
public:
    // Starts at 0, so the values from 100 up that the test reads back can only have come through
    // the setters.
    int f[12] = {};
};

// With the index as a template argument each member gets a plain function of its own, which can be
// passed as a pointer with nothing captured.
template <int I>
int WideGet(const Wide& w) {
    return w.f[I];
}
template <int I>
void WideSet(Wide& w, int v) {
    w.f[I] = v;
}

// More members than the room kept for them up front, registered twice (the second time over the
// first's storage): each name still reaches its own value, in both directions.
TEST(TypeRegistryWideTest, EveryMemberPastTheReservedRoomReachesItsOwnValue) {
    const auto registerWide = [] {
        TypeRegistry::Register<Wide>("ReplayWide")
            .Property("f0", &WideGet<0>, &WideSet<0>)
            .Property("f1", &WideGet<1>, &WideSet<1>)
            .Property("f2", &WideGet<2>, &WideSet<2>)
            .Property("f3", &WideGet<3>, &WideSet<3>)
            .Property("f4", &WideGet<4>, &WideSet<4>)
            .Property("f5", &WideGet<5>, &WideSet<5>)
            .Property("f6", &WideGet<6>, &WideSet<6>)
            .Property("f7", &WideGet<7>, &WideSet<7>)
            .Property("f8", &WideGet<8>, &WideSet<8>)
            .Property("f9", &WideGet<9>, &WideSet<9>)
            .Property("f10", &WideGet<10>, &WideSet<10>)
            .Property("f11", &WideGet<11>, &WideSet<11>);
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        registerWide();
        // Still 12 in the second round: registering again replaces the members instead of adding
        // to them.
        ASSERT_EQ(TypeRegistry::Find("ReplayWide")->members.size(), 12u);
        engine::World::Reset();
        auto* wide = engine::GameObject::Create("wide")->AddComponent<Wide>();
        // The writes are finished before the first read, so a name bound to the wrong slot
        // overwrites another's value and shows up. f3 must end as 103 and f11 as 111.
        for (int i = 0; i < 12; ++i)
            EXPECT_TRUE(TypeRegistry::Set(*wide, "f" + std::to_string(i), Json(100 + i)));
        for (int i = 0; i < 12; ++i) {
            // Reads the array directly, because a getter and a setter mixed up in the same way
            // would agree with each other and pass the next check.
            EXPECT_EQ(wide->f[i], 100 + i);
            EXPECT_EQ(TypeRegistry::Get(*wide, "f" + std::to_string(i)), Json(100 + i));
        }
        // Resets the world before the next round registers the component's type again.
        engine::World::Reset();
    }
}

}  // namespace
