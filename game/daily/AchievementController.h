#pragma once
// The device book: three tabs over recycling lists (achievement rows, the current hospital's
// decorations two to a column, patient groups), the tab chosen on each showing, the tabs' red dots and
// the count of reward flights still in the air, which keeps the book from closing. One live instance;
// owned by the popup opener. Main thread only.
#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class AchievementController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "AchievementController"; }
    static constexpr int kTabAchievement = 0;
    static constexpr int kTabContruction = 1;
    static constexpr int kTabPatient = 2;
    static constexpr const char* kAchievementItem = "AchievementItem";
    static constexpr const char* kContructionItemColumn = "ConstructionItemColumn";
    static constexpr const char* kPatientItem = "PatientItem";

    static AchievementController* Instance();

    engine::Handle<engine::GameObject> tabMenu, Bg;
    engine::Handle<engine::Button> btnAchievement, btnContruction, btnPatient;
    std::vector<engine::Handle<engine::GameObject>> objTabs;
    engine::Handle<engine::GameObject> tabAchievement, tabContruction, tabPatient;
    std::vector<engine::Handle<engine::Image>> imgTabs;
    engine::Sprite sprTabSelect, sprTabDeselect;
    std::vector<engine::Handle<engine::Text>> txtTabNames;
    engine::Handle<engine::GameObject> iconNotiAchievement, iconNotiPatient, iconNotiDeco;
    engine::Handle<engine::RecyclingListView> achievementListView, contructionListView, patientListView;
    engine::Handle<engine::GameObject> scroll;

    int openingTabID = -1;
    int totalAchievementItem = 1, totalAchievementItemColumn = 1;
    int totalContructionItem = 1, totalContructionItemColumn = 1;
    bool initedAchievementListView = false, initedContructionListView = false, initedPatientListView = false;
    bool claimingReward = false;
    int countClaim = 0;

    void SelectTab(int tabID);
    void OnClickBtnAchievement();
    void OnClickBtnContruction();
    void OnClickBtnPatient();
    void UpdateListAchievement();
    void UpdateListPatient();
    void CheckShowNotiAchievement();
    void CheckShowNotiPatient();
    void SetClaimingReward(bool claiming);
    void ScorllTabContruction();

    // Decoration tests over the current hospital's decoration list.
    static bool CheckShowNotiDeco();
    static bool CheckShowTabsDeco();
    static bool CanAutoShowDeco();
    // The tab a showing opens on.
    static int ChooseTab();
    // An opener's on-loaded callback that selects `tab` in the book it loaded.
    static std::function<void(PopWindowsBase*)> SelectTabWhenLoaded(int tab);

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateUI() override;
    void UpdateTopbar() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutside() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OpenTabAchievement();
    void OpenTabContruction();
    void OpenTabPatient();
    engine::ListItem* AchievementEntry(engine::RecyclingListView& view, int index);
    engine::ListItem* ContructionEntry(engine::RecyclingListView& view, int index);
    engine::ListItem* PatientEntry(engine::RecyclingListView& view, int index);
};

}  // namespace game
