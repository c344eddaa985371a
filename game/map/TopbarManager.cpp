/*
 * Holds the top bar and decides which layout it shows. Popups ask for a custom layout through the
 * static ShowTopbar calls, which can push it on topbarStates; UpdateTopBarState pops one entry and
 * restores what is due after it. ShowTopbarMap creates the bar on demand, while the custom calls
 * do nothing until it exists. Hiding sets the scale to 0 and leaves the object active. Numbers are
 * mostly filled by the TopbarMapController view and groups are switched by TopbarLayout, both
 * components of the bar.
 */
#include "game/map/TopbarManager.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/levelend/GameWinController.h"
#include "game/map/TopbarLayout.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/UIController.h"

namespace game {
namespace {

constexpr const char* kCategory = "Topbar";

TopbarLayout* LayoutOf(engine::GameObject* bar) { return bar ? bar->GetComponent<TopbarLayout>() : nullptr; }

TopbarState Layout(bool coin, bool gem, bool heart, bool usd, bool card, bool blockClick) {
    TopbarState state;
    state.showCoin = coin;
    state.showGem = gem;
    state.showHeart = heart;
    state.showUsd = usd;
    state.showCard = card;
    state.blockClick = blockClick;
    return state;
}

// The view's counter handles live on named children of the bar.
template <class T>
void Bind(engine::Handle<T>& handle, engine::GameObject* bar, const char* path) {
    // A path or component that is not found leaves the handle as it was, without a log message.
    if (engine::GameObject* child = bar->Find(path)) {
        // A game object is not a component, so its handle takes the child itself; the constexpr
        // test keeps GetComponent from being instantiated for that type.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            handle = child;
        else if (T* component = child->GetComponent<T>())
            handle = component;
    }
}

}  // namespace

// Creates the manager when there is none, unlike Instance(), which the custom-layout calls use so
// that they do nothing without one.
TopbarManager& TopbarManager::Get() {
    if (TopbarManager* manager = Instance()) return *manager;
    // No scene placed one: the first caller brings the run's manager up on a root of its own.
    return *engine::GameObject::Create("TopbarManager")->AddComponent<TopbarManager>();
}

void TopbarManager::Awake() {
    SingletonPersistent<TopbarManager>::Awake();
    // The base class settles which copy is the instance, so it runs first; a second copy leaves
    // here and never connects to the scene event.
    if (Instance() != this) return;
    // Layouts pushed in one scene never reach the next.
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Connect(
        [this](engine::Scene&, engine::LoadSceneMode) { topbarStates = {}; });
}

void TopbarManager::Start() {}

void TopbarManager::OnDestroy() {
    // The handler captures this, so it must be cut off before the manager goes.
    if (sceneLoaded_) engine::SceneManager::sceneLoaded().Disconnect(sceneLoaded_);
    sceneLoaded_ = 0;
}

engine::GameObject* TopbarManager::BarObject() const { return bar_.Get(); }

engine::GameObject* TopbarManager::Bar() {
    TopbarManager* manager = Instance();
    return manager ? manager->BarObject() : nullptr;
}

const std::vector<TopbarState>& TopbarManager::States() {
    static const std::vector<TopbarState> kNone;
    TopbarManager* manager = Instance();
    return manager ? manager->topbarStates : kNone;
}

bool TopbarManager::Shown() {
    const engine::GameObject* bar = Bar();
    // A scale of 0 counts as hidden because HideTopbarMap shrinks the bar and does not deactivate
    // it.
    return bar && bar->activeInHierarchy() && bar->transform().localScale().x != 0;
}

void TopbarManager::Reset() {
    // Forgets the pushed layouts without redrawing: the bar keeps its present look until the next
    // layout call.
    if (TopbarManager* manager = Instance()) manager->topbarStates.clear();
}

engine::GameObject* TopbarManager::CanvasParent() {
    // Order of choice: the canvas already held, then the popup opener's, and last a canvas on the
    // manager itself. The choice is stored in uiCanvas, so the fallback stays in use even if an
    // opener appears later.
    if (engine::GameObject* canvas = uiCanvas.Get()) return canvas;
    if (UIController* opener = UIController::Instance())
        if (engine::GameObject* canvas = opener->canvasObject()) return uiCanvas = canvas, canvas;
    if (!gameObject()->GetComponent<engine::Canvas>()) gameObject()->AddComponent<engine::Canvas>();
    uiCanvas = gameObject();
    return gameObject();
}

void TopbarManager::CreateTopbarMap() {
    TopbarManager& manager = Get();
    std::shared_ptr<const engine::Template> prefab =
        engine::Templates::Exists(kTemplate) ? engine::Templates::Load(kTemplate) : nullptr;
    if (!prefab) {
        engine::Log::Warning(kCategory, std::string("top bar template missing: ") + kTemplate);
        return;
    }
    engine::GameObject* bar = prefab->Instantiate(manager.CanvasParent());
    if (!bar) return;
    bar->transform().SetLocalScale({1, 1, 1});
    bar->transform().SetLocalPosition({0, 0, 0});
    if (engine::RectTransform* r = engine::RectTransform::Ensure(bar)) {
        // The height is read before the anchors change. Anchors from (0, 1) to (1, 1) stretch the
        // bar along the parent's top edge, so a width delta of 0 means full width: a template
        // height of 120 gives (0, 120).
        const float height = r->sizeDelta().y;
        r->SetAnchors({0, 1}, {1, 1});
        r->SetPivot({0.5f, 1});
        r->SetAnchoredPosition({0, 0});
        r->SetSizeDelta({0, height});
        manager.rect = r;
    }
    bar->SetActive(true);
    manager.bar_ = bar;
    if (auto* view = bar->GetComponent<TopbarMapController>()) {
        manager.topbarMapController = view;
        Bind(view->txtHeart, bar, "LeftGroup/Heart/txtHeart");
        Bind(view->imgHeart, bar, "LeftGroup/Heart/Icon");
        Bind(view->btnHeart, bar, "LeftGroup/Heart");
        Bind(view->objAddHeart, bar, "LeftGroup/Heart/AddHeart");
        Bind(view->transformHeart, bar, "LeftGroup/Heart/Icon");
        Bind(view->transformCoin, bar, "LeftGroup/Coin/Icon");
        Bind(view->transformGem, bar, "LeftGroup/Gem/Icon");
        Bind(view->imgCoin, bar, "LeftGroup/Coin/Icon");
        Bind(view->imgGem, bar, "LeftGroup/Gem/Icon");
        Bind(view->txtCard, bar, "KeyCard/Card/txtCard");
        Bind(view->txtKey, bar, "KeyCard/Key/txtKey");
    }
}

void TopbarManager::InitTopBarMap(const engine::GameObject&) { CreateTopbarMap(); }

void TopbarManager::ShowTopbarMap(float scaleSize) {
    TopbarManager& manager = Get();
    engine::GameObject* bar = manager.BarObject();
    if (!bar) {
        CreateTopbarMap();
        bar = manager.BarObject();
        if (!bar) return;
    } else if (!bar->activeSelf()) {
        bar->SetActive(true);
    }
    TopbarLayout* layout = LayoutOf(bar);
    if (layout) {
        // The argument is a switch, not a factor: 0.5 gives scale 1, and just 0 gives 0.
        layout->SetScale(scaleSize != 0 ? 1.f : 0.f);
        layout->ControlWeatherDecor(scaleSize != 0);
    }
    if (!GameWinController::Instance()) {
        if (TopbarMapController* view = manager.topbarMapController.Get())
            view->OnSetDataUI();
        else if (layout)
            layout->UpdateCoinGem();
        ResetDefault();
        if (layout) layout->OnSetLayerTopbar(0);
    } else if (layout) {
        // Above the win popup, showing its totals but taking no taps.
        layout->ShowTopbarDefault(false);
        // Must follow ShowTopbarDefault, which puts the order back to 0.
        layout->OnSetLayerTopbar(3);
    }
    // ResetDefault hides the bar in a level; a scale of 0 keeps it invisible either way.
    if (layout && scaleSize == 0) layout->SetScale(0);
}

void TopbarManager::HideTopbarMap() {
    TopbarLayout* layout = LayoutOf(Bar());
    if (!layout) return;
    layout->SetScale(0);
    layout->ControlWeatherDecor(false);
}

void TopbarManager::HideTopbarMapDefault() {
    // With a layout still on the stack the call does nothing, so closing one user of the bar does
    // not hide it from another.
    if (States().empty()) HideTopbarMap();
}

void TopbarManager::ResetDefault() {
    TopbarLayout* layout = LayoutOf(Bar());
    if (!layout) return;
    layout->ShowTopbarDefault(true);
    // Comes after the default layout, which sets the scale back to 1 and would undo the hiding.
    if (GameSetting::STATE_GAME == StateGame::GAMEPLAY || GameUtils::IsSceneMiniGame()) HideTopbarMap();
}

void TopbarManager::ApplyCustom(const TopbarState& state, bool updateCoinGem, bool updateCard) {
    engine::GameObject* bar = BarObject();
    if (!bar) return;  // a custom layout never creates the bar
    if (!bar->activeSelf()) bar->SetActive(true);
    TopbarLayout* layout = LayoutOf(bar);
    TopbarMapController* view = topbarMapController.Get();
    if (updateCoinGem && view) view->UpdateCoinGem();
    // Dollars have no update flag of their own: they are refreshed whenever their group is to
    // show.
    if (state.showUsd && view) view->UpdateUsd();
    if (updateCard && view) view->UpdateCard();
    // The view hands the layout on to its own layout, which raises the popup order: once only.
    if (view)
        view->ShowTopbarCustom(state.showCoin, state.showGem, state.showHeart, state.showUsd, state.showCard,
                               state.blockClick, state.showKey, state.showSmile);
    else if (layout)
        layout->ShowTopbarCustom(state.showCoin, state.showGem, state.showHeart, state.showUsd,
                                 state.showCard, state.blockClick, state.showKey, state.showSmile);
}

void TopbarManager::ShowTopbarCustom(bool showCoin, bool showGem, bool showHeart, bool showUsd, bool showCard,
                                     bool blockClick, bool addToLists, bool updateCoinGem, bool updateCard,
                                     bool showKey, bool showSmile) {
    TopbarManager* manager = Instance();
    // Returning here also skips the push, so a call made without a bar leaves no entry for
    // UpdateTopBarState to pop.
    if (!manager || !manager->BarObject()) return;
    TopbarState state = Layout(showCoin, showGem, showHeart, showUsd, showCard, blockClick);
    state.showKey = showKey;
    state.showSmile = showSmile;
    manager->ApplyCustom(state, updateCoinGem, updateCard);
    // Each push calls for one later UpdateTopBarState; a layout applied without a push must not be
    // closed that way, or the entry beneath it is popped.
    if (addToLists) manager->Push(state);
}

// The presets down to ShowTopbarCoinGemCard differ in the first five flags, in the order coin,
// gem, heart, dollar, card; keys and smiles stay off. The card number is refreshed even where its
// group is hidden, except that ShowTopbarCoinGemCard lets the caller choose.
void TopbarManager::ShowTopbarFull(bool blockClick, bool addToLists, bool updateCoinGem) {
    ShowTopbarCustom(true, true, true, false, false, blockClick, addToLists, updateCoinGem, true, false,
                     false);
}
void TopbarManager::ShowTopbarCoin(bool blockClick, bool addToLists, bool updateCoinGem) {
    ShowTopbarCustom(true, false, false, false, false, blockClick, addToLists, updateCoinGem, true, false,
                     false);
}
void TopbarManager::ShowTopbarGem(bool blockClick, bool addToLists, bool updateCoinGem) {
    ShowTopbarCustom(false, true, false, false, false, blockClick, addToLists, updateCoinGem, true, false,
                     false);
}
void TopbarManager::ShowTopbarHeart(bool blockClick, bool addToLists, bool updateCoinGem) {
    ShowTopbarCustom(false, false, true, false, false, blockClick, addToLists, updateCoinGem, true, false,
                     false);
}
void TopbarManager::ShowTopbarUsd(bool blockClick, bool addToLists, bool updateCoinGem) {
    ShowTopbarCustom(false, false, false, true, false, blockClick, addToLists, updateCoinGem, true, false,
                     false);
}
void TopbarManager::ShowTopbarCard(bool blockClick, bool addToLists, bool updateCoinGem) {
    ShowTopbarCustom(false, false, false, false, true, blockClick, addToLists, updateCoinGem, true, false,
                     false);
}
void TopbarManager::ShowTopbarCoinGem(bool blockClick, bool addToLists, bool updateCoinGem) {
    ShowTopbarCustom(true, true, false, false, false, blockClick, addToLists, updateCoinGem, true, false,
                     false);
}
void TopbarManager::ShowTopbarUsdGem(bool blockClick, bool addToLists, bool updateCoinGem) {
    ShowTopbarCustom(false, true, false, true, false, blockClick, addToLists, updateCoinGem, true, false,
                     false);
}
void TopbarManager::ShowTopbarCoinGemCard(bool blockClick, bool addToLists, bool updateCoinGem,
                                          bool updateCard) {
    ShowTopbarCustom(true, true, false, false, true, blockClick, addToLists, updateCoinGem, updateCard, false,
                     false);
}

// The three arguments are ignored: taps are blocked, nothing is pushed and no coin, gem or card
// number is refreshed.
void TopbarManager::ShowTopbarSmile(bool, bool, bool) {
    TopbarManager* manager = Instance();
    if (!manager || !manager->BarObject()) return;
    TopbarState state;
    state.showSmile = true;
    state.blockClick = true;
    manager->ApplyCustom(state, false, false);
}

void TopbarManager::UpdateTopBarState() {
    TopbarManager* manager = Instance();
    if (!manager) return;
    std::vector<TopbarState>& stack = manager->topbarStates;
    // With entries A then B in a level, this pops B and applies A again; with A alone it empties
    // the stack and the default returns. An already empty stack also ends in the default.
    if (!stack.empty()) stack.pop_back();
    if (stack.empty()) {
        ResetDefault();
        return;
    }
    if (GameSetting::STATE_GAME == StateGame::GAMEPLAY) {
        // Works on a copy, so the stored entry keeps its key and smile flags. Applying it does not
        // push it again, but does raise the popup order once more.
        TopbarState top = stack.back();
        top.showKey = false;
        top.showSmile = false;
        manager->ApplyCustom(top, false, true);
    } else {
        // Outside a level the states below only keep the bar up; the map's own layout returns.
        ShowTopbarMap(1);
    }
    if (TopbarLayout* layout = LayoutOf(manager->BarObject())) layout->SetPosTopBar(false, false);
}

void TopbarManager::PlayFly(const char* group) {
    engine::GameObject* bar = BarObject();
    engine::GameObject* target = bar ? bar->Find(group) : nullptr;
    if (auto* clips = target ? target->GetComponent<engine::ClipAnimation>() : nullptr) clips->Play(kAnimFly);
}

void TopbarManager::UpdateCoinGameWin() {
    TopbarManager* manager = Instance();
    if (!manager) return;
    // The number is updated before the animation starts and does not depend on it: a bar lacking
    // clips still gets the new total.
    if (TopbarMapController* view = manager->topbarMapController.Get()) view->UpdateCoin();
    manager->PlayFly("LeftGroup/Coin");
}

void TopbarManager::UpdateGemGameWin() {
    TopbarManager* manager = Instance();
    if (!manager) return;
    if (TopbarMapController* view = manager->topbarMapController.Get()) view->UpdateGem();
    manager->PlayFly("LeftGroup/Gem");
}

void TopbarManager::UpdateCardGameWin() {
    TopbarManager* manager = Instance();
    if (!manager) return;
    if (TopbarMapController* view = manager->topbarMapController.Get()) view->UpdateCard();
    manager->PlayFly("KeyCard/Card");
}

void TopbarManager::UpdateKeyGameWin() {
    TopbarManager* manager = Instance();
    if (!manager) return;
    if (TopbarMapController* view = manager->topbarMapController.Get()) view->UpdateKey();
    manager->PlayFly("KeyCard/Key");
}

namespace {
// Registers uiCanvas by name as a field that data can fill; bar_ and the view are set at run time
// by CreateTopbarMap.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<TopbarManager>("TopbarManager")
        .Field("uiCanvas", &TopbarManager::uiCanvas);
    return true;
}();
}  // namespace

}  // namespace game
