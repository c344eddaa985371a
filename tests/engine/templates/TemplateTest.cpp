// Object templates: trees, components and their fields, references and nesting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
    // A template's "size" value lands here; it stays 0 when the JSON omits the key.
    int size = 0;
    std::string title;
    engine::Handle<GameObject> closeButton;
    // Starts at -1, not 0, so that "Awake never ran" differs from "Awake ran while size still had
    // its default".
    int sizeAtAwake = -1;
    bool referenceAtAwake = false;

protected:
    // Copies the state instead of asserting on it, so a test can tell afterwards whether loading
    // had already filled size and resolved closeButton at this moment.
    void Awake() override {
        sizeAtAwake = size;
        referenceAtAwake = static_cast<bool>(closeButton);
    }
};

class Label final : public engine::ComponentOf<Label> {
public:
    std::string text;
};

class TemplateTest : public ::testing::Test {
protected:
    // Runs once for the suite, since the registrations don't depend on the per-test world. The
    // strings given here are the "type" values and field keys used in the JSON below. The two
    // AtAwake members are left out on purpose of the data: only Awake writes them.
    static void SetUpTestSuite() {
        engine::TypeRegistry::Register<Panel>("Panel")
            .Field("size", &Panel::size)
            .Field("title", &Panel::title)
            .Field("closeButton", &Panel::closeButton);
        engine::TypeRegistry::Register<Label>("Label").Field("text", &Label::text);
    }
    void SetUp() override {
        engine::World::Reset();
        // Several tests write different or identical data under the same template path, so a
        // cached entry from an earlier test would hide the file that this one writes.
        engine::Templates::ClearCache();
        // The process id keeps test processes that run at the same time out of each other's
        // directories.
        root_ = std::filesystem::temp_directory_path() / ("h-ui-templates-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Moulds");
        // Saved before SetRoot replaces it, because TearDown has to put the same root back for
        // whatever runs next in this process.
        previous_ = engine::Resources::Root();
        engine::Resources::SetRoot(root_.string());
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Templates::ClearCache();
        engine::Resources::SetRoot(previous_);
        std::filesystem::remove_all(root_);
    }
    // Takes the path as templates name it, without the extension. The stream is a temporary, so
    // the file is flushed and closed when the statement ends and can be loaded on the next line.
    // Only the Moulds directory exists, so other folders would have to be created first.
    void Write(const std::string& path, const Json& j) {
        std::ofstream(root_ / (path + ".json")) << j.dump(2);
    }

    std::filesystem::path root_;
    std::string previous_;
};

// Shared input for several tests; it is const, so a test that needs a variant copies it first. The
// panel on the root refers to a grandchild that is inactive and is listed later in the data, so
// the reference can only be resolved once the children exist.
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
    GameObject* close = popup->Find("Root/BtnClose");
    ASSERT_NE(close, nullptr);
    // The path "Root/BtnClose" is resolved from the object that holds the panel, without naming
    // UIWarning or Canvas.
    EXPECT_EQ(panel->closeButton.Get(), close);
    EXPECT_FALSE(close->activeSelf());
    EXPECT_EQ(close->GetComponent<Label>()->text, "X");
    GameObject* body = popup->Find("Root/Body");
    EXPECT_EQ(body->transform().localScale(), (engine::Vec3{2, 2, 1}));
    EXPECT_EQ(popup->Find("Root")->transform().localPosition(), (engine::Vec3{10, 20, 0}));
    EXPECT_FALSE(body->GetComponent<Label>()->enabled());
    // Braces in the text must come through untouched, not be treated as a format placeholder.
    EXPECT_EQ(body->GetComponent<Label>()->text, "{0} stays");
}

TEST_F(TemplateTest, FieldsAndReferencesAreSetBeforeAwake) {
    Write("Moulds/UIWarning", kPopup);
    // No parent is passed here, unlike in the test above.
    auto* panel = engine::Templates::Instantiate("Moulds/UIWarning")->GetComponent<Panel>();
    EXPECT_EQ(panel->sizeAtAwake, 3);
    EXPECT_TRUE(panel->referenceAtAwake);
}

TEST_F(TemplateTest, InactiveRootStaysInactiveAndInstancesAreIndependent) {
    Json j = kPopup;
    j["active"] = false;
    Write("Moulds/Hidden", j);
    GameObject* a = engine::Templates::Instantiate("Moulds/Hidden");
    GameObject* b = engine::Templates::Instantiate("Moulds/Hidden");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->GetComponent<Panel>()->sizeAtAwake, -1);  // not woken while inactive
    // Writes to one instance only; if both shared component data, the title read from b below
    // would change too.
    a->GetComponent<Panel>()->title = "changed";
    EXPECT_EQ(b->GetComponent<Panel>()->title, "Xin chào");
    // The reference must lead into b's own tree; a path resolved once and reused would give a's
    // button.
    EXPECT_EQ(b->GetComponent<Panel>()->closeButton.Get(), b->Find("Root/BtnClose"));
}

TEST_F(TemplateTest, NestedTemplateChildTakesOverridesAndResolvesItsOwnPaths) {
    // "Icon" is relative to the button's own root. Once nested, the same object sits at
    // "BtnOK/Icon" seen from the dialog, so resolving from the dialog's root would find nothing.
    Write("Moulds/Button",
          Json::parse(R"({"name": "Button", "components": [{"type": "Panel", "closeButton": "Icon"}],
                                           "children": [{"name": "Icon"}]})"));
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
    // Four problems in one file: an unknown component type, a number where text is expected, an
    // unknown field, and a child whose template doesn't exist. The number is converted to "5", and
    // the other three are logged.
    Write("Moulds/Bad",
          Json::parse(R"({"name": "Bad", "components": [{"type": "Nope"}, {"type": "Label", "text": 5,
                                        "color": "red"}], "children": [{"template": "Moulds/Missing"}]})"));
    // Has to exist before Instantiate, as the messages are produced during that call.
    engine::LogCapture log;
    GameObject* bad = engine::Templates::Instantiate("Moulds/Bad");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->GetComponent<Label>()->text, "5");
    EXPECT_TRUE(log.Contains("Nope"));
    EXPECT_TRUE(log.Contains("Label.color"));
    EXPECT_TRUE(log.Contains("Moulds/Missing"));
    // The child with the missing template is dropped entirely, leaving no empty object behind.
    EXPECT_EQ(bad->childCount(), 0);
    // A missing root template gives null, whereas a missing nested one only costs that child.
    EXPECT_EQ(engine::Templates::Instantiate("Moulds/NotThere"), nullptr);
}

TEST_F(TemplateTest, LoadedTemplatesAreCached) {
    Write("Moulds/UIWarning", kPopup);
    auto first = engine::Templates::Load("Moulds/UIWarning");
    // With the file gone, the second Load and the Instantiate can succeed only from the cache.
    std::filesystem::remove(root_ / "Moulds/UIWarning.json");
    EXPECT_EQ(engine::Templates::Load("Moulds/UIWarning"), first);
    EXPECT_NE(engine::Templates::Instantiate("Moulds/UIWarning"), nullptr);
}

}  // namespace
