#pragma once
// The persistent top bar and its stack of layouts. The bar is built once from "UITopbarMap" and lives
// for the whole run; a popup that shows the bar in its own layout pushes a TopbarState when it starts
// and pops it as it hides, and the pop re-applies what lies below (in a level) or the default map
// layout (elsewhere). Every scene load starts an empty stack.
//
// A persistent singleton (one manager for the run, created on a root object the first time the game
// asks for the bar, or placed by a scene); the game calls it through the static operations below.
// Main thread only; every operation completes at once.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SingletonPersistent.h"

namespace game {

class TopbarMapController;

// One pushed layout.
struct TopbarState {
    int worldmapID = 1;
    int currentState = 0;
    bool showGem = false, showCoin = false, showUsd = false, showHeart = false, showCard = false;
    bool showSmile = false, showKey = false;
    bool blockClick = false;
};

class TopbarManager final : public SingletonPersistent<TopbarManager> {
public:
    const char* TypeName() const override { return "TopbarManager"; }

    static constexpr const char* kTemplate = "Moulds/UI/Map/UITopbarMap";
    static constexpr const char* kAnimFly = "AnimFlyTopbar";

    // Where the bar is created; when empty, the popup opener's canvas (or the manager's own object).
    engine::Handle<engine::GameObject> uiCanvas;
    std::vector<TopbarState> topbarStates;
    engine::Handle<TopbarMapController> topbarMapController;
    engine::Handle<engine::RectTransform> rect;

    // --- What the game calls ---
    // Creates or reactivates the bar and shows the default map layout (scale 1 unless scaleSize is 0).
    static void ShowTopbarMap(float scaleSize);
    static void HideTopbarMap();
    static void HideTopbarMapDefault();
    static void ResetDefault();
    static void ShowTopbarCustom(bool showCoin, bool showGem, bool showHeart, bool showUsd, bool showCard,
                                 bool blockClick, bool addToLists, bool updateCoinGem, bool updateCard,
                                 bool showKey, bool showSmile);
    static void ShowTopbarFull(bool blockClick, bool addToLists, bool updateCoinGem);
    static void ShowTopbarCoin(bool blockClick, bool addToLists, bool updateCoinGem);
    static void ShowTopbarGem(bool blockClick, bool addToLists, bool updateCoinGem);
    static void ShowTopbarHeart(bool blockClick, bool addToLists, bool updateCoinGem);
    static void ShowTopbarUsd(bool blockClick, bool addToLists, bool updateCoinGem);
    static void ShowTopbarCard(bool blockClick, bool addToLists, bool updateCoinGem);
    static void ShowTopbarCoinGem(bool blockClick, bool addToLists, bool updateCoinGem);
    static void ShowTopbarUsdGem(bool blockClick, bool addToLists, bool updateCoinGem);
    static void ShowTopbarCoinGemCard(bool blockClick, bool addToLists, bool updateCoinGem, bool updateCard);
    // Smiles only, taps blocked; its arguments are ignored and nothing is pushed.
    static void ShowTopbarSmile(bool blockClick, bool addToLists, bool updateCoinGem);
    // Pops the top state and re-applies what remains.
    static void UpdateTopBarState();
    static void UpdateCoinGameWin();
    static void UpdateGemGameWin();
    static void UpdateCardGameWin();
    static void UpdateKeyGameWin();
    static void CreateTopbarMap();

    // The bar object, when it has been created.
    static engine::GameObject* Bar();
    // The stack (empty without a manager).
    static const std::vector<TopbarState>& States();
    // The bar exists, is active and drawn at a scale other than 0.
    static bool Shown();
    // Empties the stack; for a fresh start in tests.
    static void Reset();

    // Instantiates the template under the canvas, anchored across the top edge, and keeps its view.
    void InitTopBarMap(const engine::GameObject& prefab);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static TopbarManager& Get();
    engine::GameObject* BarObject() const;
    engine::GameObject* CanvasParent();
    void ApplyCustom(const TopbarState& state, bool updateCoinGem, bool updateCard);
    void Push(const TopbarState& state) { topbarStates.push_back(state); }
    void PlayFly(const char* group);

    engine::Handle<engine::GameObject> bar_;
    engine::ConnectionId sceneLoaded_ = 0;
};

}  // namespace game
