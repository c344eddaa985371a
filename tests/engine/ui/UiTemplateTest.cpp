// A popup laid out as data: UI components from a template, bound to named children, and working.
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "tests/engine/ui/ResourceDir.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

using engine::Json;

// Builds a popup from a JSON template and follows it from loaded data to working UI. The template
// is written to a resource directory, instantiated under a canvas, and its components are read
// back through paths of child names. The same popup then takes a real press and release, and the
// last rendered frame is inspected for its layer and its text items.
class UiTemplateTest : public uitest::UiTest {
protected:
    uitest::ResourceDir resources_{"uitemplate"};
};

// The nesting here defines the paths used for lookup, such as BtnOK/txtOK. The popup's root is
// stretched over its parent canvas, so offsets of its children count from the screen's centre.
const char* kWarning = R"({
  "name": "UIWarning",
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "Canvas", "overrideSorting": true, "sortingLayerName": "Popup", "sortingOrder": 4},
    {"type": "CanvasGroup", "alpha": 0.5}
  ],
  "children": [
    {"name": "BtnOK", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [240, 80]},
      {"type": "Image", "sprite": "btn_ok", "color": "FF8080"},
      {"type": "Button", "transition": 2, "pressedScale": 0.9}
    ], "children": [
      {"name": "txtOK", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "Đồng ý", "fontSize": 28, "alignment": 4, "color": "FFFFFF", "raycastTarget": false},
        {"type": "Outline", "effectColor": "AF1218", "effectDistance": [1.5, -1.5]}
      ]}
    ]}
  ]
})";

TEST_F(UiTemplateTest, PopupTemplateBuildsWorkingUi) {
    // The path given here is the name Instantiate looks up, so the file has to be written first.
    resources_.Write("Moulds/UI/Map/UIWarning", Json::parse(kWarning));
    auto* canvas = MakeCanvas("UICanvas");
    engine::GameObject* popup =
        engine::Templates::Instantiate("Moulds/UI/Map/UIWarning", canvas->gameObject());
    ASSERT_NE(popup, nullptr);
    auto* own = popup->GetComponent<engine::Canvas>();
    EXPECT_EQ(own->sortingLayerName(), "Popup");
    EXPECT_EQ(own->sortKey().order, 4);
    EXPECT_FLOAT_EQ(popup->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
    auto* ok = popup->Find("BtnOK");
    EXPECT_EQ(ok->GetComponent<engine::Image>()->sprite().name, "btn_ok");
    // The hex colour carries no alpha and loads as opaque: FF8080 becomes 1, 128 / 255, 128 / 255
    // with alpha 1.
    EXPECT_EQ(ok->GetComponent<engine::Image>()->color(), (engine::Color{1, 128 / 255.f, 128 / 255.f, 1}));
    auto* text = popup->Find("BtnOK/txtOK")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "Đồng ý");
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(popup->Find("BtnOK/txtOK")->GetComponent<engine::Outline>()->effectDistance(),
              (engine::Vec2{1.5f, -1.5f}));
    // Reads the field by name through the registry, which must agree with the typed getter above.
    EXPECT_EQ(*engine::TypeRegistry::Get(*text, "text"), Json("Đồng ý"));

    int clicks = 0;
    ok->GetComponent<engine::Button>()->onClick.Connect([&] { ++clicks; });
    // BtnOK is anchored 100 below the popup's centre, so the press lands at (400, 200), the middle
    // of its 240 x 80 rectangle. Press and release get a frame each, so that the held state can be
    // seen between them.
    engine::Input::PointerDown(kCentre + engine::Vec2{0, -100});
    Frame();
    EXPECT_FLOAT_EQ(ok->transform().localScale().x, 0.9f);  // scale transition while held
    engine::Input::PointerUp(kCentre + engine::Vec2{0, -100});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(ok->transform().localScale().x, 1);

    // Drawn on the popup's own layer, the label after the outline's four copies.
    const auto& items = engine::Renderer::LastFrame().items();
    ASSERT_FALSE(items.empty());
    int texts = 0;
    for (const auto& item : items) {
        // Checked for each item, so neither the button's image nor its label may fall back to the
        // parent canvas's Default layer.
        EXPECT_EQ(item.key.layer, engine::SortingLayers::IndexOf("Popup"));
        if (item.text) ++texts;
    }
    EXPECT_EQ(texts, 5);  // outline x4 and the label; the sprite's own label gives way to it
}

}  // namespace
