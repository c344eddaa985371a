/*
 * Builds the popup canvas when none was given, opens popups on it from cached templates, and keeps
 * them in a pool for reuse. An opening takes the pooled popup or a new instance, raises the shared
 * sorting order, initialises and shows the popup, then records it in the pool and in the open
 * list. The pool answers lookups by key, while the open list decides which object is current.
 * Closing either hides a popup, leaving it pooled, or releases it and drops its entry. Awake must
 * have run before an opening, since it supplies the canvas that new instances are parented to.
 */
#include "game/popups/UIController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/core/UIUtils.h"
#include "game/map/InfoStar.h"
#include "game/popups/UiScaler.h"
#include "game/profile/McFashions.h"

namespace game {

namespace {

constexpr const char* kCategory = "Popup";
constexpr float kDesignWidth = 1920;
constexpr float kDesignHeight = 1080;
// Children of the canvas that a canvas reload keeps (the pre-built holder and the overlay among them).
constexpr int kKeptCanvasChildren = 4;

bool TakesExtraOrder(const std::string& popupName) {
    return popupName == UIConstants::UIStore || popupName == UIConstants::UISellectLevel;
}

// Anchors at opposite corners with a zero size delta make the rect follow its parent: under a 1920
// by 1080 parent it is exactly that size.
void Stretch(engine::GameObject* object) {
    auto* rect = engine::RectTransform::Ensure(object);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    object->transform().SetLocalScale(engine::Vec3::One());
}

}  // namespace

void UIController::Awake() {
    SingletonPersistent<UIController>::Awake();
    // A second instance stops here, so it builds no canvas or model of its own.
    if (Instance() != this) return;
    EnsureCanvas();
    if (!_McFashions) _McFashions = McFashions::Create(gameObject());
}

// The canvas, the pre-built holder and the shared overlay, when the placing scene gave none.
void UIController::EnsureCanvas() {
    if (!uiCanvas) {
        auto* object = engine::GameObject::Create("UICanvas", gameObject());
        engine::RectTransform::Ensure(object);
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortingLayerName("Popup");
        auto* scaler = object->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {kDesignWidth, kDesignHeight};
        auto* uiScaler = object->AddComponent<UiScaler>();
        uiScaler->baseWidth = kDesignWidth;
        uiScaler->baseHeight = kDesignHeight;
        uiScaler->scaler = scaler;
        // Apply comes last because it needs the base size and the scaler set above.
        uiScaler->Apply();
        uiCanvas = canvas;
    }
    engine::GameObject* canvas = uiCanvas->gameObject();
    if (!parentPreInit) {
        // A holder already on the canvas is reused by name; a new one becomes the first child,
        // inside the range a canvas reload keeps.
        engine::GameObject* holder = canvas->Find(PopWindowsBase::kPreInitParent);
        if (!holder) {
            holder = engine::GameObject::Create(PopWindowsBase::kPreInitParent, canvas);
            holder->SetSiblingIndex(0);
        }
        Stretch(holder);
        parentPreInit = engine::RectTransform::Of(holder);
    }
    if (!imgOverlay) {
        auto* overlay = engine::GameObject::Create("imgOverlay", canvas);
        Stretch(overlay);
        overlay->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
        overlay->SetActive(false);
        imgOverlay = overlay;
    }
}

void UIController::OnEnable() {
    if (Instance() != this) return;
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Connect(
        [this](engine::Scene&, engine::LoadSceneMode) { isLoadingScene = false; });
    StartRoutine(PrepareModel());
}

void UIController::OnDestroy() {
    // The callback captures this, so it must not outlive the object. An instance that never
    // connected still holds 0 and skips the call.
    if (sceneLoaded_) engine::SceneManager::sceneLoaded().Disconnect(sceneLoaded_);
    sceneLoaded_ = 0;
}

// The open list starts empty at construction: a popup opened before this first frame stays listed.
void UIController::Start() { objLoading = engine::Templates::Load(UIConstants::UILoadIAP); }

engine::GameObject* UIController::canvasObject() const {
    engine::Canvas* canvas = uiCanvas.Get();
    return canvas ? canvas->gameObject() : nullptr;
}

engine::Routine UIController::PrepareModel() {
    co_await engine::NextFrame();
    McFashions* model = _McFashions.Get();
    if (!model) co_return;
    model->gameObject()->SetActive(true);
    co_await engine::NextFrame();
    // The handle is read again because the model may have been destroyed during the frame waited.
    if ((model = _McFashions.Get())) model->LoadIndexSkin(false, 0, 0);
}

// --- Opening ---

UIController::TemplatePtr UIController::FindTemplate(const std::string& popupName, bool isSeasonPass) {
    // A season pass name missing under its own path is tried with "1" appended, so "Pass" falls
    // back to "Pass1". The result is cached under the plain name, and a miss is not cached, so the
    // next call looks again.
    if (auto it = templateCache_.find(popupName); it != templateCache_.end()) return it->second;
    TemplatePtr found;
    if (engine::Templates::Exists(popupName)) found = engine::Templates::Load(popupName);
    if (!found && isSeasonPass && engine::Templates::Exists(popupName + "1"))
        found = engine::Templates::Load(popupName + "1");
    if (found) templateCache_[popupName] = found;
    return found;
}

engine::GameObject* UIController::LoadInResources(const std::string& popupName, const TemplatePtr& objInit,
                                                  bool isSeasonPass) {
    // A template handed in by the caller bypasses both the lookup and the cache.
    TemplatePtr source = objInit ? objInit : FindTemplate(popupName, isSeasonPass);
    if (!source) {
        engine::Log::Warning(kCategory, "Popup not found: " + popupName);
        return nullptr;
    }
    engine::GameObject* object = source->Instantiate(canvasObject());
    if (object) Stretch(object);
    return object;
}

void UIController::OpenPopupWindows(const std::string& popupName, LoadedCallback onLoaded, std::any args,
                                    Callback onShowCallBack, Callback onHideCallBack,
                                    const std::string& suffix, TemplatePtr objInit, bool isSeasonPass) {
    // The suffix only separates pool entries, so one template can have several live instances; the
    // template lookup and the order step use the plain name.
    const std::string key = popupName + suffix;
    if (InfoStar* star = InfoStar::Instance()) star->Hide();

    PopWindowsBase* popup = nullptr;
    engine::GameObject* object = nullptr;
    // An entry whose popup has been destroyed counts as absent: a new instance is built and
    // replaces it in the pool below.
    if (auto it = uiPopupPool.find(key); it != uiPopupPool.end() && it->second) {
        popup = it->second.Get();
        object = popup->gameObject();
        UIUtils::Reset(object->transform());
    } else {
        object = LoadInResources(popupName, objInit, isSeasonPass);
        // With no template, nothing is opened: the order stays as it was and none of the callbacks
        // is called.
        if (!object) return;
        popup = object->GetComponent<PopWindowsBase>();
    }

    // The order is raised before Init and OnShow, so both see the new value. From 10, a store or
    // level selection popup moves it to 16, any other to 11.
    IncreasePopupOrder(TakesExtraOrder(popupName) ? 6 : 1);
    if (popup) {
        popup->Init(key, std::move(args), std::move(onShowCallBack), std::move(onHideCallBack));
        popup->OnShow();
    }
    // The callback runs after the popup is shown, and gets null when the object has no
    // PopWindowsBase; such an object is not pooled but still joins the open list.
    if (onLoaded) onLoaded(popup);
    AddUIPopup(key, popup);
    PushOpenPopup(object);
}

void UIController::PushOpenPopup(engine::GameObject* object) {
    if (!object) return;
    currentPopup = object;
    const bool listed = std::any_of(lstPopupShow.begin(), lstPopupShow.end(),
                                    [object](const auto& entry) { return entry.Get() == object; });
    // An object reopened while still listed becomes current without a second entry.
    if (!listed) lstPopupShow.push_back(object);
}

// --- The pool and the open list ---

void UIController::AddUIPopup(const std::string& popupName, PopWindowsBase* popup) {
    if (popup) uiPopupPool[popupName] = popup;
}

void UIController::ClosePopupWindows(const std::string& popupName, PopWindowsBase* popup) {
    if (!popup) return;
    // A pooled popup is only hidden, so its entry stays valid and the next opening under the same
    // key reuses it.
    if (popup->IsPoolUI())
        popup->gameObject()->SetActive(false);
    else
        DestroyUIPopup(popupName, popup);
}

void UIController::DestroyUIPopup(const std::string& popupName) {
    auto it = uiPopupPool.find(popupName);
    if (it == uiPopupPool.end()) return;
    // The handle is copied before the erase invalidates the iterator, and the entry is gone before
    // Release runs, so code reached from there no longer finds the key.
    engine::Handle<PopWindowsBase> pooled = it->second;
    uiPopupPool.erase(it);
    if (PopWindowsBase* popup = pooled.Get()) popup->Release();
}

void UIController::DestroyUIPopup(const std::string& popupName, PopWindowsBase* popup) {
    // A pooled key goes through the overload above so that its entry is dropped too; the pointer
    // is released directly only when the key is not pooled.
    if (uiPopupPool.count(popupName)) {
        DestroyUIPopup(popupName);
        return;
    }
    if (popup) popup->Release();
}

// Returns a hidden popup as well; null means an unknown key or a destroyed popup. IsActivePopup
// adds the visibility check.
PopWindowsBase* UIController::GetActiveUIPopup(const std::string& popupName) const {
    auto it = uiPopupPool.find(popupName);
    return it == uiPopupPool.end() ? nullptr : it->second.Get();
}

bool UIController::IsActivePopup(const std::string& popupName) const {
    PopWindowsBase* popup = GetActiveUIPopup(popupName);
    return popup && popup->gameObject()->activeSelf();
}

// Looks at the pool alone, so objects that are only in the open list do not count.
bool UIController::IsNoActivePopup() const {
    for (const auto& [key, handle] : uiPopupPool) {
        PopWindowsBase* popup = handle.Get();
        if (popup && popup->gameObject()->activeSelf()) return false;
    }
    return true;
}

void UIController::ClearAllPopWindows() {
    // The entries are moved out first, so a Release that reaches back into the pool cannot disturb
    // this loop.
    auto pool = std::move(uiPopupPool);
    uiPopupPool.clear();
    for (auto& [key, handle] : pool)
        if (PopWindowsBase* popup = handle.Get()) popup->Release();
}

void UIController::RemoveFormListPopup(engine::GameObject* object) {
    if (lstPopupShow.empty()) return;
    std::erase_if(lstPopupShow, [object](const auto& entry) { return entry.Get() == object; });
    // The newest remaining entry becomes current: with A, B and C listed, removing C makes B
    // current.
    if (!lstPopupShow.empty()) currentPopup = lstPopupShow.back();
}

// The model is parked before the children go, or it would be destroyed along with its parent. The
// loop runs from the last child down so removals cannot shift the indexes still to visit: with
// seven children, 6, 5 and 4 go and 0 to 3 stay.
void UIController::PopupInReloadCanvas() {
    // The shared model may be lent to a popup about to go.
    if (McFashions* model = _McFashions.Get(); model && model->gameObject()->parent() != gameObject()) {
        model->Park(gameObject());
        model->gameObject()->SetActive(false);
        PopWindowsBase::popupMCCurrent.clear();
    }
    if (engine::GameObject* canvas = canvasObject())
        for (int i = canvas->childCount() - 1; i >= kKeptCanvasChildren; --i)
            engine::Destroy(canvas->GetChild(i));
    PreInitUpgrade(false);
}

}  // namespace game
