/*
 * Runs the fashion week screen from the stored event progress and the level rows. Awake claims the
 * single instance and loads the rows; Start then picks intro or play view and builds the track,
 * while UpdateUI starts the one-second countdown. The stored rank ties the parts together: it is
 * the zero-based index of the next level, so it selects the reward picture, the emerald goal and
 * the scroll position, and a rank equal to the row count means the track is complete. The ways out
 * differ in whether the hide callback is kept, dropped or passed on.
 */
#include "game/events/fashionweek/FashionWeekController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/fashionweek/ItemFashionWeek.h"
#include "game/map/MapButtonController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"

namespace game {
namespace {

SceneInstance<FashionWeekController> instance;

// Null while there is no data model, so each user of the store tests it first.
DataFashionWeek* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->fashionWeek : nullptr;
}

// Dereferences the image unchecked, so the caller must have ruled out null; an object without a
// RectTransform keeps its size.
void Size(engine::Image* image, float w, float h) {
    if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({w, h});
}

// Gives null past the end of the list, which lets a picture list that is too short leave the
// current sprite in place.
const engine::Sprite* At(const std::vector<engine::Sprite>& list, std::size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

FashionWeekController* FashionWeekController::Instance() { return instance.Get(); }

void FashionWeekController::Awake() {
    PopWindowsBase::Awake();
    // A second screen stops here, before it loads rows or touches its template.
    if (!instance.ClaimOrDestroy(this)) return;
    data = DataFashionWeek::Rows();
    // The template only serves as a source for copies, so it is hidden before the track is built.
    if (engine::GameObject* prototype = itemTemplate.Get()) prototype->SetActive(false);
}

void FashionWeekController::Start() {
    PopWindowsBase::Start();
    MapButtonController::HideNaviOverMap();
    DataFashionWeek* store = Store();
    if (!store) return;
    // A stored 0 means the intro has not been left yet; closing the screen or pressing play on the
    // intro sets it to 1.
    const bool intro = store->IntroFashionweek() == 0;
    ShowIntro(intro);
    // Opens by itself only when both flags are still 0. ShowHowToPlay sets its own flag, so the
    // next opening of the screen skips this.
    if (intro && store->HowToPlayFashionweek() == 0) StartRoutine(OpenHowToPlayLater());
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
    LoadMcFashions(true, 8, orderInLayer, "popup");
    LoadUIReward();
    UpdateUIABC();
}

// Switches between intro and play view. The emerald offer needs the play view, an event that
// allows its button and a level left to reach: with 15 rows, rank 14 can show it and rank 15 hides
// it.
void FashionWeekController::ShowIntro(bool intro) {
    game::Show(grintro, intro);
    game::Show(grplay, !intro);
    game::Show(grIAPEmerald, !intro && DataFashionWeek::CanShowButton() &&
                                 (Store() && Store()->EmeraldRank() < static_cast<int>(data.size())));
    I18nExtension::SetTextI18n(txtBtnPlay.Get(), intro ? kStartTerm : kPlayTerm);
}

engine::Routine FashionWeekController::OpenHowToPlayLater() {
    co_await engine::WaitForSeconds(kHowToPlayDelay);
    ShowHowToPlay();
}

// Picks picture and size from the reward list: several rewards become a gift, a single one is
// shown by its type. It is static and takes its sprites as arguments, so it needs no live screen.
// A null image or an empty list changes nothing.
void FashionWeekController::ShowRewardPicture(engine::Image* image,
                                              const std::vector<GameRewardItem>& rewards, Place place,
                                              const std::vector<engine::Sprite>& gift,
                                              const std::vector<engine::Sprite>& coinGem) {
    if (!image || rewards.empty()) return;
    const float giftSize = place == Place::Screen ? 80.f : place == Place::MapButton ? 100.f : 150.f;
    auto showGift = [&](bool lifted) {
        if (const engine::Sprite* s = At(gift, 0)) image->SetSprite(*s);
        Size(image, giftSize, giftSize);
        // Sets the whole local position, so an offset the image had before is lost.
        if (lifted) image->transform().SetLocalPosition({0, 20, 0});
    };
    const GameRewardItem& first = rewards.front();
    const auto type = static_cast<REWARD_TYPE>(first.type);
    // Tested before the type, so even two coin rewards are drawn as a gift.
    if (rewards.size() > 1) return showGift(place != Place::MapButton);
    if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM) {
        if (const engine::Sprite* s = At(coinGem, type == REWARD_TYPE::COIN ? 0 : 1)) image->SetSprite(*s);
        // Coins and gems take the sprite's own size, so the place has no effect on them.
        image->SetNativeSize();
        return;
    }
    // Whatever type is numbered from HEAD to ACCESSORY counts as an outfit part, so a new enum
    // value put between them would take this branch.
    if (first.type >= static_cast<int>(REWARD_TYPE::HEAD) &&
        first.type <= static_cast<int>(REWARD_TYPE::ACCESSORY)) {
        // Only a track row draws the part itself; the other places show the gift, unlifted.
        if (place != Place::Row) return showGift(false);
        // An outfit reward's quantity is its part id.
        engine::Sprite part = GameUtils::GetRewardIcon(type, REWARD_SIZE::LARGE, 0, first.quantity);
        // A part without a picture falls back to the lifted gift instead of an empty image.
        if (!part.valid()) return showGift(true);
        image->SetSprite(part);
        image->SetNativeSize();
        return;
    }
    // Here the quantity is an amount, so it goes in the third argument, and -1 stands where the
    // outfit branch passes its part id.
    image->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::SMALL, first.quantity, -1));
    const float size = place == Place::Row ? 130.f : 100.f;
    Size(image, size, size);
}

// Shows the reward of the next level: rank 3 picks data[3], the fourth row. Once the rank reaches
// the row count, the last row's reward stays on view and the emerald offer is hidden.
void FashionWeekController::LoadUIReward() {
    DataFashionWeek* store = Store();
    if (!store || data.empty()) return;
    const int rank = store->EmeraldRank();
    const bool complete = rank >= static_cast<int>(data.size());
    if (complete) game::Show(grIAPEmerald, false);
    const FashionWeekData& row = complete ? data.back() : data[static_cast<std::size_t>(rank)];
    ShowRewardPicture(imgReward.Get(), row.Rewards, Place::Screen, sprgift, sprCoinGem);
}

// Fills the progress text and bar for the next level. With 20 emeralds collected and a Point of 50
// the text is "20/50" and percent is 0.4; past the last level it shows the completed term and a
// full bar.
void FashionWeekController::LoadEmerald() {
    DataFashionWeek* store = Store();
    if (!store) return;
    const int rank = store->EmeraldRank();
    // Both limits are needed: the rank must lie on the track, and a table with fewer rows than the
    // track would otherwise be indexed past its end.
    if (rank < DataFashionWeek::kTrackLevels && rank < static_cast<int>(data.size())) {
        const int point = data[static_cast<std::size_t>(rank)].Point;
        const int collected = store->CollectEmerald();
        if (engine::Text* t = txtProgress.Get())
            t->SetText(std::to_string(collected) + "/" + std::to_string(point));
        // A level that asks for 0 points counts as full, which also avoids dividing by zero.
        percent = point > 0 ? static_cast<float>(collected) / static_cast<float>(point) : 1.f;
    } else {
        I18nExtension::SetTextI18n(txtProgress.Get(), kCompletedTerm);
        percent = 1;
    }
    if (engine::ProgressBar* bar = progressBar.Get()) bar->SetValue(percent);
}

// Rebuilds the track from scratch, then refreshes reward, view and scroll position. Without the
// store, the template or the content holder it leaves the old rows standing.
void FashionWeekController::UpdateUIABC() {
    DataFashionWeek* store = Store();
    engine::GameObject* prototype = itemTemplate.Get();
    engine::RectTransform* holder = content.Get();
    if (!store || !prototype || !holder) return;
    for (const auto& item : lstItem)
        if (ItemFashionWeek* row = item.Get()) engine::Destroy(row->gameObject());
    // The handles go only after their objects were destroyed, since this list is how the old rows
    // are found.
    lstItem.clear();
    for (std::size_t i = 0; i < data.size(); ++i) {
        store->LoadRank();
        // Runs inside the loop, so an empty table leaves the progress text and bar untouched.
        LoadEmerald();
        engine::GameObject* object = engine::Instantiate(prototype, holder->gameObject());
        object->SetName("Item" + std::to_string(i + 1));
        auto* row = object->GetComponent<ItemFashionWeek>();
        if (!row) continue;
        // The template was switched off in Awake, so its copy is switched on here.
        object->SetActive(true);
        // Levels are numbered from 1, while the rows are indexed from 0.
        row->SetUI(data[i], static_cast<int>(i) + 1);
        lstItem.emplace_back(row);
    }
    LoadUIReward();
    ShowIntro(store->IntroFashionweek() == 0);
    // Comes last because the distance is summed from the widths of the rows just built.
    SetPos(store->EmeraldRank());
}

// Scrolls so that the row before the next level stands at the left edge. For rank 5 with rows 200
// wide, four rows are skipped: 4 * (200 + 150) = 1400, so the content moves to x = -1400. Ranks
// below kFirstScrolledRank do not scroll.
void FashionWeekController::SetPos(int index) {
    engine::RectTransform* holder = content.Get();
    engine::RectTransform* view = viewport.Get();
    if (index < kFirstScrolledRank || !holder || !view) return;
    float skipped = 0;
    for (int i = 0; i < index - 1 && i < static_cast<int>(lstItem.size()); ++i)
        if (ItemFashionWeek* row = lstItem[static_cast<std::size_t>(i)].Get())
            if (auto* rect = row->gameObject()->GetComponent<engine::RectTransform>())
                skipped += rect->rect().width + kRowGap;
    // Measured from a content centred on the viewport, (content - viewport) / 2 shows the first row; the
    // track's content hangs from the viewport's left edge instead, where that start is 0.
    const float centred = (holder->rect().width - view->rect().width) / 2 - skipped;
    // The half difference cancels out again, which leaves target equal to -skipped.
    const float target = centred - (holder->rect().width - view->rect().width) / 2;
    const float from = holder->anchoredPosition().x;
    const float y = holder->anchoredPosition().y;
    // The tween holds a handle rather than the pointer, so a step that comes after the content is
    // destroyed does nothing.
    engine::Handle<engine::RectTransform> moved(holder);
    scroll_ = engine::Tweens::Float(from, target, kScrollSeconds, [moved, y](float x) {
                  if (engine::RectTransform* r = moved.Get()) r->SetAnchoredPosition({x, y});
              }).SetClock(engine::Clock::Real);
}

// The handlers capture this, and RemoveButtonEvents is their counterpart: a button connected here
// must also be in its list.
void FashionWeekController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* b = btnPlay.Get()) b->onClick.Connect([this] { ClickBtnPlay(); });
    if (engine::Button* b = btnHowtoPlay.Get()) b->onClick.Connect([this] { ShowHowToPlay(); });
    if (engine::Button* b = btnTapToContinue.Get()) b->onClick.Connect([this] { CloseHowToPlay(); });
    if (engine::Button* b = btnHowtoPlayFrame.Get()) b->onClick.Connect([this] { OnTapHowToPlay(); });
    if (engine::Button* b = btnFashionWeekIAPEmerald.Get())
        b->onClick.Connect([this] { OnClickBtnFashionWeekIAPEmerald(); });
}

void FashionWeekController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // Clear empties the whole click event of each button, including listeners connected elsewhere.
    for (auto* handle :
         {&btnPlay, &btnHowtoPlay, &btnTapToContinue, &btnHowtoPlayFrame, &btnFashionWeekIAPEmerald})
        if (engine::Button* b = handle->Get()) b->onClick.Clear();
}

// Stops the running countdown first, so repeated calls never leave two of them ticking. The first
// tick has no delay, which fills in the time at once.
void FashionWeekController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    StopCountdown();
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OnCountdown(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(1));
}

// Asks for the remaining time at each tick instead of counting down itself, so a late tick causes
// no drift.
void FashionWeekController::OnCountdown() {
    const int seconds = DataFashionWeek::GetTimeCountDown();
    if (seconds > 0) {
        if (engine::Text* t = txtCountDown.Get()) t->SetText(GameUtils::GetTimeStringUIMap(seconds));
        return;
    }
    // The event is over: the screen goes without running its hide callback.
    StopCountdown();
    OnHide(false);
}

// Resets the id after stopping, which makes a second call harmless; expiry and OnDestroy can both
// come through here.
void FashionWeekController::StopCountdown() {
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = {};
}

// Closing marks the intro as left, even when the player never pressed its start button.
void FashionWeekController::OnClickBtnClose() {
    EventManager::RaiseOnCheckShowNotiEvent();
    if (DataFashionWeek* store = Store()) store->IntroFashionweek(1);
    PopWindowsBase::OnClickBtnClose();
}

// Takes the close button's path, so the notification event and the intro flag are handled here
// too.
void FashionWeekController::CloseAsClose() { OnClickBtnClose(); }

// Serves both views with one button. On the intro the first press only switches to the play view;
// the next one closes the screen and presses play on the map. During gameplay, or without the
// store, it just closes.
void FashionWeekController::ClickBtnPlay() {
    ByteBrewTracking::TrackCustomEvent("StartFashionWeek");
    DataFashionWeek* store = Store();
    if (GameUtils::InSceneGameplay() || !store) return CloseAsClose();
    if (store->IntroFashionweek() == 0) {
        store->IntroFashionweek(1);
        ShowIntro(false);
        LoadUIReward();
        return;
    }
    // Dropped before closing, so that the opener's follow-up does not run alongside the map's play
    // action.
    onHideCallBack = nullptr;
    CloseAsClose();
    if (MapButtonController* map = MapButtonController::Instance()) map->ClickBtnPlay();
}

// Opens page 1. The flag is stored before the group check, so the automatic opening counts as done
// even if the page groups are not set up.
void FashionWeekController::ShowHowToPlay() {
    if (DataFashionWeek* store = Store()) store->HowToPlayFashionweek(1);
    if (grHowtoPlay.size() < 3) return;
    game::Show(grHowtoPlay[0], true);
    game::Show(grHowtoPlay[1], true);
    game::Show(grHowtoPlay[2], false);
    if (lstImgcham.size() >= 2 && sprCham.size() >= 2) {
        // The image of the open page gets sprite 0 and the other gets sprite 1; page 2 swaps them.
        if (engine::Image* a = lstImgcham[0].Get()) a->SetSprite(sprCham[0]);
        if (engine::Image* b = lstImgcham[1].Get()) b->SetSprite(sprCham[1]);
    }
    if (engine::Button* tap = btnTapToContinue.Get()) tap->gameObject()->SetActive(true);
}

// Turns from page 1 to page 2 and leaves the frame on, despite its name; OnTapHowToPlay is what
// hides the pages.
void FashionWeekController::CloseHowToPlay() {
    if (grHowtoPlay.size() < 3) return;
    game::Show(grHowtoPlay[0], true);
    game::Show(grHowtoPlay[1], false);
    game::Show(grHowtoPlay[2], true);
    if (lstImgcham.size() >= 2 && sprCham.size() >= 2) {
        if (engine::Image* a = lstImgcham[0].Get()) a->SetSprite(sprCham[1]);
        if (engine::Image* b = lstImgcham[1].Get()) b->SetSprite(sprCham[0]);
    }
    if (engine::Button* tap = btnTapToContinue.Get()) tap->gameObject()->SetActive(false);
}

// The first tap moves page 1 on to page 2, and a tap on page 2 hides both pages and the frame.
void FashionWeekController::OnTapHowToPlay() {
    if (grHowtoPlay.size() < 3) return;
    if (grHowtoPlay[1].Get() && grHowtoPlay[1]->activeSelf()) return CloseHowToPlay();
    for (auto& group : grHowtoPlay) game::Show(group, false);
}

// Replaces this screen with the emerald offer, whose callback opens the screen again and hands it
// the original hide callback, so whatever waited for this screen still gets its turn.
void FashionWeekController::OnClickBtnFashionWeekIAPEmerald() {
    Sound(&AudioManager::PlaySoundClickBtn);
    std::function<void()> kept = std::move(onHideCallBack);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly.
    onHideCallBack = nullptr;
    if (UIController* ui = UIController::Instance())
        ui->InitUIFashionWeekIAPEmerald(nullptr, {}, nullptr, [kept] {
            if (UIController* opener = UIController::Instance())
                opener->InitUIFashionWeek(nullptr, {}, nullptr, kept);
        });
    OnHide(false);
}

// Swaps the screen for the offer as the button handler does, but drops the hide callback: the
// screen that the offer reopens starts without one.
void FashionWeekController::AutoShowFashionWeekIAP() {
    if (UIController* ui = UIController::Instance())
        ui->InitUIFashionWeekIAP(nullptr, {}, nullptr, [] {
            if (UIController* opener = UIController::Instance()) opener->InitUIFashionWeek();
        });
    onHideCallBack = nullptr;
    OnHide(false);
}

void FashionWeekController::AutoShowFashionWeekIAPEmerald() {
    if (UIController* ui = UIController::Instance())
        ui->InitUIFashionWeekIAPEmerald(nullptr, {}, nullptr, [] {
            if (UIController* opener = UIController::Instance()) opener->InitUIFashionWeek();
        });
    // Cleared and not passed on, unlike in OnClickBtnFashionWeekIAPEmerald, so the earlier
    // follow-up ends here.
    onHideCallBack = nullptr;
    OnHide(false);
}

void FashionWeekController::OnDestroy() {
    // The countdown's callback captures this, so it is stopped before the base class tears down.
    StopCountdown();
    PopWindowsBase::OnDestroy();
}

namespace {
// Runs during static initialisation. The order between source files is not fixed there, so
// RegisterPopupTypes is called first rather than relying on the base popup type being registered
// already.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<FashionWeekController>("FashionWeekController")
        .Base<PopWindowsBase>()
        .Field("grintro", &FashionWeekController::grintro)
        .Field("grplay", &FashionWeekController::grplay)
        .Field("grIAPEmerald", &FashionWeekController::grIAPEmerald)
        .Field("btnPlay", &FashionWeekController::btnPlay)
        .Field("btnFashionWeekIAPEmerald", &FashionWeekController::btnFashionWeekIAPEmerald)
        .Field("btnHowtoPlay", &FashionWeekController::btnHowtoPlay)
        .Field("btnTapToContinue", &FashionWeekController::btnTapToContinue)
        .Field("btnHowtoPlayFrame", &FashionWeekController::btnHowtoPlayFrame)
        .Field("txtBtnPlay", &FashionWeekController::txtBtnPlay)
        .Field("txtHeader", &FashionWeekController::txtHeader)
        .Field("txtProgress", &FashionWeekController::txtProgress)
        .Field("txtCountDown", &FashionWeekController::txtCountDown)
        .Field("itemTemplate", &FashionWeekController::itemTemplate)
        .Field("content", &FashionWeekController::content)
        .Field("viewport", &FashionWeekController::viewport)
        .Field("progressBar", &FashionWeekController::progressBar)
        .Field("imgHeader", &FashionWeekController::imgHeader)
        .Field("imgReward", &FashionWeekController::imgReward)
        .Field("lstText", &FashionWeekController::lstText)
        .Field("sprgift", &FashionWeekController::sprgift)
        .Field("sprCoinGem", &FashionWeekController::sprCoinGem)
        .Field("sprCham", &FashionWeekController::sprCham)
        .Field("lstImgcham", &FashionWeekController::lstImgcham)
        .Field("grHowtoPlay", &FashionWeekController::grHowtoPlay);
    return true;
}();
}  // namespace

}  // namespace game
