#pragma once
// The upgrade screen ("Moulds/UI/Gameplay/UIUpgrade"): built once, hidden, by the popup opener, then
// shown and hidden again. It hosts the current hospital's list (rebuilt when the hospital changes),
// prepares the level's data, and routes Play, close and back by the A/B role of the screen; it shows
// the tabs, the arrows towards recommendations out of view, the ad boosts for the next level, the
// win-streak panel and the idle hint hand. Owned with its object by the opener; the hand runs on game
// time, the arrow scrolls on real time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/TextStyle.h"
#include "game/upgrade/ManageItemUpgrade.h"

namespace game {

class UpgradeButtonAds;

class UpgradeController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UpgradeController"; }
    static UpgradeController* Instance() { return instance_.Get(); }
    static inline int CurrentHos = 0;
    static constexpr const char* kContentTemplate = "Moulds/UI/Upgrade/ContentUpgrade";

    NamePopups Namepopup = NamePopups::UIUpgrade;
    engine::Handle<engine::Text> txtLevel;
    engine::Handle<engine::RectTransform> allObject;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::Button> btnPlay, btnLeftRecomend, btnRightRecomend, btninfoadsUpgrade,
        btnCloseInfoadsUpgrade;
    engine::Handle<engine::Button> btnStaff, btnDevice, btnRevenue, btnPatient, btnAll;
    std::vector<std::string> _SprButtonChoose, _SprButtonUnChoose;
    engine::Handle<engine::GameObject> ContentTranform;
    engine::Handle<engine::RectTransform> parentInit;
    engine::Handle<engine::ClipAnimation> imgblur;
    engine::Handle<engine::GameObject> ObjGrWinStreak;
    engine::Handle<engine::Text> txtRewardWinStreak;
    // Skeleton data resource of the woman (0) and the man (1) doctor.
    std::vector<std::string> animDoctor{"Figures/Doctor", "Figures/Doctor"};
    engine::Handle<ManageItemUpgrade> m_ItemUpgrade;
    engine::Handle<TextStyle> txtAll, txtStaff, txtDevices, txtPatient, txtRevenue;
    engine::Handle<engine::GameObject> hand;
    // Raised by every purchase; showing the screen again over a level re-applies the ranks.
    static inline bool LoadLevelUp = false;
    std::string tag1 = "Hrecomend", tag2 = "recomend";
    engine::Handle<engine::RectTransform> targetCanvas;
    float timeShowHand = 0;
    float timeForm = 10;
    engine::Handle<engine::GameObject> objButtonads;
    std::vector<engine::Handle<UpgradeButtonAds>> upgradeButtonAds;

    void ReLoaded();
    void LoadUI();
    void OnHidePopup();
    void OnClickBtnClose() override;
    void OnClickBtnBackMap();
    void OnClickBtnPlay();
    void SetDifficultys(bool ischeck);
    void CheckShowRecommend();

    // Tabs.
    void ShowUpgrade(TabUpgradeWantShow tab);
    void CickButtonDevice();
    void SetUITabs(int IdSpr, engine::Button* btn, TextStyle* txt);
    void SetDefaultSpriteButton();
    // The highlight the list's scroll position asks for.
    void SelectTab(TabUpgradeWantShow tab, int IdSpr);
    // All stays chosen, once shown or pressed, while the list moves to its start or rests there; the
    // first move away by the player hands the highlight back to the scroll.
    bool HoldsAll(float horizontalPosition, bool scrolling);

    // Ad boosts for the next level.
    void LoadInfiAds();
    void SetUiButtonAds();
    void LoadCLickAds(int i);
    void BtnAdsUpgrade(int id);
    void AdsUpgradeTutorial4(int id);
    void ShowInfoBtnadsUpgrade();
    void CloseInforboost();
    static int CountTime(const std::string& time);

    // Arrows towards badges scrolled out of view.
    void Find();
    engine::Routine ScrollUntilVisible(int direction);

    // Steps of the screen's life that tests and the opener reach.
    void Load();
    void LoadOne();
    void SetDifficulty();
    void LoadShowWinStreak();
    void UpdateHand(float deltaTime);

    // The map's decoration layer, which shows through the screen: whether it is shown (nothing while
    // there is none), and showing or hiding it.
    static std::optional<bool> DecorationLayerShown();
    void ShowDecorationLayer(bool show);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateUI() override {}
    void UpdateTopbar() override {}

private:
    void BuildList(bool destroyPrevious, bool fullSteps);
    void RefreshList();
    void LoadPLayMinigameEndless();
    void PrepareLevelTables(int level);
    void OpenLevelPopup();
    void BuyMinigamePlay();
    void HideMapTopbar();
    void ShowMapAfterClose();
    UpgradeButtonAds* ButtonAds(int id) const;
    bool IsVisibleInViewport(engine::GameObject* object) const;
    engine::GameObject* FindBadgeOutside() const;
    void CollectBadges(const engine::GameObject& object,
                       std::vector<engine::Handle<engine::GameObject>>& out) const;
    void GrantBoost(int id);
    engine::Routine AfterRewardedAd(int id);
    bool OnInfoPanelOpen() const;
    bool ScreenBlocksHand() const;

    engine::ConnectionId sceneLoaded_ = 0;
    int selectedTab_ = -1, selectedSprite_ = -1;
    bool allChosen_ = false;
    // The active badges under the viewport in tree order, kept while nothing that chose them changed:
    // the viewport, its subtree, whether it is active, the two tags and the badges' own tag writes.
    struct BadgeCandidates {
        std::uint64_t subtree = 0, tagWrites = 0;
        bool active = false;
        engine::Handle<engine::RectTransform> viewport;
        std::string tag1, tag2;
        std::vector<engine::Handle<engine::GameObject>> objects;
    };
    mutable BadgeCandidates badges_;
    static inline SceneInstance<UpgradeController> instance_;
};

}  // namespace game
