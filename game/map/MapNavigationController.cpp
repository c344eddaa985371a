/*
 * Runs the hospital picker: builds a card for each table row, hands the cards' progress widgets to
 * the downloader, and scrolls the list to the card that matters. Awake loads the rows and Start
 * turns them into lstHos, which the scrolling code indexes, so nothing can be centred before
 * CreateCards has run. The tutorial, a newly opened hospital, the current hospital and the arrow
 * keys all end in CentreOnCard, which keeps the list within its bounds. OnDestroy gives back what
 * Start and OnEnable took: the downloader's link, the help listener and the decoration.
 */
#include "game/map/MapNavigationController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapNaviItemController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

void ShowDecoration(bool on) {
    if (DecorateController* decor = DecorateController::Instance()) decor->gameObject()->SetActive(on);
}

// Points at the DataManager's own record, not a copy, and is null when there is no manager.
DataHospital* Hospital(int id) {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->GetDataHospital(id) : nullptr;
}

}  // namespace

void MapNavigationController::Awake() {
    // A picker that fails to claim the instance stops here, before the base set-up and without
    // rows.
    if (!instance_.ClaimOrDestroy(this)) return;
    PopWindowsBase::Awake();
    data = TableHospitals::Rows();
}

void MapNavigationController::OnEnable() {
    PopWindowsBase::OnEnable();
    if (engine::Button* help = btnHelp.Get()) {
        // Cleared first, so that enabling the picker again does not stack a second help listener.
        help->onClick.Clear();
        engine::Handle<MapNavigationController> self(this);
        help->onClick.Connect([self] {
            if (MapNavigationController* picker = self.Get()) picker->OnClickHelp();
        });
    }
    engine::Handle<MapNavigationController> self(this);
    // The connection is kept because OnDestroy needs it to disconnect. The handle check keeps a
    // late signal from acting for a picker that is gone.
    reloadConnection_ = DownloadBundleHospital::ReloadUI.Connect([self](int id) {
        if (self.Get()) MapNaviItemController::ReloadUI(id);
    });
}

void MapNavigationController::OnDestroy() {
    PopWindowsBase::OnDestroy();
    // A duplicate that never held the instance must not unhook the downloader or bring the
    // decoration back under the live picker.
    if (!instance_.Holds(this)) return;
    DownloadBundleHospital::ReloadUI.Disconnect(reloadConnection_);
    if (DownloadBundleHospital* loader = DownloadBundleHospital::Instance()) loader->SetUINavi(false);
    if (engine::Button* help = btnHelp.Get()) help->onClick.Clear();
    ShowDecoration(true);
}

void MapNavigationController::Start() {
    // The decoration stays hidden while the picker lives; OnDestroy shows it again.
    ShowDecoration(false);
    if (MapButtonController* hud = MapButtonController::Instance();
        hud && hud->gameObject()->activeInHierarchy())
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    TopbarManager::ShowTopbarFull(true, true, true);
    // Comes before the steps below, since both the downloader's entries and the scrolling read
    // lstHos.
    CreateCards();
    // A running download shows on its card.
    if (DownloadBundleHospital* loader = DownloadBundleHospital::Instance()) {
        std::vector<DownloadBundleHospital::NaviItem> entries;
        for (const auto& handle : lstHos) {
            MapNaviItemController* card = handle.Get();
            if (!card) continue;
            DownloadBundleHospital::NaviItem entry;
            entry.Id_itemHos = card->Id_itemHos;
            entry.txtProgress = card->txtPercent;
            entry.imgProgress = card->imgDownload;
            if (engine::Button* download = card->btnDownload.Get())
                entry.btnDownload = download->gameObject();
            entry.objProgress = card->objProgress;
            entries.push_back(entry);
        }
        loader->SetUINavi(true, std::move(entries));
    }
    const TutorialManage* tutorial = TutorialManage::Instance();
    // During a tutorial from level 42 on, ScrollForTutorial alone decides, and the list stays put
    // if it declines. Otherwise a new hospital goes first and the current one is the fallback; its
    // id less 1 is the card's index as long as the rows run in id order from 1.
    if (tutorial && tutorial->isTutorial && GameData::OnGetLevel() >= 42)
        ScrollForTutorial();
    else if (!PlaceNewHospital())
        CentreOnCard(GameSetting::IDHospital() - 1);
    ENGINE_LOG_INFO("Map", "the hospital picker opens at hospital {}", GameSetting::IDHospital());
}

void MapNavigationController::Update() {
    // The arrow keys step through the cards while no popup stands over the picker.
    const int step = (engine::Input::GetKeyDown(engine::Key::Right) ? 1 : 0) -
                     (engine::Input::GetKeyDown(engine::Key::Left) ? 1 : 0);
    // Also reached when both arrows go down in the same frame, as they cancel out.
    if (step == 0) return;
    const UIController* opener = UIController::Instance();
    // The picker may itself be the current popup, and that must not block the keys.
    if (opener && opener->currentPopup.Get() && opener->currentPopup.Get() != gameObject()) return;
    ScrollByCards(step);
}

// Turns the pivot's position into the card's middle: at x 100 and width 300, a pivot of 0 gives
// 250 and a pivot of 0.5 gives 100. The index is not checked here, so callers must pass a valid
// one; a card that is gone counts as 0.
float MapNavigationController::CardCentre(int index) const {
    const MapNaviItemController* card = lstHos[static_cast<std::size_t>(index)].Get();
    if (!card) return 0;
    const engine::RectTransform* r = engine::RectTransform::Of(card->gameObject());
    return card->gameObject()->transform().localPosition().x + (0.5f - r->pivot().x) * r->rect().width;
}

int MapNavigationController::CardInMiddle() const {
    const engine::RectTransform* list = content.Get();
    const engine::ScrollRect* scroll = scrollRect.Get();
    if (!list || !scroll || !scroll->viewport() || lstHos.empty()) return 0;
    // The viewport's middle in the list's own coordinates: a view 1000 wide with the list at -600
    // looks at 500 + 600 = 1100.
    const float middle = scroll->viewport()->rect().width * 0.5f - list->anchoredPosition().x;
    int best = 0;
    // The strict comparison lets the lower index win when two cards are equally near.
    for (int i = 1; i < static_cast<int>(lstHos.size()); ++i)
        if (std::fabs(CardCentre(i) - middle) < std::fabs(CardCentre(best) - middle)) best = i;
    return best;
}

// May ask for an index past either end; CentreOnCard clamps it, so stepping on from the last card
// stays there.
void MapNavigationController::ScrollByCards(int cards) { CentreOnCard(CardInMiddle() + cards); }

void MapNavigationController::CentreOnCard(int index, float seconds) {
    engine::RectTransform* list = content.Get();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!list || !scroll || !scroll->viewport() || lstHos.empty()) return;
    // New cards have no settled position or width until the layout has run, and the sums below
    // need both.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    index = std::clamp(index, 0, static_cast<int>(lstHos.size()) - 1);
    const float view = scroll->viewport()->rect().width;
    // The furthest the list may move left: a view of 1000 and a list of 3000 give -2000. A list
    // narrower than the view gives 0, which also keeps the lower bound of the clamp from passing
    // the upper one.
    const float leftmost = std::min(0.f, view - list->rect().width);
    // With that view, a card centred at 1100 puts the list at -600, while one at 250 would need
    // +250 and is held at 0.
    const float to = std::clamp(view * 0.5f - CardCentre(index), leftmost, 0.f);
    // Ends any leftover scroll movement, which would otherwise carry the list away from its new
    // place.
    scroll->StopMovement();
    engine::GameObject* object = list->gameObject();
    if (seconds > 0) {
        // The tween moves local x while the target is an anchored x, so the difference is added to
        // the present local x: local -100, anchored -600 and target -900 give -400.
        const float local = object->transform().localPosition().x + to - list->anchoredPosition().x;
        engine::Tweens::MoveLocalX(object, local, seconds).SetClock(engine::Clock::Real).SetTarget(object);
        return;
    }
    engine::Vec2 at = list->anchoredPosition();
    at.x = to;
    list->SetAnchoredPosition(at);
}

// The copies go under parentItem or, without one, beside the template. A copy without a card
// component is skipped, which would shift the later indices in lstHos.
void MapNavigationController::CreateCards() {
    engine::GameObject* prototype = itemTemplate.Get();
    if (!prototype) return;
    engine::GameObject* parent = parentItem.Get() ? parentItem.Get() : prototype->parent();
    for (const HospitalItemData& row : data) {
        engine::GameObject* object = engine::Instantiate(prototype, parent);
        object->SetName("ItemHos" + std::to_string(row.ID));
        object->SetActive(true);
        auto* card = object->GetComponent<MapNaviItemController>();
        if (!card) continue;
        card->SetUI(row);
        lstHos.emplace_back(card);
    }
}

void MapNavigationController::ScrollForTutorial() {
    const int level = GameData::OnGetLevel();
    // A match at position i gives index i + 3, so 3 to 7; 0 is left to mean that this level has no
    // match.
    int index = 0;
    for (int i = 0; i < 5; ++i)
        if (kTutorialLevels[i] == level) index = i + 3;
    if (index == 0) return;
    DataHospital* hospital = Hospital(index);
    DataHospital* before = Hospital(index - 1);
    // Slides only while this hospital's gift is still 0 and the one before it has CompleteStar3 at
    // 1.
    if (!hospital || !before || hospital->HospitalGift() != 0 || before->CompleteStar3() != 1) return;
    // The list's own layout places the card; it slides there.
    CentreOnCard(index, 0.5f);
}

// True means the list has been placed, so Start does not centre it on the current hospital. An
// IDNewHos below 1 means no new hospital, and one that the player has already reached or passed is
// ignored as well.
bool MapNavigationController::PlaceNewHospital() {
    if (IDNewHos < 1 || GameSetting::IDHospital() >= IDNewHos) return false;
    DataHospital* hospital = Hospital(IDNewHos);
    if (!hospital || hospital->HospitalGift() == 0) return false;
    CentreOnCard(IDNewHos - 1);
    for (const auto& handle : lstHos)
        if (MapNaviItemController* card = handle.Get(); card && card->Id_itemHos == IDNewHos)
            if (engine::ClipAnimation* clip = card->animRoot.Get())
                clip->Play(MapNaviItemController::kNewHosClip);
    // Only hospitals 4 to 7 have a tutorial here. This check also keeps the index into
    // kTutorialTypes within 0 to 3: hospital 5 takes entry 1, which is 2211.
    if (IDNewHos < 4 || IDNewHos > 7) return true;
    const std::string key = "UnlockMap-" + std::to_string(IDNewHos);
    static constexpr int kTutorialTypes[] = {1611, 2211, 2811, 3411};
    if (!TutorialManage::HasTutorial(key))
        if (TutorialManage* tutorial = TutorialManage::Instance())
            tutorial->InitStepTutorialMap(true, kTutorialTypes[IDNewHos - 4]);
    return true;
}

void MapNavigationController::OnClickHelp() {
    ClickSound();
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    // A waiting message opens the conversation and the flag is then reset, so that the next tap
    // can lead to the FAQs.
    if (AIHelpServiceManager::hasNewMessage) {
        AIHelpServiceManager::ShowConversationWithConfig();
        AIHelpServiceManager::Reset();
    } else {
        AIHelpServiceManager::ShowFAQsWithConfig();
    }
}

void MapNavigationController::OnClickBtnClose() { PopWindowsBase::OnClickBtnClose(); }

void MapNavigationController::UpdateTopbar() { TopbarManager::UpdateTopBarState(); }

namespace {
// RegisterPopupTypes runs ahead of the registration that names PopWindowsBase as its base. The
// rows and the card list are not registered, as Awake and Start fill them.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<MapNavigationController>("MapNavigationController")
        .Base<PopWindowsBase>()
        .Field("IDNewHos", &MapNavigationController::IDNewHos)
        .Field("objLock", &MapNavigationController::objLock)
        .Field("scrollRect", &MapNavigationController::scrollRect)
        .Field("content", &MapNavigationController::content)
        .Field("itemTemplate", &MapNavigationController::itemTemplate)
        .Field("parentItem", &MapNavigationController::parentItem)
        .Field("btnHelp", &MapNavigationController::btnHelp);
    return true;
}();
}  // namespace

}  // namespace game
