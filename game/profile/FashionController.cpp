/*
 * Runs the wardrobe popup: four tabs of clothing cells, the dressed model with its camera, the
 * rank button with its stars, and the view shown after a purchase. A tab's cells are made from one
 * prototype when it is first opened and then kept. A purchase shows the bought item and prepares a
 * score token; closing that view sends the token to the quest button, and only its landing
 * refreshes the rank and stars. Progress is read from the fashion data and the reward table each
 * time it is drawn. The small information popup and the token's flight are here too.
 */
#include "game/profile/FashionController.h"

#include <algorithm>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene2d/Camera.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameUtils.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/profile/FashionQuest.h"
#include "game/profile/McFashions.h"
#include "game/startup/ConfirmLogin.h"
#include "game/store/ConvertController.h"
#include "game/store/IAPRewardController.h"
#include "game/store/StoreController.h"
#include "game/store/StoreSmallStores.h"
#include "game/store/UIWantMoreGem.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

SceneInstance<FashionController> instance;
constexpr int kLastClaimedStep = 11;  // steps 12 to 15 are never offered
constexpr int kSelectEffect = 4;
const engine::Vec3 kTokenStart{-82, -195, 0};

// Null without a data model; the progress methods then report zero or leave the button undrawn.
DataFashion* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->fashion : nullptr;
}

// The total of collected items that a step asks for. The totals are cumulative, which is why
// StepFraction subtracts the previous step's. A missing table or row gives 0.
int Piece(int step) {
    if (!ConnectDB::DataRewardFashion) return 0;
    const TableRewardFashion* row = ConnectDB::DataRewardFashion->Find(step);
    return row ? row->Piece : 0;
}

// Entry 0 is the closed look and entry 1 the open one; a list with fewer than two sprites leaves
// the button unchanged.
void SetSprite(const engine::Handle<engine::Button>& button, const std::vector<engine::Sprite>& sprites,
               bool on) {
    engine::Button* b = button.Get();
    if (!b || sprites.size() < 2) return;
    if (auto* image = b->gameObject()->GetComponent<engine::Image>()) {
        image->SetSprite(sprites[on ? 1 : 0]);
        image->SetNativeSize();
    }
}

}  // namespace

FashionController* FashionController::Instance() { return instance.Get(); }

namespace {
SceneInstance<InforFashion> information;
}  // namespace

InforFashion* InforFashion::Instance() { return information.Get(); }

void InforFashion::Awake() {
    PopWindowsBase::Awake();
    // A second copy loses the claim and is being destroyed, so it must not go on to load the
    // header.
    if (!information.ClaimOrDestroy(this)) return;
    LoadImgHeader();
}

void InforFashion::LoadImgHeader() {
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
}

void FashionController::Awake() {
    PopWindowsBase::Awake();
    if (!instance.ClaimOrDestroy(this)) return;
    // The prototype cell is hidden here; OpenTab switches on each copy it makes.
    game::Show(itemClone, false);
}

void FashionController::OnEnable() {
    PopWindowsBase::OnEnable();
    // The token's template is loaded once and kept across later enables, ready for
    // ShowItemBuyDone.
    if (!scoreTemplate_) scoreTemplate_ = engine::Templates::Load(kScoreTemplate);
}

void FashionController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarCoinGem(false, true, true);
    MapButtonController::HideNaviOverMap();
    // The model must be loaded before its skeleton is fetched from the UI controller below.
    // Without that controller McFashion stays empty.
    LoadMcFashions(false, 0, orderInLayer, "pose1-idle");
    ClickHair();
    if (UIController* ui = UIController::Instance()) {
        ui->DestroyLoading();
        if (McFashions* model = ui->_McFashions.Get()) McFashion = model->loadSkinMcFashion;
    }
    // The model stands over the wardrobe's panel, on the popups' layer (the tour moves it and back).
    if (engine::SkeletonAnimation* model = McFashion.Get()) model->SetSortingLayerName("Popup");
    LoadRankButton();
    // Kept in a field because Update tests the same ratio in every frame.
    ratioScreen = engine::Screen::aspect();
    engine::Rect viewport;
    const bool shown = CameraViewport(ratioScreen, viewport);
    if (engine::GameObject* camera = _camera.Get()) {
        camera->SetActive(shown);
        if (auto* c = camera->GetComponent<engine::Camera>(); c && shown) c->SetRect(viewport);
    }
}

// Picks the camera's rectangle by screen ratio. Below 1.62 there is none: the result is false, the
// rectangle is untouched and Start leaves the camera off. A ratio of 1.64 takes the first
// rectangle, 1.78 (16:9) the second and 2.22 or more the third.
bool FashionController::CameraViewport(float r, engine::Rect& viewport) {
    if (r < 1.62f) return false;
    if (r < 1.65f)
        viewport = {0.555f, 0.30f, 0.1f, 0.5f};
    else if (r < 2.22f)
        viewport = {0.59f, 0.28f, 0.1f, 0.5f};
    else
        viewport = {0.58f, 0.28f, 0.1f, 0.5f};
    return true;
}

// Polls every frame for anything that covers the wardrobe, since those popups open and close
// without telling it. While one is up the camera is off, so the model does not show through. A new
// popup that can open over the wardrobe has to be added to this test.
void FashionController::Update() {
    engine::GameObject* camera = _camera.Get();
    if (!camera) return;
    TutorialManage* tutorial = TutorialManage::Instance();
    const bool covered = ConvertController::Instance() || StoreController::Instance() ||
                         (objBuyDone && objBuyDone->activeSelf()) || IAPRewardController::Instance() ||
                         (tutorial && tutorial->isTutorial) || FashionQuest::Instance() ||
                         ConfirmLogin::Instance() || StoreSmallController::Instance() ||
                         StoreAISmallController::Instance() || UIWantMoreGem::Instance();
    if (covered)
        camera->SetActive(false);
    else if (ratioScreen > 1.65f)
        camera->SetActive(true);
}

// HEAD has no case of its own: it and any unlisted value get the head list. The result is a
// reference, so OpenTab fills the member itself.
std::vector<engine::Handle<ItemFashion>>& FashionController::List(TYPE_FASHION slot) {
    switch (slot) {
        case TYPE_FASHION::BODY:
            return lstItemBody;
        case TYPE_FASHION::SHOES:
            return lstItemShoer;
        case TYPE_FASHION::ACCESSORY:
            return lstItemAccessory;
        default:
            return lstItemHead;
    }
}

void FashionController::ClickHair() { OpenTab(TYPE_FASHION::HEAD); }
void FashionController::ClickBody() { OpenTab(TYPE_FASHION::BODY); }
void FashionController::ClickShoer() { OpenTab(TYPE_FASHION::SHOES); }
void FashionController::ClickAccessory() { OpenTab(TYPE_FASHION::ACCESSORY); }

// The four flags choose which tab root is shown, and the four numbers which button looks open,
// with 1 meaning open. Hair and body use one pair of sprites, shoes and accessories the other.
void FashionController::LoadButton(bool isHair, bool isBody, bool isShoer, bool isAccessory, int intHair,
                                   int intBody, int intShoer, int intAccessory) {
    game::Show(objHair, isHair);
    game::Show(objBody, isBody);
    game::Show(objShoer, isShoer);
    game::Show(objAccessory, isAccessory);
    SetSprite(btnHair, spButtonV, intHair == 1);
    SetSprite(btnBody, spButtonV, intBody == 1);
    SetSprite(btnShoer, spButtonH, intShoer == 1);
    SetSprite(btnAccessory, spButtonH, intAccessory == 1);
}

// Opens a tab: switches roots and buttons, points the scroll view at the tab's root, builds the
// cells if there are none yet, and scrolls back to the start position.
void FashionController::OpenTab(TYPE_FASHION slot) {
    Sound(&AudioManager::PlaySoundClickBtn);
    // The slot's number must be 1 to 4: it selects the table, and less one it indexes the roots
    // and the cell names. SHOES is 3, so it takes roots[2] and "Shoer".
    const int k = static_cast<int>(slot);
    LoadButton(k == 1, k == 2, k == 3, k == 4, k == 1, k == 2, k == 3, k == 4);
    engine::GameObject* roots[] = {objHair.Get(), objBody.Get(), objShoer.Get(), objAccessory.Get()};
    engine::GameObject* root = roots[k - 1];
    engine::ScrollRect* view = scroll.Get();
    if (view && root) view->SetContent(root->GetComponent<engine::RectTransform>());
    if (view) scrollPos = view->verticalNormalizedPosition();
    // Lifts the pose lock, so PlayPose accepts a new pose right after a tab change.
    isCheckAni = false;
    auto& list = List(slot);
    const auto* table = ConnectDB::GetTableFashion(k);
    engine::GameObject* prototype = itemClone.Get();
    // The list being empty is the only sign that a tab is not built, so cells must stay in it
    // while the popup lives.
    if (list.empty() && table && prototype && root) {
        // Ids run from 0 without gaps up to the table's size. An id with no row still gets its
        // named, visible cell, but no data.
        for (int id = 0; id < static_cast<int>(table->size()); ++id) {
            const TableFashion* row = table->Find(id);
            engine::GameObject* object = engine::Instantiate(prototype, root);
            // Named by slot and id: the tutorial finds a tab's cells by name.
            static const char* const kNames[] = {"Head", "Body", "Shoer", "Accessory"};
            object->SetName(kNames[k - 1] + std::to_string(id));
            auto* cell = object->GetComponent<ItemFashion>();
            list.emplace_back(cell);
            object->SetActive(true);
            if (cell && row) cell->SetData(*row, slot);
        }
        // The accessory tab keeps its first cell first.
        LoadLocation(list, slot == TYPE_FASHION::ACCESSORY ? 1 : 0);
    }
    // Runs on each opening, built or not, so a bubble left from an earlier visit does not come
    // back with the tab.
    for (auto& cell : list)
        if (ItemFashion* c = cell.Get()) c->ResetBubble();
    // The view may be gone while the tween still runs, so the step goes through a handle. The real
    // clock keeps the scroll moving even if game time is paused or slowed.
    engine::Handle<engine::ScrollRect> moved(view);
    scrollTween_ = engine::Tweens::Float(scrollPos, 1, 0.1f, [this, moved](float v) {
                       scrollPos = v;
                       if (engine::ScrollRect* s = moved.Get()) s->SetVerticalNormalizedPosition(v);
                   }).SetClock(engine::Clock::Real);
}

// Brings the highlighted season pass and fashion week cells to the front and keeps their order.
// With index 1, highlighted cells at places 4 and 7 move to 1 and 2. Only the order on screen
// changes; the list keeps the id order.
void FashionController::LoadLocation(std::vector<engine::Handle<ItemFashion>>& list, int index) {
    int at = index;
    for (auto& cell : list) {
        ItemFashion* c = cell.Get();
        if (!c || (c->state != ItemFashion::kSeasonPass && c->state != ItemFashion::kFashionWeek)) continue;
        if (!c->Highlighted()) continue;
        c->gameObject()->SetSiblingIndex(at++);
    }
}

// How full the current step's star is. From step 2 on, both count and goal are taken relative to
// the previous step: with totals 4 and 10 and 7 items collected, 7 - 4 - 1 = 2 of 6 gives about
// 0.33.
float FashionController::StepFraction() {
    DataFashion* store = Store();
    if (!store) return 0;
    const int s = store->receivingGifts();
    int goal = Piece(s);
    int got = store->countItemCollect();
    if (s > 1) {
        got = got - Piece(s - 1) - 1;
        goal = Piece(s) - Piece(s - 1);
    }
    // A step without a goal, such as one with no table row, gives 0 instead of a division by zero.
    float f = goal != 0 ? static_cast<float>(got) / static_cast<float>(goal) : 0.f;
    // A small beginning is raised so that it can be seen: 1 of 6, about 0.17, is drawn as 0.3.
    // Zero and negative values are not raised.
    if (f > 0 && f < 0.3f) f = 0.3f;
    return f;
}

// True when the items collected reach the current step's total and the step is one that can be
// claimed; it drives the notice on the rank button.
bool FashionController::ClaimWaiting() {
    DataFashion* store = Store();
    if (!store) return false;
    const int s = store->receivingGifts();
    return store->countItemCollect() >= Piece(s) && s <= kLastClaimedStep;
}

void FashionController::LoadRankButton() {
    DataFashion* store = Store();
    if (!store) return;
    const int rank = store->CurrentRank();
    // Ranks count from 1 and sprites from 0; a rank outside the list keeps the picture already
    // shown.
    if (engine::Image* image = imgFasQuest.Get();
        image && rank >= 1 && rank <= static_cast<int>(_sprRank.size()))
        image->SetSprite(_sprRank[static_cast<std::size_t>(rank - 1)]);
    const int s = store->receivingGifts();
    // The three stars stand for a group of three steps, and this is the group's first. Step 5
    // gives 3 * (4 / 3) + 1 = 4 by integer division, so its stars are full, partly filled by f,
    // and empty.
    const int first = 3 * ((s - 1) / 3) + 1;
    const float f = StepFraction();
    const float fills[3] = {s == first ? f : 1.f,
                            s == first       ? 0.f
                            : s == first + 1 ? f
                                             : 1.f,
                            s == first + 2 ? f : 0.f};
    for (std::size_t i = 0; i < GrStart.size() && i < 3; ++i)
        if (engine::Image* star = GrStart[i].Get()) star->SetFillAmount(fills[i]);
    game::Show(noti, ClaimWaiting());
}

// Shows the bought item above the popup and prepares the score token, which stays hidden until
// ShowTokenLater turns it on. The view cannot be closed before that, because CloseBuyComplete
// waits for an active token.
void FashionController::ShowItemBuyDone(const engine::Sprite& sprite, const std::string& nameItem) {
    if (engine::Image* image = imgItem.Get()) image->SetSprite(sprite);
    if (engine::Text* text = txtNameItem.Get()) text->SetText(nameItem);
    if (engine::GameObject* view = objBuyDone.Get()) {
        if (auto* canvas = view->GetComponent<engine::Canvas>()) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(orderInLayer + 3);
        }
        view->SetActive(true);
        if (auto* clip = view->GetComponent<engine::ClipAnimation>()) clip->Play("ShowItem");
    }
    UIController* ui = UIController::Instance();
    // The token hangs on the UI canvas when there is one, outside this popup, so OnDestroy has to
    // remove it separately.
    engine::GameObject* canvas = ui && ui->uiCanvas ? ui->uiCanvas->gameObject() : gameObject();
    // A token left from an earlier purchase is destroyed first, so objFly refers to one token at a
    // time.
    if (engine::GameObject* old = objFly.Get()) engine::Destroy(old);
    engine::GameObject* token = scoreTemplate_ ? scoreTemplate_->Instantiate(canvas) : nullptr;
    // Without a template a bare object with the same component takes its place, so the view can
    // still be closed and the stars refreshed.
    if (!token) {
        token = engine::GameObject::Create("FashionScore");
        token->SetParent(canvas);
        token->AddComponent<FashionScore>();
    }
    token->transform().SetLocalPosition(kTokenStart);
    token->SetActive(false);
    objFly = token;
    StartRoutine(ShowTokenLater());
}

engine::Routine FashionController::ShowTokenLater() {
    co_await engine::WaitForSeconds(kTokenDelay);
    ActiveObj();
}

void FashionController::ActiveObj() { game::Show(objFly, true); }

void FashionController::CloseBuyComplete() {
    engine::GameObject* token = objFly.Get();
    // Ignores presses until the token is visible. The flight runs as a routine on the token
    // itself, which is why it must be active by then.
    if (!token || !token->activeSelf()) return;
    Sound(&AudioManager::PlaySoundClickBtn);
    game::Show(objBuyDone, false);
    if (auto* score = token->GetComponent<FashionScore>()) score->MoveTopbar(0.5f);
}

// Flies the token to the quest button, or keeps it in place if the wardrobe or the button is
// missing; the landing steps run in either case.
void FashionScore::MoveTopbar(float timeMove) {
    Sound(&AudioManager::PlaySoundSmileFly);
    FashionController* wardrobe = FashionController::Instance();
    engine::Button* target = wardrobe ? wardrobe->btnFashionQuest.Get() : nullptr;
    const engine::Vec3 end = target ? target->transform().position() : transform().position();
    engine::Handle<FashionScore> self(this);
    StartRoutine(EffectController::MoveParabolDuration(
        gameObject(), transform().position(), end, 0.5f, timeMove,
        [self] {
            // The wardrobe is looked up again on landing, since it may have closed or been
            // replaced during the flight. The token is held by handle for the same reason.
            FashionController* popup = FashionController::Instance();
            if (popup) popup->StartAni();
            if (FashionScore* token = self.Get()) engine::Destroy(token->gameObject());
            if (popup) popup->LoadRankButton();
        },
        false, 0, false));
}

void FashionController::StartAni() {
    if (engine::Image* image = imgFasQuest.Get())
        if (auto* clip = image->gameObject()->GetComponent<engine::ClipAnimation>()) clip->Play();
}

void FashionController::OnClickFashionQuest() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* ui = UIController::Instance()) ui->InitUIFashionQuest();
}

void FashionController::Close() { OnHide(false); }

// The back key closes the top popup through here: the purchase view, when shown, goes first.
void FashionController::OnClickBtnClose() {
    if (objBuyDone && objBuyDone->activeSelf()) return CloseBuyComplete();
    PopWindowsBase::OnClickBtnClose();
}

// One pose at a time: requests made while a pose plays are dropped, not queued. Pose lifts the
// lock when it ends, and so does OpenTab.
void FashionController::PlayPose(const std::string& pose) {
    if (isCheckAni) return;
    isCheckAni = true;
    StartRoutine(Pose(pose));
}

// The name is taken by value because the routine outlives the call; a reference could point to a
// string already gone when the routine resumes.
engine::Routine FashionController::Pose(std::string pose) {
    PlaySkeletonAnimation(McFashion.Get(), pose, false);
    co_await engine::WaitForSeconds(2);
    PlaySkeletonAnimation(McFashion.Get(), "pose1-idle", true);
    isCheckAni = false;
}

// Puts a copy of the selection effect under the anchor and returns it, so the caller can remove
// it. Null means that the controller, the anchor or the prototype is missing.
engine::GameObject* FashionController::SpawnSelectEffect() {
    EffectController* effects = EffectController::Instance();
    engine::GameObject* anchor = effect.Get();
    // Index 4 needs a list of at least five entries, hence the test with <=.
    if (!effects || !anchor || effects->EffectInit.size() <= kSelectEffect) return nullptr;
    engine::GameObject* prototype = effects->EffectInit[kSelectEffect].Get();
    if (!prototype) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prototype, anchor);
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalScale({100, 100, 100});
    copy->SetActive(true);
    return copy;
}

void FashionController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* b = btnHair.Get()) b->onClick.Connect([this] { ClickHair(); });
    if (engine::Button* b = btnBody.Get()) b->onClick.Connect([this] { ClickBody(); });
    if (engine::Button* b = btnShoer.Get()) b->onClick.Connect([this] { ClickShoer(); });
    if (engine::Button* b = btnAccessory.Get()) b->onClick.Connect([this] { ClickAccessory(); });
    if (engine::Button* b = btnFashionQuest.Get()) b->onClick.Connect([this] { OnClickFashionQuest(); });
    // The purchase view is its own close button: a press anywhere that its button covers ends it.
    if (engine::GameObject* view = objBuyDone.Get())
        if (auto* b = view->GetComponent<engine::Button>())
            b->onClick.Connect([this] { CloseBuyComplete(); });
}

void FashionController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // The list holds the addresses of the handles, so a button that no longer exists is simply
    // skipped.
    for (auto* handle : {&btnHair, &btnBody, &btnShoer, &btnAccessory, &btnFashionQuest})
        if (engine::Button* b = handle->Get()) b->onClick.Clear();
    if (engine::GameObject* view = objBuyDone.Get())
        if (auto* b = view->GetComponent<engine::Button>()) b->onClick.Clear();
}

void FashionController::UpdateTopbar() { TopbarManager::UpdateTopBarState(); }

void FashionController::OnDestroy() {
    // Covers a popup closed while the token waits or flies, which would otherwise leave it on the
    // canvas.
    if (engine::GameObject* token = objFly.Get()) engine::Destroy(token);
    PopWindowsBase::OnDestroy();
}

namespace {
// Registers the three types before the game starts. The four cell lists are among the fields, and
// a list that arrives already filled keeps OpenTab from building that tab.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<FashionScore>("FashionScore");
    engine::TypeRegistry::Register<InforFashion>("InforFashion")
        .Base<PopWindowsBase>()
        .Field("txtHeader", &InforFashion::txtHeader)
        .Field("txtProgress", &InforFashion::txtProgress)
        .Field("imgHeader", &InforFashion::imgHeader)
        .Field("lstText", &InforFashion::lstText);
    engine::TypeRegistry::Register<FashionController>("FashionController")
        .Base<PopWindowsBase>()
        .Field("btnHair", &FashionController::btnHair)
        .Field("btnBody", &FashionController::btnBody)
        .Field("btnShoer", &FashionController::btnShoer)
        .Field("btnAccessory", &FashionController::btnAccessory)
        .Field("btnFashionQuest", &FashionController::btnFashionQuest)
        .Field("objHair", &FashionController::objHair)
        .Field("objBody", &FashionController::objBody)
        .Field("objShoer", &FashionController::objShoer)
        .Field("objAccessory", &FashionController::objAccessory)
        .Field("scroll", &FashionController::scroll)
        .Field("spButtonV", &FashionController::spButtonV)
        .Field("spButtonH", &FashionController::spButtonH)
        .Field("itemClone", &FashionController::itemClone)
        .Field("lstItemHead", &FashionController::lstItemHead)
        .Field("lstItemBody", &FashionController::lstItemBody)
        .Field("lstItemShoer", &FashionController::lstItemShoer)
        .Field("lstItemAccessory", &FashionController::lstItemAccessory)
        .Field("objBuyDone", &FashionController::objBuyDone)
        .Field("imgItem", &FashionController::imgItem)
        .Field("txtNameItem", &FashionController::txtNameItem)
        .Field("imgFasQuest", &FashionController::imgFasQuest)
        .Field("_sprRank", &FashionController::_sprRank)
        .Field("GrStart", &FashionController::GrStart)
        .Field("_SprStart", &FashionController::_SprStart)
        .Field("noti", &FashionController::noti)
        .Field("effect", &FashionController::effect)
        .Field("_camera", &FashionController::_camera);
    return true;
}();
}  // namespace

}  // namespace game
