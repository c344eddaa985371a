#pragma once
// The scrolling content of the upgrade screen for one hospital ("ContentUpgrade" + hospital id): the
// rows in four horizontal groups (Staff, Devices, Revenue, Patience), the scroll to a group and the tab
// highlight that follows the scroll, the two recommendation badges, the wardrobe tab and the level's
// difficulty indicator beside the doctors. A component on the content template's root, owned with its
// object by the upgrade screen; scrolls run on real time.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/upgrade/UpgradeItems.h"

namespace game {

enum class TabUpgradeWantShow : int { Staff = 0, Devices = 1, Revenue = 2, Patience = 3, Nurse = 4, All = 5 };

class ManageItemUpgrade final : public engine::ComponentOf<ManageItemUpgrade> {
public:
    const char* TypeName() const override { return "ManageItemUpgrade"; }
    using Row = engine::Handle<UpgradeItemBase>;
    using Rows = std::vector<Row>;

    static constexpr float kTabScrollSeconds = 0.5f;
    // Gaps the content template leaves after the Staff group and after the Devices group.
    static constexpr float kGapAfterStaff = 30;
    static constexpr float kGapAfterDevice = 40;

    Rows lstItemNurse, lstItemDoctor, lstItemDevice, lstItemRevenue, lstItemPatience;
    bool showDeviceRecommend = false, showRevenueRecommend = false, showPatienceRecommend = false;
    Rows lstItemDoctorRecommend, lstItemNurseRecommend, lstItemDeviceRecommend, lstItemRevenueRecommend,
        lstItemPatienceRecommend;
    Row currentRecommededItem, currentHighlyRecommededItem;
    engine::Handle<engine::Text> txt_NumDifficulty;
    engine::Handle<engine::GameObject> GroupStaff, GroupDevice, GroupRevenue, GroupPatien;
    engine::Handle<engine::ScrollRect> scrollRect;
    Rows allItem;
    engine::Handle<engine::GameObject> groupTabFashion, bggroupNurse;
    engine::Handle<engine::RectTransform> _rectGroupStaff, _rectGroupDevice, _rectGroupRevenue,
        _rectGroupPatien;
    engine::Tween tween1;
    engine::Vec2 StaffPosMax, StaffPosMin, DevicePosMax, DevicePosMin, RevenuePosMax, RevenuePosMin,
        PatienPosMax, PatienPosMin;
    engine::Handle<engine::Button> btnInforDifficult;
    engine::Handle<engine::Image> bg_Difficulty, bg_num, _WarningDifficulty;
    std::string Ui_upgrade_bg_number_difficulty1, Ui_upgrade_bg_number_difficulty2;
    engine::Handle<engine::GameObject> btnUpgradeNurseFree, bgNum, btnUpgradeDoctor1, btnUpgradeDoctor2,
        itemDifficultyFocusTut;
    engine::Handle<UpgradeNurseItem> itemUpgradeFree;
    engine::Handle<UpgradeDoctorItem> itemUpgradeDoctor;
    engine::Handle<UpgradeDeviceItem> itemUpgradeDevice;

    void SetUI();
    void OnShowTab(int tab);
    void CheckShowRecommend();
    void CloseTabFashion();
    void ScrollTutorial();
    void SetDifficulty(bool ischeck);
    void ShowInforDifficult();

    // Recommendation tests: each rebuilds its candidate list and says whether it found any.
    bool CheckHighlyRecommendedDoctor();
    bool CheckHighlyRecommendedNurse(bool upgraded);
    bool CheckHighlyRecommendedBed();
    bool CheckRecommendedDevice();
    bool CheckRecommendedRevenue();
    bool CheckRecommendedPatience();
    void ShowHighlyRecommended(UpgradeItemBase* row, bool highly);
    void ShowRecommended(UpgradeItemBase* row);

    // The tab the scroll position selects, with its sprite index; false between two groups' ranges.
    bool TabAtScroll(TabUpgradeWantShow& tab, int& spriteIndex) const;
    // Recomputes the groups' scroll ranges from the layout.
    void UpdateGroupRanges();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override { tween1.Kill(); }

private:
    void ScrollContentTo(float x);
    void CheckShowRecommend2();
    static void SortListDecending(Rows& rows);
    static bool CollectUpgradable(const Rows& from, Rows& into);
    void ApplyWarningState();
    void ApplyNormalState(bool ischeck);
    void HideBadge(const Row& row);
};

}  // namespace game
