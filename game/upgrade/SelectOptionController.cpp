/*
 * Offers one decoration and carries out its unlock. The unlock button leads through ChangeDecor,
 * which zooms the camera, to ChangeDecorOption, which takes the cards, stores the record, adds the
 * star and starts Celebrate and Closing. Closing restores the map in timed steps and then calls
 * nextstep; backing out calls it too, without an unlock. The opener has to set IDItem and numCard
 * before Start, which reads them to fill the popup. Once isChangeDecor is set, a second unlock and
 * backing out are both refused.
 */
#include "game/upgrade/SelectOptionController.h"

#include <string>

#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/DownloadBundle.h"
#include "game/tutorial/TutorialConversation.h"
#include "game/tutorial/TutorialManage.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/upgrade/CameraController.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/DecorateSupport.h"
#include "game/upgrade/ItemDecorate.h"

namespace game {
namespace {

// Achievements and happiness tasks fed by finishing a decoration.
constexpr int kAchievementUnlockDevices = 11;
// Scored only when the finished decoration is kArchiveCenterDecoration, whereas
// kAchievementUnlockDevices gains a point for each finished decoration.
constexpr int kAchievementArchiveCenter = 24;
constexpr int kArchiveCenterDecoration = 14;
constexpr int kHappinessDecorTask = 2;

bool HudShown() {
    MapButtonController* hud = MapButtonController::Instance();
    return hud && hud->gameObject()->activeInHierarchy();
}

void Dispatch(EventName name) { EventDispatcher::Instance().Dispatch(name, std::any{}); }

}  // namespace

void SelectOptionController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void SelectOptionController::OnDestroy() { PopWindowsBase::OnDestroy(); }

void SelectOptionController::OnShow() {
    PopWindowsBase::OnShow();
    // Both unlocking and backing out hide objButton, and unlocking sets the flag, so a popup that
    // is shown again needs both reset.
    isChangeDecor = false;
    game::Show(objButton, true);
}

void SelectOptionController::Start() {
    PopWindowsBase::Start();
    if (engine::Button* back = btnBack.Get()) back->gameObject()->SetActive(false);
    // HideNavi goes out only while the HUD is visible; Closing later dispatches ShowNavi in either
    // case.
    if (HudShown()) Dispatch(EventName::HideNavi);
    const bool firstLevel = decor::Level() == 1;
    if (firstLevel) {
        game::Show(objMCDeco, false);
        if (engine::Image* black = imgBlack.Get()) black->gameObject()->SetActive(false);
    }
    LoadShowItem();
    if (!firstLevel) {
        decor::TopbarOrder(UIController::popupOrderInLayer());
        decor::TopbarCardView();
    }
}

void SelectOptionController::LoadShowItem() {
    game::Show(_selectOneOptions, true);
    const int hospital = decor::Hospital();
    if (engine::Text* star = txtStar.Get()) star->SetText(std::to_string(numCard));
    // Item 14 gives "Decorate/Hos3_Item14" in hospital 3, but "Decorate/Hos5_Item14_new" in
    // hospital 5.
    std::string term = "Decorate/Hos" + std::to_string(hospital) + "_Item" + std::to_string(IDItem);
    if (hospital == 5) term += "_new";
    I18nExtension::SetTextI18n(txtName.Get(), term);
    engine::Image* icon = imgIcon.Get();
    if (!icon) return;
    if (!HospitalTraits::IsBundled(hospital)) {
        icon->SetSprite("Decorate/UIOption/Hos" + std::to_string(hospital) + "/" + std::to_string(IDItem));
    } else {
        // If the load fails while a hospital bundle is set, the icon is given an empty sprite;
        // with no bundle set it keeps the one it had.
        engine::Sprite sprite;
        if (DownloadBundle::LoadFile(GameSetting::assetBundleHos, GameSetting::assetDataHos,
                                     TypeFileAsset::Sprite, sprite, std::to_string(IDItem)))
            icon->SetSprite(sprite);
        else if (GameSetting::assetBundleHos)
            icon->SetSprite(engine::Sprite{});
    }
    // Has to follow the sprite choice, because the native size comes from the current sprite. The
    // scale then enlarges it: a sprite 100 units wide appears 150 wide in hospital 1 and 130 wide
    // elsewhere.
    icon->SetNativeSize();
    const float scale = hospital == 1 ? 1.5f : 1.3f;
    icon->transform().SetLocalScale({scale, scale, 1});
}

void SelectOptionController::OnShowAnimation() {
    Sound(&AudioManager::PlaySoundShowPopup);
    OnFadeBlurShow();
    isShow = true;
    // SetEnableShow is otherwise called at the end of the sequence; with no box to animate it has
    // to be called here.
    engine::GameObject* box = root.Get();
    if (!box) {
        SetEnableShow();
        return;
    }
    // The original scale is read before it is changed, so the box ends exactly where it began:
    // from 1 it drops to 0.85, then goes to 1.01, 0.995 and back to 1 in 0.35 s.
    const engine::Vec3 s = box->transform().localScale();
    box->transform().SetLocalScale({s.x * 0.85f, s.y * 0.85f, 0});
    // The callback runs after this method has returned, so it goes through a handle and does
    // nothing if the popup has been destroyed.
    engine::Handle<SelectOptionController> self(this);
    engine::Tweens::NewSequence()
        .Append(
            engine::Tweens::Scale(box, {s.x * 1.01f, s.y * 1.01f, s.z}, 0.15f).SetEase(engine::Ease::Linear))
        .Append(
            engine::Tweens::Scale(box, {s.x * 0.995f, s.y * 0.995f, s.z}, 0.1f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(box, s, 0.1f).SetEase(engine::Ease::Linear))
        .AppendCallback([self] {
            if (SelectOptionController* popup = self.Get()) popup->SetEnableShow();
        })
        .SetTarget(box);
}

void SelectOptionController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* change = btnChange.Get()) change->onClick.Connect([this] { ChangeDecor(); });
    if (engine::Button* back = btnBack.Get()) back->onClick.Connect([this] { OnClickBackUnlock(); });
}

void SelectOptionController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* change = btnChange.Get()) change->onClick.Clear();
    if (engine::Button* back = btnBack.Get()) back->onClick.Clear();
}

void SelectOptionController::ChangeDecor() {
    game::Show(_selectOneOptions, false);
    CameraController* camera = CameraController::Instance();
    DecorateController* layer = DecorateController::Instance();
    engine::GameObject* marker = layer ? layer->_itemPos.Get() : nullptr;
    // The zoom is only for show: without a camera controller or a marker the unlock goes ahead at
    // once.
    if (!camera || !marker) {
        ChangeDecorOption();
        return;
    }
    const engine::Vec3 p = marker->transform().position();
    // The popup may be gone by the time the zoom ends; the handle then yields null and nothing is
    // unlocked or paid.
    engine::Handle<SelectOptionController> self(this);
    camera->ZoomInCam(p.x, p.y, p.z, [self] {
        if (SelectOptionController* popup = self.Get()) popup->ChangeDecorOption();
    });
}

void SelectOptionController::ChangeDecorOption() {
    // A further press during the zoom could bring a second call here; the flag lets only the first
    // one pay.
    if (isChangeDecor) return;
    game::Show(objButton, false);
    isChangeDecor = true;
    DecorateController* layer = DecorateController::Instance();
    if (layer) layer->isCheckPanCamera = false;
    Sound(&AudioManager::PlaySound_ChangeDecor1);
    decor::Overlay(true);
    DataManager* data = DataManager::GetInstance();
    DataWorldmap* world = decor::World();
    DataHospital* store = decor::HospitalStore(decor::Hospital());
    if (!data || !world || !store) return;
    // Must be read before the payment and the new star, so that the event can report both sides.
    // With 12 cards and a row whose Star is 3, CardBefor is 12 and the amount written back is 9.
    ByteBrewTracking::Params params{{"CardBefor", std::to_string(world->TotalCard())},
                                    {"StarBefor", std::to_string(store->TotalStars())}};
    const ItemDecorCfg* row = ConnectDB::dictDecorate.Find(IDItem);
    if (!row) {
        // Nothing to finish: leave the way the player came, rather than stay stuck behind the overlay.
        OnHide(true);
        decor::Overlay(false);
        return;
    }
    // The price comes from the table row; numCard only fills the label.
    world->TotalCard(world->TotalCard() - row->Star);
    // SetData takes a whole record, so the stored one is fetched first and only id and Unlock are
    // changed, which keeps its other fields.
    ModelDecorateData record = store->dataDecorate.GetDecorateData(IDItem);
    record.id = IDItem;
    record.Unlock = 1;
    store->dataDecorate.SetData(record);
    // An unlock adds exactly one star, however many cards it costs: the row's Star is the price,
    // not the gain.
    store->TotalStars(store->TotalStars() + 1);
    params["CardAfter"] = std::to_string(world->TotalCard());
    params["StarAfter"] = std::to_string(store->TotalStars());
    params["ID"] = std::to_string(IDItem);
    ByteBrewTracking::Instance()->TrackChangeDecor("Unlock", params);
    if (IDItem == kArchiveCenterDecoration) data->Model().achievement.AddScore(kAchievementArchiveCenter, 1);
    // A back-out earlier removed the offered object; the unlock still needs one to animate.
    engine::GameObject* item = layer ? layer->ItemObject(IDItem) : nullptr;
    // Closing finds the object to animate through currentObject, so this has to be set before the
    // routine starts.
    if (layer) layer->currentObject = item;
    Celebrate(item);
    data->Model().happiness.AddTaskScore(kHappinessDecorTask, 1, 1);
    StartRoutine(Closing());
    data->Model().achievement.AddScore(kAchievementUnlockDevices, 1);
    data->Model().happiness.AddTaskScore(kHappinessDecorTask, 8, 1);
}

void SelectOptionController::Celebrate(engine::GameObject* item) {
    UIController* opener = UIController::Instance();
    engine::GameObject* canvas = opener ? opener->canvasObject() : nullptr;
    DecorateController* layer = DecorateController::Instance();
    engine::Camera* camera = layer ? layer->_camera.Get() : nullptr;
    engine::RectTransform* canvasRect = canvas ? engine::RectTransform::Of(canvas) : nullptr;
    // Without the card anchor, the object or the canvas there is no burst; the closing still runs.
    if (!decor::CardAnchor() || !item || !canvasRect || !camera) return;
    // The decoration stands in the world and the burst is created under the UI canvas, so its
    // position has to be converted first.
    const engine::Vec2 at = WorldToCanvasPosition(*canvasRect, *camera, item->transform().position());
    Sound(&AudioManager::Sound_Star_explosion);
    if (engine::GameObject* effect = objEffect.Get()) {
        engine::GameObject* burst = engine::Instantiate(effect, canvas);
        // The burst sits one canvas unit lower than the object's point: (40, 25) becomes (40, 24).
        if (auto* rect = engine::RectTransform::Ensure(burst)) rect->SetAnchoredPosition({at.x, at.y - 1});
        burst->SetActive(true);
        // Removes the burst after 1.5 s; the handle covers the case where it was destroyed
        // earlier, for instance along with the canvas.
        engine::Tweens::DelayedCall(1.5f, [h = engine::Handle<engine::GameObject>(burst)] {
            if (engine::GameObject* b = h.Get()) engine::Destroy(b);
        });
    }
    // Still reached when objEffect is unset: the burst is optional, but the cards and the
    // listeners need the new state.
    decor::RefreshCards();
    EventManager::RaiseOnChangeUIDecorEvent();
}

engine::Vec2 SelectOptionController::WorldToCanvasPosition(const engine::RectTransform& canvas,
                                                           const engine::Camera& camera,
                                                           engine::Vec3 position) {
    engine::Vec2 local;
    // Goes through screen space: the camera maps the world point to the screen, and that point is
    // then mapped into the canvas rectangle.
    engine::Camera::ScreenToCanvasPoint(canvas, camera.WorldToScreenPoint(position), local);
    return local;
}

engine::Routine SelectOptionController::Closing() {
    // The waits below add up to 3 s (1, 0.5, 0.3, 0.2 and 1) between the unlock animation and the
    // next step. Controllers are looked up again after each wait, since they may have gone in the
    // meantime.
    DecorateController* layer = DecorateController::Instance();
    if (engine::GameObject* item = layer ? layer->currentObject.Get() : nullptr)
        if (auto* decoration = item->GetComponent<ItemDecorate>()) decoration->ShowAniUnlock();
    co_await engine::WaitForSeconds(1.f);
    decor::HudCheckNoticeDevice();
    // The tutorial step that pressed the unlock leaves its marker and bubble behind.
    if (TutorialManage* tutorial = TutorialManage::Instance()) {
        if (TutorialTarget* target = tutorial->tutorialTarget.Get()) target->gameObject()->SetActive(false);
        if (TutorialConversation* bubble = tutorial->tutorialConversation.Get())
            bubble->gameObject()->SetActive(false);
    }
    co_await engine::WaitForSeconds(0.5f);
    if (MapButtonController* hud = MapButtonController::Instance()) hud->gameObject()->SetActive(true);
    TopbarManager::ShowTopbarMap(1);
    // Repeated after the later steps too, so the overlay is up for each following wait even if a
    // call in between has lowered it.
    decor::Overlay(true);
    co_await engine::WaitForSeconds(0.3f);
    if (CameraController* camera = CameraController::Instance()) camera->ZoomOutCam();
    decor::Overlay(true);
    co_await engine::WaitForSeconds(0.2f);
    decor::Overlay(true);
    Dispatch(EventName::ShowNavi);
    DataCurrency* currency = decor::Currency();
    // Smiles are set up only while no collection time is stored, so a collection already under way
    // is not started again.
    if (currency && currency->TimeCollectSmiles().empty())
        if (DecorateController* now = DecorateController::Instance()) now->InitSmile();
    decor::Overlay(true);
    co_await engine::WaitForSeconds(1.f);
    // With a next step the overlay is left up for that step to deal with; without one it is lifted
    // here.
    std::function<void()> next = nextstep;
    if (next)
        next();
    else
        decor::Overlay(false);
    if (TutorialManage* tutorial = TutorialManage::Instance();
        tutorial && !TutorialManage::HasTutorial("TutorialsMap14_0") && decor::Level() == 4)
        tutorial->InitStepTutorial(true, 3, next);
    Close();
}

// Calls the base version directly, because this class's OnHide would zoom the camera out a second
// time after Closing has done so.
void SelectOptionController::Close() { PopWindowsBase::OnHide(true); }

void SelectOptionController::OnClickBackUnlock() {
    // Once the unlock has begun the cards may be paid and Closing will call nextstep itself, so a
    // back press only plays its sound.
    if (isChangeDecor) {
        Sound(&AudioManager::PlaySoundClickClose);
        return;
    }
    game::Show(objButton, false);
    // Whoever offered the decoration goes on as after an unlock (the map's arrival chain, a tutorial).
    std::function<void()> next = std::move(nextstep);
    // The callback now lives in a local, because the popup is closed before it runs; clearing the
    // field keeps it from being run again from there.
    nextstep = nullptr;
    OnClickBtnClose();
    // The decoration was not unlocked, so the object on offer is taken out of the scene before the
    // next step runs.
    if (DecorateController* layer = DecorateController::Instance())
        if (engine::GameObject* offered = layer->currentObject.Get()) engine::Destroy(offered);
    if (next) next();
}

void SelectOptionController::OnHide(bool close) {
    // Undoes the zoom from ChangeDecor when the popup is hidden without Closing, as when
    // ChangeDecorOption finds no table row.
    if (CameraController* camera = CameraController::Instance()) camera->ZoomOutCam();
    PopWindowsBase::OnHide(close);
}

namespace {
// C++ does not fix the order of static initialisers across source files, so RegisterPopupTypes is
// called explicitly before PopWindowsBase is named as the base.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<SelectOptionController>("SelectOptionController")
        .Base<PopWindowsBase>()
        .Field("imgBlack", &SelectOptionController::imgBlack)
        .Field("btnChange", &SelectOptionController::btnChange)
        .Field("btnBack", &SelectOptionController::btnBack)
        .Field("objEffect", &SelectOptionController::objEffect)
        .Field("objButton", &SelectOptionController::objButton)
        .Field("objMCDeco", &SelectOptionController::objMCDeco)
        .Field("imgIcon", &SelectOptionController::imgIcon)
        .Field("txtStar", &SelectOptionController::txtStar)
        .Field("txtName", &SelectOptionController::txtName)
        .Field("_selectOneOptions", &SelectOptionController::_selectOneOptions);
    return true;
}();
}  // namespace

}  // namespace game
