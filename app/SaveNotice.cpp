/*
 * Builds a canvas with a red band and a centred text in it, all under one root object that
 * outlives scene changes, and sets a timer that destroys that root.
 */
#include "app/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

constexpr float kShownSeconds = 12;
constexpr int kAboveEverything = 32000;

}  // namespace

void ShowSaveNotice(const std::string& text) {
    auto* root = engine::GameObject::Create("SaveNotice");
    engine::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("Loading");  // above the start-up loading screen too
    canvas->SetSortingOrder(kAboveEverything);

    auto* band = engine::GameObject::Create("Band", root);
    auto* rect = engine::RectTransform::Ensure(band);
    // Anchored to both top corners with a width delta of 0, the band is as wide as the canvas; the
    // pivot at its top edge makes the 120 units of height hang down from there.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 120});
    rect->SetAnchoredPosition({0, 0});
    band->AddComponent<engine::Image>()->SetColor({0.55f, 0.1f, 0.1f, 0.92f});

    auto* label = engine::GameObject::Create("Text", band);
    auto* labelRect = engine::RectTransform::Ensure(label);
    labelRect->Stretch();
    labelRect->SetOffsetMin({24, 8});
    labelRect->SetOffsetMax({-24, -8});
    auto* message = label->AddComponent<engine::Text>();
    message->SetText(text);
    message->SetFontSize(28);
    message->SetAlignment(engine::TextAnchor::MiddleCenter);

    // The root may already be gone when the timer fires, so the callback holds a handle and checks
    // it instead of keeping a raw pointer.
    engine::Handle<engine::GameObject> shown = root;
    engine::Timers::After(
        engine::Clock::Real, kShownSeconds,
        [shown] {
            if (engine::GameObject* g = shown.Get()) engine::Destroy(g);
        },
        canvas);
}

}  // namespace app
