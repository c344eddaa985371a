// Object templates: trees, components and their fields, references and nesting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Files.h"
#include "engine/templates/Template.h"

namespace {

using engine::GameObject;
using engine::Json;

// Records what it saw when it woke, to show fields are set before Awake.
class Panel final : public engine::ComponentOf<Panel> {
public:
    int size = 0;
    std::string title;
    // In the template this is a path string, such as "Root/BtnClose". It is resolved from the root
    // of the template that holds the Panel, and each instance gets a handle to its own child.
    engine::Handle<GameObject> closeButton;
    // No template here writes -1, so a Panel still holding it has not run Awake. A size the
    // template left out would be recorded as 0 instead.
    int sizeAtAwake = -1;
    bool referenceAtAwake = false;

protected:
    // Copies the fields as they stand at this moment. A test that read size or closeButton after
    // Instantiate could not tell whether they were filled in before or after waking.
    void Awake() override {
        sizeAtAwake = size;
        referenceAtAwake = static_cast<bool>(closeButton);
    }
};

// Only `text` is registered for this type, so any other key in a Label's data, such as "color",
// counts as unknown.
class Label final : public engine::ComponentOf<Label> {
public:
    std::string text;
};

// Each test gets an empty world, an empty template cache and a resource root of its own under the
// temp directory. World, cache, root and type registry are all reached through static calls, so
// whatever a test leaves in them would be met by the next one.
class TemplateTest : public ::testing::Test {
protected:
    // Runs once for the suite. SetUp does not register again, so the tests rely on these
    // registrations outlasting World::Reset and ClearCache.
    static void SetUpTestSuite() {
        engine::TypeRegistry::Register<Panel>("Panel")
            .Field("size", &Panel::size)
            .Field("title", &Panel::title)
            .Field("closeButton", &Panel::closeButton);
        engine::TypeRegistry::Register<Label>("Label").Field("text", &Label::text);
    }
    void SetUp() override {
        engine::World::Reset();
        // Tests reuse paths such as "Moulds/UIWarning" and "Moulds/Button" with different content.
        // Without this a test could be handed the template an earlier one loaded.
        engine::Templates::ClearCache();
        // The process id keeps test processes running side by side out of each other's files.
        // Tests within one process share the name, which works because TearDown deletes the
        // directory after each.
        root_ = std::filesystem::temp_directory_path() / ("h-ui-templates-" + std::to_string(::getpid()));
        // An ofstream does not create missing directories, so Moulds must exist before the first
        // Write.
        std::filesystem::create_directories(root_ / "Moulds");
        // Must be read before SetRoot replaces it, as TearDown puts this value back.
        previous_ = engine::Resources::Root();
        engine::Resources::SetRoot(root_.string());
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Templates::ClearCache();
        // The root is pointed away from the directory before the directory is deleted.
        engine::Resources::SetRoot(previous_);
        std::filesystem::remove_all(root_);
    }
    // Takes the path the way Templates does, without ".json": "Moulds/Bad" becomes
    // root_/Moulds/Bad.json. The stream is a temporary, so the file is flushed and closed by the
    // end of the statement and can be loaded on the next line.
    void Write(const std::string& path, const Json& j) {
        std::ofstream(root_ / (path + ".json")) << j.dump(2);
    }

    std::filesystem::path root_;
    std::string previous_;
};

// The reference points at an inactive object, so resolving it must not skip inactive children.
// Values differ from the defaults on purpose of the checks: layer 5, scale 2, a disabled Label and
// a title outside ASCII.
const Json kPopup = Json::parse(R"({
  "name": "UIWarning", "tag": "Popup", "layer": 5,
  "components": [{"type": "Panel", "size": 3, "title": "Xin chào", "closeButton": "Root/BtnClose"}],
  "children": [
    {"name": "Root", "position": [10, 20, 0], "children": [
      {"name": "BtnClose", "active": false, "components": [{"type": "Label", "text": "X"}]},
      {"name": "Body", "scale": [2, 2, 1], "components": [{"type": "Label", "enabled": false, "text": "{0} stays"}]}
    ]}
  ]
})");

TEST_F(TemplateTest, NestedChildrenInstantiateWithComponentsAndFieldValues) {
    Write("Moulds/UIWarning", kPopup);
    GameObject* parent = GameObject::Create("Canvas");
    GameObject* popup = engine::Templates::Instantiate("Moulds/UIWarning", parent);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), parent);
    EXPECT_EQ(popup->tag(), "Popup");
    EXPECT_EQ(popup->layer(), 5);
    auto* panel = popup->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title, "Xin chào");
    // Find has to reach BtnClose although it is inactive.
    GameObject* close = popup->Find("Root/BtnClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(panel->closeButton.Get(), close);
    EXPECT_FALSE(close->activeSelf());
    EXPECT_EQ(close->GetComponent<Label>()->text, "X");
    GameObject* body = popup->Find("Root/Body");
    // The outer parentheses are needed: the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(body->transform().localScale(), (engine::Vec3{2, 2, 1}));
    EXPECT_EQ(popup->Find("Root")->transform().localPosition(), (engine::Vec3{10, 20, 0}));
    EXPECT_FALSE(body->GetComponent<Label>()->enabled());
    EXPECT_EQ(body->GetComponent<Label>()->text, "{0} stays");
}

TEST_F(TemplateTest, FieldsAndReferencesAreSetBeforeAwake) {
    Write("Moulds/UIWarning", kPopup);
    auto* panel = engine::Templates::Instantiate("Moulds/UIWarning")->GetComponent<Panel>();
    // No World::Step comes between Instantiate and this check, so Awake has to run within
    // Instantiate itself. The reference is to a grandchild, which means the whole tree must exist
    // before the root's components wake.
    EXPECT_EQ(panel->sizeAtAwake, 3);
    EXPECT_TRUE(panel->referenceAtAwake);
}

TEST_F(TemplateTest, InactiveRootStaysInactiveAndInstancesAreIndependent) {
    // A copy, because kPopup is shared by other tests.
    Json j = kPopup;
    j["active"] = false;
    Write("Moulds/Hidden", j);
    GameObject* a = engine::Templates::Instantiate("Moulds/Hidden");
    GameObject* b = engine::Templates::Instantiate("Moulds/Hidden");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->GetComponent<Panel>()->sizeAtAwake, -1);  // not woken while inactive
    // Both instances come from one template path, so a write to one must reach neither the
    // template nor the other instance. The last check also shows that b refers to its own button
    // and not to a's.
    a->GetComponent<Panel>()->title = "changed";
    EXPECT_EQ(b->GetComponent<Panel>()->title, "Xin chào");
    EXPECT_EQ(b->GetComponent<Panel>()->closeButton.Get(), b->Find("Root/BtnClose"));
}

TEST_F(TemplateTest, NestedTemplateChildTakesOverridesAndResolvesItsOwnPaths) {
    // "Icon" is a path from Button's root. Read from Dialog's root it would find nothing, since
    // there the object is at BtnOK/Icon.
    Write("Moulds/Button",
          Json::parse(R"({"name": "Button", "components": [{"type": "Panel", "closeButton": "Icon"}],
                                           "children": [{"name": "Icon"}]})"));
    // The override names Panel again with only a size. It is merged into the Panel that Button
    // already has: size becomes 9 and closeButton keeps the value from Button.
    Write("Moulds/Dialog", Json::parse(R"({"name": "Dialog", "children": [
        {"template": "Moulds/Button", "name": "BtnOK", "components": [{"type": "Panel", "size": 9}]}]})"));
    GameObject* dialog = engine::Templates::Instantiate("Moulds/Dialog");
    GameObject* ok = dialog->Find("BtnOK");
    ASSERT_NE(ok, nullptr);
    ASSERT_EQ(ok->GetComponents<Panel>().size(), 1u);  // the override set the nested component's fields
    EXPECT_EQ(ok->GetComponent<Panel>()->size, 9);
    EXPECT_EQ(ok->GetComponent<Panel>()->closeButton.Get(), ok->Find("Icon"));
}

TEST_F(TemplateTest, BadDataIsLoggedAndSkipped) {
    Write("Moulds/Bad",
          Json::parse(R"({"name": "Bad", "components": [{"type": "Nope"}, {"type": "Label", "text": 5,
                                        "color": "red"}], "children": [{"template": "Moulds/Missing"}]})"));
    // Must be alive before Instantiate, which is when the messages checked below are written.
    engine::LogCapture log;
    GameObject* bad = engine::Templates::Instantiate("Moulds/Bad");
    ASSERT_NE(bad, nullptr);
    // A number given for a string member is converted to its text, so 5 arrives as "5". The
    // unknown "color" beside it does not stop the Label from being made.
    EXPECT_EQ(bad->GetComponent<Label>()->text, "5");
    EXPECT_TRUE(log.Contains("Nope"));
    EXPECT_TRUE(log.Contains("Label.color"));
    EXPECT_TRUE(log.Contains("Moulds/Missing"));
    // A nested template that cannot be found leaves no empty child behind, and its parent is still
    // built. At the top level, as the next line shows, the result is null.
    EXPECT_EQ(bad->childCount(), 0);
    EXPECT_EQ(engine::Templates::Instantiate("Moulds/NotThere"), nullptr);
}

TEST_F(TemplateTest, LoadedTemplatesAreCached) {
    Write("Moulds/UIWarning", kPopup);
    auto first = engine::Templates::Load("Moulds/UIWarning");
    // With the file gone, the second Load can only succeed from the cache. Comparing the two
    // results shows that it is the very same template, not an equal one.
    std::filesystem::remove(root_ / "Moulds/UIWarning.json");
    EXPECT_EQ(engine::Templates::Load("Moulds/UIWarning"), first);
    EXPECT_NE(engine::Templates::Instantiate("Moulds/UIWarning"), nullptr);
}

// What an instance holds, field by field: names, order, state, placement, components in order with
// every registered member, and references as paths from the instance's root.
Json Describe(const GameObject* obj, const GameObject* root) {
    // Two instances are compared by comparing these values, so nothing that differs between equal
    // instances, such as an address, may be put in.
    Json d;
    d["name"] = obj->name();
    d["active"] = obj->activeSelf();
    d["tag"] = obj->tag();
    d["layer"] = obj->layer();
    d["position"] = engine::FieldCodec<engine::Vec3>::Write(obj->transform().localPosition());
    d["rotation"] = engine::FieldCodec<engine::Vec3>::Write(obj->transform().localEulerAngles());
    d["scale"] = engine::FieldCodec<engine::Vec3>::Write(obj->transform().localScale());
    for (const auto& c : obj->components()) {
        Json cd;
        const engine::TypeInfo* info = engine::TypeRegistry::FindFor(*c);
        // An unregistered component is still listed, as "?", so an extra or missing one shows up
        // in the comparison.
        cd["type"] = info ? info->name : "?";
        cd["enabled"] = c->enabled();
        // Goes from the component's own type up through its bases, so inherited registered members
        // are included.
        for (const engine::TypeInfo* t = info; t; t = t->base)
            for (const engine::MemberInfo& m : t->members) cd[m.name] = m.get(*c);
        // Two instances refer to two different objects, so the handles cannot be compared
        // directly. The path from each instance's own root, such as "Root/BtnClose", is the same
        // for both.
        if (const auto* panel = dynamic_cast<const Panel*>(c.get()))
            cd["closeButtonPath"] = engine::ObjectPath(root, panel->closeButton.Get());
        d["components"].push_back(cd);
    }
    // The root is passed down unchanged, so a reference held deep in the tree is still written as
    // a path from the top of the instance.
    for (int i = 0; i < obj->childCount(); ++i) d["children"].push_back(Describe(obj->GetChild(i), root));
    return d;
}

TEST_F(TemplateTest, AnInstanceFromTheKeptTemplateEqualsOneFromAFreshRead) {
    Write("Moulds/Icon", Json::parse(R"({"name": "Icon", "layer": 3, "scale": [2, 2, 1],
        "components": [{"type": "Label", "text": "icon"}], "children": [{"name": "Glow", "active": false}]})"));
    // Button's reference goes through the nested Icon template to its inactive child Glow. The
    // "nested with overrides" case nests Button in turn, which makes three levels.
    Write("Moulds/Button", Json::parse(R"({"name": "Button", "tag": "Btn",
        "components": [{"type": "Panel", "size": 1, "title": "b", "closeButton": "Icon/Glow"}],
        "children": [{"template": "Moulds/Icon"}, {"name": "Caption", "position": {"y": 4}}]})"));
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"plain", R"({"name": "Plain"})"},
        {"unnamed and inactive", R"({"active": false, "children": [{}, {"name": "B"}, 5]})"},
        {"fields and a reference", kPopup.dump()},
        {"nested with overrides", R"({"name": "Dialog", "children": [
            {"template": "Moulds/Button", "name": "BtnOK", "active": false, "rotation": [0, 0, 90],
             "components": [{"type": "Panel", "size": 9}, {"type": "Label", "text": "added"}]},
            {"template": "Moulds/Button"},
            {"template": "Moulds/Icon", "components": [{"type": "Label", "enabled": false}]}]})"},
        {"a missing nested template and bad members", R"({"name": "Bad", "children": [
            {"template": "Moulds/Missing"}, {"template": 7},
            {"name": "K", "components": [{"type": "Nope"}, {"nothing": 1}, {"type": "Label", "text": 5,
             "color": "red", "enabled": 3}]}]})"},
        {"a reference to the root and to nothing", R"({"name": "R", "components": [
            {"type": "Panel", "closeButton": "."}], "children": [{"name": "C", "components": [
            {"type": "Panel", "closeButton": "No/Such"}]}]})"},
    };
    // c must stay a reference: `&c - cases` below is its index in the array, and the address of a
    // copy would give a meaningless number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A path for each case, "Moulds/Case0" and up, so no case is served the cached template of
        // the one before.
        const std::string path = std::string("Moulds/Case") + std::to_string(&c - cases);
        const Json text = Json::parse(c.text);
        Write(path, text);
        GameObject* first = engine::Templates::Instantiate(path);
        GameObject* second = engine::Templates::Instantiate(path);
        GameObject* kept = engine::Templates::Instantiate(path);
        std::ifstream in(root_ / (path + ".json"));
        // The extra parentheses around the first iterator stop the line from being parsed as the
        // declaration of a function named onDisk.
        const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Parses the file's text again and builds the template directly from it, giving the
        // picture that the three instances loaded by path are held to.
        GameObject* fresh = engine::Templates::FromJson(Json::parse(onDisk), path)->Instantiate();
        // These stop the test before Describe, which dereferences its argument.
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(Describe(kept, kept), Describe(fresh, fresh));
        EXPECT_EQ(Describe(first, first), Describe(fresh, fresh));
        EXPECT_EQ(Describe(second, second), Describe(fresh, fresh));
    }
}

// Each key of a node is read only when it has the kind it needs; anything else is left at the
// object's own default, and unknown keys are passed over.
TEST_F(TemplateTest, ANodeTakesEachKeyOnlyInTheKindItNeeds) {
    struct Case {
        const char* name;
        const char* text;
        const char* tag;
        int layer;
        bool active;
        int children;
        int components;
        engine::Vec3 position;
    };
    // In the second case each value has a wrong kind, so tag, layer, active and position stay at
    // "Untagged", 0, true and the origin. In the third, layer 2.5 is refused rather than cut to 2,
    // "Tag" does not count as "tag", and of the children [5, {}] only the object is built, giving
    // one.
    const Case cases[] = {
        {"every key in its kind",
         R"({"name": "N", "tag": "T", "layer": 4, "active": false, "position": [1, 2, 3],
             "components": [{"type": "Label"}], "children": [{"name": "a"}, {"name": "b"}]})",
         "T",
         4,
         false,
         2,
         1,
         {1, 2, 3}},
        {"every key in another kind",
         R"({"name": "N", "tag": 5, "layer": "4", "active": "no", "position": "far",
             "components": {"type": "Label"}, "children": {"name": "a"}})",
         "Untagged",
         0,
         true,
         0,
         0,
         {0, 0, 0}},
        {"a fractional layer and unknown keys",
         R"({"name": "N", "layer": 2.5, "extra": {"tag": "X"}, "Tag": "Y", "children": [5, {}]})",
         "Untagged",
         0,
         true,
         1,
         0,
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As a child (a root's own "active" is read apart), built twice: the second instance comes
        // from the kept decoded form.
        Json root = {{"name", "R"}, {"children", Json::array({Json::parse(c.text)})}};
        auto t = engine::Templates::FromJson(root, c.name);
        for (int round = 0; round < 2; ++round) {
            GameObject* built = t->Instantiate();
            ASSERT_NE(built, nullptr);
            // Guards GetChild(0) below.
            ASSERT_EQ(built->childCount(), 1);
            GameObject* obj = built->GetChild(0);
            EXPECT_EQ(obj->name(), "N");
            EXPECT_EQ(obj->tag(), c.tag);
            EXPECT_EQ(obj->layer(), c.layer);
            EXPECT_EQ(obj->activeSelf(), c.active);
            EXPECT_EQ(obj->childCount(), c.children);
            // The transform is not counted among the components: an object with none of them
            // expects 0 here and still has a position to check.
            EXPECT_EQ(static_cast<int>(obj->components().size()), c.components);
            EXPECT_EQ(obj->transform().localPosition(), c.position);
        }
    }
}

// Left out of SetUpTestSuite on purpose of the test below, which needs the first instance to meet
// an unknown type.
class Badge final : public engine::ComponentOf<Badge> {
public:
    int count = 0;
    int extra = 0;
};

// A template keeps its components' types and members decoded: a type registered or registered again
// after the first instance must be used by the next.
TEST_F(TemplateTest, TheKeptTemplateFollowsTheTypeRegistry) {
    Write("Moulds/Badge",
          Json::parse(R"({"name": "B", "components": [{"type": "Badge", "count": 2, "extra": 5}]})"));
    {
        engine::LogCapture log;
        // The object itself is still built when its only component has an unknown type, so the
        // call to GetComponent has something to work on.
        EXPECT_EQ(engine::Templates::Instantiate("Moulds/Badge")->GetComponent<Badge>(), nullptr);
        EXPECT_TRUE(log.Contains("Badge"));
    }
    // The cache is not cleared anywhere in this test, so each later instance comes from the same
    // path after the registry alone has changed. Only count is registered here, so the template's
    // "extra": 5 is passed over and the member keeps its 0.
    engine::TypeRegistry::Register<Badge>("Badge").Field("count", &Badge::count);
    auto* badge = engine::Templates::Instantiate("Moulds/Badge")->GetComponent<Badge>();
    ASSERT_NE(badge, nullptr) << "a type registered after the first instance";
    EXPECT_EQ(badge->count, 2);
    EXPECT_EQ(badge->extra, 0);
    engine::TypeRegistry::Register<Badge>("Badge")
        .Field("count", &Badge::count)
        .Field("extra", &Badge::extra);
    badge = engine::Templates::Instantiate("Moulds/Badge")->GetComponent<Badge>();
    EXPECT_EQ(badge->extra, 5) << "a member added by a second registration";
    // Registering the same class under a new name replaces the old one, so the template's "Badge"
    // no longer finds a type.
    engine::TypeRegistry::Register<Badge>("Medal").Field("count", &Badge::count);
    {
        engine::LogCapture log;
        EXPECT_EQ(engine::Templates::Instantiate("Moulds/Badge")->GetComponent<Badge>(), nullptr)
            << "the type's old name is gone";
    }
}

// Files do not change while the game runs, so a missing template is looked for once; moving the
// resource root or clearing the cache looks again.
TEST_F(TemplateTest, AMissingTemplateIsRememberedUntilTheRootMovesOrTheCacheIsCleared) {
    EXPECT_FALSE(engine::Templates::Exists("Moulds/Late"));
    EXPECT_EQ(engine::Templates::Load("Moulds/Late"), nullptr);
    Write("Moulds/Late", Json::parse(R"({"name": "Late"})"));
    // Valid JSON, but an array where a template needs an object. Exists asks only for the file,
    // while Load also needs it to be a template.
    Write("Moulds/Broken", Json::parse("[1]"));
    EXPECT_TRUE(engine::Templates::Exists("Moulds/Broken")) << "a file that is no template exists";
    EXPECT_EQ(engine::Templates::Load("Moulds/Broken"), nullptr);

    // Lies inside root_, so TearDown removes it along with the rest.
    const std::filesystem::path other = root_ / "other";
    std::filesystem::create_directories(other / "Moulds");
    // Written by hand because Write puts files under root_. The different name tells which root a
    // loaded template came from.
    std::ofstream(other / "Moulds/Late.json") << R"({"name": "Elsewhere"})";
    // No ClearCache here: the move alone must make the earlier miss be looked up again.
    engine::Resources::SetRoot(other.string());
    EXPECT_TRUE(engine::Templates::Exists("Moulds/Late"));
    ASSERT_NE(engine::Templates::Load("Moulds/Late"), nullptr);
    EXPECT_EQ(engine::Templates::Load("Moulds/Late")->name(), "Elsewhere");

    // Back at the first root, "Late" rather than "Elsewhere" shows that the template loaded under
    // the other root is not served for the same path.
    engine::Resources::SetRoot(root_.string());
    engine::Templates::ClearCache();
    EXPECT_TRUE(engine::Templates::Exists("Moulds/Late"));
    ASSERT_NE(engine::Templates::Load("Moulds/Late"), nullptr);
    EXPECT_EQ(engine::Templates::Load("Moulds/Late")->name(), "Late");
}

}  // namespace
