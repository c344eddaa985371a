/*
 * Gives map buttons their shared looks and timed behaviour: sprites and text styles by state, an
 * icon animation replayed at intervals, and content hidden outside the viewport. Start begins the
 * normal replay, the two ad methods swap their own replays, and OnEnable begins the viewport
 * check. MeasureTime stores the length of the current animation in `Time`, which ReplayPeriod
 * reads, so measuring comes before scheduling. Parts that a template leaves unbound are skipped.
 */
#include "game/map/MapButtonBase.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/GameSetting.h"
#include "game/popups/TextStyle.h"

namespace game {
namespace {

// Keys of the repeating calls; a repeat can be cancelled only by the key it was started with.
constexpr const char* kReplay = "Replay";
constexpr const char* kReplayWatchAds = "ReplayWatchAds";
constexpr const char* kReplayAdsFree = "ReplayAdsFree";
constexpr const char* kViewport = "Viewport";

void Style(engine::Text* text, const char* style) {
    if (!text) return;
    // A text without a TextStyle keeps its look.
    if (auto* styled = text->gameObject()->GetComponent<TextStyle>()) styled->ChangeStyleText(style);
}

void SetSprite(engine::Image* image, const engine::Sprite& sprite) {
    if (image) image->SetSprite(sprite);
}

}  // namespace

void MapButtonBase::AddListener(std::function<void()> action) {
    // Adds to the actions already connected; call RemoveAllListeners first when the new one should
    // stand alone.
    if (engine::Button* b = button.Get()) b->onClick.Connect(std::move(action));
}

void MapButtonBase::RemoveAllListeners() {
    // Drops every connected action, including those added by other code.
    if (engine::Button* b = button.Get()) b->onClick.Clear();
}

void MapButtonBase::SetUI() {
    SetActiveGoTimeCountdown(enableTimeCountdown);
    // The notification mark starts hidden on every button, while the countdown and rank follow the
    // template's flags.
    SetActiveGoNoti(false);
    SetActiveGoRank(enableRank);
}

void MapButtonBase::SetButtonIcon(bool blue) {
    SetSprite(imgBtnBg.Get(), blue ? sprBtnBgBlue : sprBtnBgGray);
    SetSprite(imgTimeBg.Get(), blue ? sprTimeBgBlue : sprTimeBgGray);
    // Comes after the sprite change, because the native size is taken from the sprite now set.
    if (engine::Image* bg = imgBtnBg.Get()) bg->SetNativeSize();
}

void MapButtonBase::SetEnableButton(bool enabled) {
    if (engine::Button* b = button.Get()) {
        b->SetInteractable(enabled);
        // A disabled button's image also stops catching taps, so they reach whatever lies behind
        // it.
        if (auto* image = b->gameObject()->GetComponent<engine::Image>()) image->raycastTarget = enabled;
    }
    SetSprite(imgBtnBg.Get(), enabled ? sprBtnBgBlue : sprBtnBgGray);
    SetSprite(imgTimeBg.Get(), enabled ? sprTimeBgBlue : sprTimeBgGray);
    Style(txtTimeCountdown.Get(), enabled ? "ButtonBlue" : "ButtonGrey");
}

void MapButtonBase::SetProset(float amount) {
    if (engine::Image* fill = imgproset.Get()) fill->SetFillAmount(amount);
}

void MapButtonBase::SetImgRank(int style) {
    // An unknown style leaves the current look untouched.
    if (style != 0 && style != 1 && style != 2) return;
    // Styles 1 and 2 look the same here: ranks 1 and 2 get the gray sprite and green text. Rank 3
    // stays blue in all three.
    const bool blue = style == 0;
    SetSprite(imgRank1.Get(), blue ? sprTimeBgBlue : sprTimeBgGray);
    SetSprite(imgRank2.Get(), blue ? sprTimeBgBlue : sprTimeBgGray);
    SetSprite(imgRank3.Get(), sprTimeBgBlue);
    Style(txtRank1.Get(), blue ? "ButtonBlueUpgrade" : "ButtonGreenUpgrade");
    Style(txtRank2.Get(), blue ? "ButtonBlueUpgrade" : "ButtonGreenUpgrade");
    Style(txtRank3.Get(), "ButtonBlueUpgrade");
}

engine::SkeletonGraphic* MapButtonBase::Icon() const {
    // Looked up afresh on each call and null when the icon or its skeleton is missing, so callers
    // have to check.
    engine::GameObject* icon = imgBtnIcon.Get();
    return icon ? icon->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

bool MapButtonBase::MeasureTime() {
    engine::SkeletonGraphic* icon = Icon();
    engine::AnimationState* state = icon ? icon->state() : nullptr;
    // Measures whatever plays on track 0 at this moment, which need not be `NameAnim`. Without a
    // track it returns false and `Time` keeps its last value.
    engine::TrackEntry* track = state ? state->GetCurrent(0) : nullptr;
    if (!track) return false;
    Time = track->duration();
    return true;
}

// Counted from start to start: a pause of 3 seconds and an animation of 1.5 give a replay every
// 4.5 seconds.
float MapButtonBase::ReplayPeriod() const { return GameSetting::TimeLoop_AnimButton_Map + Time; }

void MapButtonBase::PlayOnce(const std::string& name) {
    engine::SkeletonGraphic* icon = Icon();
    if (!icon || !icon->state()) return;
    icon->SetAnimationName(name);
    // Not looped, so the icon plays once and then rests until the next repeat.
    icon->state()->SetAnimation(0, name, false);
}

void MapButtonBase::Replay() {
    PlayOnce(NameAnim);
    // On a season pass button the second skeleton is left out of the replay.
    if (isSeasonPass) return;
    if (engine::SkeletonGraphic* second = anim2.Get(); second && second->state()) {
        second->SetAnimationName(NameAnim2);
        second->state()->SetAnimation(0, NameAnim2, false);
    }
}

void MapButtonBase::Start() {
    // Without a name or a playing track there is no period to work out, so no replay is scheduled.
    if (NameAnim.empty() || !MeasureTime()) return;
    // The period is worked out once, here; a later change of `Time` does not alter a repeat that
    // is already running.
    InvokeRepeating(
        kReplay, [this] { Replay(); }, 0, ReplayPeriod());
}

void MapButtonBase::SetAnimBtnWatchAds() {
    // Both ad replays drive track 0 of the same icon, so the other one is stopped before this one
    // starts.
    CancelInvoke(kReplayAdsFree);
    if (Icon()) MeasureTime();
    InvokeRepeating(
        kReplayWatchAds, [this] { PlayOnce(NameAnim); }, 0, ReplayPeriod());
}

void MapButtonBase::SetAnimBtnAdsFree() {
    CancelInvoke(kReplayWatchAds);
    if (Icon() && !NameAnim.empty()) MeasureTime();
    InvokeRepeating(
        kReplayAdsFree, [this] { PlayOnce(kAdsFreeAnim); }, 0, ReplayPeriod());
}

void MapButtonBase::StopAnimAds() {
    // Both repeats end before the name is restored, so neither can overwrite it afterwards.
    CancelInvoke(kReplayWatchAds);
    CancelInvoke(kReplayAdsFree);
    if (engine::SkeletonGraphic* icon = Icon()) icon->SetAnimationName(NameAnim);
}

bool MapButtonBase::InsideViewport() const {
    engine::RectTransform* view = viewPort.Get();
    // A button with no viewport bound counts as visible.
    if (!view) return true;
    const engine::Vec3 at = transform().position();
    // Only the button's position is tested, not its area, so a button half in view is hidden once
    // that point lies outside.
    return engine::RectTransform::RectangleContainsScreenPoint(*view, view->WorldToScreenPoint(at));
}

void MapButtonBase::CheckViewport() {
    engine::GameObject* object = gameObject();
    if (object->childCount() == 0) return;
    // Only the first child is switched, and the button's own object stays active. Content under
    // another child would remain visible outside the viewport.
    object->GetChild(0)->SetActive(InsideViewport());
}

void MapButtonBase::OnEnable() {
    // Ends the check of an earlier enable, so switching the button off and on does not stack up
    // repeats.
    CancelInvoke(kViewport);
    InvokeRepeating(
        kViewport, [this] { CheckViewport(); }, 0, kViewportPeriod);
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    // Templates refer to the quoted names, so a member can be renamed freely as long as its string
    // stays the same.
    engine::TypeRegistry::Register<MapButtonBase>("MapButtonBase")
        .Field("button", &MapButtonBase::button)
        .Field("imgBtnBg", &MapButtonBase::imgBtnBg)
        .Field("imgTimeBg", &MapButtonBase::imgTimeBg)
        .Field("imgRank1", &MapButtonBase::imgRank1)
        .Field("imgRank2", &MapButtonBase::imgRank2)
        .Field("imgRank3", &MapButtonBase::imgRank3)
        .Field("imgproset", &MapButtonBase::imgproset)
        .Field("goNoti", &MapButtonBase::goNoti)
        .Field("goTimeCountdown", &MapButtonBase::goTimeCountdown)
        .Field("goRank", &MapButtonBase::goRank)
        .Field("imgBtnIcon", &MapButtonBase::imgBtnIcon)
        .Field("txtTimeCountdown", &MapButtonBase::txtTimeCountdown)
        .Field("txtRank", &MapButtonBase::txtRank)
        .Field("txtRank1", &MapButtonBase::txtRank1)
        .Field("txtRank2", &MapButtonBase::txtRank2)
        .Field("txtRank3", &MapButtonBase::txtRank3)
        .Field("txtSale", &MapButtonBase::txtSale)
        .Field("enableTimeCountdown", &MapButtonBase::enableTimeCountdown)
        .Field("enableRank", &MapButtonBase::enableRank)
        .Field("sprBtnBgGray", &MapButtonBase::sprBtnBgGray)
        .Field("sprBtnBgBlue", &MapButtonBase::sprBtnBgBlue)
        .Field("sprTimeBgGray", &MapButtonBase::sprTimeBgGray)
        .Field("sprTimeBgBlue", &MapButtonBase::sprTimeBgBlue)
        .Field("NameAnim", &MapButtonBase::NameAnim)
        .Field("NameAnim2", &MapButtonBase::NameAnim2)
        .Field("isSeasonPass", &MapButtonBase::isSeasonPass)
        .Field("anim2", &MapButtonBase::anim2)
        .Field("viewPort", &MapButtonBase::viewPort);
    return true;
}();
}  // namespace

}  // namespace game
