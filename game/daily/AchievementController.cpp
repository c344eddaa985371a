/*
 * Runs a popup book with three tabs: achievements, decorations to build and patients. Every tab
 * change goes through SelectTab, which restyles the tabs and then opens one; opening sorts the
 * manager's list before its recycling list view is filled or refreshed, because the entries are
 * given positions rather than data. The static checks answer what can be claimed or built, and
 * they drive both the first tab shown and the notice icons. A count of running reward claims keeps
 * the book from being closed by its buttons until the last claim ends.
 */
#include "game/daily/AchievementController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/daily/AchievementItemController.h"
#include "game/daily/AchievementManager.h"
#include "game/daily/ConstructionItemController.h"
#include "game/daily/PatientItemController.h"
#include "game/daily/PatientManager.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/DecorateManager.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Holds the book that Instance() returns: claimed in Awake, given back in OnDestroy.
SceneInstance<AchievementController> instance;

constexpr int kItemsHospital1 = 30;
constexpr int kItemsOtherHospitals = 32;
constexpr float kColumnWidth = 417;
constexpr float kColumnMargin = 12;

// Cards of the current world map; without a DataManager this is 0, so only a decoration costing no
// cards would count as affordable.
int Cards() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetDataWorldmap(GameSetting::IDWorldMap).TotalCard() : 0;
}

// The first decoration the level has opened that is not built yet (and, with needCards, that the
// player's cards pay for).
bool OpenDecoration(bool needCards) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return false;
    const int level = GameData::OnGetLevel();
    const int hospital = GameSetting::IDHospital();
    const int cards = needCards ? Cards() : 0;
    // With level 12, 2 cards and an unbuilt item that has LevelUnlock 10 and Star 3, the answer is
    // true without needCards and false with it. One match is enough, so the order of the list does
    // not matter here.
    for (const ItemDecorCfg& item : DecorateManager::lstItemDecor)
        if (level >= item.LevelUnlock && !data->GetItemDecorUnlock(hospital, item.ID) &&
            (!needCards || cards >= item.Star))
            return true;
    return false;
}

// A label without a TextStyle component keeps its look.
void SetStyle(engine::Text* text, const char* style) {
    if (!text) return;
    if (TextStyle* styled = text->gameObject()->GetComponent<TextStyle>()) styled->ChangeStyleText(style);
}

int AchievementRows() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? static_cast<int>(config->tableAchievement.datas.size()) : 0;
}

int PatientRows() { return static_cast<int>(PatientManager::Groups().size()); }

}  // namespace

AchievementController* AchievementController::Instance() { return instance.Get(); }

// Leaves the card price out, so the notice can show while the player still lacks the cards.
bool AchievementController::CheckShowNotiDeco() { return OpenDecoration(false); }

// Counts the card price too, so true means something can be built right now.
bool AchievementController::CheckShowTabsDeco() { return OpenDecoration(true); }

bool AchievementController::CanAutoShowDeco() {
    // The level has to be past the hospital's last one: with 40 levels in total, level 40 stops
    // here and 41 goes on to the card check.
    if (GameData::OnGetLevel() <= GameSetting::TotalLevelHos(GameSetting::IDHospital())) return false;
    DecorateManager::SortListDecor();
    return CheckShowTabsDeco();
}

// The order is the priority: an affordable decoration wins over a claimable achievement, and that
// over a claimable patient. With nothing to do, the decoration tab is the fallback.
int AchievementController::ChooseTab() {
    if (CheckShowTabsDeco()) return kTabContruction;
    if (AchievementManager::CanClaimAchievement()) return kTabAchievement;
    if (PatientManager::CanClaimPatient()) return kTabPatient;
    return kTabContruction;
}

// The tab number is copied into the callback, so it can run long after this returns. A popup of
// another kind, or a null one, fails the cast and is left alone.
std::function<void(PopWindowsBase*)> AchievementController::SelectTabWhenLoaded(int tab) {
    return [tab](PopWindowsBase* popup) {
        if (auto* book = dynamic_cast<AchievementController*>(popup)) book->SelectTab(tab);
    };
}

void AchievementController::Awake() {
    PopWindowsBase::Awake();
    instance.ClaimOrDestroy(this);
}

void AchievementController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarCoinGemCard(true, true, true, true);
    MapButtonController::HideNaviOverMap();
}

void AchievementController::OnDestroy() {
    // A copy that does not hold the slot skips all of this, so its end neither clears Instance()
    // for the live book nor refreshes the map's notices. The slot is released before the map is
    // asked to refresh.
    if (instance.Holds(this)) {
        instance.Release(this);
        if (MapButtonController* map = MapButtonController::Instance(); map && map->isActiveAndEnabled())
            map->CheckShowNoticeDevice();
    }
    PopWindowsBase::OnDestroy();
}

void AchievementController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    // Buttons are paired with member functions so that one loop can wire them all; a button
    // missing from the layout is skipped.
    const std::pair<engine::Button*, void (AchievementController::*)()> tabs[] = {
        {btnAchievement.Get(), &AchievementController::OnClickBtnAchievement},
        {btnContruction.Get(), &AchievementController::OnClickBtnContruction},
        {btnPatient.Get(), &AchievementController::OnClickBtnPatient}};
    for (const auto& [button, click] : tabs)
        if (button) {
            // Clearing first keeps a single handler when this runs again, so one tap never selects
            // twice. It also drops handlers connected from elsewhere.
            button->onClick.Clear();
            button->onClick.Connect([this, click] { (this->*click)(); });
        }
}

void AchievementController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (engine::Button* button : {btnAchievement.Get(), btnContruction.Get(), btnPatient.Get()})
        if (button) button->onClick.Clear();
}

void AchievementController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    // The decoration animation on the map is switched off while the book is up; OnClickBtnClose
    // switches it on again.
    if (DecorateController* decor = DecorateController::Instance()) decor->SetActiveAnimMap(false);
    SelectTab(ChooseTab());
    CheckShowNotiAchievement();
    CheckShowNotiPatient();
}

void AchievementController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void AchievementController::OnClickBtnClose() {
    // A tap during a claim is dropped, not remembered, so the player has to tap again once the
    // claim ends.
    if (claimingReward) return;
    if (DecorateController* decor = DecorateController::Instance()) decor->SetActiveAnimMap(true);
    PopWindowsBase::OnClickBtnClose();
}

void AchievementController::OnClickBtnOutside() {
    if (claimingReward) return;
    PopWindowsBase::OnClickBtnOutside();
}

void AchievementController::SelectTab(int tabID) {
    // Choosing the tab already open does nothing: its list is neither sorted again nor scrolled
    // back. UpdateListAchievement and UpdateListPatient are the way to refresh an open tab.
    if (tabID == openingTabID) return;
    openingTabID = tabID;
    // The tab number doubles as the index into objTabs, imgTabs and txtTabNames, so the layout
    // must list all three in the order of the kTab constants. A number outside them hides every
    // tab object and then opens nothing.
    for (std::size_t i = 0; i < objTabs.size(); ++i) game::Show(objTabs[i], static_cast<int>(i) == tabID);
    for (std::size_t i = 0; i < imgTabs.size(); ++i)
        if (engine::Image* image = imgTabs[i].Get())
            image->SetSprite(static_cast<int>(i) == tabID ? sprTabSelect : sprTabDeselect);
    for (std::size_t i = 0; i < txtTabNames.size(); ++i)
        SetStyle(txtTabNames[i].Get(), static_cast<int>(i) == tabID ? "TextBlueUpgrade" : "ButtonBlue");
    switch (tabID) {
        case kTabAchievement:
            return OpenTabAchievement();
        case kTabContruction:
            return OpenTabContruction();
        case kTabPatient:
            return OpenTabPatient();
        default:
            return;
    }
}

void AchievementController::OnClickBtnAchievement() {
    Sound(&AudioManager::PlaySoundClickClose);
    SelectTab(kTabAchievement);
}

void AchievementController::OnClickBtnContruction() {
    Sound(&AudioManager::PlaySoundClickClose);
    SelectTab(kTabContruction);
}

void AchievementController::OnClickBtnPatient() {
    Sound(&AudioManager::PlaySoundClickClose);
    SelectTab(kTabPatient);
}

void AchievementController::OpenTabAchievement() {
    // What the player now sees needs no toast.
    AchievementManager::listIDRecomment.clear();
    totalAchievementItem = AchievementRows();
    // Rounds up for two rows to a column: 7 achievements need 4 columns, and so do 8.
    totalAchievementItemColumn = (totalAchievementItem + 1) / 2;
    AchievementManager::SortListAchievement();
    engine::RecyclingListView* view = achievementListView.Get();
    if (!view) return;
    // Init runs once, and the row count it is given stays with the view; later visits only scroll
    // to the start and redraw.
    if (!initedAchievementListView) {
        initedAchievementListView = true;
        view->Init(totalAchievementItem,
                   [this](engine::RecyclingListView& v, int index) { return AchievementEntry(v, index); });
        return;
    }
    view->MoveToItemIndex(0);
    view->RefreshAllShownItems();
}

void AchievementController::OpenTabContruction() {
    DecorateManager::SortListDecor();
    // Set before Init because ContructionEntry reads the total whenever the view asks for a
    // column.
    totalContructionItem = GameSetting::IDHospital() == 1 ? kItemsHospital1 : kItemsOtherHospitals;
    // Two cards share a column, so 30 cards give 15 columns and 32 give 16. The totals have to be
    // even, as the division would drop an odd last card.
    totalContructionItemColumn = totalContructionItem / 2;
    game::Show(iconNotiDeco, CheckShowNotiDeco());
    engine::RecyclingListView* view = contructionListView.Get();
    if (!view) return;
    if (!initedContructionListView) {
        initedContructionListView = true;
        view->Init(totalContructionItemColumn,
                   [this](engine::RecyclingListView& v, int index) { return ContructionEntry(v, index); });
    }
    // There is no return after Init here, unlike in the other two tabs, because the jump past
    // finished decorations has to happen on the first visit as well. With numItemDone at 5 the
    // view moves to column 5; at 0 or 1 it stays at the start.
    view->MoveToItemIndex(0);
    if (DecorateManager::numItemDone >= 2) view->MoveToItemIndex(DecorateManager::numItemDone);
    view->RefreshAllShownItems();
}

void AchievementController::OpenTabPatient() {
    // Sorted even when the view is missing or not yet filled, so entries built later see the new
    // order.
    PatientManager::SortListPatient();
    engine::RecyclingListView* view = patientListView.Get();
    if (!view) return;
    if (!initedPatientListView) {
        initedPatientListView = true;
        view->Init(PatientRows(),
                   [this](engine::RecyclingListView& v, int index) { return PatientEntry(v, index); });
        return;
    }
    view->MoveToItemIndex(0);
    view->RefreshAllShownItems();
}

engine::ListItem* AchievementController::AchievementEntry(engine::RecyclingListView& view, int index) {
    engine::ListItem* entry = view.NewItem(kAchievementItem);
    if (!entry) return nullptr;
    // The row gets only its position and is initialised on every request, so an entry object that
    // is used again does not keep showing its former row.
    if (auto* row = entry->gameObject()->GetComponent<AchievementItemController>()) row->Init(index);
    return entry;
}

engine::ListItem* AchievementController::ContructionEntry(engine::RecyclingListView& view, int index) {
    engine::ListItem* entry = view.NewItem(kContructionItemColumn);
    if (!entry) return nullptr;
    if (auto* column = entry->gameObject()->GetComponent<ConstructionItemColumn>())
        column->Init(index, totalContructionItem);
    return entry;
}

engine::ListItem* AchievementController::PatientEntry(engine::RecyclingListView& view, int index) {
    engine::ListItem* entry = view.NewItem(kPatientItem);
    if (!entry) return nullptr;
    if (auto* row = entry->gameObject()->GetComponent<PatientItemController>()) row->Init(index);
    return entry;
}

void AchievementController::UpdateListAchievement() {
    // Sorts and redraws without moving the list, so the player keeps the scroll position after a
    // claim. Before the first visit to the tab there is nothing to redraw, since the view has not
    // been given its entries.
    AchievementManager::SortListAchievement();
    if (engine::RecyclingListView* view = achievementListView.Get(); view && initedAchievementListView)
        view->RefreshAllShownItems();
}

void AchievementController::UpdateListPatient() {
    PatientManager::SortListPatient();
    // The flag guards against refreshing a view whose Init has not run yet.
    if (engine::RecyclingListView* view = patientListView.Get(); view && initedPatientListView)
        view->RefreshAllShownItems();
}

void AchievementController::CheckShowNotiAchievement() {
    game::Show(iconNotiAchievement, AchievementManager::CanClaimAchievement());
}

void AchievementController::CheckShowNotiPatient() {
    game::Show(iconNotiPatient, PatientManager::CanClaimPatient());
}

void AchievementController::SetClaimingReward(bool claiming) {
    // Claims may overlap, so they are counted: two starts make 2, the first end leaves 1 and the
    // book stays locked, and the second reaches 0 and unlocks it. An end without a start is
    // ignored, so the count never goes below zero. Each start needs its own end, or the close
    // buttons stay dead.
    if (claiming) {
        ++countClaim;
        claimingReward = true;
        return;
    }
    if (countClaim > 0) --countClaim;
    claimingReward = countClaim > 0;
}

void AchievementController::ScorllTabContruction() {
    engine::RecyclingListView* view = contructionListView.Get();
    // Each link of the chain may be missing; one absent part leaves content null and the method
    // returns.
    engine::ScrollRect* area = view ? view->scrollRect() : nullptr;
    engine::RectTransform* content = area ? area->content() : nullptr;
    if (!content || DecorateManager::numItemDone < 2) return;
    engine::Vec2 at = content->anchoredPosition();
    // Moves the content left by one column width per finished step plus the margin: with
    // numItemDone at 3, x is -(417 x 3) - 12 = -1263. The height is kept. The width must match the
    // column prefab, or the view stops between columns.
    at.x = -(kColumnWidth * static_cast<float>(DecorateManager::numItemDone)) - kColumnMargin;
    content->SetAnchoredPosition(at);
}

namespace {
// Runs during static initialisation. Initialisers in different source files have no fixed order,
// so RegisterPopupTypes is called here before PopWindowsBase is named as the base. The strings are
// the names the fields are registered under, so renaming a member does not change them.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<AchievementController>("AchievementController")
        .Base<PopWindowsBase>()
        .Field("tabMenu", &AchievementController::tabMenu)
        .Field("Bg", &AchievementController::Bg)
        .Field("btnAchievement", &AchievementController::btnAchievement)
        .Field("btnContruction", &AchievementController::btnContruction)
        .Field("btnPatient", &AchievementController::btnPatient)
        .Field("objTabs", &AchievementController::objTabs)
        .Field("tabAchievement", &AchievementController::tabAchievement)
        .Field("tabContruction", &AchievementController::tabContruction)
        .Field("tabPatient", &AchievementController::tabPatient)
        .Field("imgTabs", &AchievementController::imgTabs)
        .Field("sprTabSelect", &AchievementController::sprTabSelect)
        .Field("sprTabDeselect", &AchievementController::sprTabDeselect)
        .Field("txtTabNames", &AchievementController::txtTabNames)
        .Field("iconNotiAchievement", &AchievementController::iconNotiAchievement)
        .Field("iconNotiPatient", &AchievementController::iconNotiPatient)
        .Field("iconNotiDeco", &AchievementController::iconNotiDeco)
        .Field("achievementListView", &AchievementController::achievementListView)
        .Field("contructionListView", &AchievementController::contructionListView)
        .Field("patientListView", &AchievementController::patientListView)
        .Field("scroll", &AchievementController::scroll);
    return true;
}();
}  // namespace

}  // namespace game
