/*
 * Builds the start-up loading screen in code and keeps it across scene changes until
 * DestroyLoading removes it. Create lays out the backdrop, title, tip panel and progress bar under
 * one root canvas, then hands the pieces to two components on that root. LoadingDontDestroy moves
 * the bar and its label whenever Show is called, while ControlSplash receives the backdrop, the
 * logo and the tip.
 */
#include "game/startup/LoadingDontDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "game/startup/ControlSplash.h"

namespace game {
namespace {

constexpr engine::Color kInk{0.23f, 0.21f, 0.32f, 1};

// Places a child by anchors alone: min and max are fractions of the parent's rectangle, and the
// zero offsets pin the edges to them, so the layout scales with the screen. The bar's {0.22, 0.05}
// to {0.78, 0.115}, for example, takes 56% of the width and 6.5% of the height.
engine::GameObject* Child(const char* name, engine::GameObject* parent, engine::Vec2 min, engine::Vec2 max) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* rect = engine::RectTransform::Ensure(object);
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return object;
}

engine::Text* Label(engine::GameObject* object, int size, engine::Color colour) {
    auto* text = object->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(colour);
    return text;
}

}  // namespace

LoadingDontDestroy* LoadingDontDestroy::Create() {
    // A repeated call returns the live screen, so a second canvas is not stacked on the first.
    if (LoadingDontDestroy* existing = Instance()) return existing;
    auto* root = engine::GameObject::Create("LoadingDontDestroy");
    engine::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("Loading");
    canvas->SetSortingOrder(100);
    auto* backdrop = Child("Background", root, {0, 0}, {1, 1});
    backdrop->AddComponent<engine::Image>()->SetSprite(kBackdrop);

    // The game's name in the sky above the hospital of the backdrop.
    auto* logo = Child("Logo", root, {0, 0.55f}, {1, 0.9f});
    engine::Text* title = Label(logo, 120, {0.894f, 0.341f, 0.31f, 1});
    title->SetText("Corvenna");
    auto* titleOutline = logo->AddComponent<engine::Outline>();
    titleOutline->SetEffectColor(kInk);
    titleOutline->SetEffectDistance({3, -3});

    auto* tipRoot = Child("Tip", root, {0.18f, 0.15f}, {0.82f, 0.27f});
    tipRoot->AddComponent<engine::Image>()->SetSprite(kTipPanel);
    auto* tipText = Child("TipText", tipRoot, {0.04f, 0}, {0.96f, 1});
    engine::Text* tip = Label(tipText, 26, kInk);

    auto* frame = Child("Bar", root, {0.22f, 0.05f}, {0.78f, 0.115f});
    frame->AddComponent<engine::Image>()->SetSprite(kBarFrame);
    auto* fillObject = Child("Fill", frame, {0.012f, 0.14f}, {0.988f, 0.86f});
    auto* fill = fillObject->AddComponent<engine::Image>();
    fill->SetSprite(kBarFill);
    // The filled type makes the fill amount uncover a share of the sprite from one side, where
    // resizing the rectangle would squash it.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    auto* percentObject = Child("Percent", frame, {0, 0}, {1, 1});
    engine::Text* percent = Label(percentObject, 28, engine::Color::White());
    auto* outline = percentObject->AddComponent<engine::Outline>();
    outline->SetEffectColor(kInk);
    auto* shadow = percentObject->AddComponent<engine::Shadow>();
    shadow->SetEffectColor(kInk);

    auto* loading = root->AddComponent<LoadingDontDestroy>();
    loading->_progressBar = fill;
    loading->_txtPercent = percent;
    loading->_outlinePercent = outline;
    loading->_shadowPercent = shadow;
    loading->strLoading = engine::LocalizationManager::GetTranslation(kTermLoading);

    auto* splash = root->AddComponent<ControlSplash>();
    splash->bg = engine::RectTransform::Of(backdrop);
    splash->logo = engine::RectTransform::Of(logo);
    // No tip is written here; the empty label goes to ControlSplash together with its panel.
    splash->txtTip = tip;
    splash->tipRoot = tipRoot;
    return loading;
}

// Reads the term again whenever the component is enabled, so a changed language shows from the
// next Show on.
void LoadingDontDestroy::OnEnable() {
    strLoading = engine::LocalizationManager::GetTranslation(kTermLoading);
}

// The bar itself holds the progress, with no second copy to keep in step; once it is gone the
// value reads 0.
float LoadingDontDestroy::value() const {
    const engine::Image* bar = _progressBar.Get();
    return bar ? bar->fillAmount() : 0.f;
}

// The two arguments are independent, so the caller must keep them in step, such as 0.4 with 40.
// Nothing is put between the word and the number, so a space has to come from the translated term.
void LoadingDontDestroy::Show(float fill, int percent) {
    if (engine::Image* bar = _progressBar.Get()) bar->SetFillAmount(fill);
    if (engine::Text* text = _txtPercent.Get()) text->SetText(strLoading + std::to_string(percent) + "%");
}

void LoadingDontDestroy::DestroyLoading() {
    // Calls made during the short delay below are ignored, so only one routine destroys the
    // screen.
    if (destroying_) return;
    destroying_ = true;
    StartRoutine(IEDestroy());
}

engine::Routine LoadingDontDestroy::IEDestroy() {
    // Counted in real time, so a time scale of 0 cannot keep the screen up.
    co_await engine::WaitForSecondsRealtime(0.1f);
    engine::Destroy(gameObject());
}

void LoadingDontDestroy::OnDestroy() { destroying_ = false; }

}  // namespace game
