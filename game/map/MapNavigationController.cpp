#include "game/map/MapNavigationController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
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

DataHospital* Hospital(int id) {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->GetDataHospital(id) : nullptr;
}

}  // namespace

void MapNavigationController::Awake() {
    if (!instance_.ClaimOrDestroy(this)) return;
    PopWindowsBase::Awake();
    data = TableHospitals::Rows();
}

void MapNavigationController::OnEnable() {
    PopWindowsBase::OnEnable();
    if (engine::Button* help = btnHelp.Get()) {
        help->onClick.Clear();
        engine::Handle<MapNavigationController> self(this);
        help->onClick.Connect([self] {
            if (MapNavigationController* picker = self.Get()) picker->OnClickHelp();
        });
    }
    engine::Handle<MapNavigationController> self(this);
    reloadConnection_ = DownloadBundleHospital::ReloadUI.Connect([self](int id) {
        if (self.Get()) MapNaviItemController::ReloadUI(id);
    });
}

void MapNavigationController::OnDestroy() {
    PopWindowsBase::OnDestroy();
    if (!instance_.Holds(this)) return;
    DownloadBundleHospital::ReloadUI.Disconnect(reloadConnection_);
    if (DownloadBundleHospital* loader = DownloadBundleHospital::Instance()) loader->SetUINavi(false);
    if (engine::Button* help = btnHelp.Get()) help->onClick.Clear();
    ShowDecoration(true);
}

void MapNavigationController::Start() {
    ShowDecoration(false);
    if (MapButtonController* hud = MapButtonController::Instance(); hud && hud->gameObject()->activeInHierarchy())
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    TopbarManager::ShowTopbarFull(true, true, true);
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
            if (engine::Button* download = card->btnDownload.Get()) entry.btnDownload = download->gameObject();
            entry.objProgress = card->objProgress;
            entries.push_back(entry);
        }
        loader->SetUINavi(true, std::move(entries));
    }
    const TutorialManage* tutorial = TutorialManage::Instance();
    if (tutorial && tutorial->isTutorial && GameData::OnGetLevel() >= 42)
        ScrollForTutorial();
    else
        PlaceNewHospital();
}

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
    int index = 0;
    for (int i = 0; i < 5; ++i)
        if (kTutorialLevels[i] == level) index = i + 3;
    if (index == 0) return;
    DataHospital* hospital = Hospital(index);
    DataHospital* before = Hospital(index - 1);
    if (!hospital || !before || hospital->HospitalGift() != 0 || before->CompleteStar3() != 1) return;
    engine::RectTransform* list = content.Get();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!list || !scroll || index >= static_cast<int>(lstHos.size())) return;
    const float viewport = engine::RectTransform::Of(scroll->gameObject())->rect().width;
    float cardWidth = 0;
    if (MapNaviItemController* card = lstHos[static_cast<std::size_t>(index)].Get())
        cardWidth = engine::RectTransform::Of(card->gameObject())->rect().width;
    const float c = (level == 101 || level == 161) ? 0.f : 250.f * index;
    const float x = (list->rect().width - viewport) * 0.5f - cardWidth - c;
    engine::Tweens::MoveLocalX(list->gameObject(), x, 0.5f).SetClock(engine::Clock::Real).SetTarget(list->gameObject());
}

void MapNavigationController::PlaceNewHospital() {
    if (IDNewHos < 1 || GameSetting::IDHospital() >= IDNewHos) return;
    DataHospital* hospital = Hospital(IDNewHos);
    if (!hospital || hospital->HospitalGift() == 0) return;
    if (engine::RectTransform* list = content.Get()) {
        engine::Vec3 at = list->gameObject()->transform().localPosition();
        at.x = -kCardStep * IDNewHos;
        list->gameObject()->transform().SetLocalPosition(at);
    }
    for (const auto& handle : lstHos)
        if (MapNaviItemController* card = handle.Get(); card && card->Id_itemHos == IDNewHos)
            if (engine::ClipAnimation* clip = card->animRoot.Get()) clip->Play(MapNaviItemController::kNewHosClip);
    if (IDNewHos < 4 || IDNewHos > 7) return;
    const std::string key = "UnlockMap-" + std::to_string(IDNewHos);
    static constexpr int kTutorialTypes[] = {1611, 2211, 2811, 3411};
    if (!TutorialManage::HasTutorial(key))
        if (TutorialManage* tutorial = TutorialManage::Instance())
            tutorial->InitStepTutorialMap(true, kTutorialTypes[IDNewHos - 4]);
}

void MapNavigationController::OnClickHelp() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickBtn();
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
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
