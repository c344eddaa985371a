// The top bar's lives clock: three once-a-second real-time repeaters (the state check, the refill and
// the unlimited countdown) and the lives text.
#include <string>

#include "engine/i18n/Localize.h"
#include "engine/ui/Text.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/HeartController.h"
#include "game/map/TopbarMapController.h"

namespace game {

// The bar's drawn heart stays until the reward icon has art of its own.
void TopbarMapController::SetHeartIcon(REWARD_TYPE type) {
    engine::Image* icon = imgHeart.Get();
    if (!icon) return;
    engine::Sprite sprite = GameUtils::GetRewardIcon(type, REWARD_SIZE::SMALL);
    if (sprite.HasImage()) icon->SetSprite(std::move(sprite));
}

// The id is stored before the first step runs, so a step that stops its own repeater stops this one.
void TopbarMapController::StartRepeater(engine::RoutineId& id, void (TopbarMapController::*step)()) {
    if (id && IsRoutineRunning(id)) return;
    id = MonoExtensions::InvokeRepeatingSafe(
        this, [this, step] { (this->*step)(); }, engine::WaitForSecondsRealtime(1),
        engine::WaitForSecondsRealtime(1));
    (this->*step)();
}

void TopbarMapController::UpdateHeartTime() {
    StartRepeater(checkRepeater_, &TopbarMapController::OnCheckInfinityHeart);
}

void TopbarMapController::OnCheckInfinityHeart() {
    if (HeartController::GetTotalTimeRemainInfinity() < 1)
        SetStatusHeartNormal();
    else
        SetStatusHeartInfinity();
}

void TopbarMapController::SetStatusHeartNormal() {
    SetHeartIcon(REWARD_TYPE::HEART);
    if (!HeartController::CheckHasTimeHeart()) {
        SetStatusFullHeart();
        return;
    }
    heartState = HeartState::Normal;
    DateTimeUtils::TryParseExactFormat(HeartController::GetTimeHeart(), periodStart_);
    UpdateHeartQuantity();
    StartRepeater(refillRepeater_, &TopbarMapController::OnCountDownTimeHeart);
}

void TopbarMapController::SetStatusHeartInfinity() {
    heartState = HeartState::Infinity;
    SetHeartIcon(REWARD_TYPE::INFINITY_HEART);
    StartRepeater(infinityRepeater_, &TopbarMapController::OnCountDownTimeInfinity);
}

void TopbarMapController::SetStatusFullHeart() {
    heartState = HeartState::Full;
    SetHeartIcon(REWARD_TYPE::HEART);
    HeartController::DeleteKeyCountTime();
    if (refillRepeater_) StopRoutine(refillRepeater_);
    refillRepeater_ = {};
    UpdateHeartQuantity();
}

void TopbarMapController::OnCountDownTimeHeart() {
    const int elapsed = HeartController::WholeSeconds(periodStart_, HeartController::LocalNow());
    const int restore = HeartController::GetRestoreTime();
    if (HeartController::GetCurrentHeart() < HeartController::GetMaxHeart()) {
        if (elapsed < restore) {
            RefreshAddHeartMark();
            return;
        }
        HeartController::AddHeart(elapsed / restore, true);
        UpdateHeartQuantity();
        if (HeartController::GetCurrentHeart() < HeartController::GetMaxHeart()) {
            // What is left beyond whole periods is dropped: the new period starts now.
            HeartController::DeleteKeyCountTime();
            HeartController::SetTimeHeart();
            DateTimeUtils::TryParseExactFormat(HeartController::GetTimeHeart(), periodStart_);
            return;
        }
    }
    SetStatusFullHeart();
}

void TopbarMapController::OnCountDownTimeInfinity() {
    const std::string end = [] {
        DataModel* model = DataManager::GetDataModel();
        return model ? model->currency.GetString(HeartController::kKeyTimeInfinity, "") : std::string();
    }();
    if (end.empty()) return;
    DateTime stop;
    DateTimeUtils::TryParseExactFormat(end, stop);
    const int remaining = HeartController::WholeSeconds(HeartController::LocalNow(), stop);
    if (remaining < 1) {
        HeartController::DeleteKeyCountInfinity();
        SetStatusHeartNormal();
        return;
    }
    if (engine::Text* label = txtHeart.Get())
        WriteHeartLabel(*label, GameUtils::GetShortTimeString(remaining));
}

// A count or a countdown is no term: the label lets go of "Full_heart", so a language change or a
// re-enable of the bar does not write "Full" over it.
void TopbarMapController::WriteHeartLabel(engine::Text& label, const std::string& text) {
    if (auto* term = label.gameObject()->GetComponent<engine::Localize>()) engine::Destroy(term);
    label.SetText(text);
}

void TopbarMapController::UpdateHeartQuantity() {
    if (HeartController::GetTotalTimeRemainInfinity() < 1) {
        if (engine::Text* label = txtHeart.Get()) {
            const int current = HeartController::GetCurrentHeart();
            const int max = HeartController::GetMaxHeart();
            if (current == max)
                I18nExtension::SetTextI18n(label, "Full_heart");
            else
                WriteHeartLabel(*label,
                                std::to_string(current < 1 ? 0 : current) + "/" + std::to_string(max));
        }
    }
    RefreshAddHeartMark();
}

bool TopbarMapController::CanShowAddHeartButton() {
    return HeartController::GetCurrentHeart() < HeartController::GetMaxHeart() &&
           HeartController::GetTotalTimeRemainInfinity() < 1;
}

void TopbarMapController::RefreshAddHeartMark() {
    engine::GameObject* mark = objAddHeart.Get();
    if (!mark) return;
    const engine::Button* button = btnHeart.Get();
    mark->SetActive(CanShowAddHeartButton() && (!button || (button->enabled() && button->interactable())));
}

void TopbarMapController::FoldParkedInfinity() {
    const int parked = HeartController::TimeSecondsInfinityBackup();
    if (parked <= 0) return;
    HeartController::AddTimeSecondsInfinity(parked, false);
    HeartController::TimeSecondsInfinityBackup(0);
}

void TopbarMapController::RefreshHeart() {
    FoldParkedInfinity();
    if (HeartController::CheckHasTimeInfinity() || HeartController::CheckHasTimeHeart())
        UpdateHeartTime();
    else
        UpdateHeartQuantity();
}

void TopbarMapController::OnHeartChange() {
    FoldParkedInfinity();
    UpdateHeartQuantity();
    // A bar that arrived with full lives has no clock yet; the first life spent starts it.
    if (HeartController::CheckHasTimeInfinity() || HeartController::CheckHasTimeHeart()) UpdateHeartTime();
}

void TopbarMapController::OnInfinityHeartChange() {
    FoldParkedInfinity();
    UpdateHeartTime();
}

}  // namespace game
