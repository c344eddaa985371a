#pragma once
// The full store: one horizontally scrolling row of sections (running offers and packs as big cells,
// gem and coin packs as small cells, unlimited lives and free gems), or the boost tab's booster cells
// in their place. Three tabs: coins (0) and gems (1) scroll the full view, boosts (2) replaces it. The
// store picks the catalogue rows and their order; the cells draw and sell them. Cells pop in one after
// another, and a tab tap waits for that. Owned by the popup opener; game time; main thread only.
#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"
#include "game/store/IAPController.h"
#include "game/store/StoreItemData.h"

namespace game {

class StoreController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "StoreController"; }
    // The open store; a destroyed one no longer counts.
    static StoreController* Instance() { return instance_.Get(); }

    NamePopups Namepopup = NamePopups::None;
    std::string locationShow;
    TYPE_POPUP typeShow = TYPE_POPUP::CLICK_OPEN;
    bool scrolling = false;
    bool isShowFull = false;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> groupPack, groupGem, groupCoin, groupBoost, groupSSPPoint, groupUSD,
        groupHeart;
    // Cell templates, by resource path.
    std::string prefabBigItem, prefabSmallItem, prefabBoostItem, prefabMoreIAP, prefabHearItem,
        prefabFreeGemAndMore, prefabFreeItem, prefabHearBigItem;
    std::vector<engine::Handle<engine::Button>> btnTabs;
    std::vector<engine::Handle<engine::Image>> imgTabs, imgTabIcon;
    std::vector<engine::Handle<engine::Text>> txtTabNames;
    std::vector<engine::Sprite> sprTabSelect, sprTabDeselect;
    std::vector<engine::Handle<engine::GameObject>> listBigItem, listSmallItem, listHeartItem;
    int numPack = 0;
    int idCurrentTab = -1;
    std::string colorSelect = "005ACE";
    std::string colorDeselect = "0057BF";
    engine::Handle<engine::GameObject> objMore, objcontent, objMoreFreeGem, objFP, objNoads;
    bool isPlayAnim = false;
    int ShowFreeGem = 1;
    engine::Tween twen1, twen2, twen3;

    // --- Openers' operations (arguments unused) ---
    void OpenStoreGems(int gems = 0);
    void OpenStoreCoins(int coins = 0);
    void OpenTabBoost();
    void UpdateUIFull(bool ischeckAni);
    void SetUITabs(int idTab);
    void ScrollToGem();
    void ScrollToCoin();
    void ReloadFirstPurchase(EventName event, std::any payload);

    void OnClickBtnTab(int idTab);
    void SetTabInteractable(int idTab, bool interactable);

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnClickBtnOutside() override {}
    void OnClickBtnClose() override;
    void UpdateTopbar() override;
    void UpdateUI() override;

protected:
    void Update() override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void HideWeather();
    // StoreControllerBuild.cpp
    void ClearCells();
    engine::GameObject* MakeCell(const std::string& prefab, engine::GameObject* parent,
                                 std::vector<engine::Handle<engine::GameObject>>& list);
    void AddBigCell(const StoreItemData& row);
    void AddSmallCell(const StoreItemData& row, int itemType, engine::GameObject* parent);
    void InitOfferItems();
    void InitHeartItem();
    void InitBoostItems();
    void PlayShowPopupAnimation();
    void ScrollToStart();
    engine::Routine EndPopIn(float wait);

    void ScrollTo(engine::GameObject* target);
    engine::Routine ScrollToCoinLater();
    void SetNoAds();

    engine::RoutineId popIn_{}, scroll_{}, coinsLater_{};
    static inline SceneInstance<StoreController> instance_;
};

}  // namespace game
