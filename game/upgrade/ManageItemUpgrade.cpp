/*
 * Scrolls the upgrade content to a requested group and, in the other direction, reads the scroll
 * position back to choose the highlighted tab. Awake caches the group rectangles that both
 * directions use. A scroll request works out a target x and hands it to one shared tween. Each
 * Update recomputes the groups' ranges from the layout, lets the upgrade screen hold the
 * highlight, and otherwise reports the tab whose range contains the position. The rest wires the
 * difficulty button, refreshes the rows and resets the nurse panel's width when the wardrobe
 * closes.
 */
#include "game/upgrade/ManageItemUpgrade.h"

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/popups/UIController.h"
#include "game/popups/decor/ScrollViewFocusFunctions.h"
#include "game/upgrade/UpgradeController.h"

namespace game {

namespace {

constexpr float kFashionClosedWidth = 850;
constexpr float kTutorialScrollOffset = 900;

engine::RectTransform* RectOf(const engine::Handle<engine::GameObject>& object) {
    return object ? engine::RectTransform::Of(object.Get()) : nullptr;
}

// The strict upper test of a group's range: the way from its Max point to the position points left.
bool LeftOf(engine::Vec2 max, engine::Vec2 position) {
    const engine::Vec2 d{position.x - max.x, position.y - max.y};
    // Points closer than 0.00001 count as equal, so a position resting on Max is outside. With Max
    // x at 0.5, a position at 0.4 gives d.x = -0.1 and passes; 0.5 at the same y fails.
    if (d.x * d.x + d.y * d.y < 0.00001f * 0.00001f) return false;
    return d.x < 0;
}

}  // namespace

void ManageItemUpgrade::Awake() {
    _rectGroupStaff = RectOf(GroupStaff);
    _rectGroupDevice = RectOf(GroupDevice);
    _rectGroupRevenue = RectOf(GroupRevenue);
    _rectGroupPatien = RectOf(GroupPatien);
}

void ManageItemUpgrade::OnEnable() {
    if (engine::Button* info = btnInforDifficult.Get()) {
        // Clearing first leaves exactly one handler however often the component is enabled, so a
        // click runs ShowInforDifficult once.
        info->onClick.Clear();
        info->onClick.Connect([this] { ShowInforDifficult(); });
    }
}

void ManageItemUpgrade::OnDisable() {
    if (engine::Button* info = btnInforDifficult.Get()) info->onClick.Clear();
}

void ManageItemUpgrade::SetUI() {
    for (const Row& row : allItem)
        if (UpgradeItemBase* item = row.Get()) item->OnSetUI();
}

// --- scrolling to a group ---

void ManageItemUpgrade::OnShowTab(int tab) {
    engine::ScrollRect* view = scrollRect.Get();
    engine::RectTransform* content = view ? view->content() : nullptr;
    if (!content) {
        engine::Log::Error("Upgrade", "scrollRect hoặc content NULL");
        return;
    }
    engine::RectTransform* viewport = content->parentRect();
    if (!viewport) {
        engine::Log::Error("Upgrade", "scrollRect.content.parent NULL hoặc không phải RectTransform");
        return;
    }
    const float cw = content->size().x, vw = viewport->size().x;
    // Half the surplus width is the x for the content's left end, and its negative the x for the
    // right end. With content 3000 and viewport 1000 wide, start is 1000 and Patience goes to
    // -1000. Staff, Nurse and All keep start.
    const float start = (cw - vw) / 2;
    float x = start;
    const auto staff = static_cast<TabUpgradeWantShow>(tab);
    if (staff == TabUpgradeWantShow::Devices || staff == TabUpgradeWantShow::Revenue) {
        engine::RectTransform* staffRect = _rectGroupStaff.Get();
        if (!staffRect) {
            // Only the offset is lost here: x is still start, so the content scrolls to the Staff
            // position.
            engine::Log::Error("Upgrade", "_rectGroupStaff NULL");
        } else if (staff == TabUpgradeWantShow::Devices) {
            x = start - staffRect->size().x - kGapAfterStaff;
        } else {
            // The Devices group's own width: it is far wider than Staff in every hospital.
            engine::RectTransform* device = _rectGroupDevice.Get();
            const float deviceWidth = device ? device->size().x : staffRect->size().x;
            // With start 1000, Staff 800 wide and Devices 900 wide, Devices goes to 1000 - 800 -
            // 30 = 170 and Revenue to 170 - 900 - 40 = -770.
            x = start - staffRect->size().x - kGapAfterStaff - deviceWidth - kGapAfterDevice;
        }
    } else if (staff == TabUpgradeWantShow::Patience) {
        x = (vw - cw) / 2;
    }
    ScrollContentTo(x);
}

void ManageItemUpgrade::ScrollTutorial() {
    engine::ScrollRect* view = scrollRect.Get();
    engine::RectTransform* content = view ? view->content() : nullptr;
    engine::RectTransform* viewport = content ? content->parentRect() : nullptr;
    if (!viewport) return;
    // The left-end x of OnShowTab moved by a fixed 900: a start of 1000 becomes 100. The result is
    // not limited to the content's range.
    ScrollContentTo((content->size().x - viewport->size().x) / 2 - kTutorialScrollOffset);
}

void ManageItemUpgrade::ScrollContentTo(float x) {
    engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    if (!content) return;
    // An older scroll must end before the new one starts, or both would write x; StopMovement
    // likewise ends leftover drag inertia that would pull against the tween.
    tween1.Kill();
    if (engine::ScrollRect* view = scrollRect.Get()) view->StopMovement();
    const engine::Handle<engine::RectTransform> target(content);
    const float from = content->transform().localPosition().x;
    tween1 = engine::Tweens::Float(from, x, kTabScrollSeconds,
                                   [target](float value) {
                                       // The content can be destroyed while the tween runs, so
                                       // each tick checks the handle. Y is read afresh and kept.
                                       if (!target) return;
                                       engine::Vec3 p = target->transform().localPosition();
                                       target->transform().SetLocalPosition({value, p.y, 0});
                                   })
                 .SetClock(engine::Clock::Real)
                 .SetTarget(content)
                 .SetAutoKill(true);
}

// --- the tab highlight that follows the scroll ---

void ManageItemUpgrade::UpdateGroupRanges() {
    engine::ScrollRect* view = scrollRect.Get();
    if (!view) return;
    auto range = [view](const engine::Handle<engine::RectTransform>& rect, engine::Vec2& max,
                        engine::Vec2& min) {
        // A group without a rectangle keeps its earlier range; the other groups are still updated.
        if (!rect) return;
        max = ScrollViewFocusFunctions::CalculateFocusedScrollPositionMax(view, rect.Get());
        min = ScrollViewFocusFunctions::CalculateFocusedScrollPositionMin(view, rect.Get());
    };
    range(_rectGroupStaff, StaffPosMax, StaffPosMin);
    range(_rectGroupDevice, DevicePosMax, DevicePosMin);
    range(_rectGroupRevenue, RevenuePosMax, RevenuePosMin);
    range(_rectGroupPatien, PatienPosMax, PatienPosMin);
}

bool ManageItemUpgrade::TabAtScroll(TabUpgradeWantShow& tab, int& spriteIndex) const {
    const engine::ScrollRect* view = scrollRect.Get();
    if (!view) return false;
    const engine::Vec2 position = view->normalizedPosition();
    const float x = position.x;
    // Tests run from the lowest x up and the first match wins. Staff has no lower bound and
    // includes its Max, while the other groups include Min and exclude Max. Devices and Revenue
    // share sprite 1.
    if (x <= StaffPosMax.x) {
        tab = TabUpgradeWantShow::Staff;
        spriteIndex = 0;
    } else if (DevicePosMin.x <= x && LeftOf(DevicePosMax, position)) {
        tab = TabUpgradeWantShow::Devices;
        spriteIndex = 1;
    } else if (RevenuePosMin.x <= x && LeftOf(RevenuePosMax, position)) {
        tab = TabUpgradeWantShow::Revenue;
        spriteIndex = 1;
    } else if (PatienPosMin.x <= x && LeftOf(PatienPosMax, position)) {
        tab = TabUpgradeWantShow::Patience;
        spriteIndex = 2;
    } else {
        // Neither output has been written at this point, so a caller must test the result before
        // using them.
        return false;
    }
    return true;
}

void ManageItemUpgrade::Update() {
    UpdateGroupRanges();
    TabUpgradeWantShow tab{};
    int sprite = 0;
    UpgradeController* screen = UpgradeController::Instance();
    if (!screen) return;
    // The screen decides from the scroll position and from whether a tab scroll is still running;
    // on true the highlight is left alone.
    if (const engine::ScrollRect* view = scrollRect.Get();
        view && screen->HoldsAll(view->normalizedPosition().x, tween1.IsActive()))
        return;
    if (!TabAtScroll(tab, sprite)) return;
    screen->SelectTab(tab, sprite);
}

// --- the wardrobe tab ---

void ManageItemUpgrade::CloseTabFashion() {
    if (groupTabFashion) groupTabFashion->SetActive(false);
    if (engine::RectTransform* nurse = RectOf(bggroupNurse))
        nurse->SetSizeDelta({kFashionClosedWidth, nurse->sizeDelta().y});
    // The hiding and the new width apply even to an inactive object, but the rebuild is scheduled
    // only for an active one.
    if (!gameObject()->activeInHierarchy()) return;
    const engine::Handle<engine::RectTransform> staff = _rectGroupStaff;
    // The rebuild runs through Invoke and captures only a handle, since the Staff group may be
    // gone by then.
    Invoke(
        "RebuildStaff",
        [staff] {
            if (staff) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(staff.Get());
        },
        0);
}

// --- the detail of the level's difficulty ---

void ManageItemUpgrade::ShowInforDifficult() {
    ClickSound();
    if (UIController* opener = UIController::Instance()) opener->InitUIIllnessDifficulty();
}

namespace {
// Initialising this constant performs the registration. The cached rectangles and the Recommend
// lists are not registered because Awake and the recommendation pass fill them. scrollRect is not
// registered either: until it is assigned, OnShowTab logs an error and the other scroll methods
// simply return.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ManageItemUpgrade>("ManageItemUpgrade")
        .Field("lstItemNurse", &ManageItemUpgrade::lstItemNurse)
        .Field("lstItemDoctor", &ManageItemUpgrade::lstItemDoctor)
        .Field("lstItemDevice", &ManageItemUpgrade::lstItemDevice)
        .Field("lstItemRevenue", &ManageItemUpgrade::lstItemRevenue)
        .Field("lstItemPatience", &ManageItemUpgrade::lstItemPatience)
        .Field("txt_NumDifficulty", &ManageItemUpgrade::txt_NumDifficulty)
        .Field("GroupStaff", &ManageItemUpgrade::GroupStaff)
        .Field("GroupDevice", &ManageItemUpgrade::GroupDevice)
        .Field("GroupRevenue", &ManageItemUpgrade::GroupRevenue)
        .Field("GroupPatien", &ManageItemUpgrade::GroupPatien)
        .Field("allItem", &ManageItemUpgrade::allItem)
        .Field("groupTabFashion", &ManageItemUpgrade::groupTabFashion)
        .Field("bggroupNurse", &ManageItemUpgrade::bggroupNurse)
        .Field("btnInforDifficult", &ManageItemUpgrade::btnInforDifficult)
        .Field("bg_Difficulty", &ManageItemUpgrade::bg_Difficulty)
        .Field("bg_num", &ManageItemUpgrade::bg_num)
        .Field("_WarningDifficulty", &ManageItemUpgrade::_WarningDifficulty)
        .Field("Ui_upgrade_bg_number_difficulty1", &ManageItemUpgrade::Ui_upgrade_bg_number_difficulty1)
        .Field("Ui_upgrade_bg_number_difficulty2", &ManageItemUpgrade::Ui_upgrade_bg_number_difficulty2)
        .Field("btnUpgradeNurseFree", &ManageItemUpgrade::btnUpgradeNurseFree)
        .Field("bgNum", &ManageItemUpgrade::bgNum)
        .Field("btnUpgradeDoctor1", &ManageItemUpgrade::btnUpgradeDoctor1)
        .Field("btnUpgradeDoctor2", &ManageItemUpgrade::btnUpgradeDoctor2)
        .Field("itemDifficultyFocusTut", &ManageItemUpgrade::itemDifficultyFocusTut)
        .Field("itemUpgradeFree", &ManageItemUpgrade::itemUpgradeFree)
        .Field("itemUpgradeDoctor", &ManageItemUpgrade::itemUpgradeDoctor)
        .Field("itemUpgradeDevice", &ManageItemUpgrade::itemUpgradeDevice);
    return true;
}();
}  // namespace

}  // namespace game
